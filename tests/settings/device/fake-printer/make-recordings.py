#!/usr/bin/env python3
"""Writes the SNMP recordings of the fake printer: OUTDIR/lantor.snmprec, a
printer with every unit, and OUTDIR/fewunits.snmprec, one with few units.

Usage: make-recordings.py OUTDIR

The tables are written here by hand, row by row, with the cases the tests
look for: known and unknown codes, gaps in columns, empty and duplicate
names, texts with an embedded zero byte, and a sentinel after the last table
so that a GETNEXT off the end of a column lands on a real cell, as it does
on the printer.
"""

import os
import sys

BASE = "1.3.6.1.4.1.57021.1.1.1"
CONFIG = BASE + ".5.6.1.0"
FOLDER = BASE + ".5.6.4.1.3.1"
TRAYS = BASE + ".5.6.2.1."
TONE_CURVES = BASE + ".1.6.16.1.1.2.1."
PAPERS = BASE + ".1.6.7.2.1."
CUSTOM = BASE + ".1.6.7.3.1."
SCREENS = BASE + ".1.6.5.5.1."
SENTINEL = "1.3.6.1.4.1.57021.9.0"

# Configuration word bits of the units.
FEEDER_FIRST = 0x2
FEEDER_SECOND = 0x8
FOLDER_UNIT = 0x100
STACKERS_TWO = 0x400
SADDLE = 0x800
STAPLER = 0x1000
BINDER = 0x4000
PUNCH = 0x8000
POST_INSERTER = 0x10000


def integer(oid, value):
    return (oid, "2", str(value))


def text(oid, value):
    data = value.encode("utf-8")
    if b"\0" in data or any(b >= 0x80 for b in data):
        return (oid, "4x", data.hex())
    return (oid, "4", value)


# Trays 1 to 8: size code, type, weight, colour, prepunched, media name,
# size text (None: no cell).
TRAY_ROWS = [
    (0x104, 1, 0, 1, 0, "Plain white", "A4"),
    (0x914, 24, 17, 2, 1, "Bond clear", "SRA4 from the printer"),
    (0x60F, 25, 33, 3, 2, "Bond yellow", "Letter"),
    (0x7777, 88, 34, 4, 0, "Coated pink", "Poster 33x48"),
    (0x2103, 89, 35, 5, 1, "Coated2 blue", None),
    (0x4104, 97, 36, 6, 0, "Book green", None),
    (0xC41, 98, 37, 9, 0, "Rough", None),
    (12345, 99, 99, 1, 1, "Tr\0ay eight", "Custom eight"),
]


def full_printer():
    cells = [
        integer(CONFIG, FEEDER_FIRST | FEEDER_SECOND | FOLDER_UNIT | STACKERS_TWO | SADDLE | STAPLER | BINDER
                | PUNCH | POST_INSERTER),
        integer(FOLDER, 0x20),
    ]
    for row, (size, kind, weight, colour, punched, name, size_text) in enumerate(TRAY_ROWS, 1):
        cells += [integer(TRAYS + "8.%d" % row, size), integer(TRAYS + "11.%d" % row, kind),
                  integer(TRAYS + "14.%d" % row, weight), integer(TRAYS + "15.%d" % row, colour),
                  integer(TRAYS + "17.%d" % row, punched), text(TRAYS + "18.%d" % row, name)]
        if size_text is not None:
            cells.append(text(TRAYS + "19.%d" % row, size_text))

    # Tone curves: 50 rows, row 7 empty, row 20 with a zero byte inside.
    for row in range(1, 51):
        name = "Curve %02d" % row
        if row == 7:
            name = ""
        if row == 20:
            name = "Cu\0rve 20"
        cells.append(text(TONE_CURVES + "%d" % row, name))

    # Paper names: 256 rows; every row ending in 3 is missing altogether,
    # row 5 repeats row 4's name, rows ending in 9 have a name without media,
    # row 1 has an id beyond 16 bits, row 2 weight code 99 and prepunched 5.
    weights = [18, 17, 0, 33, 34, 35, 36, 37, 38, 65]
    for row in range(1, 257):
        if row % 10 == 3:
            continue
        name = "Paper %03d" % row
        if row == 5:
            name = "Paper 004"
        cells.append(text(PAPERS + "2.1.%d" % row, name))
        if row % 10 == 9:
            continue
        paper_id = 70000 if row == 1 else 1000 + row
        weight = 99 if row == 2 else weights[row % 10]
        punched = 5 if row == 2 else row % 2
        cells += [integer(PAPERS + "1.1.%d" % row, paper_id), integer(PAPERS + "3.1.%d" % row, [1, 24, 88, 97][row % 4]),
                  integer(PAPERS + "4.1.%d" % row, weight), integer(PAPERS + "5.1.%d" % row, row % 8),
                  integer(PAPERS + "6.1.%d" % row, punched)]

    # Custom papers: 20 rows; row 4 has height 0, row 9 is 1 mm square.
    for row in range(1, 21):
        height, width = 300000 + row * 1000, 200000 + row * 1000
        if row == 4:
            height = 0
        if row == 9:
            height, width = 1000, 1000
        cells += [text(CUSTOM + "2.1.%d" % row, "Custom %02d" % row), integer(CUSTOM + "3.1.%d" % row, height),
                  integer(CUSTOM + "4.1.%d" % row, width)]

    # Screens: kind 6 (dot screening, 175 lpi, ellipse, 52.5 degrees) and
    # kind 8 (photo, 185.5 lpi, rhomboid, 0 degrees).
    for row, values in ((1, (6, 2, 175000, 4, 52500, 0, "Curve 01")), (2, (8, 3, 185500, 5, 0, 3, "Curve 02"))):
        kind, screening, freq, dot, angle, sub, curve = values
        cells += [integer(SCREENS + "2.1.%d" % row, kind), integer(SCREENS + "3.1.%d" % row, screening),
                  integer(SCREENS + "4.1.%d" % row, freq), integer(SCREENS + "5.1.%d" % row, dot),
                  integer(SCREENS + "6.1.%d" % row, angle), integer(SCREENS + "7.1.%d" % row, sub),
                  text(SCREENS + "8.1.%d" % row, curve)]
    cells.append(text(SENTINEL, "end of the printer's tables"))
    return cells


def few_units_printer():
    """One feeder of the second type, nothing else; trays 1 and 2 only."""
    cells = [integer(CONFIG, FEEDER_SECOND)]
    for row, (size, kind, weight, colour, punched, name, _) in enumerate(TRAY_ROWS[:2], 1):
        cells += [integer(TRAYS + "8.%d" % row, size), integer(TRAYS + "11.%d" % row, kind),
                  integer(TRAYS + "14.%d" % row, weight), integer(TRAYS + "15.%d" % row, colour),
                  integer(TRAYS + "17.%d" % row, punched), text(TRAYS + "18.%d" % row, name)]
    cells.append(text(SENTINEL, "end of the printer's tables"))
    return cells


def write(path, cells):
    cells.sort(key=lambda cell: [int(part) for part in cell[0].split(".")])
    with open(path, "w", encoding="ascii") as out:
        for oid, kind, value in cells:
            out.write("%s|%s|%s\n" % (oid, kind, value))


def main():
    outdir = sys.argv[1]
    os.makedirs(outdir, exist_ok=True)
    write(os.path.join(outdir, "lantor.snmprec"), full_printer())
    write(os.path.join(outdir, "fewunits.snmprec"), few_units_printer())


if __name__ == "__main__":
    main()
