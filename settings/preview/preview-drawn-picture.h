// A picture drawn into a window, kept with what it showed: a paint that
// shows the same again copies the kept picture instead of drawing it again.
// The toolkit may paint a newly shown page twice, and a repaint of a window
// whose content did not change draws nothing new.
#pragma once

#include <functional>

#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxDC;
class wxMemoryDC;

class DrawnPicture {
public:
    // Paints target, a window's paint buffer of at least size: the kept
    // picture when it was drawn at that size for key, else what draw draws
    // into target, which is then kept. An empty size paints nothing.
    void Paint(wxMemoryDC& target, const wxSize& size, const wxString& key, const std::function<void(wxDC&)>& draw);

    // The picture as last drawn; none before the first paint.
    const wxBitmap& Kept() const { return bitmap_; }

private:
    wxString key_;
    wxBitmap bitmap_;
};
