#!/usr/bin/env python3
"""Turns ppd-texts.tsv into the C++ source of the localisation table.

Usage: ppd-texts-gen.py TEXTS.tsv OUTPUT.cpp

The file format is described in the header comment of ppd-texts.tsv. Every
fault (a row out of order, a wrong count of cells, an unknown escape, a blank
left unescaped at either end of a cell, a control character) stops the build
with FILE:LINE: message. The output is ASCII only: every character outside
printable ASCII is written as a fixed-length \\u or \\U escape, so nothing
depends on the compiler's source character set.
"""

import sys

LANGUAGE_COLUMNS = 9
ESCAPES = {"\\": "\\", "t": "\t", "s": " "}


class TextsError(Exception):
    pass


def decode_cell(cell):
    """The text of one cell, or None for a null cell."""
    if cell == "\\N":
        return None
    if cell == "\\e":
        return ""
    if cell == "":
        raise TextsError("empty cell (write \\e for the empty text)")
    if cell[0] == " " or cell[-1] == " ":
        raise TextsError("blank at the start or end of a cell (write \\s)")
    text = []
    i = 0
    while i < len(cell):
        c = cell[i]
        if c == "\\":
            if i + 1 >= len(cell) or cell[i + 1] not in ESCAPES:
                raise TextsError("unknown escape in %r" % cell)
            text.append(ESCAPES[cell[i + 1]])
            i += 2
            continue
        if ord(c) < 0x20 or 0x7F <= ord(c) < 0xA0 or c in "\u2028\u2029":
            raise TextsError("control character U+%04X" % ord(c))
        text.append(c)
        i += 1
    return "".join(text)


def read_table(path):
    """The rows of the file, each a list of LANGUAGE_COLUMNS texts or None."""
    rows = []
    with open(path, encoding="utf-8", newline="\n") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if line.startswith("#"):
                continue
            try:
                cells = line.split("\t")
                if len(cells) != LANGUAGE_COLUMNS + 1:
                    raise TextsError("%d cells, expected %d" % (len(cells), LANGUAGE_COLUMNS + 1))
                if cells[0] != str(len(rows)):
                    raise TextsError("id %r where %d was expected" % (cells[0], len(rows)))
                rows.append([decode_cell(c) for c in cells[1:]])
            except TextsError as e:
                raise TextsError("%s:%d: %s" % (path, number, e))
    return rows


def literal(text):
    """The wide string literal of text, or nullptr."""
    if text is None:
        return "nullptr"
    out = []
    for c in text:
        code = ord(c)
        if c == "\\" or c == '"':
            out.append("\\" + c)
        elif c == "\t":
            out.append("\\t")
        elif 0x20 <= code < 0x7F:
            out.append(c)
        elif code <= 0xFFFF:
            out.append("\\u%04X" % code)
        else:
            out.append("\\U%08X" % code)
    return 'L"' + "".join(out) + '"'


def render(rows):
    """The C++ source of the table."""
    lines = [
        "// Generated from ppd-texts.tsv by ppd-texts-gen.py; edit those, not this file.",
        '#include "ppd/ppd-texts-private.h"',
        "",
        "#include <iterator>",
        "",
        "static const wchar_t* const kLocalizedTextTable[][kPDLocalizedTextColumns] = {",
    ]
    for row in rows:
        lines.append("    {" + ", ".join(literal(t) for t in row) + "},")
    lines += [
        "};",
        "",
        "static_assert(std::size(kLocalizedTextTable) == kPDLocalizedTextRows,",
        '              "ppd-texts.tsv must hold one row for every text id");',
        "",
        "const wchar_t* PDLocalizedTextCell(std::size_t row, std::size_t column)",
        "{",
        "    if (row >= kPDLocalizedTextRows || column >= kPDLocalizedTextColumns) {",
        "        return nullptr;",
        "    }",
        "    return kLocalizedTextTable[row][column];",
        "}",
        "",
    ]
    return "\n".join(lines)


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: ppd-texts-gen.py TEXTS.tsv OUTPUT.cpp\n")
        return 2
    try:
        source = render(read_table(argv[1]))
    except (TextsError, UnicodeDecodeError, OSError) as e:
        sys.stderr.write("ppd-texts-gen.py: %s\n" % e)
        return 1
    with open(argv[2], "w", encoding="ascii", newline="\n") as f:
        f.write(source)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
