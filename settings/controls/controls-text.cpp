/*
 * Keeps two length limits and two colours beside the native text field. SetForegroundColour
 * records the colour asked for and Show applies it again, both through ColourForText, which puts
 * red in its place while the text is too short. Value setters go through ChangeValue, which sends
 * no event, and send their own on request.
 */
#include "settings/controls/controls-text.h"

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(PDVTextCtrl, wxTextCtrl);

PDVTextCtrl::PDVTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                         const wxSize& size, long style, const wxValidator& validator, const wxString& name)
    : wxTextCtrl(parent, id, value, pos, size, style, validator, name) {
    const wxColour current = GetForegroundColour();
    if (current.IsOk()) normalColour_ = requestedColour_ = current;
}

void PDVTextCtrl::SetMinLength(uint32_t length) { minLength_ = std::min(length, maxLength_); }

wxColour PDVTextCtrl::GetNormalColour() const {
    return normalColour_.IsOk() ? normalColour_ : GetForegroundColour();
}

// Takes ownership of data: it is deleted without a handler, otherwise the first two connections
// get clones and the last one the original.
void PDVTextCtrl::ConnectChanged(BindingEventFunction handler, PDVCallbackData* data, wxEvtHandler* sink) {
    if (!handler) {
        delete data;
        return;
    }
    ConnectEvent(wxEVT_TEXT, handler, data ? data->Clone() : nullptr, sink);
    ConnectEvent(wxEVT_KILL_FOCUS, handler, data ? data->Clone() : nullptr, sink);
    ConnectEvent(wxEVT_TEXT_ENTER, handler, data, sink);
}

wxColour PDVTextCtrl::ColourForText(const wxColour& colour) const {
    return GetValue().length() < minLength_ ? wxColour(255, 0, 0) : colour;
}

bool PDVTextCtrl::Show(bool show) {
    if (companion_) companion_->Show(show);
    const bool changed = wxTextCtrl::Show(show);
    const wxColour shown = ColourForText(requestedColour_.IsOk() ? requestedColour_ : GetNormalColour());
    if (shown.IsOk() && shown != GetForegroundColour()) {
        // Calls the base class so that a temporary red is not recorded as requestedColour_.
        wxTextCtrl::SetForegroundColour(shown);
        Refresh();
    }
    return changed;
}

bool PDVTextCtrl::Enable(bool enable) {
    if (companion_) companion_->Enable(enable);
    return wxTextCtrl::Enable(enable);
}

bool PDVTextCtrl::SetForegroundColour(const wxColour& colour) {
    if (!normalColour_.IsOk()) normalColour_ = GetForegroundColour();
    requestedColour_ = colour;
    return wxTextCtrl::SetForegroundColour(ColourForText(colour));
}

void PDVTextCtrl::SetMaxLength(unsigned long length) {
    // Capped before the cast, since unsigned long may be wider than 32 bits. With a minimum of 5,
    // a length of 3 gives 5.
    maxLength_ = std::max(static_cast<uint32_t>(std::min<unsigned long>(length, kUnlimited)), minLength_);
    // The toolkit takes 0 as no limit.
    wxTextCtrl::SetMaxLength(maxLength_ == kUnlimited ? 0 : maxLength_);
}

void PDVTextCtrl::SetValue(const wxString& text, bool notify) {
    ChangeValue(text);
    if (!notify) return;
    wxCommandEvent event(wxEVT_TEXT, GetId());
    event.SetEventObject(this);
    event.SetString(text);
    GetEventHandler()->ProcessEvent(event);
}

bool PDVTextCtrl::ChangeValueChecked(const wxString& text, bool notify) {
    // Lengths equal to either limit pass; an unchanged text is refused, so it sends no event.
    if (text.length() < minLength_ || text.length() > maxLength_ || text == GetValue()) return false;
    SetValue(text, notify);
    return true;
}

bool PDVTextCtrl::IsLengthValid() const {
    const std::size_t length = GetValue().length();
    return length >= minLength_ && length <= maxLength_;
}
