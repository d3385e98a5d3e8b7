// The paper page as a user meets it without a printer: tray rows by the
// installed paper sources, the weight choices and their unit, a user's
// media change, the paper-size list and a custom size added, the gather's
// failure without a printer host and the result text's life.
#include <gtest/gtest.h>

#include "panels-paper-support.h"

using namespace paper_test;

namespace {

// The runner of the custom-size dialog in these tests: confirms answer,
// unless cancelled, and notes the add button's state while it runs.
struct DialogStandIn {
    static bool confirm;
    static CustomPaperAnswer answer;
    static int unit;
    static bool buttonEnabledMeanwhile;
    static bool Run(wxWindow* parent, PrinterDriverApp&, int dialogUnit, CustomPaperAnswer& out) {
        unit = dialogUnit;
        buttonEnabledMeanwhile = parent->FindWindow("PAPER_BTN_ADDCUSTOMSIZE")->IsEnabled();
        if (confirm) out = answer;
        return confirm;
    }
};
bool DialogStandIn::confirm = false;
CustomPaperAnswer DialogStandIn::answer;
int DialogStandIn::unit = 0;
bool DialogStandIn::buttonEnabledMeanwhile = true;

class PaperPage : public PaperPageFixture {
protected:
    static void SetUpTestSuite() {
        GetAppConfig()->DeleteAll();
        OpenDialog();
    }
    void SetUp() override {
        ASSERT_TRUE(panel);
        App().SetWeightUnit(0);
        App().SetInstallablePaperSources(0);
    }
    void TearDown() override { PaperPanel::SetCustomPaperDialogRunner(nullptr); }

    // "1" for a row whose label and four controls show, "0" for one all
    // hidden, "?" otherwise.
    std::string ShownRows() const {
        std::string shown;
        for (unsigned slot = 0; slot <= 8; ++slot) {
            const PaperTrayRow& row = panel->TrayRow(slot);
            const bool all = row.label->IsShown() && row.mediaType->IsShown() && row.mediaWeight->IsShown() &&
                             row.mediaColor->IsShown() && row.mediaPrepunched->IsShown();
            const bool none = !row.label->IsShown() && !row.mediaType->IsShown() && !row.mediaWeight->IsShown() &&
                              !row.mediaColor->IsShown() && !row.mediaPrepunched->IsShown();
            shown += all ? '1' : none ? '0' : '?';
        }
        return shown;
    }
};

}  // namespace

TEST_F(PaperPage, EveryRowBoundWithItsLabels) {
    const char* titles[] = {"Auto", "Tray 1", "Tray 2", "Tray 3", "Tray 4", "Tray 5", "Tray 6", "Tray 7", "Tray 8"};
    for (unsigned slot = 0; slot <= 8; ++slot) {
        const PaperTrayRow& row = panel->TrayRow(slot);
        ASSERT_TRUE(row.label && row.mediaType && row.mediaWeight && row.mediaColor && row.mediaPrepunched) << slot;
        EXPECT_EQ(row.label->GetLabel(), titles[slot]);
        EXPECT_EQ(row.mediaType->GetCount(), 8u);
        EXPECT_EQ(row.mediaColor->GetCount(), 7u);
        EXPECT_EQ(row.mediaPrepunched->GetLabel(), "");
    }
    EXPECT_EQ(LabelOf("PAPER_BTN_GATHER"), "Acquire Tray and Paper Data");
    EXPECT_EQ(LabelOf("PAPER_LBL_MEDIAWEIGHT"), "Paper Weight");
    EXPECT_EQ(LabelOf("PAPER_LBL_PAPERNAMES"), "Paper Names:");
    EXPECT_EQ(LabelOf("PAPER_LBL_TRAY"), "");
    EXPECT_EQ(LabelOf("PAPER_LBL_RESULT"), "");
    EXPECT_TRUE(Find("PAPER_BTN_ADDCUSTOMSIZE")->IsEnabled());
}

TEST_F(PaperPage, TrayRowsShownByTheInstalledPaperSources) {
    const struct {
        uint8_t sources;
        const char* shown;  // Auto, Tray 1 ... Tray 8
    } cases[] = {
        {0, "111000000"}, {1, "111111000"}, {2, "111111000"}, {3, "111111111"},
        {4, "111111111"}, {1, "111111000"}, {0, "111000000"},
    };
    for (const auto& c : cases) {
        App().SetInstallablePaperSources(c.sources);
        ASSERT_EQ(App().InstalledUnits().PaperSources, c.sources);
        EXPECT_EQ(ShownRows(), c.shown) << "paper sources " << int(c.sources);
    }
}

TEST_F(PaperPage, WeightChoicesOfferWhatEachTrayFeeds) {
    // Items per row, Auto to Tray 8: the Auto row's two heaviest need a
    // paper feeder unit.
    const struct {
        uint8_t sources;
        std::vector<unsigned> items;
    } cases[] = {
        {0, {9, 9, 9, 10, 11, 10, 10, 11, 10}},
        {3, {11, 9, 9, 10, 11, 10, 10, 11, 10}},
        {0, {9, 9, 9, 10, 11, 10, 10, 11, 10}},
    };
    for (const auto& c : cases) {
        App().SetInstallablePaperSources(c.sources);
        std::vector<unsigned> items;
        for (unsigned slot = 0; slot <= 8; ++slot) items.push_back(panel->TrayRow(slot).mediaWeight->GetCount());
        EXPECT_EQ(items, c.items) << "paper sources " << int(c.sources);
    }
}

TEST_F(PaperPage, AWeightUnitChangeRetextsEveryWeightItemAtOnce) {
    App().SetFeature<tCDMediaWeightTray4>(3);
    PDVWeightChoice* tray4 = panel->TrayRow(4).mediaWeight;
    PDVWeightChoice* automatic = panel->TrayRow(0).mediaWeight;
    ASSERT_EQ(Shown(tray4), 3);
    EXPECT_EQ(ItemText(tray4, 1), "40-49 g/m2");

    const uint8_t lb1 = 5, kg1 = 1;
    App().SetWeightUnit(lb1);
    const struct {
        int value;
        const char* text;
    } cases[] = {{0, "No Setting"}, {1, "11-13 lb"}, {10, "81-93 lb"}};
    for (const auto& c : cases) EXPECT_EQ(ItemText(tray4, c.value), c.text) << c.value;
    EXPECT_EQ(Shown(tray4), 3) << "the selection stays";

    // Values taken out meanwhile come back in the unit of the day, and a
    // language switch keeps the unit.
    App().SetInstallablePaperSources(3);
    EXPECT_EQ(ItemText(automatic, 10), "81-93 lb");
    App().SetLanguage(0);
    EXPECT_EQ(ItemText(tray4, 1), "11-13 lb");
    App().SetWeightUnit(kg1);
    EXPECT_EQ(ItemText(automatic, 1), "34.5-42 kg");
    EXPECT_EQ(ItemText(automatic, 10), "258.5-301 kg");
    App().SetWeightUnit(0);
    EXPECT_EQ(ItemText(automatic, 10), "301-350 g/m2");
}

TEST_F(PaperPage, AUsersMediaChangeReachesTheRecordAndTheRecordTheControls) {
    const PaperTrayRow& tray1 = panel->TrayRow(1);
    Pick(tray1.mediaType, ePDLMediaType_Coated);
    EXPECT_EQ(App().CoreData().MediaTypeTray1.Get(), ePDLMediaType_Coated);

    tray1.mediaPrepunched->SetValue(!tray1.mediaPrepunched->GetValue());
    wxCommandEvent toggled(wxEVT_CHECKBOX, tray1.mediaPrepunched->GetId());
    toggled.SetEventObject(tray1.mediaPrepunched);
    toggled.SetInt(tray1.mediaPrepunched->GetValue());
    tray1.mediaPrepunched->GetEventHandler()->ProcessEvent(toggled);
    EXPECT_EQ(App().CoreData().MediaPrepunchedTray1.Get(), tray1.mediaPrepunched->GetValue() ? 1 : 0);

    // Another page's change shows here.
    App().SetFeature<tCDMediaColorTray2>(ePDLMediaColor_Yellow);
    EXPECT_EQ(Shown(panel->TrayRow(2).mediaColor), ePDLMediaColor_Yellow);

    // A weight that needs a paper feeder unit is refused: record and choice
    // keep the stored weight.
    App().SetFeature<tCDMediaWeightAuto>(ePDLMediaWeight_Normal);
    App().SetFeature<tCDMediaWeightAuto>(ePDLMediaWeight_Thick6);
    EXPECT_EQ(App().CoreData().MediaWeightAuto.Get(), ePDLMediaWeight_Normal);
    EXPECT_EQ(Shown(panel->TrayRow(0).mediaWeight), ePDLMediaWeight_Normal);
}

TEST_F(PaperPage, PaperSizesInTheMeasuringUnitsOrderWithTheirOrigin) {
    PDVListCtrlEx& list = SizeList();
    EXPECT_EQ(Titles(list), (std::vector<std::string>{"Name", "W (cm)", "H (cm)", "W (In)", "H (In)", "Origin"}));
    EXPECT_EQ(list.GetRowCount(), static_cast<int>(App().GetPaperList().size()));
    const struct {
        const char* name;
        const char* sizes[4];  // width and height in cm, then in inches
    } cases[] = {{"A4", {"21", "29.7", "8.27", "11.69"}}, {"Letter", {"21.59", "27.94", "8.5", "11"}}};
    for (const auto& c : cases) {
        const int row = FindRow(list, SizeColumn(PaperSizeColumn::Name), c.name);
        ASSERT_GE(row, 0) << c.name;
        const PaperSizeColumn columns[] = {PaperSizeColumn::WidthCm, PaperSizeColumn::HeightCm,
                                           PaperSizeColumn::WidthInch, PaperSizeColumn::HeightInch};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(list.GetCellText(row, SizeColumn(columns[i])), c.sizes[i]) << c.name;
        EXPECT_EQ(list.GetCellText(row, SizeColumn(PaperSizeColumn::Origin)), "") << "a standard size";
    }

    // A page bound under the imperial unit leads with inches; a unit change
    // reorders neither list.
    App().SetMeasuringUnit(1);
    auto* imperial = new PaperPanel;
    imperial->SetOwner(dialog);
    ASSERT_TRUE(wxXmlResource::Get()->LoadPanel(imperial, panel->GetParent(), "PaperFrame"));
    imperial->Hide();
    imperial->BindControls(App());
    auto* imperialList = static_cast<PDVListCtrlEx*>(imperial->FindWindow("PAPER_LIST_PAPERSIZES"));
    EXPECT_EQ(Titles(*imperialList),
              (std::vector<std::string>{"Name", "W (In)", "H (In)", "W (cm)", "H (cm)", "Origin"}));
    EXPECT_EQ(Titles(list), (std::vector<std::string>{"Name", "W (cm)", "H (cm)", "W (In)", "H (In)", "Origin"}));
    App().SetMeasuringUnit(0);
    EXPECT_EQ(Titles(*imperialList),
              (std::vector<std::string>{"Name", "W (In)", "H (In)", "W (cm)", "H (cm)", "Origin"}));
}

TEST_F(PaperPage, ACustomSizeConfirmedInTheDialogIsStoredAndListedAsPC) {
    PaperPanel::SetCustomPaperDialogRunner(&DialogStandIn::Run);
    PDVListCtrlEx& list = SizeList();
    const int before = list.GetRowCount();

    // Cancelled: nothing stored, the button back.
    DialogStandIn::confirm = false;
    PressButton(Find("PAPER_BTN_ADDCUSTOMSIZE"));
    EXPECT_FALSE(DialogStandIn::buttonEnabledMeanwhile);
    EXPECT_EQ(DialogStandIn::unit, 1) << "millimetres";
    EXPECT_EQ(list.GetRowCount(), before);
    EXPECT_TRUE(Find("PAPER_BTN_ADDCUSTOMSIZE")->IsEnabled());

    // Confirmed: 200 x 300.5 mm in the dialog's 1/5,000 mm.
    DialogStandIn::confirm = true;
    DialogStandIn::answer = CustomPaperAnswer{wxString::FromUTF8("Poster \xC3\xA9t\xC3\xA9"), 1000000, 1502500};
    App().SetMeasuringUnit(1);
    PressButton(Find("PAPER_BTN_ADDCUSTOMSIZE"));
    App().SetMeasuringUnit(0);
    EXPECT_EQ(DialogStandIn::unit, 3) << "inches";
    EXPECT_TRUE(Find("PAPER_BTN_ADDCUSTOMSIZE")->IsEnabled());
    ASSERT_EQ(list.GetRowCount(), before + 1);
    const int row = FindRow(list, SizeColumn(PaperSizeColumn::Name), DialogStandIn::answer.name);
    ASSERT_GE(row, 0);
    EXPECT_EQ(list.GetCellText(row, SizeColumn(PaperSizeColumn::WidthCm)), "20");
    EXPECT_EQ(list.GetCellText(row, SizeColumn(PaperSizeColumn::HeightCm)), "30.05");
    EXPECT_EQ(list.GetCellText(row, SizeColumn(PaperSizeColumn::Origin)), "PC");

    // The application's paper list has it for the page-size choices too.
    bool listed = false;
    for (const PDPageSizeData& paper : App().GetPaperList())
        listed = listed || wxString::FromUTF8(paper.name) == DialogStandIn::answer.name;
    EXPECT_TRUE(listed);

    // The same name again, 250 x 350 mm: the user's own size is replaced.
    DialogStandIn::answer.width = 1250000;
    DialogStandIn::answer.height = 1750000;
    PressButton(Find("PAPER_BTN_ADDCUSTOMSIZE"));
    ASSERT_EQ(list.GetRowCount(), before + 1) << "one row for the name";
    const int replaced = FindRow(list, SizeColumn(PaperSizeColumn::Name), DialogStandIn::answer.name);
    ASSERT_GE(replaced, 0);
    EXPECT_EQ(list.GetCellText(replaced, SizeColumn(PaperSizeColumn::WidthCm)), "25");
    EXPECT_EQ(list.GetCellText(replaced, SizeColumn(PaperSizeColumn::HeightCm)), "35");
}

TEST_F(PaperPage, WithoutAPrinterTheGatherFailsAndShowingThePageAgainEmptiesTheResult) {
    ASSERT_TRUE(App().PrinterHost().empty());
    PressButton(Find("PAPER_BTN_GATHER"));
    EXPECT_EQ(LabelOf("PAPER_LBL_RESULT"), "Failure");
    EXPECT_EQ(Find("PAPER_LBL_RESULT")->GetForegroundColour(), *wxRED);
    EXPECT_TRUE(Find("PAPER_BTN_GATHER")->IsEnabled());
    EXPECT_EQ(LabelOf("PAPER_LBL_TRAY1MEDIASIZE"), "") << "nothing else changes";
    EXPECT_TRUE(panel->TrayRow(1).mediaType->IsEnabled());

    // A language switch retranslates it; another page and back empties it,
    // for good.
    App().SetLanguage(2);
    EXPECT_NE(LabelOf("PAPER_LBL_RESULT"), "");
    EXPECT_NE(LabelOf("PAPER_LBL_RESULT"), "Failure");
    ASSERT_TRUE(settings_test::ShowPage(*dialog, "LayoutPanel"));
    ASSERT_EQ(settings_test::ShowPage(*dialog, "PaperPanel"), panel);
    EXPECT_EQ(LabelOf("PAPER_LBL_RESULT"), "");
    App().SetLanguage(0);
    EXPECT_EQ(LabelOf("PAPER_LBL_RESULT"), "");
}

