#include "settings/controls/controls-bitmap-button.h"

#include <algorithm>

#include <wx/dcmemory.h>
#include <wx/settings.h>

wxIMPLEMENT_DYNAMIC_CLASS(PDVBitmapButton, wxBitmapButton);

wxDirection PictureSideForStyle(long style) {
    if (style & wxBU_TOP) return wxTOP;
    if (style & wxBU_BOTTOM) return wxBOTTOM;
    if (style & wxBU_LEFT) return wxLEFT;
    if (style & wxBU_RIGHT) return wxRIGHT;
    return wxLEFT;
}

// Without it, every change of the selected page connected the handler again
// on both page buttons, and each focus change ran all of them: each set the
// picture again, and the whole tool bar was drawn anew.
void PDVBitmapButton::DoSetBitmap(const wxBitmapBundle& bitmap, State which) {
    if (which == State_Focused && bitmap.IsOk() && GetBitmapFocus().IsOk())
        wxBitmapButton::DoSetBitmap(wxBitmapBundle(), State_Focused);
    wxBitmapButton::DoSetBitmap(bitmap, which);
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
    ComposePicture();
    Refresh();
}

void PDVBitmapButton::SetSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    ComposePicture();
    Refresh();
}

// The preview caches hand out the same picture for the same settings and
// size: that picture is on the button already, unless the button's size
// changed since.
void PDVBitmapButton::SetPicture(const wxImage& picture) {
    if (picture.IsOk() && picture.IsSameAs(picture_) && GetClientSize() == pictureArea_) return;
    pictureArea_ = GetClientSize();
    picture_ = picture;
    ComposePicture();
    ApplyTextPlacement();
    Refresh();
}

void PDVBitmapButton::ComposePicture() {
    if (!picture_.IsOk() || picture_.GetWidth() <= 0 || picture_.GetHeight() <= 0) return;

    // The picture on the button's face colour, so text and frame draw on
    // opaque pixels.
    wxBitmap shown(picture_.GetWidth(), picture_.GetHeight(), 24);
    {
        wxMemoryDC dc(shown);
        dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
        dc.Clear();
        dc.DrawBitmap(wxBitmap(picture_), 0, 0, true);

        // The overlay text, one point smaller than the button's font.
        if (!overlayText_.empty()) {
            wxFont font = GetFont();
            if (font.IsOk()) {
                font.SetPointSize(std::max(1, font.GetPointSize() - 1));
                dc.SetFont(font);
            }
            dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
            dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
            const wxRect area(2, 2, shown.GetWidth() - 4, shown.GetHeight() - 4);
            dc.DrawLabel(overlayText_, area, overlayFlags_);
        }

        // The selected look.
        if (selected_) {
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT), 3));
            dc.DrawRectangle(1, 1, shown.GetWidth() - 2, shown.GetHeight() - 2);
        }
    }
    SetBitmapLabel(shown);
    SetBitmapCurrent(shown);
    SetBitmapFocus(shown);
    SetBitmapPressed(shown);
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
    // A state that had no picture of its own gets none again, or it would
    // keep showing the selected one.
    if (savedNormal_.IsOk()) SetBitmapLabel(savedNormal_);
    SetBitmapFocus(savedFocus_);
    SetBitmapCurrent(savedHover_);
    Refresh();
}

wxSize PDVBitmapButton::GetLabelExtent() const {
    if (!hasLabel_) return wxSize(0, 0);
    wxSize extent = GetTextExtent(GetLabel());
    extent.y += 10;
    return extent;
}
