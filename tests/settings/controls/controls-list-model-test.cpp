// The list's data, selection, geometry and sort, without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "settings/controls/controls-list-model.h"

namespace {

// Counts what the model reports to its window.
struct RecordingView : PDVListModelView {
    int selectionEvents = 0;
    int refreshes = 0;
    int rowChanges = 0;
    void SelectionChanged() override { ++selectionEvents; }
    void RefreshAll() override { ++refreshes; }
    void RowsChanged() override { ++rowChanges; }
};

// 7 pixels a character, as a fixed-width font would measure.
int SevenPerChar(const std::string& text) {
    // The counters start at zero and only ever grow, so a test checks for an event, or for
    // silence, by comparing the count before and after a call.
    int chars = 0;
    // UTF-8 continuation bytes have the top bits 10 and are skipped, so each character counts
    // once. "ö" is 0xC3 0xB6: the first byte counts, the second gives 0xB6 & 0xC0 = 0x80 and does
    // not. The unsigned type keeps bytes above 0x7F positive.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++chars;
    return 7 * chars;
}

// googletest builds a new fixture for each test, so rows, selection and event counts start fresh.
// The view is declared before the list because the list is given its address: members are built in
// order and destroyed in reverse, so the view outlives the list.
struct ListFixture : ::testing::Test {
    RecordingView view;
    PDVListCtrlExModel list{&view};

    void SetUp() override { list.SetTextMeasure(SevenPerChar); }

    // One text column and rows with the given texts.
    void Fill(const std::vector<std::string>& texts, int sortType = kListSortText) {
        // Call this on a list without columns, because the sort type goes to column 0 whatever
        // index the new column gets. The fixed width of 100 needs no measuring.
        list.AppendColumn("Name", 0, 100);
        list.SetColumnSortType(0, sortType, nullptr);
        for (const std::string& t : texts) list.AppendTextRow(t, nullptr);
    }
    std::vector<std::string> Column0() const {
        std::vector<std::string> out;
        // Passing false leaves out the extra row that SetNewRowMode adds, so only data rows are
        // read, in their present order.
        for (int r = 0; r < list.GetRowCount(false); ++r) out.push_back(list.GetCellText(r, 0));
        return out;
    }
    // The rows come back in the order they were selected, not in row order, so expectations built
    // on this must list them that way.
    std::vector<int> Selected() const {
        std::vector<int> rows;
        list.GetSelectedRows(rows);
        return rows;
    }
};

using Texts = std::vector<std::string>;

TEST_F(ListFixture, EmptyListAnswersWithEmptyValues) {
    EXPECT_EQ(list.GetRowCount(true), 0);
    EXPECT_EQ(list.GetCurrentRow(), -1);
    EXPECT_EQ(list.GetCellText(0, 0), "");
    EXPECT_EQ(list.GetCellType(0, 5), kListCellStatic);
    EXPECT_EQ(list.GetRowData(0), nullptr);
    // The new row takes the index after the last data row, here 0. It can be edited, but it counts
    // only when GetRowCount is passed true, and selecting it has no effect.
    list.SetNewRowMode(kListNewRowTextClick, "Add");
    EXPECT_EQ(list.GetRowCount(true), 1);
    EXPECT_EQ(list.GetRowCount(false), 0);
    EXPECT_TRUE(list.IsNewRow(0));
    EXPECT_TRUE(list.IsCellEditable(0, 0));
    list.SelectRow(0, kListSelect, false);
    EXPECT_EQ(list.GetSelectedCount(), 0);
}

TEST_F(ListFixture, ColumnWidthsMeasuredFromTitlesAndCells) {
    // -1 and -2 measure the title whether or not the header is shown.
    EXPECT_EQ(list.AppendColumn("Name", 0, -1), 0);
    // Four characters at 7 pixels make 28, and 8 pixels of padding bring the width to 36.
    EXPECT_EQ(list.GetColumn(0)->width, 4 * 7 + 8);
    list.AppendColumn("Tray", 0, -2);
    EXPECT_EQ(list.GetColumn(1)->width, 4 * 7 + 8);
    list.AppendColumn("", 0, 50);
    list.SetColumnCellType(2, kListCellCheck);
    list.AppendTextRow("a much longer name", nullptr);

    // Without a header -2 gives 0 and -1 the widest cell.
    list.SetColumnWidth(0, -2);
    EXPECT_EQ(list.GetColumn(0)->width, 0);
    list.SetColumnWidth(0, -1);
    EXPECT_EQ(list.GetColumn(0)->width, 18 * 7 + 8);
    // Column 2 has an empty title and no cell in the only row, so the 18 pixels come from the
    // column's cell type alone.
    list.SetColumnWidth(2, -1);
    EXPECT_EQ(list.GetColumn(2)->width, 18) << "a check box needs 18 pixels";
    list.ShowHeader(true);
    list.SetColumnWidth(1, -2);
    EXPECT_EQ(list.GetColumn(1)->width, 4 * 7 + 8);
    list.SetColumnWidth(7, 10);  // ignored
    EXPECT_EQ(list.GetColumnCount(), 3);

    // Sample texts count for -1 whether or not a row holds them, never for -2.
    list.SetColumnSampleTexts(1, {"Tray 1", "Manual Feed Tray"});
    // No cell of this column holds text, so the longer sample decides: 16 characters give 112 + 8
    // = 120, against 36 for the title.
    list.SetColumnWidth(1, -1);
    EXPECT_EQ(list.GetColumn(1)->width, 16 * 7 + 8);
    list.SetColumnWidth(1, -2);
    EXPECT_EQ(list.GetColumn(1)->width, 4 * 7 + 8);
    // The sample would need only 5 * 7 + 8 = 43 pixels, while the cell in row 0 needs 134.
    // AutoSizeColumns also has to bring column 1 back from 36 to 120.
    list.SetColumnSampleTexts(0, {"short"});
    list.AutoSizeColumns();
    EXPECT_EQ(list.GetColumn(0)->width, 18 * 7 + 8) << "a wider cell wins over the samples";
    EXPECT_EQ(list.GetColumn(1)->width, 16 * 7 + 8);
}

TEST_F(ListFixture, CellsAreCreatedOnDemandWithTheirColumnsTypes) {
    // The position in this array is also the column index, which lets the loop further down
    // compare each cell with types[c].
    const int types[] = {kListCellStatic, kListCellCheck, kListCellChoice, kListCellText};
    for (int type : types) {
        const int c = list.AppendColumn("c", 0, 20);
        list.SetColumnCellType(c, type);
    }
    list.AppendTextRow("one", nullptr);
    EXPECT_TRUE(list.HasCell(0, 0));
    EXPECT_FALSE(list.HasCell(0, 1));
    // A missing cell still reports its column's type and editability.
    EXPECT_EQ(list.GetCellType(0, 2), kListCellChoice);
    EXPECT_FALSE(list.IsCellChecked(0, 1));
    list.EnableColumn(3, false);
    EXPECT_FALSE(list.IsCellEditable(0, 3));

    // Writing to column 3 also creates the missing cells in columns 1 and 2, each with the type of
    // its own column rather than that of the cell written.
    list.SetCellText(0, 3, "x");
    for (int c = 1; c < 4; ++c) {
        EXPECT_TRUE(list.HasCell(0, c));
        EXPECT_EQ(list.GetCellType(0, c), types[c]);
    }
    list.SetCellEditable(0, 3, kListEditEditable);
    EXPECT_TRUE(list.IsCellEditable(0, 3)) << "the cell's own state beats the column";
    // A write past the last row is ignored. It must not add a row to make room.
    list.SetCellText(1, 0, "no such row");
    EXPECT_EQ(list.GetRowCount(false), 1);
}

TEST_F(ListFixture, HidingTheSortColumnClearsTheSort) {
    Fill({"b", "a"});
    list.AppendColumn("Second", 0, 40);
    // Sorting in descending order first lets the test see both parts of the sort state go back:
    // the column to -1 and the direction to ascending. Hiding column 0, which is not the sort
    // column, must leave both alone.
    list.Sort(1, true, nullptr);
    EXPECT_EQ(list.GetSortColumn(), 1);
    list.ShowColumn(0, false);
    EXPECT_EQ(list.GetSortColumn(), 1);
    list.ShowColumn(1, false);
    EXPECT_EQ(list.GetSortColumn(), -1);
    EXPECT_FALSE(list.IsSortDescending());
    EXPECT_EQ(list.GetHiddenColumns(), (std::vector<int>{0, 1}));
    list.ShowColumn(0, true);
    EXPECT_EQ(list.GetHiddenColumns(), (std::vector<int>{1}));
}

struct OrderCase {
    const char* meaning;
    int sortType;
    bool descending;
    Texts input;
    Texts expected;
};

// Ties show that the sort is stable in both directions. "2.0" and "2" are equal numbers, so
// descending gives 2.0, 2, 1; reversing the ascending result would give 2, 2.0, 1 instead. For
// page lists "12" follows "5-9" because 12 is greater than 5, while plain text order would put it
// first.
const OrderCase kOrderCases[] = {
    {"numeric: a word counts as 0", kListSortNumeric, false, {"10", "9", "word"}, {"word", "9", "10"}},
    {"numeric descending", kListSortNumeric, true, {"10", "9", "word"}, {"10", "9", "word"}},
    {"text by character code", kListSortText, false, {"10", "9", "word"}, {"10", "9", "word"}},
    {"text is case-sensitive", kListSortText, false, {"b", "B", "a"}, {"B", "a", "b"}},
    {"equal numbers keep their order", kListSortNumeric, false, {"2.0", "1", "2"}, {"1", "2.0", "2"}},
    {"equal numbers keep their order descending", kListSortNumeric, true, {"2.0", "1", "2"}, {"2.0", "2", "1"}},
    {"page lists range by range, a prefix first", kListSortPages, false,
     {"5-9", "3,7", "3", "3-4", "12"}, {"3", "3,7", "3-4", "5-9", "12"}},
    {"page lists descending", kListSortPages, true, {"3", "12", "5-9"}, {"12", "5-9", "3"}},
};

TEST_F(ListFixture, SortOrders) {
    for (const OrderCase& c : kOrderCases) {
        // Each case gets its own model, so no rows or sort state carry over. It has no view, so
        // sorting must also work without a window to report to.
        PDVListCtrlExModel fresh;
        fresh.AppendColumn("n", 0, 10);
        fresh.SetColumnSortType(0, c.sortType, nullptr);
        for (const std::string& t : c.input) fresh.AppendTextRow(t, nullptr);
        fresh.Sort(0, c.descending, nullptr);
        Texts got;
        for (int r = 0; r < fresh.GetRowCount(false); ++r) got.push_back(fresh.GetCellText(r, 0));
        EXPECT_EQ(got, c.expected) << c.meaning;
    }
}

TEST_F(ListFixture, CheckBoxesSortLastAndUncheckedFirst) {
    list.AppendColumn("c", 0, 10);
    // Row 1's cell is made while the column holds text; the later cells
    // are check boxes.
    for (intptr_t d : {1, 2, 3}) list.AppendRow(reinterpret_cast<void*>(d));
    list.SetCellText(1, 0, "text");
    // Changing the column's type leaves the cell already made in row 1 as text. That is how one
    // column comes to hold both kinds of cell.
    list.SetColumnCellType(0, kListCellCheck);
    list.SetCellChecked(0, 0, true);
    list.SetCellChecked(2, 0, false);
    // The client data tells the rows apart after the sort. Expected is 2 (text), 3 (unchecked), 1
    // (checked), and the descending sort below turns this round, so 1 comes first.
    list.Sort(0, false, nullptr);
    EXPECT_EQ(list.GetRowData(0), reinterpret_cast<void*>(2)) << "text before check boxes";
    EXPECT_EQ(list.GetRowData(1), reinterpret_cast<void*>(3)) << "unchecked before checked";
    EXPECT_EQ(list.GetRowData(2), reinterpret_cast<void*>(1));
    list.Sort(0, true, nullptr);
    EXPECT_EQ(list.GetRowData(0), reinterpret_cast<void*>(1));
}

// Orders rows by the client data pointer, which the test fills with small integers. Clone has to
// return a separate object, because a copied column must not share its comparator with the column
// it came from.
struct ByData : PDVListCtrlExComparator {
    PDVListCtrlExComparator* Clone() const override { return new ByData(*this); }
    // The list swaps the rows for a descending sort; the flag is only news.
    bool Compare(void* first, void* second, bool) const override { return first < second; }
};

TEST_F(ListFixture, ComparatorColumnsSortByClientData) {
    list.AppendColumn("c", 0, 10);
    // The sort type and the comparator must agree: comparator sorting without a comparator is
    // refused, and so is a comparator given with any other type tried here.
    EXPECT_FALSE(list.SetColumnSortType(0, kListSortComparator, nullptr));
    EXPECT_FALSE(list.SetColumnSortType(0, kListSortText, new ByData));
    EXPECT_TRUE(list.SetColumnSortType(0, kListSortComparator, new ByData));
    for (intptr_t d : {3, 1, 2}) list.AppendRow(reinterpret_cast<void*>(d));
    list.Sort(0, false, nullptr);
    EXPECT_EQ(list.GetRowData(0), reinterpret_cast<void*>(1));
    list.Sort(0, true, nullptr);
    EXPECT_EQ(list.GetRowData(0), reinterpret_cast<void*>(3));
    PDVListColumn copy = *list.GetColumn(0);
    EXPECT_NE(copy.comparator.get(), list.GetColumn(0)->comparator.get()) << "a copied column clones";
}

TEST_F(ListFixture, SortCarriesSelectionCurrentAnchorAndKeptRows) {
    Fill({"d", "c", "b", "a"});
    list.SelectRow(0, kListSelectCurrentAnchor, false);  // "d"
    list.SelectRow(2, kListSelectCurrent, false);        // "b", current
    // The kept rows are passed by pointer and rewritten in place, so a caller's row numbers still
    // name the same rows after the sort.
    std::vector<int> keep = {1};                         // "c"
    const int events = view.selectionEvents;
    list.Sort(0, false, &keep);
    // Rows d, c, b, a become a, b, c, d, so "d" moves from 0 to 3, "b" from 2 to 1 and "c" from 1
    // to 2. The selection keeps its order of selecting, hence 3 before 1.
    EXPECT_EQ(Column0(), (Texts{"a", "b", "c", "d"}));
    EXPECT_EQ(Selected(), (std::vector<int>{3, 1}));
    EXPECT_EQ(list.GetCurrentRow(), 1);
    EXPECT_EQ(list.GetAnchorRow(), 3);
    EXPECT_EQ(keep, (std::vector<int>{2}));
    EXPECT_EQ(view.selectionEvents, events) << "sorting sends no selection event";
}

TEST_F(ListFixture, SortWithoutCurrentOrAnchorRowLeavesThemUnset) {
    Fill({"c", "b", "a"});
    // In the kept rows -1 stands for no row and must pass through unchanged, while 0 ("c") follows
    // its row to 2.
    std::vector<int> keep = {-1, 0};
    list.Sort(0, false, &keep);
    // The stored value is checked here because GetCurrentRow reports the last row when none is
    // set, which would hide a wrongly changed -1.
    EXPECT_EQ(list.CurrentRowStored(), -1);
    EXPECT_EQ(list.AnchorRowStored(), -1);
    EXPECT_EQ(keep, (std::vector<int>{-1, 2}));
    list.Resort(nullptr);
    EXPECT_EQ(list.CurrentRowStored(), -1);
}

TEST_F(ListFixture, CurrentRowAsReported) {
    Fill({"a", "b", "c"});
    EXPECT_EQ(list.GetCurrentRow(), 2) << "no current row reports the last row";
    // The second argument decides whether the anchor moves along. It is true here, so the anchor
    // becomes 1, and false in the next call, so the anchor stays at 1 while the current row
    // changes.
    list.SetCurrentRow(1, true);
    EXPECT_EQ(list.GetCurrentRow(), 1);
    list.SetCurrentRow(7, false);
    EXPECT_EQ(list.GetCurrentRow(), 2) << "limited to the last row";
    EXPECT_EQ(list.GetAnchorRow(), 1);
    list.DeleteAllRows();
    EXPECT_EQ(list.GetCurrentRow(), -1);
    EXPECT_EQ(list.AnchorRowStored(), 1) << "emptying leaves the anchor";
}

TEST_F(ListFixture, SelectionModeChangesAndTheirEvents) {
    Fill({"a", "b", "c", "d"});
    list.SelectRow(2, kListSelect, false);
    list.SelectRow(0, kListSelect, false);
    list.SelectRow(3, kListSelectCurrentAnchor, false);
    EXPECT_EQ(view.selectionEvents, 3);
    EXPECT_EQ(Selected(), (std::vector<int>{2, 0, 3}));

    // Going from three selected rows to one sends a single event, not one for each row dropped.
    list.SetSelectionMode(kListSelectSingle);
    EXPECT_EQ(view.selectionEvents, 4);
    EXPECT_EQ(Selected(), (std::vector<int>{2})) << "the row selected first stays";
    list.SetSelectionMode(kListSelectSingle);
    EXPECT_EQ(view.selectionEvents, 4) << "nothing shrank";

    // Replacing row 2 by row 1 also counts as one change: the event count goes from 4 to 5.
    list.SelectRow(1, kListSelect, false);
    EXPECT_EQ(Selected(), (std::vector<int>{1})) << "single mode holds one row";
    EXPECT_EQ(view.selectionEvents, 5);

    // This mode clears the current row as well. GetCurrentRow then gives -1 although four rows
    // exist, so the fallback to the last row does not apply here.
    list.SetSelectionMode(kListSelectNone);
    EXPECT_EQ(view.selectionEvents, 6);
    EXPECT_EQ(list.GetSelectedCount(), 0);
    EXPECT_EQ(list.CurrentRowStored(), -1);
    EXPECT_EQ(list.GetCurrentRow(), -1);
    list.SelectRow(1, kListSelect, false);
    EXPECT_EQ(view.selectionEvents, 6) << "mode 0 selects nothing";
}

TEST_F(ListFixture, DeletingRowsShiftsTheSelection) {
    Fill({"a", "b", "c", "d"});
    // The whole range sends one event, and its end, row 3, becomes the current row.
    list.SelectRange(1, 3, kListSelectCurrent);
    EXPECT_EQ(view.selectionEvents, 1);
    list.DeleteRow(0);
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(view.selectionEvents, 1) << "an unselected row goes silently";
    // Row 1 is selected, so it leaves the selection and the selected row 2 moves down to 1. The
    // stored current row stays 3 although only two rows remain, so code that reads the stored
    // value must not take it for a valid index.
    list.DeleteRow(1);
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1}));
    EXPECT_EQ(view.selectionEvents, 2);
    EXPECT_EQ(list.CurrentRowStored(), 3) << "the current row keeps its number";
}

TEST_F(ListFixture, SingleModeDeselectsAndDeletesItsSelectedRow) {
    Fill({"a", "b", "c"});
    list.SetSelectionMode(kListSelectSingle);
    list.SelectRow(1, kListSelect, false);
    list.SelectRow(1, kListDeselect, false);
    EXPECT_EQ(list.GetSelectedCount(), 0) << "deselecting the selected row";
    EXPECT_EQ(view.selectionEvents, 2);

    list.SelectRow(2, kListSelect, false);
    // The deleted row is the last one, so a selection left at 2 would point past the end of the
    // list. Selecting row 0 afterwards shows that single mode holds no leftover state.
    list.DeleteRow(2);
    EXPECT_EQ(list.GetSelectedCount(), 0) << "deleting the selected row";
    EXPECT_EQ(Column0(), (Texts{"a", "b"}));
    list.SelectRow(0, kListSelect, false);
    EXPECT_EQ(Selected(), (std::vector<int>{0})) << "the list still selects";
}

struct ModifierStep {
    int row;
    bool shift;
    bool command;
    int kind;
};

// The steps run in order on one list of five rows. The selected rows are listed in ascending
// order, since the test sorts its result before comparing.
struct ModifierCase {
    const char* meaning;
    int mode;
    std::vector<ModifierStep> steps;
    std::vector<int> selected;
    int current;
};

// The anchor explains the shift command case: the click selects 0, the command click adds 2 and
// moves the anchor there, and the last click adds 2 to 4. With the anchor still at 0, row 1 would
// be selected too. A command click that turns a row off still makes it the current row.
const ModifierCase kModifierCases[] = {
    {"click selects one row", kListSelectMultiple, {{1, false, false, kListMouseClick}, {3, false, false, kListMouseClick}}, {3}, 3},
    {"shift click selects the range from the anchor", kListSelectMultiple,
     {{1, false, false, kListMouseClick}, {3, true, false, kListMouseClick}}, {1, 2, 3}, 3},
    {"single mode: shift click selects only the clicked row", kListSelectSingle,
     {{1, false, false, kListMouseClick}, {3, true, false, kListMouseClick}}, {3}, 3},
    {"command click toggles a selected row off", kListSelectMultiple,
     {{1, false, false, kListMouseClick}, {3, false, true, kListMouseClick}, {1, false, true, kListMouseClick}}, {3}, 1},
    {"single mode: command click toggles the selected row off", kListSelectSingle,
     {{1, false, false, kListMouseClick}, {1, false, true, kListMouseClick}}, {}, 1},
    {"shift command click adds the range without clearing", kListSelectMultiple,
     {{0, false, false, kListMouseClick}, {2, false, true, kListMouseClick}, {4, true, true, kListMouseClick}},
     {0, 2, 3, 4}, 4},
    {"space adds the current row without clearing", kListSelectMultiple,
     {{0, false, false, kListMouseClick}, {2, false, true, kListKeyMove}, {2, false, false, kListSpaceBar}}, {0, 2}, 2},
    {"command space toggles the current row", kListSelectMultiple,
     {{0, false, false, kListMouseClick}, {0, false, true, kListSpaceBar}}, {}, 0},
    {"a key move selects the new row alone", kListSelectMultiple,
     {{0, false, false, kListMouseClick}, {1, false, false, kListKeyMove}}, {1}, 1},
    {"command key move only moves the focus", kListSelectMultiple,
     {{0, false, false, kListMouseClick}, {1, false, true, kListKeyMove}}, {0}, 1},
};

TEST_F(ListFixture, SelectWithModifiers) {
    for (const ModifierCase& c : kModifierCases) {
        PDVListCtrlExModel fresh;
        fresh.AppendColumn("n", 0, 10);
        for (int i = 0; i < 5; ++i) fresh.AppendRow(nullptr);
        fresh.SetSelectionMode(c.mode);
        // No row is numbered -2 and it differs from the -1 used for no row, so a callback that was
        // never called cannot pass the check below.
        int ensured = -2;
        for (const ModifierStep& s : c.steps)
            fresh.SelectWithModifiers(s.row, s.shift, s.command, s.kind, [&](int row) { ensured = row; });
        std::vector<int> rows;
        fresh.GetSelectedRows(rows);
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, c.selected) << c.meaning;
        EXPECT_EQ(fresh.GetCurrentRow(), c.current) << c.meaning;
        EXPECT_EQ(ensured, c.current) << c.meaning;
    }
}

// Header 20, text 14 (rows of 20), a client of 200 x 100: four rows fit.
PDVListMetrics Metrics() { return PDVListMetrics{20, 14, 200, 100, 0}; }

TEST_F(ListFixture, GeometryAndHitTests) {
    list.ShowHeader(true);
    list.AppendColumn("a", 0, 50);
    list.AppendColumn("b", 0, 0);
    list.AppendColumn("c", 0, 60);
    for (int i = 0; i < 10; ++i) list.AppendRow(nullptr);
    const PDVListMetrics m = Metrics();
    EXPECT_EQ(list.RowHeight(0, 14), 20);
    // The header leaves 100 - 20 = 80 pixels, which is four rows of 20, numbered 0 to 3. With ten
    // rows the highest top row is 10 - 4 = 6, which shows rows 6 to 9 and is also where a request
    // for 50 ends up.
    EXPECT_EQ(list.GetLastVisibleRow(m), 3);
    EXPECT_EQ(list.TopRowFor(9, m), 6u);
    EXPECT_EQ(list.ClampedTopRow(50, m), 6u);

    // A press near the first column's edge resizes the zero-width column.
    bool near = false;
    // Columns 0 and 1 both end at x = 50, as column 1 has no width. A press at 52 has to pick
    // column 1, or a column narrowed to nothing could not be dragged open again here.
    EXPECT_EQ(list.HitTestHeader(52, 5, m, &near), 1);
    EXPECT_TRUE(near);
    EXPECT_EQ(list.HitTestHeader(20, 5, m, &near), 0);
    EXPECT_FALSE(near);

    // Take the header off y: 45 - 20 = 25, and 25 / 20 gives row 1. At x = 60 the point is past
    // 50, and the empty column 1 covers no pixels, so column 2 is hit.
    PDVListHit hit = list.HitTest(60, 45, m);
    EXPECT_EQ(hit.row, 1);
    EXPECT_EQ(hit.column, 2);
    hit = list.HitTest(150, 45, m);
    EXPECT_EQ(hit.row, -1) << "right of the columns hits no row";
    list.ShowHeader(false);
    // The columns end at 110, but without a header a point further right still belongs to the row
    // and is given to the last column. With no header height to take off, 25 / 20 gives row 1.
    hit = list.HitTest(150, 25, PDVListMetrics{0, 14, 200, 100, 0});
    EXPECT_EQ(hit.row, 1) << "full-width rows without a header";
    EXPECT_EQ(hit.column, 2);

    PDVListRect r;
    EXPECT_TRUE(list.GetCellRect(2, 2, m, r));
    EXPECT_EQ(r.x, 50);
    EXPECT_EQ(r.y, 20 + 40);
    EXPECT_EQ(r.width, 60);
    EXPECT_FALSE(list.GetRowRect(9, m, r)) << "not on screen";
}

TEST(ListText, EllipsisCutsWholeCharacters) {
    // "größer" is 6 characters; each costs 7 pixels.
    EXPECT_EQ(FitTextWithEllipsis("größer", 42, SevenPerChar), "größer");
    // The text needs 42 pixels and has 41. The ellipsis is three bytes but one character, so four
    // letters and the ellipsis take 35. Cutting by bytes could split the "ö" or "ß" and leave
    // invalid UTF-8.
    EXPECT_EQ(FitTextWithEllipsis("größer", 41, SevenPerChar), "größ\xE2\x80\xA6");
    EXPECT_EQ(FitTextWithEllipsis("größer", 21, SevenPerChar), "gr\xE2\x80\xA6");
    EXPECT_EQ(FitTextWithEllipsis("größer", 7, SevenPerChar), "\xE2\x80\xA6");
    // Six pixels cannot hold even the ellipsis, so the result is empty rather than too wide.
    EXPECT_EQ(FitTextWithEllipsis("größer", 6, SevenPerChar), "");
}

}  // namespace
