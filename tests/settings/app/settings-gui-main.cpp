// The main of the settings application's window tests: the real
// application object, started as the program starts it (no arguments, no
// connection), with its own home folder, around the tests.
#include <gtest/gtest.h>

#include <cstdlib>

#include <wx/app.h>
#include <wx/init.h>

#include "settings-support.h"
#include "settings/app/app-main.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    settings_test::HomeFolder();
    ::unsetenv("TAVELPDECONNECTION");
    int appArgc = 1;
    char* appArgv[] = {argv[0], nullptr};
    wxApp::SetInstance(new PrinterDriverApp);
    if (!wxEntryStart(appArgc, appArgv)) return 2;
    if (!wxTheApp->CallOnInit()) return 3;
    const int status = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return status;
}
