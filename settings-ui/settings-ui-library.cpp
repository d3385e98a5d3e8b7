// corvane_VRT_4400.so, the settings-UI library the plug-in loads: its six
// functions run tavelsettings for the print dialog (settings-ui-run.h),
// answer its connection from what the plug-in hands over, and read the
// installed units from the application's configuration. Only these six
// names are exported (settings-ui-library.map); the core inside stays
// private, so it never meets the plug-in's own copy.
#include "settings-ui/settings-ui-library.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/print-session.h"
#include "settings-ui/settings-ui-app-settings.h"
#include "settings-ui/settings-ui-papers.h"
#include "settings-ui/settings-ui-run.h"

namespace {

// The path of this library's own file, or empty when the loader cannot
// tell.
std::string LibraryPath() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&ShowFromExtern), &info) == 0 || info.dli_fname == nullptr) return {};
    return info.dli_fname;
}

// The settings program to start (see settings-ui-run.h).
std::string ProgramPath() { return SettingsProgramPath(std::getenv(kSettingsProgramVariable), LibraryPath()); }

// The printer's name and papers from the print session, when it has a
// printer.
void AnswersFromSession(PMPrintSession* session, SettingsAnswers& answers) {
    if (session == nullptr || *session == nullptr) return;
    const PrintPrinter* printer = nullptr;
    if ((*session)->GetCurrentPrinter(printer) != 0 || printer == nullptr) return;
    answers.printerName = printer->name;
    answers.papers = SettingsPapersFromPPD(printer->ppdFile, SettingsReadLanguage());
}

}  // namespace

extern "C" {

bool InitializeWX(WindowRef /*dialogWindow*/) {
    // The settings UI can be used when its program is there to start.
    const std::string program = ProgramPath();
    return !program.empty() && ::access(program.c_str(), X_OK) == 0;
}

void UninitializeWX() {}

void RaiseWX() { RaiseSettingsProgram(); }

bool ShowFromExtern(PDCoreData* record, PDPlatformData* pageSetup, PDInstallableOptions* /*units*/,
                    WindowRef /*dialogWindow*/, const char* host, PMPrintSession* session) {
    if (record == nullptr || pageSetup == nullptr) return false;

    // What the application will ask for.
    SettingsAnswers answers;
    answers.record = *record;
    answers.pageSetup = *pageSetup;
    answers.host = host ? host : "";
    AnswersFromSession(session, answers);

    // The record the user accepted replaces the caller's.
    const SettingsRunResult result = RunSettingsProgram(ProgramPath(), answers);
    if (answers.recordReceived) std::memcpy(record->Bytes(), answers.record.Bytes(), kPDCoreDataSize);
    return result.started && result.exitStatus == 1 && answers.recordReceived;
}

void ReadConfig(PDInstallableOptions* units) {
    if (units != nullptr) SettingsReadInstalledUnits(*units);
}

}  // extern "C"
