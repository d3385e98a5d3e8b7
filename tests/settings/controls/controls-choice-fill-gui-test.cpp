// A choice filled in one batch: its drop-down menu shows every row once, in
// the rows' order, picks the row it shows by real keys and clicks, and is
// made again from the whole list by a later batch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "settings/controls/controls-choice-fill.h"
#include "wx-test-support.h"

#ifdef __WXGTK__
namespace {

struct ChoiceFillFixture : ::testing::Test {
    wxFrame* frame = nullptr;
    wxChoice* choice = nullptr;

    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "choice fill", wxPoint(0, 0), wxSize(320, 120));
        auto* panel = new wxPanel(frame);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        choice = new wxChoice(panel, wxID_ANY);
        sizer->Add(choice, 0, wxEXPAND | wxALL, 8);
        panel->SetSizer(sizer);
        frame->Show();
        Settle();
    }
    void TearDown() override {
        frame->Destroy();
        Settle(50);
    }

    void Fill(int first, int count) {
        const ChoiceFillBatch batch(*choice);
        choice->Clear();
        for (int i = first; i < first + count; ++i) choice->Append(wxString::Format("Row %05d", i));
    }

    // The menu the toolkit made of the choice's rows.
    GtkWidget* Menu() const {
        for (GList* m = gtk_menu_get_for_attach_widget(choice->GetHandle()); m; m = m->next)
            if (g_object_class_find_property(G_OBJECT_GET_CLASS(m->data), "model")) return GTK_WIDGET(m->data);
        return nullptr;
    }

    // The row each menu item shows, in the menu's order (-1: none).
    std::vector<int> RowsOfMenuItems() const {
        std::vector<int> rows;
        GtkWidget* menu = Menu();
        if (!menu) return rows;
        GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
        for (GList* item = items; item; item = item->next) {
            GtkWidget* view = gtk_bin_get_child(GTK_BIN(item->data));
            GtkTreePath* path = view && GTK_IS_CELL_VIEW(view) ? gtk_cell_view_get_displayed_row(GTK_CELL_VIEW(view))
                                                               : nullptr;
            rows.push_back(path ? gtk_tree_path_get_indices(path)[0] : -1);
            if (path) gtk_tree_path_free(path);
        }
        g_list_free(items);
        return rows;
    }
};

std::vector<int> Counting(int count) {
    std::vector<int> rows(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) rows[static_cast<std::size_t>(i)] = i;
    return rows;
}

TEST_F(ChoiceFillFixture, TheMenuShowsEveryRowOnceInOrder) {
    Fill(0, 3000);
    ASSERT_EQ(choice->GetCount(), 3000u);
    EXPECT_EQ(RowsOfMenuItems(), Counting(3000));
}

TEST_F(ChoiceFillFixture, ALaterBatchMakesTheMenuAgainFromTheWholeList) {
    Fill(0, 3000);
    Fill(100, 40);
    ASSERT_EQ(choice->GetCount(), 40u);
    EXPECT_EQ(RowsOfMenuItems(), Counting(40));
    choice->Append("one more");
    EXPECT_EQ(RowsOfMenuItems(), Counting(41)) << "a row added outside a batch";
}

TEST_F(ChoiceFillFixture, AnEmptyingBatchLeavesAnEmptyMenu) {
    Fill(0, 500);
    {
        const ChoiceFillBatch batch(*choice);
        choice->Clear();
    }
    EXPECT_EQ(choice->GetCount(), 0u);
    EXPECT_TRUE(RowsOfMenuItems().empty());
}

// Real clicks and keys: the keys move through the menu's rows in their
// order, from either end.
TEST_F(ChoiceFillFixture, KeysInTheMenuPickTheRowsInOrder) {
    Fill(0, 2000);
    ClickAt(choice);
    PressKeys("Home Down Down Down Return");
    EXPECT_EQ(choice->GetSelection(), 3);
    EXPECT_EQ(choice->GetStringSelection(), "Row 00003");
    ClickAt(choice);
    PressKeys("End Up Return");
    EXPECT_EQ(choice->GetSelection(), 1998);
    EXPECT_EQ(choice->GetStringSelection(), "Row 01998");
}

}  // namespace
#endif
