// The page-specific trays page in the real application and main dialog,
// under a virtual display: the choice editors of the list and what they
// store, page edits that take pages from other rows, deleting, the rows'
// colours, the columns the installed units allow and the chapter pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/settings.h>

#include "panels-gui-support.h"
#include "settings-support.h"
#include "settings/controls/controls-check-box.h"
#include "settings/controls/controls-choice.h"
#include "settings/controls/controls-list-ctrl.h"
#include "settings/controls/controls-text.h"
#include "settings/controls/controls-tools-scroller.h"
#include "settings/panels/panels-tabs-tree.h"
#include "settings/panels/panels-trays-pps.h"
#include "list-menu-support.h"
#include "tab-list-support.h"
#include "wx-test-support.h"

namespace {

using panels_test::ClickAt;
using panels_test::PageSpecificListTest;
using panels_test::RunCommand;

// Colours are compared exactly. In these tests orange marks a row without pages, or one that would
// lose some of its pages to the text being typed; red marks a row that would lose them all, an
// edit that would be refused, or every row under group collation.
const wxColour kOrange(255, 128, 0);
const wxColour kRed(255, 0, 0);

// Fills only the fields most tests vary. Staple, punch, tab and paper name data keep the defaults
// of PDTraysEntry, so a test that needs them sets them on the returned entry before handing it to
// Open.
PDTraysEntry Entry(uint8_t type, std::initializer_list<PDPageRange> pages, uint8_t tray = 0, uint8_t sheets = 0) {
    PDTraysEntry entry;
    entry.Data.PrintType = type;
    entry.Data.Source = tray;
    entry.Data.MultipleInsertions = sheets;
    entry.Pages = pages;
    return entry;
}

// The fixture works at both ends: it clicks and types on the real list, then compares what the
// list shows with what the record holds. A change must pass on both sides, since a cell can look
// right while the store is wrong.
struct TraysPage : PageSpecificListTest<TraysPPSPanel> {
    // Null until Open has run. It points into the dialog, so it dangles once the dialog is deleted
    // and is valid again only after the next Open.
    PDVListCtrlEx* list = nullptr;
    // Refilled whenever the function set by Pick answers an editor. If no editor opens, it still
    // holds the items of the one before.
    std::vector<std::string> offered;  // the items of the last choice editor

    // Each test has a dialog of its own: a page destroyed with its dialog
    // must leave no listener behind for the next one.
    void SetUp() override {
        PageSpecificListTest::SetUp();
        // Set before any test calls Open, so that the page starts with its unit-dependent columns
        // showing. A test about missing units takes them away afterwards.
        app.InstalledUnits() = PDInstallableOptions{1, 4, 2, 0, 1, 1, 1, 1, 1};
        // The popup function is static and so shared by all tests. With null the toolkit's own
        // menu comes up, which the test with real keys relies on.
        PDVListCtrlEx::SetPopupFunction(nullptr);
    }
    void TearDown() override {
        // The function set by Pick captures this fixture, so it is dropped before the fixture goes
        // away; otherwise a later editor would call into a dead object.
        PDVListCtrlEx::SetPopupFunction(nullptr);
        PageSpecificListTest::TearDown();
    }

    // The dialog on screen with this page shown, the record holding list.
    void Open(const PDTraysList& stored = {}) {
        PageSpecificListTest::Open(stored);
        // A fatal assertion leaves only the function it stands in, so a failed base Open still
        // returns here. Without this check the next line would go through a null page.
        if (!page) return;
        list = page->GetList();
        ASSERT_TRUE(list);
    }
    // Decodes the record afresh at each call and returns a list of its own, so a result kept in a
    // variable does not follow later edits.
    PDTraysList Stored() const { return DecodeStoredList(app.CoreData()); }

    // The next choice editor picks the item reading text (none: dismissed).
    void Pick(const wxString& text) {
        // The text is captured by value because the function runs after Pick has returned. It
        // stays in place for later editors too, until another Pick or TearDown. The search
        // respects case, and a text not found gives wxNOT_FOUND, which counts as dismissing the
        // menu.
        PDVListCtrlEx::SetPopupFunction([this, text](wxWindow&, const wxChoice& choice, const wxPoint&) {
            offered.clear();
            for (unsigned i = 0; i < choice.GetCount(); ++i) offered.push_back(std::string(choice.GetString(i).utf8_str()));
            return choice.FindString(text, true);
        });
    }
    // The row may equal GetRowCount(), which addresses the new-row line below the real rows. The
    // check does not stop the test, so a bad cell is reported and the click then lands at a
    // meaningless point.
    wxPoint CellCentre(int row, int column) {
        wxRect rect;
        EXPECT_TRUE(list->GetCellRect(row, column, rect));
        return rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
    }
    // Selects row with a click, then opens the cell's editor with another.
    void Edit(int row, int column) {
        ClickAt(list, CellCentre(row, column));
        // On a row that is already selected the first click opens the editor. A second click would
        // then land in the open editor, so it is sent only when none is open.
        if (!list->IsEditing()) ClickAt(list, CellCentre(row, column));
    }
    std::string Cell(int row, int column) const { return std::string(list->GetCellText(row, column).utf8_str()); }
    // Asks the model, not the screen. A row without a colour of its own gives the system's window
    // colour, which is what tests compare with to say that a row is ordinary.
    wxColour Colour(int row) const {
        const auto colour = list->Model().GetRowColour(row);
        return colour ? wxColour(*colour) : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    }
    // Matches whole texts only, so an item marked as unavailable is not found under its plain
    // text.
    bool Offered(const std::string& text) const {
        return std::find(offered.begin(), offered.end(), text) != offered.end();
    }
};

TEST_F(TraysPage, NewRowLineInsertsABlankSheetAndStoresIt) {
    Open();
    EXPECT_EQ(list->GetRowCount(), 0);
    EXPECT_FALSE(page->GetDeleteAllButton()->IsEnabled());
    EXPECT_EQ(list->GetCellText(0, 0), "") << "the new-row line";
    EXPECT_EQ(list->Model().GetNewRowText(), "Please double-click here to add a page-specific setting");
    EXPECT_GE(list->Model().GetColumn(page->TypeColumn())->width,
              list->GetTextExtent("Insert Blank Sheet before 1st page").x)
        << "the empty list's columns have room for the texts their rows show";

    // The answer must be in place before the double click, because the editor asks for it as it
    // opens.
    Pick("Insert Blank Sheet");
    // With no rows, row 0 is the new-row line. The click lands in the page column, yet the choice
    // offered is the print type: a new row begins with its type whichever column is hit.
    ClickAt(list, CellCentre(0, page->PageColumn()), 2);
    EXPECT_FALSE(Offered("Tab")) << "tab entries are made on the tabs page";
    EXPECT_TRUE(Offered("Print (2-Sided)"));
    ASSERT_EQ(list->GetRowCount(), 1);
    EXPECT_EQ(Cell(0, page->TypeColumn()), "Insert Blank Sheet");
    EXPECT_EQ(Cell(0, page->TrayColumn()), "Auto");
    EXPECT_EQ(Cell(0, page->SheetsColumn()), "1");
    EXPECT_EQ(Cell(0, page->PageColumn()), "");
    EXPECT_EQ(Colour(0), kOrange) << "a row without pages";
    EXPECT_TRUE(list->IsRowSelected(0));
    EXPECT_TRUE(page->GetDeleteAllButton()->IsEnabled());

    // The row is stored at once although it has no pages yet; orange is a hint to the user and
    // does not hold the entry back from the record.
    const PDTraysList stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front().Data.PrintType, ePDLPPSPrintType_InsertBlankSheet);
    EXPECT_EQ(stored.front().Data.MultipleInsertions, 1);
}

// As a user adds a setting: a real double click on the drawn hint of the
// new-row line, the toolkit's own menu answered with real keys; then the new
// row's tray through the menu again, as the dialog goes on.
TEST_F(TraysPage, TheRealMenuAddsASettingAndTheDialogGoesOn) {
    Open();
    wxRect line;
    // GetRowCount(true) counts the new-row line as well, so one less is that line's index: here 1
    // - 1 = 0.
    ASSERT_TRUE(list->GetCellRect(list->GetRowCount(true) - 1, 0, line));
    {
        // Made before the click, since the menu comes up during the click and needs its keys then.
        // The block ends its life before the results are checked.
        const RealMenuPick pick(*list, "Down Down Return");
        ClickAt(list, wxPoint(line.x + 40, line.y + line.height / 2), 2);
        EXPECT_TRUE(pick.Sent()) << "the menu came up";
    }
    ASSERT_EQ(list->GetRowCount(), 1);
    EXPECT_EQ(Cell(0, page->TypeColumn()), "Insert Blank Sheet");
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored().front().Data.PrintType, ePDLPPSPrintType_InsertBlankSheet);
    // The menu must leave no editor open, or the next click would be taken by it instead of
    // opening the tray menu.
    EXPECT_FALSE(list->IsEditing());

    // A click on the selected row's tray opens its menu at once.
    ASSERT_TRUE(list->IsRowSelected(0));
    {
        const RealMenuPick pick(*list, "Down Down Return");
        ClickAt(list, CellCentre(0, page->TrayColumn()));
        EXPECT_TRUE(pick.Sent()) << "the menu came up";
    }
    EXPECT_EQ(Cell(0, page->TrayColumn()), "Tray 1");
    ASSERT_EQ(Stored().size(), 1u);
    // The second pick changes the tray only; the type chosen through the first menu must still be
    // there.
    EXPECT_EQ(Stored().front().Data.Source, 1);
    EXPECT_EQ(Stored().front().Data.PrintType, ePDLPPSPrintType_InsertBlankSheet);
    EXPECT_TRUE(dialog->IsShown());
}

TEST_F(TraysPage, TypedPagesTakePagesFromOtherRows) {
    Open({Entry(ePDLPPSPrintType_PrintDoubleSided, {PDPageRange(1, 3)}),
          Entry(ePDLPPSPrintType_PrintDoubleSided, {PDPageRange(6, 8)})});
    ASSERT_EQ(list->GetRowCount(), 2);
    const int pages = page->PageColumn();

    // While typing the other row shows what it would lose; Escape restores it
    Edit(1, pages);
    ASSERT_TRUE(list->IsEditing());
    // 3-4 shares only page 3 with row 0's 1-3, so 1-2 would remain to it.
    RunCommand("xdotool type --delay 60 '3-4'");
    EXPECT_EQ(Colour(0), kOrange) << "some of its pages remain";
    RunCommand("xdotool key ctrl+a");
    // Ctrl+A selects the old text first, so that the typing replaces it. 1-9 covers all of 1-3 and
    // leaves row 0 nothing.
    RunCommand("xdotool type --delay 60 '1-9'");
    EXPECT_EQ(Colour(0), kRed) << "none of its pages remain";
    RunCommand("xdotool key Escape");
    // The colours while typing are a preview. Row 0's entry is untouched until the edit is
    // committed, so dropping the text brings its colour back.
    EXPECT_EQ(Colour(0), wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));

    // Committed, the other row keeps what is left or goes
    Edit(1, pages);
    RunCommand("xdotool key ctrl+a");
    // 3-8 takes page 3 from row 0, which is stored again as 1-2 and stays first, so the edited row
    // is still row 1 below.
    RunCommand("xdotool type --delay 60 '3-8'");
    RunCommand("xdotool key Return");
    ASSERT_EQ(list->GetRowCount(), 2);
    EXPECT_EQ(Stored().front().Pages.size(), 1u);
    EXPECT_EQ(PDRangesToString(Stored().front().Pages, nullptr, nullptr), "1-2");
    Edit(1, pages);
    RunCommand("xdotool key ctrl+a");
    // 1-8 now takes the remaining 1-2. A row that loses its last page to another is removed,
    // unlike a new row, which may stand without pages.
    RunCommand("xdotool type --delay 60 '1-8'");
    RunCommand("xdotool key Return");
    EXPECT_EQ(list->GetRowCount(), 1);
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(PDRangesToString(Stored().front().Pages, nullptr, nullptr), "1-8");
}

// The field holds 21,202 bytes: a count word, then 15 bytes for an entry
// with one page (or none) and no paper name, one byte more per letter of
// its name. An edit after which the rows no longer fit is refused, and the
// record keeps every row it held.
TEST_F(TraysPage, AnEditTheFieldCannotHoldIsRefusedAndTheStoredRowsStay) {
    // The name's length sets the size of the record to the byte, while the single page keeps the
    // rest of the entry at its fixed 15 bytes.
    const auto named = [](std::size_t letters, uint16_t onPage) {
        PDTraysEntry entry = Entry(ePDLPPSPrintType_PrintDoubleSided, {PDPageRange(onPage, onPage)});
        entry.Data.PaperName.assign(letters, 'p');
        return entry;
    };
    const PDTraysEntry five = Entry(ePDLPPSPrintType_PrintDoubleSided, {PDPageRange(5, 5)});
    // With 21,170 letters the first entry takes 21,185 bytes; the count word's 2 and a second
    // entry's 15 make 21,202, an exact fit. One more letter gives 21,203. Typing 5,7 makes a
    // second range, which costs 4 bytes more and gives 21,206, while 6 in place of 5 costs
    // nothing.
    const struct {
        const char* what;
        std::size_t letters;  // of the first row's paper name
        PDTraysList stored;
        const char* typed;  // into the second row's pages; none: a row of blank sheets added
        // One text for each row expected at the end; an empty text is a row without pages.
        std::vector<std::string> pagesAfter;
        bool refused;
    } cases[] = {
        {"a new row just fits", 21170, {named(21170, 1)}, nullptr, {"1", ""}, false},
        {"a new row one byte over", 21171, {named(21171, 1)}, nullptr, {"1"}, true},
        {"typed pages just fit", 21170, {named(21170, 1), five}, "6", {"1", "6"}, false},
        {"typed pages four bytes over", 21170, {named(21170, 1), five}, "5,7", {"1", "5"}, true},
    };
    for (const auto& c : cases) {
        // SetUp runs once for the whole test, so each further case closes the dialog of the one
        // before. The application lets go of it as top window before it is deleted, and the null
        // keeps the dead dialog from being taken for an open one.
        if (dialog) {
            app.SetTopWindow(nullptr);
            delete dialog;
            dialog = nullptr;
        }
        Open(c.stored);
        ASSERT_EQ(list->GetRowCount(), static_cast<int>(c.stored.size())) << c.what;
        if (c.typed) {
            Edit(1, page->PageColumn());
            ASSERT_TRUE(list->IsEditing()) << c.what;
            RunCommand("xdotool key ctrl+a");
            RunCommand(std::string("xdotool type --delay 60 '") + c.typed + "'");
            // The refusal shows before Return: the edited row is red exactly when the typed pages
            // would not fit.
            EXPECT_EQ(Colour(1) == kRed, c.refused) << c.what << ": the edited row while typed";
            // None of the typed pages is page 1, so the first row loses nothing, and the lack of
            // room must not be blamed on it.
            EXPECT_NE(Colour(0), kRed) << c.what << ": the other row while typed";
            RunCommand("xdotool key Return");
        } else {
            Pick("Insert Blank Sheet");
            // The index just past the last row is the new-row line, where a double click starts a
            // new entry.
            ClickAt(list, CellCentre(list->GetRowCount(), page->PageColumn()), 2);
        }

        // The record is read first and the rows are then held against the same expected list, so a
        // refused edit that lingers on screen fails as well as one that reaches the record.
        std::vector<std::string> stored;
        for (const PDTraysEntry& entry : Stored()) stored.push_back(PDRangesToString(entry.Pages, nullptr, nullptr));
        EXPECT_EQ(stored, c.pagesAfter) << c.what;
        ASSERT_EQ(list->GetRowCount(), static_cast<int>(c.pagesAfter.size())) << c.what << ": the rows are the record's";
        for (int row = 0; row < list->GetRowCount(); ++row)
            EXPECT_EQ(Cell(row, page->PageColumn()), c.pagesAfter[static_cast<std::size_t>(row)]) << c.what;
        EXPECT_EQ(Stored().front().Data.PaperName.size(), c.letters) << c.what;
    }
}

// The tab image shift hides tab data from the pages and the job, never from
// the record: the corrections a body setting makes, and an edit of a row,
// store every tab entry whole, and turning the shift off shows them again.
TEST_F(TraysPage, StoresUnderTheTabImageShiftKeepEveryTabEntryWhole) {
    // Kept unchanged as the measure for later checks. The two references point into it, so it has
    // to outlive every call of the lambda below.
    const PDTraysList handed = ChapterTabsAndAPunchedEntry();
    const PDTraysEntry& chapter = handed.front();
    const PDTraysEntry& onBody = *std::next(handed.begin());
    Open(handed);
    ASSERT_EQ(list->GetRowCount(), 3);

    // Every tab entry as it was stored, whatever the shift shows
    const auto tabsWhole = [&](const char* when, std::size_t entries) {
        const PDTraysList stored = Stored();
        EXPECT_EQ(stored.size(), entries) << when;
        // Counted apart from the total, so that a lost tab entry cannot be hidden by some other
        // entry in its place.
        int tabs = 0;
        for (const PDTraysEntry& entry : stored) {
            if (entry.Data.PrintType != ePDLPPSPrintType_Tab) continue;
            ++tabs;
            // Entries are matched by page, not by position, so the check does not depend on the
            // order in which they were stored.
            const PDTraysEntry& was = TabEntryPage(entry) == 3 ? chapter : onBody;
            EXPECT_EQ(entry.Pages.size(), 1u) << when;
            EXPECT_EQ(entry.Data.TabSub.PageMode, was.Data.TabSub.PageMode) << when;
            EXPECT_EQ(entry.Data.TabSub.Insert, was.Data.TabSub.Insert) << when;
            EXPECT_EQ(entry.Data.TabSub.TabPosition, was.Data.TabSub.TabPosition) << when;
            EXPECT_EQ(entry.Data.TabSub.GetText(), was.Data.TabSub.GetText()) << when;
            ASSERT_EQ(entry.Data.Insertions.size(), was.Data.Insertions.size()) << when;
            EXPECT_EQ(entry.Data.Insertions.front().GetText(), was.Data.Insertions.front().GetText()) << when;
        }
        EXPECT_EQ(tabs, 2) << when;
    };

    app.SetFeature<tCDTabImageShift>(ePDLTabImageShift_True);
    Settle();
    EXPECT_EQ(list->GetRowCount(), 2) << "the tab printed on the body is not shown";
    app.SetFeature<tCDStitch>(ePDLStitch_True);
    Settle();
    // Makes sure the stitch took hold; otherwise no correction would have been stored and the
    // check that follows would prove nothing.
    ASSERT_EQ(app.CoreData().Stitch.Get(), ePDLStitch_True);
    tabsWhole("after the stitch's correction", 3);

    // A row deleted under the shift: the punched one
    int punchedRow = -1;
    for (int row = 0; row < list->GetRowCount(); ++row)
        if (page->GetEntry(row)->Data.PrintType != ePDLPPSPrintType_Tab) punchedRow = row;
    ASSERT_GE(punchedRow, 0);
    ClickAt(list, CellCentre(punchedRow, page->TypeColumn()));
    RunCommand("xdotool key Delete");
    ASSERT_EQ(list->GetRowCount(), 1);
    // The list goes from two rows to one, the record from three entries to two: the hidden tab
    // must survive a store made from a list that does not show it.
    tabsWhole("after a row was deleted", 2);

    app.SetFeature<tCDTabImageShift>(ePDLTabImageShift_False);
    Settle();
    EXPECT_EQ(list->GetRowCount(), 2) << "the tab printed on the body shows again";
}

TEST_F(TraysPage, TabRowsShowTheirTabTrayAndTakeOnePage) {
    // A tab row's tray comes from the setting for its tab type and not from the entry's own
    // source, which is left at 0 here while the cell reads Tray 3.
    app.SetFeature<tCDTab2Tray>(ePDLTabTray_Tray3);
    PDTraysEntry tab = Entry(ePDLPPSPrintType_Tab, {PDPageRange(6, 6)});
    tab.Data.TabSub.TabType = ePDLTPPSTabType_Tab2;
    Open({tab});
    ASSERT_EQ(list->GetRowCount(), 1);
    EXPECT_EQ(Cell(0, page->TypeColumn()), "Tab");
    EXPECT_EQ(Cell(0, page->TrayColumn()), "Tray 3");
    EXPECT_EQ(Cell(0, page->SheetsColumn()), "");
    // The page column is left out on purpose: it is the one cell of these that a tab row lets the
    // user edit, as the next step does.
    for (int column : {page->TypeColumn(), page->TrayColumn(), page->SheetsColumn()})
        EXPECT_FALSE(list->IsCellEditable(0, column)) << column;

    Edit(0, page->PageColumn());
    RunCommand("xdotool key ctrl+a");
    // Of the pages 2, 3 and 4 only the last is kept.
    RunCommand("xdotool type --delay 60 '2-4'");
    RunCommand("xdotool key Return");
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(PDRangesToString(Stored().front().Pages, nullptr, nullptr), "4") << "a tab stands at one page";
}

TEST_F(TraysPage, OneRowAtMostInsertsBeforeTheFirstPage) {
    Open({Entry(ePDLPPSPrintType_InsertBlankBeforeFstPage, {}),
          Entry(ePDLPPSPrintType_PrintSingleSided, {PDPageRange(3, 3)})});
    ASSERT_EQ(list->GetRowCount(), 2);
    EXPECT_FALSE(list->IsCellEditable(0, page->PageColumn()));
    // Row 0 already has this type, so the item is offered in its unavailable form. The answer
    // picks it all the same, which shows that the list refuses the value itself and does not count
    // on the menu to block it.
    Pick(UnavailableItemText("Insert Blank Sheet before 1st page"));
    Edit(1, page->TypeColumn());
    EXPECT_TRUE(Offered(std::string(UnavailableItemText("Insert Blank Sheet before 1st page").utf8_str())));
    EXPECT_EQ(Cell(1, page->TypeColumn()), "Print (1-Sided)") << "the refused value changes nothing";
    EXPECT_EQ(Stored().back().Data.PrintType, ePDLPPSPrintType_PrintSingleSided);
}

TEST_F(TraysPage, APunchKindChosenForOneRowGoesToEveryPunchingRow) {
    PDTraysEntry a = Entry(ePDLPPSPrintType_PrintSingleSided, {PDPageRange(1, 1)});
    PDTraysEntry b = Entry(ePDLPPSPrintType_PrintSingleSided, {PDPageRange(2, 2)});
    PDTraysEntry c = Entry(ePDLPPSPrintType_PrintSingleSided, {PDPageRange(3, 3)});
    a.Data.Punch = ePDLPPSPunch_2holes;
    b.Data.Punch = ePDLPPSPunch_GBCStreampunch;
    // The row that does not punch is the counter-check: the new kind replaces another kind, but
    // must not turn punching on.
    c.Data.Punch = ePDLPPSPunch_None;
    Open({a, b, c});
    Pick("4-Hole");
    // Only row 0 is edited; row 1 follows although it held a different kind from the start.
    Edit(0, page->PunchColumn());
    EXPECT_EQ(Cell(0, page->PunchColumn()), "4-Hole");
    EXPECT_EQ(Cell(1, page->PunchColumn()), "4-Hole");
    EXPECT_EQ(Cell(2, page->PunchColumn()), "None");
    std::vector<int> punches;
    for (const PDTraysEntry& entry : Stored()) punches.push_back(entry.Data.Punch);
    EXPECT_EQ(punches, (std::vector<int>{ePDLPPSPunch_4holes, ePDLPPSPunch_4holes, ePDLPPSPunch_None}));
}

TEST_F(TraysPage, DeleteKeyButtonsAndClearAllStoreTheRest) {
    Open({Entry(ePDLPPSPrintType_PrintSingleSided, {PDPageRange(1, 1)}),
          Entry(ePDLPPSPrintType_PrintSingleSided, {PDPageRange(2, 2)}),
          Entry(ePDLPPSPrintType_PrintSingleSided, {PDPageRange(3, 3)})});
    EXPECT_FALSE(page->GetDeleteSelectedButton()->IsEnabled()) << "nothing selected";
    EXPECT_TRUE(page->GetDeleteAllButton()->IsEnabled());

    ClickAt(list, CellCentre(0, page->TypeColumn()));
    EXPECT_TRUE(page->GetDeleteSelectedButton()->IsEnabled());
    RunCommand("xdotool key Delete");
    ASSERT_EQ(list->GetRowCount(), 2);
    EXPECT_EQ(Stored().size(), 2u);
    // The rows move up after a deletion, so page 2 is now row 0 and page 3 row 1.
    EXPECT_EQ(Cell(0, page->PageColumn()), "2");

    ClickAt(list, CellCentre(1, page->TypeColumn()));
    // The button acts on the selected row, page 3, and leaves page 2 for the last step.
    ClickAt(page->GetDeleteSelectedButton(), wxPoint(5, 5));
    EXPECT_EQ(list->GetRowCount(), 1);
    EXPECT_EQ(Stored().size(), 1u);

    ClickAt(page->GetDeleteAllButton(), wxPoint(5, 5));
    EXPECT_EQ(list->GetRowCount(), 0);
    EXPECT_TRUE(Stored().empty());
    // With no rows left there is neither anything to delete nor a selection, so both buttons must
    // go off.
    EXPECT_FALSE(page->GetDeleteAllButton()->IsEnabled());
    EXPECT_FALSE(page->GetDeleteSelectedButton()->IsEnabled());
}

TEST_F(TraysPage, CollateGroupMarksEveryRowRedAndKeepsThem) {
    Open({Entry(ePDLPPSPrintType_PrintSingleSided, {PDPageRange(1, 1)}),
          Entry(ePDLPPSPrintType_InsertBlankSheet, {PDPageRange(2, 2)}, ePDLPPSSource_Tray2, 1)});
    app.SetFeature<tCDCollate>(ePDLCollate_Group);
    Settle();
    ASSERT_EQ(list->GetRowCount(), 2);
    EXPECT_EQ(Colour(0), kRed);
    EXPECT_EQ(Colour(1), kRed);
    // Red only marks the rows as having no effect for now. As the entries stay in the record,
    // going back to sorting makes the rows ordinary again.
    EXPECT_EQ(Stored().size(), 2u) << "nothing is removed";

    app.SetFeature<tCDCollate>(ePDLCollate_Sort);
    EXPECT_EQ(Colour(0), wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
}

TEST_F(TraysPage, UnitsThatAreMissingHideTheirColumnsAndReset) {
    PDTraysEntry stapled = Entry(ePDLPPSPrintType_PrintSingleSided, {PDPageRange(1, 1)});
    stapled.Data.Staple = ePDLPPSStaple_2Staple;
    stapled.Data.Punch = ePDLPPSPunch_2holes;
    Open({stapled});
    for (int column : {page->PunchColumn(), page->StapleColumn(), page->FinishStaplingColumn(), page->SheetsColumn()})
        EXPECT_FALSE(list->Model().IsColumnHidden(column)) << column;

    // One unit is taken away first, to show that the staple columns and the stored staple go with
    // it while the punch setting is left alone.
    app.SetInstallableStapler(0);
    EXPECT_TRUE(list->Model().IsColumnHidden(page->StapleColumn()));
    EXPECT_TRUE(list->Model().IsColumnHidden(page->FinishStaplingColumn()));
    EXPECT_FALSE(list->Model().IsColumnHidden(page->PunchColumn()));
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored().front().Data.Staple, ePDLPPSStaple_SameAsBody) << "the stored entry no longer staples";
    EXPECT_EQ(Stored().front().Data.Punch, ePDLPPSPunch_2holes);

    // The columns are checked only after all three units are gone, so this does not tell which
    // unit each column depends on.
    app.SetInstallableMultiHolePunch(0);
    app.SetInstallablePostInserter(0);
    app.SetInstallableMultiFolder(0);
    for (int column : {page->PunchColumn(), page->SheetsColumn()})
        EXPECT_TRUE(list->Model().IsColumnHidden(column)) << column;
    // Hiding a column is not enough: the stored value falls back to that of the body, so no entry
    // asks for a unit that is not there.
    EXPECT_EQ(Stored().front().Data.Punch, ePDLPPSPunch_SameAsBody);
}

TEST_F(TraysPage, ChapterPagesKeepTheLastThirtyAndFollowTheRecord) {
    Open();
    PDVTextCtrl* chapters = page->GetChapterPagesText();
    // The cast gives null both when no window has this name and when it is of another class, so
    // the check below covers both.
    auto* box = dynamic_cast<PDVCheckBox*>(page->FindWindow("TRAYSPPS_CHK_CHAPTERMODE"));
    ASSERT_TRUE(chapters);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetLabel(), "Chapter");

    // Chapters need two-sided printing; the box stores its feature and
    // wakes the pages
    app.SetFeature<tCDDuplex>(ePDLDuplex_True);
    ClickAt(box, wxPoint(8, box->GetSize().y / 2));
    EXPECT_EQ(app.CoreData().ChapterMode.Get(), ePDLChapterMode_True);
    EXPECT_TRUE(chapters->IsEnabled());

    ClickAt(chapters, wxPoint(10, chapters->GetSize().y / 2));
    // The letter is not accepted by the field, the comma is. The record follows while the user
    // types, though the field itself is left as typed.
    RunCommand("xdotool type --delay 40 '1-40,x'");
    EXPECT_EQ(chapters->GetValue(), "1-40,") << "the field is not rewritten while it has the focus";
    PDPageRangeList pages;
    unsigned long position = 0;
    PDReadRangeFromBuffer(app.CoreData().ChapterPages.bytes, tCDChapterPages::kWidth, position, pages);
    // 1-40 names forty pages, ten more than are kept. The first ten are dropped, which leaves
    // 11-40.
    EXPECT_EQ(PDRangesToString(pages, nullptr, nullptr), "11-40");

    // Focus elsewhere: a change of the record shows in the field
    ClickAt(list, wxPoint(10, 40));
    // Zeroed first, so that the bytes behind the two written ranges are defined when the whole
    // field is stored.
    unsigned char bytes[tCDChapterPages::kWidth] = {};
    // The reading above used the same variable as its place in the buffer, so it goes back to the
    // start before writing.
    position = 0;
    PDWriteRangeToBuffer(PDPageRangeList{PDPageRange(5, 5), PDPageRange(9, 12)}, bytes, tCDChapterPages::kWidth,
                         position);
    app.SetFeature<tCDChapterPages>(bytes);
    EXPECT_EQ(chapters->GetValue(), "5,9-12");

    // Without chapters the pages are disabled
    ClickAt(box, wxPoint(8, box->GetSize().y / 2));
    EXPECT_FALSE(chapters->IsEnabled());
}

TEST_F(TraysPage, LanguageSwitchRewritesTheCells) {
    Open({Entry(ePDLPPSPrintType_PrintSingleSided, {PDPageRange(1, 1)})});
    // Text and title are copied before the switch, since the list rewrites both in place.
    const std::string english = Cell(0, page->TypeColumn());
    const wxString title = list->Model().GetColumn(page->TypeColumn())->title;
    app.SetLanguage(1);
    EXPECT_NE(Cell(0, page->TypeColumn()), english);
    // Compared with the application's own text as well, because a cell that is merely different
    // could still be wrong.
    EXPECT_EQ(Cell(0, page->TypeColumn()), std::string(app.GetText(551).utf8_str()));
    EXPECT_NE(wxString::FromUTF8(list->Model().GetColumn(page->TypeColumn())->title), title);
    EXPECT_GE(list->Model().GetColumn(page->TypeColumn())->width, list->GetTextExtent(app.GetText(550)).x)
        << "the columns are measured again in the new language";
    // Back to the language in which the expected texts of the other tests are written.
    app.SetLanguage(0);
}

}  // namespace
