// Starting the settings application's real application object as the
// program starts it alone (no arguments, no connection), with its own home
// folder: for the window tests and the benchmarks of its dialog.
#pragma once

#include <cstdlib>

#include <wx/app.h>
#include <wx/init.h>

#include "settings-support.h"
#include "settings/app/app-startup.h"

namespace settings_test {

// Starts the application for the program called program; 0 when it runs,
// 2 when the toolkit did not start, 3 when the application's start-up
// failed. End it with wxTheApp->OnExit() and wxEntryCleanup().
inline int StartSettingsApplication(char* program) {
    HomeFolder();
    ::unsetenv("TAVELPDECONNECTION");
    int argc = 1;
    char* argv[] = {program, nullptr};
    wxApp::SetInstance(new PrinterDriverProgram);
    if (!wxEntryStart(argc, argv)) return 2;
    if (!wxTheApp->CallOnInit()) return 3;
    return 0;
}

}  // namespace settings_test
