// Picking from the real pop-up menu of a list's choice editor, as a user
// does: the menu is the toolkit's own, and only real key presses through the
// X server reach it. The menu runs a loop of its own inside the click that
// opened it, so the keys are sent from a timer that ticks in that loop.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <wx/gdicmn.h>
#include <wx/timer.h>
#include <wx/window.h>

#include "wx-test-support.h"

// Answers the next choice editor list opens: once its menu is up (the
// list's hidden editor "choice" exists while the menu is shown), the
// pointer goes to the screen's far corner, so that no item is under it, and keys are
// pressed, e.g. "Down Down Return" for the second item, "Escape" to dismiss.
class RealMenuPick {
public:
    RealMenuPick(wxWindow& list, std::string keys) : list_(list), keys_(std::move(keys)) {
        timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
        timer_.Start(100);
    }
    ~RealMenuPick() { timer_.Stop(); }
    RealMenuPick(const RealMenuPick&) = delete;
    RealMenuPick& operator=(const RealMenuPick&) = delete;

    // Whether the keys went to a menu.
    bool Sent() const { return sent_; }

private:
    void Tick() {
        if (sent_ || !list_.FindWindow("choice")) return;
        sent_ = true;
        timer_.Stop();
        const wxSize screen = wxGetDisplaySize();
        const std::string command = "xdotool mousemove " + std::to_string(screen.x - 1) + " " +
                                    std::to_string(screen.y - 1) + " sleep 0.4 key --delay 120 " + keys_;
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }

    wxWindow& list_;
    std::string keys_;
    wxTimer timer_;
    bool sent_ = false;
};
