// Fold, collate, image-shift, print-position, forms, cover and
// perfect-binding previews: which pictures, where, and what the caches keep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "preview-test-pictures.h"
#include "record-support.h"
#include "settings/preview/preview-cache.h"
#include "settings/preview/preview-cover.h"
#include "settings/preview/preview-finishing.h"

namespace {

// Takes a plain function pointer, so a lambda passed here cannot capture anything.
PDCoreData Record(void (*change)(PDCoreData&)) {
    PDCoreData r = Defaults();
    change(r);
    return r;
}

// Compares red, green and blue exactly and leaves alpha out. A pixel blended with its background
// or resampled with its neighbours would not match, so probe points must lie where a picture is
// drawn opaque and unscaled.
bool HasColourOf(const wxImage& image, int x, int y, const std::string& name) {
    const wxColour c = TestPictureColour(name);
    return image.GetRed(x, y) == c.Red() && image.GetGreen(x, y) == c.Green() && image.GetBlue(x, y) == c.Blue();
}

}  // namespace

TEST(FoldPreview, PictureByFoldDirectionAndStitch) {
    struct Case {
        uint8_t fold, direction, stitch;
        const char* suffix;
    };
    // Not every setting counts in every row. Without a fold, direction and stitch are ignored, and
    // ZFold1 gives the same picture for both directions. Stitch adds the STAPLE name for the two
    // centre folds, while the gate and letter rows have it set and keep their plain names.
    const Case cases[] = {
        {ePDLFold_None, ePDLFoldDirection_Outside, ePDLStitch_True, "NOFOLD"},
        {ePDLFold_ZFold1, ePDLFoldDirection_Inside, ePDLStitch_False, "ZLEFTINSIDE"},
        {ePDLFold_ZFold1, ePDLFoldDirection_Outside, ePDLStitch_False, "ZLEFTINSIDE"},
        {ePDLFold_ZFold2, ePDLFoldDirection_Outside, ePDLStitch_False, "ZRIGHTINSIDE"},
        {ePDLFold_CenterFold, ePDLFoldDirection_Outside, ePDLStitch_True, "STAPLEHALFOUTSIDE"},
        {ePDLFold_CenterFold, ePDLFoldDirection_Inside, ePDLStitch_False, "TWOINSIDE"},
        {ePDLFold_MultiCenterFold, ePDLFoldDirection_Outside, ePDLStitch_False, "HALFOUTSIDE"},
        {ePDLFold_MultiCenterFold, ePDLFoldDirection_Inside, ePDLStitch_True, "STAPLEHALFINSIDE"},
        {ePDLFold_GateFold, ePDLFoldDirection_Outside, ePDLStitch_True, "GATEOUTSIDE"},
        {ePDLFold_LetterFold, ePDLFoldDirection_Inside, ePDLStitch_True, "LETTERINSIDE"},
    };
    for (const Case& c : cases) {
        PDCoreData r = Defaults();
        r.Fold.Set(c.fold);
        r.FoldDirection.Set(c.direction);
        r.Stitch.Set(c.stitch);
        EXPECT_EQ(PlanFoldPreview(r), std::string("FOLDPREVIEW_IMG_") + c.suffix);
    }
}

TEST(FoldPreview, TrimChangesTheKeyNotThePicture) {
    PDCoreData a = Defaults();
    a.Fold.Set(ePDLFold_CenterFold);
    a.Trim.Set(0);
    // Copied after the fold is set, so the two records differ in Trim alone.
    PDCoreData b = a;
    b.Trim.Set(1);
    const wxImage first = RenderFoldPreview(a, wxSize());
    const wxImage second = RenderFoldPreview(b, wxSize());
    // The position is left open because the cache is shared by the whole run and earlier tests may
    // have filled it; a miss would be -1.
    EXPECT_GE(TheFoldPreviewCache().Find(FoldPreviewKey(a)), 0);
    EXPECT_GE(TheFoldPreviewCache().Find(FoldPreviewKey(b)), 0);
    // Two keys and two entries, but one set of image data: IsSameAs would fail for a second copy
    // with equal pixels.
    EXPECT_TRUE(first.IsSameAs(second));
}

TEST(CollatePreview, GroupOrSort) {
    EXPECT_EQ(PlanCollatePreview(Record([](PDCoreData& r) { r.Collate.Set(ePDLCollate_Group); })),
              "COLLATEPREVIEW_IMG_GROUP");
    EXPECT_EQ(PlanCollatePreview(Record([](PDCoreData& r) { r.Collate.Set(ePDLCollate_Sort); })),
              "COLLATEPREVIEW_IMG_SORT");
}

// One row of the table below. The points are how far the content moves in pixels, x to the right
// and y downwards. The arrow lists are compared in order, so a changed drawing order fails as
// well.
struct ShiftCase {
    const char* name;
    void (*change)(PDCoreData&);
    wxPoint front, back;
    bool backContent;
    std::vector<std::string> backArrows, frontArrows;
};

class ShiftPreview : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftPreview, MovesByDirectionAndDrawsArrows) {
    const ShiftCase& c = GetParam();
    PDCoreData r = Defaults();
    // These settings fix the content shown and come before the case's own change, so that a case
    // could still override them.
    r.Orientation.Set(ePDLOrientation_Port);
    r.Layout.Set(ePDLLayout_None);
    r.NUpCount.Set(ePDLNUpCount_1);
    c.change(r);
    const ShiftPreviewPlan plan = PlanShiftPreview(r);
    EXPECT_EQ(plan.front, c.front);
    // The back offset is checked even when backContent is false; in the one-sided cases it simply
    // equals the front's.
    EXPECT_EQ(plan.back, c.back);
    EXPECT_EQ(plan.backContent, c.backContent);
    EXPECT_EQ(plan.backArrows, c.backArrows);
    EXPECT_EQ(plan.frontArrows, c.frontArrows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShiftPreview,
    ::testing::Values(
        ShiftCase{"OneSidedRightAndUp",
                  [](PDCoreData& r) {
                      r.ImageShiftType.Set(ePDLImageShiftType_DriverSettings);
                      r.Duplex.Set(ePDLDuplex_False);
                      r.HorizontalShift.Set(500);
                      // Only the sign matters: 500 gives 16 to the right and -2000 gives 16
                      // upwards. The vertical arrow is listed before the horizontal one.
                      r.VerticalShift.Set(-2000);
                  },
                  {16, -16}, {16, -16}, false, {}, {"SHIFTING_IMG_APFT", "SHIFTING_IMG_APFR"}},
        ShiftCase{"TwoSidedOwnBackShiftMovesBackLeft",
                  [](PDCoreData& r) {
                      r.ImageShiftType.Set(ePDLImageShiftType_DriverSettings);
                      r.Duplex.Set(ePDLDuplex_True);
                      // The back now reads its own fields, and the front keeps its default of no
                      // shift. The back's direction is mirrored: a positive 700 moves its content
                      // 16 to the left and draws the left arrow.
                      r.ShiftFrontBack.Set(ePDLShiftFrontBack_True);
                      r.HorizontalShiftBack.Set(700);
                  },
                  {0, 0}, {-16, 0}, true, {"SHIFTING_IMG_APBL"}, {}},
        ShiftCase{"TwoSidedSameShiftBothRight",
                  [](PDCoreData& r) {
                      r.ImageShiftType.Set(ePDLImageShiftType_DriverSettings);
                      r.Duplex.Set(ePDLDuplex_True);
                      // Without its own shift the back takes the front's, and this time it is not
                      // mirrored: 700 moves both sides 16 to the right.
                      r.ShiftFrontBack.Set(ePDLShiftFrontBack_False);
                      r.HorizontalShift.Set(700);
                  },
                  {16, 0}, {16, 0}, true, {"SHIFTING_IMG_APBR"}, {"SHIFTING_IMG_APFR"}},
        ShiftCase{"PrinterSettingsMoveWithoutArrows",
                  [](PDCoreData& r) {
                      // The arrows belong to the driver settings. Here the content still moves,
                      // and an amount as small as 10 gives the full 16 pixels.
                      r.ImageShiftType.Set(ePDLImageShiftType_PrinterSettings);
                      r.Duplex.Set(ePDLDuplex_False);
                      r.VerticalShift.Set(10);
                  },
                  {0, 16}, {0, 16}, false, {}, {}}),
    [](const ::testing::TestParamInfo<ShiftCase>& p) { return std::string(p.param.name); });

// The cached picture is compared first, then the painted pixels for both signs. The shift type is
// Off throughout, and the content still moves by the sign.
TEST(ShiftPreview, AmountsShareOnePictureAndTheSignMovesTheContent) {
    PDCoreData r = Defaults();
    r.ImageShiftType.Set(ePDLImageShiftType_Off);
    r.Orientation.Set(ePDLOrientation_Port);
    r.NUpCount.Set(ePDLNUpCount_1);
    r.Layout.Set(ePDLLayout_None);
    r.HorizontalShift.Set(500);
    const wxImage small = RenderShiftPreview(r, wxSize(400, 400));
    // 500 and 2000 have the same direction and so the same key, which is why the second call must
    // return the first picture's data.
    r.HorizontalShift.Set(2000);
    EXPECT_TRUE(RenderShiftPreview(r, wxSize(400, 400)).IsSameAs(small));

    // The content layer (200 wide on a 246 canvas) lands at fx + (W + fx - w) / 2.
    const wxImage right = PaintShiftPreview(PlanShiftPreview(r));
    r.HorizontalShift.Set(-2000);
    const wxImage left = PaintShiftPreview(PlanShiftPreview(r));
    ASSERT_EQ(right.GetSize(), wxSize(246, 322));
    const std::string tile = "SHIFTING_IMG_CONTENT_1_1_P";
    // The tile is 145 wide and the divisions drop the remainder. To the right: 117 / 2 = 58, so
    // the tile starts at 74 and its last column is 74 + 144 = 218. To the left: 85 / 2 = 42, so it
    // starts at 26.
    const int rightEdge = 16 + (246 + 16 - 145) / 2 + 144, leftEdge = -16 + (246 - 16 - 145) / 2;
    // Each edge is probed with the pixel on it and the one just outside, so a shift wrong by a
    // single pixel fails. Row 161 is the middle of the canvas.
    EXPECT_TRUE(HasColourOf(right, rightEdge, 161, tile));
    EXPECT_FALSE(HasColourOf(right, rightEdge + 1, 161, tile));
    EXPECT_TRUE(HasColourOf(left, leftEdge, 161, tile));
    EXPECT_FALSE(HasColourOf(left, leftEdge - 1, 161, tile));
}

TEST(PrintPositionPreview, GreySheetByPosition) {
    // Left and Right are exact opposites: 10 to the left and 6 down against 10 to the right and 6
    // up.
    const std::pair<uint8_t, wxPoint> cases[] = {{ePDLPrintPosition_Left, {-10, 6}},
                                                 {ePDLPrintPosition_Middle, {0, 0}},
                                                 {ePDLPrintPosition_Right, {10, -6}}};
    for (const auto& [position, point] : cases) {
        PDCoreData r = Defaults();
        r.PrintPosition.Set(position);
        EXPECT_EQ(PlanPrintPositionPreview(r), point);
    }
}

TEST(FormsPreview, PictureByPatternAndCount) {
    struct Case {
        uint32_t form;
        uint8_t pattern;
        uint32_t count;
        const char* picture;
    };
    // Form 0xFFFFFFFF gives the NONE picture whatever the pattern and count. With another form, a
    // count of 0 is shown like 1, and for the Once pattern 4 is past the last numbered picture and
    // takes ONCEN.
    const Case cases[] = {{0xFFFFFFFFu, ePDLFormPrintPattern_Once, 3, "FORMS_IMG_NONE"},
                          {0xFFFFFFFFu, ePDLFormPrintPattern_Repeated, 9, "FORMS_IMG_NONE"},
                          {5, ePDLFormPrintPattern_Once, 0, "FORMS_IMG_ONCE1"},
                          {5, ePDLFormPrintPattern_Once, 2, "FORMS_IMG_ONCE2"},
                          {5, ePDLFormPrintPattern_Once, 3, "FORMS_IMG_ONCE3"},
                          {5, ePDLFormPrintPattern_Once, 4, "FORMS_IMG_ONCEN"},
                          {5, ePDLFormPrintPattern_Repeated, 1, "FORMS_IMG_REPEAT1"},
                          {5, ePDLFormPrintPattern_Repeated, 2, "FORMS_IMG_REPEAT2"}};
    for (const Case& c : cases) {
        PDCoreData r = Defaults();
        r.JobForm.Set(c.form);
        r.FormPrintPattern.Set(c.pattern);
        r.JobFormPageCount.Set(c.count);
        EXPECT_EQ(PlanFormsPreview(r), c.picture) << c.form << " " << int(c.pattern) << " " << c.count;
    }
}

// The plan names the two pictures and the render puts them in one row. The front's name is built
// from all three front settings, while both back trays at 0 give the OFFB picture.
TEST(CoverPreview, FrontAndBackSideBySide) {
    PDCoreData r = Defaults();
    r.FrontCoverTray.Set(1);
    r.FrontCoverPrinted.Set(1);
    r.PIFrontCoverTray.Set(1);
    r.BackCoverTray.Set(0);
    r.PIBackCoverTray.Set(0);
    const CoverPreviewPlan plan = PlanCoverPreview(r);
    EXPECT_EQ(plan.front, "COVER_IMG_PRINTEDPIF");
    EXPECT_EQ(plan.back, "COVER_IMG_OFFB");
    const wxImage picture = RenderCoverPreview(r, wxSize());
    ASSERT_EQ(picture.GetSize(), wxSize(158, 158));
    // The front picture fills columns 0 to 91 and the back begins at 92, so these two neighbouring
    // pixels prove that there is neither gap nor overlap.
    EXPECT_TRUE(HasColourOf(picture, 91, 0, "COVER_IMG_PRINTEDPIF"));
    EXPECT_TRUE(HasColourOf(picture, 92, 0, "COVER_IMG_OFFB"));

    // The sum is an int, so it is cast back to the field's byte. The sheet count is part of the
    // key but not of the picture's choice, so this record misses the cache although its plan is
    // the same.
    r.PIFrontSheets.Set(static_cast<uint8_t>(r.PIFrontSheets.Get() + 1));
    EXPECT_EQ(TheCoverPreviewCache().Find(CoverPreviewKey(r)), -1) << "another key";
    EXPECT_EQ(PlanCoverPreview(r).front, plan.front) << "the same picture";
}

TEST(CoverPreview, MissingPictureGivesOneWhitePixel) {
    // Just the back picture is hidden. One missing half is enough to replace the whole preview, so
    // no half-painted sheet appears.
    HideTestPicture("COVER_IMG_BLANKB");
    const wxImage picture = PaintCoverPreview({"COVER_IMG_OFFF", "COVER_IMG_BLANKB"});
    // Reset ahead of the ASSERT, which leaves the test when it fails and would skip a reset placed
    // after it.
    HideTestPicture("");
    ASSERT_EQ(picture.GetSize(), wxSize(1, 1));
    EXPECT_EQ(picture.GetRed(0, 0), 255);
}

TEST(PerfectBindingPreview, PictureByModeAndDuplex) {
    struct Case {
        uint8_t mode, duplex;
        const char* suffix;
    };
    // Duplex matters for the modes with pages on the cover: 1 in 1 and 3 in 1 take SIMPL at 0, and
    // 2 in 1 takes DPLX at 1. The None and Blank rows have duplex set and get no such ending.
    const Case cases[] = {{ePDLPerfectBindMode_None, 1, "EMPTY"},      {ePDLPerfectBindMode_Blank, 1, "UNPRINTET"},
                          {ePDLPerfectBindMode_1In1, 0, "1IN1SIMPL"}, {ePDLPerfectBindMode_2In1, 1, "2IN1DPLX"},
                          {ePDLPerfectBindMode_3In1, 0, "3IN1SIMPL"}};
    for (const Case& c : cases) {
        PDCoreData r = Defaults();
        r.PerfectBindMode.Set(c.mode);
        r.PerfectBindDuplex.Set(c.duplex);
        EXPECT_EQ(PlanPerfectBindingPreview(r), std::string("PERFECTBINDINGPREVIEW_IMG_") + c.suffix);
    }
    PDCoreData none = Defaults();
    none.PerfectBindMode.Set(ePDLPerfectBindMode_None);
    // Even without perfect binding a real picture is drawn, here in its own size, since wxSize()
    // asks for no fitting.
    EXPECT_EQ(RenderPerfectBindingPreview(none, wxSize()).GetSize(), wxSize(61, 56));
}
