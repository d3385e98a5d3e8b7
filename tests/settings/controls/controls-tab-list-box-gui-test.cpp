// The tab list box's rows drawn into a memory picture and probed: the row
// height, the tree lines per entry kind, the red rows and the current
// frame.
#include <gtest/gtest.h>

#include <vector>

#include <cstdlib>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "settings/controls/controls-list-ctrl.h"
#include "settings/controls/controls-password-ctrl.h"
#include "settings/controls/controls-tab-list-box.h"
#include "wx-test-support.h"

namespace {

// A tab tree as the page-specific tab panel answers it: rows per entry in
// the order of its kind.
class FakeTabPanel : public wxPanel, public PDVTabTreeSource {
public:
    std::vector<PDVTabEntry> entries;
    // Both pointers lead into entries: item is either the entry's own item or one of its children.
    // A Row owns nothing and is valid only as long as the entry vectors are not changed.
    struct Row {
        const PDVTabEntry* entry;
        const PDVTabItem* item;
    };
    std::vector<Row> rows;

    using wxPanel::wxPanel;
    // Flattens entries into rows. It has to be called after entries is filled and again after a
    // change, since the old pointers would otherwise dangle and the row count would be stale.
    void Index() {
        rows.clear();
        for (const PDVTabEntry& e : entries) {
            // Kind 2 puts the entry's own row before its children, other kinds put it last. An
            // entry of kind 1 with two children becomes child 0, child 1, entry; kind 0 gives the
            // entry row alone, even if children were set.
            if (e.kind == 2) rows.push_back({&e, &e.item});
            if (e.kind != 0)
                for (const PDVTabItem& c : e.children) rows.push_back({&e, &c});
            if (e.kind != 2) rows.push_back({&e, &e.item});
        }
    }
    bool IsTreeEmpty() const override { return entries.empty(); }
    const PDVTabEntry* FirstEntry() const override { return entries.empty() ? nullptr : &entries.front(); }
    const PDVTabEntry* LastEntry() const override { return entries.empty() ? nullptr : &entries.back(); }
    // Row numbers outside the list, negative ones included, give nullptr, which is how this source
    // says that a row cannot be resolved.
    const PDVTabEntry* GetRowEntry(int row) const override {
        return row >= 0 && row < static_cast<int>(rows.size()) ? rows[row].entry : nullptr;
    }
    const PDVTabItem* GetRowItem(int row) const override {
        return row >= 0 && row < static_cast<int>(rows.size()) ? rows[row].item : nullptr;
    }
    // The tab column runs from x = 120 to 150. The 120 is repeated in kBranch and in the probes,
    // so they must change together.
    int GetColumnX() const override { return 120; }
    int GetColumnWidth() const override { return 30; }
};

struct Picture {
    // The bitmap must be declared before dc, because members are initialised in this order and dc
    // selects the bitmap. They are destroyed in reverse, so the bitmap outlives the context that
    // draws into it. One picture holds exactly one row of 200 x 42.
    wxBitmap bitmap{200, 42, 24};
    wxMemoryDC dc{bitmap};
    Picture() {
        // Clear() paints with the background brush, so the brush comes first. Without this the
        // pixels of a new bitmap would be undefined and the "not black" probes would mean nothing.
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
    }
    // Requires all three channels below 60, so slightly softened lines still count, while the pure
    // red of a row background does not, its red channel being 255.
    bool Black(int x, int y) {
        wxColour c;
        dc.GetPixel(x, y, &c);
        return c.Red() < 60 && c.Green() < 60 && c.Blue() < 60;
    }
    wxColour At(int x, int y) {
        wxColour c;
        dc.GetPixel(x, y, &c);
        return c;
    }
};

// With this width kBranch is 40 + 80 * 3 / 4 = 100, midway enough between the number column and
// the tab at 120 to be probed on its own.
constexpr int kNumberWidth = 40;
// Branch x: w + (cx - w) * 3 / 4.
constexpr int kBranch = kNumberWidth + (120 - kNumberWidth) * 3 / 4;

TEST(TabListBox, SingleEntryOfKindZeroHasNoTreeLines) {
    FakeTabPanel panel;
    panel.entries = {PDVTabEntry{7, 0, {0, 0}, {}}};
    panel.Index();
    Picture p;
    DrawTabListItem(p.dc, wxRect(0, 0, 200, 42), panel, 0, kNumberWidth);
    EXPECT_FALSE(p.Black(kNumberWidth, 5)) << "no number-column line";
    EXPECT_FALSE(p.Black(kNumberWidth, 38));
    EXPECT_FALSE(p.Black(kBranch, 5)) << "no branch line";
    // The row is 42 high, so y = 21 is its middle, where the horizontal line runs; the probes at 5
    // and 38 stay clear of it.
    EXPECT_TRUE(p.Black(kNumberWidth + 10, 21)) << "the line to the tab";
    EXPECT_TRUE(p.Black(120, 21)) << "the tab at the column's left edge";
}

TEST(TabListBox, KindOneBranchLinesPerRow) {
    FakeTabPanel panel;
    panel.entries = {PDVTabEntry{3, 1, {0, 0}, {{0, 0}, {0, 1}}}};
    panel.Index();
    struct Case {
        int row;
        bool upper;
        bool lower;
    };
    // First child: lower half only; second child: the full line; the entry
    // row: the upper half.
    const Case cases[] = {{0, false, true}, {1, true, true}, {2, true, false}};
    // A new picture per case keeps the lines of one row from showing up in the probes of the next.
    // Heights 8 and 34 lie above and below the middle at 21.
    for (const Case& c : cases) {
        Picture p;
        DrawTabListItem(p.dc, wxRect(0, 0, 200, 42), panel, c.row, kNumberWidth);
        EXPECT_EQ(p.Black(kBranch, 8), c.upper) << c.row;
        EXPECT_EQ(p.Black(kBranch, 34), c.lower) << c.row;
    }
}

TEST(TabListBox, RowsTheSourceCannotResolveDrawNothing) {
    FakeTabPanel panel;
    // Indexing an empty tree leaves no rows, so row 0 is as unresolvable as row -1 and both take
    // the nullptr path of the source.
    panel.Index();
    Picture p;
    DrawTabListItem(p.dc, wxRect(0, 0, 200, 42), panel, 0, kNumberWidth);
    DrawTabListItem(p.dc, wxRect(0, 0, 200, 42), panel, -1, kNumberWidth);
    for (int x = 0; x < 200; x += 7) EXPECT_FALSE(p.Black(x, 21));
}

TEST(TabListBox, TabsStayInsideTheirRow) {
    FakeTabPanel panel;
    panel.entries = {PDVTabEntry{1, 0, {0, 1}, {}}};
    panel.Index();
    Picture p;
    // A row narrower than the column's right edge plus the tab.
    DrawTabListItem(p.dc, wxRect(0, 0, 140, 42), panel, 0, kNumberWidth);
    // The column ends at 150, beyond the row's 140 pixels. The bitmap is 200 wide, so a tab
    // sticking out would leave black at x = 141 instead of being cut off by the picture.
    for (int y = 0; y < 42; ++y) EXPECT_FALSE(p.Black(141, y)) << y;
    EXPECT_TRUE(p.Black(135, 3)) << "the tab moved left to fit";
}

TEST(TabListBox, BackgroundRedUnlessTransparentAndFramedWhenCurrent) {
    Picture p;
    // The second flag asks for the frame of the current row and the third makes rows transparent;
    // the first is tried below. The colour passed in must not show here.
    DrawTabListBackground(p.dc, wxRect(0, 0, 200, 42), false, true, false, *wxBLUE);
    EXPECT_EQ(p.At(100, 21), wxColour(255, 0, 0));
    EXPECT_TRUE(p.Black(0, 21)) << "the current row's frame";
    Picture q;
    DrawTabListBackground(q.dc, wxRect(0, 0, 200, 42), false, false, true, *wxBLUE);
    EXPECT_EQ(q.At(100, 21), *wxWHITE) << "transparent rows get no background";
    // With the first flag set, the given colour is painted although the row is transparent. The
    // same picture can be reused because its middle was just found to be white.
    DrawTabListBackground(q.dc, wxRect(0, 0, 200, 42), true, false, true, *wxBLUE);
    EXPECT_EQ(q.At(100, 21), *wxBLUE);
}

// The using-declaration makes OnMeasureItem public here, so the test can ask for row heights
// without painting the list.
class MeasuredList : public PDVTabListBox {
public:
    using PDVTabListBox::OnMeasureItem;
};

TEST(TabListBox, RowsAre42PixelsAndTheNumberColumnKeepsItsWidth) {
    wxFrame frame(nullptr, wxID_ANY, "t");
    // Panel and list are created with new because wxWidgets parents delete their child windows;
    // the frame on the stack takes both along when the test ends.
    auto* panel = new FakeTabPanel(&frame);
    auto* list = new MeasuredList;
    ASSERT_TRUE(list->Create(panel, wxID_ANY, wxDefaultPosition, wxSize(200, 200)));
    EXPECT_EQ(list->OnMeasureItem(0), 42);
    EXPECT_EQ(list->OnMeasureItem(5), 42);
    Picture p;
    // The width is measured before and after a 30-point font is selected into the same context.
    // Equal results show that it does not depend on the font the caller left there.
    const int width = PDVTabListBox::NumberColumnWidth(p.dc);
    p.dc.SetFont(wxFont(wxFontInfo(30)));
    EXPECT_EQ(PDVTabListBox::NumberColumnWidth(p.dc), width);
}

// The control gallery of the README: the list control, the tab list box
// and the password control side by side. With TAVEL_GALLERY_PNG set, the
// picture is written there.
TEST(ControlGallery, ShowsTheListTheTabListAndThePassword) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "gallery", wxPoint(20, 20), wxSize(760, 330));
    auto* tabs = new FakeTabPanel(frame);
    tabs->entries = {PDVTabEntry{1, 0, {1, 0}, {}}, PDVTabEntry{5, 2, {0, 0}, {{0, 0}, {0, 1}}},
                     PDVTabEntry{12, 1, {0, 1}, {{0, 1}}}};
    tabs->Index();
    auto* list = new PDVListCtrlEx(frame, wxID_ANY, wxDefaultPosition, wxSize(400, 280));
    list->AppendColumn("Pages", 0, 90);
    list->AppendColumn("Tray", 0, 110);
    list->AppendColumn("Paper type", 0, 130);
    list->AppendColumn("Duplex", 1, 60);
    // Column 0 gets its sort type before Sort() uses it. Compared as plain text, "12-14" would
    // come before "5,7".
    list->SetColumnSortType(0, kListSortPages, nullptr);
    list->SetColumnCellType(1, kListCellChoice);
    list->SetColumnCellType(3, kListCellCheck);
    const char* rows[][3] = {{"12-14", "Tray 3", "Coated, heavy weight 220 g/m2"},
                             {"1", "Tray 1", "Plain"},
                             {"5,7", "Bypass tray", "Recycled"},
                             {"20-31", "Tray 2", "Transparency"}};
    for (const auto& r : rows) {
        const int row = list->AppendTextRow(r[0]);
        list->SetCellText(row, 1, r[1]);
        list->SetCellText(row, 2, r[2]);
        list->SetCellChecked(row, 3, row % 2 == 0);
    }
    list->SetNewRowMode(kListNewRowTextClick, "Click here to add pages");
    list->Sort(0, false);
    list->SelectRow(1, kListSelectCurrentAnchor, true);

    auto* tabList = new PDVTabListBox;
    tabList->Create(tabs, wxID_ANY, wxPoint(0, 0), wxSize(170, 280), wxBORDER_SUNKEN);
    // Index() has already produced six rows: one for the kind 0 entry, three for kind 2 and two
    // for kind 1. Counted before Index(), the list would be empty. Selected row 2 is the first
    // child of the kind 2 entry.
    tabList->SetItemCount(tabs->rows.size());
    tabList->SetSelection(2);
    tabList->SetTransparentItems(true);

    auto* passwordBox = new wxPanel(frame);
    auto* label = new wxStaticText(passwordBox, wxID_ANY, "Password:");
    auto* password = new PDVPasswordCtrl;
    password->Create(passwordBox, wxID_ANY, wxDefaultPosition, wxSize(150, -1), "PW", PDV_PASSWORDCTRL_VERTICAL);
    password->SetMinimumLength(6);
    password->GetConfirmationLabel()->SetLabel("Confirm:");
    password->ChangePassword("abc");
    password->Show(true);
    password->GetPasswordField()->SetValue("abcd");  // typed: too short and not yet confirmed
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(label, 0, wxBOTTOM, 4);
    column->Add(password, 0, wxEXPAND);
    passwordBox->SetSizer(column);

    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(list, 0, wxALL, 8);
    sizer->Add(tabs, 0, wxALL, 8);
    sizer->Add(passwordBox, 1, wxALL, 8);
    // The sizer manages the panel, not the list box inside it, so the panel needs the list box's
    // 170 x 280 as its minimum before Layout() runs.
    tabs->SetMinSize(wxSize(170, 280));
    frame->SetSizer(sizer);
    frame->Show();
    frame->Layout();
    // The picture is copied from the window itself, so the controls need time to paint first.
    Settle(600);
    // The four bits add up to 15. The field holds four characters where six are the minimum, and
    // only that field was edited.
    EXPECT_EQ(password->GetState(), 2 | 1 | 4 | 8);

    const wxSize size = frame->GetClientSize();
    wxBitmap shot(size);
    {
        // The block ends both device contexts before the bitmap is used again: it must not stay
        // selected in a wxMemoryDC while it is converted to an image.
        wxClientDC screen(frame);
        wxMemoryDC memory(shot);
        memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    }
    EXPECT_TRUE(shot.IsOk());
    if (const char* path = std::getenv("TAVEL_GALLERY_PNG")) {
        EXPECT_TRUE(shot.ConvertToImage().SaveFile(path, wxBITMAP_TYPE_PNG));
    }
    // Destroy() only queues a top-level window for deletion, so the wait after it gives the
    // deletion time to happen.
    frame->Destroy();
    Settle(100);
}

}  // namespace
