// The fold, collate, image-shift and print-position previews.
#include "settings/preview/preview-finishing.h"

#include "record/record-paper.h"
#include "settings/preview/preview-cache.h"
#include "settings/preview/preview-catalogue.h"
#include "settings/preview/preview-image.h"
#include "settings/preview/preview-main.h"

namespace {

// Draws the fold, collate, image-shift and print-position previews from a record. Fold and collate
// each pick one finished catalogue picture, print position lays three over each other, and image
// shift first fills a plan with names, offsets and arrows that the painter then follows without
// looking at the record. Every renderer goes through RenderCached, so planning and painting run
// only when the kind's cache lacks the key. What a plan reads must be part of that key, and
// catalogue pictures are drawn on only as copies.
const std::string kFold = "FOLDPREVIEW_IMG_";
const std::string kShift = "SHIFTING_IMG_";

// Gives -1, 0 or 1. The shift key compares shifts by direction only, so the picture must depend on
// nothing but these signs; using amounts would let the cache return a picture made for other
// values.
int Sign(int32_t value) { return (value > 0) - (value < 0); }

bool IsPortrait(const PDCoreData& r) {
    // Layout and pages per side take part in the result, so the Orientation field alone must not
    // be used to choose sheet or tiles.
    return PDGetFinalOrientation(static_cast<ePDLLayout>(r.Layout.Get()), static_cast<ePDLNUpCount>(r.NUpCount.Get()),
                                 static_cast<ePDLOrientation>(r.Orientation.Get())) == ePDLOrientation_Port;
}

// The arrows of one side, vertical first: up, down, then left, right.
void Arrows(const std::string& stem, int32_t vertical, bool leftWhenPositive, int32_t horizontal,
            std::vector<std::string>& out) {
    if (vertical < 0) out.push_back(stem + "T");
    if (vertical > 0) out.push_back(stem + "B");
    // The flag swaps the sides: a horizontal 5 gives "L" when it is true and "R" when it is false.
    // Zero gives no arrow.
    if (horizontal != 0) out.push_back(stem + ((horizontal > 0) == leftWhenPositive ? "L" : "R"));
}

}  // namespace

std::string PlanFoldPreview(const PDCoreData& r) {
    const bool inside = r.FoldDirection.Get() == ePDLFoldDirection_Inside;
    const bool stitch = r.Stitch.Get() == ePDLStitch_True;
    // Picks the name by fold direction. The two Z folds below bypass it, having one picture each
    // whatever the direction.
    auto pair = [inside](const char* in, const char* out) { return kFold + (inside ? in : out); };
    switch (r.Fold.Get()) {
        case ePDLFold_CenterFold:
            return stitch ? pair("STAPLEHALFINSIDE", "STAPLEHALFOUTSIDE") : pair("TWOINSIDE", "TWOOUTSIDE");
        case ePDLFold_ZFold1: return kFold + "ZLEFTINSIDE";
        case ePDLFold_ZFold2: return kFold + "ZRIGHTINSIDE";
        case ePDLFold_LetterFold: return pair("LETTERINSIDE", "LETTEROUTSIDE");
        case ePDLFold_ZigZag: return pair("ZIGZAGINSIDE", "ZIGZAGOUTSIDE");
        case ePDLFold_DoubleParallel: return pair("DOUBLEPARALLELINSIDE", "DOUBLEPARALLELOUTSIDE");
        case ePDLFold_GateFold: return pair("GATEINSIDE", "GATEOUTSIDE");
        case ePDLFold_MultiLetterFold: return pair("MULTILETTERINSIDE", "MULTILETTEROUTSIDE");
        case ePDLFold_MultiCenterFold:
            return stitch ? pair("STAPLEHALFINSIDE", "STAPLEHALFOUTSIDE") : pair("HALFINSIDE", "HALFOUTSIDE");
        default: return kFold + "NOFOLD";
    }
}

std::string PlanCollatePreview(const PDCoreData& r) {
    return r.Collate.Get() == ePDLCollate_Group ? "COLLATEPREVIEW_IMG_GROUP" : "COLLATEPREVIEW_IMG_SORT";
}

ShiftPreviewPlan PlanShiftPreview(const PDCoreData& r) {
    ShiftPreviewPlan plan;
    const bool P = plan.portrait = IsPortrait(r);
    plan.sheet = kShift + (P ? "PORTRAIT" : "LANDSCAPE");
    plan.lines = kShift + (P ? "PORTRAITLINES" : "LANDSCAPELINES");
    // Only the size of this picture is used; the painter fills a canvas of that size itself.
    plan.canvas = CataloguePicture(P ? "PRINTPREVIEW_IMG_2PAGEPORTRAIT" : "PRINTPREVIEW_IMG_2PAGELANDSCAPE").GetSize();
    const uint8_t layout = r.Layout.Get(), nUp = r.NUpCount.Get();
    // Measured on the sheet picture but used as coordinates in the lines layer, where the tiles
    // are drawn.
    plan.tileArea = PreviewContentArea(CataloguePicture(plan.sheet), layout, nUp);

    // Tiles and the steps of the offsets, by the pages on a side.
    struct Row {
        const char* stem;
        bool landscapeWhenPortrait;
        int count, divisor, hsExtra, vsExtra, margin;
    };
    // Indexed by the stored NUpCount, so the rows must keep the order of its values.
    static const Row rows[] = {{"CONTENT_1_1", false, 1, 1, 0, 0, 3},  {"CONTENT_1_2", true, 2, 2, 3, 1, 2},
                               {"CONTENT_1_4", false, 4, 4, 3, 2, 2},  {"CONTENT_1_8", true, 6, 6, 3, 1, 1},
                               {"CONTENT_1_8", true, 8, 8, 3, 1, 0},   {"CONTENT_1_8", false, 9, 9, 3, 1, 0},
                               {"CONTENT_1_16", false, 16, 16, 4, 2, 0}};
    // Any layout other than none shows two tiles, whatever NUpCount says; an NUpCount of 7 or more
    // falls back to the single tile.
    const Row& row = layout != ePDLLayout_None ? rows[1] : rows[nUp < 7 ? nUp : 0];
    const int s = P ? 16 : 13;
    // Two-up on a portrait sheet takes the landscape tile (CONTENT_1_2_L), four-up the portrait
    // one (CONTENT_1_4_P).
    plan.tile = kShift + row.stem + ((row.landscapeWhenPortrait ? P : !P) ? "_L" : "_P");
    plan.tileCount = row.count;
    // More tiles mean smaller steps. On a portrait sheet, one-up gives 16 and 16, two-up 16 / 2 +
    // 3 = 11 across and 16 / 2 + 1 = 9 down. The divisions drop the remainder.
    const int hs = s / row.divisor + row.hsExtra, vs = s / row.divisor + row.vsExtra;
    plan.margin = row.margin;

    // Offsets by the shifts' directions.
    const bool duplex = r.Duplex.Get() == ePDLDuplex_True;
    const bool separate = duplex && r.ShiftFrontBack.Get() == ePDLShiftFrontBack_True;
    const int32_t H = r.HorizontalShift.Get(), V = r.VerticalShift.Get();
    const int32_t HB = r.HorizontalShiftBack.Get(), VB = r.VerticalShiftBack.Get();
    plan.front = wxPoint(hs * Sign(H), vs * Sign(V));
    // The back is seen through the sheet, so its own horizontal shift is mirrored: positive moves
    // it left. Without separate shifts it follows the front.
    plan.back = separate ? wxPoint(-hs * Sign(HB), vs * Sign(VB)) : plan.front;
    plan.backContent = duplex;

    // Arrows, only for the driver's own shifts.
    if (r.ImageShiftType.Get() == ePDLImageShiftType_DriverSettings) {
        const std::string side = kShift + (P ? "AP" : "AL");
        if (duplex) {
            const bool own = r.ShiftFrontBack.Get() == ePDLShiftFrontBack_True;
            // Positive means left for the back, so the front's shift is passed negated: H = 5
            // becomes -5 and gives "R", the same side as the front arrow.
            Arrows(side + "B", own ? VB : V, true, own ? HB : -H, plan.backArrows);
        }
        Arrows(side + "F", V, false, H, plan.frontArrows);
    }
    return plan;
}

wxImage PaintShiftPreview(const ShiftPreviewPlan& plan) {
    // Happens when the canvas picture is missing; the cache then stores its 1 x 1 transparent
    // picture.
    if (plan.canvas.x <= 0 || plan.canvas.y <= 0) return wxImage();
    wxImage canvas(plan.canvas.x, plan.canvas.y, false);
    canvas.SetRGB(wxRect(plan.canvas), 255, 255, 255);
    canvas.SetAlpha();
    // SetAlpha only allocates the channel here, so it has to be filled to make the canvas opaque.
    std::fill_n(canvas.GetAlpha(), static_cast<std::size_t>(plan.canvas.x) * plan.canvas.y, 255);

    // A copy that shares its pixels with the catalogue until the first blend into it, which
    // detaches it. The finished layer is used for both the back and the front.
    wxImage content = CataloguePicture(plan.lines);
    const wxImage& tile = CataloguePicture(plan.tile);
    if (plan.tileCount == 1) {
        DrawTileCentred(tile, content, plan.tileArea, false);
    } else {
        // No tile is turned; 16 entries cover the largest grid.
        const bool flat[16] = {};
        DrawNUpTiles(tile, content, plan.portrait, plan.tileArea, flat, plan.tileCount);
    }

    const int W = plan.canvas.x, H = plan.canvas.y;
    for (const std::string& arrow : plan.backArrows) BlendImage(CataloguePicture(arrow), canvas, 0, 0, false);
    if (plan.backContent) {
        const int x = plan.back.x + plan.margin, y = plan.back.y + plan.margin;
        // The rectangle grows by the offset as well as moving, so centring shifts the content by
        // about one and a half times the offset: 16 moves it 24 pixels. The front below works the
        // same way.
        DrawTileCentred(content, canvas, wxRect(x, y, W + x, H + y), false);
    }
    // The order matters: the sheet is blended over the back arrows and back content, and the front
    // content and its arrows go on top.
    DrawTileCentred(CataloguePicture(plan.sheet), canvas, wxRect(0, 0, W, H), false);
    DrawTileCentred(content, canvas, wxRect(plan.front.x, plan.front.y, W + plan.front.x, H + plan.front.y), false);
    for (const std::string& arrow : plan.frontArrows) BlendImage(CataloguePicture(arrow), canvas, 0, 0, false);
    return canvas;
}

wxPoint PlanPrintPositionPreview(const PDCoreData& r) {
    switch (r.PrintPosition.Get()) {
        // Negative offsets are fine, as BlendImage clips what falls outside the tray picture.
        case ePDLPrintPosition_Left: return wxPoint(-10, 6);
        case ePDLPrintPosition_Right: return wxPoint(10, -6);
        default: return wxPoint(0, 0);
    }
}

wxImage RenderFoldPreview(const PDCoreData& record, const wxSize& area) {
    return RenderCached(TheFoldPreviewCache(), record, area, [&record] {
        const wxImage& picture = CataloguePicture(PlanFoldPreview(record));
        // A fold whose picture is missing shows the unfolded sheet, and the cache keeps that under
        // the fold's own key.
        return picture.IsOk() ? picture : CataloguePicture(kFold + "NOFOLD");
    });
}

wxImage RenderCollatePreview(const PDCoreData& record, const wxSize& area) {
    return RenderCached(TheCollatePreviewCache(), record, area,
                        [&record] { return CataloguePicture(PlanCollatePreview(record)); });
}

wxImage RenderShiftPreview(const PDCoreData& record, const wxSize& area) {
    return RenderCached(TheShiftPreviewCache(), record, area,
                        [&record] { return PaintShiftPreview(PlanShiftPreview(record)); });
}

wxImage RenderPrintPositionPreview(const PDCoreData& record, const wxSize& area) {
    return RenderCached(ThePrintPositionPreviewCache(), record, area, [&record] {
        // A copy, so the blends below leave the catalogue's tray untouched; the arrow comes last
        // to stay above the grey sheet.
        wxImage picture = CataloguePicture("PRINTPOS_IMG_TRAY");
        const wxPoint grey = PlanPrintPositionPreview(record);
        BlendImage(CataloguePicture("PRINTPOS_IMG_GRAY"), picture, grey.x, grey.y, false);
        BlendImage(CataloguePicture("PRINTPOS_IMG_ARROW"), picture, 0, 0, false);
        return picture;
    });
}
