// The list's stable sort: the order of two rows by a column, and the merge
// sort that carries the selection, the current and anchor rows and the
// caller's kept rows along.
#include <algorithm>
#include <charconv>

#include "core/record/record-page-ranges.h"
#include "settings/controls/controls-list-model.h"

namespace {

// The number a text stands for; 0 when it is no number.
double TextNumber(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin < end && (*begin == ' ' || *begin == '\t')) ++begin;
    double value = 0;
    const std::from_chars_result r = std::from_chars(begin, end, value);
    if (r.ec != std::errc() || r.ptr != end) return 0;
    return value;
}

PDPageRangeList PageList(const std::string& text) {
    PDPageRangeList list;
    PDValidatePagesString(text, &list, kPDNoPageLimit);
    return list;
}

}  // namespace

// What a row is sorted by, read once per sort: the cell's type and checked
// flag, its text and, for the number and page-list orders, its value.
struct PDVListSortKey {
    int type = kListCellStatic;
    bool checked = false;
    const std::string* text = nullptr;
    double number = 0;
    PDPageRangeList pages;
};

PDVListSortKey PDVListCtrlExModel::SortKeyOf(int column, const PDVListRow& row) const {
    static const std::string kEmpty;
    const PDVListColumn& c = columns_[column];
    PDVListSortKey key;
    key.type = c.cellType;
    key.text = &kEmpty;
    if (column < static_cast<int>(row.cells.size())) {
        const PDVListCell& cell = row.cells[column];
        key.type = cell.type;
        key.checked = cell.checked;
        key.text = &cell.text;
    }
    if (c.sortType == kListSortNumeric) key.number = TextNumber(*key.text);
    if (c.sortType == kListSortPages) key.pages = PageList(*key.text);
    return key;
}

// True when later (the row after earlier) must come before earlier.
bool PDVListCtrlExModel::SortPrecedes(int column, bool descending, const PDVListRow& later,
                                      const PDVListRow& earlier, const PDVListSortKey& b,
                                      const PDVListSortKey& a) const {
    const PDVListColumn& c = columns_[column];
    if (c.sortType == kListSortComparator && c.comparator)
        return descending ? c.comparator->Compare(earlier.clientData, later.clientData, true)
                          : c.comparator->Compare(later.clientData, earlier.clientData, false);

    // "b before a" ascending, "a before b" descending.
    auto ordered = [descending](const auto& first, const auto& second) {
        return descending ? second < first : first < second;
    };

    // Check boxes go last, unchecked before checked.
    const bool bCheck = b.type == kListCellCheck, aCheck = a.type == kListCellCheck;
    if (bCheck != aCheck) return ordered(b.type, a.type);
    if (bCheck) return ordered(b.checked, a.checked);

    switch (c.sortType) {
    case kListSortNumeric: return ordered(b.number, a.number);
    case kListSortPages: {
        auto before = [](const PDPageRangeList& x, const PDPageRangeList& y) {
            return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
        };
        return descending ? before(a.pages, b.pages) : before(b.pages, a.pages);
    }
    default: return ordered(*b.text, *a.text);
    }
}

namespace {

// Top-down merge sort of order[from, to); a right element is taken only
// when it must precede the left one, so equal rows keep their order.
template <typename Precedes>
void MergeSort(std::vector<int>& order, std::vector<int>& scratch, size_t from, size_t to, const Precedes& precedes) {
    const size_t count = to - from;
    if (count < 2) return;
    const size_t middle = from + count / 2;
    MergeSort(order, scratch, from, middle, precedes);
    MergeSort(order, scratch, middle, to, precedes);
    size_t left = from, right = middle, out = from;
    while (left < middle && right < to)
        scratch[out++] = precedes(order[right], order[left]) ? order[right++] : order[left++];
    while (left < middle) scratch[out++] = order[left++];
    while (right < to) scratch[out++] = order[right++];
    std::copy(scratch.begin() + from, scratch.begin() + to, order.begin() + from);
}

}  // namespace

// Sorts by column; every carried row index (selection, current, anchor,
// keep) follows its row. An index that names no row (-1 for no current or
// anchor row) stays as it is.
void PDVListCtrlExModel::Sort(int column, bool descending, std::vector<int>* keep) {
    if (column < 0 || column >= GetColumnCount()) return;
    sortColumn_ = column;
    sortDescending_ = descending;

    // The new order as old indices, and where each old row went.
    std::vector<int> order(rows_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::vector<int> scratch(order.size());
    std::vector<PDVListSortKey> keys;
    keys.reserve(rows_.size());
    for (const PDVListRow& row : rows_) keys.push_back(SortKeyOf(column, row));
    MergeSort(order, scratch, 0, order.size(), [&](int later, int earlier) {
        return SortPrecedes(column, descending, rows_[later], rows_[earlier], keys[later], keys[earlier]);
    });
    std::vector<int> newIndex(order.size());
    std::vector<PDVListRow> sorted;
    sorted.reserve(rows_.size());
    for (size_t i = 0; i < order.size(); ++i) {
        newIndex[order[i]] = static_cast<int>(i);
        sorted.push_back(std::move(rows_[order[i]]));
    }
    rows_ = std::move(sorted);

    // Carry the indices along.
    auto carry = [&](int& row) {
        if (ValidRow(row)) row = newIndex[row];
    };
    for (int& row : selection_) carry(row);
    if (keep)
        for (int& row : *keep) carry(row);
    carry(currentRow_);
    carry(anchorRow_);
    view_->RefreshAll();
}

void PDVListCtrlExModel::Resort(std::vector<int>* keep) {
    if (sortColumn_ != -1) Sort(sortColumn_, sortDescending_, keep);
}

void PDVListCtrlExModel::ClearSortColumn() {
    sortColumn_ = -1;
    sortDescending_ = false;
    view_->RefreshAll();
}
