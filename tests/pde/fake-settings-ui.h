// What the fake settings-UI libraries of the tests record and how a test
// steers them. Each fake exports FakeSettingsUI(), which returns its state.
#pragma once

#include <string>

#include "settings-ui/settings-ui-library.h"

struct FakeSettingsUIState {
    // Calls seen.
    int initializeCalls = 0;
    int uninitializeCalls = 0;
    int raiseCalls = 0;
    int showCalls = 0;
    int readConfigCalls = 0;
    // Arguments of the latest calls.
    WindowRef initializeWindow = nullptr;
    PDInstallableOptions* readConfigUnits = nullptr;
    PDPlatformData showPageSetup;
    PDInstallableOptions* showUnits = nullptr;
    WindowRef showWindow = nullptr;
    std::string showHost;
    PMPrintSession* showSession = nullptr;
    bool buttonEnabledDuringShow = true;
    // Steering: the locale InitializeWX switches to (none when empty), the
    // stapling ShowFromExtern sets in the record (none when 0), and whether
    // it brings the dialog's window to the front meanwhile.
    std::string localeOnInitialize;
    bool initializeRefuses = false;  // InitializeWX refuses while set
    unsigned stapleOnShow = 0;
    std::string holdPasswordOnShow;  // sets a secure-print job with this password when not empty
    std::string showHoldPassword;    // the record's secure-print password when ShowFromExtern was called
    bool activateWindowOnShow = false;
};

using FakeSettingsUIFunction = FakeSettingsUIState* (*)();
