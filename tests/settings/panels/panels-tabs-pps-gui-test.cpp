// The page-specific tabs page in the real application and main dialog,
// under a virtual display: sections made, moved and merged by "Update",
// the page-mode and insert rules on the rows, deleting tab rows, the
// shifted tab image, the three-line tab text, the tab positions of a set,
// and the row accessors the tab list draws from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <wx/button.h>

#include "panels-gui-support.h"
#include "settings-support.h"
#include "settings/controls/controls-choice.h"
#include "settings/controls/controls-spin.h"
#include "settings/controls/controls-text.h"
#include "settings/controls/controls-tools-scroller.h"
#include "settings/panels/panels-tabs-pps.h"
#include "settings/panels/panels-tabs-tree.h"
#include "settings/panels/panels-trays-entry-rules.h"
#include "wx-test-support.h"

namespace {

using panels_test::ClickAt;
using panels_test::PageSpecificListTest;
using panels_test::RunCommand;

PDTraysEntry Tab(uint16_t page, const char* text = "", uint8_t mode = ePDLTPPSPageMode_Tab) {
    PDTraysEntry entry = NewTabEntry(page);
    entry.Data.TabSub.PageMode = mode;
    entry.Data.TabSub.SetText(text);
    return entry;
}

// Drives the page much as a user would but judges edits by the record: StoredTabs and Pages decode
// what was stored, not the tree the page holds, so an edit that changes just the rows on screen
// fails.
struct TabsPage : PageSpecificListTest<TabsPPSPanel> {
    // The dialog on screen with this page shown, the record holding list.
    void Open(const PDTraysList& stored = {}) {
        PageSpecificListTest::Open(stored);
        // A failed ASSERT ends only the function it stands in, so a page that is still null has to
        // be caught here before it is dereferenced.
        if (!page) return;
        ASSERT_TRUE(page->GetTabList());
    }
    PDTraysList StoredTabs() const { return TabTreeOf(DecodeStoredList(app.CoreData())); }

    // The user's ways in: a click on a row, a choice picked, a spin typed.
    void ClickRow(long row) {
        // Aims 8 pixels in from the row's left edge and at half its height, so the click lands
        // inside the row whatever its height.
        wxRect rect = page->GetTabList()->GetItemRect(static_cast<size_t>(row));
        ClickAt(page->GetTabList(), rect.GetPosition() + wxPoint(8, rect.height / 2));
    }
    void Choose(PDVChoice* choice, int item) {
        // A disabled choice fails here instead of being set from code, so each use also checks
        // that the page lets the user change it. The ASSERT ends just this helper; the test itself
        // goes on.
        ASSERT_TRUE(choice && choice->IsEnabled());
        panels_test::Choose(choice, item);
    }
    void Type(PDVSpinCtrl* spin, const std::string& text) { panels_test::TypeInto(spin, text); }
    void Sections(const std::string& text) {
        // ChangeValue sends no text event in wxWidgets, so it is the press of the update button
        // that applies the new sections.
        page->GetSectionsText()->ChangeValue(wxString::FromUTF8(text.c_str()));
        panels_test::PressButton(page->GetUpdateButton());
        Settle();
    }
    void Delete() {
        panels_test::PressButton(page->GetDeleteButton());
        Settle();
    }
    // This text has a comma after the last page too, unlike the one in the sections field: pages 3
    // and 7 give "3,7," here and "3,7" there. Without tabs it is empty.
    std::string Pages() const { return TabSectionsText(StoredTabs()); }
};

TEST_F(TabsPage, UpdateMakesMovesAndMergesSections) {
    Open();
    EXPECT_EQ(page->GetTabList()->GetItemCount(), 0u);
    // The order typed does not matter: the entries end up in ascending page order, and the field
    // is rewritten to match.
    Sections("7, 3");
    EXPECT_EQ(Pages(), "3,7,");
    EXPECT_EQ(page->GetSectionsText()->GetValue(), "3,7");
    EXPECT_EQ(page->GetTabList()->GetItemCount(), 2u);
    for (const PDTraysEntry& entry : StoredTabs()) {
        EXPECT_EQ(entry.Data.TabSub.TabType, ePDLTPPSTabType_Tab1);
        EXPECT_EQ(entry.Data.TabSub.TabPosition, 0);
        EXPECT_EQ(entry.Data.TabSub.PageMode, ePDLTPPSPageMode_Tab);
    }
    EXPECT_EQ(page->GetTabList()->GetSelection(), 0) << "the first row is selected";

    // Give the entries texts, then move and merge them
    page->GetTabText()->SetValue("three", true);
    // The text field edits the selected row, so the second row must be selected before its text is
    // set. Row 0 was already selected by the update.
    ClickRow(1);
    page->GetTabText()->SetValue("seven", true);
    Sections("4,8");
    ASSERT_EQ(Pages(), "4,8,");
    EXPECT_EQ(StoredTabs().front().Data.TabSub.GetText(), "three")
        << "equal counts: settings follow in order";
    Sections("4,5,8");
    EXPECT_EQ(Pages(), "4,5,8,");
    // None of 4, 5 and 8 is in the new list, so one entry moves to 9 and the other two go. The one
    // kept is the first, which began on page 3 and moved to 4, hence its text.
    Sections("9");
    ASSERT_EQ(Pages(), "9,");
    EXPECT_EQ(StoredTabs().front().Data.TabSub.GetText(), "three") << "the first unmatched entry moves";
    Sections("");
    EXPECT_EQ(Pages(), "") << "no pages remove every entry";
}

TEST_F(TabsPage, TabsTakeTheirPagesFromTheTraysEntries) {
    PDTraysEntry trays;
    trays.Data.PrintType = ePDLPPSPrintType_PrintDoubleSided;
    trays.Pages = {PDPageRange(1, 6)};
    Open({trays});
    // Pages 2 and 5 leave the range 1-6, which splits into 1, 3-4 and 6, so no page belongs to two
    // entries. The record then holds the trays entry first and the two tab entries after it.
    Sections("2,5");
    const PDTraysList stored = DecodeStoredList(app.CoreData());
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(PDRangesToString(stored.front().Pages, nullptr, nullptr), "1,3-4,6");
}

TEST_F(TabsPage, PrintOnBodyInsertsATabBeforeThePage) {
    PDTraysEntry entry = Tab(4);
    entry.Data.TabSub.TabType = ePDLTPPSTabType_Tab2;
    Open({entry});
    ClickRow(0);
    // The page mode value serves as the item index. Choosing NoTab makes page 4 a page printed on
    // the body and puts one inserted tab in front of it, so the single row becomes two.
    Choose(page->GetPageModeChoice(), ePDLTPPSPageMode_NoTab);
    EXPECT_EQ(page->GetTabList()->GetItemCount(), 2u) << "the tab row, then the page row";
    const PDTraysEntry stored = StoredTabs().front();
    EXPECT_EQ(stored.Data.TabSub.Insert, ePDLTPPSInsert_Before);
    ASSERT_EQ(stored.Data.Insertions.size(), 1u);
    EXPECT_EQ(stored.Data.Insertions.front().TabType, ePDLTPPSTabType_Tab2) << "the tab takes the page's kind";
    EXPECT_EQ(stored.Data.TabSub.TabType, ePDLTPPSTabType_Tab1);

    // The same row, now the tab's, takes tab settings but no page mode
    EXPECT_EQ(page->GetTabList()->GetSelection(), 0);
    EXPECT_TRUE(page->GetTabTypeChoice()->IsEnabled());
    EXPECT_EQ(page->GetTabTypeChoice()->GetSelection(), ePDLTPPSTabType_Tab2);
    EXPECT_FALSE(page->GetPageModeChoice()->IsEnabled());

    // The page row takes none
    ClickRow(1);
    EXPECT_EQ(page->GetInsertChoice()->GetSelection(), ePDLTPPSInsert_Before);
    EXPECT_FALSE(page->GetTabTypeChoice()->IsEnabled());
    EXPECT_FALSE(page->GetTabPositionChoice()->IsEnabled());
    EXPECT_FALSE(page->GetTabText()->IsEnabled());
    // The number of inserted tabs belongs to the page row, so it stays open there while the
    // settings of a single tab are closed.
    EXPECT_TRUE(page->GetInsertionsSpin()->IsEnabled());
}

// Both cases bring the entry to one page row followed by three inserted tabs, then delete the tabs
// one by one. An entry whose page is itself a tab survives with its insert off; one whose page is
// printed on the body has no tab left, so the whole entry goes.
TEST_F(TabsPage, DeletingTabRowsEndsTheInsertOrTheEntry) {
    const struct {
        uint8_t mode;
        std::size_t entriesLeft;
    } cases[] = {{ePDLTPPSPageMode_Tab, 1}, {ePDLTPPSPageMode_NoTab, 0}};
    for (const auto& c : cases) {
        Open({Tab(2)});
        ClickRow(0);
        if (c.mode == ePDLTPPSPageMode_NoTab) Choose(page->GetPageModeChoice(), ePDLTPPSPageMode_NoTab);
        // The insert choice has to be set on the page row, and its place differs: page 2 is on row
        // 0 in the first case, but on row 1 in the second, where choosing NoTab has put a tab
        // before it.
        ClickRow(TabPageRow(page->GetTabTree(), 2));
        Choose(page->GetInsertChoice(), ePDLTPPSInsert_After);
        Type(page->GetInsertionsSpin(), "3");
        ASSERT_EQ(page->GetTabList()->GetItemCount(), 4u) << "the page row, then three tab rows";
        EXPECT_EQ(TabPageRow(page->GetTabTree(), 2), 0);
        for (int left = 3; left > 0; --left) {
            // The page stays on row 0 and the remaining tabs close up behind it, so row 1 is a tab
            // on each pass.
            ClickRow(1);
            Delete();
        }
        ASSERT_EQ(StoredTabs().size(), c.entriesLeft) << int(c.mode);
        if (c.entriesLeft) {
            EXPECT_EQ(StoredTabs().front().Data.TabSub.Insert, ePDLTPPSInsert_Off);
        }
        // Each pass opens a dialog of its own. The application must let go of the old one before
        // it is deleted, and the fixture's pointer is cleared so that it does not dangle.
        app.SetTopWindow(nullptr);
        delete dialog;
        dialog = nullptr;
    }
}

TEST_F(TabsPage, AShiftedTabImageKeepsPageRowsOnTheirTabs) {
    app.SetFeature<tCDTabImageShift>(ePDLTabImageShift_True);
    PDTraysEntry onTab = Tab(3, "kept");
    onTab.Data.TabSub.Insert = ePDLTPPSInsert_After;
    onTab.Data.Insertions.emplace_back();
    // Without the shift these entries would fill three rows: page 3, its inserted tab and page 6.
    // With it the inserted tab and the page printed on the body have no row.
    Open({onTab, Tab(6, "", ePDLTPPSPageMode_NoTab)});
    ASSERT_EQ(page->GetTabList()->GetItemCount(), 1u) << "only the page row of the entry printed on its tab";
    ClickRow(0);
    EXPECT_TRUE(page->GetCurrentPageSpin()->IsEnabled());
    EXPECT_TRUE(page->GetTabTypeChoice()->IsEnabled());
    for (wxWindow* window :
         {static_cast<wxWindow*>(page->GetPageModeChoice()), static_cast<wxWindow*>(page->GetInsertChoice()),
          static_cast<wxWindow*>(page->GetInsertionsSpin()),
          static_cast<wxWindow*>(page->GetTabPositionChoice()), static_cast<wxWindow*>(page->GetTabText())})
        EXPECT_FALSE(window->IsEnabled()) << window->GetName();
    // The entry was opened with a text, so the empty field shows that the shift hides it.
    EXPECT_EQ(page->GetTabText()->GetValue(), "");
}

// What the shift hides stays in the record through the edits the shifted
// page allows: a kind of tab chosen, the page moved, a section added.
TEST_F(TabsPage, AShiftedTabImageHidesButKeepsTheTabData) {
    app.SetFeature<tCDTabImageShift>(ePDLTabImageShift_True);
    PDTraysEntry chapter = Tab(3, "Chapter 1");
    chapter.Data.TabSub.TabPosition = 2;
    chapter.Data.TabSub.Insert = ePDLTPPSInsert_After;
    chapter.Data.Insertions.emplace_back();
    chapter.Data.Insertions.back().SetText("Inserted");
    const PDTraysEntry onBody = Tab(6, "", ePDLTPPSPageMode_NoTab);
    Open({chapter, onBody});
    ASSERT_EQ(page->GetTabList()->GetItemCount(), 1u);

    ClickRow(0);
    Choose(page->GetTabTypeChoice(), ePDLTPPSTabType_Tab2);
    ClickRow(0);
    Type(page->GetCurrentPageSpin(), "4");
    // Page 6 is missing from the typed list, yet its entry must survive: it has no row while the
    // shift is on, so leaving it out is no request to delete it. Page 4 matches the moved chapter
    // and 9 is new, which makes three entries.
    Sections("4,9");
    const PDTraysList stored = StoredTabs();
    ASSERT_EQ(stored.size(), 3u) << "the moved chapter, the new section and the tab printed on the body";
    const PDTraysEntry& moved = stored.front();
    EXPECT_EQ(TabEntryPage(moved), 4);
    EXPECT_EQ(moved.Data.TabSub.TabType, ePDLTPPSTabType_Tab2) << "the user's choice";
    EXPECT_EQ(moved.Data.TabSub.GetText(), "Chapter 1");
    EXPECT_EQ(moved.Data.TabSub.TabPosition, 2);
    EXPECT_EQ(moved.Data.TabSub.Insert, ePDLTPPSInsert_After);
    ASSERT_EQ(moved.Data.Insertions.size(), 1u);
    EXPECT_EQ(moved.Data.Insertions.front().GetText(), "Inserted");
    EXPECT_EQ(TabEntryPage(*std::next(stored.begin())), 6);
    EXPECT_EQ(std::next(stored.begin())->Data.TabSub.PageMode, ePDLTPPSPageMode_NoTab);
    EXPECT_EQ(TabEntryPage(stored.back()), 9);
    EXPECT_EQ(stored.back().Data.TabSub.GetText(), "");

    // The shift turned off on another page: back here, every row again
    app.SetFeature<tCDTabImageShift>(ePDLTabImageShift_False);
    // Leaving for the first page of the table and coming back makes the page show its rows under
    // the changed setting. The next check also proves that the same page object returns, so the
    // pointer used below still holds.
    ASSERT_TRUE(settings_test::ShowPage(*dialog, dialog->PanelTable().front().className));
    ASSERT_EQ(settings_test::ShowPage(*dialog, "TabsPPSPanel"), page);
    EXPECT_EQ(page->GetTabList()->GetItemCount(), 4u) << "4, its tab, 6, 9";
}

// An edit with which the tabs no longer fit the record is refused: a beep,
// and the rows are the record's again, none cut off.
TEST_F(TabsPage, AnEditTheFieldCannotHoldIsRefusedAndTheStoredTabsStay) {
    // Twenty-one tabs that fill the field to its last byte
    PDTraysList full;
    for (uint16_t number = 1; number <= 21; ++number) full.push_back(Tab(number));
    // Searches for the smallest size that takes the whole list. A successful call is not enough by
    // itself; rest must also have reached the end of the list.
    unsigned long size = 2;
    PDTraysList::const_iterator rest;
    while (!PDEncodeFromList(full, nullptr, size, &rest) || rest != full.end()) ++size;
    // The padding takes up the bytes still free, kWidth less the size found. The two checks below
    // prove the fit: the list encodes in kWidth bytes but not in one byte less, so there is no
    // room for another tab.
    full.front().Data.PaperName.assign(tCDPageSpecificTrays::kWidth - size, 'p');
    ASSERT_TRUE(PDEncodeFromList(full, nullptr, tCDPageSpecificTrays::kWidth, nullptr));
    ASSERT_FALSE(PDEncodeFromList(full, nullptr, tCDPageSpecificTrays::kWidth - 1, nullptr));
    Open(full);
    ASSERT_EQ(page->GetTabList()->GetItemCount(), 21u);

    // Page 22 needs one more entry in a full field. The edit is refused as a whole, so the 21
    // stored tabs stay as they were.
    Sections("1-22");
    EXPECT_EQ(StoredTabs().size(), 21u);
    std::string pages;
    for (int n = 1; n <= 21; ++n) pages += std::to_string(n) + ",";
    EXPECT_EQ(Pages(), pages);
    EXPECT_EQ(page->GetTabList()->GetItemCount(), 21u) << "the rows are the record's";
    EXPECT_EQ(page->GetSectionsText()->GetValue(), "1-21");
    // The long name is still whole, so nothing was shortened to make room.
    EXPECT_EQ(StoredTabs().front().Data.PaperName.size(), full.front().Data.PaperName.size());
}

TEST_F(TabsPage, FourTypedLinesKeepThree) {
    Open({Tab(5)});
    ClickRow(0);
    // xdotool sends its keys to the window that has the focus, so the focus must have arrived
    // before the typing starts.
    page->GetTabText()->SetFocus();
    Settle();
    RunCommand(
        "xdotool type --delay 40 'one' && xdotool key Return && xdotool type --delay 40 'two' && "
        "xdotool key Return");
    // The second Return opens a third line, still empty, so the text is now at the limit of three
    // lines.
    EXPECT_EQ(page->GetTabText()->GetValue(), "one\ntwo\n")
        << "a line break stays while fewer than three lines";

    // Four lines at once (as pasted) keep three
    page->GetTabText()->SetValue("one\ntwo\nthree\nfour", true);
    Settle();
    EXPECT_EQ(page->GetTabText()->GetValue(), "one\ntwo\nthree");
    EXPECT_EQ(StoredTabs().front().Data.TabSub.GetText(), "one\ntwo\nthree");
}

TEST_F(TabsPage, TabPositionsFollowTheSetOfTheItemsKind) {
    app.SetFeature<tCDTab2NumOfTabs>(5);
    PDTraysEntry entry = Tab(8);
    entry.Data.TabSub.TabType = ePDLTPPSTabType_Tab2;
    entry.Data.TabSub.TabPosition = 2;
    Open({entry});
    ClickRow(0);
    PDVChoice* positions = page->GetTabPositionChoice();
    // Item 0 continues the previous page and items 1 to 5 are the tabs of the set, so the item
    // index is the stored position: picking item 4 stores 4. The five comes from the tab count set
    // above for Tab2, the kind of this entry.
    ASSERT_EQ(positions->GetCount(), 6u);
    EXPECT_EQ(positions->GetString(0), "Continue the Previous Page");
    EXPECT_EQ(positions->GetString(1), "1 / 5");
    EXPECT_EQ(positions->GetString(5), "5 / 5");
    EXPECT_EQ(positions->GetSelection(), 2);
    Choose(positions, 4);
    EXPECT_EQ(StoredTabs().front().Data.TabSub.TabPosition, 4);
}

TEST_F(TabsPage, CurrentPageMovesToAFreePageOnly) {
    Open({Tab(3, "three"), Tab(7, "seven")});
    ClickRow(0);
    Type(page->GetCurrentPageSpin(), "7");
    EXPECT_EQ(Pages(), "3,7,") << "a page another entry has is not taken";
    ClickRow(0);
    Type(page->GetCurrentPageSpin(), "9");
    EXPECT_EQ(Pages(), "7,9,");
    EXPECT_EQ(page->GetSectionsText()->GetValue(), "7,9");
    // Moving page 3 to 9 puts its entry behind page 7, so its row changes from 0 to 1 and the
    // selection has to follow it.
    EXPECT_EQ(page->GetTabList()->GetSelection(), 1) << "the moved page stays selected";
}

TEST_F(TabsPage, RowAccessorsAndTheTabColumn) {
    PDTraysEntry entry = Tab(2);
    entry.Data.TabSub.Insert = ePDLTPPSInsert_Before;
    entry.Data.Insertions.emplace_back();
    Open({entry, Tab(5)});
    const int count = static_cast<int>(page->GetTreeRowCount());
    // Page 2 takes two rows, its inserted tab on row 0 and the page itself on row 1; page 5 is on
    // row 2.
    ASSERT_EQ(count, 3);
    // These are the nearest values outside the valid rows 0 to 2, namely -1 and 3. Both accessors
    // answer them with null.
    for (int row : {-1, count}) {
        EXPECT_EQ(page->GetRowEntry(row), nullptr) << row;
        EXPECT_EQ(page->GetRowItem(row), nullptr) << row;
    }
    // The row of an inserted tab leads to the entry that owns it. GetRowItem tells the two apart:
    // the entry's own item stands for the page and is found on row 1.
    EXPECT_EQ(page->GetRowEntry(0), page->FirstEntry());
    EXPECT_EQ(page->GetRowItem(1), &page->FirstEntry()->item) << "the page row after its tab";
    EXPECT_EQ(page->GetRowItem(2), &page->LastEntry()->item);
    EXPECT_EQ(PDVTabListBox::FindTabTreeSource(page->GetTabList()), page) << "the list draws from its page";
    EXPECT_GT(page->GetColumnX(), 0);
    EXPECT_GT(page->GetColumnWidth(), 30);

    // Without the header the column has its fallback place
    TabsPPSPanel bare;
    EXPECT_EQ(bare.GetColumnX(), 20);
    EXPECT_EQ(bare.GetColumnWidth(), 30);
}

}  // namespace
