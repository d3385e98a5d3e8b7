// Tab-sheet previews: the tab layout (the right edge of a tab sheet with
// every tab in its colour, the current one pulled out, and dimension
// labels), its hit test, and the tab text preview (one tab, enlarged, with
// its text as it will print). The geometry is plain functions; only the
// drawing needs a device context.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxDC;

// Rounds half away from zero; keeps x truncated where that overflows.
int RoundToInt(double x);

// The outline of a sheet with one tab: P0 bottom-left and P1 bottom-right
// of the base page, P2/P3 the tab's bottom at the page edge and outside,
// P4/P5 its top outside and at the page edge, P6 top-right and P7 top-left
// of the base page. y grows downwards.
struct TabOutline {
    wxPoint p[8];
    bool valid = false;
    double xScale = 1, yScale = 1;
    int yOffset = 0, xOffset = 0;
};

// Outline variants: as it is, pulled out by half the tab strip, and the
// hit area (the tab widened to cover both places).
enum TabOutlineVariant { kTabNormal = 0, kTabHighlighted = 1, kTabHitArea = 2 };

// The outline of tab i (from 0) of n, lengths in 1/unit mm (tab paper W x
// H, base page width BW), in micrometres.
TabOutline BuildTabOutline(unsigned long unit, long W, long H, long BW, long baseHeight, long above, long below,
                           long height, unsigned n, unsigned i, int variant);
void TransformTabOutline(TabOutline& outline, double xScale, double yScale, int xOffset, int yOffset);
void OffsetTabOutline(TabOutline& outline, int dx, int dy);

// The scale and offsets of the layout picture and its hit test: the sheet
// fills the height; half the width lies left of the picture, or less where
// that would leave less than a sixth of the width of the sheet in view.
struct TabLayoutGeometry {
    bool ok = false;
    long W = 0, H = 0, BW = 0, BH = 0;  // in the given unit
    double scale = 0;                   // pixels per micrometre
    int xOffset = 0, yOffset = 0;
};
TabLayoutGeometry GetTabLayoutGeometry(const wxSize& area, int tabPageSize, unsigned long unit, unsigned n);

// The outline of tab i in the layout picture, in pixels.
TabOutline TabLayoutOutline(const TabLayoutGeometry& g, unsigned long unit, long above, long below, long height,
                            unsigned n, unsigned i, int variant);

// The fill colour of tab i (from 0): eleven colours, repeating.
wxColour TabColour(unsigned i);

// The tab (1 to n) under point, or 0; with overlapping tabs, repeated
// calls with the previous answer cycle through them.
unsigned HitTestTabPreview(const wxSize& area, int tabPageSize, unsigned long unit, long above, long below,
                           long height, unsigned n, const wxPoint& point, unsigned previous);

// The top of a dimension label of text height h between the leader points
// at yA and yB in an area of areaHeight, avoiding [avoid.first,
// avoid.second] (both 0: nothing to avoid) by 8 pixels; 0 when it does not
// fit.
int DimensionLabelTop(int yA, int yB, int h, int areaHeight, std::pair<int, int> avoid);

// Draws the layout picture into dc over area.
void DrawTabLayoutPreview(wxDC& dc, const wxSize& area, const wxFont& font, int tabPageSize, unsigned long unit,
                          long above, long below, long height, uint16_t n, unsigned current,
                          const wxString& aboveLabel, const wxString& heightLabel, const wxString& belowLabel);

// ---- The tab text preview ---------------------------------------------------

// Tab text orientations and positions (the record's values).
enum TabTextOrientation { kTabTextNormal = 0, kTabTextFlipped = 1, kTabTextHorizontal = 2, kTabTextVertical = 3 };
enum TabTextPosition { kTabTextTop = 0, kTabTextCenter = 1, kTabTextBottom = 2 };

// The text's lines: a run of line breaks is one break; a text ending in a
// break has one empty last line.
std::vector<wxString> SplitTabTextLines(const wxString& text);

// The enlarged tab of the text preview in area: {L, T, R - L, B - T}, and
// the scale in pixels per length unit; ok false when nothing can be drawn.
struct TabTextBox {
    bool ok = false;
    wxRect box;
    double scale = 0;
};
TabTextBox GetTabTextBox(const wxRect& area, int tabPageSize, unsigned long unit, long tabHeight);

// The font's pixel size for a size in points at scale (pixels per length
// unit): at least 1, and never 70 (the toolkit's default size).
int TabFontPixelSize(double scale, double points, unsigned long unit);

// The screen face for a printer font: its display name, except for the
// Japanese printer fonts, which take installed CJK faces; empty when the
// font is not in the tab font list. latin1: the font takes ISO 8859-1 text.
struct TabScreenFace {
    wxString face;
    bool latin1 = false;
};
TabScreenFace GetTabScreenFace(const char* printerFont);

// The font the text preview draws in.
wxFont MakeTabTextFont(const TabScreenFace& face, int pixelSize, bool bold, bool italic);

// Line offsets of the text block, by orientation, from the lines' extents
// {across, down} and the line spacing; size is the block {U, V}.
struct TabTextBlock {
    std::vector<wxPoint> offsets;
    wxSize size;
};
TabTextBlock LayoutTabTextLines(const std::vector<wxSize>& extents, int orientation, double lineSpacing);

// Draws the tab text preview into dc over area. mode 0: the tab with its
// text; mode 2: only the sheet edge.
void DrawTabTextPreview(wxDC& dc, const wxRect& area, int orientation, int position, int tabPageSize,
                        unsigned long unit, long tabHeight, long textPosition, double lineSpacing, bool bold,
                        bool italic, double fontSize, const char* fontName, const wxString& text, int mode);

// Draws (or only measures) text one character under the other at point;
// returns its extent.
wxSize DrawVerticalText(wxDC& dc, const wxString& text, const wxPoint& point, bool measureOnly);
