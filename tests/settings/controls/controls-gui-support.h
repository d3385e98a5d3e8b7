// What the bound controls' window tests share: a cover-panel subset bound
// to the real application's record, real mouse and key input, and a count
// of the application's notification passes (every setter call runs one).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "settings/app/app-startup.h"
#include "settings/app/main-dialog.h"
#include "settings/panels/panels-find-and-bind.h"
#include "settings/model/model-config-file.h"
#include "wx-test-support.h"

namespace controls_test {

// The test panel: the cover prefix, its controls bound by the test.
class TestCoverPanel : public Base4Panels {
public:
    const wxString& GetPrefix() const override {
        static const wxString prefix = "COVER";
        return prefix;
    }
};

// The main dialog every test panel belongs to, made once.
inline MainDialog& Dialog() {
    // Messages go to the test output, never to a message box at exit.
    static wxLog* const log = wxLog::SetActiveTarget(new wxLogStderr);
    (void)log;
    static MainDialog* dialog = new MainDialog(&wxGetApp(), nullptr);
    return *dialog;
}

// A frame holding a freshly loaded test panel. Windows bound to the record
// stay registered with the application for its life, so they are never
// destroyed before the program ends: the frames are only hidden.
struct PanelFrame {
    wxFrame* frame = nullptr;
    TestCoverPanel* panel = nullptr;
};

inline PanelFrame MakePanelFrame(const char* title = "controls test") {
    Dialog();
    static bool loaded = wxXmlResource::Get()->Load(TAVEL_CONTROLS_TEST_XRC);
    EXPECT_TRUE(loaded);
    PanelFrame made;
    made.frame = new wxFrame(nullptr, wxID_ANY, title, wxPoint(0, 0), wxSize(640, 480));
    made.panel = new TestCoverPanel;
    made.panel->SetOwner(&Dialog());
    EXPECT_TRUE(wxXmlResource::Get()->LoadPanel(made.panel, made.frame, "TestCoverPanel"));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(made.panel, 1, wxEXPAND);
    made.frame->SetSizer(sizer);
    return made;
}

inline void Retire(PanelFrame& made) {
    if (made.frame) made.frame->Hide();
}

// The application back at its defaults (English, metric, the default
// record, an empty configuration) with a fresh test panel shown.
struct BoundPanelFixture : ::testing::Test {
    PrinterDriverApp& app = wxGetApp();
    PDCoreData& record = app.CoreData();
    PanelFrame made;

    void SetUp() override {
        GetAppConfig()->DeleteAll();
        app.SetLanguage(0);
        app.SetMeasuringUnit(0);
        app.SetCoreData(PDCoreData(), false);  // verification gives the defaults
        made = MakePanelFrame();
        made.frame->Show();
        Settle();
    }
    void TearDown() override { Retire(made); }
};

// The number of notification passes the application ran so far (every
// setter call runs one); counted by a group listener on the dialog.
inline int& Passes() {
    static int passes = 0;
    static bool registered = [] {
        struct Count : PDVCallbackData {
            PDVCallbackData* Clone() const override { return new Count; }
        };
        const Count data;
        ListenerCallback callback{&Dialog(), [](void*, PDVCallbackData*, uint32_t, uint32_t) { ++passes; }, nullptr,
                                  &data};
        wxGetApp().AddGroupListener({&wxGetApp().Language}, callback);
        return true;
    }();
    (void)registered;
    return passes;
}

using ::ClickAt;
using ::PressKeys;

}  // namespace controls_test
