// The list's mouse, keyboard, scroll-bar and size handling.
#include <algorithm>

#include "settings/controls/controls-list-ctrl.h"

// ---------------------------------------------------------------------------
// Helpers
// ---------------------------------------------------------------------------

// Inverts an editable check box and reports it; the selection stays.
void PDVListCtrlEx::ToggleCheckAt(const PDVListHit& hit) {
    EnsureVisible(hit.row);
    model_.SetCellChecked(hit.row, hit.column, !model_.IsCellChecked(hit.row, hit.column));
    SendListEvent(wxEVT_PDVLISTCTRLEX_CHECK_TOGGLED, hit.row, hit.column);
}

void PDVListCtrlEx::ClearHotCell() {
    if (!(hover_ & 2)) return;
    hover_ &= ~2;
    RefreshRow(hotRow_);
}

namespace {

bool IsEditableCheck(const PDVListCtrlExModel& model, const PDVListHit& hit) {
    return hit.row >= 0 && hit.column >= 0 && !model.IsNewRow(hit.row) &&
           model.GetCellType(hit.row, hit.column) == kListCellCheck && hit.editable;
}

}  // namespace

// ---------------------------------------------------------------------------
// Mouse
// ---------------------------------------------------------------------------

void PDVListCtrlEx::OnLeftDown(wxMouseEvent& event) {
    SetFocus();
    EndEdit(kListEndDefault);
    const PDVListMetrics m = Metrics();
    const wxPoint p = event.GetPosition();

    // On the header: a press near an edge starts a resize.
    bool nearEdge = false;
    const int headerColumn = model_.HitTestHeader(p.x, p.y, m, &nearEdge);
    if (headerColumn >= 0) {
        resizeColumn_ = nearEdge ? headerColumn : -1;
        if (!HasCapture()) CaptureMouse();
        return;
    }

    // On the rows; whether an editor may open is decided before the click
    // selects anything.
    const PDVListHit hit = model_.HitTest(p.x, p.y, m);
    const bool shift = event.ShiftDown(), command = event.CmdDown();
    const bool newRow = model_.IsNewRow(hit.row);
    bool canEdit = false;
    if (hit.row < 0 || (!newRow && hit.column < 0)) {
        if (!shift && !command) model_.SelectRow(-1, kListDeselect, true);
    } else if (!newRow) {
        canEdit = CanEditCell(hit.row, hit.column);
        if (IsEditableCheck(model_, hit))
            ToggleCheckAt(hit);
        else
            SelectWithModifiers(hit.row, shift, command, kListMouseClick);
    }
    ClearHotCell();

    // Open the editor the click asks for.
    if (newRow) {
        if (model_.GetNewRowMode() == kListNewRowChoiceClick) OpenChoiceEditor(hit.row, hit.column);
        if (model_.GetNewRowMode() == kListNewRowTextClick) OpenTextEditor(hit.row, hit.column);
        return;
    }
    if (!canEdit) return;
    if (model_.GetCellType(hit.row, hit.column) == kListCellText) OpenTextEditor(hit.row, hit.column);
    if (model_.GetCellType(hit.row, hit.column) == kListCellChoice) OpenChoiceEditor(hit.row, hit.column);
}

// A click on a header title sorts by it (again: the other way round);
// with the command key it removes the sort arrow without reordering.
void PDVListCtrlEx::OnLeftUp(wxMouseEvent& event) {
    if (HasCapture()) {
        bool nearEdge = false;
        const int column = HitTestHeader(event.GetPosition(), &nearEdge);
        if (column >= 0 && !nearEdge) {
            if (event.CmdDown())
                model_.ClearSortColumn();
            else
                model_.Sort(column,
                            column == model_.GetSortColumn() ? !model_.IsSortDescending() : model_.IsSortDescending(),
                            nullptr);
        }
    }
    resizeColumn_ = -1;
    OnMouseMove(event);
    if (HasCapture()) ReleaseMouse();
}

void PDVListCtrlEx::OnLeftDClick(wxMouseEvent& event) {
    const PDVListMetrics m = Metrics();
    const wxPoint p = event.GetPosition();
    bool nearEdge = false;
    const int headerColumn = model_.HitTestHeader(p.x, p.y, m, &nearEdge);
    if (headerColumn >= 0) {
        if (nearEdge) SetColumnWidth(headerColumn, -1);
        return;
    }
    const PDVListHit hit = model_.HitTest(p.x, p.y, m);
    if (model_.IsNewRow(hit.row)) {
        if (model_.GetNewRowMode() == kListNewRowChoiceDoubleClick) OpenChoiceEditor(hit.row, hit.column);
        return;
    }
    if (IsEditableCheck(model_, hit)) ToggleCheckAt(hit);
}

void PDVListCtrlEx::OnMouseMove(wxMouseEvent& event) {
    const PDVListMetrics m = Metrics();
    const wxPoint p = event.GetPosition();

    // Dragging a column edge.
    if (HasCapture()) {
        if (resizeColumn_ >= 0) {
            const int width = p.x + m.scrollX - model_.ColumnLeft(resizeColumn_);
            if (width >= 0) SetColumnWidth(resizeColumn_, width);
        }
        return;
    }

    // Over the header.
    bool nearEdge = false;
    const int headerColumn = model_.HitTestHeader(p.x, p.y, m, &nearEdge);
    if (headerColumn >= 0 || (hover_ & 1)) {
        hover_ &= ~1;
        RefreshHeader();
        if (headerColumn >= 0) {
            SetCursor(nearEdge ? resizeCursor_ : *wxSTANDARD_CURSOR);
            return;
        }
    }

    // Over the rows: the I-beam where a click starts typing.
    const PDVListHit hit = model_.HitTest(p.x, p.y, m);
    wxCursor cursor = *wxSTANDARD_CURSOR;
    if (model_.IsNewRow(hit.row)) {
        if (model_.GetNewRowMode() == kListNewRowTextClick) cursor = wxCursor(wxCURSOR_IBEAM);
    } else if (hit.row >= 0 && hit.column >= 0 && hit.editable) {
        const int type = model_.GetCellType(hit.row, hit.column);
        const bool canEdit = CanEditCell(hit.row, hit.column);
        if (type == kListCellText && canEdit) cursor = wxCursor(wxCURSOR_IBEAM);
        if (type == kListCellCheck || (type == kListCellChoice && canEdit)) RefreshRow(hit.row);
    }
    ClearHotCell();
    SetCursor(cursor);
}

void PDVListCtrlEx::OnCaptureLost(wxMouseCaptureLostEvent&) {
    resizeColumn_ = -1;
    SetCursor(*wxSTANDARD_CURSOR);
}

void PDVListCtrlEx::OnMouseWheel(wxMouseEvent& event) {
    EndEdit(kListEndDefault);
    const int delta = event.GetWheelDelta();
    const int rotation = event.GetWheelRotation();
    if (delta == 0 || std::abs(rotation) < delta) return;
    const int steps = -(rotation / delta);
    if (event.IsPageScroll())
        ScrollPages(steps);
    else
        ScrollLines(steps * event.GetLinesPerAction());
}

// ---------------------------------------------------------------------------
// Keys
// ---------------------------------------------------------------------------

// Page Down moves the current row to the last visible row, after scrolling
// a page when it is there already; Page Up the same towards the top.
void PDVListCtrlEx::MovePage(bool down, bool shift, bool command) {
    const int current = GetCurrentRow();
    if (current < 0) return;
    const int lastRow = model_.GetRowCount(false) - 1;
    auto edge = [&] {
        const int row = down ? GetLastVisibleRow() : GetFirstVisibleRow();
        return std::min(row, lastRow);
    };
    if (current == edge()) ScrollPages(down ? 1 : -1);
    SelectWithModifiers(edge(), shift, command, kListKeyMove);
}

// The keys the list answers are not passed on: the toolkit's scrolled
// window would scroll a second time on the page keys.
void PDVListCtrlEx::OnKeyDown(wxKeyEvent& event) {
    const bool shift = event.ShiftDown(), command = event.CmdDown();
    const bool selecting = model_.GetSelectionMode() != kListSelectNone;
    const int rows = model_.GetRowCount(false);
    const int current = GetCurrentRow();
    const int key = event.GetKeyCode();

    // Tab moves the focus on; the toolkit must not move it a second time.
    if (key == WXK_TAB) {
        Navigate((shift ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward) |
                 wxNavigationKeyEvent::FromTab);
        return;
    }
    switch (key) {
    case WXK_SPACE:
        if (selecting && current >= 0) SelectWithModifiers(current, shift, command, kListSpaceBar);
        break;
    case WXK_END:
        if (selecting)
            SelectWithModifiers(std::max(rows - 1, 0), shift, command, kListKeyMove);
        else
            ScrollToRow(model_.GetRowCount(true));
        break;
    case WXK_HOME:
        if (selecting)
            SelectWithModifiers(0, shift, command, kListKeyMove);
        else
            ScrollToRow(0);
        break;
    case WXK_LEFT:
    case WXK_RIGHT: SetHorizontalPosition(GetScrollPos(wxHORIZONTAL) + (key == WXK_LEFT ? -1 : 1)); break;
    case WXK_UP:
        if (!selecting)
            ScrollLines(-1);
        else if (current > 0)
            SelectWithModifiers(current - 1, shift, command, kListKeyMove);
        break;
    case WXK_DOWN:
        if (!selecting)
            ScrollLines(1);
        else if (current >= 0 && current + 1 < rows)
            SelectWithModifiers(current + 1, shift, command, kListKeyMove);
        break;
    case WXK_PAGEDOWN:
    case WXK_PAGEUP:
        if (selecting)
            MovePage(key == WXK_PAGEDOWN, shift, command);
        else
            ScrollPages(key == WXK_PAGEDOWN ? 1 : -1);
        break;
    case WXK_NUMPAD_ADD:
        if (command && !shift) AutoSizeColumns();
        break;
    default: event.Skip(); break;
    }
}

// ---------------------------------------------------------------------------
// Scroll bars and size
// ---------------------------------------------------------------------------

void PDVListCtrlEx::OnScrollWin(wxScrollWinEvent& event) {
    EndEdit(kListEndDefault);
    const wxEventType type = event.GetEventType();
    const bool thumb = type == wxEVT_SCROLLWIN_THUMBTRACK || type == wxEVT_SCROLLWIN_THUMBRELEASE;

    if (event.GetOrientation() == wxVERTICAL) {
        const int top = static_cast<int>(model_.GetTopRow());
        int row = top;
        if (type == wxEVT_SCROLLWIN_TOP) row = 0;
        if (type == wxEVT_SCROLLWIN_BOTTOM) row = model_.GetRowCount(true);
        if (type == wxEVT_SCROLLWIN_LINEUP) row = std::max(top - 1, 0);
        if (type == wxEVT_SCROLLWIN_LINEDOWN) row = top + 1;
        if (type == wxEVT_SCROLLWIN_PAGEUP) row = top == 0 ? 0 : static_cast<int>(model_.TopRowFor(top - 1, Metrics()));
        if (type == wxEVT_SCROLLWIN_PAGEDOWN) row = GetLastVisibleRow() + 1;
        if (thumb) row = event.GetPosition();
        ScrollToRow(row);
    } else {
        const int page = GetClientSize().x;
        const int position = GetScrollPos(wxHORIZONTAL);
        int x = position;
        if (type == wxEVT_SCROLLWIN_TOP) x = 0;
        if (type == wxEVT_SCROLLWIN_BOTTOM) x = model_.TotalColumnWidth() - page;
        if (type == wxEVT_SCROLLWIN_LINEUP) x = position - 1;
        if (type == wxEVT_SCROLLWIN_LINEDOWN) x = position + 1;
        if (type == wxEVT_SCROLLWIN_PAGEUP) x = position - page;
        if (type == wxEVT_SCROLLWIN_PAGEDOWN) x = position + page;
        if (thumb) x = event.GetPosition();
        SetHorizontalPosition(x);
    }
    Update();
}

// The layouts send a size event to every window they place, also when its
// size stays: the bars and the whole list are then already as they should be.
void PDVListCtrlEx::OnSize(wxSizeEvent& event) {
    event.Skip();
    const wxSize client = GetClientSize();
    if (client == sizedClient_) return;
    sizedClient_ = client;
    UpdateScrollbars();
    UpdateColumnScrollbar();
}
