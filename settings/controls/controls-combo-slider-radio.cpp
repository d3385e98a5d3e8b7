/*
 * Small controls around toolkit ones that share one scheme: a setter takes notify and, when it is
 * true, sends the change event itself, and ConnectChanged ties one handler to the events that mean
 * a change. Where several connections are made, each gets its own callback data. The combo box and
 * the slider pass their shown and enabled states on to companion windows, the radio panel its
 * shown state only. A slider's position is the index of a feature's value, which OnSliderValueText
 * turns into the text of the value label.
 */
#include "settings/controls/controls-combo-slider-radio.h"

#include <algorithm>

#include <wx/sizer.h>

#include "settings/ui/ui-app.h"

wxIMPLEMENT_DYNAMIC_CLASS(PDVComboBox, wxComboBox);
wxIMPLEMENT_DYNAMIC_CLASS(PDVSlider, wxSlider);
wxIMPLEMENT_DYNAMIC_CLASS(PDVRadioButton, wxRadioButton);
wxIMPLEMENT_DYNAMIC_CLASS(PDVRadioPanel, wxPanel);

// ---------------------------------------------------------------------------
// Combo box.
// ---------------------------------------------------------------------------

PDVComboBox::PDVComboBox() {
    // First in the ordered handlers of a selection: the binder's handler
    // reads it.
    ConnectEvent(wxEVT_COMBOBOX,
                 [](wxEvtHandler* receiver, wxEvent& event, PDVCallbackData*) {
                     auto* combo = static_cast<PDVComboBox*>(receiver);
                     // Taken at selection events alone: SelectItem without notify leaves the
                     // former index here.
                     combo->lastSelection_ = combo->GetSelection();
                     event.Skip();
                 },
                 nullptr, nullptr);
}

void PDVComboBox::Send(wxEventType type) {
    wxCommandEvent event(type, GetId());
    event.SetEventObject(this);
    // Read at sending time, so setters change the control first and send afterwards; for a free
    // text with no item selected it is -1.
    event.SetInt(GetSelection());
    GetEventHandler()->ProcessEvent(event);
}

void PDVComboBox::SelectItem(int index, bool notify) {
    SetSelection(index);
    if (index < 0) ChangeValue(wxString());
    if (notify) Send(wxEVT_COMBOBOX);
}

void PDVComboBox::SetTextSelection(long from, long to, bool notify) {
    wxComboBox::SetSelection(from, to);
    if (notify) Send(wxEVT_COMBOBOX);
}

void PDVComboBox::SetValueChecked(const wxString& text, bool notify) {
    int found = -1;
    // A box filled without client objects must not be asked for them.
    for (unsigned i = 0; HasClientObjectData() && i < GetCount(); ++i) {
        auto* data = dynamic_cast<wxStringClientData*>(GetClientObject(i));
        // The loop runs on after a hit, so with the text at items 1 and 4, item 4 wins. Items
        // without string data give a null and are passed over.
        if (data && data->GetData() == text) found = static_cast<int>(i);
    }
    if (found >= 0) {
        SelectItem(found, notify);
        return;
    }
    if (GetSelection() < 0 && GetValue() == text) return;
    ChangeValue(text);
    if (notify) Send(wxEVT_TEXT);
}

void PDVComboBox::SetLabelText(const wxString& text, bool notify) {
    SetLabel(text);
    if (notify) Send(wxEVT_TEXT);
}

void PDVComboBox::ConnectChanged(BindingEventFunction handler, PDVCallbackData* data, wxEvtHandler* sink) {
    if (!handler) {
        delete data;
        return;
    }
    // Four connections, four data objects: three clones, made before the original is handed over
    // last, as it must not be read after that.
    for (wxEventType type : {wxEVT_COMBOBOX, wxEVT_TEXT, wxEVT_TEXT_ENTER})
        ConnectEvent(type, handler, data ? data->Clone() : nullptr, sink);
    ConnectEvent(wxEVT_CHOICE, handler, data, sink);
}

bool PDVComboBox::Show(bool show) {
    if (companion_) companion_->Show(show);
    return wxComboBox::Show(show);
}

bool PDVComboBox::Enable(bool enable) {
    if (companion_) companion_->Enable(enable);
    return wxComboBox::Enable(enable);
}

wxSize PDVComboBox::DoGetBestSize() const {
    const wxSize size(80, wxComboBox::DoGetBestSize().y);
    CacheBestSize(size);
    return size;
}

// ---------------------------------------------------------------------------
// Slider.
// ---------------------------------------------------------------------------

void PDVSlider::SetValue(int value, bool notify) {
    wxSlider::SetValue(value);
    if (!notify) return;
    // The position in the event is a fixed 0, so a handler has to ask the slider for its value.
    wxScrollEvent event(wxEVT_SCROLL_CHANGED, GetId(), 0);
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
}

void PDVSlider::ConnectChanged(BindingEventFunction handler, PDVCallbackData* data, wxEvtHandler* sink) {
    if (!handler) {
        delete data;
        return;
    }
    // Several of these can come from a single move, so the handler must bear repeated calls. Eight
    // get clones; the original goes last.
    for (wxEventType type : {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN,
                             wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK,
                             wxEVT_SCROLL_THUMBRELEASE})
        ConnectEvent(type, handler, data ? data->Clone() : nullptr, sink);
    ConnectEvent(wxEVT_SCROLL_CHANGED, handler, data, sink);
}

void PDVSlider::FillFromFeature(int value, const PDLFeature& descriptor) {
    const int last = static_cast<int>(descriptor.count) - 1;
    // In two steps, so the range is valid after each.
    SetRange(0, GetMax());
    SetRange(GetMin(), last);
    const bool inRange = value >= 0 && value <= last;
    // The range has to be set before the value. With count 4, last is 3, so a value of 5 is out of
    // range and the low byte of defaultIndex is taken instead.
    wxSlider::SetValue(inRange ? value : static_cast<int>(descriptor.defaultIndex & 0xFF));
    SetLineSize(1);
    SetPageSize(1);
}

void PDVSlider::SetCompanions(wxWindow* label, wxWindow* valueLabel) {
    companion_ = label;
    valueLabel_ = valueLabel;
}

bool PDVSlider::Show(bool show) {
    if (companion_) companion_->Show(show);
    if (valueLabel_) valueLabel_->Show(show);
    return wxSlider::Show(show);
}

bool PDVSlider::Enable(bool enable) {
    if (companion_) companion_->Enable(enable);
    if (valueLabel_) valueLabel_->Enable(enable);
    return wxSlider::Enable(enable);
}

void OnSliderValueText(void* target, PDVCallbackData* data, uint32_t bits, uint32_t /*value*/) {
    auto* slider = ListenerControl<PDVSlider>(target);
    auto* text = dynamic_cast<SliderTextData*>(data);
    if (!slider || !text || !text->app || !text->descriptor || !(bits & kSettingChanged)) return;
    // The slider's own position is used, not the value passed in, so the slider has to be moved
    // before this listener runs for the label to match.
    const int position = slider->GetValue();
    if (position < 0 || static_cast<uint32_t>(position) >= text->descriptor->count || !slider->GetValueLabel()) return;
    text->app->RegisterLabel(slider->GetValueLabel(),
                             static_cast<int32_t>(text->descriptor->ValueText(static_cast<uint32_t>(position))));
}

// ---------------------------------------------------------------------------
// Radio buttons.
// ---------------------------------------------------------------------------

PDVRadioButton::PDVRadioButton(wxWindow* parent, wxWindowID id, const wxString& label, long style)
    : wxRadioButton(parent, id, label, wxDefaultPosition, wxDefaultSize, style) {}

void PDVRadioButton::SetValue(bool state, bool notify) {
    wxRadioButton::SetValue(state);
    if (!notify) return;
    wxCommandEvent event(wxEVT_RADIOBUTTON, GetId());
    event.SetEventObject(this);
    // A change to false is sent too; handlers tell the two states apart by this number.
    event.SetInt(state ? 1 : 0);
    GetEventHandler()->ProcessEvent(event);
}

void PDVRadioButton::ConnectChanged(BindingEventFunction handler, PDVCallbackData* data, wxEvtHandler* sink) {
    if (!handler) {
        delete data;
        return;
    }
    ConnectEvent(wxEVT_RADIOBUTTON, handler, data, sink);
}

wxSize PDVRadioButton::DoGetBestSize() const {
    wxSize size = wxRadioButton::DoGetBestSize();
    size.x += 1;
    CacheBestSize(size);
    return size;
}

bool PDVRadioPanel::Show(bool show) {
    if (companion_ && companion_->IsShown() != show) companion_->Show(show);
    return wxPanel::Show(show);
}

template <class F>
void PDVRadioPanel::ForEachButton(F f) const {
    const wxSizer* sizer = GetSizer();
    if (!sizer) return;
    for (const wxSizerItem* item : sizer->GetChildren()) {
        wxWindow* window = item->GetWindow();
        // Looks one level down, and only into a sizer with a single item: a button sharing a
        // nested sizer with another window is not found. The cast picks the index overload, as a
        // plain 0 would also fit the pointer ones.
        if (!window && item->GetSizer() && item->GetSizer()->GetItemCount() == 1)
            window = item->GetSizer()->GetItem(static_cast<size_t>(0))->GetWindow();
        if (auto* button = dynamic_cast<PDVRadioButton*>(window)) f(button);
    }
}

bool PDVRadioPanel::ContainsButton(const wxWindow* button) const {
    if (!dynamic_cast<const PDVRadioButton*>(button)) return false;
    bool found = false;
    ForEachButton([&](PDVRadioButton* b) { found = found || b == button; });
    return found;
}

void PDVRadioPanel::ConnectButtons(BindingEventFunction handler, PDVCallbackData* data, wxEvtHandler* sink) {
    if (GetSizer() && handler)
        ForEachButton([&](PDVRadioButton* b) { b->ConnectChanged(handler, data ? data->Clone() : nullptr, sink); });
    // The buttons have clones, so the original is deleted in each case, also with no sizer or
    // handler. Buttons added to the sizer later are not connected.
    delete data;
}
