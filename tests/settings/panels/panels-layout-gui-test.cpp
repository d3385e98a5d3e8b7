// The layout page in the real application, reached through its button: the
// booklet's finishing and the binding edge that follow a user's choice, the
// lengths in millimetres and inches, the booklet splitting the printer
// refuses, the fold picture with the fold features, and the custom-size
// buttons that never show.
#include <memory>

#include "panels-page-support.h"
#include "settings/controls/controls-check-box.h"
#include "settings/controls/controls-choice.h"
#include "settings/controls/controls-paper-choices.h"
#include "settings/controls/controls-spin.h"
#include "settings/panels/panels-layout.h"

namespace {

using namespace panels_test;

struct LayoutPage : UnitsPageTest<LayoutPanel> {
    wxString Label(const char* name) { return Get(name) ? Get(name)->GetLabel() : wxString(); }
    wxString SpinText(const char* name) {
        auto* spin = Get<PDVSpinCtrl>(name);
        return spin ? spin->GetText()->GetValue() : wxString();
    }
};

TEST_F(LayoutPage, TitlesAndTextsComeFromTheTextTable) {
    ASSERT_NO_FATAL_FAILURE(Open(kFolderAndSaddleStitcher));
    EXPECT_EQ(page->GetPrefix(), "LAYOUT");
    const std::pair<const char*, const char*> texts[] = {
        {"LAYOUT_LBL_ORIENTATION", "Original Orientation"},
        {"LAYOUT_LBL_LAYOUT", "Imposition"},
        {"LAYOUT_LBL_IMPOSDIR", "Imposition Direction"},
        {"LAYOUT_LBL_NUPCOUNT", "Combination"},
        {"LAYOUT_LBL_GUTTER", "Page Interval"},
        {"LAYOUT_LBL_ZOOMUNIT", "% [1…1000]"},
        {"LAYOUT_LBL_BOOKLETSPLITTINGPAGESUNIT", "Pages per Section"},
        {"LAYOUT_GRP_LAYOUT", "Layout and Booklet Management"},
        {"LAYOUT_GRP_PREVIEW", "Preview"},
        {"LAYOUT_LBL_IMPOSITIONANDFINISHING", "Layout and Finishing"},
        {"LAYOUT_LBL_PRVCOLLATE", "Collate"},
        {"LAYOUT_LBL_PRVFOLD", "Finishing-Fold"},
    };
    for (const auto& [name, text] : texts) EXPECT_EQ(Label(name), wxString::FromUTF8(text)) << name;
}

TEST_F(LayoutPage, TheCustomSizeButtonsNeverShow) {
    ASSERT_NO_FATAL_FAILURE(Open(kFolderAndSaddleStitcher));
    for (const char* name : {"LAYOUT_BTN_CUSTOMPAGESIZE", "LAYOUT_BTN_CUSTOMTARGETPAPERSIZE"}) {
        ASSERT_TRUE(Get(name));
        EXPECT_FALSE(Get(name)->IsShown()) << name;
    }
}

// Started alone (no print dialog), "Original Size" shows the paper the
// record holds, under the name the page-size text beside the previews uses.
TEST_F(LayoutPage, AloneTheOriginalSizeShowsTheRecordsPaper) {
    ASSERT_FALSE(app.IsConnected());
    app.SetCoreData(PDCoreData(), true);  // the record the program starts with
    page = ShowPage<LayoutPanel>();
    ASSERT_TRUE(page);
    Settle(300);
    auto* choice = Get<PDVChoice>("LAYOUT_CH_PAGESIZE");
    ASSERT_TRUE(choice);
    const int selected = choice->GetSelection();
    ASSERT_GE(selected, 0);
    const PDPageSizeData* shown = PaperItemsOf(*choice)[static_cast<std::size_t>(selected)];
    ASSERT_TRUE(shown);
    const uint32_t pageSize = shown->pageSize;  // a packed field, read by value
    EXPECT_EQ(pageSize, record.PageSize.Get());
    EXPECT_EQ(choice->GetStringSelection(), app.GetPageSizeText(nullptr, 1));
}

// Choosing Booklet: the booklet's fold direction, fold, stitch and trim set
// in that order, each as far as the installed units and the rules allow.
// The multi half fold turns an inside direction outside, so with a saddle
// stitcher the direction set first ends outside; without one the fold,
// stitch and trim are refused and the direction stays inside.
struct BookletCase {
    const char* name;
    Units units;
    uint8_t foldDirection, fold, stitch, trim;
};

const BookletCase kBookletCases[] = {
    {"FolderAndSaddleStitcher", kFolderAndSaddleStitcher, ePDLFoldDirection_Outside, ePDLFold_MultiCenterFold,
     ePDLStitch_True, ePDLTrim_True},
    {"NoSaddleStitcher", kFolderWithoutSaddleStitcher, ePDLFoldDirection_Inside, ePDLFold_None, ePDLStitch_False,
     ePDLTrim_False},
};

class LayoutBooklet : public LayoutPage, public ::testing::WithParamInterface<BookletCase> {};

TEST_P(LayoutBooklet, SetsTheBookletsFinishingAsTheUnitsAllow) {
    const BookletCase& c = GetParam();
    PDCoreData settings = MetricDefaults();
    settings.FoldDirection.Set(ePDLFoldDirection_Outside);
    ASSERT_NO_FATAL_FAILURE(Open(c.units, settings));
    Choose(Get<PDVChoice>("LAYOUT_CH_LAYOUT"),
           Get<PDVChoice>("LAYOUT_CH_LAYOUT")->FindItemByValue(ePDLLayout_Booklet));

    EXPECT_EQ(record.Layout.Get(), ePDLLayout_Booklet);
    EXPECT_EQ(record.FoldDirection.Get(), c.foldDirection);
    EXPECT_EQ(record.Fold.Get(), c.fold);
    EXPECT_EQ(record.Stitch.Get(), c.stitch);
    EXPECT_EQ(record.Trim.Get(), c.trim);
}

INSTANTIATE_TEST_SUITE_P(Units, LayoutBooklet, ::testing::ValuesIn(kBookletCases),
                         [](const ::testing::TestParamInfo<BookletCase>& p) { return p.param.name; });

// After the booklet's finishing the binding edge follows the layout: a
// portrait booklet binds at the left, which the engine alone leaves.
TEST_F(LayoutPage, ABookletThenMovesTheBindingEdge) {
    PDCoreData settings = MetricDefaults();
    settings.Binding.Set(ePDLBinding_Right);
    auto engineOnly = std::make_unique<PDCoreData>(settings);
    ConstrainedSet<tCDLayout>(*engineOnly, ePDLLayout_Booklet, nullptr, nullptr);
    ASSERT_EQ(engineOnly->Binding.Get(), ePDLBinding_Right) << "the case needs the page's own rule";

    ASSERT_NO_FATAL_FAILURE(Open(kFolderAndSaddleStitcher, settings));
    auto* layout = Get<PDVChoice>("LAYOUT_CH_LAYOUT");
    Choose(layout, layout->FindItemByValue(ePDLLayout_Booklet));
    EXPECT_EQ(record.Binding.Get(), ePDLBinding_Left);
    auto* binding = Get<PDVChoice>("LAYOUT_CH_BINDING");
    EXPECT_EQ(binding->GetItemValue(binding->GetSelection()), ePDLBinding_Left);
}

// A user's choice on the page: pages per sheet move the binding edge, the
// binding choice follows, the sheet picture is repainted, the fold and
// collate pictures are not.
TEST_F(LayoutPage, TwoPagesPerSheetMoveTheBindingAndRepaintTheSheet) {
    PDCoreData settings = MetricDefaults();
    settings.Binding.Set(ePDLBinding_Left);
    ASSERT_NO_FATAL_FAILURE(Open(kFolderAndSaddleStitcher, settings));
    PaintCounter paints;
    paints.Watch(Get("LAYOUT_IMG_PREVIEW"), "sheet");
    paints.Watch(Get("LAYOUT_IMG_FOLD"), "fold");
    paints.Watch(Get("LAYOUT_IMG_COLLATE"), "collate");
    paints.Reset();

    auto* nUp = Get<PDVChoice>("LAYOUT_CH_NUPCOUNT");
    Choose(nUp, nUp->FindItemByValue(ePDLNUpCount_2));
    EXPECT_EQ(record.NUpCount.Get(), ePDLNUpCount_2);
    EXPECT_EQ(record.Binding.Get(), ePDLBinding_Top);
    auto* binding = Get<PDVChoice>("LAYOUT_CH_BINDING");
    EXPECT_EQ(binding->GetItemValue(binding->GetSelection()), ePDLBinding_Top);
    const auto counts = paints.Counts();
    EXPECT_GT(counts.at("sheet"), 0);
    EXPECT_EQ(counts.at("fold"), 0);
    EXPECT_EQ(counts.at("collate"), 0);
}

TEST_F(LayoutPage, OnePagePerSheetLeavesTheBindingAlone) {
    PDCoreData settings = MetricDefaults();
    settings.NUpCount.Set(ePDLNUpCount_2);
    settings.Binding.Set(ePDLBinding_Right);
    ASSERT_NO_FATAL_FAILURE(Open(kFolderAndSaddleStitcher, settings));
    auto* nUp = Get<PDVChoice>("LAYOUT_CH_NUPCOUNT");
    Choose(nUp, nUp->FindItemByValue(ePDLNUpCount_1));
    EXPECT_EQ(record.NUpCount.Get(), ePDLNUpCount_1);
    EXPECT_EQ(record.Binding.Get(), ePDLBinding_Right);
}

TEST_F(LayoutPage, AStoredGutterReadsInMillimetresAndInchesAfterAUnitSwitch) {
    PDCoreData settings = MetricDefaults();
    settings.Gutter.Set(635000);
    settings.Creep.Set(12700);
    ASSERT_NO_FATAL_FAILURE(Open(kFolderAndSaddleStitcher, settings));
    EXPECT_EQ(SpinText("LAYOUT_SPIN_GUTTER"), "250.00");
    EXPECT_EQ(SpinText("LAYOUT_SPIN_CREEP"), "5.00");
    EXPECT_EQ(Label("LAYOUT_LBL_GUTTERUNIT"), wxString::FromUTF8("mm / Side [-250…250]"));
    EXPECT_EQ(Label("LAYOUT_LBL_CREEPUNIT"), wxString::FromUTF8("mm / Page [0…5]"));

    app.SetMeasuringUnit(1);
    EXPECT_EQ(SpinText("LAYOUT_SPIN_GUTTER"), "9.84");
    EXPECT_EQ(SpinText("LAYOUT_SPIN_CREEP"), "0.20");
    EXPECT_EQ(Label("LAYOUT_LBL_GUTTERUNIT"), wxString::FromUTF8("Inch / Side [-9.84…9.84]"));
    EXPECT_EQ(Label("LAYOUT_LBL_CREEPUNIT"), wxString::FromUTF8("Inch / Page [0…0.2]"));
    EXPECT_EQ(record.Gutter.Get(), 635000) << "the switch changes the display only";

    app.SetMeasuringUnit(0);
    EXPECT_EQ(SpinText("LAYOUT_SPIN_GUTTER"), "250.00");
}

// The printer never takes booklet splitting: the controls go back.
TEST_F(LayoutPage, BookletSplittingIsRefused) {
    ASSERT_NO_FATAL_FAILURE(Open(kFolderAndSaddleStitcher));
    const auto before = std::make_unique<PDCoreData>(record);
    auto* splitting = Get<PDVCheckBox>("LAYOUT_CHK_BOOKLETSPLITTING");
    Tick(splitting, true);
    EXPECT_FALSE(splitting->GetValue());
    auto* pages = Get<PDVSpinCtrl>("LAYOUT_SPIN_BOOKLETSPLITTINGPAGES");
    pages->SetValue(5, true);
    EXPECT_EQ(pages->GetValue(), 1);
    EXPECT_TRUE(SameBytes(record, *before)) << FirstDifference(record, *before);
}

// The fold picture and its caption hide with all four fold features (no
// folder, no saddle stitcher) and show again with the units.
TEST_F(LayoutPage, TheFoldPictureFollowsTheFoldFeatures) {
    ASSERT_NO_FATAL_FAILURE(Open(kNoUnits));
    EXPECT_FALSE(Get("LAYOUT_IMG_FOLD")->IsShown());
    EXPECT_FALSE(Get("LAYOUT_LBL_PRVFOLD")->IsShown());
    ASSERT_NO_FATAL_FAILURE(InstallUnits(app, kFolderWithoutSaddleStitcher));
    EXPECT_TRUE(Get("LAYOUT_IMG_FOLD")->IsShown());
    EXPECT_TRUE(Get("LAYOUT_LBL_PRVFOLD")->IsShown());
}

}  // namespace
