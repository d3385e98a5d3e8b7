// The main of the tests against the fake printer: a console application
// around the tests, for the configuration and the socket layer.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

#include "settings/device/device-socket-layer.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new wxAppConsole);
    if (!wxEntryStart(argc, argv)) return 2;
    wxInitAllImageHandlers();
    InitSocketLayer();
    const int status = RUN_ALL_TESTS();
    ShutdownSocketLayer();
    wxEntryCleanup();
    return status;
}
