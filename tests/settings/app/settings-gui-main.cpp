// The main of the settings application's window tests: the real
// application object, started as the program starts it (no arguments, no
// connection), with its own home folder, around the tests. A toolkit
// assertion fails the running test instead of opening a message box that
// nobody answers.
#include <gtest/gtest.h>

#include <cstdlib>

#include <wx/app.h>
#include <wx/init.h>

#include "settings-support.h"
#include "settings/app/app-main.h"

namespace {

void FailTheTest(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg) {
    ADD_FAILURE() << "toolkit assertion " << file << ":" << line << " " << func << ": " << cond << " " << msg;
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    settings_test::HomeFolder();
    ::unsetenv("TAVELPDECONNECTION");
    int appArgc = 1;
    char* appArgv[] = {argv[0], nullptr};
    wxApp::SetInstance(new PrinterDriverApp);
    if (!wxEntryStart(appArgc, appArgv)) return 2;
    if (!wxTheApp->CallOnInit()) return 3;
    wxSetAssertHandler(FailTheTest);
    const int status = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return status;
}
