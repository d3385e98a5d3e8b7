// What the window tests of the main dialog and its pages share: running the
// dialog modally around a test step, real key presses, and choosing a page
// through its button.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include <wx/timer.h>

#include "settings/app/main-dialog.h"
#include "settings/controls/controls-bitmap-button.h"
#include "settings/controls/controls-panel-base.h"
#include "settings/controls/controls-tools-scroller.h"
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
// own event) and returns the page then shown, or null.
inline Base4Panels* ShowPage(MainDialog& dialog, const wxString& className) {
    for (const PanelTableEntry& row : dialog.PanelTable()) {
        if (row.className != className) continue;
        PDVBitmapButton* button = PageButton(dialog, row.toolButton);
        if (!button) return nullptr;
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
        Settle();
        return dialog.GetActivePanel() == row.panel ? row.panel : nullptr;
    }
    return nullptr;
}

}  // namespace settings_test
