// Transfer of the global job settings and the saved-settings keys.
//
// The three job passwords travel with their account names: the secure-print
// ID, the department name and the user name. While the user keeps them in
// the secret store ("KeyChain" on) they are read from it and written to it
// under that name; configurations of older installations kept them in clear
// text under "GLOBAL3", "GLOBAL5" and "GLOBAL7", which are read once as a
// fallback and deleted whenever the settings are written.
#include "settings/model/model-saved-settings.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "settings/model/model-job-passwords.h"
#include "settings/model/model-state.h"
#include "record/record-checksum.h"
#include "record/record-numbers.h"
#include "record/record-utf8.h"
#include "settings/model/model-config-file.h"

namespace {

// A name field with the password whose account it is.
struct GlobalTextSetting {
    const char* key;
    std::size_t capacity;
    void (*setName)(PrinterDriverState&, const char*);
    const char* (*getName)(const PDCoreData&);
    const char* service;
    const char* legacyPasswordKey;
    std::optional<std::string> (*fitPassword)(const std::string&, PasswordFitter);
    void (*setPassword)(PrinterDriverState&, const char*);
    const char* (*getPassword)(const PDCoreData&);
};

template <class T>
void SetText(PrinterDriverState& app, const char* text) {
    app.SetFeature<T>(text);
}
template <class T>
const char* GetTextField(const PDCoreData& record) {
    return T::In(record).Get();
}

// A password read for feature T: fitted to its field by fit, and nothing
// when that leaves fewer characters than the field's minimum.
template <class T>
std::optional<std::string> FitPassword(const std::string& text, PasswordFitter fit) {
    const std::string fitted = fit(text, T::kWidth);
    const auto starts = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
    const auto characters = static_cast<std::size_t>(std::count_if(fitted.begin(), fitted.end(), starts));
    if (characters < std::min<std::size_t>(T::Descriptor().flag, T::kWidth - 1)) return std::nullopt;
    return fitted;
}

// In the order they are transferred, each name before its password.
const GlobalTextSetting kGlobalTexts[] = {
    {kConfigKeySecurePrintId, 8, SetText<tCDWaitModeSecurePrintID>, GetTextField<tCDWaitModeSecurePrintID>,
     kKeychainServiceWaitMode, kConfigKeySecurePrintPassword, FitPassword<tCDWaitModePassword>, SetText<tCDWaitModePassword>,
     GetTextField<tCDWaitModePassword>},
    {kConfigKeyDepartmentName, 8, SetText<tCDAccountTrackDepartmentName>, GetTextField<tCDAccountTrackDepartmentName>,
     kKeychainServiceAccountTrack, kConfigKeyDepartmentPassword, FitPassword<tCDAccountTrackPassword>,
     SetText<tCDAccountTrackPassword>,
     GetTextField<tCDAccountTrackPassword>},
    {kConfigKeyUserName, 256, SetText<tCDUserAuthentificationUserName>, GetTextField<tCDUserAuthentificationUserName>,
     kKeychainServiceAuthentication, kConfigKeyUserPassword, FitPassword<tCDUserAuthentificationPassword>,
     SetText<tCDUserAuthentificationPassword>,
     GetTextField<tCDUserAuthentificationPassword>},
};

const wxString kEnhancedSecurityKey = kConfigKeyEnhancedSecurity;

// The entry's text as UTF-8, the encoding of the record's texts, when it
// exists. (The C library's encoding would lose names it cannot represent.)
bool ReadEntry(const wxString& key, std::string& text) {
    wxConfigBase* config = GetAppConfig();
    wxString value;
    if (!config->Exists(key) || !config->Read(key, &value)) return false;
    text = value.utf8_string();
    return true;
}

// text cut to the field's capacity in bytes (its terminator not counted),
// between whole characters, as a typed text is.
std::string Cut(const std::string& text, std::size_t capacity) {
    std::vector<char> field(capacity + 1);
    PDutf8cpy_s(field.data(), text.c_str(), static_cast<unsigned long>(field.size()));
    return field.data();
}

// The fitting without a page's: a cut between whole characters.
std::string CutToField(const std::string& text, std::size_t fieldBytes) { return Cut(text, fieldBytes - 1); }

// Whether the user keeps the job passwords in the secret store ("KeyChain").
bool UsesSecretStore(const PrinterDriverState& app) { return app.KeyChain == 1; }

void ReadGlobalSettings(PrinterDriverState& app, SecretStore& secrets, PasswordFitter fit) {
    // The record's own passwords: turning enhanced security on empties two
    // of them, and where nothing is read in their place they stay.
    std::vector<std::string> own;
    for (const GlobalTextSetting& setting : kGlobalTexts) own.emplace_back(setting.getPassword(app.CoreData()));

    std::string text;
    if (ReadEntry(kEnhancedSecurityKey, text)) {
        // A number that is no value of the feature (a damaged file) leaves
        // the record as it is.
        const auto number = PDFromStringU(text);
        const auto value = number.second ? number.first : 0;
        if (value < sPDLEnhancedSecurity.count) app.SetFeature<tCDEnhancedSecurity>(static_cast<uint8_t>(value));
    }
    for (std::size_t i = 0; i < std::size(kGlobalTexts); ++i) {
        const GlobalTextSetting& setting = kGlobalTexts[i];
        if (ReadEntry(setting.key, text)) setting.setName(app, Cut(text, setting.capacity).c_str());

        // The store is asked only while the user keeps the passwords there.
        const std::string account = setting.getName(app.CoreData());
        std::optional<std::string> password;
        std::string found;
        if (UsesSecretStore(app) && !account.empty() &&
            FindKeychainPassword(secrets, setting.service, account, found) == kSecretOk)
            password = setting.fitPassword(found, fit);
        found.assign(found.size(), '\0');
        if (!password && ReadEntry(setting.legacyPasswordKey, text))
            password = setting.fitPassword(text, fit);
        if (!password && !own[i].empty() && own[i] != setting.getPassword(app.CoreData())) password = own[i];
        if (!password) continue;
        setting.setPassword(app, password->c_str());
        password->assign(password->size(), '\0');
    }
    for (std::string& kept : own) kept.assign(kept.size(), '\0');
}

void WriteGlobalSettings(PrinterDriverState& app, SecretStore& secrets) {
    wxConfigBase* config = GetAppConfig();
    const PDCoreData& record = app.CoreData();
    config->Write(kEnhancedSecurityKey, wxString::Format("%u", static_cast<unsigned>(record.EnhancedSecurity.Get())));
    for (const GlobalTextSetting& setting : kGlobalTexts) {
        config->Write(setting.key, wxString::FromUTF8(setting.getName(record)));
        const std::string account = setting.getName(record);
        if (UsesSecretStore(app) && !account.empty())
            SetKeychainPassword(secrets, setting.service, account, setting.getPassword(record));
    }
    for (const GlobalTextSetting& setting : kGlobalTexts)
        if (config->Exists(setting.legacyPasswordKey)) config->DeleteEntry(setting.legacyPasswordKey, false);
}

}  // namespace

void TransferGlobalSettings(TransferDirection direction, PrinterDriverState* app, SecretStore& secrets,
                            PasswordFitter fit) {
    if (!app) return;
    if (direction == TransferDirection::Read)
        ReadGlobalSettings(*app, secrets, fit ? fit : CutToField);
    else
        WriteGlobalSettings(*app, secrets);
}

wxString MakeSettingsConfigPath(const wxString& kind, int n) {
    char version[16];
    std::snprintf(version, sizeof version, "%08X", static_cast<unsigned>(PDGetCoreDataVersion()));
    return wxString::Format("Settings/%s_%s%d", version, kind, n);
}

bool ReadSavedSetting(int n, PDCoreData& record, PDPlatformData& pageSetup) {
    wxConfigBase* config = GetAppConfig();
    const wxString pageKey = MakeSettingsConfigPath("PData", n);
    const wxString recordKey = MakeSettingsConfigPath("CData", n);
    if (!config->Exists(pageKey) || !config->Exists(recordKey)) return false;

    wxString text;
    config->Read(pageKey, &text);
    std::vector<unsigned char> bytes(text.length() + 1);
    if (Base64StringToBytes(text, bytes.data(), bytes.size()) != sizeof pageSetup) return false;
    std::memcpy(static_cast<void*>(&pageSetup), bytes.data(), sizeof pageSetup);

    config->Read(recordKey, &text);
    bytes.assign(text.length() + 1, 0);
    if (Base64StringToBytes(text, bytes.data(), bytes.size()) != sizeof record) return false;
    std::memcpy(static_cast<void*>(&record), bytes.data(), sizeof record);
    return true;
}
