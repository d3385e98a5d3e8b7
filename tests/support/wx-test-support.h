// What GUI tests share: letting the toolkit deliver pending events.
#pragma once

#include <wx/app.h>
#include <wx/utils.h>

// Lets the toolkit deliver what is pending (paints, focus changes, key
// presses that an outside program sent), for about milliseconds.
inline void Settle(int milliseconds = 150) {
    for (int waited = 0; waited < milliseconds; waited += 10) {
        wxYield();
        wxMilliSleep(10);
    }
    wxYield();
}
