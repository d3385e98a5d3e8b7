// The main print preview: its plan, its painting and its renderer.
#include "settings/preview/preview-main.h"

#include <map>

#include "record/record-paper.h"
#include "settings/preview/preview-cache.h"
#include "settings/preview/preview-catalogue.h"

// ---------------------------------------------------------------------------
// Local types and functions
// ---------------------------------------------------------------------------

namespace {

// Start of every catalogue name built here. An empty name in the plan, without this prefix, means
// that nothing is to be drawn.
const std::string kPrefix = "PRINTPREVIEW_IMG_";

// Pages per sheet of each NUpCount index.
constexpr unsigned kPagesPerSheet[] = {1, 2, 4, 6, 8, 9, 16};

// The settings the plan reads, decoded once.
struct MainSettings {
    uint8_t layout, binding, orientation, nUpIndex, revSide;
    unsigned pagesPerSheet;
    bool portrait, twoSided, reverse, stitch, nTo1;
    uint8_t punch, staple;
};

MainSettings ReadSettings(const PDCoreData& r) {
    MainSettings s{};
    s.layout = r.Layout.Get();
    s.binding = r.Binding.Get();
    s.orientation = r.Orientation.Get();
    s.nUpIndex = r.NUpCount.Get();
    s.revSide = r.RevSide2RR.Get();
    // An index of 7 or more has no entry in the table and counts as one page per sheet; PlanTiles
    // falls back the same way, to its first row.
    s.pagesPerSheet = s.nUpIndex < 7 ? kPagesPerSheet[s.nUpIndex] : 1;
    // portrait is the shape of the sheet after PDGetFinalOrientation, while orientation keeps the
    // raw setting. The two are not interchangeable: PlanNumbering and PlanNumbers test the raw one
    // in places.
    s.portrait = PDGetFinalOrientation(static_cast<ePDLLayout>(s.layout), static_cast<ePDLNUpCount>(s.nUpIndex),
                                       static_cast<ePDLOrientation>(s.orientation)) == ePDLOrientation_Port;
    s.twoSided = r.Duplex.Get() == ePDLDuplex_True;
    s.reverse = r.ImposDir.Get() == ePDLImposDir_Reverse;
    s.stitch = r.Stitch.Get() == ePDLStitch_True;
    s.nTo1 = r.Nto1.Get() == ePDLNto1_True;
    s.punch = r.Punch.Get();
    s.staple = r.Staple.Get();
    return s;
}

// A picture name ending in _L when landscape, else _P.
std::string Shaped(const std::string& stem, bool landscape) { return kPrefix + stem + (landscape ? "_L" : "_P"); }

// Tells which of the two cells of the repeat-reverse layout is turned: the first if true, else the
// second. Tiles, page numbers and dog-ears all ask here, so that a number turns with its tile.
bool RevTurnsFirst(uint8_t revSide) { return revSide == ePDLRevSide2RR_Left || revSide == ePDLRevSide2RR_Top; }

// Tiles of the sheet: the picture, how many, which turned.
void PlanTiles(const MainSettings& s, MainPreviewPlan& plan) {
    const bool P = s.portrait;
    // A special layout has two tiles whatever the N-up setting says. A portrait sheet is split
    // into an upper and a lower half, which are wide, so it takes the _L tile.
    if (s.layout != ePDLLayout_None) {
        plan.tile = Shaped("CONTENT_1_2", P);
        plan.tileCount = 2;
        plan.tileTurned = {false, false};
        if (s.layout == ePDLLayout_2RepeatReverse) plan.tileTurned[RevTurnsFirst(s.revSide) ? 0 : 1] = true;
        return;
    }
    struct Row {
        const char* stem;
        bool landscapeWhenPortrait;
    };
    // Indexed like kPagesPerSheet, so both tables must keep the same order. The sheets of 6 and 9
    // pages use the picture of the 8-page sheet.
    static const Row rows[] = {{"CONTENT_1_1", false}, {"CONTENT_1_2", true}, {"CONTENT_1_4", false},
                               {"CONTENT_1_8", true},  {"CONTENT_1_8", true}, {"CONTENT_1_8", false},
                               {"CONTENT_1_16", false}};
    const Row& row = rows[s.nUpIndex < 7 ? s.nUpIndex : 0];
    // Cells either keep the shape of the sheet or have the opposite one. Eight pages on a portrait
    // sheet stand in 2 columns and 4 rows, so the cells are wide and the name ends in _L; four
    // pages stand 2 by 2 and keep _P.
    plan.tile = Shaped(row.stem, row.landscapeWhenPortrait ? P : !P);
    plan.tileCount = static_cast<int>(s.pagesPerSheet);
    plan.tileTurned.assign(s.pagesPerSheet, false);
}

// Punch holes and staples along the bound edge.
void PlanFinishing(const MainSettings& s, MainPreviewPlan& plan) {
    const bool top = s.binding == ePDLBinding_Top;
    const char* shape = s.portrait ? "P" : "L";
    static const char* holes[] = {nullptr, "P2", "P3", "P4", "P10"};
    // The index must stay below the five entries of holes. Any other value leaves the name empty,
    // and PaintPrintPreview then draws no punch holes.
    if (s.punch != ePDLPunch_None && s.punch < 5) {
        plan.punch.name = kPrefix + holes[s.punch] + shape + (top ? "_T" : "_LR");
        // Sums of the ImageAlignment parts: 1 is centred at the top, 18 = 2 + 16 is at the right
        // and centred vertically, 16 is at the left and centred vertically.
        plan.punch.alignment = top ? 1 : s.binding == ePDLBinding_Right ? 18 : 16;
    }
    if (s.staple != ePDLStaple_None && s.staple <= ePDLStaple_2Staple) {
        std::string side;
        if (s.staple == ePDLStaple_2Staple)
            side = std::string("S2") + shape + (top ? "_T" : "_LR");
        else {
            // With a top binding the staple setting picks the side; with any other binding the
            // bound edge does, and the left and right staple settings give the same picture.
            const bool right = s.binding == ePDLBinding_Right || (top && s.staple == ePDLStaple_1StapleRight);
            side = std::string("S1") + shape + (right ? "_R" : "_L");
        }
        plan.staple.name = kPrefix + side;
        plan.staple.alignment = top ? 1 : s.binding == ePDLBinding_Right ? 2 : 0;
    }
}

// The order of a numbered layout, its sheets' positions, or fixed numbers.
struct Numbering {
    bool numbered = false;      // any numbers at all
    bool fixed = false;         // numbers are page numbers, not positions
    PageOrder order;
    // Positions per cell in reading order for the front sheet (a) and the sheet behind it (b).
    // Both have the same length, and DogEarNumbers takes the cell count from it.
    std::vector<unsigned> a, b;
    bool swapped = false;       // the 2-up case whose positions run 2, 1
};

Numbering PlanNumbering(const MainSettings& s) {
    Numbering n;
    const unsigned perSide = s.layout == ePDLLayout_None ? s.pagesPerSheet : 2;
    // Distance between the same cell on the two sheets. A two-sided sheet uses up its back as
    // well: with 4 pages per side sheet A shows 1 to 4, its back holds 5 to 8, and sheet B starts
    // at 9.
    const unsigned offset = s.twoSided ? 2 * perSide : perSide;
    const unsigned secondSheet = s.twoSided ? 3 : 2;
    n.order.reversed = s.reverse;
    n.order.portrait = s.portrait;
    // 0 is one-sided. For the other two values PageNumberAt compares with the sheet's shape, 1 for
    // portrait and 2 for landscape, and mirrors the back only when they differ. Worked through,
    // that is the case exactly for a top binding: portrait gives 2, landscape gives 1.
    n.order.flip = !s.twoSided ? 0 : (s.portrait != (s.binding == ePDLBinding_Top)) ? 1 : 2;

    // Every cell of a sheet repeats the same page here, so the values are final page numbers and
    // Shown must not pass them through the page order.
    if (s.layout == ePDLLayout_2Repeat || s.layout == ePDLLayout_2RepeatReverse ||
        (s.layout == ePDLLayout_None && perSide == 1)) {
        n.numbered = n.fixed = true;
        n.a.assign(perSide, 1);
        n.b.assign(perSide, secondSheet);
        return n;
    }
    if (s.layout == ePDLLayout_AdhBinding || s.layout == ePDLLayout_Booklet) {
        // One-sided, these layouts stay without numbers; PlanNumbers then returns before it plans
        // a dog-ear.
        if (!s.twoSided) return n;
        const bool booklet = s.layout == ePDLLayout_Booklet;
        n.numbered = true;
        // The row count of 0 switches off the mirroring in PageNumberAt; reversal works in groups
        // of 8 or 4. For a reversed booklet 8 and 1 change places, as do 6 and 3.
        n.order = PageOrder{s.reverse, booklet ? 8u : 4u, 0, false, 0};
        n.a = booklet ? std::vector<unsigned>{8, 1} : std::vector<unsigned>{4, 1};
        n.b = booklet ? std::vector<unsigned>{6, 3} : std::vector<unsigned>{8, 5};
        return n;
    }
    // Grids: columns x rows; the 2-up shapes follow the sheet.
    struct Shape {
        unsigned portraitColumns, portraitRows, columns, rows;
    };
    static const std::map<unsigned, Shape> shapes = {{2, {1, 2, 2, 1}}, {4, {2, 2, 2, 2}}, {6, {2, 3, 3, 2}},
                                                     {8, {2, 4, 4, 2}}, {9, {3, 3, 3, 3}}, {16, {4, 4, 4, 4}}};
    // at() would throw for a missing key, but perSide 1 has returned above and the other page
    // counts all have an entry. A new N-up count needs one here too.
    const Shape& shape = shapes.at(perSide);
    n.order.columns = s.portrait ? shape.portraitColumns : shape.columns;
    n.order.rows = s.portrait ? shape.portraitRows : shape.rows;
    n.numbered = true;
    for (unsigned k = 1; k <= perSide; ++k) {
        n.a.push_back(k);
        n.b.push_back(k + offset);
    }
    // On a portrait sheet the 2-up grid has one column, and reversing within a row of one changes
    // nothing. The exchange of the positions is what makes such a sheet read 2, 1.
    n.swapped = perSide == 2 && s.reverse && s.orientation == ePDLOrientation_Land;
    if (n.swapped) {
        std::swap(n.a[0], n.a[1]);
        std::swap(n.b[0], n.b[1]);
    }
    return n;
}

// The pair of column c (corner 0, 2, 34) of a dog-ear row.
std::pair<unsigned, unsigned> Pick(int c, std::pair<unsigned, unsigned> right, std::pair<unsigned, unsigned> left,
                                   std::pair<unsigned, unsigned> top) {
    return c == 0 ? right : c == 1 ? left : top;
}

// Turns a planned value into the number to print. Sheet cells and dog-ears both go through here,
// so they follow the same page order.
unsigned Shown(const Numbering& n, unsigned value) { return n.fixed ? value : PageNumberAt(n.order, value); }

// The dog-ear numbers d1, d2 for corner (0, 2, 34) as positions (or page
// numbers for the fixed layouts).
std::pair<unsigned, unsigned> DogEarNumbers(const MainSettings& s, const Numbering& n, int corner) {
    const bool P = s.portrait;
    const int c = corner == 0 ? 0 : corner == 2 ? 1 : 2;
    using Pair = std::pair<unsigned, unsigned>;
    // Pages 2 and 4 are the backs of the sheets that show pages 1 and 3.
    if (n.fixed) return {2, 4};
    if (s.layout == ePDLLayout_AdhBinding) {
        return Pick(c, {3, 7}, P ? Pair{3, 7} : Pair{2, 6}, {2, 6});
    }
    // The sheet showing 8 and 1 has 2 and 7 on its back, the one showing 6 and 3 has 4 and 5. The
    // corner decides which of the two back pages is seen.
    if (s.layout == ePDLLayout_Booklet) {
        return Pick(c, {7, 5}, P ? Pair{7, 5} : Pair{2, 4}, {2, 4});
    }
    // Each pair is the back cell lying behind the folded corner, for sheet A and sheet B. With 4
    // pages the back holds 5 to 8: behind the top-left corner is its top-right cell, 6; behind the
    // top-right corner 5; behind the bottom-right corner 7. The second number is the first plus
    // twice the cell count, as in PlanNumbering's offset: 6 + 8 = 14.
    switch (n.a.size()) {
        case 2: {
            const Pair a{3, 7}, b{4, 8};
            // In portrait the cells lie one above the other, so both upper corners show the same
            // pair and the lower one the other pair. When swapped, a and b change roles
            // throughout.
            return n.swapped ? Pick(c, P ? b : a, b, P ? a : b) : Pick(c, P ? a : b, a, P ? b : a);
        }
        case 4: return Pick(c, {6, 14}, {5, 13}, {7, 15});
        case 6: return Pick(c, P ? Pair{8, 20} : Pair{9, 21}, {7, 19}, P ? Pair{11, 23} : Pair{10, 22});
        case 8: return Pick(c, P ? Pair{10, 26} : Pair{12, 28}, {9, 25}, P ? Pair{15, 31} : Pair{13, 29});
        case 9: return Pick(c, {12, 30}, {10, 28}, {16, 34});
        case 16: return Pick(c, {20, 52}, {17, 49}, {29, 61});
        default: return {2, 4};
    }
}

// Page numbers of both sheets and the dog-ears.
void PlanNumbers(const MainSettings& s, MainPreviewPlan& plan) {
    const Numbering n = PlanNumbering(s);
    if (!n.numbered) return;
    plan.smallNumbers = s.layout == ePDLLayout_None && s.pagesPerSheet == 16;
    for (std::size_t k = 0; k < n.a.size(); ++k) {
        plan.numbersA.push_back({Shown(n, n.a[k]), 17, false});
        // Sheet B's numbers sit at the top left of their cells, except the small ones of the
        // 16-page grid, which are centred as on sheet A.
        plan.numbersB.push_back({Shown(n, n.b[k]), plan.smallNumbers ? 17 : 0, false});
    }
    if (s.layout == ePDLLayout_2RepeatReverse) {
        const std::size_t turned = RevTurnsFirst(s.revSide) ? 0 : 1;
        plan.numbersA[turned].turned = plan.numbersB[turned].turned = true;
    }
    // Only the numbers change sheets; alignment and turning belong to the cell's place and stay.
    // The dog-ear numbers are exchanged in the same way at the end.
    if (s.nTo1)
        for (std::size_t k = 0; k < n.a.size(); ++k) std::swap(plan.numbersA[k].number, plan.numbersB[k].number);

    // A one-sided sheet has no back to show: the corner name stays empty and PaintPrintPreview
    // skips the dog-ear.
    if (!s.twoSided) return;
    // The corner is folded away from the bound edge: top left for a right binding, top right for a
    // left one, bottom right otherwise.
    const int corner = s.binding == ePDLBinding_Right ? 0 : s.binding == ePDLBinding_Left ? 2 : 34;
    const auto [d1, d2] = DogEarNumbers(s, n, corner);
    bool turned = false;
    if (s.layout == ePDLLayout_AdhBinding) turned = s.portrait != (s.binding == ePDLBinding_Top);
    if (s.layout == ePDLLayout_2RepeatReverse) {
        const bool c = RevTurnsFirst(s.revSide);
        // Uses the raw orientation, not the sheet's final shape. For a portrait setting bound at
        // the right, the ear's number is turned when the first cell is; bound at the left, when
        // the second cell is.
        const bool same = (s.orientation == ePDLOrientation_Port && s.binding == ePDLBinding_Right) ||
                          (s.orientation == ePDLOrientation_Land && s.binding != ePDLBinding_Top);
        turned = same ? c : !c;
    }
    DogEarPlan& ear = plan.dogEar;
    ear.corner = kPrefix + (corner == 0 ? "EDTL" : corner == 2 ? "EDTR" : "EDBR");
    ear.alignment = corner;
    // The corner of the ear's picture diagonally opposite to the sheet corner it lies in: 0 pairs
    // with 34, 2 with 32.
    ear.numberAlignment = corner == 0 ? 34 : corner == 2 ? 32 : 0;
    ear.clockwise = s.binding == ePDLBinding_Right;
    ear.sheetA = {Shown(n, d1), ear.numberAlignment, turned};
    ear.sheetB = {Shown(n, d2), ear.numberAlignment, turned};
    if (s.nTo1) std::swap(ear.sheetA.number, ear.sheetB.number);
}

// Draws the page numbers of cells into R of sheet.
void PaintNumbers(const MainPreviewPlan& plan, const std::vector<PageNumberCell>& cells, wxImage& sheet) {
    if (cells.empty()) return;
    std::vector<CellPicture> pictures;
    for (const PageNumberCell& cell : cells) {
        const wxImage& number = PageNumberPicture(cell.number);
        pictures.push_back({plan.smallNumbers ? ScaleImageBicubic(number, 0.75) : number, cell.alignment, cell.turned});
    }
    // The grid functions have no one-cell grid, so a single number is placed straight into the
    // tile area.
    if (pictures.size() == 1) {
        DrawImageAligned(pictures[0].picture, sheet, plan.tileArea, pictures[0].alignment, pictures[0].turned);
        return;
    }
    DrawCellPictures(sheet, plan.portrait, plan.tileArea, pictures.data(), static_cast<int>(pictures.size()));
}

// Clears the corner of sheet and draws the dog-ear showing cell's number.
void PaintDogEar(const DogEarPlan& ear, const PageNumberCell& cell, wxImage& sheet) {
    const wxImage& corner = CataloguePicture(ear.corner);
    const int W = sheet.GetWidth(), H = sheet.GetHeight(), w = corner.GetWidth(), h = corner.GetHeight();
    const wxRect rect = ear.alignment == 0 ? wxRect(0, 0, w, h)
                        : ear.alignment == 2 ? wxRect(W - w, 0, w, h)
                                             : wxRect(W - w, H - h, w, h);
    // The picture alone would leave the sheet's old pixels visible wherever it is transparent. On
    // a sheet with an alpha channel the cleared corner lets the sheet or canvas behind show
    // through.
    ClearImageRect(rect, sheet);
    // The number is turned in place: it keeps the corner's alignment.
    wxImage number = ScaleImageBicubic(PageNumberPicture(cell.number), 0.7);
    if (number.IsOk()) number = number.Rotate90(ear.clockwise);
    if (cell.turned) number = TurnImage180(number);
    // Shares its pixels with the catalogue picture until DrawImageAligned makes them exclusive, so
    // the number is not drawn into the catalogue.
    wxImage drawn = corner;
    DrawImageAligned(number, drawn, GetImageRect(corner), ear.numberAlignment, false);
    DrawImageAligned(drawn, sheet, GetImageRect(sheet), ear.alignment, false);
}

}  // namespace

// ---------------------------------------------------------------------------
// Page numbers and areas
// ---------------------------------------------------------------------------

unsigned PageNumberAt(const PageOrder& order, unsigned p) {
    // p counts from 1; 0 would wrap around in p - 1. Mirroring must come before the reversal,
    // which works on the resulting position.
    if (order.rows != 0 && order.flip != 0 && order.flip != (order.portrait ? 1u : 2u)) {
        const unsigned n = order.rows * order.columns;
        const unsigned side = (p - 1) / n;
        // Odd sides are backs, and their positions run backwards. With n = 4, side 1 holds 5 to 8,
        // and 7 becomes 4 * 3 + 1 - 7 = 6.
        if (side % 2 == 1) p = n * (2 * side + 1) + 1 - p;
    }
    // Mirrors p within its row. With 2 columns, 3 becomes 2 * 1 + 2 - 0 = 4, and 4 becomes 3.
    if (order.reversed && order.columns != 0)
        p = order.columns * ((p - 1) / order.columns) + order.columns - ((p - 1) % order.columns);
    return p;
}

const wxImage& PageNumberPicture(unsigned n) {
    if (n < 10) return CataloguePicture(kPrefix + "NO" + std::to_string(n));
    // Composed numbers are kept for the life of the program. References to map entries survive
    // later insertions, so the result may be held while other numbers are composed.
    static std::map<unsigned, wxImage> composed;
    const auto found = composed.find(n);
    if (found != composed.end()) return found->second;

    // Tens and ones overlap by 11 pixels, merged so both stay legible.
    const wxImage& ones = PageNumberPicture(n % 10);
    // From 100 on, this is itself a composed picture, made by recursion.
    const wxImage& tens = PageNumberPicture(n / 10);
    wxImage picture;
    // The tens start at -3 and the ones end at the right edge. With digits 20 pixels wide the
    // picture has 26: the tens reach to 17, the ones start at 6, and 17 - 6 gives the 11 shared
    // pixels.
    const int width = tens.GetWidth() + ones.GetWidth() - 14;
    const int height = std::max(tens.GetHeight(), ones.GetHeight());
    if (width > 0 && height > 0) {
        picture = wxImage(width, height, true);
        EnsureImageAlpha(picture);
        BlendImage(tens, picture, -3, (height - tens.GetHeight()) / 2, true);
        BlendImage(ones, picture, width - ones.GetWidth(), (height - ones.GetHeight()) / 2, true);
    }
    // If the digit pictures give no usable size, an invalid image is stored, so the composing is
    // not tried again for this number.
    return composed.emplace(n, picture).first->second;
}

// Leaves a border of 9 pixels on each side. For six pages it also takes an eighth off both ends of
// the longer side: a sheet 258 high has 240 inside, so the area starts at 9 + 30 = 39 and is 180
// high.
wxRect PreviewContentArea(const wxImage& sheet, uint8_t layout, uint8_t nUp) {
    const int W = sheet.GetWidth(), H = sheet.GetHeight(), w = W - 18, h = H - 18;
    if (layout == ePDLLayout_None && nUp == ePDLNUpCount_6) {
        if (W < H) return wxRect(9, 9 + h / 8, w, h - h / 4);
        return wxRect(9 + w / 8, 9, w - w / 4, h);
    }
    return wxRect(9, 9, w, h);
}

void ClearImageRect(const wxRect& rect, wxImage& image) {
    if (!image.IsOk()) return;
    // Clamps the start and the end separately, so a rectangle reaching over the border loses only
    // its outer part: x = -5 with width 20 clears 15 columns from 0.
    const int x = std::clamp(rect.x, 0, image.GetWidth()), y = std::clamp(rect.y, 0, image.GetHeight());
    const int w = std::min(rect.x + rect.width, image.GetWidth()) - x;
    const int h = std::min(rect.y + rect.height, image.GetHeight()) - y;
    if (w <= 0 || h <= 0) return;
    // The copies of a wxImage share their pixels. Without this, writing through GetData would also
    // clear the other sheet or the catalogue picture.
    image.UnShare();
    const int W = image.GetWidth();
    for (int row = y; row < y + h; ++row) {
        std::fill_n(image.GetData() + 3 * (static_cast<std::size_t>(row) * W + x), 3 * w, 0);
        if (image.HasAlpha()) std::fill_n(image.GetAlpha() + static_cast<std::size_t>(row) * W + x, w, 0);
    }
}

// ---------------------------------------------------------------------------
// Plan, painting, renderer
// ---------------------------------------------------------------------------

MainPreviewPlan PlanPrintPreview(const PDCoreData& record) {
    const MainSettings s = ReadSettings(record);
    MainPreviewPlan plan;
    plan.portrait = s.portrait;
    plan.sheet = kPrefix + (s.portrait ? "PORTRAIT" : "LANDSCAPE");
    plan.canvas = kPrefix + (s.portrait ? "2PAGEPORTRAIT" : "2PAGELANDSCAPE");
    // The areas are measured on the catalogue's sheet picture, so the plan depends on its size as
    // well as on the record.
    const wxImage& sheet = CataloguePicture(plan.sheet);
    plan.tileArea = PreviewContentArea(sheet, s.layout, s.nUpIndex);
    PlanTiles(s, plan);
    PlanFinishing(s, plan);
    if (s.stitch) {
        plan.stitch = kPrefix + (s.portrait ? "S2L_T" : "S2P_LR");
        // 0 draws the stitch picture in its own size. On a landscape sheet it is fitted into a
        // square with the shorter inner side.
        plan.stitchFit = s.portrait ? 0 : std::min(sheet.GetWidth() - 18, sheet.GetHeight() - 18);
    }
    PlanNumbers(s, plan);
    return plan;
}

wxImage PaintPrintPreview(const MainPreviewPlan& plan) {
    // The working sheet with its tiles.
    wxImage working = CataloguePicture(plan.sheet);
    const wxImage& tile = CataloguePicture(plan.tile);
    if (plan.tileCount == 1) {
        DrawTileCentred(tile, working, plan.tileArea, false);
    } else {
        // DrawNUpTiles reads one flag per cell from a plain array. 16 is the largest grid, and
        // cells without a planned flag stay unturned.
        bool flags[16] = {};
        for (std::size_t i = 0; i < plan.tileTurned.size() && i < 16; ++i) flags[i] = plan.tileTurned[i];
        DrawNUpTiles(tile, working, plan.portrait, plan.tileArea, flags, plan.tileCount);
    }

    // Both sheets: finishing, numbers, dog-ears.
    wxImage sheets[2] = {working, working};
    // Asks for the plain one-page area, so punch holes and staples keep to the sheet's edge even
    // when the six-page tile area is smaller.
    const wxRect edges = PreviewContentArea(working, ePDLLayout_None, ePDLNUpCount_1);
    wxImage stitch = CataloguePicture(plan.stitch);
    if (plan.stitchFit > 0) FitImageBicubic(stitch, wxSize(plan.stitchFit, plan.stitchFit), stitch);
    for (int i = 0; i < 2; ++i) {
        wxImage& sheet = sheets[i];
        for (const PlacedPicture* placed : {&plan.punch, &plan.staple}) {
            const wxImage& picture = CataloguePicture(placed->name);
            if (!placed->name.empty() && picture.IsOk()) DrawImageAligned(picture, sheet, edges, placed->alignment, false);
        }
        if (!plan.stitch.empty()) DrawImageAligned(stitch, sheet, plan.tileArea, 17, false);
        PaintNumbers(plan, i == 0 ? plan.numbersA : plan.numbersB, sheet);
    }
    // Has to follow the finishing and the numbers, because PaintDogEar clears the corner together
    // with whatever was drawn there.
    if (!plan.dogEar.corner.empty() && CataloguePicture(plan.dogEar.corner).IsOk()) {
        PaintDogEar(plan.dogEar, plan.dogEar.sheetA, sheets[0]);
        PaintDogEar(plan.dogEar, plan.dogEar.sheetB, sheets[1]);
    }

    // The canvas: sheet B behind at the upper right, sheet A in front.
    wxImage canvas = CataloguePicture(plan.canvas);
    if (!canvas.IsOk() || !working.IsOk()) return wxImage();
    // The order decides the overlap: sheet A, drawn second at the lower left, covers sheet B where
    // they meet.
    BlendImage(sheets[1], canvas, canvas.GetWidth() - sheets[1].GetWidth(), 0, false);
    BlendImage(sheets[0], canvas, 0, canvas.GetHeight() - sheets[0].GetHeight(), false);
    return canvas;
}

// The canvas is painted without regard to area, which goes only to RenderCached. The painter holds
// record by reference, so it must not be kept beyond this call.
wxImage RenderPrintPreview(const PDCoreData& record, const wxSize& area) {
    return RenderCached(TheMainPreviewCache(), record, area,
                        [&record] { return PaintPrintPreview(PlanPrintPreview(record)); });
}
