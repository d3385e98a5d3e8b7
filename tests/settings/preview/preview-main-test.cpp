// The main print preview: page-number pictures, content areas, page
// numbers by position, and the plans of the sides, N-up, reverse, booklet,
// staple and stitch cases, with a few pixels of the painted picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "preview-test-pictures.h"
#include "record-support.h"
#include "settings/preview/preview-catalogue.h"
#include "settings/preview/preview-main.h"

namespace {

// The default record with the main preview's fields set.
struct Settings {
    // These are the same eleven fields that CollectMainPreviewFields lists for the main preview's
    // key. A field added there should be added here and in Record, or the tests run with whatever
    // default it has.
    uint8_t layout = ePDLLayout_None, binding = ePDLBinding_Left, orientation = ePDLOrientation_Port;
    uint8_t duplex = ePDLDuplex_False, imposDir = ePDLImposDir_Forward, revSide = ePDLRevSide2RR_Left;
    uint8_t punch = ePDLPunch_None, staple = ePDLStaple_None, stitch = ePDLStitch_False;
    uint8_t nUp = ePDLNUpCount_1, nTo1 = ePDLNto1_False;

    // Writes all the fields, so a test depends on the values above and not on the defaults of the
    // record.
    PDCoreData Record() const {
        PDCoreData r = Defaults();
        r.Layout.Set(layout);
        r.Binding.Set(binding);
        r.Orientation.Set(orientation);
        r.Duplex.Set(duplex);
        r.ImposDir.Set(imposDir);
        r.RevSide2RR.Set(revSide);
        r.Punch.Set(punch);
        r.Staple.Set(staple);
        r.Stitch.Set(stitch);
        r.NUpCount.Set(nUp);
        r.Nto1.Set(nTo1);
        return r;
    }
};

// Keeps the order of the plan, so the comparisons check the place of a number as well as its
// value.
std::vector<unsigned> Numbers(const std::vector<PageNumberCell>& cells) {
    std::vector<unsigned> n;
    for (const PageNumberCell& c : cells) n.push_back(c.number);
    return n;
}

// An exact match of the colour without alpha: the probed pixel must come unblended from the named
// picture.
bool HasColourOf(const wxImage& image, int x, int y, const std::string& name) {
    const wxColour c = TestPictureColour(name);
    return image.GetRed(x, y) == c.Red() && image.GetGreen(x, y) == c.Green() && image.GetBlue(x, y) == c.Blue();
}

}  // namespace

TEST(PageNumberAt, BackSidesRunBackwardsWhenBoundAtTheTop) {
    const PageOrder order{false, 2, 2, true, 2};
    // With 2 x 2 pages a side, positions 5 to 8 are the back and run as 8, 7, 6, 5, so position 7
    // shows page 6.
    EXPECT_EQ(PageNumberAt(order, 7), 6u);
    EXPECT_EQ(PageNumberAt(order, 3), 3u) << "front sides unchanged";
    EXPECT_EQ(PageNumberAt(PageOrder{false, 2, 2, true, 1}, 7), 7u) << "long-edge binding";
    // Reversal works within a row: in a row of two, position 1 shows page 2, and in a row of eight
    // the last position shows page 1.
    EXPECT_EQ(PageNumberAt(PageOrder{true, 2, 2, true, 0}, 1), 2u) << "reversed rows";
    EXPECT_EQ(PageNumberAt(PageOrder{true, 8, 0, false, 0}, 8), 1u);
}

TEST(PageNumberPicture, DigitsFromTheCatalogueTwoDigitsComposedOnce) {
    EXPECT_TRUE(PageNumberPicture(7).IsSameAs(CataloguePicture("PRINTPREVIEW_IMG_NO7")));
    const wxImage& ten = PageNumberPicture(10);
    EXPECT_EQ(ten.GetSize(), wxSize(48, 42));
    // Comparing addresses shows that the second call composes nothing and that the returned
    // reference stays valid between calls.
    EXPECT_EQ(&PageNumberPicture(10), &ten) << "kept for the run";
    // The third digit adds 32 - 14 = 18 pixels to the two-digit picture.
    EXPECT_EQ(PageNumberPicture(123).GetWidth(), PageNumberPicture(12).GetWidth() + 32 - 14);
}

TEST(PreviewContentArea, SheetLessMarginsSixUpShortened) {
    const wxImage& portrait = CataloguePicture("PRINTPREVIEW_IMG_PORTRAIT");
    const wxImage& landscape = CataloguePicture("PRINTPREVIEW_IMG_LANDSCAPE");
    // The margins are 9 on each side, so the portrait sheet of 193 x 265 leaves 175 x 247.
    EXPECT_EQ(PreviewContentArea(portrait, ePDLLayout_None, ePDLNUpCount_1), wxRect(9, 9, 175, 247));
    // Six up shortens the long side from 247 to 186 and centres it: 9 + (247 - 186) / 2 = 39. On
    // landscape the same happens across. A booklet ignores the count and keeps the full area.
    EXPECT_EQ(PreviewContentArea(portrait, ePDLLayout_None, ePDLNUpCount_6), wxRect(9, 39, 175, 186));
    EXPECT_EQ(PreviewContentArea(landscape, ePDLLayout_None, ePDLNUpCount_6), wxRect(39, 9, 186, 175));
    EXPECT_EQ(PreviewContentArea(portrait, ePDLLayout_Booklet, ePDLNUpCount_6), wxRect(9, 9, 175, 247));
}

TEST(ClearImageRect, ClipsAndClearsToTransparent) {
    // The catalogue hands out a picture shared with the other tests, so the clearing works on a
    // deep copy.
    wxImage image = CataloguePicture("PRINTPREVIEW_IMG_NO1").Copy();
    // After clipping, just columns and rows 0 to 4 remain, so (4, 4) is the last pixel cleared and
    // (5, 5) the first one kept. The colour goes to black along with the alpha.
    ClearImageRect(wxRect(-5, -5, 10, 10), image);
    EXPECT_EQ(image.GetAlpha(4, 4), 0);
    EXPECT_EQ(image.GetRed(4, 4), 0);
    EXPECT_EQ(image.GetAlpha(5, 5), 255);
    ClearImageRect(wxRect(100, 0, 10, 10), image);  // outside: nothing
    EXPECT_EQ(image.GetAlpha(28, 0), 255);
}

// The pages expected on the two sheets, a on sheet A and b on sheet B, followed by the numbers in
// their dog-ears.
struct NumberCase {
    const char* name;
    Settings settings;
    std::vector<unsigned> a, b;
    unsigned earA, earB;  // 0: no dog-ears
};

class MainPreviewNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(MainPreviewNumbers, ShowsThePages) {
    const NumberCase& c = GetParam();
    const MainPreviewPlan plan = PlanPrintPreview(c.settings.Record());
    EXPECT_EQ(Numbers(plan.numbersA), c.a);
    EXPECT_EQ(Numbers(plan.numbersB), c.b);
    // Without dog-ears the plan marks that by an empty corner name, and the ear's numbers are not
    // looked at.
    if (c.earA == 0) {
        EXPECT_TRUE(plan.dogEar.corner.empty());
    } else {
        EXPECT_EQ(plan.dogEar.sheetA.number, c.earA);
        EXPECT_EQ(plan.dogEar.sheetB.number, c.earB);
    }
}

// Starts from the plain one-sided portrait page, so a case spells out just what it changes.
Settings With(void (*change)(Settings&)) {
    Settings s;
    change(s);
    return s;
}

// One-sided, sheet B goes on where sheet A ends; Nto1 exchanges the two. Two-sided, the pages
// after A's front are on its back, which the dog-ear shows, so B starts one more side later: 1,
// ear 2, then 3, ear 4. One-sided booklet and adhesive binding show no numbers at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, MainPreviewNumbers,
    ::testing::Values(
        NumberCase{"OneSidedOneUp", {}, {1}, {2}, 0, 0},
        NumberCase{"OneSidedOneUpNto1", With([](Settings& s) { s.nTo1 = ePDLNto1_True; }), {2}, {1}, 0, 0},
        NumberCase{"TwoSidedOneUp", With([](Settings& s) { s.duplex = ePDLDuplex_True; }), {1}, {3}, 2, 4},
        NumberCase{"FourUpReverse",
                   With([](Settings& s) {
                       s.nUp = ePDLNUpCount_4;
                       // Each row of two is reversed and the rows themselves stay in order, hence
                       // 2, 1 above 4, 3.
                       s.imposDir = ePDLImposDir_Reverse;
                   }),
                   {2, 1, 4, 3}, {6, 5, 8, 7}, 0, 0},
        NumberCase{"FourUpTwoSidedTopBinding",
                   With([](Settings& s) {
                       s.nUp = ePDLNUpCount_4;
                       s.duplex = ePDLDuplex_True;
                       // The back of sheet A holds pages 5 to 8 in backward order. Its ear is at
                       // the bottom right and shows position 7, which is page 6; on sheet B
                       // position 15 gives 14 in the same way.
                       s.binding = ePDLBinding_Top;
                   }),
                   {1, 2, 3, 4}, {9, 10, 11, 12}, 6, 14},
        NumberCase{"SixteenUpTwoSided",
                   With([](Settings& s) {
                       s.nUp = ePDLNUpCount_16;
                       // Sixteen pages a side: 1 to 16 in front, 17 to 32 behind, so the ear shows
                       // 17 and sheet B starts at 33.
                       s.duplex = ePDLDuplex_True;
                   }),
                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
                   {33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48}, 17, 49},
        NumberCase{"BookletOneSided", With([](Settings& s) { s.layout = ePDLLayout_Booklet; }), {}, {}, 0, 0},
        NumberCase{"AdhesiveOneSided", With([](Settings& s) { s.layout = ePDLLayout_AdhBinding; }), {}, {}, 0, 0},
        NumberCase{"BookletTwoSided",
                   With([](Settings& s) {
                       s.layout = ePDLLayout_Booklet;
                       // Eight pages on two folded sheets: the outer one has 8 and 1 in front and
                       // page 2 behind the 1, the inner one 6 and 3 with page 4 behind.
                       s.duplex = ePDLDuplex_True;
                   }),
                   {8, 1}, {6, 3}, 2, 4},
        NumberCase{"TwoRepeatTwoSided",
                   With([](Settings& s) {
                       s.layout = ePDLLayout_2Repeat;
                       // Both halves of a side repeat one page, so the numbers advance by one per
                       // side and not by two.
                       s.duplex = ePDLDuplex_True;
                   }),
                   {1, 1}, {3, 3}, 2, 4},
        NumberCase{"TwoUpReverseLandscapeSwaps",
                   With([](Settings& s) {
                       s.nUp = ePDLNUpCount_2;
                       s.imposDir = ePDLImposDir_Reverse;
                       // On landscape the two pages lie side by side and form one row, which the
                       // reversal turns round.
                       s.orientation = ePDLOrientation_Land;
                   }),
                   {2, 1}, {4, 3}, 0, 0}),
    [](const ::testing::TestParamInfo<NumberCase>& p) { return std::string(p.param.name); });

TEST(MainPreviewPlan, NumberPlacementAndTurns) {
    const MainPreviewPlan one = PlanPrintPreview(Settings{}.Record());
    EXPECT_EQ(one.numbersA[0].alignment, 17);
    // 17 is the centre and 0 the top left. Sheet A lies over the middle of sheet B, so a single
    // number centred on B would be hidden.
    EXPECT_EQ(one.numbersB[0].alignment, 0);
    Settings sixteen;
    sixteen.nUp = ePDLNUpCount_16;
    const MainPreviewPlan small = PlanPrintPreview(sixteen.Record());
    EXPECT_TRUE(small.smallNumbers);
    EXPECT_EQ(small.numbersB[5].alignment, 17);
    Settings repeat;
    repeat.layout = ePDLLayout_2RepeatReverse;
    // The right side is the one turned here, so the second tile and the second number turn
    // together on both sheets.
    repeat.revSide = ePDLRevSide2RR_Right;
    const MainPreviewPlan turned = PlanPrintPreview(repeat.Record());
    EXPECT_EQ(turned.tileTurned, (std::vector<bool>{false, true}));
    EXPECT_FALSE(turned.numbersA[0].turned);
    EXPECT_TRUE(turned.numbersA[1].turned);
    EXPECT_TRUE(turned.numbersB[1].turned);
}

TEST(MainPreviewPlan, DogEarCornerFollowsTheBinding) {
    struct Case {
        uint8_t binding;
        const char* corner;
        int alignment;
    };
    // The ear is lifted on the side away from the binding. The alignments 2, 0 and 34 mean top
    // right, top left and bottom right and have to match the corner picture named beside them.
    const Case cases[] = {{ePDLBinding_Left, "PRINTPREVIEW_IMG_EDTR", 2},
                          {ePDLBinding_Right, "PRINTPREVIEW_IMG_EDTL", 0},
                          {ePDLBinding_Top, "PRINTPREVIEW_IMG_EDBR", 34}};
    for (const Case& c : cases) {
        Settings s;
        s.duplex = ePDLDuplex_True;
        s.binding = c.binding;
        const MainPreviewPlan plan = PlanPrintPreview(s.Record());
        EXPECT_EQ(plan.dogEar.corner, c.corner);
        EXPECT_EQ(plan.dogEar.alignment, c.alignment);
        // The turning direction is clockwise for binding at the right alone.
        EXPECT_EQ(plan.dogEar.clockwise, c.binding == ePDLBinding_Right);
    }
}

TEST(MainPreviewPlan, TilesPunchStaplesAndStitch) {
    struct Case {
        const char* what;
        Settings settings;
        const char* tile;
        int tiles;
        const char* punch;
        const char* staple;
        int stapleAlignment;
    };
    Settings rightStaple;
    rightStaple.binding = ePDLBinding_Right;
    // The staple setting says left, but binding at the right puts it in the top right corner:
    // picture S1P_R with alignment 2. With binding at the top, left and right choose the picture
    // and both are aligned to the top centre.
    rightStaple.staple = ePDLStaple_1StapleLeft;
    rightStaple.punch = ePDLPunch_3holes;
    Settings topLeft;
    topLeft.binding = ePDLBinding_Top;
    topLeft.staple = ePDLStaple_1StapleLeft;
    Settings topRight = topLeft;
    topRight.staple = ePDLStaple_1StapleRight;
    topRight.punch = ePDLPunch_GBCStreampunch;
    Settings twoStaplesSixUp;
    // Six up turns the sheet, so the portrait record gets the landscape staple picture S2L_LR. The
    // tile is the one named for eight up, drawn six times.
    twoStaplesSixUp.nUp = ePDLNUpCount_6;
    twoStaplesSixUp.staple = ePDLStaple_2Staple;
    const Case cases[] = {
        {"1StapleLeft, Binding Right", rightStaple, "PRINTPREVIEW_IMG_CONTENT_1_1_P", 1, "PRINTPREVIEW_IMG_P3P_LR",
         "PRINTPREVIEW_IMG_S1P_R", 2},
        {"1StapleLeft, Binding Top", topLeft, "PRINTPREVIEW_IMG_CONTENT_1_1_P", 1, "", "PRINTPREVIEW_IMG_S1P_L", 1},
        {"1StapleRight, Binding Top", topRight, "PRINTPREVIEW_IMG_CONTENT_1_1_P", 1, "PRINTPREVIEW_IMG_P10P_T",
         "PRINTPREVIEW_IMG_S1P_R", 1},
        {"2Staple, 6 up (sheet turned)", twoStaplesSixUp, "PRINTPREVIEW_IMG_CONTENT_1_8_P", 6, "",
         "PRINTPREVIEW_IMG_S2L_LR", 0},
    };
    for (const Case& c : cases) {
        const MainPreviewPlan plan = PlanPrintPreview(c.settings.Record());
        EXPECT_EQ(plan.tile, c.tile) << c.what;
        EXPECT_EQ(plan.tileCount, c.tiles) << c.what;
        EXPECT_EQ(plan.punch.name, c.punch) << c.what;
        EXPECT_EQ(plan.staple.name, c.staple) << c.what;
        EXPECT_EQ(plan.staple.alignment, c.stapleAlignment) << c.what;
    }
    Settings stitched;
    stitched.stitch = ePDLStitch_True;
    // The staple picture is named for the opposite orientation: S2L on portrait and S2P on
    // landscape. Only landscape asks for a fit, 175, which equals the short side of the content
    // area.
    EXPECT_EQ(PlanPrintPreview(stitched.Record()).stitch, "PRINTPREVIEW_IMG_S2L_T");
    EXPECT_EQ(PlanPrintPreview(stitched.Record()).stitchFit, 0);
    stitched.orientation = ePDLOrientation_Land;
    EXPECT_EQ(PlanPrintPreview(stitched.Record()).stitch, "PRINTPREVIEW_IMG_S2P_LR");
    EXPECT_EQ(PlanPrintPreview(stitched.Record()).stitchFit, 175);
}

TEST(PaintPrintPreview, SheetsOnTheCanvasAndTheDogEarInItsCorner) {
    Settings s;
    s.duplex = ePDLDuplex_True;
    const wxImage picture = PaintPrintPreview(PlanPrintPreview(s.Record()));
    // Both sheets are 193 x 265. A stands at the bottom left, at y = 322 - 265 = 57, and B at the
    // top right, at x = 246 - 193 = 53, so they overlap in the middle.
    ASSERT_EQ(picture.GetSize(), wxSize(246, 322));
    EXPECT_EQ(picture.GetAlpha(0, 0), 0) << "canvas left free above sheet A";
    EXPECT_TRUE(HasColourOf(picture, 0, 57, "PRINTPREVIEW_IMG_PORTRAIT")) << "sheet A at (0, 57)";
    EXPECT_TRUE(HasColourOf(picture, 54, 1, "PRINTPREVIEW_IMG_PORTRAIT")) << "sheet B at (53, 0)";
    // 192 is sheet A's last column. Sheet B covers this point as well, so the match also shows
    // that A and its ear are painted over B.
    EXPECT_TRUE(HasColourOf(picture, 192, 57, "PRINTPREVIEW_IMG_EDTR")) << "A's dog-ear at its top right";
    // Half the content area added to its corner gives the point (96, 189), where the number's
    // picture must be solid.
    EXPECT_TRUE(HasColourOf(picture, 9 + 175 / 2, 57 + 9 + 247 / 2, "PRINTPREVIEW_IMG_NO1")) << "1 centred on A";
}

// A turned dog-ear number is turned where it stands: at the corner's inner
// corner (the bottom left of a top-right dog-ear), never in the opposite one.
TEST(PaintPrintPreview, ATurnedDogEarNumberKeepsItsPlaceInTheCorner) {
    struct Case {
        const char* what;
        Settings settings;
    };
    Settings adhesive;
    adhesive.layout = ePDLLayout_AdhBinding;
    adhesive.duplex = ePDLDuplex_True;
    adhesive.orientation = ePDLOrientation_Land;
    Settings repeat;
    repeat.layout = ePDLLayout_2RepeatReverse;
    repeat.duplex = ePDLDuplex_True;
    repeat.orientation = ePDLOrientation_Land;
    repeat.revSide = ePDLRevSide2RR_Left;
    const Case cases[] = {{"two-sided adhesive binding", adhesive}, {"two-sided 2 Repeat Reversal", repeat}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MainPreviewPlan plan = PlanPrintPreview(c.settings.Record());
        ASSERT_EQ(plan.dogEar.corner, "PRINTPREVIEW_IMG_EDTR");
        // Without a turned number the checks below would pass for the wrong reason, so this is
        // required first.
        ASSERT_TRUE(plan.dogEar.sheetA.turned);
        // Numbers of one digit come straight from the catalogue, so one picture name gives the
        // colour to look for.
        ASSERT_LT(plan.dogEar.sheetA.number, 10u);
        const std::string digit = "PRINTPREVIEW_IMG_NO" + std::to_string(plan.dogEar.sheetA.number);
        const wxImage picture = PaintPrintPreview(plan);
        const wxSize sheet = TestPictureSize(plan.sheet), ear = TestPictureSize(plan.dogEar.corner);
        // A size of zero would move the probe points off the dog-ear and make their colours
        // meaningless.
        ASSERT_FALSE(sheet == wxSize(0, 0) || ear == wxSize(0, 0));
        // Sheet A's dog-ear on the canvas.
        const int left = sheet.x - ear.x, top = picture.GetHeight() - sheet.y;
        // The points lie four pixels inside two opposite corners of the ear. A number turned about
        // the wrong centre would show up at the second one and fail both checks.
        EXPECT_TRUE(HasColourOf(picture, left + 4, top + ear.y - 5, digit)) << "the number at the inner corner";
        EXPECT_TRUE(HasColourOf(picture, left + ear.x - 5, top + 4, plan.dogEar.corner)) << "the tip left free";
    }
}

TEST(RenderPrintPreview, RepaintComesFromTheCache) {
    Settings s;
    s.nUp = ePDLNUpCount_9;
    const wxImage first = RenderPrintPreview(s.Record(), wxSize(200, 200));
    // The painted canvas has the size of this catalogue picture, so its fitted size is the one
    // expected of the preview.
    EXPECT_EQ(first.GetSize(), FitImageSize(CataloguePicture("PRINTPREVIEW_IMG_2PAGEPORTRAIT"), wxSize(200, 200)));
    // Painting anew would give equal pixels in other image data, and IsSameAs would then fail.
    EXPECT_TRUE(RenderPrintPreview(s.Record(), wxSize(200, 200)).IsSameAs(first));
}
