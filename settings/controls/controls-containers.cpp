#include "settings/controls/controls-containers.h"

#include <wx/link.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

// The layout names these classes only as subclasses, which no code refers
// to: programs that link the controls statically pull this file in by name.
wxFORCE_LINK_THIS_MODULE(controls_containers);

wxIMPLEMENT_DYNAMIC_CLASS(PDVNotebook, wxNotebook);
wxIMPLEMENT_DYNAMIC_CLASS(PDVParentDrawnPanel, wxPanel);

// GTK keeps the look a notebook's page area was given while the notebook
// had no pages, when that area was its only part and the theme painted it
// like the dialog. A notebook made inside a window already on screen (a
// page of the dialog made at its first showing) is given that look at
// once, before its pages arrive: its look is worked out again after each
// page, so the pages sit on the notebook's own background.
bool PDVNotebook::InsertPage(size_t index, wxWindow* page, const wxString& text, bool select, int imageId) {
    if (!wxNotebook::InsertPage(index, page, text, select, imageId)) return false;
#ifdef __WXGTK__
    if (auto* widget = static_cast<GtkWidget*>(GetHandle()); widget && gtk_widget_get_realized(widget))
        gtk_widget_reset_style(widget);
#endif
    return true;
}
