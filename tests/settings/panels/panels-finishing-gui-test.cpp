// The finishing page in the real application, reached through its button
// inside the running dialog: its controls bound to the record, refused
// values going back, out-of-range radio values left alone, the pictures
// repainted only for their own fields, and the fold group following the
// installed units.
#include <vector>

#include "panels-page-support.h"
#include "settings/model/model-language.h"
#include "settings/controls/controls-check-box.h"
#include "settings/controls/controls-choice.h"
#include "settings/controls/controls-combo-slider-radio.h"
#include "settings/panels/panels-finishing.h"

namespace {

using namespace panels_test;

struct FinishingPage : UnitsPageTest<FinishingPanel> {
    // The value indices of the radio panel's checked buttons.
    std::vector<int> CheckedButtons(const char* panel) {
        std::vector<int> checked;
        for (wxWindow* child : Get(panel)->GetChildren())
            if (auto* button = dynamic_cast<PDVRadioButton*>(child); button && button->GetValue())
                checked.push_back(button->GetId());
        return checked;
    }
};

TEST_F(FinishingPage, EveryControlAndTextIsTitledFromTheTextTableAndRetranslated) {
    ASSERT_NO_FATAL_FAILURE(Open(kFolderAndSaddleStitcher));
    EXPECT_TRUE(dynamic_cast<FinishingPanel*>(page));
    EXPECT_EQ(page->GetPrefix(), "FINISHING");

    // The check boxes of the fold group carry their titles themselves.
    const std::pair<const char*, const char*> texts[] = {
        {"FINISHING_LBL_INPUTSLOT", "Paper Tray"},
        {"FINISHING_LBL_OUTPUTBIN", "Output Tray"},
        {"FINISHING_LBL_FOLDDIRECTION", "Folding Direction"},
        {"FINISHING_CHK_STITCH", "Stitch"},
        {"FINISHING_CHK_TRIM", "Trim"},
        {"FINISHING_LBL_DIVIDEOUTPUTPAGES", "Pages per Section"},
        {"FINISHING_LBL_PILE", "Pile Permission"},
        {"FINISHING_LBL_INPUTSLOTPAPERNAME", "Paper Name"},
        {"FINISHING_GRP_FOLD", "Fold"},
        {"FINISHING_GRP_FINISHING", "Finish"},
        {"FINISHING_GRP_PREVIEW", "Preview"},
        {"FINISHING_LBL_IMPOSITIONANDFINISHING", "Layout and Finishing"},
        {"FINISHING_LBL_PRVCOLLATE", "Collate"},
        {"FINISHING_LBL_HALFFOLDEXTRA", "Multi Half Fold Details"},
        {"FINISHING_LBL_PRVFOLD", "Finishing-Fold"},
    };
    for (const auto& [name, text] : texts) {
        ASSERT_TRUE(Get(name)) << name;
        EXPECT_EQ(Get(name)->GetLabel(), text) << name;
    }
    EXPECT_EQ(Get<PDVChoice>("FINISHING_CH_INPUTSLOTPAPERNAME")->GetString(0), "No Setting");

    constexpr uint8_t kGerman = 2;
    app.SetLanguage(kGerman);
    EXPECT_EQ(Get("FINISHING_GRP_FINISHING")->GetLabel(), GetLocalizedText(kGerman, 348));
    EXPECT_EQ(Get("FINISHING_LBL_HALFFOLDEXTRA")->GetLabel(), GetLocalizedText(kGerman, 73));
    EXPECT_EQ(Get("FINISHING_CHK_STITCH")->GetLabel(), GetLocalizedText(kGerman, 71));
    app.SetLanguage(0);
}

// A user's click on Stitch, kept only with a saddle stitcher (without one
// the check box is hidden, so the click comes as the box's own event).
TEST_F(FinishingPage, StitchChosenWithoutASaddleStitcherStaysOff) {
    ASSERT_NO_FATAL_FAILURE(Open(kFolderWithoutSaddleStitcher));
    auto* stitch = Get<PDVCheckBox>("FINISHING_CHK_STITCH");
    ASSERT_TRUE(stitch);
    stitch->SetValueAndNotify(true, true);
    EXPECT_EQ(record.Stitch.Get(), ePDLStitch_False);
    EXPECT_FALSE(stitch->GetValue()) << "the box shows the stored value again";
}

TEST_F(FinishingPage, StitchClickedWithASaddleStitcherIsSet) {
    ASSERT_NO_FATAL_FAILURE(Open(kFolderAndSaddleStitcher));
    auto* stitch = Get<PDVCheckBox>("FINISHING_CHK_STITCH");
    ClickAt(stitch);
    EXPECT_EQ(record.Stitch.Get(), ePDLStitch_True);
    EXPECT_TRUE(stitch->GetValue());
}

// The toolkit keeps one button of a group checked (the first), so binding
// an out-of-range value shows as: no other button checked and the record
// left as it was.
TEST_F(FinishingPage, OutOfRangeFoldDirectionAndCollateCheckNoButtonOfTheirOwn) {
    PDCoreData settings = MetricDefaults();
    settings.FoldDirection.Set(static_cast<uint8_t>(sPDLFoldDirection.count));
    settings.Collate.Set(static_cast<uint8_t>(sPDLCollate.count + 3));
    ASSERT_NO_FATAL_FAILURE(Open(kFolderAndSaddleStitcher, settings));
    EXPECT_NE(CheckedButtons("FINISHING_PNL_FOLDDIRECTION"), std::vector<int>{1});
    EXPECT_NE(CheckedButtons("FINISHING_PNL_COLLATE"), std::vector<int>{1});
    EXPECT_EQ(record.FoldDirection.Get(), sPDLFoldDirection.count);
    EXPECT_EQ(record.Collate.Get(), sPDLCollate.count + 3);
    EXPECT_EQ(Get("FINISHING_LBL_FOLDDIRECTION")->GetLabel(), "Folding Direction");
}

// Which pictures a change repaints.
struct RepaintCase {
    const char* name;
    void (*change)(PrinterDriverApp& app);
    bool sheet, fold, collate;
};

const RepaintCase kRepaintCases[] = {
    {"Staple", [](PrinterDriverApp& app) { app.SetFeature<tCDStaple>(ePDLStaple_2Staple); }, true, false,
     false},
    {"Binding", [](PrinterDriverApp& app) { app.SetFeature<tCDBinding>(ePDLBinding_Right); }, true, false,
     false},
    {"Nto1", [](PrinterDriverApp& app) { app.SetFeature<tCDNto1>(ePDLNto1_True); }, true, false, false},
    {"PageSize", [](PrinterDriverApp& app) { app.NotifyPageSizeChanged(ePDLPageSize_A4); }, true, false,
     false},
    {"FoldOnly", [](PrinterDriverApp& app) { app.SetFeature<tCDFold>(ePDLFold_ZFold1); }, false, true, false},
    {"FoldDirectionOnly",
     [](PrinterDriverApp& app) { app.SetFeature<tCDFoldDirection>(ePDLFoldDirection_Outside); }, false, true,
     false},
    {"CollateOnly", [](PrinterDriverApp& app) { app.SetFeature<tCDCollate>(ePDLCollate_Group); }, false,
     false, true},
};

TEST_F(FinishingPage, EachChangeRepaintsOnlyThePicturesThatShowIt) {
    ASSERT_NO_FATAL_FAILURE(Open(kFolderAndSaddleStitcher));
    PaintCounter paints;
    paints.Watch(Get("FINISHING_IMG_PREVIEW"), "sheet");
    paints.Watch(Get("FINISHING_IMG_FOLD"), "fold");
    paints.Watch(Get("FINISHING_IMG_COLLATE"), "collate");
    for (const RepaintCase& c : kRepaintCases) {
        // Each change from the defaults, so it touches its own fields only.
        SetRecordAsGiven(MetricDefaults());
        paints.Reset();
        c.change(app);
        auto counts = paints.Counts();
        EXPECT_EQ(counts["sheet"] > 0, c.sheet) << c.name;
        EXPECT_EQ(counts["fold"] > 0, c.fold) << c.name;
        EXPECT_EQ(counts["collate"] > 0, c.collate) << c.name;
    }
}

// The fold group follows the units: without folder and saddle stitcher the
// fold features are hidden, and so are the group, its caption and picture;
// the fold details caption goes with Stitch and Trim.
struct FoldStateCase {
    const char* name;
    Units units;
    bool foldGroup, details;
};

const FoldStateCase kFoldStateCases[] = {
    {"FolderAndSaddleStitcher", kFolderAndSaddleStitcher, true, true},
    {"FolderWithoutSaddleStitcher", kFolderWithoutSaddleStitcher, true, false},
    {"NoUnits", kNoUnits, false, false},
};

class FinishingFoldState : public FinishingPage, public ::testing::WithParamInterface<FoldStateCase> {};

TEST_P(FinishingFoldState, GroupAndDetailsShowWithTheirFeatures) {
    const FoldStateCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open(c.units));
    for (const char* name : {"FINISHING_GRP_FOLD", "FINISHING_LBL_PRVFOLD", "FINISHING_IMG_FOLD"})
        EXPECT_EQ(Get(name)->IsShown(), c.foldGroup) << name;
    EXPECT_EQ(Get("FINISHING_LBL_HALFFOLDEXTRA")->IsShown(), c.details);
    EXPECT_EQ(Get("FINISHING_CHK_STITCH")->IsShown(), c.details);
}

INSTANTIATE_TEST_SUITE_P(Units, FinishingFoldState, ::testing::ValuesIn(kFoldStateCases),
                         [](const ::testing::TestParamInfo<FoldStateCase>& p) { return p.param.name; });

// A user's choice on the page: the record, another bound control and the
// fold picture follow the constraint rules (a Z-folded sheet is not
// delivered face up).
TEST_F(FinishingPage, AZFoldClearsFaceUpAndRepaintsTheFold) {
    ASSERT_NO_FATAL_FAILURE(Open(kFolderAndSaddleStitcher));
    auto* faceUp = Get<PDVCheckBox>("FINISHING_CHK_FACEUP");
    ClickAt(faceUp);
    ASSERT_EQ(record.FaceUp.Get(), ePDLFaceUp_True);
    PaintCounter paints;
    paints.Watch(Get("FINISHING_IMG_FOLD"), "fold");
    paints.Watch(Get("FINISHING_IMG_COLLATE"), "collate");
    paints.Reset();

    auto* fold = Get<PDVChoice>("FINISHING_CH_FOLD");
    fold->SelectItem(fold->FindItemByValue(ePDLFold_ZFold1), true);

    EXPECT_EQ(record.Fold.Get(), ePDLFold_ZFold1);
    EXPECT_EQ(record.FaceUp.Get(), ePDLFaceUp_False);
    EXPECT_FALSE(faceUp->GetValue());
    const auto counts = paints.Counts();
    EXPECT_GT(counts.at("fold"), 0);
    EXPECT_EQ(counts.at("collate"), 0);
}

}  // namespace
