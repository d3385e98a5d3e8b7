#include "settings/controls/controls-bitmap-button.h"

wxIMPLEMENT_DYNAMIC_CLASS(PDVBitmapButton, wxBitmapButton);

wxDirection PictureSideForStyle(long style) {
    if (style & wxBU_TOP) return wxTOP;
    if (style & wxBU_BOTTOM) return wxBOTTOM;
    if (style & wxBU_LEFT) return wxLEFT;
    if (style & wxBU_RIGHT) return wxRIGHT;
    return wxLEFT;
}

void PDVBitmapButton::ApplyTextPlacement() {
    if (!GetHandle() || !GetBitmapLabel().IsOk()) return;
    SetBitmapPosition(PictureSideForStyle(GetWindowStyleFlag()));
}

void PDVBitmapButton::SetLabel(const wxString& label) {
    hasLabel_ = true;
    wxBitmapButton::SetLabel(label);
    ApplyTextPlacement();
    Refresh();
}

bool PDVBitmapButton::Enable(bool enable) {
    const bool changed = wxBitmapButton::Enable(enable);
    if (changed) Refresh();
    return changed;
}

void PDVBitmapButton::SetWindowStyleFlag(long style) {
    wxBitmapButton::SetWindowStyleFlag(style);
    ApplyTextPlacement();
}

void PDVBitmapButton::SetOverlayText(int flags, const wxString& text) {
    if (flags == overlayFlags_ && text == overlayText_) return;
    overlayFlags_ = flags;
    overlayText_ = text;
    Refresh();
}

void PDVBitmapButton::SetSelected(bool selected) {
    selected_ = selected;
    Refresh();
}

void PDVBitmapButton::ShowSelectedBitmaps() {
    if (selectedLook_) return;
    selectedLook_ = true;
    savedNormal_ = GetBitmapLabel();
    savedSelected_ = GetBitmapPressed();
    savedFocus_ = GetBitmapFocus();
    savedHover_ = GetBitmapCurrent();
    const wxBitmap& look = savedSelected_.IsOk() ? savedSelected_ : savedNormal_;
    if (look.IsOk()) {
        SetBitmapLabel(look);
        SetBitmapFocus(look);
        SetBitmapCurrent(look);
    }
    Refresh();
}

void PDVBitmapButton::ShowNormalBitmaps() {
    if (!selectedLook_) return;
    selectedLook_ = false;
    if (savedNormal_.IsOk()) SetBitmapLabel(savedNormal_);
    if (savedFocus_.IsOk()) SetBitmapFocus(savedFocus_);
    if (savedHover_.IsOk()) SetBitmapCurrent(savedHover_);
    Refresh();
}

wxSize PDVBitmapButton::GetLabelExtent() const {
    if (!hasLabel_) return wxSize(0, 0);
    wxSize extent = GetTextExtent(GetLabel());
    extent.y += 10;
    return extent;
}
