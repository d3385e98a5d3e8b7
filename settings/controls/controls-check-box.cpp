#include "settings/controls/controls-check-box.h"

wxIMPLEMENT_DYNAMIC_CLASS(PDVCheckBox, wxCheckBox);

bool PDVCheckBox::Show(bool show) {
    if (companion_) companion_->Show(show);
    return wxCheckBox::Show(show);
}

bool PDVCheckBox::Enable(bool enable) {
    if (companion_) companion_->Enable(enable);
    return wxCheckBox::Enable(enable);
}

void PDVCheckBox::SetValueAndNotify(bool checked, bool notify) {
    SetValue(checked);
    if (!notify) return;
    wxCommandEvent event(wxEVT_CHECKBOX, GetId());
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
}

void PDVCheckBox::ConnectChanged(BindingEventFunction handler, PDVCallbackData* data, wxEvtHandler* sink) {
    if (!handler) {
        delete data;
        return;
    }
    ConnectEvent(wxEVT_CHECKBOX, handler, data, sink);
}

bool PDVCheckBox::IsCheckedValue(uint32_t value, const PDLFeature* /*descriptor*/) const { return value == 1; }

uint32_t PDVCheckBox::ValueForCheckState(bool checked, const PDLFeature* /*descriptor*/) const {
    return checked ? 1 : 0;
}

void PDVCheckBox::SetCompanionLabel(wxWindow* label) {
    companion_ = label;
    if (!label) return;
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK})
        label->Connect(type, wxMouseEventHandler(PDVCheckBox::OnLabelMouse), nullptr, this);
}

void PDVCheckBox::OnLabelMouse(wxMouseEvent& event) {
    const bool doubleClick = event.GetEventType() == wxEVT_LEFT_DCLICK;
    const bool release = event.GetEventType() == wxEVT_LEFT_UP;

    // The release that ends a double click does nothing more.
    if (release && afterDoubleClick_) {
        afterDoubleClick_ = false;
        return;
    }
    if (release || doubleClick) {
        SetValueAndNotify(!GetValue(), true);
        SetFocus();
    }
    wxMouseEvent copy(event);
    copy.SetEventObject(this);
    GetEventHandler()->ProcessEvent(copy);
    afterDoubleClick_ = doubleClick;
}
