#include "settings/controls/controls-check-box.h"

#include <wx/weakref.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

wxIMPLEMENT_DYNAMIC_CLASS(PDVCheckBox, wxCheckBox);

namespace {

#ifdef __WXGTK__
// A caption is a windowless label: its presses arrive at the widget it is
// drawn in, and the toolkit then picks the label by positions it measures
// from the group box's outer corner while the labels lie in the box's
// inner area, so inside a group box a press went to the label of the row
// below or to none. The box takes the presses on its caption itself, from
// the widget the caption is drawn in, before the toolkit picks a label.
struct CaptionLink {
    wxWeakRef<PDVCheckBox> box;
    wxWeakRef<wxWindow> caption;
};

wxEventType CaptionEventType(GdkEventType type) {
    switch (type) {
        case GDK_BUTTON_PRESS:
        case GDK_3BUTTON_PRESS:
            return wxEVT_LEFT_DOWN;
        case GDK_2BUTTON_PRESS:
            return wxEVT_LEFT_DCLICK;
        case GDK_BUTTON_RELEASE:
            return wxEVT_LEFT_UP;
        default:
            return wxEVT_NULL;
    }
}

gboolean OnCaptionButton(GtkWidget* /*drawnIn*/, GdkEventButton* press, gpointer data) {
    const auto* link = static_cast<const CaptionLink*>(data);
    PDVCheckBox* box = link->box;
    wxWindow* caption = link->caption;
    const wxEventType type = CaptionEventType(press->type);
    if (!box || !caption || press->button != 1 || type == wxEVT_NULL) return FALSE;
    if (!box->IsEnabled() || !caption->IsShownOnScreen()) return FALSE;

    // Only a press inside the caption as drawn, in the window it is drawn in.
    if (press->window != gtk_widget_get_window(static_cast<GtkWidget*>(caption->GetHandle()))) return FALSE;
    const wxPoint onScreen(static_cast<int>(press->x_root), static_cast<int>(press->y_root));
    if (!caption->GetScreenRect().Contains(onScreen)) return FALSE;
    const wxPoint at = caption->ScreenToClient(onScreen);

    wxMouseEvent event(type);
    event.SetEventObject(caption);
    event.SetId(caption->GetId());
    event.SetPosition(at);
    event.SetTimestamp(press->time);
    event.m_leftDown = type != wxEVT_LEFT_UP;
    box->OnLabelMouse(event);
    return TRUE;
}

void DeleteCaptionLink(gpointer data, GClosure* /*closure*/) { delete static_cast<CaptionLink*>(data); }
#endif

}  // namespace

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
#ifdef __WXGTK__
    auto* widget = static_cast<GtkWidget*>(label->GetHandle());
    GtkWidget* drawnIn = widget && !gtk_widget_get_has_window(widget) ? gtk_widget_get_parent(widget) : nullptr;
    if (drawnIn) {
        for (const char* signal : {"button-press-event", "button-release-event"})
            g_signal_connect_data(drawnIn, signal, G_CALLBACK(OnCaptionButton), new CaptionLink{this, label},
                                  &DeleteCaptionLink, GConnectFlags(0));
        return;
    }
#endif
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
