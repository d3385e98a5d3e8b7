// The fill batch of a choice (see controls-choice-fill.h). GTK makes a
// choice's drop-down menu from the rows of its model and attaches it to the
// choice's widget; the menu's "model" property is its view of the rows.
#include "settings/controls/controls-choice-fill.h"

#include <wx/choice.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>

#include <vector>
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

// The menu's rows are inserted at its head, in reverse, rather than appended:
// the toolkit's menu finds its end by walking all of its items, so building
// it by appending grew with the square of the rows. While a menu has
// pending items its class's insert keeps them back instead; the original
// insert is kept with the class's type.
constexpr char kPendingItems[] = "tavel-pending-menu-items";
GQuark OriginalInsertQuark() { return g_quark_from_static_string("tavel-original-menu-insert"); }

using MenuInsert = void (*)(GtkMenuShell*, GtkWidget*, gint);

MenuInsert OriginalInsert(GtkMenuShell* shell) {
    return reinterpret_cast<MenuInsert>(g_type_get_qdata(G_OBJECT_TYPE(shell), OriginalInsertQuark()));
}

void KeepBackInsert(GtkMenuShell* shell, GtkWidget* child, gint position) {
    if (auto* pending = static_cast<std::vector<GtkWidget*>*>(g_object_get_data(G_OBJECT(shell), kPendingItems))) {
        pending->push_back(child);
        return;
    }
    if (MenuInsert original = OriginalInsert(shell)) original(shell, child, position);
}

// Gives menu model's rows, one item each in the rows' order, inserting each
// item at the head when the menu is plain: one column (the combo's), no
// tear-off item.
void SetMenuModel(GtkWidget* combo, GtkWidget* menu, void* model) {
    gboolean tearoff = FALSE;
    g_object_get(menu, "tearoff", &tearoff, nullptr);
    auto* klass = GTK_MENU_SHELL_GET_CLASS(menu);
    if (gtk_combo_box_get_wrap_width(GTK_COMBO_BOX(combo)) != 0 || tearoff || !klass->insert) {
        g_object_set(menu, "model", model, nullptr);
        return;
    }
    const MenuInsert original = klass->insert;
    g_type_set_qdata(G_OBJECT_TYPE(menu), OriginalInsertQuark(), reinterpret_cast<gpointer>(original));
    std::vector<GtkWidget*> pending;
    g_object_set_data(G_OBJECT(menu), kPendingItems, &pending);
    klass->insert = KeepBackInsert;
    g_object_set(menu, "model", model, nullptr);
    klass->insert = original;
    g_object_set_data(G_OBJECT(menu), kPendingItems, nullptr);
    for (auto item = pending.rbegin(); item != pending.rend(); ++item) original(GTK_MENU_SHELL(menu), *item, 0);
}

// Lets the menu's items go. Each item's view holds a reference to its row,
// and the model finds a reference to let go of by walking all of them, the
// newest first; the menu lets its items go oldest first. The views let go
// of their rows newest first before the menu lets its items go.
void ClearMenuModel(GtkWidget* menu) {
    GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
    for (GList* item = g_list_last(items); item; item = item->prev) {
        GtkWidget* view = GTK_IS_BIN(item->data) ? gtk_bin_get_child(GTK_BIN(item->data)) : nullptr;
        if (view && GTK_IS_CELL_VIEW(view)) gtk_cell_view_set_displayed_row(GTK_CELL_VIEW(view), nullptr);
    }
    g_list_free(items);
    g_object_set(menu, "model", nullptr, nullptr);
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
    combo_ = g_object_ref(combo);
    menu_ = g_object_ref(menu);
    model_ = model;
    ClearMenuModel(menu);
}

ChoiceFillBatch::~ChoiceFillBatch() {
    if (!menu_) return;
    SetMenuModel(static_cast<GtkWidget*>(combo_), static_cast<GtkWidget*>(menu_), model_);
    g_object_unref(model_);
    g_object_unref(menu_);
    g_object_unref(combo_);
}

#else

void ReadyChoiceForLongLists(wxChoice& /*choice*/) {}
ChoiceFillBatch::ChoiceFillBatch(wxChoice& /*choice*/) {}
ChoiceFillBatch::~ChoiceFillBatch() = default;

#endif
