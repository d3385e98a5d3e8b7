// PDVToolsScroller: the row of page buttons along the top of the main
// dialog, scrolled sideways one button per mouse-wheel step, without native
// scroll bars.
#pragma once

#include <wx/scrolwin.h>

#include "settings/controls/controls-tools-scroll.h"

class PDVToolsScroller : public wxScrolledWindow {
public:
    PDVToolsScroller() = default;

    // Width 30; height the tallest minimum height of its children (0
    // without children).
    wxSize GetMinSize() const override;
    // Keeps the scroll position but gives the native bar no range, so it is
    // never shown.
    void SetScrollbar(int orientation, int position, int thumbSize, int range, bool refresh = true) override;
    // The toolkit sizes its bars itself: keep them hidden for good.
    void HideNativeScrollbars();
    // Lays the row out at its whole width, however little of it is shown.
    bool Layout() override;

    // The row as shown now; its pitch is the scroll rate.
    ToolsRow Row() const;
    // Moves the row by steps buttons, no further than its ends.
    void ScrollByButtons(int steps);

    // One unit right for a negative rotation, one left for a positive one;
    // the event is always consumed.
    void OnMouseWheel(wxMouseEvent& event);

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PDVToolsScroller);
    wxDECLARE_EVENT_TABLE();
};
