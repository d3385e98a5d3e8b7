// What GUI tests share: letting the toolkit deliver pending events, and
// real mouse clicks and key presses through the X server.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "temp-folder.h"

// Lets the toolkit deliver what is pending (paints, focus changes, key
// presses that an outside program sent), for about milliseconds.
inline void Settle(int milliseconds = 150) {
    for (int waited = 0; waited < milliseconds; waited += 10) {
        wxYield();
        wxMilliSleep(10);
    }
    wxYield();
}

// Real mouse clicks (none: only the move) at a window's centre, through the
// X server.
inline void ClickAt(wxWindow* window, int clicks = 1) {
    const wxPoint at = window->GetScreenRect().GetPosition() + window->GetSize() / 2;
    std::string command = "xdotool mousemove " + std::to_string(at.x) + " " + std::to_string(at.y);
    if (clicks > 0) command += " click --repeat " + std::to_string(clicks) + " --delay 80 1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    Settle(300);
}

// A real key press, through the X server.
inline void PressKeys(const std::string& keys) {
    const std::string command = "xdotool key --delay 40 " + keys;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    Settle(300);
}

// Captures the window's area of the screen into file (a PNG), through the
// X server.
inline void CaptureWindow(const wxWindow& window, const std::string& file) {
    const wxRect r = window.GetScreenRect();
    const std::string command = "import -window root -crop " + std::to_string(r.width) + "x" +
                                std::to_string(r.height) + "+" + std::to_string(r.x) + "+" + std::to_string(r.y) +
                                " +repage " + file;
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

// The pixels of the whole screen, as the X server has them now (a screen
// DC of the toolkit may give back what it drew earlier).
inline wxImage ScreenPixels() {
    const TempFolder folder("tavel-screen");
    const std::string path = folder.Path("screen.png");
    const wxString command = "import -window root " + path;
    if (wxExecute(command, wxEXEC_SYNC) != 0) return wxImage();
    return wxImage(path, wxBITMAP_TYPE_PNG);
}
