// The tab list box's rows: page entries with their sheets and tab rows with
// their tabs, joined by thick tree lines.
#include "settings/controls/controls-tab-list-box.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/settings.h>

wxIMPLEMENT_DYNAMIC_CLASS(PDVTabListBox, wxVListBox);
wxIMPLEMENT_DYNAMIC_CLASS(PDVTabListBoxXmlHandler, wxXmlResourceHandler);

namespace {

// A tab starts 2 pixels below the row's top, so 2 + 38 leaves another 2 free at the bottom of the
// 42.
constexpr int kRowHeight = 42;
constexpr int kTabHeight = 38;

// A 3-pixel black line, left out when any end lies at a negative place.
void ThickLine(wxDC& dc, int x1, int y1, int x2, int y2) {
    if (x1 < 0 || y1 < 0 || x2 < 0 || y2 < 0) return;
    dc.SetPen(wxPen(*wxBLACK, 3));
    dc.DrawLine(x1, y1, x2, y2);
}

// The tab's rectangle at left edge x, kept inside the row so that the
// sheet and its ear never reach past the list's area.
wxRect TabRect(const wxRect& row, int x, int columnWidth) {
    // The 4 pixels held back leave room for the ear TabSheet adds on the right. With a row 200
    // wide at x 0 and a column of 90, the tab is 30 wide and starts at 199 - 30 - 4 = 165 at most.
    // The outer max lets the row's left edge win when the row is too narrow.
    const int width = columnWidth / 3;
    const int rightmost = row.GetRight() - width - 4;
    x = std::max(row.x, std::min(x, rightmost));
    return wxRect(x, row.y + 2, width, kTabHeight);
}

// Leaves its black pen and white brush selected in dc; TabSheet draws the ear with them.
void Sheet(wxDC& dc, const wxRect& r, bool lines) {
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(r);
    if (!lines) return;
    for (int y = r.y + 2; y < r.y + r.height - 2; y += 2) dc.DrawLine(r.x + 3, y, r.x + r.width - 3, y);
}

void TabSheet(wxDC& dc, const wxRect& r, bool lines) {
    Sheet(dc, r, lines);
    dc.DrawRectangle(r.x + r.width - 1, r.y + 1, 4, 6);
}

// The result counts from the row's left edge, so callers add x0. Position 1 starts the tab at the
// column's right end, from where TabRect may pull it back.
int TabX(const PDVTabItem& item, int columnX, int columnWidth) {
    if (item.position == 0) return columnX;
    if (item.position == 1) return columnX + columnWidth;
    return 0;
}

// w, cx and b are offsets from the left of r, not window coordinates. first and last describe the
// entry that owns the row, not the row's place within the entry.
struct RowLayout {
    wxRect r;
    int w;   // number-column width
    int cx;  // tab column x
    int cw;  // tab column width
    int b;   // branch x
    bool first;
    bool last;
};

void DrawEntryRow(wxDC& dc, const RowLayout& l, const PDVTabEntry& entry, const wxString& text) {
    const int y = l.r.y, h = l.r.height, x0 = l.r.x;
    dc.SetPen(wxPen(*wxBLACK, 1));
    const wxSize extent = dc.GetTextExtent(text);
    dc.DrawText(text, x0 + (l.w - extent.x) / 2, y + (h - extent.y) / 2);

    // The number column's line joins the entries.
    if (!l.last && l.first) ThickLine(dc, x0 + l.w, y + h / 2, x0 + l.w, y + h);
    // A middle entry's line fills the row, while the first entry's starts at mid-height and the
    // last one's stops there. A sole entry is both first and last and gets no line.
    if (!l.first && !l.last) ThickLine(dc, x0 + l.w, y, x0 + l.w, y + h);
    if (l.last && !l.first) ThickLine(dc, x0 + l.w, y, x0 + l.w, y + h / 2);

    // The entry's sheet: plain between the column and the branch, or a tab.
    if (entry.item.type == 1) {
        // Centres the sheet between number column and branch: with w 40, b 130 and cw 90 it is 30
        // wide and starts at 40 + (90 - 30) / 2 = 70.
        const wxRect sheet = TabRect(l.r, x0 + l.w + ((l.b - l.w) - l.cw / 3) / 2, l.cw);
        // Drawn before the sheet, whose white fill then covers the part of the line running on to
        // the branch.
        ThickLine(dc, x0 + l.w, y + h / 2, entry.children.empty() ? sheet.x : x0 + l.b, y + h / 2);
        Sheet(dc, sheet, true);
    } else {
        const wxRect tab = TabRect(l.r, x0 + TabX(entry.item, l.cx, l.cw), l.cw);
        ThickLine(dc, x0 + l.w, y + h / 2, tab.x, y + h / 2);
        TabSheet(dc, tab, true);
    }

    // The branch towards the entry's tab rows.
    if (entry.kind == 2) ThickLine(dc, x0 + l.b, y + h / 2, x0 + l.b, y + h);
    if (entry.kind == 1) ThickLine(dc, x0 + l.b, y + h / 2, x0 + l.b, y);
}

void DrawTabRow(wxDC& dc, const RowLayout& l, const PDVTabItem& item, int kind, bool edge) {
    if (kind != 1 && kind != 2) return;
    const int y = l.r.y, h = l.r.height, x0 = l.r.x;
    // Tab rows above the first entry's row or below the last entry's row lie outside the number
    // column's line, so they are left without it.
    if ((!l.last || kind == 1) && (!l.first || kind == 2)) ThickLine(dc, x0 + l.w, y, x0 + l.w, y + h);
    const wxRect tab = TabRect(l.r, x0 + TabX(item, l.cx, l.cw), l.cw);
    ThickLine(dc, x0 + l.b, y + h / 2, tab.x, y + h / 2);
    TabSheet(dc, tab, false);
    // The row farthest from its entry gets half a branch, from mid-height towards the entry; rows
    // in between carry it through from top to bottom.
    if (!edge)
        ThickLine(dc, x0 + l.b, y, x0 + l.b, y + h);
    else if (kind == 1)
        ThickLine(dc, x0 + l.b, y + h / 2, x0 + l.b, y + h);
    else
        ThickLine(dc, x0 + l.b, y + h / 2, x0 + l.b, y);
}

}  // namespace

void DrawTabListItem(wxDC& dc, const wxRect& rect, const PDVTabTreeSource& source, int row, int numberWidth) {
    if (row < 0 || source.IsTreeEmpty()) return;
    const PDVTabEntry* entry = source.GetRowEntry(row);
    const PDVTabItem* item = source.GetRowItem(row);
    if (!entry || !item) return;

    // Keeps the thick lines that end on the row's border from spilling into the neighbouring rows.
    wxDCClipper clip(dc, rect);
    RowLayout l{rect, numberWidth, source.GetColumnX(), source.GetColumnWidth(), 0, entry == source.FirstEntry(),
                entry == source.LastEntry()};
    // The branch stands three quarters of the way from number column to tab column: w 40 and cx
    // 160 give 40 + 120 * 3 / 4 = 130.
    l.b = l.w + (l.cx - l.w) * 3 / 4;
    // Items are told apart by address, here and for edge below, so a source must return pointers
    // into the entry itself, not to copies with equal contents.
    if (item == &entry->item) {
        DrawEntryRow(dc, l, *entry, wxString::Format("%u", static_cast<unsigned>(entry->firstPage)));
        return;
    }
    const bool edge = (entry->kind == 2 && !entry->children.empty() && item == &entry->children.back()) ||
                      (entry->kind == 1 && !entry->children.empty() && item == &entry->children.front());
    DrawTabRow(dc, l, *item, entry->kind, edge);
}

void DrawTabListBackground(wxDC& dc, const wxRect& rect, bool selected, bool current, bool transparent,
                           const wxColour& selection) {
    // The order decides: selection wins over transparency, and a transparent row that is neither
    // selected nor current returns before anything is drawn.
    if (selected)
        dc.SetBrush(wxBrush(selection));
    else if (transparent && current)
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
    else if (transparent)
        return;
    else
        dc.SetBrush(wxBrush(wxColour(255, 0, 0)));
    dc.SetPen(current ? *wxBLACK_PEN : *wxTRANSPARENT_PEN);
    dc.DrawRectangle(rect);
}

// The static is shared by every list and set by the first call, so dc must already have its font
// selected; OnDrawItem does that first.
int PDVTabListBox::NumberColumnWidth(wxDC& dc) {
    static const int width = std::max(dc.GetTextExtent("9999").x, dc.GetTextExtent("8888").x) + 3;
    return width;
}

// A layout may put the list inside a box or a panel of its page: the page
// that answers is the nearest ancestor that is a source.
const PDVTabTreeSource* PDVTabListBox::FindTabTreeSource(const wxWindow* window) {
    // The source interface is unrelated to wxWindow, so dynamic_cast has to look across to the
    // object's other base.
    for (; window; window = window->GetParent())
        if (const auto* source = dynamic_cast<const PDVTabTreeSource*>(window)) return source;
    return nullptr;
}

wxCoord PDVTabListBox::OnMeasureItem(size_t) const { return kRowHeight; }

void PDVTabListBox::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t row) const {
    wxColour selection = GetSelectionBackground();
    if (!selection.IsOk()) selection = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    DrawTabListBackground(dc, rect, IsSelected(row), IsCurrent(row), transparent_, selection);
}

// Text colour and font are put back afterwards, so one row's settings do not carry over to
// whatever is drawn next with the same dc.
void PDVTabListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t row) const {
    const PDVTabTreeSource* source = FindTabTreeSource(GetParent());
    if (!source) return;
    const bool selected = IsSelected(row);
    const wxColour textBefore = dc.GetTextForeground();
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
    if (selected && highlight.IsOk()) dc.SetTextForeground(highlight);
    const wxFont fontBefore = dc.GetFont();
    dc.SetFont(GetParent()->GetFont());
    DrawTabListItem(dc, rect, *source, static_cast<int>(row), NumberColumnWidth(dc));
    dc.SetFont(fontBefore);
    if (selected) dc.SetTextForeground(textBefore);
}

wxObject* PDVTabListBoxXmlHandler::DoCreateResource() {
    // The instance may be supplied from outside and is built in two steps, hence the separate
    // Create. Border bits from the layout are replaced by a sunken border.
    XRC_MAKE_INSTANCE(list, PDVTabListBox)
    const long style = (GetStyle("style", 0) & ~wxBORDER_MASK) | wxBORDER_SUNKEN;
    list->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), style, GetName());
    SetupWindow(list);
    return list;
}
