// Tab-sheet previews without a display: the outline maths, the colours,
// the hit test over overlapping tabs, label placement, text lines, font
// sizes and the screen faces of the printer fonts.
#include <gtest/gtest.h>

#include <vector>

#include "settings/preview/preview-tabs.h"

namespace {

// A4 tab sheet: 222.5 x 297 mm, base page 210 mm wide, in micrometres.
constexpr unsigned long kMicrometres = 1000;
// The sheet is 12500 wider than the base page. That difference is the tab strip, so half of it,
// 6250, is the shift the highlighted and hit-area tests expect.
constexpr long W = 222500, H = 297000, BW = 210000, BH = 297000;

// Fixes the paper and the unit so that a test varies only the spaces, the tab height, the number
// of tabs n and the zero-based index i.
TabOutline Tab(long above, long below, long height, unsigned n, unsigned i, int variant = kTabNormal) {
    return BuildTabOutline(kMicrometres, W, H, BW, BH, above, below, height, n, i, variant);
}

}  // namespace

// A single tab ignores its height: 5000 is passed, yet the tab runs from 10000 down to 297000 -
// 20000 = 277000. Points 4 and 3 are the upper and lower outer corners, 0 is the sheet's lower
// left corner and 6 the base page's upper right one.
TEST(TabOutline, OneTabSpansTheRoomBetweenTheSpaces) {
    const TabOutline o = Tab(10000, 20000, 5000, 1, 0);
    ASSERT_TRUE(o.valid);
    EXPECT_EQ(o.p[4], wxPoint(W, 10000));
    EXPECT_EQ(o.p[3], wxPoint(W, 277000));
    EXPECT_EQ(o.p[0], wxPoint(0, H));
    EXPECT_EQ(o.p[6], wxPoint(BW, 0));
}

// 150000 + 147000 is exactly the paper's 297000, which leaves no room for a tab. Both spaces are
// then dropped and the tab takes the full height.
TEST(TabOutline, SpacesFillingThePaperCountAsNone) {
    const TabOutline o = Tab(150000, 147000, 5000, 1, 0);
    EXPECT_EQ(o.p[4].y, 0);
    EXPECT_EQ(o.p[3].y, H);
}

// Five tabs of 80000 need 400000, but only 277000 lie between the spaces. The first tab keeps to
// the upper limit and the last to the lower one, so the tabs between must overlap: with even steps
// of (277000 - 80000) / 4 = 49250 the second starts at 59250, above the first one's end at 90000.
TEST(TabOutline, TabsThatDoNotFitOverlapEvenly) {
    const TabOutline first = Tab(10000, 10000, 80000, 5, 0), last = Tab(10000, 10000, 80000, 5, 4);
    EXPECT_EQ(first.p[4].y, 10000);
    EXPECT_EQ(last.p[3].y, H - 10000);
    EXPECT_LT(Tab(10000, 10000, 80000, 5, 1).p[4].y, first.p[3].y) << "overlap";
}

// Highlighting shifts even the left edge, by 12500 / 2 = 6250. The hit area moves only its outer
// edge, to 228750, while its inner edge stays on the base page at 210000. A paper height of zero
// gives an outline marked invalid.
TEST(TabOutline, HighlightedMovesByHalfTheStripHitAreaWidens) {
    EXPECT_EQ(Tab(0, 0, 30000, 3, 1, kTabHighlighted).p[0].x, 6250);
    const TabOutline hit = Tab(0, 0, 30000, 3, 1, kTabHitArea);
    EXPECT_EQ(hit.p[3].x, W + 6250);
    EXPECT_EQ(hit.p[2].x, BW);
    EXPECT_FALSE(BuildTabOutline(kMicrometres, W, 0, BW, BH, 0, 0, 1, 1, 0, 0).valid);
}

// 222.5 becomes 223 and -2.5 becomes -3, so halves round away from zero. The offsets are whole
// pixels added to the scaled point.
TEST(TabOutline, TransformRoundsAndOffsets) {
    TabOutline o = Tab(0, 0, 30000, 1, 0);
    TransformTabOutline(o, 0.001, 0.001, -5, 3);
    EXPECT_EQ(o.p[3], wxPoint(223 - 5, 297 + 3));
    EXPECT_EQ(RoundToInt(-2.5), -3);
    EXPECT_EQ(RoundToInt(2.49), 2);
}

// The index is zero-based and wraps after eleven entries. Entries 3 and 7 are the same colour, so
// equal colours do not mean equal tabs.
TEST(TabColour, ElevenColoursRepeating) {
    EXPECT_EQ(TabColour(3), TabColour(7)) << "tabs 4 and 8";
    EXPECT_EQ(TabColour(11), TabColour(0)) << "tab 12 starts again";
    EXPECT_EQ(TabColour(2), wxColour(0, 0, 255));
}

// In the first case the offset is -300 / 2. In the second, half of 186 would push an 85 pixel wide
// page wholly off the left side, so the edge is put at 186 / 6 = 31 instead, which makes the
// offset -54.
TEST(TabLayoutGeometry, HalfTheWidthLiesLeftUnlessThatHidesTheSheet) {
    const unsigned long unit = 2540;
    const struct {
        const char* what;
        wxSize area;
        int xOffset;
    } cases[] = {
        {"about square: half the width", {300, 310}, -150},
        {"wide and low: the sheet's edge a sixth of the width in", {186, 130}, 31 - 85},
    };
    for (const auto& c : cases) {
        // BW comes back in the caller's unit but scale is in pixels per micrometre, hence the
        // factor 1000 / unit when the edge is worked out below.
        const TabLayoutGeometry g = GetTabLayoutGeometry(c.area, 31, unit, 5);
        ASSERT_TRUE(g.ok) << c.what;
        EXPECT_EQ(g.xOffset, c.xOffset) << c.what;
        // The base page's edge shows left of the dimension labels.
        const int edge = RoundToInt(g.scale * 1000.0 * static_cast<double>(g.BW) / static_cast<double>(unit)) +
                         g.xOffset;
        EXPECT_GT(edge, 0) << c.what;
        // For a width of 186 the limit is 74 - 4 = 70 pixels, for 300 it is 120 - 4 = 116.
        EXPECT_LT(edge, (4 * c.area.x) / 10 - 4) << c.what;
    }
}

// The last argument is the tab selected so far and the result the tab now hit, both counted from 1
// with 0 for none. Outline indices count from 0, so index 0 here is tab 1 in the results.
TEST(HitTestTabPreview, ClicksCycleThroughOverlappingTabs) {
    const wxSize area(300, 310);
    const unsigned long unit = 2540;  // the record's tab lengths: 1/2540 mm
    const long above = 2540 * 10, below = 2540 * 10, height = 2540 * 200;
    const TabLayoutGeometry g = GetTabLayoutGeometry(area, 31, unit, 2);
    ASSERT_TRUE(g.ok);
    const TabOutline first = TabLayoutOutline(g, unit, above, below, height, 2, 0, kTabNormal);
    const TabOutline second = TabLayoutOutline(g, unit, above, below, height, 2, 1, kTabNormal);
    // Without a real overlap the midpoint taken next would lie in neither tab, and the cycling
    // checks would mean nothing.
    ASSERT_LT(second.p[4].y, first.p[3].y);
    const wxPoint both(first.p[3].x - 1, (second.p[4].y + first.p[3].y) / 2);
    EXPECT_EQ(HitTestTabPreview(area, 31, unit, above, below, height, 2, both, 0), 1u);
    EXPECT_EQ(HitTestTabPreview(area, 31, unit, above, below, height, 2, both, 1), 2u);
    EXPECT_EQ(HitTestTabPreview(area, 31, unit, above, below, height, 2, both, 2), 1u);
    const TabOutline hitArea = TabLayoutOutline(g, unit, above, below, height, 2, 0, kTabHitArea);
    // The tolerance is measured from the wider hit-area outline, not from the drawn one: 3 pixels
    // beyond its edge miss, 2 still hit.
    const wxPoint outside(hitArea.p[3].x + 3, both.y);
    EXPECT_EQ(HitTestTabPreview(area, 31, unit, above, below, height, 2, outside, 0), 0u);
    const wxPoint tolerance(hitArea.p[3].x + 2, both.y);
    EXPECT_EQ(HitTestTabPreview(area, 31, unit, above, below, height, 2, tolerance, 0), 1u) << "2 pixels forgiven";
    EXPECT_EQ(HitTestTabPreview(area, 5, unit, above, below, height, 2, both, 0), 0u) << "no tab paper";
}

// The label is centred on its span: (55 + 65) / 2 - 12 / 2 = 54. If that meets the taken range it
// goes to 70 + 8 = 78, and if 78 + 12 passes the area's 85, to 50 - 8 - 12 = 30. Near the top it
// is held at 1, or at 0 when even that would run past the area. A range of {0, 0} blocks nothing.
TEST(DimensionLabelTop, AvoidsTheSpaceAboveLabel) {
    EXPECT_EQ(DimensionLabelTop(55, 65, 12, 300, {0, 0}), 54);
    EXPECT_EQ(DimensionLabelTop(55, 65, 12, 300, {50, 70}), 78) << "below, 8 pixels apart";
    EXPECT_EQ(DimensionLabelTop(55, 65, 12, 85, {50, 70}), 30) << "above when below leaves the area";
    EXPECT_EQ(DimensionLabelTop(0, 2, 12, 300, {0, 0}), 1);
    EXPECT_EQ(DimensionLabelTop(0, 2, 12, 12, {0, 0}), 0) << "does not fit";
}

// Blank lines inside the text are lost, but a break at the end still yields one empty last line.
TEST(SplitTabTextLines, RunsOfBreaksAreOneBreak) {
    EXPECT_EQ(SplitTabTextLines("one\n\ntwo"), (std::vector<wxString>{"one", "two"}));
    EXPECT_EQ(SplitTabTextLines("one\r\ntwo"), (std::vector<wxString>{"one", "two"}));
    EXPECT_EQ(SplitTabTextLines("word\n"), (std::vector<wxString>{"word", ""}));
    EXPECT_EQ(SplitTabTextLines("word"), (std::vector<wxString>{"word"}));
}

// Horizontal lines advance by height times spacing, 20 * 1.5 = 30, and the block is 30 + 24 = 54
// high. Flipped lines advance to the right by the first extent's width and normal ones to the
// left. The block widths are not mirrored: 40 against 20.
TEST(LayoutTabTextLines, OffsetsByOrientation) {
    const std::vector<wxSize> extents = {{10, 20}, {30, 24}};
    const TabTextBlock horizontal = LayoutTabTextLines(extents, kTabTextHorizontal, 1.5);
    EXPECT_EQ(horizontal.offsets[1], wxPoint(0, 30));
    EXPECT_EQ(horizontal.size, wxSize(30, 54));
    const TabTextBlock flipped = LayoutTabTextLines(extents, kTabTextFlipped, 1.0);
    EXPECT_EQ(flipped.offsets[1], wxPoint(10, 0));
    EXPECT_EQ(flipped.size, wxSize(40, 24));
    const TabTextBlock normal = LayoutTabTextLines(extents, kTabTextNormal, 1.0);
    EXPECT_EQ(normal.offsets[1], wxPoint(-10, 0));
    EXPECT_EQ(normal.size, wxSize(20, 24));
}

TEST(TabTextBox, TooSmallAreasAndNarrowWindows) {
    EXPECT_FALSE(GetTabTextBox(wxRect(0, 0, 100, 12), 31, 2540, 2540 * 30).ok);
    EXPECT_FALSE(GetTabTextBox(wxRect(0, 0, 100, 100), 4, 2540, 2540 * 30).ok);
    const TabTextBox tall = GetTabTextBox(wxRect(0, 0, 400, 112), 31, 2540, 2540 * 25);
    ASSERT_TRUE(tall.ok);
    EXPECT_EQ(tall.box, wxRect(6, 6, 50, 100)) << "12.5 mm strip at 4 pixels per mm";
    const TabTextBox narrow = GetTabTextBox(wxRect(0, 0, 32, 112), 31, 2540, 2540 * 25);
    ASSERT_TRUE(narrow.ok);
    EXPECT_EQ(narrow.box.width, 20);
    EXPECT_EQ(narrow.box.height, 40);
    EXPECT_EQ(narrow.box.y, 36) << "centred";
}

TEST(TabFontPixelSize, SeventyBecomesSeventyOneAndNothingBelowOne) {
    // Record units in one point: 1/72 inch is about 352.78 micrometres, or 896.06 units of 1/2540
    // mm. Dividing by it gives the scale at which 10 points come to exactly 70 or 69 pixels.
    const double toPixels = 25400.0 / 72.0 * 2540.0 / 1000.0;
    EXPECT_EQ(TabFontPixelSize(70.0 / (10 * toPixels), 10, 2540), 71);
    EXPECT_EQ(TabFontPixelSize(69.0 / (10 * toPixels), 10, 2540), 69);
    EXPECT_EQ(TabFontPixelSize(1e-9, 10, 2540), 1);
}

// An unknown name and a null pointer both give an empty face rather than a substitute. For ArialMT
// only the presence of a face is checked, not which one.
TEST(TabScreenFace, JapaneseFontsTakeTheInstalledCjkFaces) {
    EXPECT_EQ(GetTabScreenFace("Ryumin-Light").face, "IPAMincho");
    EXPECT_EQ(GetTabScreenFace("GothicBBB-Medium").face, "IPAGothic");
    EXPECT_FALSE(GetTabScreenFace("ArialMT").face.empty());
    EXPECT_TRUE(GetTabScreenFace("NoSuchFont").face.empty());
    EXPECT_TRUE(GetTabScreenFace(nullptr).face.empty());
}
