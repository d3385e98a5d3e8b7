// What the window tests of the main dialog and its pages share: a dialog of
// the test's own over the application at its start, running the dialog
// modally around a test step, real key presses, and choosing a page through
// its button.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include <wx/timer.h>

#include "record/record-defaults.h"
#include "settings/app/app-startup.h"
#include "settings/app/main-dialog.h"
#include "settings/controls/controls-bitmap-button.h"
#include "settings/panels/panels-base.h"
#include "settings/controls/controls-tools-scroller.h"
#include "settings/model/model-config-file.h"
#include "wx-test-support.h"

namespace settings_test {

// Shows dialog modally and runs step inside its loop once it is on screen;
// a dialog still open a minute (or timeoutMs) later ends with wxID_ABORT: a
// loaded machine types slowly, and only a hang should end a test this way.
inline int RunModal(wxDialog& dialog, const std::function<void()>& step, int timeoutMs = 60000) {
    wxTimer act, giveUp;
    act.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { step(); });
    giveUp.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (dialog.IsModal()) dialog.EndModal(wxID_ABORT);
    });
    act.StartOnce(800);
    giveUp.StartOnce(timeoutMs);
    return dialog.ShowModal();
}

// A real key press, through the X server.
inline void PressKey(const char* key) {
    const std::string command = std::string("xdotool key ") + key;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

inline PDVBitmapButton* PageButton(MainDialog& dialog, const wxString& name) {
    return dynamic_cast<PDVBitmapButton*>(dialog.GetToolBar()->FindWindow(name));
}

// Presses the page button of the panel class as a click does (the button's
// own event), lets the toolkit settle for about settleMs and returns the
// page then shown, or null.
inline Base4Panels* ShowPage(MainDialog& dialog, const wxString& className, int settleMs = 150) {
    for (const PanelTableEntry& row : dialog.PanelTable()) {
        if (row.className != className) continue;
        PDVBitmapButton* button = PageButton(dialog, row.toolButton);
        if (!button) return nullptr;
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
        Settle(settleMs);
        return dialog.GetActivePanel() == row.panel ? row.panel : nullptr;
    }
    return nullptr;
}

// The record at the defaults of a new record, set without notifying.
inline void SetDefaultRecord(PrinterDriverApp& app) {
    PDCoreData defaults;
    PDGetCoreDefaults(defaults);
    app.SetCoreData(defaults, false);
}

// The application in English with an empty configuration, and a main
// dialog of the test's own, made by MakeDialog as the application's top
// window and deleted with the test (a destroyed window's listeners are
// forgotten, so no later change reaches it).
struct MainDialogFixture : ::testing::Test {
    PrinterDriverProgram& app = wxGetApp();
    MainDialog* dialog = nullptr;

    void SetUp() override {
        GetAppConfig()->DeleteAll();
        app.SetLanguage(0);
    }
    void TearDown() override {
        app.SetTopWindow(nullptr);
        delete dialog;
        dialog = nullptr;
    }
    void MakeDialog() {
        dialog = new MainDialog(&app, nullptr);
        app.SetTopWindow(dialog);
    }
    // Shows the dialog at the size the program gives it and presses the
    // page button of className's page; the page then shown, or null.
    Base4Panels* ShowDialogOn(const wxString& className) {
        dialog->SetClientSize(kMainDialogWidth, kMainDialogHeight);
        dialog->Show();
        Base4Panels* page = ShowPage(*dialog, className);
        Settle(300);
        return page;
    }
};

}  // namespace settings_test
