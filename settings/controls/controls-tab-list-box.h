// PDVTabListBox: the list of the page-specific tab panel, an owner-drawn
// virtual list box whose rows draw a small picture of the job's tab plan:
// one row per page entry (its first page number and its sheet) and one per
// tab sheet of the entry, joined by tree lines. It owns no data: every row
// is read from its parent (or the nearest ancestor) that answers as a
// PDVTabTreeSource.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/vlbox.h>
#include <wx/xrc/xmlres.h>

// A tab item: type 1 draws an entry's own sheet as a plain sheet; position
// 0 puts the tab at the tab column's left edge, 1 at its right edge.
struct PDVTabItem {
    uint8_t type = 0;
    uint8_t position = 0;
};

// A page entry: kind 0 the entry row only, 1 its tab rows before the entry
// row, 2 the entry row before its tab rows.
struct PDVTabEntry {
    uint16_t firstPage = 0;
    uint8_t kind = 0;
    PDVTabItem item;
    std::vector<PDVTabItem> children;
};

// What the tab list box asks its parent panel.
class PDVTabTreeSource {
public:
    virtual ~PDVTabTreeSource() = default;
    virtual bool IsTreeEmpty() const = 0;
    virtual const PDVTabEntry* FirstEntry() const = 0;
    virtual const PDVTabEntry* LastEntry() const = 0;
    // The entry that owns row, and the item the row shows (the entry's own
    // item on its entry row); null for a row that does not exist.
    virtual const PDVTabEntry* GetRowEntry(int row) const = 0;
    virtual const PDVTabItem* GetRowItem(int row) const = 0;
    // The tab column's x position and width.
    virtual int GetColumnX() const = 0;
    virtual int GetColumnWidth() const = 0;
};

// Draws row of source into rect (nothing for a row the source cannot
// resolve); numberWidth is the width of the page-number column.
void DrawTabListItem(wxDC& dc, const wxRect& rect, const PDVTabTreeSource& source, int row, int numberWidth);

// Row background: selected rows in selection, unselected ones red unless
// transparent, a black frame round the current row.
void DrawTabListBackground(wxDC& dc, const wxRect& rect, bool selected, bool current, bool transparent,
                           const wxColour& selection);

class PDVTabListBox : public wxVListBox {
public:
    PDVTabListBox() = default;

    void SetTransparentItems(bool transparent) { transparent_ = transparent; }
    bool HasTransparentItems() const { return transparent_; }
    // The list box's own keys (space, Home, End, arrows, page keys).
    void HandleKeyDown(wxKeyEvent& event) { OnKeyDown(event); }
    // Width of the page-number column: "9999" or "8888" in the first font
    // drawn with, plus 3, kept from then on.
    static int NumberColumnWidth(wxDC& dc);
    // window or its nearest ancestor that answers as a source; null when
    // none does.
    static const PDVTabTreeSource* FindTabTreeSource(const wxWindow* window);

protected:
    wxCoord OnMeasureItem(size_t row) const override;
    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t row) const override;
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t row) const override;

private:
    bool transparent_ = false;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PDVTabListBox);
};

class PDVTabListBoxXmlHandler : public wxXmlResourceHandler {
public:
    PDVTabListBoxXmlHandler() { AddWindowStyles(); }
    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override { return IsOfClass(node, "PDVTabListBox"); }

private:
    wxDECLARE_DYNAMIC_CLASS(PDVTabListBoxXmlHandler);
};
