// Drawing of the list: rows, grid lines, focus frame, cells with the native
// check box and drop arrow, the new-row hint and the native header.
#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include "settings/controls/controls-list-ctrl.h"

namespace {

// Painting starts in OnPaint, which clears a buffered device context, draws the rows from the top
// down and the header last. DrawRow paints one row in layers, background first and cells last, and
// leaves text to DrawFittedText, which takes shortened and measured strings from a cache.
// DrawHeader keeps its buttons as a bitmap that is rebuilt when its key changes. Painting also
// records what the mouse points at: hover_ gains 1 for a header column and 2 for a check box or
// drop arrow, with the row in hotRow_.
wxColour System(wxSystemColour which) { return wxSystemSettings::GetColour(which); }

// 1 centres, 2 aligns right and every other value aligns left; the vertical position is always the
// middle.
int AlignmentFlags(int alignment) {
    const int horizontal = alignment == 1 ? wxALIGN_CENTRE_HORIZONTAL : alignment == 2 ? wxALIGN_RIGHT : wxALIGN_LEFT;
    return horizontal | wxALIGN_CENTRE_VERTICAL;
}

// SetRGB takes red from the lowest byte, so 0x0000FF is pure red and 0xFF0000 pure blue.
wxColour FromRGB(uint32_t rgb) {
    wxColour colour;
    colour.SetRGB(rgb);
    return colour;
}

}  // namespace

wxSize PDVListCtrlEx::MeasureText(wxDC& dc, const wxString& text) { return dc.GetTextExtent(text); }

// The text cut with "…" to width in the device context's font, measured
// once for as long as the font stays.
const PDVListCtrlEx::FittedText& PDVListCtrlEx::FitText(wxDC& dc, const std::string& text, int width) {
    constexpr std::size_t kMostTexts = 4096;
    // The cache is emptied before the lookup when the font differs or 4096 texts are held. The
    // returned reference points into the cache, so finish with it before the next call.
    if (!fittedFont_.IsSameAs(dc.GetFont()) || fitted_.size() >= kMostTexts) {
        fitted_.clear();
        fittedFont_ = dc.GetFont();
    }
    // The tab ends the width's digits, so width 1 with text "23" and width 12 with text "3" get
    // different keys.
    std::string key = std::to_string(width);
    key += '\t';
    key += text;
    const auto known = fitted_.find(key);
    if (known != fitted_.end()) return known->second;

    FittedText fitted;
    fitted.text = wxString::FromUTF8(FitTextWithEllipsis(
        text, width, [&](const std::string& t) { return MeasureText(dc, wxString::FromUTF8(t)).x; }));
    // An empty result is not measured but is still stored, so a text with no room is not fitted
    // again at each paint.
    if (!fitted.text.empty()) fitted.size = MeasureText(dc, fitted.text);
    return fitted_.emplace(std::move(key), std::move(fitted)).first->second;
}

// The text cut with "…" until it fits, in colour; the device context's text
// colour is restored afterwards. A text of more than one line is left to the
// toolkit's label drawing.
void PDVListCtrlEx::DrawFittedText(wxDC& dc, const std::string& text, const wxRect& rect, int alignment,
                                   const wxColour& colour) {
    const FittedText& fitted = FitText(dc, text, rect.width);
    if (fitted.text.empty()) return;
    const wxColour before = dc.GetTextForeground();
    dc.SetTextForeground(colour);
    if (fitted.text.find('\n') != wxString::npos) {
        dc.DrawLabel(fitted.text, rect, AlignmentFlags(alignment));
    } else {
        const PDVListPoint at = TextOriginInRect(PDVListRect{rect.x, rect.y, rect.width, rect.height},
                                                 fitted.size.x, fitted.size.y, alignment);
        dc.DrawText(fitted.text, at.x, at.y);
    }
    dc.SetTextForeground(before);
}

void PDVListCtrlEx::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(System(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
    dc.SetFont(GetFont());
    // Read once, so that all rows and the header are tested against the same point.
    const wxPoint mouse = ScreenToClient(wxGetMousePosition());
    const PDVListMetrics m = Metrics();
    const wxRect client(0, 0, m.clientWidth, m.clientHeight);

    // Rows from the top row to one past the last visible row.
    const int lines = model_.GetRowCount(true);
    const int last = model_.GetLastVisibleRow(m) + 1;
    for (int row = static_cast<int>(model_.GetTopRow()); row <= last && row < lines; ++row) {
        wxRect rect;
        if (!RowRect(row, m, rect)) continue;
        // The full client width is tested, not the columns' rectangle, because the background and
        // grid line can reach beyond the columns.
        const wxRect full(0, rect.y, m.clientWidth, rect.height);
        // GetBottom is the last pixel inside: with a height of 200 it is 199, and a row starting
        // there or lower ends the loop.
        if (full.y >= client.GetBottom()) break;
        if (!full.Intersects(client)) continue;
        DrawRow(dc, m, row, rect, mouse);
    }
    // Drawn after the rows so that it covers any part of a row reaching under it.
    if (model_.IsHeaderShown()) DrawHeader(dc, m, mouse);
}

void PDVListCtrlEx::DrawRow(wxDC& dc, const PDVListMetrics& m, int row, const wxRect& rowRect, const wxPoint& mouse) {
    const bool newRow = model_.IsNewRow(row);
    const bool selected = model_.IsRowSelected(row);
    const int total = model_.TotalColumnWidth();

    // Background.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(System(wxSYS_COLOUR_WINDOW)));
    // The whole line is reset first, since the fill below may cover only the columns' width and
    // leave the space to their right untouched.
    dc.DrawRectangle(0, rowRect.y, m.clientWidth, rowRect.height);
    if (!newRow) {
        const std::optional<uint32_t> colour = model_.GetRowColour(row);
        // Selection wins over the row's own colour, which wins over the window colour.
        const wxColour fill = selected ? System(wxSYS_COLOUR_HIGHLIGHT)
                                       : colour ? FromRGB(*colour) : System(wxSYS_COLOUR_WINDOW);
        dc.SetBrush(wxBrush(fill));
        if (model_.HasFullWidthRows())
            dc.DrawRectangle(0, rowRect.y, m.clientWidth, rowRect.height);
        else
            dc.DrawRectangle(rowRect.x, rowRect.y, total, rowRect.height);
    }

    // Grid lines.
    if (model_.HasGridLines() && !newRow) {
        dc.SetPen(wxPen(System(wxSYS_COLOUR_BTNFACE), 1));
        for (int column = 0; column < model_.GetColumnCount(); ++column) {
            wxRect cell;
            if (!CellRect(row, column, m, cell)) continue;
            // DrawLine leaves out its end point, so this stops one pixel above the row's bottom
            // line, which is drawn next and fills that pixel.
            dc.DrawLine(cell.GetRight(), rowRect.y, cell.GetRight(), rowRect.GetBottom());
        }
        const int bottom = rowRect.GetBottom();
        dc.DrawLine(0, bottom, m.clientWidth + wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, this) + 1, bottom);
    }

    // Focus frame.
    if (model_.GetSelectionMode() != kListSelectNone && row == model_.CurrentRowStored() && !newRow) {
        // With grid lines the frame gives up a pixel at the right and bottom: columns totalling
        // 300 in a row 20 high get a frame of 299 by 19, leaving the lines visible.
        const int grid = model_.HasGridLines() ? 1 : 0;
        // The larger width is taken so that columns wider than the client area stay inside the
        // frame when scrolled.
        const int width = model_.HasFullWidthRows() ? std::max(total, m.clientWidth) : total;
        dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(rowRect.x, rowRect.y, width - grid, rowRect.height - grid);
    }

    // The new-row hint, at the left whatever the horizontal scrolling.
    if (newRow) {
        const bool allVisible = model_.GetTopRow() == 0 && model_.GetLastVisibleRow(m) + 1 >= model_.GetRowCount(true);
        // Reserving the bar's width keeps the hint's right edge in place when a scroll bar
        // appears: with a 17 pixel bar, 300 - 17 - 16 and 283 - 16 both give 267.
        const int scrollbar = allVisible ? wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this) : 0;
        const wxRect hint(8, rowRect.y, m.clientWidth - scrollbar - 16, rowRect.height);
        DrawFittedText(dc, model_.GetNewRowText(), hint, 0, System(wxSYS_COLOUR_WINDOWTEXT));
        // The new row ends here, so the cell queries below are not made for it.
        return;
    }

    // Cells.
    for (int column = 0; column < model_.GetColumnCount(); ++column) {
        wxRect cell;
        if (!CellRect(row, column, m, cell)) continue;
        const wxRect inner = cell.Deflate(4, 0);
        const int type = model_.GetCellType(row, column);
        const bool editable = model_.IsCellEditable(row, column);
        if (type == kListCellCheck) {
            // With 4 pixels taken off each side, a column under 18 pixels shows no check box and
            // does not become hot either.
            if (inner.width < 10 || inner.height < 10) continue;
            // The whole inner area counts as hot, not just the box drawn in it.
            const bool hot = editable && inner.Contains(mouse);
            int flags = hot ? int(wxCONTROL_CURRENT) : 0;
            if (model_.IsCellChecked(row, column)) flags |= wxCONTROL_CHECKED;
            if (!editable) flags |= wxCONTROL_DISABLED;
            const wxSize box = wxRendererNative::Get().GetCheckBoxSize(this);
            // Centred, or shrunk to the inner area if larger: a 13 pixel box in 42 by 20 is offset
            // by 14 and 3.
            const wxRect boxRect(inner.x + std::max(0, (inner.width - box.x) / 2),
                                 inner.y + std::max(0, (inner.height - box.y) / 2), std::min(box.x, inner.width),
                                 std::min(box.y, inner.height));
            wxRendererNative::Get().DrawCheckBox(this, dc, boxRect, flags);
            if (hot) {
                hover_ |= 2;
                hotRow_ = row;
            }
            continue;
        }
        if (model_.HasCell(row, column)) {
            // Selection is tested first, so a selected cell that cannot be edited uses the
            // highlight text colour, not grey.
            const wxColour colour = selected   ? System(wxSYS_COLOUR_HIGHLIGHTTEXT)
                                    : !editable ? System(wxSYS_COLOUR_GRAYTEXT)
                                                : System(wxSYS_COLOUR_WINDOWTEXT);
            DrawFittedText(dc, model_.GetCellText(row, column), inner, model_.GetColumn(column)->alignment, colour);
        }
        if (type == kListCellChoice && CanEditCell(row, column) && cell.Contains(mouse)) {
            // GetRight is inclusive, hence the + 1: a cell at x 100 and 50 wide gets its strip
            // from 133 to 149. It is drawn after the text and covers its right end.
            const wxRect strip(cell.GetRight() + 1 - 17, cell.y, 17, cell.height - 1);
            wxRendererNative::Get().DrawDropArrow(this, dc, strip, 0);
            hover_ |= 2;
            hotRow_ = row;
        }
    }
}

// The header buttons from their picture, drawn again only when what they
// show changed: the size, scrolling, the pointed and the sorted column and
// the columns' widths; the titles are drawn on them each time, as before.
void PDVListCtrlEx::DrawHeader(wxDC& dc, const PDVListMetrics& m, const wxPoint& mouse) {
    // While a column is being resized it stays hot wherever the mouse goes; a negative value means
    // no resize, and the mouse position decides.
    int hot = resizeColumn_;
    if (hot < 0) hot = model_.HitTestHeader(mouse.x, mouse.y, m, nullptr);
    if (hot >= 0) hover_ |= 1;
    // A bitmap needs a positive width and height.
    if (m.clientWidth <= 0 || m.headerHeight <= 0) return;

    std::string key = HeaderKey(m, hot);
    if (key != headerKey_ || !headerPicture_.IsOk()) {
        headerPicture_ = wxBitmap(m.clientWidth, m.headerHeight);
        wxMemoryDC memory(headerPicture_);
        memory.SetBackground(wxBrush(System(wxSYS_COLOUR_WINDOW)));
        memory.Clear();
        DrawHeaderButtons(memory, m, hot);
        // The bitmap is released from the memory context before it is drawn from.
        memory.SelectObject(wxNullBitmap);
        headerKey_ = std::move(key);
    }
    dc.DrawBitmap(headerPicture_, 0, 0);
    // Titles, their colours and alignment are not part of the key, so they can change without
    // rebuilding the picture.
    DrawHeaderTitles(dc, m);
}

// Whatever DrawHeaderButtons comes to depend on must be added here, or an outdated picture stays
// in use. A 300 by 24 header, unscrolled, column 1 hot, sorted ascending by column 0, widths 80
// and 120, gives "300 24 0 1 0 0 80 120".
std::string PDVListCtrlEx::HeaderKey(const PDVListMetrics& m, int hot) const {
    std::string key = Utf8(wxString::Format("%d %d %d %d %d %d", m.clientWidth, m.headerHeight, m.scrollX, hot,
                                            model_.GetSortColumn(), model_.IsSortDescending() ? 1 : 0));
    for (int column = 0; column < model_.GetColumnCount(); ++column)
        if (!model_.IsColumnHidden(column)) key += Utf8(wxString::Format(" %d", model_.GetColumn(column)->width));
    return key;
}

// One native header button per visible column, a pixel wider and higher,
// then an empty one over the space right of the columns.
void PDVListCtrlEx::DrawHeaderButtons(wxDC& dc, const PDVListMetrics& m, int hot) {
    // Starting at -1 hides the first left border and makes neighbours share a pixel: widths 80 and
    // 120 give buttons over -1 to 79 and 79 to 199.
    int x = -m.scrollX - 1;
    for (int column = 0; column < model_.GetColumnCount(); ++column) {
        if (model_.IsColumnHidden(column)) continue;
        const PDVListColumn& c = *model_.GetColumn(column);
        const wxRect button(x, -1, c.width + 1, m.headerHeight);
        wxHeaderSortIconType icon = wxHDR_SORT_ICON_NONE;
        if (column == model_.GetSortColumn())
            icon = model_.IsSortDescending() ? wxHDR_SORT_ICON_DOWN : wxHDR_SORT_ICON_UP;
        wxRendererNative::Get().DrawHeaderButton(this, dc, button, column == hot ? int(wxCONTROL_CURRENT) : 0, icon);
        x += c.width;
    }
    // After those two columns x is 199; in a client width of 300 the empty button is 102 wide and
    // ends at 300, just outside.
    if (x + 1 < m.clientWidth)
        wxRendererNative::Get().DrawHeaderButton(this, dc, wxRect(x, -1, m.clientWidth - x + 1, m.headerHeight), 0);
}

// Each visible column's title on its button, left of the sort arrow.
void PDVListCtrlEx::DrawHeaderTitles(wxDC& dc, const PDVListMetrics& m) {
    // This must advance exactly as in DrawHeaderButtons, or titles drift off their buttons.
    int x = -m.scrollX - 1;
    for (int column = 0; column < model_.GetColumnCount(); ++column) {
        if (model_.IsColumnHidden(column)) continue;
        const PDVListColumn& c = *model_.GetColumn(column);
        const bool sorted = column == model_.GetSortColumn();
        // The + 1 undoes the starting -1 and 4 is the margin: an 80 pixel column gives its title
        // 72 pixels, or 62 when sorted.
        wxRect title(x + 1 + 4, 0, c.width - 8 - (sorted ? 10 : 0), m.headerHeight);
        const wxColour colour = System(c.enabled ? wxSYS_COLOUR_WINDOWTEXT : wxSYS_COLOUR_GRAYTEXT);
        if (title.width > 0) DrawFittedText(dc, c.title, title, c.alignment, colour);
        x += c.width;
    }
}
