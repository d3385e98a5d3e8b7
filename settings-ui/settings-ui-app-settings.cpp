// The installed units from the settings application's configuration.
#include "settings-ui/settings-ui-app-settings.h"

#include <string>

#include <wx/init.h>

#include "platform/config-file.h"
#include "record/record-encoding.h"
#include "record/record-language.h"
#include "settings/rules/rules-config-keys.h"

namespace {

// The application's configuration is kept under its application name
// (settings/rules/rules-config-keys.h).
const char* const kInstalledUnitsKey = kConfigKeyInstallableOptions;
const char* const kLanguageKey = kConfigKeyLanguage;

}  // namespace

bool SettingsReadInstalledUnits(PDInstallableOptions& units) {
    // wxWidgets finds the user's home folder only once initialised; this
    // holds it for the call when the host process has not.
    wxInitializer initializer;
    if (!initializer.IsOk()) return false;

    const std::unique_ptr<wxFileConfig> config = ConfigFileRead(ConfigFilePath(kAppConfigName));
    wxString text;
    if (!config->Read(kInstalledUnitsKey, &text)) return false;
    const std::string narrow(text.ToAscii());
    PDBase64Decode(narrow, reinterpret_cast<unsigned char*>(&units), sizeof units);
    return true;
}

ePDLLanguage SettingsReadLanguage() {
    wxInitializer initializer;
    long language = ePDLLanguage_AutoDetect;
    if (initializer.IsOk()) ConfigFileRead(ConfigFilePath(kAppConfigName))->Read(kLanguageKey, &language);
    // The application keeps the low byte; beyond the nine languages it
    // shows the detected one.
    language &= 0xFF;
    return language < ePDLLanguage_AutoDetect ? static_cast<ePDLLanguage>(language) : PDGetAutoDetectedLanguage();
}
