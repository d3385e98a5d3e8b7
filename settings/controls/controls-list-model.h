// The data of the settings dialog's multi-column list, without a window:
// columns, rows and cells, the new-row line, the selection with its modes,
// the current and anchor rows, the geometry of rows and columns and the
// stable sort. The list window (controls-list-ctrl.h) draws and drives it;
// the tests drive it alone.
//
// Texts are UTF-8. Bad row or column indices make a setter do nothing and a
// getter return its empty value.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Cell types.
enum : int { kListCellStatic = 0, kListCellText = 1, kListCellChoice = 2, kListCellCheck = 3 };
// Edit states of a cell.
enum : int { kListEditAsColumn = 0, kListEditEditable = 1, kListEditReadOnly = 2 };
// Sort types of a column.
enum : int { kListSortText = 0, kListSortNumeric = 1, kListSortPages = 2, kListSortComparator = 3 };
// Selection modes.
enum : int { kListSelectNone = 0, kListSelectSingle = 1, kListSelectMultiple = 2 };
// Operation modes of SelectRow and SelectRange.
enum : int { kListDeselect = 0, kListSelect = 1, kListSelectCurrent = 2, kListSelectCurrentAnchor = 3 };
// Click kinds of SelectWithModifiers.
enum : int { kListKeyMove = 0, kListSpaceBar = 1, kListMouseClick = 2 };
// New-row modes: 0 to 3 show the line, 4 does not.
enum : int {
    kListNewRowNoEditor = 0,
    kListNewRowChoiceClick = 1,
    kListNewRowChoiceDoubleClick = 2,
    kListNewRowTextClick = 3,
    kListNoNewRow = 4,
};

// Orders rows by their client data for a column of sort type 3. Compare
// returns true when the row with first sorts before the row with second.
class PDVListCtrlExComparator {
public:
    virtual ~PDVListCtrlExComparator() = default;
    virtual PDVListCtrlExComparator* Clone() const = 0;
    virtual bool Compare(void* first, void* second, bool descending) const = 0;
};

struct PDVListColumn {
    int alignment = 0;  // 0 left, 1 centre, 2 right
    int width = 0;
    std::string title;
    int sortType = kListSortText;
    int cellType = kListCellStatic;
    std::unique_ptr<PDVListCtrlExComparator> comparator;
    bool enabled = true;
    // Texts the column's cells can hold, measured by autosizing even when
    // no row shows them, so that an empty list has room for its first rows.
    std::vector<std::string> samples;

    PDVListColumn() = default;
    PDVListColumn(const PDVListColumn& other);
    PDVListColumn& operator=(const PDVListColumn& other);
    PDVListColumn(PDVListColumn&&) = default;
    PDVListColumn& operator=(PDVListColumn&&) = default;
};

struct PDVListCell {
    int type = kListCellStatic;
    int editState = kListEditAsColumn;
    bool checked = false;
    std::string text;
};

struct PDVListRow {
    std::vector<PDVListCell> cells;
    void* clientData = nullptr;
    // No value: the system window colour.
    std::optional<uint32_t> colour;
};

// What the model tells its window. Every call has an empty default.
class PDVListModelView {
public:
    virtual ~PDVListModelView() = default;
    // The set of selected rows changed.
    virtual void SelectionChanged() {}
    // The whole window, or one row, needs repainting.
    virtual void RefreshAll() {}
    virtual void RefreshRow(int /*row*/) {}
    // The header needs repainting.
    virtual void RefreshHeader() {}
    // Rows came or went: the vertical scroll bar follows.
    virtual void RowsChanged() {}
    // Columns changed width, came or went: the horizontal bar follows.
    virtual void ColumnsChanged() {}
};

// Sizes the geometry needs from the window, in pixels.
struct PDVListMetrics {
    int headerHeight = 0;  // 0 when the header is hidden
    int textHeight = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    int scrollX = 0;  // horizontal scroll position
};

// What a point hits.
struct PDVListHit {
    int row = -1;
    int column = -1;
    bool selectable = false;
    bool editable = false;
};

struct PDVListRect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct PDVListSortKey;

// Width of a UTF-8 text in pixels, in the list's font.
using PDVTextMeasure = std::function<int(const std::string&)>;

// Text cut to fit width: while too wide, characters are taken off the end
// (whole UTF-8 characters) and "…" appended; empty when even "…" alone does
// not fit.
std::string FitTextWithEllipsis(const std::string& text, int width, const PDVTextMeasure& measure);

struct PDVListPoint {
    int x = 0, y = 0;
};

// Where one line of text of the given size starts in rect: left, centred or
// right (alignment 0, 1, 2) and centred vertically, to the pixel where the
// toolkit's label drawing puts it, so a list that measured the text before
// can draw it without measuring again.
PDVListPoint TextOriginInRect(const PDVListRect& rect, int width, int height, int alignment);

class PDVListCtrlExModel {
public:
    explicit PDVListCtrlExModel(PDVListModelView* view = nullptr);

    void SetView(PDVListModelView* view) { view_ = view ? view : &silent_; }
    void SetTextMeasure(PDVTextMeasure measure) { measure_ = std::move(measure); }

    // Columns.
    int AppendColumn(const std::string& title, int alignment, int width);
    int GetColumnCount() const { return static_cast<int>(columns_.size()); }
    const PDVListColumn* GetColumn(int column) const;
    void SetColumnTitle(int column, const std::string& title);
    void EnableColumn(int column, bool enable);
    void SetColumnCellType(int column, int cellType);
    // Accepted when type 3 comes with a comparator or another type without
    // one; the column owns the comparator then (else it is deleted).
    bool SetColumnSortType(int column, int sortType, PDVListCtrlExComparator* comparator);
    void ShowColumn(int column, bool show);
    bool IsColumnHidden(int column) const;
    const std::vector<int>& GetHiddenColumns() const { return hidden_; }
    // -1: widest of title, sample texts and cells; -2: the title's width (0
    // without header); each plus 8.
    void SetColumnWidth(int column, int width);
    void SetColumnSampleTexts(int column, std::vector<std::string> samples);
    void AutoSizeColumns();
    // Clears the sort column when it is out of range or hidden.
    void CheckSortColumn();

    // Rows and cells.
    int AppendRow(void* clientData);
    int AppendTextRow(const std::string& text, void* clientData);
    void DeleteRow(int row);
    void DeleteAllRows();
    int GetRowCount(bool includeNewRow) const;
    bool IsNewRow(int row) const;
    void SetRowData(int row, void* data);
    void* GetRowData(int row) const;
    void SetRowColour(int row, uint32_t colour);
    std::optional<uint32_t> GetRowColour(int row) const;
    void SetCellText(int row, int column, const std::string& text);
    void SetCellChecked(int row, int column, bool checked);
    void SetCellEditable(int row, int column, int editState);
    std::string GetCellText(int row, int column) const;
    bool IsCellChecked(int row, int column) const;
    // True when the row defines the cell.
    bool HasCell(int row, int column) const;
    int GetCellType(int row, int column) const;
    bool IsCellEditable(int row, int column) const;
    // editorOpen: the window has an in-place editor open.
    bool CanEditCell(int row, int column, bool editorOpen) const;
    void SetNewRowMode(int mode, const std::string& text);
    void SetNewRowText(const std::string& text);
    int GetNewRowMode() const { return newRowMode_; }
    const std::string& GetNewRowText() const { return newRowText_; }

    // Header and layout flags.
    void ShowHeader(bool show);
    bool IsHeaderShown() const { return headerShown_; }
    void SetGridLines(bool on) { gridLines_ = on; }
    bool HasGridLines() const { return gridLines_; }
    bool HasFullWidthRows() const { return fullWidthRows_; }

    // Geometry.
    int RowHeight(int row, int textHeight) const;
    int TotalColumnWidth() const;
    unsigned GetTopRow() const { return topRow_; }
    void SetTopRow(unsigned row) { topRow_ = row; }
    int GetLastVisibleRow(const PDVListMetrics& m) const;
    // The smallest top row that shows row r entirely.
    unsigned TopRowFor(int r, const PDVListMetrics& m) const;
    // Top row after scrolling to r, clamped as the scrolling does.
    unsigned ClampedTopRow(int r, const PDVListMetrics& m) const;
    bool GetRowRect(int row, const PDVListMetrics& m, PDVListRect& out) const;
    bool GetCellRect(int row, int column, const PDVListMetrics& m, PDVListRect& out) const;
    // Left edge of a column, not counting the scroll position; -1 when hidden.
    int ColumnLeft(int column) const;
    int GetColumnAt(int x, const PDVListMetrics& m, bool* nearEdge) const;
    int HitTestHeader(int x, int y, const PDVListMetrics& m, bool* nearEdge) const;
    int GetRowAt(int x, int y, const PDVListMetrics& m) const;
    PDVListHit HitTest(int x, int y, const PDVListMetrics& m) const;

    // Sorting. keep: row indices the caller wants carried along (may be
    // null); they are rewritten to the rows' new positions.
    void Sort(int column, bool descending, std::vector<int>* keep);
    void Resort(std::vector<int>* keep);
    void ClearSortColumn();
    int GetSortColumn() const { return sortColumn_; }
    bool IsSortDescending() const { return sortDescending_; }

    // Selection.
    void SetSelectionMode(int mode);
    int GetSelectionMode() const { return selectionMode_; }
    void SetCurrentRow(int row, bool moveAnchor);
    int GetCurrentRow() const;
    int GetAnchorRow() const;
    // The stored values, unlimited.
    int CurrentRowStored() const { return currentRow_; }
    int AnchorRowStored() const { return anchorRow_; }
    bool IsRowSelected(int row) const;
    int GetSelectedCount() const { return static_cast<int>(selection_.size()); }
    void GetSelectedRows(std::vector<int>& rows) const { rows = selection_; }
    void SelectRow(int row, int operation, bool clearOthers);
    void SelectRange(int from, int to, int operation);
    // Moves the current row as keys and clicks do; ensureVisible is called
    // with the current row.
    void SelectWithModifiers(int row, bool shift, bool command, int kind,
                             const std::function<void(int)>& ensureVisible);

private:
    bool ValidRow(int row) const { return row >= 0 && row < static_cast<int>(rows_.size()); }
    bool ValidColumn(int column) const { return column >= 0 && column < GetColumnCount(); }
    PDVListCell* CellFor(int row, int column);
    const PDVListCell* FindCell(int row, int column) const;
    PDVListSortKey SortKeyOf(int column, const PDVListRow& row) const;
    bool SortPrecedes(int column, bool descending, const PDVListRow& later, const PDVListRow& earlier,
                      const PDVListSortKey& laterKey, const PDVListSortKey& earlierKey) const;
    int MeasureColumn(int column, bool withRows) const;

    PDVListModelView silent_;
    PDVListModelView* view_;
    PDVTextMeasure measure_;

    bool headerShown_ = false;
    bool gridLines_ = false;
    bool fullWidthRows_ = false;
    unsigned topRow_ = 0;
    int sortColumn_ = -1;
    bool sortDescending_ = false;
    int newRowMode_ = kListNoNewRow;
    std::string newRowText_;
    int selectionMode_ = kListSelectMultiple;
    int anchorRow_ = -1;
    int currentRow_ = -1;
    std::vector<PDVListColumn> columns_;
    std::vector<int> hidden_;
    std::vector<PDVListRow> rows_;
    std::vector<int> selection_;
};
