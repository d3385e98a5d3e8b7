// The about page: the logo at the bottom left (enlarged to the page's width
// when the page is wider), the product title over it, the two legal lines
// with their links and the version, on a white band.
#pragma once

#include <wx/cursor.h>
#include <wx/image.h>

#include "settings/panels/panels-base.h"

class wxDC;

class AboutPanel : public Base4Panels {
public:
    AboutPanel() = default;

    const wxString& GetPrefix() const override;
    void BindControls(PrinterDriverApp& app) override { InitAboutControls(app); }
    void InitAboutControls(PrinterDriverApp& app);

    // What the first showing would otherwise do before drawing, done in
    // idle time once the page's windows exist: the logo decoded, the fonts
    // of the title and the version set and, while the page is hidden, the
    // logo enlarged to the width the page is drawn at. Nothing shows it.
    void PrepareWhileHidden() override;

    // The version label's text for the text table's mark.
    void MakeVersionText(const wxString& mark);

    // The logo for a picture width wide: the logo itself when it is at least
    // as wide, else the logo enlarged (kept until another width is asked or
    // it is converted for drawing).
    const wxImage& GetScaledLogo(int width, int height);
    // The same as a bitmap, converted once per width; the enlarged image is
    // then let go, so the page keeps the logo as decoded and as drawn.
    const wxBitmap& GetScaledLogoBitmap(int width, int height);
    // The logo as last converted for drawing; none before the first.
    const wxBitmap& LastLogoBitmap() const { return logoBitmap_; }

    // The top of the white band behind the bottom lines, in the picture
    // panel's coordinates; -1 when a bottom label is missing.
    int GetBandTop() const;

    // The whole picture: white, the logo at the bottom left, the band and
    // the texts of the labels.
    void DrawPicture(wxDC& dc);

    // Handlers.
    void OnPictureEraseBackground(wxEraseEvent& event);
    void OnPicturePaint(wxPaintEvent& event);
    void OnLabelPaint(wxPaintEvent& event);
    void OnLinkEnter(wxMouseEvent& event);
    void OnLinkLeave(wxMouseEvent& event);
    void OnCopyrightLinkClick(wxMouseEvent& event);
    void OnCopyright2LinkClick(wxMouseEvent& event);
    // A move over the picture: the pointer left the links.
    void OnPictureMotion(wxMouseEvent& event);

    // The link of a copyright label in the current language; empty for a
    // label without text or another window.
    wxString LinkOf(const wxWindow* label) const;
    // The pointer over a link.
    static const wxCursor& LinkCursor();

private:
    // The logo decoded and the fonts set, once.
    void PrepareLogoAndFonts();
    void DrawLabelText(wxDC& dc, const wxWindow* label, const wxPoint& at) const;

    wxWindow* picture_ = nullptr;
    wxWindow* version_ = nullptr;
    wxWindow* productName_ = nullptr;
    wxWindow* copyright_ = nullptr;
    wxWindow* copyright2_ = nullptr;
    bool prepared_ = false;
    wxImage logo_;
    int scaledWidth_ = 0;
    int scaledHeight_ = 0;
    wxImage scaledLogo_;
    // The logo as drawn, kept only as a bitmap for the width it was drawn
    // at: each paint would convert it again.
    int bitmapWidth_ = 0;
    wxBitmap logoBitmap_;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(AboutPanel);
};
