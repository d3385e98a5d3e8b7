// Tab-sheet previews: geometry, hit test and drawing.
#include "settings/preview/preview-tabs.h"

#include <algorithm>
#include <climits>

#include <wx/dc.h>
#include <wx/region.h>

#include "record/record-paper.h"
#include "record/record-tab-fonts.h"
#include "record/record-utf8.h"

// ---------------------------------------------------------------------------
// Local functions
// ---------------------------------------------------------------------------

namespace {

// A solid pen whose lines end where they are told (no cap beyond the end).
wxPen FramePen(const wxColour& colour, int width, wxPenStyle style = wxPENSTYLE_SOLID) {
    wxPen pen(colour, width, style);
    pen.SetCap(wxCAP_BUTT);
    return pen;
}

const wxColour kCream(255, 251, 240);
const wxColour kShadow(192, 192, 192);  // the toolkit's "LIGHT GREY"

// Screen faces of the Japanese printer fonts, which no Linux face carries:
// the IPA faces of the same style (serif for mincho, sans for gothic).
struct CjkFace {
    const char* printerFont;
    const char* face;
};
const CjkFace kCjkFaces[] = {
    {"Ryumin-Light", "IPAMincho"},
    {"GothicBBB-Medium", "IPAGothic"},
};

// unit counts units per millimetre, so 1000 as the target gives micrometres: with unit 10, a value
// of 2970 becomes 297000.
long Micrometres(long value, unsigned long unit) { return PDConvertFactor(value, unit, 1000ul); }

// Width and height of page size in unit; false for a size without a row.
bool PaperSize(int pageSize, unsigned long unit, long& width, long& height) {
    // The results go through unsigned locals, and width and height are written only on success, so
    // a failed lookup leaves the caller's values as they were.
    unsigned int w = 0, h = 0;
    if (!PDGetPaperSizeExtensions(static_cast<ePDLPageSize>(pageSize), w, h, unit)) return false;
    width = static_cast<long>(w);
    height = static_cast<long>(h);
    return true;
}

void DrawOutline(wxDC& dc, const TabOutline& outline) {
    if (!dc.IsOk()) return;
    dc.DrawPolygon(8, outline.p, 0, 0, wxODDEVEN_RULE);
}

// Draws one dimension label; returns its {top, bottom} or {0, 0}.
std::pair<int, int> DrawDimensionLabel(wxDC& dc, const wxFont& font, const wxPoint& B, const wxPoint& A, int labelX,
                                       const wxString& text, const wxSize& area, std::pair<int, int> avoid) {
    // Both measured points must lie left of the label and the label must start inside the area;
    // otherwise nothing is drawn and the device's font stays unchanged.
    if (!(A.x < labelX && B.x < labelX && labelX < area.x && area.y > 1)) return {0, 0};
    const wxFont previous = dc.GetFont();
    dc.SetFont(font);
    dc.SetTextForeground(*wxBLACK);
    dc.SetTextBackground(*wxWHITE);
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
    const int h = dc.GetMultiLineTextExtent(text).y;
    // The top depends on the measured height, so the font has to be selected before this call. A
    // result of 0 means no room, and the previous font is put back before leaving.
    const int top = DimensionLabelTop(A.y, B.y, h, area.y, avoid);
    if (top == 0) {
        dc.SetFont(previous);
        return {0, 0};
    }
    // The leaders aim at the middle of the label's left edge, but the clip stops them 10 pixels
    // short of it, which leaves a gap before the text without changing their slope.
    dc.SetClippingRegion(wxRect(0, 0, labelX - 10, area.y));
    dc.DrawLine(A, wxPoint(labelX, top + h / 2));
    dc.DrawLine(B, wxPoint(labelX, top + h / 2));
    dc.DestroyClippingRegion();
    // A solid background lets the label blank out whatever lies behind it. Transparent mode is set
    // again afterwards so that later text does not paint boxes.
    dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    dc.DrawText(text, labelX, top);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetFont(previous);
    return {top, top + h};
}

}  // namespace

// ---------------------------------------------------------------------------
// Geometry
// ---------------------------------------------------------------------------

int RoundToInt(double x) {
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. Results at or beyond the int
    // limits are clamped first, because converting an out-of-range double to int is undefined.
    const double rounded = x >= 0 ? x + 0.5 : x - 0.5;
    if (rounded >= static_cast<double>(INT_MAX) || rounded <= static_cast<double>(INT_MIN))
        return static_cast<int>(std::clamp(x, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
    return static_cast<int>(rounded);
}

// Builds the outline of a sheet with tab i (0-based, below n) sticking out at the right, in
// micrometres with y growing downwards. Points run from the sheet's lower left corner along its
// bottom, up and round the tab, then along the top. p[2] and p[5] are the tab's inner corners,
// p[3] and p[4] its outer ones; drawing, labels and hit test rely on this order.
TabOutline BuildTabOutline(unsigned long unit, long W, long H, long BW, long /*baseHeight*/, long above, long below,
                           long height, unsigned n, unsigned i, int variant) {
    TabOutline o;
    W = Micrometres(W, unit);
    H = Micrometres(H, unit);
    BW = Micrometres(BW, unit);
    above = Micrometres(above, unit);
    below = Micrometres(below, unit);
    height = Micrometres(height, unit);
    // Without a sheet height the outline goes back before valid is set, so callers test valid
    // before they use the points.
    if (H == 0) return o;

    // Spaces that leave no room count as none; the tabs share the rest.
    if (above + below >= H) above = below = 0;
    above = std::min(above, H);
    below = std::min(below, H);
    const long available = H - above - below;
    height = std::min(height, available);
    if (n == 0) n = 1;
    // Half the tab's depth is how far a highlighted sheet moves right. The hit area stays in place
    // but reaches out by the same amount, so it also covers the outer end of a highlighted tab.
    const long half = (W - BW) / 2;
    const long x0 = variant == kTabHighlighted ? half : 0;
    const long extra = variant == kTabHitArea ? half : 0;

    // A single tab fills all the room between the two spaces, and height has no effect on it.
    long top = above, bottom = H - below;
    if (n > 1) {
        // The room left over is shared among the n - 1 gaps, multiplying before dividing to limit
        // rounding loss. With H 300, above 20, below 30, height 40 and 5 tabs, 50 is left over and
        // the tops are 20, 72, 125, 177 and 230; the last tab ends at 270, which is H - below.
        // Tabs too high for the room make the remainder negative and overlap evenly: 3 tabs of 40
        // in 100 start at 0, 30 and 60.
        top = above + static_cast<long>(i) * height +
              ((available - static_cast<long>(n) * height) * static_cast<long>(i)) / static_cast<long>(n - 1);
        bottom = top + height;
    }
    auto pt = [](long x, long y) { return wxPoint(static_cast<int>(x), static_cast<int>(y)); };
    o.p[0] = pt(x0, H);
    o.p[1] = pt(x0 + BW, H);
    o.p[2] = pt(x0 + BW, bottom);
    o.p[3] = pt(x0 + W + extra, bottom);
    o.p[4] = pt(x0 + W + extra, top);
    o.p[5] = pt(x0 + BW, top);
    o.p[6] = pt(x0 + BW, 0);
    o.p[7] = pt(x0, 0);
    o.valid = true;
    return o;
}

void TransformTabOutline(TabOutline& o, double xScale, double yScale, int xOffset, int yOffset) {
    // Scaling and rounding come before the offsets, which are therefore whole pixels and not
    // micrometres.
    for (wxPoint& p : o.p) p = wxPoint(RoundToInt(p.x * xScale) + xOffset, RoundToInt(p.y * yScale) + yOffset);
    o.xScale = xScale;
    o.yScale = yScale;
    o.xOffset = xOffset;
    o.yOffset = yOffset;
}

void OffsetTabOutline(TabOutline& o, int dx, int dy) {
    // Moves the points only; the scale and offsets stored by TransformTabOutline stay as they
    // were.
    for (wxPoint& p : o.p) p += wxPoint(dx, dy);
}

// Works out how the tab sheet fits the picture. g.W to g.BH stay in unit, because BuildTabOutline
// converts them itself, while g.scale is pixels per micrometre. ok is set last, so each early
// return leaves a geometry that callers reject.
TabLayoutGeometry GetTabLayoutGeometry(const wxSize& area, int tabPageSize, unsigned long unit, unsigned n) {
    TabLayoutGeometry g;
    if (!PDIsTabPaper(static_cast<ePDLPageSize>(tabPageSize)) || n == 0 || unit == 0) return g;
    if (!PaperSize(tabPageSize, unit, g.W, g.H)) return g;
    // The second size is that of the sheet without its tabs, so W - BW is the depth of a tab.
    if (!PaperSize(PDWidePageSizeToPageSize(static_cast<ePDLPageSize>(tabPageSize)), unit, g.BW, g.BH)) return g;
    const int margin = tabPageSize == 32 ? 14 : 10;
    const int available = area.y - margin;
    g.scale = static_cast<double>(available) / static_cast<double>(std::max(Micrometres(g.H, unit), 1L));
    // Half the width to the left shows the sheet's right part in a picture
    // about as wide as high; in a wider one that would hide the sheet
    // behind its tabs, so its edge stays a sixth of the width inside.
    const int sheetEdge = RoundToInt(g.scale * static_cast<double>(Micrometres(g.BW, unit)));
    // With an area 200 wide and the sheet's edge at 150, the choice is between -100 and 33 - 150 =
    // -117, so -100 wins and the edge shows at 50. At a width of 300 it is between -150 and 50 -
    // 150 = -100, and the edge again lies at 50, a sixth of the width.
    g.xOffset = std::max(-(area.x / 2), area.x / 6 - sheetEdge);
    g.yOffset = (area.y - available) / 2;
    g.ok = true;
    return g;
}

TabOutline TabLayoutOutline(const TabLayoutGeometry& g, unsigned long unit, long above, long below, long height,
                            unsigned n, unsigned i, int variant) {
    // Drawing, labels and hit test all take their outlines from here, which keeps what is clicked
    // in step with what is shown.
    TabOutline o = BuildTabOutline(unit, g.W, g.H, g.BW, g.BH, above, below, height, n, i, variant);
    if (o.valid) TransformTabOutline(o, g.scale, g.scale, g.xOffset, g.yOffset);
    return o;
}

wxColour TabColour(unsigned i) {
    static const unsigned char colours[11][3] = {{255, 251, 240}, {253, 255, 0},   {0, 0, 255},    {237, 219, 211},
                                                 {153, 51, 51},   {255, 255, 153}, {51, 51, 204},  {237, 219, 211},
                                                 {255, 0, 0},     {153, 51, 204},  {204, 153, 0}};
    // Colours repeat after eleven tabs: index 11, the twelfth tab, looks like the first.
    const unsigned char* c = colours[i % 11];
    return wxColour(c[0], c[1], c[2]);
}

// Returns the 1-based number of the tab under point, or 0 for none. Where tabs overlap, repeated
// clicks step through them when the caller passes the last result as previous.
unsigned HitTestTabPreview(const wxSize& area, int tabPageSize, unsigned long unit, long above, long below,
                           long height, unsigned n, const wxPoint& point, unsigned previous) {
    const TabLayoutGeometry g = GetTabLayoutGeometry(area, tabPageSize, unit, n);
    if (!g.ok) return 0;
    // The double-click distance the hit test forgives, in pixels.
    const int tx = 2, ty = 2;
    std::vector<unsigned> hits;
    for (unsigned i = 0; i < n; ++i) {
        const TabOutline o = TabLayoutOutline(g, unit, above, below, height, n, i, kTabHitArea);
        if (!o.valid) continue;
        if (o.p[2].x - tx <= point.x && point.x <= o.p[3].x + tx && o.p[4].y - ty <= point.y &&
            point.y <= o.p[3].y + ty)
            hits.push_back(i + 1);
    }
    if (hits.empty()) return 0;
    const auto found = std::find(hits.begin(), hits.end(), previous);
    // hits is in ascending order. With tabs 2 and 3 under the point, previous 2 gives 3 and
    // previous 3 wraps round to 2; a previous of 0, or one not under the point, gives the lowest
    // number.
    if (previous == 0 || found == hits.end() || found + 1 == hits.end()) return hits.front();
    return *(found + 1);
}

// Finds the top of a label of height h centred between yA and yB, kept inside the area and clear
// of avoid. 0 is reserved for "does not fit", so usable tops start at 1; a pair of zeros in avoid
// means there is nothing to keep clear of.
int DimensionLabelTop(int yA, int yB, int h, int areaHeight, std::pair<int, int> avoid) {
    int top = (yA + yB - h) / 2;
    if (top <= 0) top = 1;
    if (top + h + 1 > areaHeight) top = areaHeight - h - 1;
    if (avoid.first != 0 && avoid.second != 0) {
        // The other label is widened by 8 pixels each way, and a label touching that band goes
        // below it, or above it if there is no room. For yA 40, yB 60 and h 20 the top is 40;
        // avoiding {30, 50} gives the band 22 to 58, so the top becomes 58 in an area 200 high,
        // but 22 - 20 = 2 in one 70 high.
        const int lo = std::min(avoid.first, avoid.second) - 8, hi = std::max(avoid.first, avoid.second) + 8;
        if (top <= hi && top + h >= lo) top = hi + h > areaHeight - 1 ? lo - h : hi;
    }
    // Moving the label may have pushed it out of the area again, and a label higher than the area
    // fits nowhere, so the range is checked once more.
    return top > 0 && top <= areaHeight - h - 1 ? top : 0;
}

void DrawTabLayoutPreview(wxDC& dc, const wxSize& area, const wxFont& font, int tabPageSize, unsigned long unit,
                          long above, long below, long height, uint16_t n, unsigned current,
                          const wxString& aboveLabel, const wxString& heightLabel, const wxString& belowLabel) {
    // Clearing comes before the checks, so unusable input leaves an empty picture and not the
    // previous one.
    dc.Clear();
    const TabLayoutGeometry g = GetTabLayoutGeometry(area, tabPageSize, unit, n);
    if (!font.IsOk() || !g.ok) return;

    // Tabs from the last to the first, so tab 1 lies on top.
    for (unsigned i = n; i-- > 0;) {
        TabOutline o = TabLayoutOutline(g, unit, above, below, height, n, i,
                                        current == i + 1 ? kTabHighlighted : kTabNormal);
        if (!o.valid) continue;
        // Only the outer corners move in, so the tab tapers slightly and neighbours that touch
        // stay distinguishable. The test keeps at least one pixel of height: 3 becomes 1.
        if (o.p[3].y - o.p[4].y > 2) {
            o.p[4].y += 1;
            o.p[3].y -= 1;
        }
        // Copied after the trimming, so the shadow has the tab's exact shape. The tab is painted
        // over it and leaves a rim one pixel wide at the right and bottom.
        TabOutline shadow = o;
        OffsetTabOutline(shadow, 1, 1);
        dc.SetPen(wxPen(kShadow, 1, wxPENSTYLE_SOLID));
        dc.SetBrush(wxBrush(kShadow));
        DrawOutline(dc, shadow);
        dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
        dc.SetBrush(wxBrush(TabColour(i)));
        DrawOutline(dc, o);
    }

    // Dimension labels to the right of the tabs.
    const int labelX = (4 * area.x) / 10 - 4;
    auto leaderX = [](const TabOutline& o) { return std::max(o.p[3].x, o.p[4].x) + 4; };
    std::pair<int, int> aboveRange{0, 0};
    if (!aboveLabel.empty()) {
        // The labels measure the highlighted outline whichever tab is current, so they stay put
        // when the selection changes and their leaders start beyond the tab even when it is moved
        // out. This one spans from the sheet's top to the top of the first tab.
        const TabOutline o = TabLayoutOutline(g, unit, above, below, height, n, 0, kTabHighlighted);
        const int x = leaderX(o);
        aboveRange = DrawDimensionLabel(dc, font, wxPoint(x, o.p[6].y), wxPoint(x, o.p[5].y), labelX, aboveLabel,
                                        area, {0, 0});
    }
    if (!belowLabel.empty()) {
        // Spans from the bottom of the last tab to the bottom of the sheet. n is at least 1 here,
        // since the geometry is not ok for 0, so n - 1u cannot wrap.
        const TabOutline o = TabLayoutOutline(g, unit, above, below, height, n, n - 1u, kTabHighlighted);
        const int x = leaderX(o);
        DrawDimensionLabel(dc, font, wxPoint(x, o.p[2].y), wxPoint(x, o.p[0].y), labelX, belowLabel, area, {0, 0});
    }
    // A single tab ignores height, so it gets no such label. Otherwise the middle tab is measured,
    // index 2 of 5 or index 1 of 4. This label comes after the one for the space above because it
    // has to avoid the range that one returned.
    if (!heightLabel.empty() && n > 1) {
        const TabOutline o = TabLayoutOutline(g, unit, above, below, height, n, (n - 1u) / 2, kTabHighlighted);
        const int x = leaderX(o);
        DrawDimensionLabel(dc, font, wxPoint(x, o.p[4].y), wxPoint(x, o.p[3].y), labelX, heightLabel, area,
                           aboveRange);
    }
}

// ---------------------------------------------------------------------------
// The tab text preview
// ---------------------------------------------------------------------------

std::vector<wxString> SplitTabTextLines(const wxString& text) {
    // There is always at least one line, even for empty text. A run of CR and LF characters counts
    // as one break, so "a\r\n\r\nb" gives "a" and "b", while a break at the end adds an empty last
    // line.
    std::vector<wxString> lines(1);
    bool inBreak = false;
    for (const wxUniChar c : text) {
        if (c == '\r' || c == '\n') {
            inBreak = true;
            continue;
        }
        if (inBreak) lines.emplace_back();
        inBreak = false;
        lines.back() += c;
    }
    if (inBreak) lines.emplace_back();
    return lines;
}

// Fits one tab into area, less 6 pixels on each side, and returns its box together with the scale
// in pixels per unit that the text must share.
TabTextBox GetTabTextBox(const wxRect& area, int tabPageSize, unsigned long unit, long tabHeight) {
    TabTextBox t;
    long W = 0, H = 0, BW = 0, BH = 0;
    int available = area.height - 12;
    if (!PDIsTabPaper(static_cast<ePDLPageSize>(tabPageSize)) || tabHeight == 0 || available <= 0 || unit == 0)
        return t;
    if (!PaperSize(tabPageSize, unit, W, H) ||
        !PaperSize(PDWidePageSizeToPageSize(static_cast<ePDLPageSize>(tabPageSize)), unit, BW, BH) || W <= BW)
        return t;
    const double strip = static_cast<double>(W - BW), height = static_cast<double>(tabHeight);
    double s = static_cast<double>(available) / height;
    if (s == 0) return t;
    int width = RoundToInt(s * strip);
    int top = area.y + 6;
    // The height is fitted first; if that makes the tab too wide, the width decides and the box is
    // centred vertically. In an area of 112 by 72, a tab 60 deep and 30 high first gets scale 2
    // and width 120; limited to 100, the scale drops to 1.67, the height to 50, and the box starts
    // 11 pixels down.
    if (width > area.width - 12) {
        width = area.width - 12;
        s = static_cast<double>(width) / strip;
        available = RoundToInt(height * s);
        if (s == 0 || available < 1) return t;
        top = area.y + (area.height - available) / 2;
    }
    t.ok = true;
    t.box = wxRect(area.x + 6, top, width, available);
    t.scale = s;
    return t;
}

int TabFontPixelSize(double scale, double points, unsigned long unit) {
    // Points become micrometres, then units, then pixels: 12 points are 4233 micrometres, 42.3
    // units at 10 per millimetre, and 85 pixels at scale 2.
    int size = RoundToInt(scale * points * 25400.0 / 72.0 * static_cast<double>(unit) / 1000.0);
    if (size <= 0) size = 1;
    if (size == 70) size = 71;
    return size;
}

TabScreenFace GetTabScreenFace(const char* printerFont) {
    TabScreenFace face;
    const TabSettingsFont* entry = GetTabSettingsFont(printerFont);
    // A font without an entry or a display name returns an empty face, on which DrawTabTextPreview
    // leaves out the text.
    if (!entry || !entry->displayName || !entry->displayName[0]) return face;
    face.latin1 = entry->utf8Flag != 0;
    face.face = wxString(entry->displayName);
    for (const CjkFace& cjk : kCjkFaces)
        if (std::string(printerFont) == cjk.printerFont) face.face = cjk.face;
    return face;
}

wxFont MakeTabTextFont(const TabScreenFace& face, int pixelSize, bool bold, bool italic) {
    // A width of 0 leaves the character width to the toolkit, so only the height is fixed.
    wxFontInfo info(wxSize(0, pixelSize));
    info.Family(wxFONTFAMILY_DEFAULT).FaceName(face.face).Italic(italic).Bold(bold).Underlined(false);
    info.Encoding(face.latin1 ? wxFONTENCODING_ISO8859_1 : wxFONTENCODING_UTF8);
    return wxFont(info);
}

// Places lines relative to the first, each one extent of its predecessor times lineSpacing further
// on: downwards for horizontal text, to the left for normal, to the right for the others. For the
// upright and rotated forms, an extent's x is the column's width and its y the column's length.
TabTextBlock LayoutTabTextLines(const std::vector<wxSize>& extents, int orientation, double lineSpacing) {
    TabTextBlock block;
    if (extents.empty()) return block;
    block.offsets.assign(extents.size(), wxPoint(0, 0));
    for (std::size_t k = 1; k < extents.size(); ++k) {
        const wxPoint& before = block.offsets[k - 1];
        const wxSize& e = extents[k - 1];
        if (orientation == kTabTextHorizontal)
            block.offsets[k] = wxPoint(0, before.y + RoundToInt(e.y * lineSpacing));
        else if (orientation == kTabTextNormal)
            block.offsets[k] = wxPoint(before.x - RoundToInt(e.x * lineSpacing), 0);
        else
            block.offsets[k] = wxPoint(before.x + RoundToInt(e.x * lineSpacing), 0);
    }
    int largestX = 0, largestY = 0;
    for (const wxSize& e : extents) largestX = std::max(largestX, e.x), largestY = std::max(largestY, e.y);
    if (orientation == kTabTextHorizontal)
        block.size = wxSize(largestX, block.offsets.back().y + extents.back().y);
    else
        block.size = wxSize(block.offsets.back().x + extents.back().x, largestY);
    return block;
}

// Sets upright characters one below another, each centred on the widest. The device's font must
// already be selected; measureOnly runs the same steps without drawing, so the measured size
// matches the drawn one.
wxSize DrawVerticalText(wxDC& dc, const wxString& text, const wxPoint& point, bool measureOnly) {
    int widest = 0;
    for (const wxUniChar c : text) widest = std::max(widest, dc.GetTextExtent(wxString(c)).x);
    const int centre = point.x + widest / 2;
    int y = point.y, height = 0, lastDescent = 0;
    for (const wxUniChar c : text) {
        int w = 0, h = 0, descent = 0;
        dc.GetTextExtent(wxString(c), &w, &h, &descent);
        if (!measureOnly) dc.DrawText(wxString(c), centre - w / 2, y);
        // Descents are left out between characters to close the gaps, and the last one is added
        // back at the end: three characters 20 high with descent 4 take 3 * 16 + 4 = 52.
        y += h - descent;
        height += h - descent;
        lastDescent = descent;
    }
    return wxSize(widest, height + lastDescent);
}

void DrawTabTextPreview(wxDC& dc, const wxRect& area, int orientation, int position, int tabPageSize,
                        unsigned long unit, long tabHeight, long textPosition, double lineSpacing, bool bold,
                        bool italic, double fontSize, const char* fontName, const wxString& text, int mode) {
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    if (!fontName || !fontName[0] || fontSize <= 0) return;
    const TabTextBox t = GetTabTextBox(area, tabPageSize, unit, tabHeight);
    if (!t.ok) return;
    const int x = area.x, y = area.y, h = area.height, bottom = y + h - 1;
    const int L = t.box.x, R = t.box.x + t.box.width, T = t.box.y, B = t.box.y + t.box.height;

    // The sheet's edge: every line stays inside the area (rows y .. bottom).
    const wxPoint strip[4] = {{x, y}, {x + 5, y}, {x + 5, bottom}, {x, bottom}};
    // Mode 2 shows the plain edge of the sheet, with no tab and no text.
    if (mode == 2) {
        dc.SetPen(FramePen(kShadow, 2));
        dc.DrawLine(x + 7, bottom, x + 7, y);
        dc.SetBrush(wxBrush(kCream));
        dc.SetPen(FramePen(kCream, 1));
        dc.DrawPolygon(4, strip);
        dc.SetPen(FramePen(*wxBLACK, 1));
        dc.DrawLine(x + 6, bottom, x + 6, y);
        return;
    }
    // The shadows go first, so that the cream fill and the black outline cover their inner half.
    // The sheet's shadow is interrupted between T and B, where the tab joins it.
    dc.SetPen(FramePen(kShadow, 2));
    dc.DrawLine(x + 7, bottom, x + 7, B);
    dc.DrawLine(L, B + 1, R + 1, B + 1);
    dc.DrawLine(R + 1, B + 1, R + 1, T + 1);
    dc.DrawLine(x + 7, T, x + 7, y);
    dc.SetBrush(wxBrush(kCream));
    dc.SetPen(FramePen(kCream, 1));
    const wxPoint box[4] = {{L, B}, {R, B}, {R, T}, {L, T}};
    dc.DrawPolygon(4, box);
    dc.DrawPolygon(4, strip);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(FramePen(*wxBLACK, 1));
    // One open line runs up the sheet's edge, out around the tab and on to the top; the side where
    // tab and sheet meet is left open and gets only the dotted line.
    const wxPoint edge[6] = {{x + 6, bottom}, {L, B}, {R, B}, {R, T}, {L, T}, {x + 6, y}};
    dc.DrawLines(6, edge);
    dc.SetPen(FramePen(*wxBLACK, 1, wxPENSTYLE_DOT));
    dc.DrawLine(L, T, L, B);

    // The text's font.
    const TabScreenFace face = GetTabScreenFace(fontName);
    if (face.face.empty()) return;
    dc.SetFont(MakeTabTextFont(face, TabFontPixelSize(t.scale, fontSize, unit), bold, italic));
    dc.SetTextForeground(*wxBLACK);
    dc.SetTextBackground(kCream);
    wxString shown = text;
    if (face.latin1) {
        const std::string latin1 = PDUTF8ToIsoLatin1(text.utf8_string());
        shown = wxString(latin1.data(), wxCSConv(wxFONTENCODING_ISO8859_1), latin1.size());
    }

    // Lines, their extents and their block.
    const std::vector<wxString> lines = SplitTabTextLines(shown);
    std::vector<wxSize> extents;
    for (const wxString& line : lines) {
        // An empty line is measured as a space so that it keeps its place in the block, although
        // nothing is drawn for it later.
        const wxString measured = line.empty() ? wxString(" ") : line;
        int w = 0, lh = 0, descent = 0;
        dc.GetTextExtent(measured, &w, &lh, &descent);
        switch (orientation) {
            case kTabTextHorizontal: extents.emplace_back(w, lh); break;
            case kTabTextVertical: extents.push_back(DrawVerticalText(dc, measured, wxPoint(0, 0), true)); break;
            // Rotated text swaps width and height, so the line height becomes the column's width.
            case kTabTextFlipped: extents.emplace_back(lh, w + descent); break;
            default: extents.emplace_back(lh, w); break;
        }
    }
    const TabTextBlock block = LayoutTabTextLines(extents, orientation, lineSpacing);

    // Each line in place, clipped to the tab.
    dc.SetDeviceClippingRegion(wxRegion(4, box, wxODDEVEN_RULE));
    // textPosition is in unit, so the tab's scale turns it into pixels; it moves the text sideways
    // in every orientation.
    const int shift = RoundToInt(static_cast<double>(textPosition) * t.scale);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (lines[k].empty()) continue;
        const wxSize& e = extents[k];
        const wxPoint& off = block.offsets[k];
        if (orientation == kTabTextHorizontal) {
            // Horizontal lines are centred one by one, while the block as a whole is set to the
            // top, bottom or middle.
            const int lx = shift + (L + R - e.x) / 2 + off.x;
            const int ly = position == kTabTextTop      ? T + off.y
                           : position == kTabTextBottom ? B - block.size.y + off.y
                                                        : (T + B - block.size.y) / 2 + off.y;
            dc.DrawText(lines[k], lx, ly);
            continue;
        }
        // Columns are centred as a block. For normal text with the block width of -10 from two
        // columns 20 wide, the first starts 5 right of the centre and the second 25 left of it, so
        // together they span 25 pixels either way.
        const int lx = shift + (L + R - block.size.x) / 2 + off.x;
        const int ly = position == kTabTextTop ? T : position == kTabTextBottom ? B - e.y : (T + B - e.y) / 2;
        if (orientation == kTabTextVertical)
            DrawVerticalText(dc, lines[k], wxPoint(lx, ly), false);
        else if (orientation == kTabTextFlipped)
            dc.DrawRotatedText(lines[k], lx, ly + e.y, 90);
        else
            dc.DrawRotatedText(lines[k], lx + e.x, ly, 270);
    }
    dc.DestroyClippingRegion();
}
