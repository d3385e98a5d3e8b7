// The main dialog as a user meets it: its page buttons, panels, scrolling,
// the language switch and the keys that end it, in a real application under
// a virtual display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include <glib.h>

#include <wx/button.h>
#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

#include "main-dialog-support.h"
#include "settings-support.h"
#include "settings/model/model-language.h"
#include "settings/app/app-startup.h"
#include "settings/model/model-units.h"
#include "settings/app/main-dialog.h"
#include "settings/controls/controls-bitmap-button.h"
#include "settings/controls/controls-choice.h"
#include "settings/controls/controls-tools-scroller.h"
#include "settings/panels/panels-registry.h"
#include "settings/model/model-config-file.h"

namespace {

using settings_test::PageButton;
using settings_test::PressKey;
using settings_test::RunModal;

struct DialogFixture : settings_test::MainDialogFixture {
    void SetUp() override {
        MainDialogFixture::SetUp();
        MakeDialog();
    }
};

TEST_F(DialogFixture, FifteenPageButtonsOkAndCancelAtItsBestSize) {
    ASSERT_TRUE(dialog->GetToolBar());
    for (const PanelTableEntry& row : MainDialogPanelTable()) {
        PDVBitmapButton* button = PageButton(*dialog, row.toolButton);
        ASSERT_TRUE(button) << row.toolButton;
        EXPECT_EQ(button->GetLabel(), app.GetText(row.textId)) << row.toolButton;
    }
    ASSERT_TRUE(dialog->FindWindow(wxID_OK));
    ASSERT_TRUE(dialog->FindWindow(wxID_CANCEL));
    EXPECT_EQ(dialog->FindWindow(wxID_OK)->GetLabel(), "Ok");
    EXPECT_EQ(dialog->FindWindow(wxID_CANCEL)->GetLabel(), "Cancel");

    // Only the panels with page lists are made and bound before anything is
    // shown; the others are made when first shown.
    for (const PanelTableEntry& row : dialog->PanelTable()) {
        const bool early = row.className == "FormsPanel" || row.className == "TraysPPSPanel";
        EXPECT_EQ(row.panel != nullptr, early) << row.className;
        EXPECT_EQ(row.bound, early) << row.className;
    }

    const int result = RunModal(*dialog, [&] {
        EXPECT_EQ(dialog->GetClientSize(), wxSize(kMainDialogWidth, kMainDialogHeight));
        EXPECT_TRUE(dynamic_cast<GenericPanel*>(dialog->GetActivePanel()));
        EXPECT_TRUE(PageButton(*dialog, "MAIN_BTN_GENERIC")->IsSelected());
        EXPECT_TRUE(PageButton(*dialog, "MAIN_BTN_GENERIC")->HasSelectedLook());

        // Fifteen buttons do not fit: both arrows, the left one disabled at
        // the start.
        wxWindow* prev = dialog->FindWindow("MAIN_BTN_PREV");
        wxWindow* next = dialog->FindWindow("MAIN_BTN_NEXT");
        EXPECT_TRUE(prev->IsShown());
        EXPECT_TRUE(next->IsShown());
        EXPECT_FALSE(prev->IsEnabled());
        EXPECT_TRUE(next->IsEnabled());

        // A wheel step over the bar moves it one button; the left arrow wakes.
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.m_wheelRotation = -360;
        wheel.m_wheelDelta = 120;
        wheel.SetEventObject(dialog->GetToolBar());
        dialog->GetToolBar()->GetEventHandler()->ProcessEvent(wheel);
        int x = 0, y = 0;
        dialog->GetToolBar()->GetViewStart(&x, &y);
        EXPECT_EQ(x, 1);
        dialog->UpdateScrollButtons();
        EXPECT_TRUE(prev->IsEnabled());

        // A page button shows its panel and binds it once.
        wxCommandEvent click(wxEVT_BUTTON, wxXmlResource::GetXRCID("MAIN_BTN_LAYOUT"));
        PageButton(*dialog, "MAIN_BTN_LAYOUT")->GetEventHandler()->ProcessEvent(click);
        EXPECT_TRUE(dynamic_cast<LayoutPanel*>(dialog->GetActivePanel()));
        EXPECT_FALSE(PageButton(*dialog, "MAIN_BTN_GENERIC")->IsSelected());
        EXPECT_FALSE(PageButton(*dialog, "MAIN_BTN_GENERIC")->HasSelectedLook());
        EXPECT_TRUE(dialog->PanelTable()[1].bound);
        dialog->EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

// Once the dialog is on the screen, the pages not made yet are made in idle
// time, hidden and unbound: binding stays with each page's first showing.
TEST_F(DialogFixture, OnceShownThePagesAreMadeInIdleTimeHiddenAndUnbound) {
    const int result = RunModal(*dialog, [&] {
        wxWindow* focus = wxWindow::FindFocus();
        for (int i = 0; i < 200 && NextPanelToMake(dialog->PanelTable()) < dialog->PanelTable().size(); ++i) {
            wxTheApp->Yield(true);
            wxMilliSleep(5);
        }
        for (const PanelTableEntry& row : dialog->PanelTable()) {
            const bool early = row.className == "FormsPanel" || row.className == "TraysPPSPanel";
            const bool shown = row.className == "GenericPanel";
            ASSERT_TRUE(row.panel) << row.className << " not made in idle time";
            EXPECT_EQ(row.panel->IsShown(), shown) << row.className;
            EXPECT_EQ(row.bound, early || shown) << row.className;
        }
        EXPECT_EQ(wxWindow::FindFocus(), focus) << "a page made in idle time took the keyboard focus";
        dialog->EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

// A page bound on its first showing shows what the record came to hold
// while the page was not bound yet.
TEST_F(DialogFixture, APageMadeOnItsFirstShowingShowsWhatTheRecordGotMeanwhile) {
    const int result = RunModal(*dialog, [&] {
        ASSERT_FALSE(dialog->PanelTable()[1].bound) << "the layout page is not bound before it shows";
        PDCoreData record = app.CoreData();
        ASSERT_NE(record.Layout.Get(), ePDLLayout_Booklet);
        record.Layout.Set(ePDLLayout_Booklet);
        app.SetCoreData(record, true);

        auto* layout = dynamic_cast<LayoutPanel*>(settings_test::ShowPage(*dialog, "LayoutPanel"));
        ASSERT_TRUE(layout);
        auto* choice = dynamic_cast<PDVChoice*>(layout->FindWindow("LAYOUT_CH_LAYOUT"));
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->GetItemValue(choice->GetSelection()), ePDLLayout_Booklet);
        dialog->EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

TEST_F(DialogFixture, WhenEveryPageButtonFitsBothArrowsHideAndTheBarShowsItsStart) {
    const int result = RunModal(*dialog, [&] {
        dialog->ScrollToolsBy(2);
        dialog->SetClientSize(2400, kMainDialogHeight);
        dialog->Layout();
        dialog->UpdateScrollButtons();
        EXPECT_FALSE(dialog->FindWindow("MAIN_BTN_PREV")->IsShown());
        EXPECT_FALSE(dialog->FindWindow("MAIN_BTN_NEXT")->IsShown());
        dialog->ScrollToolsTo(0);
        int x = -1, y = -1;
        dialog->GetToolBar()->GetViewStart(&x, &y);
        EXPECT_EQ(x, 0);
        EXPECT_EQ(dialog->GetBestSize(), wxSize(kMainDialogWidth, kMainDialogHeight)) << "whatever the room";
        dialog->EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

TEST(MainDialogWithoutLayout, EndsAtOnceAsCancelled) {
    ASSERT_TRUE(wxXmlResource::Get()->Unload("memory:XRC/DD50"));
    MainDialog dialog(&wxGetApp(), nullptr);
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    EXPECT_TRUE(wxXmlResource::Get()->Load("memory:XRC/DD50"));
}

// Text delivered to a registered callback.
struct Receiver {
    wxString text;
    int calls = 0;
    static void Take(void* target, const wxString& text, PDVCallbackData*) {
        auto* self = static_cast<Receiver*>(target);
        self->text = text;
        ++self->calls;
    }
};

TEST_F(DialogFixture, LanguageSwitchRetranslatesRegisteredTexts) {
    // Registered for the life of the application, like every text callback.
    static Receiver receiver;
    const wxString english = app.RegisterTextCallback(TextCallback{&receiver, &Receiver::Take, nullptr, nullptr},
                                                      false, 317);
    EXPECT_EQ(english, "Basic");
    EXPECT_EQ(receiver.calls, 0) << "not delivered until the next switch";

    constexpr uint8_t kGerman = 2;
    app.SetLanguage(kGerman);
    const wxString german = GetLocalizedText(kGerman, 317);
    ASSERT_NE(german, english);
    EXPECT_EQ(PageButton(*dialog, "MAIN_BTN_GENERIC")->GetLabel(), german);
    EXPECT_EQ(dialog->FindWindow(wxID_CANCEL)->GetLabel(), GetLocalizedText(kGerman, 580));
    EXPECT_EQ(receiver.text, german);

    app.SetLanguage(0);
    EXPECT_EQ(PageButton(*dialog, "MAIN_BTN_GENERIC")->GetLabel(), english);
    EXPECT_EQ(receiver.text, english);
}

TEST_F(DialogFixture, RegisteringALabelTwiceKeepsOneEntryWithTheLatestText) {
    wxButton* button = new wxButton(dialog, wxID_ANY, "x");
    const std::size_t before = app.TranslationCount();
    app.RegisterLabel(button, 317);
    app.RegisterLabel(button, 317);
    EXPECT_EQ(app.TranslationCount(), before + 1);
    app.RegisterLabel(button, 318);
    EXPECT_EQ(app.TranslationCount(), before + 1);
    EXPECT_EQ(button->GetLabel(), app.GetText(318));
    button->Destroy();
    EXPECT_EQ(app.TranslationCount(), before) << "a destroyed window leaves the registry";
}

// A length control window.
struct LengthWindow : wxPanel, UnitControl {
    explicit LengthWindow(wxWindow* parent) : wxPanel(parent) {}
    void SetUnit(uint32_t, const int32_t[3], PrinterDriverState&, int32_t) override {}
    void SetUnitLabel(PrinterDriverState&, int32_t) override {}
    bool IsBeingDestroyed() const override { return IsBeingDeleted(); }
};

TEST_F(DialogFixture, ADestroyedLengthControlLeavesTheUnitSwitch) {
    const int32_t parameters[3] = {1, 2, 3};
    auto* control = new LengthWindow(dialog);
    const std::size_t before = app.UnitControlCount();
    app.RegisterUnitControl(control, app.Metric == 0, 1000, 538, parameters, 376, parameters);
    EXPECT_EQ(app.UnitControlCount(), before + 1);
    control->Destroy();
    EXPECT_EQ(app.UnitControlCount(), before);
}

TEST_F(DialogFixture, ReturnAcceptsAndWritesTheGlobalSettings) {
    GetAppConfig()->Write("GLOBAL7", "old secret");
    const int result = RunModal(*dialog, [] { PressKey("Return"); });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_TRUE(GetAppConfig()->Exists("GLOBAL1"));
    EXPECT_TRUE(GetAppConfig()->Exists("GLOBAL6"));
    EXPECT_FALSE(GetAppConfig()->Exists("GLOBAL7")) << "clear-text passwords are dropped on writing";
}

TEST_F(DialogFixture, EscapeCancelsAndWritesNothing) {
    const int result = RunModal(*dialog, [] { PressKey("Escape"); });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_FALSE(GetAppConfig()->Exists("GLOBAL1"));
}

// The row of the page of class className, or null.
const PanelTableEntry* PageRow(MainDialog& dialog, const char* className) {
    for (const PanelTableEntry& row : dialog.PanelTable())
        if (row.className == className) return &row;
    return nullptr;
}

// Presses the page button of row through its own event, as a click does.
void PressPageButton(MainDialog& dialog, const PanelTableEntry& row) {
    PDVBitmapButton* button = PageButton(dialog, row.toolButton);
    ASSERT_TRUE(button);
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

// A switch maps and lays out only what changes: the page area stays shown
// (hiding it unmapped every control of the page and had the whole dialog
// drawn again), and the new page is laid out before its hook and after it,
// not once more for each way the page area used to be resized.
TEST_F(DialogFixture, ASwitchKeepsThePageAreaShownAndLaysTheNewPageOutTwice) {
    const int result = RunModal(*dialog, [&] {
        ASSERT_TRUE(settings_test::ShowPage(*dialog, "LayoutPanel", 300));
        wxWindow* area = wxWindow::FindWindowByName("MAIN_PNL_CLIENT4OTHERS", dialog);
        ASSERT_TRUE(area);
        int areaShows = 0;
        area->Bind(wxEVT_SHOW, [&](wxShowEvent& event) {
            ++areaShows;
            event.Skip();
        });
        for (const char* page : {"PaperPanel", "GenericPanel", "PaperPanel", "LayoutPanel"}) {
            const PanelTableEntry* row = PageRow(*dialog, page);
            ASSERT_TRUE(row);
            areaShows = 0;
            int layouts = 0;
            auto countLayout = [&](wxSizeEvent& event) {
                ++layouts;
                event.Skip();
            };
            const bool shownBefore = row->bound;
            if (row->panel) row->panel->Bind(wxEVT_SIZE, countLayout);
            PressPageButton(*dialog, *row);
            ASSERT_EQ(dialog->GetActivePanel(), row->panel) << page;
            EXPECT_EQ(areaShows, 0) << page;
            if (shownBefore) {
                EXPECT_EQ(layouts, 2) << page;
            }
            row->panel->Unbind(wxEVT_SIZE, countLayout);
            Settle(100);
        }
        dialog->EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

}  // namespace

namespace {

// Where each page button sits in the bar's view, and whether all of it
// shows there.
struct ButtonPlace {
    int left;
    bool whole;
};

std::vector<ButtonPlace> PlacesInView(MainDialog& dialog) {
    std::vector<ButtonPlace> places;
    const int view = dialog.GetToolBar()->GetClientSize().x;
    for (const PanelTableEntry& row : MainDialogPanelTable()) {
        const wxRect r = PageButton(dialog, row.toolButton)->GetRect();
        places.push_back({r.x, r.x >= 0 && r.GetRight() < view && r.width > 0});
    }
    return places;
}

TEST_F(DialogFixture, TheRightArrowBringsEveryPageButtonWholeIntoViewOneButtonAtATime) {
    const int result = RunModal(*dialog, [&] {
        PDVToolsScroller* bar = dialog->GetToolBar();
        wxWindow* prev = dialog->FindWindow("MAIN_BTN_PREV");
        wxWindow* next = dialog->FindWindow("MAIN_BTN_NEXT");
        const int pitch = PlacesInView(*dialog)[1].left - PlacesInView(*dialog)[0].left;
        std::vector<bool> seen;
        for (const ButtonPlace& place : PlacesInView(*dialog)) seen.push_back(place.whole);
        for (int press = 0; press < 20 && next->IsEnabled(); ++press) {
            const std::vector<ButtonPlace> before = PlacesInView(*dialog);
            ClickAt(next);
            const std::vector<ButtonPlace> after = PlacesInView(*dialog);
            for (std::size_t k = 0; k < after.size(); ++k) {
                EXPECT_EQ(after[k].left, before[k].left - pitch) << "press " << press << ", button " << k;
                if (after[k].whole) seen[k] = true;
            }
            EXPECT_TRUE(prev->IsEnabled()) << "press " << press;
        }
        for (std::size_t k = 0; k < seen.size(); ++k) EXPECT_TRUE(seen[k]) << "button " << k << " never showed whole";
        EXPECT_TRUE(PlacesInView(*dialog).back().whole) << "the last button shows at the end";
        EXPECT_FALSE(next->IsEnabled()) << "nothing more on the right";
        int x = 0, y = 0;
        bar->GetViewStart(&x, &y);
        EXPECT_GT(x, 0);
        dialog->EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

}  // namespace

namespace {

// The handlers a window has bound, each with its place in the window's
// table, for the window and all below it.
using HandlerTable = std::vector<std::pair<std::size_t, const void*>>;

void CollectHandlers(wxWindow* window, std::vector<HandlerTable>& tables) {
    HandlerTable table;
    std::size_t cookie = 0;
    for (const void* entry = window->GetFirstDynamicEntry(cookie); entry; entry = window->GetNextDynamicEntry(cookie))
        table.emplace_back(cookie, entry);
    tables.push_back(table);
    for (wxWindow* child : window->GetChildren()) CollectHandlers(child, tables);
}

TEST_F(DialogFixture, ShowingAPageAgainOrWalkingItAgainLeavesItsWindowsHandlersAsTheyWere) {
    const int result = RunModal(*dialog, [&] {
        for (const PanelTableEntry& row : dialog->PanelTable()) {
            ASSERT_TRUE(settings_test::ShowPage(*dialog, row.className)) << row.className;
            std::vector<HandlerTable> before, after;
            CollectHandlers(row.panel, before);
            dialog->ConnectMouseWheel(row.panel);
            ASSERT_TRUE(settings_test::ShowPage(*dialog, "GenericPanel"));
            ASSERT_TRUE(settings_test::ShowPage(*dialog, row.className));
            CollectHandlers(row.panel, after);
            EXPECT_EQ(after, before) << row.className;
        }
        dialog->EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

// A page switch draws nothing while it changes the page: the new page
// button and the new page appear together, in one frame, without an empty
// page area before them.
TEST_F(DialogFixture, ASwitchDrawsNothingBeforeThePageIsReady) {
    int paints = 0;
    std::function<void(wxWindow*)> count = [&](wxWindow* window) {
        window->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
            ++paints;
            event.Skip();
        });
        for (wxWindow* child : window->GetChildren()) count(child);
    };
    const int result = RunModal(*dialog, [&] {
        ASSERT_TRUE(settings_test::ShowPage(*dialog, "LayoutPanel", 300));
        count(dialog);
        for (const char* page : {"GenericPanel", "AboutPanel", "LayoutPanel"}) {
            const PanelTableEntry* row = PageRow(*dialog, page);
            ASSERT_TRUE(row);
            paints = 0;
            PressPageButton(*dialog, *row);
            EXPECT_EQ(paints, 0) << page;
            EXPECT_EQ(dialog->GetActivePanel(), row->panel) << page;
            Settle(150);
        }
        dialog->EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

}  // namespace

namespace {

// The toolkit's warnings and criticals since the counter was installed; each
// still goes to standard error as well.
int toolkitComplaints = 0;

GLogWriterOutput CountComplaints(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data) {
    if (level & (G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL)) ++toolkitComplaints;
    return g_log_writer_default(level, fields, count, data);
}

TEST_F(DialogFixture, ShowingEveryPageForTheFirstTimeWritesNoToolkitWarning) {
    static const bool installed = (g_log_set_writer_func(CountComplaints, nullptr, nullptr), true);
    ASSERT_TRUE(installed);
    const int result = RunModal(*dialog, [&] {
        for (const PanelTableEntry& row : dialog->PanelTable()) {
            const int before = toolkitComplaints;
            ASSERT_TRUE(settings_test::ShowPage(*dialog, row.className, 300)) << row.className;
            EXPECT_EQ(toolkitComplaints, before) << row.className;
        }
        dialog->EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

}  // namespace
