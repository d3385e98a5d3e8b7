#include "settings/preview/preview-drawn-picture.h"

#include <wx/dcmemory.h>

void DrawnPicture::Paint(wxMemoryDC& target, const wxSize& size, const wxString& key,
                         const std::function<void(wxDC&)>& draw) {
    if (size.x <= 0 || size.y <= 0) return;
    if (bitmap_.IsOk() && bitmap_.GetSize() == size && key == key_) {
        target.DrawBitmap(bitmap_, 0, 0);
        return;
    }

    // Drawn into the target's own buffer, as without a kept picture, and
    // the drawn pixels kept.
    draw(target);
    const wxBitmap& buffer = target.GetSelectedBitmap();
    bitmap_ = wxBitmap();
    key_.clear();
    if (!buffer.IsOk() || buffer.GetWidth() < size.x || buffer.GetHeight() < size.y) return;
    bitmap_ = buffer.GetSubBitmap(wxRect(wxPoint(0, 0), size));
    key_ = key;
}
