// The main of the settings application's window tests: the real
// application object, started as the program starts it (no arguments, no
// connection), with its own home folder, around the tests. A toolkit
// assertion fails the running test instead of opening a message box that
// nobody answers.
#include <gtest/gtest.h>

#include "settings-app-start.h"

namespace {

void FailTheTest(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg) {
    ADD_FAILURE() << "toolkit assertion " << file << ":" << line << " " << func << ": " << cond << " " << msg;
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (const int failed = settings_test::StartSettingsApplication(argv[0])) return failed;
    wxSetAssertHandler(FailTheTest);
    const int status = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return status;
}
