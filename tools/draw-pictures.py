#!/usr/bin/python3
"""Draws the pictures of the settings application's resource sets.

Every picture is plain placeholder art that shows what it stands for (a
sheet, a staple, a fold, a tray, a number), drawn from this table alone, so
the same script gives the same bytes on every run and the build never needs
hand-drawn files. It also writes the XRC file of the picture set, since the
names of the pictures live in the same table.

Usage: draw-pictures.py OUTPUT_FOLDER
Writes AD1.png, DD1.png .. DD49.png, RD1.png .. RD145.png and RD146.xrc.
"""

import os
import sys

from PIL import Image, ImageDraw, ImageFont

FONT_FILES = {
    False: "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    True: "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
}

INK = (40, 40, 40, 255)
GREY = (150, 150, 150, 255)
LIGHT = (215, 215, 215, 255)
PAPER = (255, 255, 255, 255)
BLUE = (40, 90, 200, 255)
PALE_BLUE = (200, 215, 245, 255)
RED = (200, 40, 40, 255)
GREEN = (40, 150, 60, 255)
STEEL = (90, 90, 110, 255)
CLEAR = (0, 0, 0, 0)


def font(size, bold=False):
    try:
        return ImageFont.truetype(FONT_FILES[bold], size)
    except OSError:
        return ImageFont.load_default()


def canvas(w, h, background=CLEAR):
    image = Image.new("RGBA", (w, h), background)
    return image, ImageDraw.Draw(image)


def text_centred(d, box, text, size, fill=INK, bold=False):
    f = font(size, bold)
    left, top, right, bottom = d.textbbox((0, 0), text, font=f)
    x = box[0] + (box[2] - box[0] - (right - left)) / 2 - left
    y = box[1] + (box[3] - box[1] - (bottom - top)) / 2 - top
    d.text((round(x), round(y)), text, font=f, fill=fill)


def sheet(d, box, fill=PAPER, outline=GREY, shadow=True):
    x0, y0, x1, y1 = box
    if shadow:
        d.rectangle((x0 + 3, y0 + 3, x1, y1), fill=LIGHT)
        x1, y1 = x1 - 3, y1 - 3
    d.rectangle((x0, y0, x1, y1), fill=fill, outline=outline)
    return (x0, y0, x1, y1)


def lines(d, box, step=6, fill=LIGHT, margin=None):
    x0, y0, x1, y1 = box
    m = margin if margin is not None else max(2, (x1 - x0) // 8)
    y = y0 + m
    while y < y1 - m:
        d.line((x0 + m, y, x1 - m, y), fill=fill, width=max(1, step // 4))
        y += step


def arrow(d, start, end, fill=BLUE, width=3, head=8):
    d.line((start, end), fill=fill, width=width)
    (x0, y0), (x1, y1) = start, end
    dx, dy = x1 - x0, y1 - y0
    length = max(1.0, (dx * dx + dy * dy) ** 0.5)
    ux, uy = dx / length, dy / length
    left = (x1 - head * ux + head * 0.6 * uy, y1 - head * uy - head * 0.6 * ux)
    right = (x1 - head * ux - head * 0.6 * uy, y1 - head * uy + head * 0.6 * ux)
    d.polygon([(x1, y1), left, right], fill=fill)


def staple(d, x, y, length, vertical=False, fill=STEEL):
    if vertical:
        d.rectangle((x - 1, y, x + 1, y + length), fill=fill)
    else:
        d.rectangle((x, y - 1, x + length, y + 1), fill=fill)


def hole(d, cx, cy, r, fill=INK):
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=fill)


# ---------------------------------------------------------------------------
# Preview pictures (set RD).
# ---------------------------------------------------------------------------

def draw_sheet(w, h):
    image, d = canvas(w, h)
    sheet(d, (0, 0, w - 1, h - 1))
    return image


def draw_thin_sheet(w, h):
    # A sheet the back side's image shows through.
    image, d = canvas(w, h)
    sheet(d, (0, 0, w - 1, h - 1), fill=(255, 255, 255, 200))
    return image


def draw_clear(w, h):
    # Only a size: the preview draws its own sheets onto a copy, and what
    # lies around them must stay see-through.
    image, _ = canvas(w, h)
    return image


def draw_corner(corner):
    def draw(w, h):
        # A dog-ear at the corner where the sheet is turned.
        image, d = canvas(w, h)
        right = "R" in corner
        bottom = "B" in corner
        cx = w - 1 if right else 0
        cy = h - 1 if bottom else 0
        sx = -1 if right else 1
        sy = -1 if bottom else 1
        d.polygon([(cx, cy), (cx + sx * (w - 1), cy), (cx, cy + sy * (h - 1))], fill=BLUE)
        d.line(((cx + sx * (w - 1), cy), (cx, cy + sy * (h - 1))), fill=INK, width=2)
        return image
    return draw


def draw_digit(digit):
    def draw(w, h):
        image, d = canvas(w, h)
        d.ellipse((0, 0, w - 1, h - 1), fill=(255, 255, 255, 230), outline=BLUE, width=2)
        text_centred(d, (0, 0, w, h), str(digit), 28, fill=BLUE, bold=True)
        return image
    return draw


def draw_content(count):
    def draw(w, h):
        # The printed pages of count-up, each a small page with text lines.
        image, d = canvas(w, h)
        columns = {1: 1, 2: 2, 4: 2, 8: 4, 16: 4}[count]
        rows = count // columns
        if w < h:
            columns, rows = rows, columns
        cw, ch = w / columns, h / rows
        for r in range(rows):
            for c in range(columns):
                box = (round(c * cw) + 1, round(r * ch) + 1, round((c + 1) * cw) - 2, round((r + 1) * ch) - 2)
                d.rectangle(box, fill=(250, 250, 250, 255), outline=LIGHT)
                lines(d, box, step=max(3, int(ch) // 10), fill=GREY)
        return image
    return draw


def draw_punch(holes, edge):
    def draw(w, h):
        # A strip along one edge of the sheet with its punch holes.
        image, d = canvas(w, h)
        along = max(w, h)
        across = min(w, h)
        r = max(2, min(across // 2 - 2, 7 if holes < 10 else 4))
        step = along / (holes + 1)
        for i in range(1, holes + 1):
            p = round(i * step)
            if w >= h:
                hole(d, p, h // 2, r)
            else:
                hole(d, w // 2, p, r)
        return image
    return draw


def draw_staples(count, side):
    def draw(w, h):
        # A strip along the binding edge with one staple at a corner, or two.
        image, d = canvas(w, h)
        if w >= h:
            length = max(10, w // 8)
            if count == 1:
                x = 4 if side in ("L", "LR") else w - length - 4
                staple(d, x, h // 2, length)
            else:
                staple(d, w // 4 - length // 2, h // 2, length)
                staple(d, 3 * w // 4 - length // 2, h // 2, length)
        else:
            length = max(10, h // 8)
            staple(d, w // 2, h // 4 - length // 2, length, vertical=True)
            staple(d, w // 2, 3 * h // 4 - length // 2, length, vertical=True)
        return image
    return draw


def draw_collate(kind):
    def draw(w, h):
        # Three output sets: 1 2 3 | 1 2 3 sorted, 1 1 | 2 2 | 3 3 grouped.
        image, d = canvas(w, h)
        order = ["1", "2", "3", "1", "2", "3"] if kind == "SORT" else ["1", "1", "2", "2", "3", "3"]
        cw = (w - 10) // 6
        for i, n in enumerate(order):
            x = 2 + i * cw + (6 if i >= 3 else 0)
            box = sheet(d, (x, 4, x + cw - 2, h - 5), shadow=False)
            text_centred(d, box, n, 14, fill=BLUE, bold=True)
        return image
    return draw


FOLD_SHAPES = {
    # Side views of the folded sheet: points of its polyline in a 0..1 box.
    "HALF": [(0.1, 0.2), (0.9, 0.5), (0.1, 0.8)],
    "STAPLEHALF": [(0.1, 0.2), (0.9, 0.5), (0.1, 0.8)],
    "LETTER": [(0.15, 0.25), (0.9, 0.25), (0.9, 0.75), (0.25, 0.75), (0.25, 0.5), (0.75, 0.5)],
    "NOFOLD": [(0.1, 0.5), (0.9, 0.5)],
    "TWO": [(0.1, 0.3), (0.9, 0.3), (0.9, 0.7), (0.1, 0.7)],
    "ZLEFT": [(0.1, 0.2), (0.9, 0.35), (0.1, 0.55), (0.9, 0.8)],
    "ZRIGHT": [(0.9, 0.2), (0.1, 0.35), (0.9, 0.55), (0.1, 0.8)],
    "ZTOP": [(0.2, 0.15), (0.35, 0.85), (0.6, 0.15), (0.8, 0.85)],
    "Z": [(0.1, 0.2), (0.9, 0.35), (0.1, 0.55), (0.9, 0.8)],
    "ZIGZAG": [(0.1, 0.15), (0.9, 0.3), (0.1, 0.45), (0.9, 0.6), (0.1, 0.75), (0.9, 0.9)],
    "DOUBLEPARALLEL": [(0.1, 0.2), (0.9, 0.2), (0.9, 0.8), (0.1, 0.8), (0.1, 0.35), (0.75, 0.35)],
    "GATE": [(0.3, 0.25), (0.1, 0.25), (0.1, 0.75), (0.9, 0.75), (0.9, 0.25), (0.7, 0.25)],
    "MULTILETTER": [(0.15, 0.2), (0.9, 0.2), (0.9, 0.8), (0.2, 0.8), (0.2, 0.4), (0.8, 0.4), (0.8, 0.6), (0.3, 0.6)],
}


def draw_fold(shape, side, label):
    def draw(w, h):
        # The folded sheet seen from the side; the printed side is blue, on
        # the inside or the outside of the fold.
        image, d = canvas(w, h)
        d.rounded_rectangle((0, 0, w - 1, h - 1), radius=4, fill=PAPER)
        points = [(round(x * (w - 1)), round(y * (h - 18))) for x, y in FOLD_SHAPES[shape]]
        d.line(points, fill=GREY, width=5, joint="curve")
        offset = -2 if side == "INSIDE" else 2
        printed = [(x, y + offset) for x, y in points]
        d.line(printed, fill=BLUE, width=2, joint="curve")
        if shape == "STAPLEHALF":
            fx, fy = points[1]
            staple(d, fx - 6, fy - 8, 16, vertical=True, fill=RED)
        text_centred(d, (0, h - 17, w, h), label, 11)
        return image
    return draw


def draw_print_position(kind):
    def draw(w, h):
        # The tray with a sheet on it; the grey print area laid over the
        # sheet, moved left or right by the preview; the feed arrow on top.
        image, d = canvas(w, h)
        if kind == "TRAY":
            d.polygon([(20, 150), (230, 150), (210, 220), (40, 220)], fill=LIGHT, outline=INK)
            sheet(d, (55, 60, 195, 160))
        elif kind == "ARROW":
            arrow(d, (125, 220), (125, 30), width=10, head=30)
        else:
            d.rectangle((80, 78, 170, 142), fill=(110, 110, 110, 150))
        return image
    return draw


SHIFT_DIRECTIONS = {"B": (0, 1), "T": (0, -1), "L": (-1, 0), "R": (1, 0)}
# The sheet of the image-shift preview lies in the middle of the arrows'
# picture at this size (the sheet picture's own).
SHIFT_SHEETS = {True: (145, 200), False: (200, 145)}


def draw_shift(side, direction):
    def draw(w, h):
        # One arrow over an otherwise see-through picture of the preview's
        # size: a front arrow on the sheet, from its middle toward the edge
        # the image moves to; a back arrow outside the sheet on that side,
        # lighter, as the back side shows through the paper.
        image, d = canvas(w, h)
        sw, sh = SHIFT_SHEETS[w < h]
        x0, y0 = (w - sw) // 2, (h - sh) // 2
        x1, y1 = x0 + sw, y0 + sh
        cx, cy = w // 2, h // 2
        dx, dy = SHIFT_DIRECTIONS[direction]
        if side == "F":
            arrow(d, (cx, cy), (cx + dx * sw * 2 // 5, cy + dy * sh * 2 // 5), width=4, head=14)
        else:
            # In the outer part of the margin, clear of the back content
            # that the shift moves out from under the sheet.
            margin = x0 if dx else y0
            edge = (x0 if dx < 0 else x1 if dx > 0 else cx, y0 if dy < 0 else y1 if dy > 0 else cy)
            start = (edge[0] + dx * 14, edge[1] + dy * 14)
            end = (edge[0] + dx * (margin - 4), edge[1] + dy * (margin - 4))
            arrow(d, start, end, fill=(120, 150, 215, 255), width=4, head=12)
        return image
    return draw


def draw_cover(state, inserter, side):
    def draw(w, h):
        # A cover sheet: blank, printed, or none (crossed out); "PI" when it
        # comes from the post inserter; front covers are the wider ones.
        image, d = canvas(w, h)
        fill = PAPER if state != "OFF" else (235, 235, 235, 255)
        box = sheet(d, (0, 0, w - 1, h - 1), fill=fill, outline=BLUE if state != "OFF" else GREY)
        d.rectangle((box[0] + 1, box[1] + 1, box[0] + 5, box[3] - 1), fill=BLUE if state != "OFF" else LIGHT)
        if state == "PRINTED":
            lines(d, (box[0] + 6, box[1], box[2], box[3]), step=8, fill=GREY)
        if state == "OFF":
            d.line((box[0], box[1], box[2], box[3]), fill=RED, width=2)
            d.line((box[0], box[3], box[2], box[1]), fill=RED, width=2)
        if inserter:
            text_centred(d, (box[0], box[3] - 30, box[2], box[3]), "PI", 14, fill=BLUE, bold=True)
        text_centred(d, (box[0], box[1] + 4, box[2], box[1] + 24), side, 14, fill=INK, bold=True)
        return image
    return draw


def draw_perfect_binding(label, duplex):
    def draw(w, h):
        # A perfect-bound book: the cover wrapped round a block of pages.
        image, d = canvas(w, h)
        d.polygon([(30, 40), (150, 20), (170, 120), (50, 140)], fill=PALE_BLUE, outline=BLUE)
        d.polygon([(30, 40), (18, 48), (38, 148), (50, 140)], fill=BLUE)
        for i in range(4):
            d.line((40 + i * 3, 45 + i * 2, 150 + i * 3, 26 + i * 2), fill=GREY)
        text_centred(d, (0, h - 24, w, h), label, 13)
        if duplex:
            text_centred(d, (60, 55, 160, 100), "1|2", 18, fill=BLUE, bold=True)
        else:
            text_centred(d, (60, 55, 160, 100), "1", 18, fill=BLUE, bold=True)
        return image
    return draw


def draw_empty_block(w, h):
    image, d = canvas(w, h)
    d.rectangle((4, 8, w - 5, h - 9), fill=PAPER, outline=GREY)
    for y in range(12, h - 12, 4):
        d.line((6, y, w - 7, y), fill=LIGHT)
    return image


def draw_unprinted_book(w, h):
    image, d = canvas(w, h)
    d.polygon([(30, 40), (150, 20), (170, 120), (50, 140)], fill=PAPER, outline=GREY)
    d.polygon([(30, 40), (18, 48), (38, 148), (50, 140)], fill=LIGHT, outline=GREY)
    return image


FORM_PAGES = {"NONE": (), "ONCE1": (0,), "ONCE2": (1,), "ONCE3": (2,), "ONCEN": (2,), "REPEAT1": (0, 1, 2),
              "REPEAT2": (0, 2)}


def draw_forms(kind):
    def draw(w, h):
        # Three pages, the form overlay (a red frame) on the pages it is
        # printed on: once on one page, or repeated.
        image, d = canvas(w, h)
        pw = (w - 10) // 3
        for i in range(3):
            x = 3 + i * (pw + 2)
            box = sheet(d, (x, 4, x + pw - 2, h - 14), shadow=False)
            if i in FORM_PAGES[kind]:
                d.rectangle((box[0] + 6, box[1] + 6, box[2] - 6, box[1] + 24), outline=RED, width=2)
            lines(d, (box[0], box[1] + 26, box[2], box[3]), step=7, fill=GREY)
        label = {"NONE": "No form", "ONCEN": "Once, last page"}.get(kind, kind.title().replace("1", " 1")
                                                                    .replace("2", " 2").replace("3", " 3"))
        text_centred(d, (0, h - 13, w, h), label, 10)
        return image
    return draw


KEY_MARKS = {
    "ACCOUNTTRACK": ("$", BLUE), "ADDKEY": ("+", GREEN), "ADDKEYSELECTED": ("+", PAPER),
    "AUTOPRINT": ("P", BLUE), "FOUND": ("\u2713", GREEN), "OK": ("OK", GREEN), "NOTFOUND": ("\u2717", RED),
    "QUERY": ("?", BLUE), "QUERYSELECTED": ("?", PAPER), "USERAUTH": ("U", BLUE),
}


def draw_key(entry):
    def draw(w, h):
        # A key, with the mark of what the button does; selected buttons are
        # filled blue.
        selected = entry.endswith("SELECTED")
        image, d = canvas(w, h)
        d.rounded_rectangle((0, 0, w - 1, h - 1), radius=6, fill=BLUE if selected else PAPER, outline=STEEL)
        key = PAPER if selected else STEEL
        d.ellipse((6, 12, 22, 28), outline=key, width=3)
        d.line((22, 20, 40, 20), fill=key, width=3)
        d.line((34, 20, 34, 26), fill=key, width=3)
        mark, colour = KEY_MARKS[entry]
        text_centred(d, (38, 2, w - 2, h - 2), mark, 16 if len(mark) == 1 else 12, fill=colour, bold=True)
        return image
    return draw


def preview_table():
    """The objects of the picture set in file order: (name, size, drawer,
    alias of), where alias of names an earlier object whose file it shares."""
    rows = []

    def add(group, entry, size, drawer, alias=None):
        rows.append((group + "_IMG_" + entry, size, drawer, alias))

    g = "PRINTPREVIEW"
    add(g, "PORTRAIT", (193, 265), draw_sheet)
    add(g, "LANDSCAPE", (265, 193), draw_sheet)
    add(g, "2PAGEPORTRAIT", (246, 322), draw_clear)
    add(g, "2PAGELANDSCAPE", (322, 246), draw_clear)
    for corner in ("EDTR", "EDBR", "EDTL", "EDBL"):
        add(g, corner, (67, 67), draw_corner(corner[2:]))
    digit_sizes = [(33, 42), (29, 41), (33, 41), (32, 42), (35, 41), (32, 42), (33, 42), (33, 41), (33, 42), (33, 42)]
    for digit, size in enumerate(digit_sizes):
        add(g, "NO%d" % digit, size, draw_digit(digit))
    contents = [(1, (217, 142), (145, 212)), (2, (159, 104), (107, 156)), (4, (109, 71), (73, 106)),
                (8, (73, 48), (53, 76)), (16, (55, 36), (37, 53))]
    for count, landscape, portrait in contents:
        add(g, "CONTENT_1_%d_L" % count, landscape, draw_content(count))
        add(g, "CONTENT_1_%d_P" % count, portrait, draw_content(count))
    for holes in (2, 3, 4, 10):
        thin = 12 if holes == 10 else 22
        narrow = 13 if holes == 10 else 21
        add(g, "P%dL_T" % holes, (247, thin), draw_punch(holes, "T"))
        add(g, "P%dL_LR" % holes, (narrow, 175), draw_punch(holes, "LR"))
    for holes in (2, 3, 4, 10):
        thin = 12 if holes == 10 else 22
        narrow = 13 if holes == 10 else 21
        add(g, "P%dP_LR" % holes, (narrow, 247), draw_punch(holes, "LR"))
        add(g, "P%dP_T" % holes, (175, thin), draw_punch(holes, "T"))
    add(g, "S1L_L", (247, 11), draw_staples(1, "L"))
    add(g, "S1L_R", (247, 11), draw_staples(1, "R"))
    add(g, "S1P_L", (175, 11), draw_staples(1, "L"))
    add(g, "S1P_R", (175, 11), draw_staples(1, "R"))
    add(g, "S2L_LR", (15, 175), draw_staples(2, "LR"))
    add(g, "S2P_LR", (15, 247), draw_staples(2, "LR"))
    add(g, "S2L_T", (247, 15), draw_staples(2, "T"))
    add(g, "S2P_T", (175, 15), draw_staples(2, "T"))

    add("COLLATEPREVIEW", "SORT", (107, 43), draw_collate("SORT"))
    add("COLLATEPREVIEW", "GROUP", (107, 43), draw_collate("GROUP"))

    folds = [("HALFINSIDE", "HALF", "Half"), ("HALFOUTSIDE", "HALF", "Half"),
             ("STAPLEHALFINSIDE", "STAPLEHALF", "Saddle"), ("STAPLEHALFOUTSIDE", "STAPLEHALF", "Saddle"),
             ("LETTERINSIDE", "LETTER", "Letter"), ("LETTEROUTSIDE", "LETTER", "Letter"),
             ("NOFOLD", "NOFOLD", "No fold"), ("TWOINSIDE", "TWO", "Double"), ("TWOOUTSIDE", "TWO", "Double"),
             ("ZLEFTINSIDE", "ZLEFT", "Z left"), ("ZRIGHTINSIDE", "ZRIGHT", "Z right"),
             ("ZTOPINSIDE", "ZTOP", "Z top"), ("ZLEFTOUTSIDE", "Z", "Z fold")]
    for entry, shape, label in folds:
        side = "OUTSIDE" if entry.endswith("OUTSIDE") else "INSIDE"
        add("FOLDPREVIEW", entry, (131, 86), draw_fold(shape, side, label))
    add("FOLDPREVIEW", "ZRIGHTOUTSIDE", (131, 86), None, "FOLDPREVIEW_IMG_ZLEFTOUTSIDE")
    add("FOLDPREVIEW", "ZTOPOUTSIDE", (131, 86), None, "FOLDPREVIEW_IMG_ZLEFTOUTSIDE")
    folds = [("ZIGZAGINSIDE", "ZIGZAG", "Zigzag"), ("ZIGZAGOUTSIDE", "ZIGZAG", "Zigzag"),
             ("DOUBLEPARALLELOUTSIDE", "DOUBLEPARALLEL", "Parallel"),
             ("DOUBLEPARALLELINSIDE", "DOUBLEPARALLEL", "Parallel"),
             ("GATEOUTSIDE", "GATE", "Gate"), ("GATEINSIDE", "GATE", "Gate"),
             ("MULTILETTEROUTSIDE", "MULTILETTER", "Multi letter"),
             ("MULTILETTERINSIDE", "MULTILETTER", "Multi letter")]
    for entry, shape, label in folds:
        side = "OUTSIDE" if entry.endswith("OUTSIDE") else "INSIDE"
        add("FOLDPREVIEW", entry, (131, 86), draw_fold(shape, side, label))

    for kind in ("TRAY", "ARROW", "GRAY"):
        add("PRINTPOS", kind, (250, 250), draw_print_position(kind))

    g = "SHIFTING"
    for orientation, size in (("P", (246, 322)), ("L", (322, 246))):
        for side in ("B", "F"):
            for direction in ("B", "L", "R", "T"):
                add(g, "A%s%s%s" % (orientation, side, direction), size, draw_shift(side, direction))
    add(g, "PORTRAIT", (145, 200), draw_thin_sheet)
    add(g, "LANDSCAPE", (200, 145), draw_thin_sheet)
    for count, size in ((1, (145, 200)), (2, (105, 145)), (4, (76, 105)), (8, (55, 76)), (16, (40, 55))):
        add(g, "CONTENT_1_%d_P" % count, size, draw_content(count))
    for count, size in ((1, (200, 145)), (2, (145, 105)), (4, (105, 76)), (8, (76, 55)), (16, (55, 40))):
        add(g, "CONTENT_1_%d_L" % count, size, draw_content(count))
    add(g, "PORTRAITLINES", (145, 200), draw_clear)
    add(g, "LANDSCAPELINES", (200, 145), draw_clear)

    for state in ("BLANK", "OFF", "PRINTED"):
        for inserter in ("", "PI"):
            for side in ("B", "F"):
                size = (66, 158) if side == "B" else (92, 158)
                add("COVER", state + inserter + side, size, draw_cover(state, bool(inserter), side))

    g = "PERFECTBINDINGPREVIEW"
    add(g, "1IN1DPLX", (195, 160), draw_perfect_binding("1 in 1, duplex", True))
    for _ in range(6):
        add(g, "1IN1DPLX", (195, 160), None, g + "_IMG_1IN1DPLX")
    add(g, "1IN1SIMPL", (195, 160), draw_perfect_binding("1 in 1, simplex", False))
    add(g, "2IN1DPLX", (195, 160), draw_perfect_binding("2 in 1, duplex", True))
    add(g, "2IN1SIMPL", (195, 160), draw_perfect_binding("2 in 1, simplex", False))
    add(g, "3IN1DPLX", (195, 160), draw_perfect_binding("3 in 1, duplex", True))
    add(g, "3IN1SIMPL", (195, 160), draw_perfect_binding("3 in 1, simplex", False))
    add(g, "EMPTY", (61, 56), draw_empty_block)
    add(g, "UNPRINTET", (195, 160), draw_unprinted_book)

    for kind in ("NONE", "ONCE1", "ONCE2", "ONCE3", "ONCEN", "REPEAT1", "REPEAT2"):
        add("FORMS", kind, (158, 91), draw_forms(kind))

    for entry in ("ACCOUNTTRACK", "ADDKEY", "ADDKEYSELECTED", "AUTOPRINT", "FOUND", "OK", "NOTFOUND", "QUERY",
                  "QUERYSELECTED", "USERAUTH"):
        add("KEYCHAIN", entry, (64, 40), draw_key(entry))
    return rows


# ---------------------------------------------------------------------------
# Dialog pictures (set DD) and the About picture (set AD).
# ---------------------------------------------------------------------------

def icon_generic(d):
    sheet(d, (14, 8, 44, 48))
    lines(d, (14, 8, 41, 45), step=6, fill=GREY)


def icon_layout(d):
    sheet(d, (12, 8, 46, 48))
    for box in ((16, 12, 27, 27), (30, 12, 41, 27), (16, 30, 27, 44), (30, 30, 41, 44)):
        d.rectangle(box, outline=BLUE)


def icon_finishing(d):
    sheet(d, (14, 8, 44, 48))
    staple(d, 17, 13, 10, fill=RED)
    hole(d, 18, 30, 2)
    hole(d, 18, 38, 2)


def icon_paper(d):
    for i in range(3):
        sheet(d, (10 + i * 4, 18 - i * 4, 40 + i * 4, 48 - i * 4), shadow=False)


def icon_cover(d):
    sheet(d, (14, 8, 44, 48), fill=PALE_BLUE, outline=BLUE)
    d.rectangle((14, 8, 19, 45), fill=BLUE)


def icon_trays(d):
    d.polygon([(8, 34), (50, 34), (46, 48), (12, 48)], fill=LIGHT, outline=INK)
    sheet(d, (16, 12, 42, 38))
    text_centred(d, (16, 12, 42, 34), "1", 14, fill=BLUE, bold=True)


def icon_tabs(d):
    sheet(d, (10, 10, 42, 48))
    d.rectangle((42, 16, 48, 28), fill=BLUE)


def icon_tab_settings(d):
    sheet(d, (10, 10, 42, 48))
    d.rectangle((42, 16, 48, 28), fill=BLUE)
    text_centred(d, (10, 10, 40, 46), "T", 18, fill=BLUE, bold=True)


def icon_screen(d):
    for y in range(10, 48, 6):
        for x in range(10, 48, 6):
            r = 1 + (x + y) % 3
            hole(d, x, y, r)


def icon_forms(d):
    sheet(d, (14, 8, 44, 48))
    d.rectangle((18, 12, 38, 22), outline=RED, width=2)
    lines(d, (14, 24, 41, 45), step=5, fill=GREY)


def icon_shifting(d):
    sheet(d, (12, 8, 46, 48))
    arrow(d, (20, 28), (40, 28), width=3, head=7)


def icon_post_processing(d):
    d.line([(10, 14), (46, 28), (10, 42)], fill=GREY, width=5)
    d.line([(10, 12), (46, 26), (10, 40)], fill=BLUE, width=2)


def icon_workflow(d):
    d.rounded_rectangle((16, 26, 42, 48), radius=3, fill=STEEL)
    d.arc((19, 10, 39, 34), 180, 360, fill=STEEL, width=4)
    hole(d, 29, 36, 3, fill=PAPER)


def icon_options(d):
    d.rectangle((8, 20, 50, 40), fill=LIGHT, outline=INK)
    for x in (14, 24, 34, 44):
        d.rectangle((x - 3, 24, x + 3, 36), fill=GREEN if x < 40 else GREY)


def icon_about(d):
    d.ellipse((10, 8, 48, 46), outline=BLUE, width=3)
    text_centred(d, (10, 8, 48, 46), "i", 24, fill=BLUE, bold=True)


TOOL_ICONS = [icon_generic, icon_layout, icon_finishing, icon_paper, icon_cover, icon_trays, icon_tabs,
              icon_tab_settings, icon_screen, icon_forms, icon_shifting, icon_post_processing, icon_workflow,
              icon_options, icon_about]


def draw_tool(icon, state):
    # normal: the icon; selected: on a blue tile; focus: with a focus ring.
    image, d = canvas(58, 58)
    if state == "selected":
        d.rounded_rectangle((0, 0, 57, 57), radius=8, fill=PALE_BLUE, outline=BLUE, width=2)
    icon(d)
    if state == "focus":
        d.rounded_rectangle((1, 1, 56, 56), radius=8, outline=BLUE, width=3)
    return image


def draw_page_arrow(right, enabled):
    image, d = canvas(9, 17)
    points = [(1, 1), (7, 8), (1, 15)] if right else [(7, 1), (1, 8), (7, 15)]
    d.polygon(points, fill=INK if enabled else LIGHT)
    return image


def draw_about():
    image = Image.new("RGB", (700, 470), (255, 255, 255))
    d = ImageDraw.Draw(image)
    # No words: the About page sets its title, legal lines and version as
    # labels over the picture, in the user's language.
    # A production printer: the engine, the feeder trays and a finisher.
    d.rectangle((150, 200, 430, 400), fill=(225, 225, 230), outline=(60, 60, 70), width=3)
    d.rectangle((170, 220, 410, 250), fill=(90, 90, 110))
    for i in range(4):
        d.rectangle((170, 280 + i * 28, 410, 300 + i * 28), fill=(245, 245, 245), outline=(60, 60, 70))
    d.rectangle((430, 240, 560, 400), fill=(200, 205, 215), outline=(60, 60, 70), width=3)
    d.rectangle((560, 280, 610, 300), fill=(255, 255, 255), outline=(60, 60, 70))
    d.rectangle((70, 300, 150, 400), fill=(200, 205, 215), outline=(60, 60, 70), width=3)
    d.line((40, 404, 660, 404), fill=(170, 170, 180), width=2)
    return image


# ---------------------------------------------------------------------------
# Writing.
# ---------------------------------------------------------------------------

# Pictures meant to be see-through as a whole; every other preview picture
# gets hard edges (see hard_edges).
TRANSLUCENT = {"PRINTPOS_IMG_GRAY", "SHIFTING_IMG_PORTRAIT", "SHIFTING_IMG_LANDSCAPE"}


def hard_edges(image):
    """The picture with every pixel either opaque or fully transparent.

    The previews are composed with a blend that does not divide the colour
    by the new alpha, so a half-transparent edge pixel laid on a transparent
    canvas comes out darker than it should; smoothed edges (text, curves)
    would show dark fringes once the preview is drawn on a window."""
    alpha = image.getchannel("A").point(lambda a: 255 if a >= 128 else 0)
    image.putalpha(alpha)
    return image


def save(image, path):
    image.save(path, "PNG", optimize=True)


def xrc_document(objects):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.3.0.1">']
    for name, file_name in objects:
        out.append('  <object class="wxImage" name="%s">%s</object>' % (name, file_name))
    out.append("</resource>")
    return "\n".join(out) + "\n"


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    folder = argv[1]
    os.makedirs(folder, exist_ok=True)

    # The About picture.
    save(draw_about(), os.path.join(folder, "AD1.png"))

    # The page arrows and the three bitmaps of every tool button.
    save(draw_page_arrow(False, True), os.path.join(folder, "DD1.png"))
    save(draw_page_arrow(False, False), os.path.join(folder, "DD2.png"))
    number = 3
    for icon in TOOL_ICONS:
        for state in ("normal", "selected", "focus"):
            save(draw_tool(icon, state), os.path.join(folder, "DD%d.png" % number))
            number += 1
    save(draw_page_arrow(True, True), os.path.join(folder, "DD48.png"))
    save(draw_page_arrow(True, False), os.path.join(folder, "DD49.png"))

    # The preview pictures and their XRC file.
    files = {}
    objects = []
    number = 1
    for name, size, drawer, alias in preview_table():
        if alias:
            objects.append((name, files[alias]))
            continue
        file_name = "RD%d" % number
        number += 1
        picture = drawer(*size)
        if name not in TRANSLUCENT:
            picture = hard_edges(picture)
        save(picture, os.path.join(folder, file_name + ".png"))
        files[name] = file_name
        objects.append((name, file_name))
    with open(os.path.join(folder, "RD%d.xrc" % number), "w", encoding="utf-8") as xrc:
        xrc.write(xrc_document(objects))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
