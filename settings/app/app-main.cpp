// tavelsettings: the settings application. Its exit status is the
// application's: 1 after OK, 0 after any other ending, -1 when start-up
// fails.
#include <wx/app.h>

#include "settings/app/app-startup.h"

int main(int argc, char** argv) {
    // The application's factory, by name, so its object file is linked in.
    wxApp::SetInitializerFunction(wxCreateApp);
    return wxEntry(argc, argv);
}
