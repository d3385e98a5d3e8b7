// Spin controls bound to the real application's record, driven by real
// key presses and wheel turns.
#include "controls-gui-support.h"

#include <wx/button.h>
#include <wx/renderer.h>

#include "settings/model/model-config-file.h"

namespace {

using namespace controls_test;

struct SpinFixture : BoundPanelFixture {
    PDVSpinCtrl* sheets = nullptr;
    int updates = 0;
    int lastUpdate = 0;

    void SetUp() override {
        BoundPanelFixture::SetUp();
        // Post-inserter sheets need the unit and a tray.
        app.SetInstallablePostInserter(1);
        app.SetFeature<tCDPIFrontCoverTray>(ePDLPIFrontCoverTray_PITray1);
    }
    void TearDown() override {
        app.SetMeasuringUnit(0);
        app.SetInstallablePostInserter(0);
        BoundPanelFixture::TearDown();
    }

    // Binds the sheet count (1 to 20, whole numbers) and counts its events.
    void BindSheets() {
        sheets = made.panel->FindAndBindSpinCtrl<tCDPIFrontSheets>(404, 1, 0, 0);
        ASSERT_TRUE(sheets);
        sheets->wxEvtHandler::Bind(wxEVT_SPINCTRL, [this](wxSpinEvent& e) {
            ++updates;
            lastUpdate = e.GetPosition();
            e.Skip();
        });
    }
    // What an unbound control holds and shows.
    struct Looks {
        int minimum, maximum, scale, defaultValue, stepDivisor, decimals;
    };
    // An unbound sheet count (1 to 20, whole numbers, default 1): the
    // interface rules keep the bound one disabled without a post inserter
    // set up to feed it.
    void MakeLoose(int value) { MakeLooseOf(value, {1, 20, 1, 1, 1, 0}); }
    // An unbound length of -250 to 250 mm, shown in tenths of a millimetre.
    void MakeLooseLength(int value) { MakeLooseOf(value, {-635000, 635000, 2540, 0, 10, 1}); }
    void MakeLooseOf(int value, const Looks& looks) {
        sheets = new PDVSpinCtrl;
        ASSERT_TRUE(sheets->Create(made.panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, "loose"));
        made.panel->GetSizer()->Add(sheets);
        made.panel->Layout();
        sheets->SetRange(looks.minimum, looks.maximum);
        sheets->SetDisplayParameters(looks.scale, looks.defaultValue, looks.stepDivisor, looks.stepDivisor,
                                     looks.decimals, looks.decimals, 0);
        sheets->SetValue(value);
        sheets->wxEvtHandler::Bind(wxEVT_SPINCTRL, [this](wxSpinEvent& e) {
            ++updates;
            lastUpdate = e.GetPosition();
            e.Skip();
        });
        Settle();
    }
    void Focus() {
        sheets->GetText()->SetFocus();
        Settle(200);
    }
};

TEST_F(SpinFixture, BindingShowsTheValueAndOutOfRangeShowsTheDefault) {
    record.PIFrontSheets.Set(7);
    const int before = Passes();
    BindSheets();
    EXPECT_EQ(Passes(), before) << "binding calls no setter";
    EXPECT_EQ(sheets->GetValue(), 7);
    EXPECT_EQ(sheets->GetText()->GetValue(), "7");
    EXPECT_EQ(sheets->GetUnitLabel()->GetLabel(), app.GetText(404));

    PanelFrame other = MakePanelFrame("out of range");
    record.PIFrontSheets.Set(200);
    PDVSpinCtrl* shown = other.panel->FindAndBindSpinCtrl<tCDPIFrontSheets>(404, 1, 0, 0);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->GetValue(), static_cast<int>(sPDLPIFrontSheets.defaultValue));
    EXPECT_EQ(record.PIFrontSheets.Get(), 200) << "the record is not changed";
    Retire(other);
}

TEST_F(SpinFixture, KeysStepAndGoToTheEnds) {
    MakeLoose(5);
    Focus();
    PressKeys("Up");
    EXPECT_EQ(sheets->GetValue(), 6);
    EXPECT_EQ(lastUpdate, 6);
    PressKeys("Down Down");
    EXPECT_EQ(sheets->GetValue(), 4);
    PressKeys("Prior");
    EXPECT_EQ(sheets->GetValue(), 14);
    PressKeys("Prior");
    EXPECT_EQ(sheets->GetValue(), 20) << "stops at the maximum";
    PressKeys("ctrl+End");
    EXPECT_EQ(sheets->GetValue(), 1) << "to the minimum in one step";
    PressKeys("ctrl+Home");
    EXPECT_EQ(sheets->GetValue(), 20);
    const int before = updates;
    PressKeys("End");
    EXPECT_EQ(sheets->GetValue(), 20) << "End alone moves the caret";
    EXPECT_EQ(updates, before);
    EXPECT_EQ(sheets->GetText()->GetValue(), "20");
}

TEST_F(SpinFixture, TypedTextCommitsOnReturnAndLettersGiveTheDefault) {
    MakeLoose(5);
    Focus();
    PressKeys("ctrl+a 1 2 Return");
    EXPECT_EQ(sheets->GetValue(), 12);
    EXPECT_EQ(lastUpdate, 12);

    // The validator lets no letter in: an emptied field commits the default.
    PressKeys("ctrl+a BackSpace a b Return");
    EXPECT_EQ(sheets->GetValue(), static_cast<int>(sPDLPIFrontSheets.defaultValue));
    EXPECT_EQ(sheets->GetText()->GetValue(), "1");

    PressKeys("ctrl+a 9 9 Return");
    EXPECT_EQ(sheets->GetValue(), 20) << "clamped to the range";
    const int before = updates;
    PressKeys("ctrl+a 2 0 Return");
    EXPECT_EQ(updates, before) << "a commit of the held value sends nothing";
}

// A number typed finer than the field shows is rounded to what it shows,
// and the control holds that shown value even when it is the one it held
// (nothing is sent then).
TEST_F(SpinFixture, AFinerNumberTypedHoldsTheValueItShows) {
    const struct {
        int held;
        const char* keys;
        int value;
        const char* text;
        int updates;
    } cases[] = {
        {0, "0 period 0 2 8", 0, "0.0", 0},
        {31242, "1 2 period 3 4", 31242, "12.3", 0},
        {-31242, "minus 1 2 period 2 6", -31242, "-12.3", 0},
        {0, "1 2 period 3 4", 31242, "12.3", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        MakeLooseLength(c.held);
        Focus();
        updates = 0;
        PressKeys(std::string("ctrl+a ") + c.keys + " Return");
        EXPECT_EQ(sheets->GetText()->GetValue(), c.text);
        EXPECT_EQ(sheets->GetValue(), c.value);
        EXPECT_EQ(updates, c.updates);
        sheets->Destroy();
        sheets = nullptr;
        Settle();
    }
}

TEST_F(SpinFixture, WheelAndPressesOnTheButtonStep) {
    MakeLoose(5);
    ClickAt(sheets->GetButton(), 0);  // only moves the pointer there
    ASSERT_EQ(std::system("xdotool click 4"), 0);
    Settle(300);
    EXPECT_EQ(sheets->GetValue(), 6);
    ClickAt(sheets->GetButton(), 0);
    ASSERT_EQ(std::system("xdotool click 5"), 0);
    Settle(300);
    EXPECT_EQ(sheets->GetValue(), 5);
    ClickAt(sheets->GetButton());  // a press on the lower half steps down
    EXPECT_NE(sheets->GetValue(), 5);
}

// A press on the text reaches a handler of the whole control first; the
// text takes it (and the focus) only when that handler leaves it.
TEST_F(SpinFixture, APressOnTheTextIsOfferedToTheControlFirst) {
    MakeLoose(5);
    auto* elsewhere = new wxButton(made.panel, wxID_ANY, "elsewhere");
    made.panel->GetSizer()->Add(elsewhere);
    made.panel->Layout();
    static int heard = 0;
    static bool takes = true;
    sheets->wxEvtHandler::Bind(wxEVT_LEFT_DOWN, [](wxMouseEvent& e) {
        ++heard;
        e.Skip(!takes);
    });
    const struct {
        const char* what;
        bool takes;
        bool textFocused;
    } cases[] = {{"the control takes the press", true, false}, {"the control leaves it", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        elsewhere->SetFocus();
        Settle(200);
        ASSERT_EQ(wxWindow::FindFocus(), elsewhere);
        heard = 0;
        takes = c.takes;
        ClickAt(sheets->GetText());
        EXPECT_EQ(heard, 1);
        EXPECT_EQ(wxWindow::FindFocus() == sheets->GetText(), c.textFocused);
    }
}

TEST_F(SpinFixture, RecordChangesComeBackAndDisableHidesTheLabels) {
    record.PIFrontSheets.Set(5);
    BindSheets();
    app.SetFeature<tCDPIFrontSheets>(9);
    EXPECT_EQ(sheets->GetValue(), 9);
    EXPECT_EQ(sheets->GetText()->GetValue(), "9");
    void* target = static_cast<wxWindow*>(sheets);
    OnSpinCtrlNotify<tCDPIFrontSheets>(target, nullptr, kSettingFeatureDisabled, 0);
    EXPECT_FALSE(sheets->GetText()->IsEnabled());
    EXPECT_FALSE(sheets->GetUnitLabel()->IsEnabled());
    OnSpinCtrlNotify<tCDPIFrontSheets>(target, nullptr, kSettingFeatureHidden, 0);
    EXPECT_FALSE(sheets->GetCompanion()->IsShown());
    OnSpinCtrlNotify<tCDPIFrontSheets>(target, nullptr, kSettingFeatureShown, 0);
    EXPECT_TRUE(sheets->GetUnitLabel()->IsShown());
}

// Every notification pass confirms the enabled state of every control: the
// button, which draws its own face, is repainted only when that state
// changes.
TEST_F(SpinFixture, TheButtonIsRepaintedOnlyWhenTheEnabledStateChanges) {
    BindSheets();
    PDVSpinCtrlButton* button = sheets->GetButton();
    ASSERT_TRUE(button);
    int paints = 0;
    button->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& e) {
        ++paints;
        e.Skip();
    });
    const auto paintsAfter = [&](bool enable) {
        Settle();
        made.frame->Update();
        paints = 0;
        sheets->Enable(enable);
        Settle();
        made.frame->Update();
        return paints;
    };
    ASSERT_TRUE(sheets->IsEnabled());
    EXPECT_EQ(paintsAfter(true), 0) << "enabled again: nothing to draw";
    EXPECT_GE(paintsAfter(false), 1) << "disabled: drawn greyed";
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_EQ(paintsAfter(false), 0) << "disabled again: nothing to draw";
    EXPECT_GE(paintsAfter(true), 1);
    EXPECT_TRUE(button->IsEnabled());
}

// The button keeps the toolkit's look of a control once asked: the same
// font and colours as asking the toolkit again.
TEST_F(SpinFixture, TheButtonKeepsTheToolkitsLook) {
    BindSheets();
    PDVSpinCtrlButton* button = sheets->GetButton();
    ASSERT_TRUE(button);
    const wxVisualAttributes kept = button->GetDefaultAttributes();
    const wxVisualAttributes asked = button->wxControl::GetDefaultAttributes();
    EXPECT_EQ(kept.colBg, asked.colBg);
    EXPECT_EQ(kept.colFg, asked.colFg);
    EXPECT_EQ(kept.font, asked.font);
    EXPECT_EQ(button->GetBackgroundColour(), asked.colBg);
    EXPECT_EQ(button->GetDefaultAttributes().colFg, kept.colFg) << "asked again";
}

TEST_F(SpinFixture, LengthFollowsTheMeasuringUnitWithoutChangingTheValue) {
    record.PerfectBindTrimSpine.Set(25400);
    const int32_t metric[4] = {375, 10, 1, 1};
    const int32_t imperial[4] = {376, 100, 2, 2};
    PDVSpinCtrl* spine = made.panel->FindAndBindLengthSpinCtrl<tCDPerfectBindTrimSpine>(metric, imperial);
    ASSERT_TRUE(spine);
    const wxString metricText = spine->GetText()->GetValue();
    EXPECT_EQ(spine->GetUnitLabel()->GetLabel(), app.GetText(375));
    int events = 0;
    spine->wxEvtHandler::Bind(wxEVT_SPINCTRL, [&](wxSpinEvent& e) {
        ++events;
        e.Skip();
    });
    app.SetMeasuringUnit(1);
    EXPECT_EQ(spine->GetValue(), 25400);
    EXPECT_NE(spine->GetText()->GetValue(), metricText);
    EXPECT_EQ(spine->GetUnitLabel()->GetLabel(), app.GetText(376));
    EXPECT_EQ(events, 0);
    app.SetMeasuringUnit(0);
    EXPECT_EQ(spine->GetText()->GetValue(), metricText);
}

TEST_F(SpinFixture, RangeAndParametersBeforeAndAfterCreation) {
    PDVSpinCtrl unmade;
    EXPECT_EQ(unmade.GetValue(), 0);
    unmade.SetValue(5, true);  // nothing before creation

    sheets = new PDVSpinCtrl;
    ASSERT_TRUE(sheets->Create(made.panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, "unbound"));
    sheets->SetRange(10, 1);
    EXPECT_EQ(sheets->GetButton()->GetMin(), 1);
    EXPECT_EQ(sheets->GetButton()->GetMax(), 10);
    EXPECT_EQ(sheets->SetDisplayParameters(0, 3, 0, 0, 0, -1, 7), 7);
    int scale, fallback, up, down, decimals, tag;
    sheets->GetDisplayParameters(scale, fallback, up, down, decimals, tag);
    EXPECT_EQ(scale, 1) << "a display divisor of 0 counts as 1";
    EXPECT_EQ(up, 1);
    EXPECT_EQ(down, 1);
    sheets->SetDisplayParameters(1000, 0, 10, 10, 0, -1, 0);
    sheets->SetRange(-635000, 635000);
    sheets->SetValue(210500);
    EXPECT_EQ(sheets->GetText()->GetValue(), "210.5");
    sheets->GetText()->ChangeValue("210,55");
    sheets->CommitText();
    EXPECT_EQ(sheets->GetValue(), 210550);
    sheets->GetText()->ChangeValue("-0.5");
    sheets->CommitText();
    EXPECT_EQ(sheets->GetValue(), -500);
    sheets->GetText()->ChangeValue("7-3");
    sheets->CommitText();
    EXPECT_EQ(sheets->GetValue(), 7000);
    sheets->GetText()->ChangeValue("1234567890");
    sheets->CommitText();
    EXPECT_EQ(sheets->GetValue(), 635000) << "saturated, then the maximum";
}

// Counts the native push buttons drawn, and draws them as the toolkit does.
class PushButtonCounter : public wxDelegateRendererNative {
public:
    void DrawPushButton(wxWindow* window, wxDC& dc, const wxRect& rect, int flags) override {
        ++drawn;
        wxDelegateRendererNative::DrawPushButton(window, dc, rect, flags);
    }
    int drawn = 0;
};

// The spin controls of a page share one face per look: three controls on a
// background of their own draw the two native buttons once, not three times.
TEST_F(SpinFixture, ControlsOfOneLookDrawTheirFaceOnce) {
    auto* box = new wxPanel(made.panel);
    auto* column = new wxBoxSizer(wxVERTICAL);
    box->SetSizer(column);
    made.panel->GetSizer()->Add(box);
    std::vector<PDVSpinCtrl*> spins;
    for (int i = 0; i < 3; ++i) {
        spins.push_back(new PDVSpinCtrl);
        ASSERT_TRUE(spins.back()->Create(box, wxID_ANY, wxDefaultPosition, wxDefaultSize, "alike"));
        spins.back()->SetBackgroundColour(wxColour(0xC0, 0xE0, 0xD0));
        column->Add(spins.back());
    }
    made.panel->Layout();
    PushButtonCounter counter;
    wxRendererNative* previous = wxRendererNative::Set(&counter);
    made.panel->Refresh();
    made.panel->Update();
    Settle();
    wxRendererNative::Set(previous);
    for (PDVSpinCtrl* spin : spins) ASSERT_TRUE(spin->GetButton()->IsShownOnScreen());
    EXPECT_EQ(counter.drawn, 2);
}

// The buttons of a page ask the toolkit for their default colours and font
// once: the second control finds what the first was given.
TEST_F(SpinFixture, ControlsOfAPageAskForTheirColoursOnce) {
    std::vector<PDVSpinCtrl*> spins;
    for (int i = 0; i < 2; ++i) {
        spins.push_back(new PDVSpinCtrl);
        ASSERT_TRUE(spins.back()->Create(made.panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, "alike"));
    }
    std::optional<wxVisualAttributes>& kept = made.panel->SpinFaces().Attributes();
    kept.reset();
    const wxVisualAttributes asked = spins[0]->GetButton()->GetDefaultAttributes();
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->colBg, asked.colBg);
    kept->colBg = wxColour(1, 2, 3);
    EXPECT_EQ(spins[1]->GetButton()->GetDefaultAttributes().colBg, wxColour(1, 2, 3)) << "the second asked again";
    kept.reset();
}

// A change often turns a control off and on again: the up/down button keeps
// a face for each state and draws neither again.
TEST_F(SpinFixture, TurningTheControlOffAndOnAgainDrawsNoFaceAgain) {
    MakeLoose(5);
    PushButtonCounter counter;
    wxRendererNative* previous = wxRendererNative::Set(&counter);
    auto paint = [&](bool enable) {
        sheets->Enable(enable);
        made.panel->Refresh();
        made.panel->Update();
        Settle();
    };
    paint(false);
    paint(true);
    const int firstTime = counter.drawn;
    paint(false);
    paint(true);
    paint(false);
    wxRendererNative::Set(previous);
    EXPECT_GT(firstTime, 0) << "the button was drawn at all";
    EXPECT_EQ(counter.drawn, firstTime);
}

}  // namespace

namespace {

// The up/down button keeps its face as drawn and draws it again only for a
// new look: size, enabled state or the background it stands on.
struct FaceCase {
    const char* meaning;
    std::optional<SpinFaceLook> drawn;
    bool stale;
};

TEST(SpinFace, IsDrawnAgainOnlyForANewLook) {
    const SpinFaceLook now{16, 22, true, 0xEFEFEF};
    const FaceCase cases[] = {
        {"nothing drawn yet", std::nullopt, true},
        {"the same look", now, false},
        {"narrower", SpinFaceLook{15, 22, true, 0xEFEFEF}, true},
        {"taller", SpinFaceLook{16, 24, true, 0xEFEFEF}, true},
        {"drawn disabled", SpinFaceLook{16, 22, false, 0xEFEFEF}, true},
        {"on another background", SpinFaceLook{16, 22, true, 0xFFFFFF}, true},
    };
    for (const FaceCase& c : cases) EXPECT_EQ(SpinFaceStale(c.drawn, now), c.stale) << c.meaning;
}

}  // namespace
