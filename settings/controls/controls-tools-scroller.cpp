#include "settings/controls/controls-tools-scroller.h"

#include <algorithm>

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
    wxScrolledWindow::SetScrollbar(orientation, position, 0, 0, refresh);
}

void PDVToolsScroller::HideNativeScrollbars() { ShowScrollbars(wxSHOW_SB_NEVER, wxSHOW_SB_NEVER); }

void PDVToolsScroller::OnMouseWheel(wxMouseEvent& event) {
    const int rotation = event.GetWheelRotation();
    if (rotation == 0) return;
    int x = 0, y = 0;
    GetViewStart(&x, &y);
    Scroll(rotation < 0 ? x + 1 : x - 1, y);
}
