// The list's data, selection and geometry without a window.
#include "settings/controls/controls-list-model.h"

#include <algorithm>

#include "core/record/record-utf8.h"

// ---------------------------------------------------------------------------
// Columns, cells and text fitting
// ---------------------------------------------------------------------------

PDVListColumn::PDVListColumn(const PDVListColumn& other)
    : alignment(other.alignment), width(other.width), title(other.title), sortType(other.sortType),
      cellType(other.cellType), comparator(other.comparator ? other.comparator->Clone() : nullptr),
      enabled(other.enabled), samples(other.samples) {}

PDVListColumn& PDVListColumn::operator=(const PDVListColumn& other) {
    if (this != &other) *this = PDVListColumn(other);
    return *this;
}

namespace {

const char kEllipsis[] = "\xE2\x80\xA6";

// Byte length of text without its last whole UTF-8 character.
size_t WithoutLastChar(const std::string& text, size_t length) {
    if (length == 0) return 0;
    size_t at = length - 1;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    return at;
}

}  // namespace

// Cuts text one whole character at a time until it fits with the ellipsis.
std::string FitTextWithEllipsis(const std::string& text, int width, const PDVTextMeasure& measure) {
    if (measure(text) <= width) return text;
    size_t keep = text.size();
    for (;;) {
        keep = WithoutLastChar(text, keep);
        std::string cut = text.substr(0, keep) + kEllipsis;
        if (measure(cut) <= width) return cut;
        if (keep == 0) return std::string();
    }
}

// A centred text's start is rounded as the toolkit rounds it (integer
// division of the sum of both ends, so a negative one rounds up).
PDVListPoint TextOriginInRect(const PDVListRect& rect, int width, int height, int alignment) {
    const int right = rect.x + rect.width;
    const int bottom = rect.y + rect.height;
    PDVListPoint origin;
    origin.x = alignment == 2 ? right - width : alignment == 1 ? (rect.x + right - width) / 2 : rect.x;
    origin.y = (rect.y + bottom - height) / 2;
    return origin;
}

// ---------------------------------------------------------------------------
// Construction and columns
// ---------------------------------------------------------------------------

PDVListCtrlExModel::PDVListCtrlExModel(PDVListModelView* view) : view_(view ? view : &silent_) {
    measure_ = [](const std::string&) { return 0; };
}

const PDVListColumn* PDVListCtrlExModel::GetColumn(int column) const {
    return ValidColumn(column) ? &columns_[column] : nullptr;
}

// Appends a column; -1 and -2 measure the title, whether or not the header
// is shown.
int PDVListCtrlExModel::AppendColumn(const std::string& title, int alignment, int width) {
    PDVListColumn column;
    column.title = title;
    column.alignment = alignment;
    column.width = (width == -1 || width == -2) ? std::max(measure_(title), 0) + 8 : width;
    columns_.push_back(std::move(column));
    CheckSortColumn();
    return GetColumnCount() - 1;
}

void PDVListCtrlExModel::SetColumnTitle(int column, const std::string& title) {
    if (!ValidColumn(column)) return;
    columns_[column].title = title;
    view_->RefreshHeader();
}

void PDVListCtrlExModel::EnableColumn(int column, bool enable) {
    if (!ValidColumn(column) || columns_[column].enabled == enable) return;
    columns_[column].enabled = enable;
    view_->RefreshHeader();
}

void PDVListCtrlExModel::SetColumnCellType(int column, int cellType) {
    if (ValidColumn(column)) columns_[column].cellType = cellType;
}

bool PDVListCtrlExModel::SetColumnSortType(int column, int sortType, PDVListCtrlExComparator* comparator) {
    std::unique_ptr<PDVListCtrlExComparator> owned(comparator);
    if (!ValidColumn(column)) return false;
    if ((sortType == kListSortComparator) != (comparator != nullptr)) return false;
    columns_[column].sortType = sortType;
    columns_[column].comparator = std::move(owned);
    return true;
}

bool PDVListCtrlExModel::IsColumnHidden(int column) const {
    return std::find(hidden_.begin(), hidden_.end(), column) != hidden_.end();
}

void PDVListCtrlExModel::ShowColumn(int column, bool show) {
    if (!ValidColumn(column) || IsColumnHidden(column) == !show) return;
    if (show)
        hidden_.erase(std::find(hidden_.begin(), hidden_.end(), column));
    else
        hidden_.push_back(column);
    CheckSortColumn();
}

// The widest of the title (with a header) and, with rows, every sample text
// and cell.
int PDVListCtrlExModel::MeasureColumn(int column, bool withRows) const {
    int width = 0;
    if (headerShown_) width = std::max(measure_(columns_[column].title), 0) + 8;
    if (!withRows) return width;
    for (const std::string& sample : columns_[column].samples) width = std::max(width, measure_(sample) + 8);
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
        if (GetCellType(row, column) == kListCellCheck)
            width = std::max(width, 18);
        else
            width = std::max(width, measure_(GetCellText(row, column)) + 8);
    }
    return width;
}

void PDVListCtrlExModel::SetColumnWidth(int column, int width) {
    if (!ValidColumn(column)) return;
    if (width == -1 || width == -2) width = MeasureColumn(column, width == -1);
    columns_[column].width = width;
    CheckSortColumn();
}

void PDVListCtrlExModel::SetColumnSampleTexts(int column, std::vector<std::string> samples) {
    if (ValidColumn(column)) columns_[column].samples = std::move(samples);
}

void PDVListCtrlExModel::AutoSizeColumns() {
    for (int column = 0; column < GetColumnCount(); ++column) SetColumnWidth(column, -1);
}

void PDVListCtrlExModel::CheckSortColumn() {
    if (sortColumn_ != -1 && (!ValidColumn(sortColumn_) || IsColumnHidden(sortColumn_))) ClearSortColumn();
    view_->ColumnsChanged();
}

// ---------------------------------------------------------------------------
// Rows and cells
// ---------------------------------------------------------------------------

int PDVListCtrlExModel::AppendRow(void* clientData) {
    PDVListRow row;
    row.clientData = clientData;
    rows_.push_back(std::move(row));
    view_->RowsChanged();
    return static_cast<int>(rows_.size()) - 1;
}

int PDVListCtrlExModel::AppendTextRow(const std::string& text, void* clientData) {
    const int row = AppendRow(clientData);
    SetCellText(row, 0, text);
    return row;
}

// Deselects first (reporting it), then shifts the selected indices above the
// row; the current and anchor rows keep their numbers.
void PDVListCtrlExModel::DeleteRow(int row) {
    if (!ValidRow(row)) return;
    if (IsRowSelected(row)) SelectRow(row, kListDeselect, false);
    rows_.erase(rows_.begin() + row);
    for (int& selected : selection_)
        if (selected > row) --selected;
    view_->RowsChanged();
}

void PDVListCtrlExModel::DeleteAllRows() {
    rows_.clear();
    selection_.clear();
    currentRow_ = -1;
    view_->RowsChanged();
}

int PDVListCtrlExModel::GetRowCount(bool includeNewRow) const {
    const int count = static_cast<int>(rows_.size());
    return count + ((includeNewRow && newRowMode_ != kListNoNewRow) ? 1 : 0);
}

bool PDVListCtrlExModel::IsNewRow(int row) const {
    return newRowMode_ != kListNoNewRow && row == static_cast<int>(rows_.size());
}

void PDVListCtrlExModel::SetRowData(int row, void* data) {
    if (ValidRow(row)) rows_[row].clientData = data;
}

void* PDVListCtrlExModel::GetRowData(int row) const { return ValidRow(row) ? rows_[row].clientData : nullptr; }

void PDVListCtrlExModel::SetRowColour(int row, uint32_t colour) {
    if (!ValidRow(row) || rows_[row].colour == colour) return;
    rows_[row].colour = colour;
    view_->RefreshRow(row);
}

std::optional<uint32_t> PDVListCtrlExModel::GetRowColour(int row) const {
    return ValidRow(row) ? rows_[row].colour : std::nullopt;
}

// The cell, creating the missing ones up to it with their columns' types.
PDVListCell* PDVListCtrlExModel::CellFor(int row, int column) {
    if (!ValidRow(row) || !ValidColumn(column)) return nullptr;
    std::vector<PDVListCell>& cells = rows_[row].cells;
    while (static_cast<int>(cells.size()) <= column) {
        PDVListCell cell;
        cell.type = columns_[cells.size()].cellType;
        cells.push_back(cell);
    }
    return &cells[column];
}

const PDVListCell* PDVListCtrlExModel::FindCell(int row, int column) const {
    if (!ValidRow(row) || !ValidColumn(column)) return nullptr;
    const std::vector<PDVListCell>& cells = rows_[row].cells;
    return column < static_cast<int>(cells.size()) ? &cells[column] : nullptr;
}

void PDVListCtrlExModel::SetCellText(int row, int column, const std::string& text) {
    PDVListCell* cell = CellFor(row, column);
    if (!cell || cell->text == text) return;
    cell->text = text;
    view_->RefreshRow(row);
}

void PDVListCtrlExModel::SetCellChecked(int row, int column, bool checked) {
    PDVListCell* cell = CellFor(row, column);
    if (!cell || cell->checked == checked) return;
    cell->checked = checked;
    view_->RefreshRow(row);
}

void PDVListCtrlExModel::SetCellEditable(int row, int column, int editState) {
    PDVListCell* cell = CellFor(row, column);
    if (!cell || cell->editState == editState) return;
    cell->editState = editState;
    view_->RefreshRow(row);
}

std::string PDVListCtrlExModel::GetCellText(int row, int column) const {
    const PDVListCell* cell = FindCell(row, column);
    return cell ? cell->text : std::string();
}

bool PDVListCtrlExModel::IsCellChecked(int row, int column) const {
    const PDVListCell* cell = FindCell(row, column);
    return cell && cell->checked;
}

bool PDVListCtrlExModel::HasCell(int row, int column) const { return FindCell(row, column) != nullptr; }

int PDVListCtrlExModel::GetCellType(int row, int column) const {
    if (!ValidColumn(column)) return kListCellStatic;
    const PDVListCell* cell = FindCell(row, column);
    return cell ? cell->type : columns_[column].cellType;
}

bool PDVListCtrlExModel::IsCellEditable(int row, int column) const {
    if (IsNewRow(row)) return true;
    const PDVListCell* cell = FindCell(row, column);
    if (cell && cell->editState != kListEditAsColumn) return cell->editState == kListEditEditable;
    return ValidColumn(column) && columns_[column].enabled;
}

bool PDVListCtrlExModel::CanEditCell(int row, int column, bool editorOpen) const {
    if (!ValidRow(row) || !ValidColumn(column) || editorOpen) return false;
    if (selectionMode_ != kListSelectNone && !IsRowSelected(row)) return false;
    const int type = GetCellType(row, column);
    return IsCellEditable(row, column) && (type == kListCellText || type == kListCellChoice);
}

void PDVListCtrlExModel::SetNewRowMode(int mode, const std::string& text) {
    const bool hadLine = newRowMode_ != kListNoNewRow;
    newRowMode_ = mode;
    newRowText_ = text;
    if (hadLine != (mode != kListNoNewRow)) view_->RowsChanged();
}

void PDVListCtrlExModel::SetNewRowText(const std::string& text) {
    newRowText_ = text;
    if (newRowMode_ != kListNoNewRow) view_->RefreshRow(static_cast<int>(rows_.size()));
}

void PDVListCtrlExModel::ShowHeader(bool show) {
    if (headerShown_ == show) return;
    headerShown_ = show;
    if (!show) fullWidthRows_ = true;
    view_->RefreshAll();
}

// ---------------------------------------------------------------------------
// Geometry
// ---------------------------------------------------------------------------

// Text height + 6, at least 10 when the first column with a cell type other
// than static text is a check-box column; the new-row line is text + 6.
int PDVListCtrlExModel::RowHeight(int row, int textHeight) const {
    const int height = textHeight + 6;
    if (IsNewRow(row)) return height;
    for (const PDVListColumn& column : columns_) {
        if (column.cellType == kListCellStatic) continue;
        return column.cellType == kListCellCheck ? std::max(height, 10) : height;
    }
    return height;
}

int PDVListCtrlExModel::TotalColumnWidth() const {
    int total = 0;
    for (int column = 0; column < GetColumnCount(); ++column)
        if (!IsColumnHidden(column)) total += columns_[column].width;
    return total;
}

int PDVListCtrlExModel::GetLastVisibleRow(const PDVListMetrics& m) const {
    const int available = m.clientHeight - m.headerHeight;
    const int lines = GetRowCount(true);
    int used = 0;
    int last = static_cast<int>(topRow_);
    for (int row = static_cast<int>(topRow_); row < lines; ++row) {
        used += RowHeight(row, m.textHeight);
        if (used > available) break;
        last = row;
    }
    return last;
}

unsigned PDVListCtrlExModel::TopRowFor(int r, const PDVListMetrics& m) const {
    r = std::min(r, GetRowCount(true));
    if (r <= 0) return 0;
    const int available = m.clientHeight - m.headerHeight;
    int used = 0;
    int top = r;
    for (int row = r; row >= 0; --row) {
        used += RowHeight(row, m.textHeight);
        if (used > available) break;
        top = row;
    }
    return static_cast<unsigned>(top);
}

unsigned PDVListCtrlExModel::ClampedTopRow(int r, const PDVListMetrics& m) const {
    const int lines = GetRowCount(true);
    unsigned top = static_cast<unsigned>(std::max(0, std::min(r, lines)));
    return std::min(top, TopRowFor(lines > 0 ? lines - 1 : 0, m));
}

bool PDVListCtrlExModel::GetRowRect(int row, const PDVListMetrics& m, PDVListRect& out) const {
    const int top = static_cast<int>(topRow_);
    if (row < top || row > GetLastVisibleRow(m) + 1 || row >= GetRowCount(true)) return false;
    int y = m.headerHeight;
    for (int r = top; r < row; ++r) y += RowHeight(r, m.textHeight);
    out = PDVListRect{-m.scrollX, y, TotalColumnWidth(), RowHeight(row, m.textHeight)};
    return true;
}

int PDVListCtrlExModel::ColumnLeft(int column) const {
    if (!ValidColumn(column) || IsColumnHidden(column)) return -1;
    int left = 0;
    for (int c = 0; c < column; ++c)
        if (!IsColumnHidden(c)) left += columns_[c].width;
    return left;
}

bool PDVListCtrlExModel::GetCellRect(int row, int column, const PDVListMetrics& m, PDVListRect& out) const {
    PDVListRect rowRect;
    const int left = ColumnLeft(column);
    if (left < 0 || !GetRowRect(row, m, rowRect)) return false;
    out = PDVListRect{rowRect.x + left, rowRect.y, columns_[column].width, rowRect.height};
    return true;
}

// The column whose span (plus 4 pixels past its right edge) holds x; a run
// of zero-width columns right of a hit edge yields the last of them, so
// dragging that edge reopens a collapsed column.
int PDVListCtrlExModel::GetColumnAt(int x, const PDVListMetrics& m, bool* nearEdge) const {
    if (nearEdge) *nearEdge = false;
    x += m.scrollX;
    int left = 0;
    int lastVisible = -1;
    for (int column = 0; column < GetColumnCount(); ++column) {
        if (IsColumnHidden(column)) continue;
        lastVisible = column;
        const int right = left + columns_[column].width;
        if (left <= x && x <= right + 4) {
            const bool edge = x >= right - 4;
            if (nearEdge) *nearEdge = edge;
            int hit = column;
            for (int next = column + 1; edge && next < GetColumnCount(); ++next) {
                if (IsColumnHidden(next)) continue;
                if (columns_[next].width != 0) break;
                hit = next;
            }
            return hit;
        }
        left = right;
    }
    return fullWidthRows_ ? lastVisible : -1;
}

int PDVListCtrlExModel::HitTestHeader(int x, int y, const PDVListMetrics& m, bool* nearEdge) const {
    if (nearEdge) *nearEdge = false;
    if (!headerShown_ || y < 0 || y >= m.headerHeight || x < 0 || x >= m.clientWidth) return -1;
    return GetColumnAt(x, m, nearEdge);
}

int PDVListCtrlExModel::GetRowAt(int x, int y, const PDVListMetrics& m) const {
    const bool outside = x > TotalColumnWidth() - m.scrollX;
    if (y < m.headerHeight) return -1;
    y -= m.headerHeight;
    const int lines = GetRowCount(true);
    int row = static_cast<int>(topRow_);
    for (; row < lines; ++row) {
        y -= RowHeight(row, m.textHeight);
        if (y < 0) break;
    }
    if (row >= lines) return -1;
    if (outside && !IsNewRow(row) && !fullWidthRows_) return -1;
    return row;
}

PDVListHit PDVListCtrlExModel::HitTest(int x, int y, const PDVListMetrics& m) const {
    PDVListHit hit;
    hit.row = GetRowAt(x, y, m);
    if (hit.row < 0) return hit;
    hit.selectable = true;
    hit.column = GetColumnAt(x, m, nullptr);
    if (hit.column >= 0) hit.editable = IsCellEditable(hit.row, hit.column);
    return hit;
}

// ---------------------------------------------------------------------------
// Selection
// ---------------------------------------------------------------------------

void PDVListCtrlExModel::SetSelectionMode(int mode) {
    selectionMode_ = mode;
    const bool shrinks = (mode == kListSelectNone && !selection_.empty()) ||
                         (mode == kListSelectSingle && selection_.size() > 1);
    if (mode == kListSelectNone) selection_.clear();
    if (mode == kListSelectSingle && selection_.size() > 1) selection_.resize(1);
    if (shrinks) view_->SelectionChanged();
    if (mode == kListSelectNone) currentRow_ = anchorRow_ = -1;
}

void PDVListCtrlExModel::SetCurrentRow(int row, bool moveAnchor) {
    if (selectionMode_ == kListSelectNone) {
        row = -1;
        moveAnchor = true;
    }
    const bool changed = currentRow_ != row || (moveAnchor && anchorRow_ != row);
    currentRow_ = row;
    if (moveAnchor) anchorRow_ = row;
    if (changed) view_->RefreshAll();
}

namespace {

// -1 in mode 0 or without rows; else the row limited to the last row, so
// that a missing row (-1) reports the last one.
int LimitedRow(int row, int mode, int count) {
    if (mode == kListSelectNone || count == 0) return -1;
    if (row < 0 || row >= count) return count - 1;
    return row;
}

}  // namespace

int PDVListCtrlExModel::GetCurrentRow() const { return LimitedRow(currentRow_, selectionMode_, GetRowCount(false)); }

int PDVListCtrlExModel::GetAnchorRow() const { return LimitedRow(anchorRow_, selectionMode_, GetRowCount(false)); }

bool PDVListCtrlExModel::IsRowSelected(int row) const {
    if (selectionMode_ == kListSelectNone) return false;
    return std::find(selection_.begin(), selection_.end(), row) != selection_.end();
}

void PDVListCtrlExModel::SelectRow(int row, int operation, bool clearOthers) {
    if (rows_.empty() || selectionMode_ == kListSelectNone) return;
    bool changed = false;

    // Clear the others.
    if (clearOthers) {
        const size_t before = selection_.size();
        if (row == -1)
            selection_.clear();
        else
            selection_.erase(std::remove_if(selection_.begin(), selection_.end(), [row](int r) { return r != row; }),
                             selection_.end());
        changed = selection_.size() != before;
    }

    // Change the row itself.
    const bool select = operation != kListDeselect;
    if (ValidRow(row) && IsRowSelected(row) != select) {
        if (!select) {
            selection_.erase(std::remove(selection_.begin(), selection_.end(), row), selection_.end());
        } else {
            if (selectionMode_ == kListSelectSingle) selection_.clear();
            selection_.push_back(row);
        }
        changed = true;
    }

    if (operation == kListSelectCurrent) SetCurrentRow(row, false);
    if (operation == kListSelectCurrentAnchor) SetCurrentRow(row, true);
    if (!changed) return;
    view_->SelectionChanged();
    view_->RefreshAll();
}

void PDVListCtrlExModel::SelectRange(int from, int to, int operation) {
    if ((from == -1 && to == -1) || rows_.empty() || selectionMode_ == kListSelectNone) return;
    const int last = static_cast<int>(rows_.size()) - 1;
    from = (from < 0 || from > last) ? last : from;
    to = (to < 0 || to > last) ? last : to;
    const bool select = operation != kListDeselect;
    bool changed = false;

    if (selectionMode_ == kListSelectSingle) {
        if (IsRowSelected(to) == select) return;
        selection_.clear();
        if (select) selection_.push_back(to);
        changed = true;
    } else {
        const int step = from <= to ? 1 : -1;
        for (int row = from;; row += step) {
            if (IsRowSelected(row) != select) {
                if (select)
                    selection_.push_back(row);
                else
                    selection_.erase(std::find(selection_.begin(), selection_.end(), row));
                changed = true;
            }
            if (row == to) break;
        }
    }

    if (operation == kListSelectCurrent) SetCurrentRow(to, false);
    if (operation == kListSelectCurrentAnchor) SetCurrentRow(to, true);
    if (!changed) return;
    view_->SelectionChanged();
    view_->RefreshAll();
}

void PDVListCtrlExModel::SelectWithModifiers(int row, bool shift, bool command, int kind,
                                             const std::function<void(int)>& ensureVisible) {
    SetCurrentRow(row, !shift && !command);
    if (ensureVisible) ensureVisible(currentRow_);
    if (shift) {
        if (!command) SelectRow(-1, kListDeselect, true);
        SelectRange(anchorRow_, currentRow_, kListSelectCurrent);
        return;
    }
    if (kind == kListKeyMove) {
        if (!command) SelectRow(currentRow_, kListSelectCurrentAnchor, true);
        return;
    }
    if (!command) {
        SelectRow(currentRow_, kListSelectCurrentAnchor, kind == kListMouseClick);
        return;
    }
    if (IsRowSelected(currentRow_))
        SelectRow(currentRow_, kListDeselect, false);
    else
        SelectRow(currentRow_, kListSelectCurrentAnchor, false);
}
