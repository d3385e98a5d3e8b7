// The inner-focus report (see controls-native-focus.h). On GTK a container
// widget hears "set-focus-child" whenever the focus enters one of its
// widgets, the inner ones a control is built of included; that is the
// moment the window gets its focus event.
#include "settings/controls/controls-native-focus.h"

#include <wx/event.h>
#include <wx/window.h>

#ifdef __WXGTK__
#include <glib-object.h>
#endif

namespace {

#ifdef __WXGTK__
// The focus entered child (null: it left the widget); the window whose
// native widget this is gets the focus event.
void OnFocusChild(GObject* /*container*/, gpointer child, gpointer window) {
    if (!child || !window) return;
    auto* target = static_cast<wxWindow*>(window);
    wxFocusEvent focus(wxEVT_SET_FOCUS, target->GetId());
    focus.SetEventObject(target);
    target->HandleWindowEvent(focus);
}
#endif

}  // namespace

void ReportInnerFocus(wxWindow* window) {
#ifdef __WXGTK__
    if (!window || !window->GetHandle()) return;
    // The signal goes with the native widget, which the window destroys
    // with itself, so it never reaches a window that is gone.
    g_signal_connect(G_OBJECT(window->GetHandle()), "set-focus-child", G_CALLBACK(OnFocusChild), window);
#else
    (void)window;
#endif
}
