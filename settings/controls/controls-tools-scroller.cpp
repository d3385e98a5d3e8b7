/*
 * Scrolls a row of buttons sideways without native scrollbars. The wheel handler calls
 * ScrollByButtons, which measures the row through Row, lets ToolsStartAfter limit the new start,
 * and scrolls there in units of one button.
 */
#include "settings/controls/controls-tools-scroller.h"

#include <algorithm>

#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(PDVToolsScroller, wxScrolledWindow);

wxBEGIN_EVENT_TABLE(PDVToolsScroller, wxScrolledWindow)
    EVT_MOUSEWHEEL(PDVToolsScroller::OnMouseWheel)
wxEND_EVENT_TABLE()

wxSize PDVToolsScroller::GetMinSize() const {
    int height = 0;
    for (const wxWindow* child : GetChildren()) height = std::max(height, child->GetMinSize().y);
    return wxSize(30, height);
}

void PDVToolsScroller::SetScrollbar(int orientation, int position, int /*thumbSize*/, int /*range*/, bool refresh) {
    // Thumb size and range are passed on as 0, leaving the native bar nothing to scroll.
    wxScrolledWindow::SetScrollbar(orientation, position, 0, 0, refresh);
}

void PDVToolsScroller::HideNativeScrollbars() { ShowScrollbars(wxSHOW_SB_NEVER, wxSHOW_SB_NEVER); }

// With its bars hidden the toolkit would fit the row into the shown size,
// squeezing the buttons past the edge to nothing; the row keeps at least
// its own size.
bool PDVToolsScroller::Layout() {
    wxSizer* sizer = GetSizer();
    if (!sizer) return wxScrolledWindow::Layout();
    const wxSize least = sizer->GetMinSize();
    const wxSize size(std::max(GetVirtualSize().x, least.x), std::max(GetClientSize().y, least.y));
    // The scrolled origin is negative once the row has moved, so a new layout keeps the current
    // scroll position.
    sizer->SetDimension(CalcScrolledPosition(wxPoint(0, 0)), size);
    return true;
}

ToolsRow PDVToolsScroller::Row() const {
    int pitch = 0, unused = 0;
    GetScrollPixelsPerUnit(&pitch, &unused);
    // The sizer's minimum is the row's own width, even where Layout has stretched it.
    const int rowWidth = GetSizer() ? GetSizer()->GetMinSize().x : GetVirtualSize().x;
    return {rowWidth, GetClientSize().x, pitch};
}

void PDVToolsScroller::ScrollByButtons(int steps) {
    int x = 0, y = 0;
    GetViewStart(&x, &y);
    Scroll(ToolsStartAfter(Row(), x, steps), y);
}

void PDVToolsScroller::OnMouseWheel(wxMouseEvent& event) {
    const int rotation = event.GetWheelRotation();
    if (rotation == 0) return;
    // One button per event, however large the rotation; negative moves right.
    ScrollByButtons(rotation < 0 ? 1 : -1);
}
