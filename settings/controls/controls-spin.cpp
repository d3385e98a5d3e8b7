/*
 * A number field with an up/down button, in which the button holds the integer and the text is its
 * formatted form. Keys, wheel and clicks reach the button's Step, which calls SyncFromButton;
 * typed text enters through CommitText on Enter or loss of focus. Both paths go through ShowValue,
 * which formats the value, reads the text back and returns what the visible digits mean, so the
 * button is set to the number on screen before wxEVT_SPINCTRL is sent. Changing the range or the
 * display parameters neither adjusts the value nor redraws the text; a later SetValue does both.
 */
#include "settings/controls/controls-spin.h"

#include <algorithm>
#include <limits>

#include <wx/dcbuffer.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>

#include <cairo.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "settings/ui/ui-app.h"
#include "settings/ui/ui-validators.h"
#include "settings/controls/controls-numbers.h"

wxIMPLEMENT_DYNAMIC_CLASS(PDVSpinCtrl, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(PDVSpinCtrlXmlHandler, wxXmlResourceHandler);

// ---------------------------------------------------------------------------
// The up/down button.
// ---------------------------------------------------------------------------

PDVSpinCtrlButton::PDVSpinCtrlButton(wxWindow* parent, PDVSpinCtrl* owner)
    : wxControl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, wxDefaultValidator,
                "wxSpinButton"),
      owner_(owner) {
    // wxAutoBufferedPaintDC needs this style. The background is no longer erased for the button,
    // so OnPaint has to cover the whole area.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &PDVSpinCtrlButton::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &PDVSpinCtrlButton::OnLeftDown, this);
    // The second press of a quick pair arrives as a double click, not as a left down; without this
    // binding fast clicking would lose steps.
    Bind(wxEVT_LEFT_DCLICK, &PDVSpinCtrlButton::OnLeftDown, this);
    Bind(wxEVT_MOUSEWHEEL, &PDVSpinCtrlButton::OnMouseWheel, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, &PDVSpinCtrlButton::OnSysColourChanged, this);
}

wxSize PDVSpinCtrlButton::DoGetBestSize() const { return wxSize(16, 22); }

// std::clamp requires minimum_ <= maximum_; PDVSpinCtrl::SetRange orders the bounds before passing
// them on.
void PDVSpinCtrlButton::SetValue(int value) { value_ = std::clamp(value, minimum_, maximum_); }

void PDVSpinCtrlButton::SetRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
}

void PDVSpinCtrlButton::SetSteps(int scale, int upDivisor, int downDivisor) {
    scale_ = scale;
    upDivisor_ = upDivisor;
    downDivisor_ = downDivisor;
}

void PDVSpinCtrlButton::Step(int64_t delta) {
    if (delta == 0) return;
    value_ = static_cast<int>(StepSpinValue(value_, minimum_, maximum_, delta, scale_, upDivisor_, downDivisor_));
    // The owner may write a corrected value back into value_ during this call, so value_ is final
    // only afterwards.
    if (owner_) owner_->SyncFromButton();
}

void PDVSpinCtrlButton::OnMouseWheel(wxMouseEvent& event) {
    const int rotation = event.GetWheelRotation();
    // Only the direction counts: a rotation of 240 makes one step, just as 120 does.
    if (rotation != 0) Step(rotation > 0 ? 1 : -1);
    event.Skip();
}

void PDVSpinCtrlButton::OnLeftDown(wxMouseEvent& event) {
    if (!IsEnabled()) return;
    // With a height of 22, y from 0 to 10 steps up and y from 11 to 21 steps down.
    Step(event.GetY() < GetClientSize().y / 2 ? 1 : -1);
}

wxVisualAttributes PDVSpinCtrlButton::GetDefaultAttributes() const {
    // Asking the toolkit costs as much as drawing a face: the buttons of a
    // page ask once.
    std::optional<wxVisualAttributes>& kept = const_cast<PDVSpinCtrlButton*>(this)->Faces().Attributes();
    if (!kept) kept = wxControl::GetDefaultAttributes();
    return *kept;
}

void PDVSpinCtrlButton::OnSysColourChanged(wxSysColourChangedEvent& event) {
    event.Skip();
    // The look used as the key holds no theme colours apart from the background, so faces drawn
    // with the old text colour would still match if they were kept.
    Faces().Clear();
    Refresh();
}

SpinFaceCache& PDVSpinCtrlButton::Faces() {
    // Searched anew on each call, so a button moved under another owner uses that owner's cache.
    // Without an owner the button falls back to its own.
    SpinFaceCache* shared = FindSpinFaces(this);
    return shared ? *shared : ownFaces_;
}

void PDVSpinCtrlButton::OnPaint(wxPaintEvent& /*event*/) {
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    const SpinFaceLook look{size.x, size.y, IsEnabled(), GetParent()->GetBackgroundColour().GetRGB()};
    wxGraphicsContext* window = dc.GetGraphicsContext();
    auto* cr = window ? static_cast<cairo_t*>(window->GetNativeContext()) : nullptr;
    // Without a Cairo context, or with an empty area, there is nothing useful to cache, so the
    // face is drawn straight to the window.
    if (!cr || size.x <= 0 || size.y <= 0) {
        DrawFace(dc, look);
        return;
    }

    // The face is drawn once per look, on a surface like the window's and
    // with the window's pixel offset, so the copy shows the very pixels a
    // drawing on the window would.
    SpinFaceCache& faces = Faces();
    std::shared_ptr<cairo_surface_t> face = faces.Find(look);
    if (!face) {
        // The surface has no alpha channel, so DrawFace must fill all of it. The shared pointer
        // keeps it alive for this paint even if the cache drops it.
        face.reset(cairo_surface_create_similar(cairo_get_target(cr), CAIRO_CONTENT_COLOR, size.x, size.y),
                   &cairo_surface_destroy);
        cairo_t* faceCr = cairo_create(face.get());
        {
            // wxGCDC takes ownership of the context. The block ends both before faceCr is
            // destroyed, since they still draw through it.
            wxGraphicsContext* context = wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(faceCr);
            context->EnableOffset(window->OffsetEnabled());
            context->SetAntialiasMode(window->GetAntialiasMode());
            wxGCDC faceDc(context);
            DrawFace(faceDc, look);
        }
        cairo_destroy(faceCr);
        faces.Keep(look, face);
    }
    // Save and restore keep the face from remaining the source of the window's context after the
    // copy.
    cairo_save(cr);
    cairo_set_source_surface(cr, face.get(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

void PDVSpinCtrlButton::DrawFace(wxDC& dc, const SpinFaceLook& look) {
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    const int half = look.height / 2;
    const int flags = look.enabled ? 0 : static_cast<int>(wxCONTROL_DISABLED);
    wxRendererNative& renderer = wxRendererNative::Get();
    renderer.DrawPushButton(this, dc, wxRect(0, 0, look.width, half), flags);
    // The lower half takes the odd pixel: a height of 23 is split into 11 and 12.
    renderer.DrawPushButton(this, dc, wxRect(0, half, look.width, look.height - half), flags);

    // Two small triangles, up and down.
    const wxColour ink = wxSystemSettings::GetColour(look.enabled ? wxSYS_COLOUR_BTNTEXT : wxSYS_COLOUR_GRAYTEXT);
    dc.SetPen(wxPen(ink));
    dc.SetBrush(wxBrush(ink));
    const int cx = look.width / 2;
    // For a face of 16 by 22, w is 4, upY is 5 and downY is 16. The upper triangle then has its
    // base at y 7 and its tip at y 3, the lower one its base at y 14 and its tip at y 18.
    const int w = std::max(2, look.width / 4);
    const int upY = half / 2;
    const int downY = half + (look.height - half) / 2;
    const wxPoint up[] = {wxPoint(cx - w, upY + w / 2), wxPoint(cx + w, upY + w / 2), wxPoint(cx, upY - w / 2)};
    const wxPoint down[] = {wxPoint(cx - w, downY - w / 2), wxPoint(cx + w, downY - w / 2),
                            wxPoint(cx, downY + w / 2)};
    dc.DrawPolygon(3, up);
    dc.DrawPolygon(3, down);
}

// ---------------------------------------------------------------------------
// The text field.
// ---------------------------------------------------------------------------

PDVSpinCtrlText::PDVSpinCtrlText(wxWindow* parent, PDVSpinCtrl* owner)
    : PDVTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                  wxWANTS_CHARS | wxTE_RIGHT | wxTE_PROCESS_ENTER, GetTextValidator(kTextValidatorNumber), "text"),
      owner_(owner) {
    wxTextCtrl::Bind(wxEVT_CHAR, &PDVSpinCtrlText::OnChar, this);
    wxTextCtrl::Bind(wxEVT_KILL_FOCUS, &PDVSpinCtrlText::OnKillFocus, this);
    wxTextCtrl::Bind(wxEVT_TEXT_ENTER, &PDVSpinCtrlText::OnEnter, this);
    wxTextCtrl::Bind(wxEVT_MOUSEWHEEL, &PDVSpinCtrlText::OnMouseWheel, this);
#ifdef __WXGTK__
    // A GTK entry does not ask for wheel events: they went past the field
    // to the panel around it, and the wheel over the number did nothing.
    gtk_widget_add_events(static_cast<GtkWidget*>(GetHandle()), GDK_SCROLL_MASK);
#endif
}

bool PDVSpinCtrlText::TryBefore(wxEvent& event) {
    // The owner's handlers see a left press before the field does. If one of them handles it
    // without skipping, the field never receives the press.
    if (event.GetEventType() == wxEVT_LEFT_DOWN && owner_ && owner_->GetEventHandler()->ProcessEvent(event))
        return true;
    return PDVTextCtrl::TryBefore(event);
}

void PDVSpinCtrlText::OnMouseWheel(wxMouseEvent& event) {
    if (!button_) return;
    // The button's handler ends by skipping the event, so that mark has to be taken back after
    // this call, not before it.
    button_->OnMouseWheel(event);
    event.Skip(false);  // the turn was the field's: the page around it does not scroll as well
}

void PDVSpinCtrlText::OnKillFocus(wxFocusEvent& event) {
    if (owner_) owner_->CommitText();
    // The native field needs the focus event for its own work, so it must be passed on.
    event.Skip();
}

void PDVSpinCtrlText::OnEnter(wxCommandEvent& event) {
    if (owner_) owner_->CommitText();
    event.Skip();
}

void PDVSpinCtrlText::OnChar(wxKeyEvent& event) {
    int64_t steps = 0;
    switch (event.GetKeyCode()) {
        case WXK_UP:
            steps = 1;
            break;
        case WXK_DOWN:
            steps = -1;
            break;
        case WXK_PAGEUP:
            steps = 10;
            break;
        case WXK_PAGEDOWN:
            steps = -10;
            break;
        case WXK_HOME:
            // With the command key held, Home asks for the largest possible number of steps up and
            // End for the largest down. Without it steps stays 0 and the key keeps its usual
            // effect of moving the caret.
            if (event.CmdDown()) steps = std::numeric_limits<int64_t>::max();
            break;
        case WXK_END:
            if (event.CmdDown()) steps = std::numeric_limits<int64_t>::min();
            break;
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER:
            if (owner_) owner_->CommitText();
            // The skipped key can still lead to OnEnter and a second commit. That one reads the
            // number just shown, so it normally finds no change and sends nothing.
            event.Skip();
            return;
        default:
            break;
    }
    // Ordinary characters leave here and must be skipped, or nothing could be typed. A stepping
    // key is consumed instead.
    if (steps == 0 || !button_) {
        event.Skip();
        return;
    }
    button_->Step(steps);
}

// ---------------------------------------------------------------------------
// The control.
// ---------------------------------------------------------------------------

PDVSpinCtrl::~PDVSpinCtrl() {
    if (unitSwitch_) unitSwitch_->RemoveUnitControl(this);
}

bool PDVSpinCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                         const wxString& name) {
    if (!wxPanel::Create(parent, id, pos, size, wxCLIP_CHILDREN | wxBORDER_NONE | wxTAB_TRAVERSAL, name))
        return false;
    text_ = new PDVSpinCtrlText(this, this);
    text_->SetSizeHints(-1, -1, -1, -1);
    button_ = new PDVSpinCtrlButton(this, this);
    button_->SetSizeHints(-1, -1, -1, -1);
    // Until the text knows the button, it ignores the wheel and the stepping keys.
    text_->SetButton(button_);
    button_->SetRange(0, 100);
    button_->SetValue(0);

    auto* inner = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(text_, 1, wxALIGN_CENTER_VERTICAL);
    auto* outer = new wxBoxSizer(wxHORIZONTAL);
    outer->Add(inner, 1, wxEXPAND | wxLEFT | wxRIGHT, 3);
    outer->Add(button_, 0, wxEXPAND);
    SetSizer(outer);

    // The size given by the caller is replaced: the control starts 80 wide and as high as the text
    // field, and a sizer will not make it smaller than that.
    const wxSize initial(80, text_->GetSize().y);
    SetMinSize(initial);
    SetSize(initial);
    ShowValue(0);
    return true;
}

wxSize PDVSpinCtrl::DoGetBestSize() const {
    auto best = [](const wxWindow* w) { return w ? w->GetBestSize() : wxSize(0, 0); };
    // If the button reports 16 and the text 60, the width is 5 + 16 + 60 = 81; a unit label of 20
    // adds 25, making 106. A missing window adds neither width nor gap.
    int width = 5 + best(button_).x + best(text_).x;
    if (companion_) width += best(companion_).x + 5;
    if (unitLabel_) width += best(unitLabel_).x + 5;
    const int height =
        std::max({best(button_).y, best(text_).y, best(companion_).y, best(unitLabel_).y});
    return wxSize(width, height);
}

void PDVSpinCtrl::SetCompanions(wxWindow* label, wxWindow* unitLabel) {
    companion_ = label;
    unitLabel_ = unitLabel;
}

bool PDVSpinCtrl::Show(bool show) {
    for (wxWindow* w : {static_cast<wxWindow*>(button_), static_cast<wxWindow*>(text_), companion_, unitLabel_})
        if (w) w->Show(show);
    return wxPanel::Show(show);
}

// The button draws its own face: it is repainted only when a state it
// shows changed, not on every pass that confirms the state.
bool PDVSpinCtrl::Enable(bool enable) {
    bool changed = false;
    for (wxWindow* w : {static_cast<wxWindow*>(button_), static_cast<wxWindow*>(text_), companion_, unitLabel_})
        if (w && w->Enable(enable)) changed = true;
    const bool result = wxPanel::Enable(enable);
    if (button_ && (changed || result)) button_->Refresh();
    return result;
}

void PDVSpinCtrl::SetValue(int value, bool notify) {
    if (!button_) return;
    button_->SetValue(value);
    const int shown = ShowValue(button_->GetValue());
    if (shown != button_->GetValue()) button_->SetValue(shown);
    // Without notify the change is silent, as ShowValue sets the text without a text event.
    if (notify) SendUpdated(button_->GetValue());
}

void PDVSpinCtrl::SetRange(int a, int b) {
    // The bounds may come in either order. The current value is left alone, even if it now lies
    // outside them.
    if (button_) button_->SetRange(std::min(a, b), std::max(a, b));
}

int PDVSpinCtrl::SetDisplayParameters(int scale, int defaultValue, int upDivisor, int downDivisor, int minDecimals,
                                      int maxDecimals, int tag) {
    scale_ = scale ? scale : 1;  // a divisor of 0 would show nothing sensible
    defaultValue_ = defaultValue;
    upDivisor_ = upDivisor ? upDivisor : 1;
    downDivisor_ = downDivisor ? downDivisor : 1;
    minDecimals_ = minDecimals;
    maxDecimals_ = maxDecimals;
    tag_ = tag;
    // The button steps with the same scale that the text is formatted with, so both must change
    // together. The text itself keeps its old form until the next ShowValue.
    if (button_) button_->SetSteps(scale_, upDivisor_, downDivisor_);
    return tag_;
}

void PDVSpinCtrl::GetDisplayParameters(int& scale, int& defaultValue, int& upDivisor, int& downDivisor,
                                       int& minDecimals, int& tag) const {
    scale = scale_;
    defaultValue = defaultValue_;
    upDivisor = upDivisor_;
    downDivisor = downDivisor_;
    minDecimals = minDecimals_;
    tag = tag_;
}

int PDVSpinCtrl::GetValue() const { return button_ ? button_->GetValue() : 0; }

void PDVSpinCtrl::ConnectChanged(BindingEventFunction handler, PDVCallbackData* data, wxEvtHandler* sink) {
    if (!handler) {
        // This method takes over data, so it is deleted here when there is no handler to pass it
        // on with.
        delete data;
        return;
    }
    ConnectEvent(wxEVT_SPINCTRL, handler, data, sink);
}

void PDVSpinCtrl::SetUnit(uint32_t scale, const int32_t parameters[3], PrinterDriverState& app, int32_t unitTextId) {
    // One divisor serves both directions, and the default value is kept. The stored integer is not
    // converted, only read differently: 254 stands for 2.54 at scale 100 and for 25.4 at scale 10.
    // This must come before SetUnitLabel, which redraws the number with the new scale.
    SetDisplayParameters(static_cast<int>(scale), defaultValue_, parameters[0], parameters[0], parameters[1],
                         parameters[2], 0);
    SetUnitLabel(app, unitTextId);
}

void PDVSpinCtrl::SetUnitLabel(PrinterDriverState& app, int32_t unitTextId) {
    auto* windows = dynamic_cast<PrinterDriverApp*>(&app);
    if (unitLabel_ && windows) windows->RegisterLabel(unitLabel_, unitTextId);
    // The number is redrawn even when no label was registered, because SetUnit relies on it.
    ShowValue(GetValue());
}

int PDVSpinCtrl::ShowValue(int value) {
    if (!text_) return value;
    // A negative maximum selects automatic decimals instead of being cast to a huge unsigned
    // count.
    const uint32_t maxDecimals = maxDecimals_ < 0 ? kAutoDecimals : static_cast<uint32_t>(maxDecimals_);
    const wxString text =
        FormatScaledNumber(value, 1, static_cast<uint32_t>(scale_), static_cast<uint32_t>(minDecimals_), maxDecimals);
    // Writing only a different text leaves the caret and selection alone when nothing changed, and
    // ChangeValue sends no wxEVT_TEXT.
    if (text_->GetValue() != text) text_->ChangeValue(text);
    wxString readable = text;
    readable.Replace(",", ".");
    ParsedDecimal parsed;
    ParseDecimal(readable, parsed);
    // The result may differ from value, and callers store it in the button. If 1234 at scale 100
    // is shown as 12.3, it returns 1230.
    return ClampToInt32(ToScaledValue(parsed, static_cast<uint64_t>(scale_)));
}

void PDVSpinCtrl::CommitText() {
    if (!button_) return;
    // Taken before the text is read, so that leaving the field without an edit can be recognised
    // and sends nothing.
    const int old = button_->GetValue();
    wxString text = NormalizeToAscii(text_->GetValue());
    text.Replace(",", ".");
    ParsedDecimal parsed;
    // Empty or unreadable text brings back the default value, not the previous one. A number that
    // is too large is first limited to the int range and then to the button's maximum, 100 unless
    // SetRange changed it.
    if (text.empty() || ParseDecimal(text, parsed) == ParseNoNumber)
        button_->SetValue(defaultValue_);
    else
        button_->SetValue(ClampToInt32(ToScaledValue(parsed, static_cast<uint64_t>(scale_))));
    // The value is what the field shows, even when a finer number typed
    // rounds back to the old one and nothing is sent.
    const int shown = ShowValue(button_->GetValue());
    button_->SetValue(shown);
    if (shown == old) return;
    SendUpdated(shown);
}

void PDVSpinCtrl::SyncFromButton() {
    int value = button_->GetValue();
    const int shown = ShowValue(value);
    if (shown != value) {
        button_->SetValue(shown);
        // Read again because SetValue may have clamped the shown number to the range.
        value = button_->GetValue();
    }
    // Unlike CommitText, this sends even when the value is unchanged, for example after a step at
    // the end of the range.
    SendUpdated(value);
}

void PDVSpinCtrl::SendUpdated(int value) {
    wxSpinEvent event(wxEVT_SPINCTRL, GetId());
    event.SetEventObject(this);
    event.SetPosition(value);
    // Handlers run before this returns, and as a command event it can also reach the parent
    // windows. Callers therefore bring the button and text up to date first.
    GetEventHandler()->ProcessEvent(event);
}

// ---------------------------------------------------------------------------
// Layouts.
// ---------------------------------------------------------------------------

bool PDVSpinCtrlXmlHandler::CanHandle(wxXmlNode* node) { return IsOfClass(node, "PDVSpinCtrl"); }

wxObject* PDVSpinCtrlXmlHandler::DoCreateResource() {
    // The macro uses the object the loader supplies, if there is one, and otherwise makes a new
    // one; Create then builds its window.
    XRC_MAKE_INSTANCE(control, PDVSpinCtrl)
    control->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), GetName());
    // Applies the layout's common window attributes, which needs the window that Create has just
    // made.
    SetupWindow(control);
    return control;
}
