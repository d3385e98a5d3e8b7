// A fake settings-UI library. FAKE_LACKS_READCONFIG leaves ReadConfig out;
// FAKE_INITIALIZE_FAILS makes InitializeWX refuse.
#include <clocale>
#include <cstdlib>
#include <string>

#include "fake-settings-ui.h"

namespace {
// The state, at first with the secure-print password that
// FAKE_SETTINGS_UI_HOLD_PASSWORD names, for tests that run the plug-in in
// another program (tavelpde-sim) and play a user typing it.
FakeSettingsUIState& State() {
    static FakeSettingsUIState state = [] {
        FakeSettingsUIState first;
        if (const char* password = std::getenv("FAKE_SETTINGS_UI_HOLD_PASSWORD")) first.holdPasswordOnShow = password;
        return first;
    }();
    return state;
}
}  // namespace

extern "C" {

__attribute__((visibility("default"))) FakeSettingsUIState* FakeSettingsUI() { return &State(); }

bool InitializeWX(WindowRef dialogWindow) {
    ++State().initializeCalls;
    State().initializeWindow = dialogWindow;
    if (!State().localeOnInitialize.empty()) std::setlocale(LC_ALL, State().localeOnInitialize.c_str());
#ifdef FAKE_INITIALIZE_FAILS
    return false;
#else
    return !State().initializeRefuses;
#endif
}

void UninitializeWX() { ++State().uninitializeCalls; }

void RaiseWX() { ++State().raiseCalls; }

bool ShowFromExtern(PDCoreData* record, PDPlatformData* pageSetup, PDInstallableOptions* units,
                    WindowRef dialogWindow, const char* host, PMPrintSession* session) {
    FakeSettingsUIState& state = State();
    ++state.showCalls;
    state.showPageSetup = *pageSetup;
    state.showUnits = units;
    state.showWindow = dialogWindow;
    state.showHost = host;
    state.showSession = session;
    if (dialogWindow != nullptr) {
        Control* button = dialogWindow->FindControl(ControlID{MakeFourCharCode("jxt1"), 1004});
        state.buttonEnabledDuringShow = button != nullptr && button->enabled;
        if (state.activateWindowOnShow) ActivateWindow(*dialogWindow);
    }
    state.showHoldPassword = record->WaitModePassword.Get();
    if (state.stapleOnShow != 0) record->Staple.Set(static_cast<uint8_t>(state.stapleOnShow));
    if (!state.holdPasswordOnShow.empty()) {
        record->WaitMode.Set(ePDLWaitMode_SecurePrint);
        record->WaitModePassword.Set(state.holdPasswordOnShow.c_str());
    }
    return true;
}

// The stapling value, then a pair without value, one without title and one
// whose text is no UTF-8, which the plug-in leaves out, then the duplex value.
void PDConvertToSummary(const PDCoreData& record, PDSummary& summary) {
    summary.clear();
    summary.emplace_back("Staple", std::to_string(record.Staple.Get()));
    summary.emplace_back("No value", "");
    summary.emplace_back("", "No title");
    summary.emplace_back("Broken", "\xff\xfe");
    summary.emplace_back("Duplex", std::to_string(record.Duplex.Get()));
}

#ifndef FAKE_LACKS_READCONFIG
void ReadConfig(PDInstallableOptions* units) {
    ++State().readConfigCalls;
    State().readConfigUnits = units;
    units->configured = 1;
    units->Stapler = 1;
}
#endif

}  // extern "C"
