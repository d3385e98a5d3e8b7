/*
 * Prepares, binds and paints the About page, whose picture panel draws the logo, the band and the
 * label texts itself while the labels repaint their own rectangles to match. PrepareLogoAndFonts
 * does its work once, from the idle preparation or from binding, whichever comes first, and the
 * later steps rely on the logo it loaded. InitAboutControls then finds the windows, registers
 * their texts for language switches and connects the paint and link handlers. Both paint paths
 * take the logo from GetScaledLogoBitmap and so share one bitmap, cached by width. Link addresses
 * are looked up at the click, so they follow the current language.
 */
#include "settings/panels/panels-about.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/utils.h>

#include "settings/ui/ui-app.h"
#include "settings/ui/ui-resources.h"
#include "settings/ui/ui-window-utils.h"
#include "settings/controls/controls-containers.h"
#include "settings/panels/panels-about-layout.h"
#include "settings/preview/preview-image.h"

wxIMPLEMENT_DYNAMIC_CLASS(AboutPanel, Base4Panels);

namespace {

// Texts of the page: the table's mark, the title, the two legal lines and
// their links.
constexpr int32_t kMarkText = 0;
constexpr int32_t kProductText = 343;
constexpr int32_t kCopyrightText = 344;
constexpr int32_t kCopyright2Text = 345;
constexpr int32_t kCopyrightLinkText = 346;
constexpr int32_t kCopyright2LinkText = 347;

constexpr int kTitleScalePercent = 300;
const wxColour kLinkColour(0, 102, 204, wxALPHA_OPAQUE);

bool IsLive(const wxWindow* window) { return window && !window->IsBeingDeleted(); }

// Text-callback handler: the version label's text for the table's mark.
void OnVersionText(void* target, const wxString& mark, PDVCallbackData* /*data*/) {
    // The cast is unchecked: target must be the AboutPanel that InitAboutControls stored in the
    // translation entry.
    static_cast<AboutPanel*>(target)->MakeVersionText(mark);
}

}  // namespace

const wxString& AboutPanel::GetPrefix() const {
    static const wxString prefix("ABOUT");
    return prefix;
}

// ---------------------------------------------------------------------------
// Preparing while hidden.
// ---------------------------------------------------------------------------

void AboutPanel::PrepareLogoAndFonts() {
    // Idle preparation and binding both call this. Without the flag the title's font would be
    // scaled twice, to nine times its size instead of three.
    if (prepared_) return;
    prepared_ = true;
    logo_ = LoadXrcImage("ABOUT_IMG_LOGO");

    // The title, bold at three times the size, and the lighter version.
    wxWindow* title = FindChildWindow("ABOUT_LBL_PRODUCTNAME", this);
    SetWindowFontBold(title, true);
    ScaleWindowFont(title, kTitleScalePercent);
    wxWindow* version = FindChildWindow("ABOUT_LBL_VERSION", this);
    if (version && version->GetFont().IsOk()) {
        // The weight is changed on a copy of the font, so it reaches the label only through
        // SetFont.
        wxFont font = version->GetFont();
        font.SetWeight(wxFONTWEIGHT_LIGHT);
        version->SetFont(font);
    }
}

void AboutPanel::PrepareWhileHidden() {
    PrepareLogoAndFonts();
    // The picture is looked up here because picture_ is set only by InitAboutControls, which need
    // not have run yet.
    auto* picture = FindChildWindow("ABOUT_IMG_ABOUT", this, wxCLASSINFO(PDVParentDrawnPanel));

    // Laid out as its showing lays it out, so that the logo is enlarged
    // once, to the width it is drawn at.
    if (!picture || !LayOutHiddenAtParentSize()) return;
    const wxSize size = picture->GetClientSize();
    // The result is not needed here: the call fills logoBitmap_, so that the first paint at this
    // width finds it ready.
    GetScaledLogoBitmap(size.x, size.y);
}

// ---------------------------------------------------------------------------
// Binding.
// ---------------------------------------------------------------------------

void AboutPanel::InitAboutControls(PrinterDriverApp& app) {
    // This has to come before the logo_.IsOk() tests below, which decide whether any paint handler
    // is connected.
    PrepareLogoAndFonts();
    picture_ = FindChildWindow("ABOUT_IMG_ABOUT", this, wxCLASSINFO(PDVParentDrawnPanel));

    // The version label is not registered with a text id as the others are, because its text is
    // composed from the version and the mark.
    version_ = FindChildWindow("ABOUT_LBL_VERSION", this);
    productName_ = app.RegisterLabel(FindChildWindow("ABOUT_LBL_PRODUCTNAME", this), kProductText);
    copyright_ = app.RegisterLabel(FindChildWindow("ABOUT_LBL_COPYRIGHT", this), kCopyrightText);
    copyright2_ = app.RegisterLabel(FindChildWindow("ABOUT_LBL_COPYRIGHT2", this), kCopyright2Text);

    // The version follows the table's mark on every language switch; the
    // registration goes with the label.
    if (version_) {
        TranslationEntry entry;
        entry.kind = TranslationEntry::kCallback;
        entry.window = version_;
        entry.callback.target = this;
        entry.callback.member = &OnVersionText;
        entry.textId = kMarkText;
        app.AddTranslation(entry);
        MakeVersionText(app.GetText(kMarkText));
    }

    // The drawing, only with a logo to draw.
    if (logo_.IsOk() && picture_) {
        // wxAutoBufferedPaintDC, used in the paint handler, requires this background style.
        picture_->SetBackgroundStyle(wxBG_STYLE_PAINT);
        picture_->Bind(wxEVT_ERASE_BACKGROUND, &AboutPanel::OnPictureEraseBackground, this);
        picture_->Bind(wxEVT_PAINT, &AboutPanel::OnPicturePaint, this);
    }
    if (logo_.IsOk()) {
        // A missing label needs no test here, since ConnectPaintHandlers returns without
        // connecting anything for a null window.
        for (wxWindow* label : {productName_, copyright_, copyright2_, version_})
            ConnectPaintHandlers(label, wxPaintEventHandler(AboutPanel::OnLabelPaint));
    }

    // The legal lines are links.
    for (wxWindow* label : {copyright_, copyright2_}) {
        if (!label) continue;
        label->Bind(wxEVT_ENTER_WINDOW, &AboutPanel::OnLinkEnter, this);
        label->Bind(wxEVT_MOTION, &AboutPanel::OnLinkEnter, this);
        label->Bind(wxEVT_LEAVE_WINDOW, &AboutPanel::OnLinkLeave, this);
        label->Bind(wxEVT_LEFT_UP,
                    label == copyright_ ? &AboutPanel::OnCopyrightLinkClick : &AboutPanel::OnCopyright2LinkClick,
                    this);
        label->SetForegroundColour(kLinkColour);
        SetWindowFontUnderlined(label, true);
    }

    // This toolkit tells a label of the pointer's moves over it but not of
    // its entering or leaving: a move over the picture is the leaving.
    if (picture_) picture_->Bind(wxEVT_MOTION, &AboutPanel::OnPictureMotion, this);
}

void AboutPanel::MakeVersionText(const wxString& mark) {
    // AboutVersionText works on UTF-8 bytes, so the mark is converted to UTF-8 and the result back
    // from it; a locale conversion could garble a mark outside ASCII.
    SetLabelIfChanged(version_, wxString::FromUTF8(AboutVersionText(std::string(mark.utf8_str())).c_str()));
}

// ---------------------------------------------------------------------------
// Drawing.
// ---------------------------------------------------------------------------

const wxImage& AboutPanel::GetScaledLogo(int width, int /*height*/) {
    // The logo is never shrunk: one 300 wide is returned unchanged for a width of 200, and its
    // right part then falls outside the picture. A logo that failed to load is returned as it is,
    // so callers test IsOk.
    if (!logo_.IsOk() || width <= logo_.GetWidth()) return logo_;
    const int height = ScaledLogoHeight(logo_.GetWidth(), logo_.GetHeight(), width);
    if (width == scaledWidth_ && height == scaledHeight_ && scaledLogo_.IsOk()) return scaledLogo_;
    scaledWidth_ = width;
    scaledHeight_ = height;
    scaledLogo_ = ResampleImageBicubic(logo_, width, height);
    return scaledLogo_;
}

const wxBitmap& AboutPanel::GetScaledLogoBitmap(int width, int height) {
    // The cache key is the width really drawn, not the width asked for. With a logo 300 wide,
    // requests for 200 and 250 both give 300 and share one bitmap.
    const int drawnWidth = logo_.IsOk() ? std::max(width, logo_.GetWidth()) : 0;
    if (logoBitmap_.IsOk() && drawnWidth == bitmapWidth_) return logoBitmap_;
    const wxImage& logo = GetScaledLogo(width, height);
    // logo may refer to scaledLogo_ itself, so the bitmap must be made before that image is
    // emptied below.
    logoBitmap_ = logo.IsOk() ? wxBitmap(logo) : wxBitmap();
    bitmapWidth_ = drawnWidth;
    // Only the bitmap is drawn: the enlarged image is not kept beside it.
    scaledLogo_ = wxImage();
    scaledWidth_ = scaledHeight_ = 0;
    return logoBitmap_;
}

int AboutPanel::GetBandTop() const {
    // DrawPicture takes -1 as no band, and so leaves the logo uncovered when a label is missing.
    if (!picture_ || !version_ || !copyright_ || !copyright2_) return -1;
    std::vector<LabelBox> boxes;
    // The title is left out because it is drawn over the logo; counting it could raise the band
    // over the logo.
    for (const wxWindow* label : {version_, copyright_, copyright2_})
        boxes.push_back({GetPositionRelativeTo(label, picture_).y, label->GetSize().y});
    return AboutBandTop(boxes);
}

void AboutPanel::DrawLabelText(wxDC& dc, const wxWindow* label, const wxPoint& at) const {
    if (!IsLive(label)) return;
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // A transparent background lets the logo or the band show between the letters.
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetFont(label->GetFont());
    dc.SetTextForeground(label->GetForegroundColour());
    dc.DrawText(label->GetLabel(), at);
}

// The order of drawing matters: white ground, logo, band over the logo's lower part, and the texts
// last so that nothing covers them.
void AboutPanel::DrawPicture(wxDC& dc) {
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    if (!picture_) return;

    // The logo at the bottom left.
    const wxSize size = picture_->GetClientSize();
    const wxBitmap& logo = GetScaledLogoBitmap(size.x, size.y);
    // The top is counted up from the bottom edge: a logo 250 high in a picture 400 high starts at
    // 150. A logo higher than the picture gets a negative top and loses its upper part.
    if (logo.IsOk()) dc.DrawBitmap(logo, 0, size.y - logo.GetHeight(), true);

    // The white band behind the bottom lines.
    const int bandTop = GetBandTop();
    if (bandTop >= 0 && bandTop < size.y) {
        // The clipping region limits Clear to the band. It has to be removed afterwards, or the
        // title above the band would be cut off.
        dc.SetClippingRegion(0, bandTop, size.x, size.y - bandTop);
        dc.Clear();
        dc.DestroyClippingRegion();
    }

    for (const wxWindow* label : {productName_, copyright_, copyright2_, version_})
        if (label) DrawLabelText(dc, label, GetPositionRelativeTo(label, picture_));
}

void AboutPanel::OnPictureEraseBackground(wxEraseEvent& /*event*/) {
    // The paint handler draws every pixel.
}

void AboutPanel::OnPicturePaint(wxPaintEvent& /*event*/) {
    wxAutoBufferedPaintDC dc(picture_);
    DrawPicture(dc);
}

void AboutPanel::OnLabelPaint(wxPaintEvent& event) {
    // One handler serves all four labels, so the label to paint is taken from the event.
    auto* label = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (!label) return;
    wxAutoBufferedPaintDC dc(label);
    dc.SetBackground(label == productName_ ? *wxTRANSPARENT_BRUSH : *wxWHITE_BRUSH);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.Clear();
    if (!picture_) return;

    // The title stands on the logo: the part of it under the label first.
    const wxPoint at = GetPositionRelativeTo(label, picture_);
    if (label == productName_) {
        const wxSize size = picture_->GetClientSize();
        const wxBitmap& logo = GetScaledLogoBitmap(size.x, size.y);
        // The logo's place in the picture is shifted into the label's coordinates. With a picture
        // 400 high, a logo 250 high and the label at (20, 180), it is drawn at (-20, -30), which
        // lines up with what the picture shows around the label.
        if (logo.IsOk()) dc.DrawBitmap(logo, -at.x, size.y - logo.GetHeight() - at.y, true);
    }
    DrawLabelText(dc, label, wxPoint(0, 0));
}

// ---------------------------------------------------------------------------
// Links.
// ---------------------------------------------------------------------------

const wxCursor& AboutPanel::LinkCursor() {
    // Created at the first call rather than during static initialisation, when the toolkit is not
    // yet running. The links share this one cursor, which is what lets OnPictureMotion recognise
    // it with IsSameAs.
    static const wxCursor hand(wxCURSOR_HAND);
    return hand;
}

wxString AboutPanel::LinkOf(const wxWindow* label) const {
    PrinterDriverApp* app = GetApp();
    if (!app || !label || label->GetLabel().empty()) return wxString();
    if (label == copyright_) return app->GetText(kCopyrightLinkText);
    if (label == copyright2_) return app->GetText(kCopyright2LinkText);
    return wxString();
}

void AboutPanel::OnLinkEnter(wxMouseEvent& event) {
    event.Skip();
    auto* label = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (label && !label->GetLabel().empty()) label->SetCursor(LinkCursor());
}

void AboutPanel::OnLinkLeave(wxMouseEvent& event) {
    event.Skip();
    if (auto* label = dynamic_cast<wxWindow*>(event.GetEventObject())) label->SetCursor(*wxSTANDARD_CURSOR);
}

void AboutPanel::OnPictureMotion(wxMouseEvent& event) {
    event.Skip();
    for (wxWindow* label : {copyright_, copyright2_}) {
        // Only a label still showing the hand is reset, so ordinary moves over the picture do not
        // set the cursor again and again.
        if (IsLive(label) && label->GetCursor().IsSameAs(LinkCursor())) label->SetCursor(*wxSTANDARD_CURSOR);
    }
}

void AboutPanel::OnCopyrightLinkClick(wxMouseEvent& event) {
    event.Skip();
    const wxString link = LinkOf(copyright_);
    // An empty link, from a label without text or without an application, opens nothing.
    if (!link.empty()) wxLaunchDefaultBrowser(link);
}

void AboutPanel::OnCopyright2LinkClick(wxMouseEvent& event) {
    event.Skip();
    const wxString link = LinkOf(copyright2_);
    if (!link.empty()) wxLaunchDefaultBrowser(link);
}
