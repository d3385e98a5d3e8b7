// The About page: its texts and version, the drawing with the white band
// behind the bottom lines, the enlarged logo and the links.
#include <gtest/gtest.h>

#include <wx/dcmemory.h>

#include "panels-modal-support.h"
#include "settings/ui/ui-resources.h"
#include "settings/ui/ui-window-utils.h"
#include "settings/panels/panels-about-layout.h"
#include "settings/panels/panels-about.h"

namespace {

using panels_modal::PanelDialogFixture;

using AboutPage = PanelDialogFixture;

TEST_F(AboutPage, ShowsTitleLegalLineAndVersionThatFollowTheLanguage) {
    const int result = RunModal([&] {
        auto* page = ShowPage<AboutPanel>("AboutPanel");
        ASSERT_TRUE(page);
        auto* version = Find<wxWindow>(page, "ABOUT_LBL_VERSION");
        ASSERT_TRUE(version);
        EXPECT_EQ(version->GetLabel(), "2.0.272 / US - 129");
        EXPECT_EQ(Find<wxWindow>(page, "ABOUT_LBL_PRODUCTNAME")->GetLabel(), app.GetText(343));
        EXPECT_EQ(Find<wxWindow>(page, "ABOUT_LBL_COPYRIGHT")->GetLabel(), app.GetText(344));
        EXPECT_TRUE(Find<wxWindow>(page, "ABOUT_LBL_COPYRIGHT")->GetFont().GetUnderlined());
        EXPECT_EQ(Find<wxWindow>(page, "ABOUT_LBL_COPYRIGHT")->GetForegroundColour(), wxColour(0, 102, 204));

        app.SetLanguage(ePDLLanguage_German);
        EXPECT_EQ(version->GetLabel(), "2.0.272 / DE - 129");
        app.SetLanguage(ePDLLanguage_USEnglish);
        EXPECT_EQ(version->GetLabel(), "2.0.272 / US - 129");
        EndDialog();
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

TEST_F(AboutPage, BandBehindTheBottomLinesIsWhiteAndTheLogoFillsTheWidth) {
    const int result = RunModal([&] {
        auto* page = ShowPage<AboutPanel>("AboutPanel");
        ASSERT_TRUE(page);
        wxWindow* picture = Find<wxWindow>(page, "ABOUT_IMG_ABOUT");
        ASSERT_TRUE(picture);

        // The band begins one label height above the highest bottom label.
        std::vector<LabelBox> boxes;
        for (const char* name : {"ABOUT_LBL_VERSION", "ABOUT_LBL_COPYRIGHT", "ABOUT_LBL_COPYRIGHT2"}) {
            wxWindow* label = Find<wxWindow>(page, name);
            boxes.push_back({GetPositionRelativeTo(label, picture).y, label->GetSize().y});
        }
        const int band = page->GetBandTop();
        EXPECT_EQ(band, AboutBandTop(boxes));

        // Drawn: white from the band down, beside the texts.
        const wxSize size = picture->GetClientSize();
        wxBitmap drawn(size, 24);
        {
            wxMemoryDC dc(drawn);
            page->DrawPicture(dc);
        }
        const wxImage image = drawn.ConvertToImage();
        const int x = size.x / 2;
        for (int y = std::max(band, 0); y < size.y; ++y) {
            ASSERT_EQ(wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)), *wxWHITE) << y;
        }

        // The logo is wider than the page's picture or enlarged to it; the
        // enlarged one is kept for the same width.
        const wxImage logo = LoadXrcImage("ABOUT_IMG_LOGO");
        const wxImage& wide = page->GetScaledLogo(logo.GetWidth() + 100, 0);
        EXPECT_EQ(wide.GetWidth(), logo.GetWidth() + 100);
        EXPECT_EQ(wide.GetHeight(), ScaledLogoHeight(logo.GetWidth(), logo.GetHeight(), logo.GetWidth() + 100));
        EXPECT_EQ(&page->GetScaledLogo(logo.GetWidth() + 100, 0), &wide);
        EXPECT_EQ(page->GetScaledLogo(logo.GetWidth(), 0).GetSize(), logo.GetSize());
        EndDialog();
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

// Every paint draws the logo: it is converted to a bitmap once per scaled
// logo, and again only for another width; the page keeps it as decoded and
// as drawn, not a third time as enlarged.
TEST_F(AboutPage, TheLogoIsConvertedOncePerScaledLogo) {
    const int result = RunModal([&] {
        auto* page = ShowPage<AboutPanel>("AboutPanel");
        ASSERT_TRUE(page);
        const wxImage logo = LoadXrcImage("ABOUT_IMG_LOGO");
        const int width = logo.GetWidth() + 100;
        const wxBitmap first = page->GetScaledLogoBitmap(width, 0);
        ASSERT_TRUE(first.IsOk());
        EXPECT_EQ(first.GetSize(), page->GetScaledLogo(width, 0).GetSize());
        EXPECT_TRUE(page->GetScaledLogoBitmap(width, 0).IsSameAs(first)) << "the same width, the same bitmap";
        const wxBitmap wider = page->GetScaledLogoBitmap(width + 50, 0);
        EXPECT_FALSE(wider.IsSameAs(first));
        EXPECT_EQ(wider.GetWidth(), width + 50);
        EXPECT_EQ(page->GetScaledLogoBitmap(logo.GetWidth(), 0).GetSize(), logo.GetSize());

        // Once drawn as a bitmap, the enlarged image is not kept beside it.
        const wxImage enlarged = page->GetScaledLogo(width + 20, 0);
        page->GetScaledLogoBitmap(width + 20, 0);
        EXPECT_FALSE(page->GetScaledLogo(width + 20, 0).IsSameAs(enlarged)) << "the enlarged logo is kept twice";
        EndDialog();
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

// The page made in idle time prepares its drawing there too: its first
// showing finds the logo enlarged for the width it is drawn at and the
// title in its font, and converts nothing again.
TEST_F(AboutPage, MadeInIdleTimeItsLogoIsReadyForItsWidthBeforeItsFirstShowing) {
    const int result = RunModal([&] {
        const auto& rows = dialog->PanelTable();
        for (int i = 0; i < 400 && NextPanelToMake(rows) < rows.size(); ++i) Settle(5);
        Settle(100);
        AboutPanel* hidden = nullptr;
        for (const PanelTableEntry& row : rows)
            if (row.className == "AboutPanel") hidden = dynamic_cast<AboutPanel*>(row.panel);
        ASSERT_TRUE(hidden) << "the page was not made in idle time";
        ASSERT_FALSE(hidden->IsShown());
        const wxBitmap prepared = hidden->LastLogoBitmap();
        ASSERT_TRUE(prepared.IsOk()) << "nothing of the drawing was prepared in idle time";
        const wxFont title = Find<wxWindow>(hidden, "ABOUT_LBL_PRODUCTNAME")->GetFont();
        EXPECT_EQ(title.GetWeight(), wxFONTWEIGHT_BOLD);

        auto* page = ShowPage<AboutPanel>("AboutPanel");
        ASSERT_EQ(page, hidden);
        Settle(100);
        const wxSize picture = Find<wxWindow>(page, "ABOUT_IMG_ABOUT")->GetClientSize();
        EXPECT_EQ(prepared.GetWidth(), std::max(picture.x, LoadXrcImage("ABOUT_IMG_LOGO").GetWidth()));
        EXPECT_TRUE(page->LastLogoBitmap().IsSameAs(prepared)) << "the first showing enlarged the logo again";
        EXPECT_EQ(Find<wxWindow>(page, "ABOUT_LBL_PRODUCTNAME")->GetFont(), title) << "the title's font changed";
        EndDialog();
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

TEST_F(AboutPage, TheLegalLineIsALinkAndAnEmptyLineIsNone) {
    const int result = RunModal([&] {
        auto* page = ShowPage<AboutPanel>("AboutPanel");
        ASSERT_TRUE(page);
        wxWindow* first = Find<wxWindow>(page, "ABOUT_LBL_COPYRIGHT");
        wxWindow* second = Find<wxWindow>(page, "ABOUT_LBL_COPYRIGHT2");
        EXPECT_EQ(page->LinkOf(first), app.GetText(346));
        EXPECT_EQ(page->LinkOf(second), wxString()) << "this build names no second maker";

        // The pointer over the line becomes a hand, and back when it moves
        // off (clicks are not tried: they would start a browser).
        wxUIActionSimulator mouse;
        const wxRect line = first->GetScreenRect();
        mouse.MouseMove(line.GetLeft() + line.GetWidth() / 2, line.GetTop() + line.GetHeight() / 2);
        Settle(200);
        EXPECT_TRUE(first->GetCursor().IsSameAs(AboutPanel::LinkCursor()));
        mouse.MouseMove(line.GetRight() + 200, line.GetTop() - 100);
        Settle(100);
        mouse.MouseMove(line.GetRight() + 210, line.GetTop() - 110);
        Settle(200);
        EXPECT_TRUE(first->GetCursor().IsSameAs(*wxSTANDARD_CURSOR));
        EndDialog();
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

}  // namespace
