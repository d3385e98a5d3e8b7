// The tab settings page in the real application and main dialog, under a
// virtual display: the tab height range, the sheet's default height, the
// font choice and size steps, the shared image shift, the tab and set
// choices and the clicks on the layout picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/notebook.h>
#include <wx/stattext.h>

#include "panels-gui-support.h"
#include "record/record-page-lists.h"
#include "record/record-page-ranges.h"
#include "record/record-tab-fonts.h"
#include "settings-support.h"
#include "settings/ui/ui-app.h"
#include "settings/app/main-dialog.h"
#include "settings/panels/panels-find-and-bind.h"
#include "settings/panels/panels-tab-settings.h"
#include "settings/preview/preview-tabs.h"
#include "settings/model/model-config-file.h"
#include "wx-test-support.h"

namespace {

constexpr long kUnit = 2540;  // tab lengths per millimetre
constexpr int Mm(double mm) { return static_cast<int>(mm * kUnit + 0.5); }

// A main dialog of the test's own on screen with the tab settings page
// selected by its page button.
struct TabSettingsFixture : settings_test::MainDialogFixture {
    PDCoreData& record = app.CoreData();
    TabSettingsPanel* panel = nullptr;

    void SetUp() override {
        MainDialogFixture::SetUp();
        app.SetMeasuringUnit(0);
        app.SetCoreData(PDCoreData(), false);
    }
    void Show() {
        MakeDialog();
        panel = dynamic_cast<TabSettingsPanel*>(ShowDialogOn("TabSettingsPanel"));
        ASSERT_TRUE(panel);
    }
    void TearDown() override {
        MainDialogFixture::TearDown();
        app.SetMeasuringUnit(0);
    }

    template <class Ctrl>
    Ctrl* Find(const std::string& name) const {
        return dynamic_cast<Ctrl*>(panel->FindWindow(name));
    }
    PDVSpinCtrl* Spin(const char* member, int set = 1) const {
        return Find<PDVSpinCtrl>("TABSETTINGS_SPIN_TAB" + std::to_string(set) + member);
    }
    PDVChoice* Choice(const char* member, int set = 1) const {
        return Find<PDVChoice>("TABSETTINGS_CH_TAB" + std::to_string(set) + member);
    }
    // A value typed into a spin control and committed, as a user does it.
    void Enter(PDVSpinCtrl* spin, int value) {
        ASSERT_TRUE(spin);
        spin->SetValue(value, true);
        Settle(50);
    }
    void SetTabs(const std::vector<std::pair<uint8_t, uint8_t>>& kindAndPosition) {
        PDTraysList list;
        int page = 1;
        for (const auto& [kind, position] : kindAndPosition) {
            PDTraysEntry entry;
            entry.Data.PrintType = ePDLPPSPrintType_Tab;
            entry.Data.TabSub.TabType = kind;
            entry.Data.TabSub.TabPosition = position;
            entry.Data.TabSub.SetText(("text " + std::to_string(page)).c_str());
            PDValidatePagesString(std::to_string(page++), &entry.Pages, kPDNoPageLimit);
            list.push_back(entry);
        }
        panels_test::StorePageSpecificTrays(app, list);
    }
    // The picture's pixels as they are on screen.
    wxImage Capture(wxWindow* window) {
        Settle(100);
        window->Update();
        const wxSize size = window->GetClientSize();
        wxBitmap bitmap(size);
        wxMemoryDC memory(bitmap);
        wxClientDC screen(window);
        memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
        memory.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }
};

TEST_F(TabSettingsFixture, HeightRangeBetweenTheSpaces) {
    Show();
    PDVSpinCtrl* height = Spin("HEIGHT");
    ASSERT_TRUE(height);
    Enter(Spin("SPACEABOVE"), Mm(34.0));
    Enter(Spin("SPACEBELOW"), Mm(34.0));
    ASSERT_EQ(record.Tab1Height.Get(), static_cast<uint32_t>(Mm(40.3)));

    // One tab: only the room left, and the record follows at once.
    Enter(Spin("NUMOFTABS"), 1);
    EXPECT_EQ(height->GetButton()->GetMin(), Mm(229.0));
    EXPECT_EQ(height->GetButton()->GetMax(), Mm(229.0));
    EXPECT_EQ(record.Tab1Height.Get(), static_cast<uint32_t>(Mm(229.0)));
    EXPECT_EQ(height->GetValue(), Mm(229.0));

    // Five tabs: from the smallest height up to the room left.
    Enter(Spin("NUMOFTABS"), 5);
    EXPECT_EQ(height->GetButton()->GetMin(), Mm(2.5));
    EXPECT_EQ(height->GetButton()->GetMax(), Mm(229.0));

    // 240 mm set without spaces stays while it fits, and is clamped when it
    // no longer does.
    Enter(Spin("SPACEABOVE"), 0);
    Enter(Spin("SPACEBELOW"), 0);
    Enter(height, Mm(240.0));
    ASSERT_EQ(record.Tab1Height.Get(), static_cast<uint32_t>(Mm(240.0)));
    Enter(Spin("SPACEABOVE"), Mm(34.0));
    EXPECT_EQ(record.Tab1Height.Get(), static_cast<uint32_t>(Mm(240.0)));
    Enter(Spin("SPACEBELOW"), Mm(34.0));
    EXPECT_EQ(record.Tab1Height.Get(), static_cast<uint32_t>(Mm(229.0)));
    EXPECT_EQ(record.Tab2Height.Get(), static_cast<uint32_t>(Mm(40.3))) << "the other set is not touched";
}

TEST_F(TabSettingsFixture, AnotherSheetTakesItsDefaultHeightUnlessTheUserChangedIt) {
    Show();
    PDVChoice* sheet = Choice("PAGESIZE", 2);
    ASSERT_TRUE(sheet);
    sheet->SelectItem(sheet->FindItemByValue(ePDLTabPageSize_JVLetterTab), true);
    EXPECT_EQ(record.Tab2PageSize.Get(), ePDLTabPageSize_JVLetterTab);
    EXPECT_EQ(record.Tab2Height.Get(), static_cast<uint32_t>(Mm(34.3)));
    EXPECT_EQ(Spin("HEIGHT", 2)->GetValue(), Mm(34.3));

    Enter(Spin("HEIGHT", 2), Mm(41.0));
    sheet->SelectItem(sheet->FindItemByValue(ePDLTabPageSize_JVA4Tab), true);
    EXPECT_EQ(record.Tab2Height.Get(), static_cast<uint32_t>(Mm(41.0)));
    EXPECT_EQ(Spin("HEIGHT", 2)->GetButton()->GetMax(), Mm(229.0)) << "only the range changed";
}

TEST_F(TabSettingsFixture, FontSizeStepsInHalfPointsBelowEight) {
    Show();
    PDVSpinCtrl* size = Spin("FONTSIZE");
    ASSERT_TRUE(size);
    Enter(size, 80);
    size->GetButton()->Step(-1);
    EXPECT_EQ(record.Tab1FontSize.Get(), 75u);
    EXPECT_EQ(size->GetText()->GetValue(), "7.5");
    size->GetButton()->Step(1);
    EXPECT_EQ(record.Tab1FontSize.Get(), 80u);
    size->GetButton()->Step(1);
    EXPECT_EQ(record.Tab1FontSize.Get(), 90u);
    EXPECT_EQ(size->GetText()->GetValue(), "9");
    EXPECT_EQ(Find<wxStaticText>("TABSETTINGS_LBL_TAB1FONTSIZEUNIT")->GetLabel(), app.GetText(498));
}

TEST_F(TabSettingsFixture, LengthsInMillimetresOrInches) {
    Show();
    PDVSpinCtrl* above = Spin("SPACEABOVE");
    auto* unit = Find<wxStaticText>("TABSETTINGS_LBL_TAB1SPACEABOVEUNIT");
    ASSERT_TRUE(above && unit);
    EXPECT_EQ(above->GetText()->GetValue(), "34.0");
    EXPECT_EQ(unit->GetLabel(), app.GetText(375));
    app.SetMeasuringUnit(1);
    EXPECT_EQ(above->GetText()->GetValue(), "1.34");
    EXPECT_EQ(unit->GetLabel(), app.GetText(376));
    EXPECT_EQ(record.Tab1SpaceAbove.Get(), 86360u) << "the record keeps its unit";
}

TEST_F(TabSettingsFixture, FontNameOutsideTheTableBecomesTheDefaultFontAtBinding) {
    record.Tab1FontName.Set("NoSuchFont-Bold");
    Show();
    PDVChoice* font = Choice("FONTNAME");
    ASSERT_TRUE(font);
    EXPECT_STREQ(record.Tab1FontName.Get(), "ArialMT");
    EXPECT_EQ(font->GetItemKey(font->GetSelection()), "ArialMT");

    // A font chosen reaches the record; one stored elsewhere is selected.
    const int times = font->FindItemByKey("Times-Roman");
    ASSERT_GE(times, 0);
    font->SelectItem(times, true);
    EXPECT_STREQ(record.Tab1FontName.Get(), "Times-Roman");
    app.SetFeature<tCDTab1FontName>("Courier");
    EXPECT_EQ(font->GetItemKey(font->GetSelection()), "Courier");
}

// The font list is filled in one go, the choice's menu made once after it:
// the menu offers every font the choice holds, in its order, so the last
// one picked with the mouse and the keyboard is the one the record takes.
TEST_F(TabSettingsFixture, TheFontMenuOffersEveryFontOfTheChoiceToTheUser) {
    Show();
    PDVChoice* font = Choice("FONTNAME");
    ASSERT_TRUE(font);
    unsigned long count = 0;
    const TabSettingsFont* fonts = GetTabSettingsFontList(count);
    std::vector<std::string> listed;
    for (unsigned long i = 0; i < count; ++i)
        if (fonts[i].displayName && *fonts[i].displayName && fonts[i].regularName && *fonts[i].regularName)
            listed.push_back(fonts[i].regularName);
    ASSERT_EQ(font->GetCount(), listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i)
        ASSERT_EQ(font->GetItemKey(static_cast<int>(i)), listed[i]) << "item " << i;

    ClickAt(font);
    PressKeys("End Up Return");
    EXPECT_EQ(font->GetSelection(), static_cast<int>(listed.size()) - 2);
    EXPECT_EQ(record.Tab1FontName.Get(), listed[listed.size() - 2]);
    ClickAt(font);
    PressKeys("Home Return");
    EXPECT_EQ(record.Tab1FontName.Get(), listed.front());
}

TEST_F(TabSettingsFixture, ImageShiftIsSharedAndSwitchesTheGeometryOff) {
    Show();
    auto* shift1 = Find<PDVCheckBox>("TABSETTINGS_CHK_TAB1IMAGESHIFT");
    auto* shift2 = Find<PDVCheckBox>("TABSETTINGS_CHK_TAB2IMAGESHIFT");
    ASSERT_TRUE(shift1 && shift2);
    EXPECT_FALSE(Spin("IMAGESHIFTRANGE")->IsEnabled());
    shift1->SetValueAndNotify(true, true);
    EXPECT_TRUE(shift2->GetValue()) << "both pages show the one setting";
    for (int set : {1, 2}) {
        EXPECT_TRUE(Spin("IMAGESHIFTRANGE", set)->IsEnabled());
        for (const char* member : {"SPACEABOVE", "HEIGHT", "SPACEBELOW", "FONTSIZE", "LINESPACING", "TEXTPOSITION"})
            EXPECT_FALSE(Spin(member, set)->IsEnabled()) << member << set;
        for (const char* member : {"PAGESIZE", "FONTNAME", "ORIENTATION", "POSITION"})
            EXPECT_FALSE(Choice(member, set)->IsEnabled()) << member << set;
        EXPECT_FALSE(Find<wxWindow>("TABSETTINGS_LBL_TAB" + std::to_string(set) + "FONTSTYLE")->IsEnabled());
    }
    shift2->SetValueAndNotify(false, true);
    EXPECT_FALSE(shift1->GetValue());
    EXPECT_TRUE(Choice("FONTNAME", 2)->IsEnabled());
    EXPECT_TRUE(Spin("HEIGHT", 2)->IsEnabled());
    EXPECT_FALSE(Spin("IMAGESHIFTRANGE", 2)->IsEnabled());
}

TEST_F(TabSettingsFixture, TabAndSetChoicesAndTheSampleText) {
    Show();
    PDVChoice* tabs = Choice("CURRENTTAB");
    PDVChoice* sets = Choice("CURRENTSET");
    ASSERT_TRUE(tabs && sets);

    // No page-specific tabs: every tab, and no set.
    ASSERT_EQ(tabs->GetCount(), 6u);
    EXPECT_EQ(tabs->GetString(0), app.GetText(565));
    EXPECT_EQ(tabs->GetString(3), app.GetText(564) + " 3 / 5");
    ASSERT_EQ(sets->GetCount(), 1u);
    EXPECT_EQ(sets->GetString(0), app.GetText(566));
    EXPECT_FALSE(sets->IsEnabled());
    EXPECT_EQ(panel->TabSet(0).sampleText, app.GetText(555));
    tabs->SelectItem(2, true);
    EXPECT_EQ(panel->TabSet(0).currentTab, 2u);
    EXPECT_EQ(panel->TabSet(0).sampleText, "");

    // Kind 0 at positions 1, 2, 3, 1, 2 (and one of kind 1): two sets.
    SetTabs({{0, 1}, {0, 2}, {1, 1}, {0, 3}, {0, 1}, {0, 2}});
    panel->RefreshTabSets();
    ASSERT_EQ(sets->GetCount(), 2u);
    EXPECT_TRUE(sets->IsEnabled());
    EXPECT_EQ(sets->GetString(1), app.GetText(563) + " 2 / 2");
    sets->SelectItem(1, true);
    EXPECT_EQ(panel->TabSet(0).sampleText, "text 6") << "set 2, tab 2";
    EXPECT_EQ(Choice("CURRENTSET", 2)->GetCount(), 1u) << "one set of kind 1";
    EXPECT_TRUE(Choice("CURRENTSET", 2)->IsEnabled());

    // The current tab outlives fewer tabs and comes back with more.
    tabs->SelectItem(4, true);
    Enter(Spin("NUMOFTABS"), 3);
    EXPECT_EQ(tabs->GetCount(), 4u);
    EXPECT_EQ(tabs->GetSelection(), 0);
    EXPECT_EQ(panel->TabSet(0).currentTab, 4u);
    Enter(Spin("NUMOFTABS"), 5);
    EXPECT_EQ(tabs->GetSelection(), 4);
}

TEST_F(TabSettingsFixture, ClicksCycleThroughOverlappingTabsAndClearBesideThem) {
    Show();
    Enter(Spin("HEIGHT"), Mm(100.0));  // five tabs of 100 mm on 229 mm overlap
    wxWindow* picture = Find<wxWindow>("TABSETTINGS_IMG_TAB1PREVIEWGENERIC");
    ASSERT_TRUE(picture && picture->IsShownOnScreen());

    // A spot where tabs 2 and 3 both lie, and one beside every tab.
    const wxSize area = picture->GetClientSize();
    wxPoint both(-1, -1), beside(-1, -1);
    for (int y = 0; y < area.y && both.x < 0; ++y)
        for (int x = 0; x < area.x; ++x) {
            const auto hit = [&](unsigned previous) {
                return HitTestTabPreview(area, ePDLPageSize_JVA4Tab, kUnit, Mm(34.0), Mm(34.0), Mm(100.0), 5,
                                         wxPoint(x, y), previous);
            };
            if (beside.x < 0 && hit(0) == 0) beside = wxPoint(x, y);
            if (hit(1) == 2 && hit(2) == 3 && hit(3) != 3) {
                both = wxPoint(x, y);
                break;
            }
        }
    ASSERT_GE(both.x, 0) << "no spot of tabs 2 and 3";
    ASSERT_GE(beside.x, 0);

    const auto click = [&](const wxPoint& at) {
        const wxPoint screen = picture->ClientToScreen(at);
        const std::string command =
            "xdotool mousemove " + std::to_string(screen.x) + " " + std::to_string(screen.y) + " click 1";
        ASSERT_EQ(std::system(command.c_str()), 0);
        Settle(300);
    };
    click(both);
    click(both);
    // Two clicks from no tab: the first tab under the spot, then the next.
    const unsigned first = HitTestTabPreview(area, ePDLPageSize_JVA4Tab, kUnit, Mm(34.0), Mm(34.0), Mm(100.0), 5,
                                             both, 0);
    EXPECT_EQ(panel->TabSet(0).currentTab,
              HitTestTabPreview(area, ePDLPageSize_JVA4Tab, kUnit, Mm(34.0), Mm(34.0), Mm(100.0), 5, both, first));
    click(both);
    click(beside);
    EXPECT_EQ(panel->TabSet(0).currentTab, 0u);
    EXPECT_EQ(Choice("CURRENTTAB")->GetSelection(), 0);
}

TEST_F(TabSettingsFixture, ChangingTheTabCountMovesTheRecordTheChoicesAndThePicture) {
    Show();
    wxWindow* picture = Find<wxWindow>("TABSETTINGS_IMG_TAB1PREVIEWGENERIC");
    ASSERT_TRUE(picture);
    const wxImage before = Capture(picture);
    Enter(Spin("NUMOFTABS"), 8);
    EXPECT_EQ(record.Tab1NumOfTabs.Get(), 8u);
    EXPECT_EQ(Choice("CURRENTTAB")->GetCount(), 9u);
    const wxImage after = Capture(picture);
    ASSERT_EQ(before.GetSize(), after.GetSize());
    EXPECT_NE(0, std::memcmp(before.GetData(), after.GetData(), before.GetWidth() * before.GetHeight() * 3))
        << "the layout picture shows the new tabs";
}

// A picture repainted while nothing it shows changed is copied from the
// picture drawn before (the toolkit paints a newly shown page twice); a
// change of a field it shows draws it again.
TEST_F(TabSettingsFixture, APictureIsDrawnAgainOnlyWhenWhatItShowsChanged) {
    Show();
    const TabSettingsPanel::TabSetWindows& set = panel->TabSet(0);
    const struct {
        wxWindow* window;
        const DrawnPicture& drawn;
    } pictures[] = {{set.layoutPreview, set.layoutDrawn}, {set.textPreview, set.textDrawn}};
    auto repaint = [](wxWindow* window) {
        window->Refresh();
        window->Update();
        Settle(50);
    };
    std::vector<wxBitmap> first;
    for (const auto& picture : pictures) {
        ASSERT_TRUE(picture.window);
        repaint(picture.window);
        first.push_back(picture.drawn.Kept());
        ASSERT_TRUE(first.back().IsOk());
        repaint(picture.window);
        EXPECT_TRUE(picture.drawn.Kept().IsSameAs(first.back())) << picture.window->GetName() << " drawn again";
    }
    Enter(Spin("NUMOFTABS"), 8);
    Enter(Spin("FONTSIZE"), 18);
    for (std::size_t i = 0; i < first.size(); ++i) {
        repaint(pictures[i].window);
        EXPECT_FALSE(pictures[i].drawn.Kept().IsSameAs(first[i])) << pictures[i].window->GetName() << " not drawn again";
    }
}

// The page made in idle time prepares there what needs neither the record
// nor a listener: its first showing finds every caption in the language, the
// font style boxes in their style, the notebook pages with their titles and
// fitted to them, the font choices filled and the page laid out at the size
// it shows at.
TEST_F(TabSettingsFixture, MadeInIdleTimeItsCaptionsAndLayoutAreReadyBeforeItsFirstShowing) {
    MakeDialog();
    dialog->SetClientSize(kMainDialogWidth, kMainDialogHeight);
    dialog->Show();
    const auto& rows = dialog->PanelTable();
    for (int i = 0; i < 400 && NextPanelToMake(rows) < rows.size(); ++i) Settle(5);
    Settle(100);
    const PanelTableEntry* row = nullptr;
    for (const PanelTableEntry& entry : rows)
        if (entry.className == "TabSettingsPanel") row = &entry;
    ASSERT_TRUE(row && row->panel) << "the page was not made in idle time";
    ASSERT_FALSE(row->bound);
    ASSERT_FALSE(row->panel->IsShown());

    // What each caption says and where each window of the page is.
    struct Seen {
        wxWindow* window;
        wxString label;
        wxRect rect;
        wxFont font;
    };
    std::vector<Seen> before;
    std::vector<wxWindow*> windows{row->panel};
    for (std::size_t i = 0; i < windows.size(); ++i) {
        for (wxWindow* child : windows[i]->GetChildren()) windows.push_back(child);
        wxWindow* w = windows[i];
        before.push_back({w, w->GetLabel(), w->GetRect(), w->GetFont()});
    }
    auto* notebook = dynamic_cast<wxNotebook*>(row->panel->FindWindow("TABSETTINGS_NTB_TABSETTING"));
    ASSERT_TRUE(notebook);
    EXPECT_EQ(notebook->GetPageText(0), app.GetText(476));
    EXPECT_EQ(notebook->GetPageText(1), app.GetText(477));
    for (std::size_t page = 0; page < notebook->GetPageCount(); ++page) {
        wxWindow* window = notebook->GetPage(page);
        ASSERT_TRUE(window->GetSizer());
        const wxSize fits = window->GetSizer()->GetMinSize();
        EXPECT_GE(window->GetSize().x, fits.x) << "notebook page " << page << " does not fit its captions";
        EXPECT_GE(window->GetSize().y, fits.y) << "notebook page " << page << " does not fit its captions";
    }

    std::vector<std::pair<PDVChoice*, unsigned>> fonts;
    for (const char* name : {"TABSETTINGS_CH_TAB1FONTNAME", "TABSETTINGS_CH_TAB2FONTNAME"}) {
        auto* choice = dynamic_cast<PDVChoice*>(row->panel->FindWindow(name));
        ASSERT_TRUE(choice) << name;
        EXPECT_GT(choice->GetCount(), 1u) << name << ": the fonts were not filled in idle time";
        fonts.emplace_back(choice, choice->GetCount());
    }

    panel = dynamic_cast<TabSettingsPanel*>(settings_test::ShowPage(*dialog, "TabSettingsPanel"));
    ASSERT_EQ(panel, row->panel);
    Settle(100);
    for (const Seen& seen : before) {
        const wxString name = seen.window->GetName();
        // Choices, spin fields and the units of lengths show the record.
        if (dynamic_cast<wxChoice*>(seen.window) || name.EndsWith("UNIT") || !name.StartsWith("TABSETTINGS_LBL_"))
            continue;
        EXPECT_EQ(seen.window->GetLabel(), seen.label) << name << ": the caption was set on the first showing";
    }
    for (const char* box : {"TABSETTINGS_CHK_TAB1FONTBOLD", "TABSETTINGS_CHK_TAB2FONTBOLD", "TABSETTINGS_CHK_TAB1FONTITALIC",
                            "TABSETTINGS_CHK_TAB2FONTITALIC"}) {
        wxWindow* window = panel->FindWindow(box);
        ASSERT_TRUE(window) << box;
        const bool bold = wxString(box).EndsWith("BOLD");
        EXPECT_EQ(window->GetFont().GetWeight() == wxFONTWEIGHT_BOLD, bold) << box;
        EXPECT_EQ(window->GetFont().GetStyle() != wxFONTSTYLE_NORMAL, !bold) << box;
        for (const Seen& seen : before) {
            if (seen.window != window) continue;
            EXPECT_EQ(seen.label, window->GetLabel()) << box;
            EXPECT_TRUE(seen.font.IsSameAs(window->GetFont())) << box << ": its font was set on the first showing";
        }
    }
    EXPECT_EQ(before.front().rect, panel->GetRect()) << "the page was laid out again on its first showing";
    for (const auto& [choice, count] : fonts) {
        EXPECT_EQ(choice->GetCount(), count) << "the fonts were filled again";
        EXPECT_EQ(choice->GetItemKey(choice->GetSelection()), PDGetDefaultTabFont(static_cast<ePDLLanguage>(app.Language)));
    }
}

}  // namespace
