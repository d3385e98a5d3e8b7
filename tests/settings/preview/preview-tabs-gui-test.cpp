// Tab-sheet previews drawn into a memory device context under a virtual
// display: small areas only cleared, the edge-only mode, the frame inside
// the area, text in the tab, the layout's tab colours and the CJK face.
#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/fontenum.h>
#include <wx/settings.h>

#include "settings/preview/preview-tabs.h"

namespace {

// Draws the previews into bitmaps with Drawn and reads the pixels back, sampling single points or
// counting dark ones. The text tests go through DrawText, which fixes the tab's measures; the
// layout test calls its drawing function directly. To know where to look, the tests ask the
// geometry functions with the same measures that were used for drawing, so a number changed in one
// place must be changed in the other.
constexpr unsigned long kUnit = 2540;

// Draws into a w x h bitmap through draw and returns its pixels.
template <class Draw>
wxImage Drawn(int w, int h, Draw draw) {
    wxBitmap bitmap(w, h, 24);
    {
        // The inner scope destroys the device context first, which releases the bitmap before it
        // is converted to an image.
        wxMemoryDC dc(bitmap);
        // A green that is neither white nor dark, so a pixel the drawing never touched fails
        // IsWhite and adds nothing to CountDark.
        dc.SetBackground(wxBrush(wxColour(10, 200, 10)));
        dc.Clear();
        draw(dc);
    }
    return bitmap.ConvertToImage();
}

bool IsWhite(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 255;
}

// All three channels must be below 100, so a strong colour such as 0, 0, 150 is not counted. The
// rectangle has to lie within the image.
int CountDark(const wxImage& image, const wxRect& r) {
    int dark = 0;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x)
            if (image.GetRed(x, y) < 100 && image.GetGreen(x, y) < 100 && image.GetBlue(x, y) < 100) ++dark;
    return dark;
}

// The values 31, kUnit and kUnit * 25 are repeated in the GetTabTextBox calls of the tests, which
// would otherwise look for the text in the wrong box.
void DrawText(wxDC& dc, const wxRect& area, int mode, const char* font, int orientation, const wxString& text) {
    DrawTabTextPreview(dc, area, orientation, kTabTextCenter, 31, kUnit, kUnit * 25, 0, 1.0, false, false, 12.0,
                       font, text, mode);
}

}  // namespace

TEST(TabTextPreviewDrawing, SmallAreaIsOnlyCleared) {
    // The area covers only rows 10 to 21, yet all 30 rows are expected white: clearing reaches
    // beyond the area.
    const wxImage image = Drawn(60, 30, [](wxDC& dc) { DrawText(dc, wxRect(0, 10, 60, 12), 0, "ArialMT", 2, "Tab"); });
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) ASSERT_TRUE(IsWhite(image, x, y)) << x << "," << y;
}

TEST(TabTextPreviewDrawing, EdgeOnlyModeDrawsTheStripAndNoTab) {
    const wxRect area(0, 0, 200, 112);
    const wxImage image = Drawn(200, 112, [&](wxDC& dc) { DrawText(dc, area, 2, "ArialMT", 2, "Tab"); });
    // Samples from left to right: the strip's colour at x 2, the black edge at x 6, and nothing
    // dark from x 10 on.
    EXPECT_EQ(wxColour(image.GetRed(2, 50), image.GetGreen(2, 50), image.GetBlue(2, 50)), wxColour(255, 251, 240));
    EXPECT_EQ(image.GetRed(6, 50), 0) << "the black edge";
    EXPECT_EQ(CountDark(image, wxRect(10, 0, 190, 112)), 0) << "no tab, no text";
}

TEST(TabTextPreviewDrawing, FrameAndTextStayInsideTheArea) {
    const wxRect area(20, 40, 200, 112);
    const wxImage image = Drawn(240, 200, [&](wxDC& dc) { DrawText(dc, area, 0, "ArialMT", 2, "Tab"); });
    for (int y = 0; y < area.y; ++y)
        for (int x = 0; x < 240; ++x) ASSERT_TRUE(IsWhite(image, x, y)) << "above the area at " << x << "," << y;
    // Starts at row 152, that is 40 + 112, the first one below the area.
    for (int y = area.y + area.height; y < 200; ++y)
        for (int x = 0; x < 240; ++x) ASSERT_TRUE(IsWhite(image, x, y)) << "below the area at " << x << "," << y;
    const TabTextBox box = GetTabTextBox(area, 31, kUnit, kUnit * 25);
    // Two pixels are taken off each side of the box, so that lines along its border are not
    // counted as text.
    EXPECT_GT(CountDark(image, wxRect(box.box.x + 2, box.box.y + 2, box.box.width - 4, box.box.height - 4)), 10)
        << "the text in the tab";
}

TEST(TabTextPreviewDrawing, JapaneseFontDrawsInTheCjkFace) {
    // Shows missing fonts as the cause when the face name or the drawing below fails. The test
    // still goes on, as these are not assertions that stop it.
    EXPECT_TRUE(wxFontEnumerator::IsValidFacename("IPAMincho"));
    EXPECT_TRUE(wxFontEnumerator::IsValidFacename("IPAGothic"));
    const wxFont font = MakeTabTextFont(GetTabScreenFace("Ryumin-Light"), 20, false, false);
    ASSERT_TRUE(font.IsOk());
    EXPECT_EQ(font.GetFaceName(), "IPAMincho");
    const wxRect area(0, 0, 200, 112);
    const wxImage image =
        Drawn(200, 112, [&](wxDC& dc) { DrawText(dc, area, 0, "Ryumin-Light", 3, wxString::FromUTF8("見出し")); });
    const TabTextBox box = GetTabTextBox(area, 31, kUnit, kUnit * 25);
    EXPECT_GT(CountDark(image, wxRect(box.box.x + 2, box.box.y + 2, box.box.width - 4, box.box.height - 4)), 10);
}

TEST(TabTextPreviewDrawing, FontTakesThePixelSizeAskedFor) {
    for (int pixels : {12, 40, 71}) {
        const wxFont font = MakeTabTextFont(GetTabScreenFace("ArialMT"), pixels, true, true);
        ASSERT_TRUE(font.IsOk());
        // GTK keeps fonts in points and reports the pixel size back through
        // them, which may lose a pixel or two.
        EXPECT_NEAR(font.GetPixelSize().y, pixels, 2);
        // The two true arguments above ask for bold and italic.
        EXPECT_EQ(font.GetWeight(), wxFONTWEIGHT_BOLD);
        EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_ITALIC);
    }
}

TEST(TabLayoutPreviewDrawing, TabsInTheirColoursAndTheCurrentPulledOut) {
    const wxSize area(300, 310);
    const long above = kUnit * 10, below = kUnit * 10, height = kUnit * 40;
    const wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    const wxImage image = Drawn(area.x, area.y, [&](wxDC& dc) {
        // The arguments 3 and 2 stand for three tabs with the second one current, counted from
        // one. The outlines and TabColour below count from zero, so the current tab is index 1
        // there.
        DrawTabLayoutPreview(dc, area, font, 31, kUnit, above, below, height, 3, 2, "Above", "Height", "Below");
    });
    const TabLayoutGeometry g = GetTabLayoutGeometry(area, 31, kUnit, 3);
    for (unsigned i : {0u, 2u}) {
        const TabOutline o = TabLayoutOutline(g, kUnit, above, below, height, 3, i, kTabNormal);
        // Right of the pulled-out sheet of tab 2, which covers the tabs' inner halves.
        const wxPoint inside(o.p[3].x - 3, (o.p[3].y + o.p[4].y) / 2);
        // Compared as HTML colour text, so that a failure prints readable values.
        EXPECT_EQ(wxColour(image.GetRed(inside.x, inside.y), image.GetGreen(inside.x, inside.y),
                           image.GetBlue(inside.x, inside.y))
                      .GetAsString(wxC2S_HTML_SYNTAX),
                  TabColour(i).GetAsString(wxC2S_HTML_SYNTAX))
            << "tab " << i + 1 << " at " << inside.x << "," << inside.y;
    }
    const TabOutline pulled = TabLayoutOutline(g, kUnit, above, below, height, 3, 1, kTabHighlighted);
    // Two pixels in from the corner and halfway to the next one, which keeps the sample off the
    // outline.
    const wxPoint tip(pulled.p[3].x - 2, (pulled.p[3].y + pulled.p[4].y) / 2);
    EXPECT_EQ(wxColour(image.GetRed(tip.x, tip.y), image.GetGreen(tip.x, tip.y), image.GetBlue(tip.x, tip.y))
                  .GetAsString(wxC2S_HTML_SYNTAX),
              TabColour(1).GetAsString(wxC2S_HTML_SYNTAX))
        << tip.x << "," << tip.y;
    // For a width of 300 the rectangle starts at 120 - 4 = 116 and is 184 wide, ending exactly at
    // the right edge of the image.
    EXPECT_GT(CountDark(image, wxRect((4 * area.x) / 10 - 4, 0, area.x - (4 * area.x) / 10 + 4, area.y)), 20)
        << "the labels";
}
