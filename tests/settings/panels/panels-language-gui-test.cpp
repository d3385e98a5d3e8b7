// The language as a user changes it: chosen with the mouse and the keyboard
// in the options page's own choice, then read where the user reads it (the
// paper lists and choices, the captions, every text of the pages). A text
// is cut when it is wider than the control that shows it.
//
// Runs under the fake printer (fake-printer.sh) for the paper page's
// gather; started with LANGUAGE=de it is the German start instead.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "device-live-support.h"
#include "panels-paper-support.h"
#include "record/record-language.h"
#include "settings/model/model-language.h"
#include "settings/panels/panels-layout.h"
#include "settings/panels/panels-options.h"

using namespace paper_test;

namespace {

constexpr uint8_t kGerman = ePDLLanguage_German;
constexpr int32_t kPostcardText = 99;

// A text wider than the room its window gives it, by window name.
struct CutText {
    std::string window;
    std::string text;
    int needed;
    int room;
};

std::ostream& operator<<(std::ostream& out, const CutText& cut) {
    return out << cut.window << " \"" << cut.text << "\" needs " << cut.needed << " px, has " << cut.room;
}

std::string Describe(const std::vector<CutText>& cuts) {
    std::ostringstream out;
    for (const CutText& cut : cuts) out << "\n  " << cut;
    return out.str();
}

// The widest line of text in window's font.
int LinesWidth(const wxWindow& window, const wxString& text) {
    int widest = 0;
    for (const wxString& line : wxSplit(text, '\n', 0)) widest = std::max(widest, window.GetTextExtent(line).x);
    return widest;
}

// The room a control keeps beside its text: the box or circle of a check
// box or radio button.
int Chrome(const wxWindow& window) {
    return dynamic_cast<const wxCheckBox*>(&window) || dynamic_cast<const wxRadioButton*>(&window) ? 20 : 0;
}

// Appends every shown window below root (root included) whose own text is
// wider than the window.
void CollectCutTexts(wxWindow& root, std::vector<CutText>& cuts) {
    if (!root.IsShownOnScreen()) return;
    // dynamic_cast: wxDynamicCast static-casts before it checks, which the
    // sanitizers report as a bad downcast for any other window.
    const bool labelled = dynamic_cast<wxStaticText*>(&root) || dynamic_cast<wxCheckBox*>(&root) ||
                          dynamic_cast<wxRadioButton*>(&root) || dynamic_cast<wxButton*>(&root) ||
                          dynamic_cast<wxStaticBox*>(&root);
    const wxString label = root.GetLabel();
    if (labelled && !label.empty()) {
        int needed = LinesWidth(root, label) + Chrome(root);
        if (auto* button = dynamic_cast<PDVBitmapButton*>(&root)) needed = button->GetLabelExtent().x;
        const int room = root.GetSize().x;
        if (needed > room) cuts.push_back({root.GetName().ToStdString(), label.ToStdString(wxConvUTF8), needed, room});
    }
    for (wxWindow* child : root.GetChildren()) CollectCutTexts(*child, cuts);
}

// Appends every column of list whose title or a cell is wider than the
// column (the cell's text and the header's own margins).
void CollectCutColumns(PDVListCtrlEx& list, std::vector<CutText>& cuts) {
    constexpr int kMargins = 8;     // either side of a title or a cell's text
    constexpr int kSortArrow = 10;  // beside the title of the column the list is sorted by
    for (int column = 0; column < list.GetColumnCount(); ++column) {
        const PDVListColumn* spec = list.Model().GetColumn(column);
        if (!spec || list.Model().IsColumnHidden(column)) continue;
        const wxString title = wxString::FromUTF8(spec->title);
        const std::string name = list.GetName().ToStdString() + " column " + std::to_string(column);
        const int titleNeeds =
            list.GetTextExtent(title).x + kMargins + (column == list.Model().GetSortColumn() ? kSortArrow : 0);
        if (titleNeeds > spec->width) cuts.push_back({name, spec->title, titleNeeds, spec->width});
        for (int row = 0; row < list.GetRowCount(); ++row) {
            const wxString text = list.GetCellText(row, column);
            const int needed = list.GetTextExtent(text).x + kMargins;
            if (needed > spec->width) {
                cuts.push_back({name + " row " + std::to_string(row), text.ToStdString(wxConvUTF8), needed, spec->width});
                break;
            }
        }
    }
}

// With TAVEL_SHOT_DIR set, captures the dialog there as file.
void Shoot(const wxWindow& dialog, const std::string& file) {
    if (const char* dir = std::getenv("TAVEL_SHOT_DIR")) CaptureWindow(dialog, std::string(dir) + "/" + file);
}

// Picks item of choice as a user does: a click opens its menu, the arrow
// keys walk to the item and Return takes it.
void ChooseWithKeys(wxChoice* choice, int item) {
    ASSERT_TRUE(choice);
    const int from = choice->GetSelection();
    ClickAt(choice);
    std::string keys;
    for (int step = from; step < item; ++step) keys += " Down";
    for (int step = item; step < from; ++step) keys += " Up";
    PressKeys(keys + " Return");
    Settle(500);
    ASSERT_EQ(choice->GetSelection(), item) << "the menu did not take the keys";
}

// The dialog as a German start makes it, before any switch: its own main
// dialog, gone with the suite.
class GermanStart : public ::testing::Test {
protected:
    void SetUp() override {
        if (App().Language != kGerman) GTEST_SKIP() << "started in another language (LANGUAGE=de starts in German)";
    }
};

TEST_F(GermanStart, NoTextOfThePageButtonsOrThePaperShiftingAndWorkflowPagesIsCut) {
    GetAppConfig()->Write("SnmpReadCommunity", "lantor");
    const wxString name("VRT"), address = wxString::FromUTF8(FakePrinterSnmpHost().c_str());
    App().SetPrinter(name, &address, nullptr);
    auto* dialog = new MainDialog(&App(), nullptr);
    App().SetTopWindow(dialog);
    dialog->SetClientSize(kMainDialogWidth, kMainDialogHeight);
    dialog->Centre(wxBOTH);
    dialog->Show();
    Settle(300);

    std::vector<CutText> cuts;
    CollectCutTexts(*dialog->GetToolBar(), cuts);
    for (const PanelTableEntry& row : dialog->PanelTable()) {
        if (row.className != "PaperPanel" && row.className != "ShiftingPanel" && row.className != "WorkflowPanel")
            continue;
        Base4Panels* page = settings_test::ShowPage(*dialog, row.className, 300);
        ASSERT_TRUE(page) << row.className;
        if (auto* paper = dynamic_cast<PaperPanel*>(page)) {
            PressButton(paper->FindWindow("PAPER_BTN_GATHER"));
            Settle(300);
            for (const char* list : {"PAPER_LIST_PAPERSIZES", "PAPER_LIST_PAPERNAMES"})
                CollectCutColumns(*static_cast<PDVListCtrlEx*>(paper->FindWindow(list)), cuts);
        }
        CollectCutTexts(*page, cuts);
        Shoot(*dialog, "language-start-german-" + row.className.ToStdString() + ".png");
    }
    EXPECT_TRUE(cuts.empty()) << Describe(cuts);

    App().SetTopWindow(nullptr);
    delete dialog;
}

class LanguageAsChosen : public PaperPageFixture {
protected:
    static void SetUpTestSuite() {
        GetAppConfig()->DeleteAll();
        GetAppConfig()->Write("SnmpReadCommunity", "lantor");
        const wxString name("VRT"), address = wxString::FromUTF8(FakePrinterSnmpHost().c_str());
        App().SetPrinter(name, &address, nullptr);
        OpenDialog();
    }
    void SetUp() override {
        ASSERT_FALSE(FakePrinterSnmpHost().empty()) << "run under fake-printer.sh";
        ASSERT_TRUE(panel);
    }

    template <class P>
    P* Show() {
        auto* page = dynamic_cast<P*>(settings_test::ShowPage(*dialog, wxCLASSINFO(P)->GetClassName(), 300));
        EXPECT_TRUE(page) << wxCLASSINFO(P)->GetClassName();
        return page;
    }
    // The language chosen on the options page with the mouse and keys.
    void ChooseLanguage(uint8_t language) {
        auto* options = Show<OptionsPanel>();
        ASSERT_TRUE(options);
        auto* choice = dynamic_cast<PDVChoice*>(options->FindWindow("OPTIONS_CH_LANGUAGE"));
        ASSERT_TRUE(choice);
        ChooseWithKeys(choice, choice->FindItemByValue(language));
        ASSERT_EQ(App().Language, language);
    }
    // Every cut text of the page buttons and of the page of class P.
    template <class P>
    std::vector<CutText> CutTextsOf() {
        std::vector<CutText> cuts;
        CollectCutTexts(*dialog->GetToolBar(), cuts);
        if (P* page = Show<P>()) CollectCutTexts(*page, cuts);
        return cuts;
    }
    // The record's page size, and the page setup to match, as a record
    // brings them.
    static void ChoosePaper(uint8_t pageSize) {
        PDCoreData record(App().CoreData());
        record.PageSize.Set(pageSize);
        App().SetCoreData(record, true);
        App().SetPageSetupFromRecord();
        ASSERT_EQ(App().CoreData().PageSize.Get(), pageSize);
    }
    void Gather() {
        PressButton(Find("PAPER_BTN_GATHER"));
        ASSERT_EQ(LabelOf("PAPER_LBL_RESULT"), App().GetText(357));
    }
};

TEST_F(LanguageAsChosen, StandardPaperNamesFollowTheLanguageAndTheChosenPaperStays) {
    ChoosePaper(ePDLPageSize_Postcard);
    const wxString english = GetLocalizedText(0, kPostcardText), german = GetLocalizedText(kGerman, kPostcardText);
    ASSERT_NE(english, german);

    ChooseLanguage(kGerman);

    // The paper page's list.
    Show<PaperPanel>();
    EXPECT_GE(FindRow(SizeList(), SizeColumn(PaperSizeColumn::Name), german), 0);
    EXPECT_EQ(FindRow(SizeList(), SizeColumn(PaperSizeColumn::Name), english), -1);

    // The layout page's paper choice still shows the chosen paper, by its
    // new name.
    auto* layout = Show<LayoutPanel>();
    ASSERT_TRUE(layout);
    auto* pageSize = dynamic_cast<PDVChoice*>(layout->FindWindow("LAYOUT_CH_PAGESIZE"));
    ASSERT_TRUE(pageSize);
    EXPECT_EQ(pageSize->GetStringSelection(), german);
    EXPECT_EQ(pageSize->FindString(english), wxNOT_FOUND);
    EXPECT_EQ(App().CoreData().PageSize.Get(), ePDLPageSize_Postcard);

    // The captions of the preview and of the quick-print buttons.
    EXPECT_TRUE(App().GetPageSizeText(nullptr, 0).StartsWith(german + "\n")) << App().GetPageSizeText(nullptr, 0);
    auto* basic = Show<GenericPanel>();
    ASSERT_TRUE(basic);
    auto* simplex = dynamic_cast<PDVBitmapButton*>(basic->FindWindow("GENERIC_BTN_SIMPLEX"));
    ASSERT_TRUE(simplex);
    EXPECT_EQ(simplex->GetOverlayText(), german);
    Shoot(*dialog, "language-basic-german.png");

    ChooseLanguage(0);
    EXPECT_EQ(simplex->GetOverlayText(), english);
    EXPECT_EQ(App().CoreData().PageSize.Get(), ePDLPageSize_Postcard);
    ChoosePaper(ePDLPageSize_A4);
}

TEST_F(LanguageAsChosen, NoTextOfThePaperPageOrThePageButtonsIsCutAfterASwitchToGerman) {
    ChooseLanguage(kGerman);
    Gather();
    std::vector<CutText> cuts = CutTextsOf<PaperPanel>();
    CollectCutColumns(SizeList(), cuts);
    CollectCutColumns(NameList(), cuts);
    Shoot(*dialog, "language-paper-german.png");
    EXPECT_TRUE(cuts.empty()) << Describe(cuts);
    ChooseLanguage(0);
}

}  // namespace
