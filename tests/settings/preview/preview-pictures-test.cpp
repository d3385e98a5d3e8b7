// The previews composed from the compiled-in pictures themselves rather
// than stand-ins: what each picture lets show of what is drawn before it
// (two sheets and nothing around them, every arrow of the image shift, the
// grey area moving over the tray).
#include <gtest/gtest.h>
#include <wx/image.h>

#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "record-support.h"
#include "settings/preview/preview-catalogue.h"
#include "settings/preview/preview-finishing.h"
#include "settings/preview/preview-main.h"
#include "resource-sets-support.h"

namespace {

// Builds a settings record from the defaults, plans and paints its preview, and judges the result
// pixel by pixel. Record and ShiftRecord make the settings, the plan functions turn them into
// picture names and the paint functions compose those pictures, while the print position tests
// render straight from the record. Two tables feed the parameterised suites. Where a picture's
// effect matters, two paintings that differ in one setting or one arrow are compared. The
// environment is registered while globals are initialised, because GoogleTest must know it before
// the tests run; GoogleTest then owns it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ResourceSetsEnvironment);

using Change = void (*)(PDCoreData&);

// Starts from fresh defaults at each call, so nothing set by one case reaches the next. The change
// is called unchecked and must not be null; a case that wants the plain defaults passes an empty
// lambda.
PDCoreData Record(Change change) {
    PDCoreData r = Defaults();
    change(r);
    return r;
}

// Compares colour exactly and leaves alpha out, unlike Differs. This suits opaque pixels, which
// should arrive in the composed picture unchanged.
bool SameColour(const wxImage& a, const wxImage& b, int x, int y) {
    return a.GetRed(x, y) == b.GetRed(x, y) && a.GetGreen(x, y) == b.GetGreen(x, y) &&
           a.GetBlue(x, y) == b.GetBlue(x, y);
}

// Differs by more than a rounding: colour or alpha apart by over 16.
bool Differs(const wxImage& a, const wxImage& b, int x, int y) {
    // The limit is exclusive: 100 against 116 counts as equal, 100 against 117 as apart.
    auto apart = [](int p, int q) { return std::abs(p - q) > 16; };
    // wxImage can give a pixel's alpha only when the image has an alpha channel, so both images
    // must have one.
    return apart(a.GetRed(x, y), b.GetRed(x, y)) || apart(a.GetGreen(x, y), b.GetGreen(x, y)) ||
           apart(a.GetBlue(x, y), b.GetBlue(x, y)) || apart(a.GetAlpha(x, y), b.GetAlpha(x, y));
}

// ---------------------------------------------------------------------------
// Main print preview.
// ---------------------------------------------------------------------------

struct MainCase {
    const char* what;
    Change change;
};

const MainCase kMainCases[] = {
    {"portrait, one-sided", [](PDCoreData&) {}},
    {"landscape, two-sided, stapled", [](PDCoreData& r) {
         r.Orientation.Set(ePDLOrientation_Land);
         r.Duplex.Set(ePDLDuplex_True);
         r.Staple.Set(ePDLStaple_2Staple);
     }},
    {"booklet, saddle-stitched", [](PDCoreData& r) {
         r.Layout.Set(ePDLLayout_Booklet);
         r.Duplex.Set(ePDLDuplex_True);
         r.Stitch.Set(ePDLStitch_True);
     }},
};

// GoogleTest finds this through the argument's namespace, so it has to stay in the same one as
// MainCase.
void PrintTo(const MainCase& c, std::ostream* os) { *os << c.what; }

class MainPreviewPictures : public ::testing::TestWithParam<MainCase> {};

// The canvas only gives the size: around the two sheets the preview is clear.
TEST_P(MainPreviewPictures, NothingButTheTwoSheetsIsDrawn) {
    SCOPED_TRACE(GetParam().what);
    const MainPreviewPlan plan = PlanPrintPreview(Record(GetParam().change));
    const wxImage picture = PaintPrintPreview(plan);
    const wxSize sheet = CataloguePicture(plan.sheet).GetSize();
    ASSERT_TRUE(picture.IsOk() && picture.HasAlpha());
    // The sheets sit in opposite corners, b at the top right and a at the bottom left. In a
    // picture 100 wide, a sheet 60 wide would put b at x 40 to 99.
    const wxRect b(picture.GetWidth() - sheet.x, 0, sheet.x, sheet.y);
    const wxRect a(0, picture.GetHeight() - sheet.y, sheet.x, sheet.y);
    int drawnAround = 0, drawnOn = 0;
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x) {
            // A pixel where the sheets overlap counts once, which the comparison with one sheet's
            // area below relies on.
            const bool onSheet = a.Contains(x, y) || b.Contains(x, y);
            (onSheet ? drawnOn : drawnAround) += picture.GetAlpha(x, y) != 0;
        }
    EXPECT_EQ(drawnAround, 0) << "pixels drawn outside both sheets";
    // One sheet alone can give at most its own area, so a larger count proves that the other one
    // is drawn too.
    EXPECT_GT(drawnOn, a.width * a.height) << "the sheets themselves are drawn";
}

// GoogleTest accepts only letters, digits and underscores in these names, so the index is used
// instead of the text, which has spaces and commas.
INSTANTIATE_TEST_SUITE_P(Cases, MainPreviewPictures, ::testing::ValuesIn(kMainCases),
                         [](const auto& tp) { return "Case" + std::to_string(tp.index); });

// ---------------------------------------------------------------------------
// Image shift.
// ---------------------------------------------------------------------------

struct ShiftCase {
    const char* what;
    Change change;
    // Arrows expected in the plan for each side, one for each axis that side is shifted along.
    std::size_t frontArrows, backArrows;
};

// Negative values shift left or up, positive ones right or down. In the second case the front has
// only a horizontal shift, hence 1, and the back has its own two, hence 2. In the last two cases
// the back repeats the front's count.
const ShiftCase kShiftCases[] = {
    {"front left and down", [](PDCoreData& r) {
         r.HorizontalShift.Set(-1000);
         r.VerticalShift.Set(1000);
     }, 2, 0},
    {"two-sided, the back shifted apart up and to the back's right", [](PDCoreData& r) {
         r.Duplex.Set(ePDLDuplex_True);
         r.ShiftFrontBack.Set(ePDLShiftFrontBack_True);
         r.HorizontalShift.Set(-1000);
         r.HorizontalShiftBack.Set(1000);
         r.VerticalShiftBack.Set(-1000);
     }, 1, 2},
    {"two-sided landscape, the back following the front right and up", [](PDCoreData& r) {
         r.Orientation.Set(ePDLOrientation_Land);
         r.Duplex.Set(ePDLDuplex_True);
         r.HorizontalShift.Set(1000);
         r.VerticalShift.Set(-1000);
     }, 2, 2},
    {"two-sided, four pages per sheet, down only", [](PDCoreData& r) {
         r.NUpCount.Set(2);
         r.Duplex.Set(ePDLDuplex_True);
         r.VerticalShift.Set(1000);
     }, 1, 1},
};

PDCoreData ShiftRecord(const ShiftCase& c) {
    PDCoreData r = Record(c.change);
    // Set after the case's change, so no case can leave another shift type in place.
    r.ImageShiftType.Set(ePDLImageShiftType_DriverSettings);
    return r;
}

void PrintTo(const ShiftCase& c, std::ostream* os) { *os << c.what; }

class ShiftPreviewPictures : public ::testing::TestWithParam<ShiftCase> {};

// Every arrow drawn can be seen: leaving it out changes most of the pixels
// the arrow's picture draws, whatever is drawn after it.
TEST_P(ShiftPreviewPictures, EveryArrowShows) {
    SCOPED_TRACE(GetParam().what);
    const ShiftPreviewPlan plan = PlanShiftPreview(ShiftRecord(GetParam()));
    // The loops below run over the plan's own lists, so a missing arrow would go unnoticed without
    // these counts.
    ASSERT_EQ(plan.frontArrows.size(), GetParam().frontArrows);
    ASSERT_EQ(plan.backArrows.size(), GetParam().backArrows);
    const wxImage picture = PaintShiftPreview(plan);
    ASSERT_TRUE(picture.IsOk());
    using Arrows = std::vector<std::string> ShiftPreviewPlan::*;
    for (Arrows arrows : std::initializer_list<Arrows>{&ShiftPreviewPlan::backArrows, &ShiftPreviewPlan::frontArrows})
        for (std::size_t i = 0; i < (plan.*arrows).size(); ++i) {
            const std::string name = (plan.*arrows)[i];
            // A fresh copy each time, so exactly one arrow is missing from the comparison picture.
            ShiftPreviewPlan without = plan;
            (without.*arrows).erase((without.*arrows).begin() + static_cast<std::ptrdiff_t>(i));
            const wxImage rest = PaintShiftPreview(without);
            const wxImage& arrow = CataloguePicture(name);
            // Arrow and preview are read at the same x and y with no offset, which needs equal
            // sizes.
            ASSERT_EQ(arrow.GetSize(), picture.GetSize()) << name;
            int own = 0, shown = 0;
            for (int y = 0; y < arrow.GetHeight(); ++y)
                for (int x = 0; x < arrow.GetWidth(); ++x) {
                    if (!arrow.HasAlpha() || arrow.GetAlpha(x, y) == 0) continue;
                    ++own;
                    shown += Differs(picture, rest, x, y);
                }
            // Tells an arrow picture that is empty or has no alpha channel from one that is
            // covered up.
            EXPECT_GT(own, 0) << name;
            // Strictly more than half must show: of 101 pixels, 50 fail and 51 pass.
            EXPECT_GT(shown * 2, own) << name << ": " << shown << " of its " << own << " pixels show";
        }
}

INSTANTIATE_TEST_SUITE_P(Cases, ShiftPreviewPictures, ::testing::ValuesIn(kShiftCases),
                         [](const auto& tp) { return "Case" + std::to_string(tp.index); });

TEST(ShiftPreviewPictures, LeftAndDownIsNotLeftAlone) {
    // Relies on the table's first entry being the shift left and down, so that entry must keep its
    // place.
    const wxImage leftDown = PaintShiftPreview(PlanShiftPreview(ShiftRecord(kShiftCases[0])));
    // ShiftRecord reads only the change, so the empty text and the arrow counts have no effect
    // here.
    const wxImage left = PaintShiftPreview(PlanShiftPreview(ShiftRecord({"", [](PDCoreData& r) {
                                                                             r.HorizontalShift.Set(-1000);
                                                                         }, 1, 0})));
    ASSERT_EQ(left.GetSize(), leftDown.GetSize());
    int differ = 0;
    for (int y = 0; y < left.GetHeight(); ++y)
        for (int x = 0; x < left.GetWidth(); ++x) differ += Differs(left, leftDown, x, y);
    EXPECT_GT(differ, 100);
}

// ---------------------------------------------------------------------------
// Print position.
// ---------------------------------------------------------------------------

wxImage PrintPositionPicture(uint8_t position) {
    PDCoreData r = Defaults();
    r.PrintPosition.Set(position);
    // An area one pixel larger than the picture fits it at its own size.
    return RenderPrintPositionPreview(r, wxSize(251, 251));
}

// The grey area moves over the tray where it can be seen: the positions
// differ inside the picture, not only along its edges.
TEST(PrintPositionPictures, ThePositionsDifferInsideThePicture) {
    const uint8_t positions[] = {ePDLPrintPosition_Left, ePDLPrintPosition_Middle, ePDLPrintPosition_Right};
    for (uint8_t p : positions)
        for (uint8_t q : positions) {
            // Takes each pair once and no position against itself, leaving three of the nine
            // combinations.
            if (p >= q) continue;
            const wxImage a = PrintPositionPicture(p), b = PrintPositionPicture(q);
            // The fixed bounds of the loops below are valid only for this size.
            ASSERT_EQ(a.GetSize(), wxSize(250, 250));
            ASSERT_EQ(b.GetSize(), wxSize(250, 250));
            int inside = 0;
            // Leaves out a border of 25 pixels, so 200 by 200 remain; more than 500 of those 40000
            // must differ.
            for (int y = 25; y < 225; ++y)
                for (int x = 25; x < 225; ++x) inside += Differs(a, b, x, y);
            // Cast to int because a uint8_t would be streamed as a character.
            EXPECT_GT(inside, 500) << "positions " << int(p) << " and " << int(q);
        }
}

// The arrow lies over the grey area at every position.
TEST(PrintPositionPictures, TheArrowShowsAtEveryPosition) {
    const wxImage& arrow = CataloguePicture("PRINTPOS_IMG_ARROW");
    ASSERT_TRUE(arrow.IsOk() && arrow.HasAlpha());
    for (uint8_t p : {ePDLPrintPosition_Left, ePDLPrintPosition_Middle, ePDLPrintPosition_Right}) {
        const wxImage picture = PrintPositionPicture(p);
        int own = 0, shown = 0;
        for (int y = 0; y < arrow.GetHeight(); ++y)
            for (int x = 0; x < arrow.GetWidth(); ++x) {
                // A partly transparent pixel blends with what lies beneath it, so only fully
                // opaque ones have a colour that can be predicted.
                if (arrow.GetAlpha(x, y) != 255) continue;
                ++own;
                shown += SameColour(arrow, picture, x, y);
            }
        EXPECT_GT(own, 0);
        // Nothing may cover the arrow here, so every opaque pixel has to match, not just most of
        // them.
        EXPECT_EQ(shown, own) << "position " << int(p);
    }
}

}  // namespace
