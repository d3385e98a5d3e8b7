// PDVBitmapButton: the picture button of the settings dialog (the page
// buttons of the main dialog's tool bar and the arrows beside it), which can
// take a selected look in which every state shows its selected picture.
//
// On this toolkit a picture button cannot show a caption, so the class
// derives from the picture button but is created by the layout as a plain
// button with a picture ("wxButton" with subclass "PDVBitmapButton"); its
// caption is placed relative to the picture by the style bits.
#pragma once

#include <wx/bmpbuttn.h>

// Where the caption goes for a button style: the first of wxBU_TOP (below
// the picture), wxBU_BOTTOM (above), wxBU_LEFT (right of it) and wxBU_RIGHT
// (left of it) that the style holds, as the side the picture takes; wxLEFT
// when none.
wxDirection PictureSideForStyle(long style);

class PDVBitmapButton : public wxBitmapButton {
public:
    PDVBitmapButton() = default;

    void SetLabel(const wxString& label) override;
    bool Enable(bool enable = true) override;
    void SetWindowStyleFlag(long style) override;

    // Stores both; the button is refreshed when either changed.
    virtual void SetOverlayText(int flags, const wxString& text);
    const wxString& GetOverlayText() const { return overlayText_; }
    int GetOverlayFlags() const { return overlayFlags_; }

    // A picture drawn by the button's owner: the button shows it on its own
    // background with the overlay text at its alignment (wxALIGN_* flags)
    // and, while selected, framed in the highlight colour. The toolkit's
    // buttons draw no text over their picture, so both go into the bitmap.
    void SetPicture(const wxImage& picture);

    void SetSelected(bool selected);
    bool IsSelected() const { return selected_; }
    // The selected picture in every state, and back.
    void ShowSelectedBitmaps();
    void ShowNormalBitmaps();
    bool HasSelectedLook() const { return selectedLook_; }

    // (0, 0) without a label; else the label's extent plus 10 in height.
    wxSize GetLabelExtent() const;
    wxPoint GetImageOffset() const { return wxPoint(0, 0); }

protected:
    // The toolkit's button connects its focus handler once more for every
    // focus picture it is given and lets go of one for none; a new focus
    // picture over an old one first goes through none, so one handler stays.
    void DoSetBitmap(const wxBitmapBundle& bitmap, State which) override;

private:
    void ApplyTextPlacement();
    // Makes the shown bitmap from the owner's picture, when there is one.
    void ComposePicture();

    bool hasLabel_ = false;
    bool selected_ = false;
    bool selectedLook_ = false;
    wxBitmap savedNormal_;
    wxBitmap savedSelected_;
    wxBitmap savedFocus_;
    wxBitmap savedHover_;
    int overlayFlags_ = 0;
    wxString overlayText_;
    wxImage picture_;
    wxSize pictureArea_;  // the button's size when the picture was set

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PDVBitmapButton);
};
