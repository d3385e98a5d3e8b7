// The tab tree of the page-specific tabs page without a display: rows and
// their accessors, sections moved and merged, items deleted, the page-mode
// and insert rules, the four-line text cut, the merge into the stored list
// and what the tab image shift hides and gives back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/panels/panels-tabs-tree.h"
#include "tab-list-support.h"

namespace {

// A tab entry at page whose position tells it apart, inserting count items
// with insert.
PDTraysEntry Tab(uint16_t page, uint8_t mark = 0, uint8_t insert = ePDLTPPSInsert_Off, std::size_t count = 0) {
    PDTraysEntry entry = NewTabEntry(page);
    entry.Data.TabSub.TabPosition = mark;
    entry.Data.TabSub.Insert = insert;
    for (std::size_t i = 0; i < count; ++i) {
        PDTabSubData item;
        item.TabPosition = static_cast<uint8_t>(10 + i);
        entry.Data.Insertions.push_back(item);
    }
    return entry;
}

// Pages of the tree, each with its entry's mark: "3:1 7:2".
std::string Describe(const PDTraysList& tree) {
    std::string text;
    for (const PDTraysEntry& entry : tree) {
        if (!text.empty()) text += ' ';
        text += std::to_string(TabEntryPage(entry)) + ":" + std::to_string(entry.Data.TabSub.TabPosition);
    }
    return text;
}

PDPageRangeList Pages(std::initializer_list<uint16_t> pages) {
    PDPageRangeList list;
    for (uint16_t page : pages) list.push_back(PDPageRange(page, page));
    return list;
}

// What each row shows: "P3" for the page item of page 3, "T3.1" for the
// second tab item of the entry at page 3.
std::vector<std::string> RowsOf(const PDTraysList& tree) {
    std::vector<std::string> rows;
    for (long row = 0; row < static_cast<long>(TabTreeRowCount(tree)); ++row) {
        const TabRowRef ref = FindTabRow(tree, row);
        if (!ref.entry) {
            rows.push_back("-");
            continue;
        }
        const std::string page = std::to_string(TabEntryPage(*ref.entry));
        rows.push_back(ref.tabIndex < 0 ? "P" + page : "T" + page + "." + std::to_string(ref.tabIndex));
    }
    return rows;
}

TEST(TabTreeRows, EachInsertKindOrdersItsRows) {
    PDTraysList tree{Tab(2, 0, ePDLTPPSInsert_Before, 2), Tab(5), Tab(9, 0, ePDLTPPSInsert_After, 1)};
    EXPECT_EQ(TabTreeRowCount(tree), 6u);
    EXPECT_EQ(RowsOf(tree), (std::vector<std::string>{"T2.0", "T2.1", "P2", "P5", "P9", "T9.0"}));
    EXPECT_EQ(TabPageRow(tree, 2), 2);
    EXPECT_EQ(TabPageRow(tree, 9), 4);
    EXPECT_EQ(TabPageRow(tree, 4), -1);
    EXPECT_EQ(TabPageRow(tree, 0), -1);
    EXPECT_EQ(TabItemRow(tree, &tree.back().Data.Insertions.front()), 5);
    EXPECT_EQ(TabItemPage(tree, &tree.front().Data.Insertions.back()), 2);
    EXPECT_EQ(TabSectionsText(tree), "2,5,9,");
    EXPECT_TRUE(IsTabPageFree(tree, 3));
    EXPECT_FALSE(IsTabPageFree(tree, 5));
    EXPECT_FALSE(IsTabPageFree(tree, 0));
    EXPECT_FALSE(IsTabPageFree(tree, 10000));
}

TEST(TabTreeRows, AccessorsOutOfRangeGiveNothing) {
    PDTraysList tree{Tab(2, 0, ePDLTPPSInsert_After, 1), Tab(5)};
    const long count = static_cast<long>(TabTreeRowCount(tree));
    for (long row : {-1L, count, count + 5}) {
        EXPECT_EQ(TabRowEntry(tree, row), nullptr) << row;
        EXPECT_EQ(FindTabRow(tree, row).item, nullptr) << row;
    }
    EXPECT_EQ(TabRowEntry(PDTraysList(), 0), nullptr);
    EXPECT_EQ(TabItemRow(tree, nullptr), -1);
    PDTabSubData stranger;
    EXPECT_EQ(TabItemRow(tree, &stranger), -1);
    EXPECT_EQ(TabItemPage(tree, &stranger), 0);

    // An insert outside Off, Before and After: the entry search stops, the
    // item search counts its page row alone.
    tree.front().Data.TabSub.Insert = 3;
    EXPECT_EQ(TabRowEntry(tree, 0), nullptr);
    EXPECT_EQ(TabRowEntry(tree, 1), nullptr);
    EXPECT_EQ(FindTabRow(tree, 0).item, &tree.front().Data.TabSub);
    EXPECT_EQ(FindTabRow(tree, 1).item, &tree.back().Data.TabSub);
}

struct SectionsCase {
    const char* meaning;
    std::vector<PDTraysEntry> entries;
    std::vector<uint16_t> pages;
    const char* expected;
};

TEST(TabTreeSections, EntriesFollowTheNewPages) {
    const SectionsCase cases[] = {
        {"an empty tree gets new entries", {}, {3, 7}, "3:0 7:0"},
        {"as many pages as entries: settings move in order", {Tab(3, 1), Tab(7, 2)}, {4, 8}, "4:1 8:2"},
        {"pages that stay keep their entries; a new page gets a new one", {Tab(3, 1), Tab(7, 2)}, {3, 4, 7},
         "3:1 4:0 7:2"},
        {"the new mean above the old: the first unmatched entry moves, the rest go", {Tab(3, 1), Tab(7, 2)}, {8},
         "8:1"},
        {"the old mean above the new: the first page takes its nearest entry", {Tab(10, 1), Tab(20, 2)}, {1},
         "1:1"},
        {"each free page takes the nearest of the first unmatched entries", {Tab(5, 1), Tab(9, 2)}, {10, 11, 12},
         "10:1 11:2 12:0"},
        {"no pages remove every entry", {Tab(3, 1), Tab(7, 2)}, {}, ""},
    };
    for (const SectionsCase& c : cases) {
        PDTraysList tree(c.entries.begin(), c.entries.end());
        PDPageRangeList pages;
        for (uint16_t page : c.pages) pages.push_back(PDPageRange(page, page));
        ApplyTabSections(tree, pages);
        EXPECT_EQ(Describe(tree), c.expected) << c.meaning;
        for (const PDTraysEntry& entry : tree) EXPECT_EQ(entry.Data.PrintType, ePDLPPSPrintType_Tab) << c.meaning;
    }
}

TEST(TabTreeSections, RangesExpandToSinglePages) {
    PDTraysList tree;
    ApplyTabSections(tree, PDPageRangeList{PDPageRange(4, 6), PDPageRange(9, 9)});
    EXPECT_EQ(Describe(tree), "4:0 5:0 6:0 9:0");
    EXPECT_EQ(TabSectionPages(tree).size(), 4u);
}

TEST(TabTreeItems, PrintOnBodyInsertsOneTabOfThePagesKind) {
    PDTraysEntry entry = Tab(3);
    entry.Data.TabSub.TabType = ePDLTPPSTabType_Tab2;
    SetTabPageMode(entry, ePDLTPPSPageMode_NoTab);
    EXPECT_EQ(entry.Data.TabSub.Insert, ePDLTPPSInsert_Before);
    ASSERT_EQ(entry.Data.Insertions.size(), 1u);
    EXPECT_EQ(entry.Data.Insertions.front().TabType, ePDLTPPSTabType_Tab2);
    EXPECT_EQ(entry.Data.TabSub.TabType, ePDLTPPSTabType_Tab1);

    // Insert Off again: the sheets go and the page prints on its tab
    SetTabInsert(entry, ePDLTPPSInsert_Off, 3);
    EXPECT_TRUE(entry.Data.Insertions.empty());
    EXPECT_EQ(entry.Data.TabSub.PageMode, ePDLTPPSPageMode_Tab);
}

TEST(TabTreeItems, InsertionsFollowTheCountWithTheLastItemsKind) {
    PDTraysEntry entry = Tab(3);
    SetTabInsert(entry, ePDLTPPSInsert_After, 1);
    entry.Data.Insertions.back().TabType = ePDLTPPSTabType_Tab2;
    ResizeTabItems(entry, 3);
    ASSERT_EQ(entry.Data.Insertions.size(), 3u);
    EXPECT_EQ(entry.Data.Insertions.back().TabType, ePDLTPPSTabType_Tab2);
    EXPECT_EQ(entry.Data.Insertions.back().GetText(), "");
    ResizeTabItems(entry, 1);
    EXPECT_EQ(entry.Data.Insertions.size(), 1u);
}

TEST(TabTreeItems, DeletingTheLastTabItemEndsTheInsertOrTheEntry) {
    // Printed on the tab: the entry stays without insertions
    PDTraysList tree{Tab(3, 1, ePDLTPPSInsert_After, 2), Tab(7, 2)};
    ASSERT_TRUE(DeleteTabItem(tree, &tree.front().Data.Insertions.front()));
    ASSERT_TRUE(DeleteTabItem(tree, &tree.front().Data.Insertions.front()));
    EXPECT_EQ(tree.front().Data.TabSub.Insert, ePDLTPPSInsert_Off);
    EXPECT_EQ(Describe(tree), "3:1 7:2");

    // Printed on the body: the entry goes with its last tab
    tree.front().Data.TabSub.Insert = ePDLTPPSInsert_Before;
    tree.front().Data.TabSub.PageMode = ePDLTPPSPageMode_NoTab;
    tree.front().Data.Insertions.emplace_back();
    ASSERT_TRUE(DeleteTabItem(tree, &tree.front().Data.Insertions.front()));
    EXPECT_EQ(Describe(tree), "7:2");

    // A page item takes its entry along; an unknown item changes nothing
    ASSERT_TRUE(DeleteTabItem(tree, &tree.front().Data.TabSub));
    EXPECT_TRUE(tree.empty());
    PDTabSubData stranger;
    EXPECT_FALSE(DeleteTabItem(tree, &stranger));
    EXPECT_FALSE(DeleteTabItem(tree, nullptr));
}

TEST(TabTreeText, FourLinesAreCutToThree) {
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"one\ntwo\nthree\nfour", "one\ntwo\nthree"},
        {"one\ntwo\nthree\n", "one\ntwo\nthree"},
        {"one\ntwo\n", "one\ntwo\n"},
        {"one\r\ntwo", "one\ntwo"},
        {"one\rtwo\r", "one\ntwo\n"},
        {"\n\none\n\n\ntwo", "one\ntwo"},
        {"", ""},
        {"\n", ""},
        {"\xE3\x81\x82\n\xE3\x81\x84", "\xE3\x81\x82\n\xE3\x81\x84"},
    };
    for (const auto& c : cases) EXPECT_EQ(CutTabText(c.typed), c.kept) << c.typed;
}

TEST(TabTreeStore, TabsTakeTheirPagesFromTheOtherEntries) {
    PDTraysEntry trays;
    trays.Data.PrintType = ePDLPPSPrintType_PrintDoubleSided;
    trays.Pages = {PDPageRange(1, 5)};
    PDTraysEntry coveredTrays;
    coveredTrays.Data.PrintType = ePDLPPSPrintType_PrintSingleSided;
    coveredTrays.Pages = {PDPageRange(7, 7)};
    PDTraysList stored{trays, coveredTrays, Tab(9, 5)};
    const PDTraysList tree{Tab(3, 1), Tab(7, 2)};

    const PDTraysList merged = MergeTabTree(stored, tree);
    ASSERT_EQ(merged.size(), 4u);
    auto it = merged.begin();
    EXPECT_EQ(PDRangesToString(it->Pages, nullptr, nullptr), "1-2,4-5");
    ++it;
    EXPECT_TRUE(it->Pages.empty()) << "an entry left without pages stays";
    ++it;
    EXPECT_EQ(Describe(PDTraysList(it, merged.end())), "3:1 7:2") << "the old tab entries are replaced";
}

TEST(TabTreeStore, TheTreeHoldsTheSortedTabEntriesOnly) {
    PDTraysEntry trays;
    trays.Data.PrintType = ePDLPPSPrintType_InsertBlankSheet;
    trays.Pages = Pages({4});
    const PDTraysList tree = TabTreeOf(PDTraysList{Tab(8, 2), trays, Tab(2, 1)});
    EXPECT_EQ(Describe(tree), "2:1 8:2");
}

// The shifted tree shows what the job prints; given back, the tree holds
// every entry whole with the user's own changes, and an entry printed on
// the body gives way only to a tab the user put on its page.
TEST(TabTreeShift, WhatTheShiftHidesComesBackWithTheUsersChanges) {
    const PDTraysList stored = ChapterTabsAndAPunchedEntry();
    PDTraysList tree;
    HiddenTabData hidden;
    ShowTabTree(stored, true, tree, hidden);
    ASSERT_EQ(tree.size(), 1u) << "the entry printed on the body is not shown";
    EXPECT_EQ(tree.front().Data.TabSub.GetText(), "");
    EXPECT_TRUE(tree.front().Data.Insertions.empty());

    tree.front().Data.TabSub.TabType = ePDLTPPSTabType_Tab2;
    SetTabEntryPage(tree.front(), 4);
    PDTraysList whole = UnhiddenTabTree(tree, hidden);
    ASSERT_EQ(whole.size(), 2u);
    EXPECT_EQ(TabEntryPage(whole.front()), 4);
    EXPECT_EQ(whole.front().Data.TabSub.TabType, ePDLTPPSTabType_Tab2);
    EXPECT_EQ(whole.front().Data.TabSub.GetText(), "Chapter 1");
    EXPECT_EQ(whole.front().Data.TabSub.TabPosition, 2);
    ASSERT_EQ(whole.front().Data.Insertions.size(), 1u);
    EXPECT_EQ(whole.front().Data.Insertions.front().GetText(), "Inserted");
    EXPECT_EQ(whole.back().Data.TabSub.PageMode, ePDLTPPSPageMode_NoTab);

    // A new tab on the hidden entry's page takes it; one deleted is forgotten
    tree.push_back(NewTabEntry(6));
    whole = UnhiddenTabTree(tree, hidden);
    ASSERT_EQ(whole.size(), 2u);
    EXPECT_EQ(whole.back().Data.TabSub.PageMode, ePDLTPPSPageMode_Tab);
    tree.clear();
    EXPECT_EQ(UnhiddenTabTree(tree, hidden).size(), 1u) << "the page is free again";
    tree.push_back(NewTabEntry(9));
    whole = UnhiddenTabTree(tree, hidden);
    ASSERT_EQ(whole.size(), 2u);
    EXPECT_EQ(TabEntryPage(whole.back()), 9);
    EXPECT_EQ(whole.back().Data.TabSub.GetText(), "") << "a new entry takes nothing of a deleted one";
    EXPECT_TRUE(whole.back().Data.Insertions.empty());

    // Without the shift the tree is the stored tabs, nothing hidden
    ShowTabTree(stored, false, tree, hidden);
    EXPECT_EQ(tree.size(), 2u);
    EXPECT_TRUE(hidden.dropped.empty());
    EXPECT_TRUE(hidden.stored.empty());
}

}  // namespace
