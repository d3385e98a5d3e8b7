// The fill batch of a choice (see controls-choice-fill.h). GTK makes a
// choice's drop-down menu from the rows of its model and attaches it to the
// choice's widget; the menu's "model" property is its view of the rows.
#include "settings/controls/controls-choice-fill.h"

#include <wx/choice.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#ifdef __WXGTK__
namespace {

// Marks a choice made ready for long lists.
constexpr char kReadyForLongLists[] = "tavel-ready-for-long-lists";

// The menu GTK made of combo's rows: the attached menu with a model.
GtkWidget* RowMenuOf(GtkWidget* combo) {
    for (GList* menu = gtk_menu_get_for_attach_widget(combo); menu; menu = menu->next) {
        if (g_object_class_find_property(G_OBJECT_GET_CLASS(menu->data), "model")) return GTK_WIDGET(menu->data);
    }
    return nullptr;
}

// Leaves off, once, what measures every row for nothing the choice shows:
// menu's handler of the rows' attributes on combo's cells (it walks every
// menu item for each row measured, to copy the row's sensitivity), and the
// choice face's width fitted to the widest row (the face measured all rows
// on every change of selection; the window gives the choice its width).
void ReadyForLongLists(GtkWidget* combo, GtkWidget* menu) {
    if (g_object_get_data(G_OBJECT(combo), kReadyForLongLists)) return;
    g_object_set_data(G_OBJECT(combo), kReadyForLongLists, GINT_TO_POINTER(1));
    if (GtkCellArea* area = gtk_cell_layout_get_area(GTK_CELL_LAYOUT(combo))) {
        const guint signal = g_signal_lookup("apply-attributes", GTK_TYPE_CELL_AREA);
        g_signal_handlers_block_matched(area, static_cast<GSignalMatchType>(G_SIGNAL_MATCH_ID | G_SIGNAL_MATCH_DATA),
                                        signal, 0, nullptr, nullptr, menu);
    }
    GtkWidget* face = gtk_bin_get_child(GTK_BIN(combo));
    if (face && GTK_IS_CELL_VIEW(face)) gtk_cell_view_set_fit_model(GTK_CELL_VIEW(face), FALSE);
}

}  // namespace

void ReadyChoiceForLongLists(wxChoice& choice) {
    GtkWidget* combo = choice.GetHandle();
    if (!combo || !GTK_IS_COMBO_BOX(combo) || g_object_get_data(G_OBJECT(combo), kReadyForLongLists)) return;
    if (GtkWidget* menu = RowMenuOf(combo)) ReadyForLongLists(combo, menu);
}

ChoiceFillBatch::ChoiceFillBatch(wxChoice& choice) {
    GtkWidget* combo = choice.GetHandle();
    if (!combo || !GTK_IS_COMBO_BOX(combo)) return;
    GtkWidget* menu = RowMenuOf(combo);
    if (!menu) return;
    ReadyForLongLists(combo, menu);
    GtkTreeModel* model = nullptr;
    g_object_get(menu, "model", &model, nullptr);  // a reference of ours
    if (!model) return;
    menu_ = g_object_ref(menu);
    model_ = model;
    g_object_set(menu, "model", nullptr, nullptr);
}

ChoiceFillBatch::~ChoiceFillBatch() {
    if (!menu_) return;
    g_object_set(menu_, "model", model_, nullptr);
    g_object_unref(model_);
    g_object_unref(menu_);
}

#else

void ReadyChoiceForLongLists(wxChoice& /*choice*/) {}
ChoiceFillBatch::ChoiceFillBatch(wxChoice& /*choice*/) {}
ChoiceFillBatch::~ChoiceFillBatch() = default;

#endif
