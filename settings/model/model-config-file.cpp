/*
 * Gives the application one shared configuration and converts between its text entries and the
 * byte strings and records used elsewhere. The installed-units rules know only the UnitsConfig
 * interface, so WxUnitsConfig stands between them and wxWidgets. Storing and reading the units
 * both go through such an adapter, made for the single call.
 */
#include "settings/model/model-config-file.h"

#include <memory>
#include <string>

#include "platform/config-file.h"
#include "record/record-encoding.h"

// The static object is built by the first call and destroyed at process exit. It keeps ownership,
// so callers must not delete the pointer.
wxConfigBase* GetAppConfig() {
    // Job settings and device data are the user's own: the file is written
    // with mode 0600 every time.
    static const std::unique_ptr<UserConfigFile> config =
        std::make_unique<UserConfigFile>(ConfigFilePath(kAppConfigName));
    return config.get();
}

std::string SnmpReadCommunity() {
    const wxString community = GetAppConfig()->Read(kConfigKeySnmpReadCommunity, kDefaultSnmpReadCommunity);
    return std::string(community.utf8_str());
}

wxString BytesToBase64String(const void* bytes, std::size_t count) {
    // Base64 text is plain ASCII, so this conversion loses nothing.
    return wxString::FromAscii(PDBase64Encode(static_cast<const unsigned char*>(bytes), count).c_str());
}

std::size_t Base64StringToBytes(const wxString& text, void* buffer, std::size_t capacity) {
    const std::string narrow(text.ToAscii());
    return PDBase64Decode(narrow, static_cast<unsigned char*>(buffer), capacity);
}

// ---------------------------------------------------------------------------
// The installed units in this configuration.
// ---------------------------------------------------------------------------

bool WxUnitsConfig::Read(const std::string& key, std::string& text) {
    wxString value;
    // Without the key, text stays untouched.
    if (!config_.Read(wxString::FromAscii(key.c_str()), &value)) return false;
    text = std::string(value.ToAscii());
    return true;
}

void WxUnitsConfig::Write(const std::string& key, const std::string& text) {
    config_.Write(wxString::FromAscii(key.c_str()), wxString::FromAscii(text.c_str()));
}

void WxUnitsConfig::Flush() { config_.Flush(); }

void StoreInstallableOptions(const PDInstallableOptions& units, wxConfigBase* config) {
    if (!config) return;
    WxUnitsConfig adapter(*config);
    // The adapter's address selects the overload for UnitsConfig, not this function again.
    StoreInstallableOptions(units, &adapter);
}

PDInstallableOptions GetInstallableOptions(const PDInstallableOptions* current, const wxString& host,
                                           const wxString& printerName, PrinterQueries& queries) {
    WxUnitsConfig adapter(*GetAppConfig());
    // The lambda holds references to this call's arguments, so it must not be kept beyond the
    // call.
    return GetInstallableOptions(current, adapter, [&](PDInstallableOptions& units) {
        return queries.QueryInstallableOptions(host, 0, printerName, units);
    });
}
