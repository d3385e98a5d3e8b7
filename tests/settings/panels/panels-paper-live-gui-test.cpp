// The paper page's gather against the fake printer (fake-printer.sh), and
// against a printer that never answers: the result text, the tray labels
// and media, both lists, the printer's custom papers, the "Show" boxes.
#include <gtest/gtest.h>

#include <wx/cursor.h>

#include "device-live-support.h"
#include "settings/model/model-language.h"
#include "panels-paper-support.h"
#include "silent-udp-socket.h"

using namespace paper_test;

namespace {

// What the page looked like while the printer was being asked: noted by a
// listener of a tray's media, which the gather sets.
struct DuringGather {
    // Null until the fixture has opened the dialog; Hear ignores whatever comes before that.
    static PaperPanel* panel;
    static int heard;
    // This flag and the next start as the opposite of what the test expects, so a listener that is
    // never called cannot make it pass.
    static bool buttonEnabled;
    static bool busyCursor;
    static void Hear(void*, PDVCallbackData*, uint32_t bits, uint32_t) {
        // Notifications that do not report a changed value are left out, so heard counts real
        // changes only.
        if (!(bits & kSettingChanged) || !panel) return;
        ++heard;
        buttonEnabled = panel->FindWindow("PAPER_BTN_GATHER")->IsEnabled();
        // The panel has a valid cursor of its own only while one is set on it, which is how the
        // busy state shows.
        busyCursor = panel->GetCursor().IsOk();
    }
};
PaperPanel* DuringGather::panel = nullptr;
int DuringGather::heard = 0;
bool DuringGather::buttonEnabled = true;
bool DuringGather::busyCursor = false;

class PaperGather : public PaperPageFixture {
protected:
    // One dialog serves the whole suite. The community is written and the printer chosen before it
    // opens, and the listener comes last because it needs the panel as its owner.
    static void SetUpTestSuite() {
        GetAppConfig()->DeleteAll();
        // The community picks the printer the fake host plays: this one is the full printer,
        // "fewunits" a smaller one.
        GetAppConfig()->Write("SnmpReadCommunity", "lantor");
        UsePrinter(FakePrinterSnmpHost());
        OpenDialog();
        DuringGather::panel = panel;
        App().AddFieldListener(&App().CoreData().MediaTypeTray2,
                               ListenerCallback{static_cast<wxWindow*>(panel), &DuringGather::Hear, nullptr, nullptr});
    }
    // Called again whenever a case changes the community or the host, so that the next gather asks
    // the new printer.
    static void UsePrinter(const std::string& host) {
        const wxString name("VRT"), address = wxString::FromUTF8(host.c_str());
        App().SetPrinter(name, &address, nullptr);
    }
    void SetUp() override {
        ASSERT_FALSE(FakePrinterSnmpHost().empty()) << "run under fake-printer.sh";
        ASSERT_TRUE(panel);
    }

    // The gather is over when this returns, so the tests read its result on the next line.
    void Gather() { PressButton(Find("PAPER_BTN_GATHER")); }
    // A click on the "Show" box of name's row.
    void ClickShowBox(const char* name) {
        const int row = NameRowOf(name);
        ASSERT_GE(row, 0) << name;
        // The list is longer than its window, so the row is scrolled into view before its cell is
        // clicked.
        NameList().EnsureVisible(row);
        NameList().ClickCell(row, NameColumn(PaperNameColumn::Show));
    }
    // Gives -1 when no row has the name. Rows are looked up afresh each time, since sorting or a
    // gather can move them.
    int NameRowOf(const char* name) const { return FindRow(NameList(), NameColumn(PaperNameColumn::Name), name); }
};

}  // namespace

TEST_F(PaperGather, ThePrintersTraysPaperNamesAndCustomPapersReachThePage) {
    EXPECT_EQ(App().InstalledUnits().PaperSources, 3) << "every tray row shows";
    // The printer reports Bond for tray 2. Starting from Plain makes the gather a real change,
    // without which the listener would hear nothing.
    App().SetFeature<tCDMediaTypeTray2>(ePDLMediaType_Plain);
    DuringGather::heard = 0;
    Gather();

    // Busy while asking, then "Success" in green.
    EXPECT_GT(DuringGather::heard, 0);
    // Noted in the middle of the gather; the button has to be on again by the time the click
    // returns.
    EXPECT_FALSE(DuringGather::buttonEnabled);
    EXPECT_TRUE(DuringGather::busyCursor);
    EXPECT_TRUE(Find("PAPER_BTN_GATHER")->IsEnabled());
    EXPECT_EQ(LabelOf("PAPER_LBL_RESULT"), "Success");
    EXPECT_EQ(Find("PAPER_LBL_RESULT")->GetForegroundColour(), wxColour(0, 211, 0));

    // Each tray's size and media name; media the printer reported are set
    // through the setters, and the controls follow. Every tray is loaded
    // with a named paper, so its media controls stay as the printer said.
    const struct {
        const char* size;
        const char* name;
    } trays[] = {{"PAPER_LBL_TRAY1MEDIASIZE", "A4"},          {"PAPER_LBL_TRAY4MEDIASIZE", "Poster 33x48"},
                 {"PAPER_LBL_TRAY8MEDIASIZE", "Custom eight"}, {"PAPER_LBL_TRAY1MEDIANAME", "Plain white"},
                 {"PAPER_LBL_TRAY8MEDIANAME", "Tr"},           {"PAPER_LBL_AUTOMEDIASIZE", ""}};
    for (const auto& t : trays) EXPECT_EQ(LabelOf(t.size), t.name) << t.size;
    EXPECT_EQ(App().CoreData().MediaTypeTray2.Get(), ePDLMediaType_Bond);
    // The record and the control are both checked: the first shows that the setter ran, the second
    // that the page followed it.
    EXPECT_EQ(Shown(panel->TrayRow(2).mediaType), ePDLMediaType_Bond);
    EXPECT_EQ(Shown(panel->TrayRow(1).mediaWeight), ePDLMediaWeight_Normal);
    for (unsigned slot = 1; slot <= 8; ++slot) {
        const PaperTrayRow& row = panel->TrayRow(slot);
        // One enabled control out of the four is enough to fail the tray.
        EXPECT_FALSE(row.mediaType->IsEnabled() || row.mediaWeight->IsEnabled() || row.mediaColor->IsEnabled() ||
                     row.mediaPrepunched->IsEnabled())
            << "tray " << slot;
    }
    EXPECT_TRUE(panel->TrayRow(0).mediaType->IsEnabled()) << "the Auto row is the printer's to choose";

    // The printer's paper names, one row each.
    EXPECT_EQ(NameList().GetRowCount(), 229);
    const int row = NameRowOf("Paper 004");
    ASSERT_GE(row, 0);
    EXPECT_EQ(NameList().GetCellText(row, NameColumn(PaperNameColumn::Number)), "1004");
    // A name that was never cleared starts with its box ticked.
    EXPECT_TRUE(NameList().IsCellChecked(row, NameColumn(PaperNameColumn::Show)));

    // The printer's custom papers within the custom sizes, from the printer.
    PDVListCtrlEx& sizes = SizeList();
    const int custom = FindRow(sizes, SizeColumn(PaperSizeColumn::Name), "Custom 01");
    ASSERT_GE(custom, 0);
    EXPECT_EQ(sizes.GetCellText(custom, SizeColumn(PaperSizeColumn::Origin)), "Printer");
    EXPECT_EQ(sizes.GetCellText(custom, SizeColumn(PaperSizeColumn::WidthCm)), "20.1");
    // The printer reports this paper and the next, but they do not fit the custom size limits, so
    // they get no row.
    EXPECT_EQ(FindRow(sizes, SizeColumn(PaperSizeColumn::Name), "Custom 09"), -1) << "1 mm square";
    EXPECT_EQ(FindRow(sizes, SizeColumn(PaperSizeColumn::Name), "Custom 04"), -1) << "no height";
}

TEST_F(PaperGather, AClearedShowBoxHidesThePaperNameAndStaysClearedAcrossAGather) {
    Gather();
    ClickShowBox("Paper 010");
    EXPECT_FALSE(NameList().IsCellChecked(NameRowOf("Paper 010"), NameColumn(PaperNameColumn::Show)));
    // Looks in the application's list, not on the page, and returns -1 for a name that is not
    // there, so a lost name does not pass for a shown one.
    auto hidden = [](const char* name) {
        for (const DevicePaperName& paper : App().GetPaperNames())
            if (std::string(paper.name) == name) return int(paper.hidden);
        return -1;
    };
    EXPECT_EQ(hidden("Paper 010"), 1);
    // The cleared box is also written to the settings at once, not only kept in memory.
    EXPECT_TRUE(GetAppConfig()->HasEntry("LastPaperNames"));

    // The second gather brings the names in again from the printer, which knows nothing of the
    // box; the cleared state must be carried over to the new entry.
    Gather();
    EXPECT_EQ(hidden("Paper 010"), 1);
    EXPECT_FALSE(NameList().IsCellChecked(NameRowOf("Paper 010"), NameColumn(PaperNameColumn::Show)));
    EXPECT_TRUE(NameList().IsCellChecked(NameRowOf("Paper 011"), NameColumn(PaperNameColumn::Show)));

    // Ticks the box again, which also leaves the shared page as the other cases expect it.
    ClickShowBox("Paper 010");
    EXPECT_EQ(hidden("Paper 010"), 0);
}

// The order follows the stored weight class, not the text in the cell. As text, "301-350 g/m2"
// would come before "40-49 g/m2", and the order could differ from unit to unit.
TEST_F(PaperGather, PaperNamesSortByWeightClassWhateverTheUnit) {
    for (uint8_t unit : {uint8_t{0}, uint8_t{5}}) {
        App().SetWeightUnit(unit);
        PDVListCtrlEx& list = NameList();
        list.Sort(NameColumn(PaperNameColumn::Weight), false);
        uint32_t last = 0;
        for (int row = 0; row < list.GetRowCount(); ++row) {
            // Each row's weight class is read from its data, so the check does not depend on the
            // unit the cells are written in.
            const uint32_t weight = PaperMediaValue(*static_cast<const DevicePaperName*>(list.GetRowData(row)), 1);
            EXPECT_LE(last, weight) << "row " << row << " in unit " << int(unit);
            last = weight;
        }
        // An empty list would pass the loop without one comparison; a last weight above zero shows
        // that rows were there.
        EXPECT_GT(last, 0u);
    }
    // The weight cells follow the unit (Paper 001 weighs Thin).
    const int row = NameRowOf("Paper 001");
    ASSERT_GE(row, 0);
    const uint32_t thin = tCDMediaWeightAuto::Descriptor().ValueText(ePDLMediaWeight_Thin);
    // The loop ended in unit 5, so the expected text is the one that Thin's text id converts to in
    // that unit.
    EXPECT_EQ(NameList().GetCellText(row, NameColumn(PaperNameColumn::Weight)),
              App().GetText(ConvertWeightTextId(static_cast<int32_t>(thin), 5)));
    App().SetWeightUnit(0);
    EXPECT_EQ(NameList().GetCellText(NameRowOf("Paper 001"), NameColumn(PaperNameColumn::Weight)),
              App().GetText(static_cast<int32_t>(thin)));
}

TEST_F(PaperGather, ALanguageSwitchRetitlesTheColumnsAndRereadsBothLists) {
    Gather();
    App().SetLanguage(2);
    const int custom = FindRow(SizeList(), SizeColumn(PaperSizeColumn::Name), "Custom 01");
    ASSERT_GE(custom, 0);
    EXPECT_EQ(SizeList().GetCellText(custom, SizeColumn(PaperSizeColumn::Origin)), App().GetText(526));
    EXPECT_EQ(App().GetText(526), "Drucker");
    EXPECT_EQ(SizeList().Model().GetColumn(SizeColumn(PaperSizeColumn::Origin))->title,
              std::string(App().GetText(525).utf8_str()));
    const int row = NameRowOf("Paper 001");
    const uint32_t bond = tCDMediaTypeAuto::Descriptor().ValueText(ePDLMediaType_Bond);
    EXPECT_EQ(NameList().GetCellText(row, NameColumn(PaperNameColumn::Type)), App().GetText(static_cast<int32_t>(bond)));
    // Makes sure the word differs between the two languages; otherwise the check above would pass
    // on a cell that was never reread.
    EXPECT_NE(App().GetText(static_cast<int32_t>(bond)), GetLocalizedText(0, static_cast<int32_t>(bond)));
    App().SetLanguage(0);
    // The row is looked up again because the switch fills the list anew.
    EXPECT_EQ(SizeList().GetCellText(FindRow(SizeList(), SizeColumn(PaperSizeColumn::Name), "Custom 01"),
                                     SizeColumn(PaperSizeColumn::Origin)),
              "Printer");
}

// Tray 4's label first holds a text of the program and then one from the printer. If the first
// stayed registered for translation, a language switch would write it over the printer's words.
TEST_F(PaperGather, ATraySizeInThePrintersOwnWordsStaysAcrossALanguageSwitch) {
    // The small printer leaves tray 4 out: its size label shows a text of
    // the program's own, which follows the language.
    GetAppConfig()->Write("SnmpReadCommunity", "fewunits");
    UsePrinter(FakePrinterSnmpHost());
    Gather();
    ASSERT_EQ(LabelOf("PAPER_LBL_RESULT"), "Success");
    // Kept for the failure message only, to show what the label held before.
    const wxString programs = LabelOf("PAPER_LBL_TRAY4MEDIASIZE");

    // The full printer names tray 4's size itself.
    GetAppConfig()->Write("SnmpReadCommunity", "lantor");
    UsePrinter(FakePrinterSnmpHost());
    Gather();
    ASSERT_EQ(LabelOf("PAPER_LBL_TRAY4MEDIASIZE"), "Poster 33x48") << "was " << programs;
    for (uint8_t language : {uint8_t{2}, uint8_t{0}}) {
        App().SetLanguage(language);
        EXPECT_EQ(LabelOf("PAPER_LBL_TRAY4MEDIASIZE"), "Poster 33x48") << "language " << int(language);
    }
}

TEST_F(PaperGather, APrinterThatNeverAnswersFailsAndIsNotAskedAgainForFifteenSeconds) {
    // Fills the page from a printer that answers, so there is something a failed gather could
    // wrongly change.
    Gather();
    const wxString trayName = LabelOf("PAPER_LBL_TRAY1MEDIANAME");
    const int names = NameList().GetRowCount();

    SilentUdpSocket silent;
    ASSERT_FALSE(silent.Host().empty());
    UsePrinter(silent.Host());
    // Empties the count, so that the next one covers the gather alone and not what choosing the
    // printer may have sent.
    silent.TakeCount();
    Gather();
    EXPECT_EQ(LabelOf("PAPER_LBL_RESULT"), "Failure");
    EXPECT_EQ(Find("PAPER_LBL_RESULT")->GetForegroundColour(), *wxRED);
    // The failure comes after really asking: at least one datagram reached the socket.
    EXPECT_GT(silent.TakeCount(), 0);
    EXPECT_EQ(LabelOf("PAPER_LBL_TRAY1MEDIANAME"), trayName) << "nothing else changes";
    EXPECT_EQ(NameList().GetRowCount(), names);
    EXPECT_TRUE(Find("PAPER_BTN_GATHER")->IsEnabled());

    Gather();
    EXPECT_EQ(LabelOf("PAPER_LBL_RESULT"), "Failure");
    // The second failure is answered from the first one, without a word to the printer.
    EXPECT_EQ(silent.TakeCount(), 0) << "no second datagram within 15 s";
    // Puts the answering printer back, since the application is shared with the other cases.
    UsePrinter(FakePrinterSnmpHost());
}
