// Transfer of the global job settings and the saved-settings keys.
//
// The three job passwords travel with their account names: the secure-print
// ID, the department name and the user name. They are kept in the secret
// store under that name; configurations of older installations kept them in
// clear text under "GLOBAL3", "GLOBAL5" and "GLOBAL7", which are read once
// as a fallback and deleted whenever the settings are written.
#include "settings/app/app-config.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "settings/app/app-keychain.h"
#include "settings/app/app-state.h"
#include "record/record-checksum.h"
#include "record/record-numbers.h"
#include "record/record-utf8.h"
#include "settings/rules/rules-config.h"

namespace {

// A name field with the password whose account it is.
struct GlobalTextSetting {
    const char* key;
    std::size_t capacity;
    void (*setName)(PrinterDriverState&, const char*);
    const char* (*getName)(const PDCoreData&);
    const char* service;
    const char* legacyPasswordKey;
    std::size_t passwordCapacity;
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

// In the order they are transferred, each name before its password.
const GlobalTextSetting kGlobalTexts[] = {
    {"GLOBAL2", 8, SetText<tCDWaitModeSecurePrintID>, GetTextField<tCDWaitModeSecurePrintID>,
     kKeychainServiceWaitMode, "GLOBAL3", 8, SetText<tCDWaitModePassword>, GetTextField<tCDWaitModePassword>},
    {"GLOBAL4", 8, SetText<tCDAccountTrackDepartmentName>, GetTextField<tCDAccountTrackDepartmentName>,
     kKeychainServiceAccountTrack, "GLOBAL5", 8, SetText<tCDAccountTrackPassword>,
     GetTextField<tCDAccountTrackPassword>},
    {"GLOBAL6", 256, SetText<tCDUserAuthentificationUserName>, GetTextField<tCDUserAuthentificationUserName>,
     kKeychainServiceAuthentication, "GLOBAL7", 64, SetText<tCDUserAuthentificationPassword>,
     GetTextField<tCDUserAuthentificationPassword>},
};

const wxString kEnhancedSecurityKey = "GLOBAL1";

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

void ReadGlobalSettings(PrinterDriverState& app, SecretStore& secrets) {
    std::string text;
    if (ReadEntry(kEnhancedSecurityKey, text)) {
        // A number that is no value of the feature (a damaged file) leaves
        // the record as it is.
        const auto number = PDFromStringU(text);
        const auto value = number.second ? number.first : 0;
        if (value < sPDLEnhancedSecurity.count) app.SetFeature<tCDEnhancedSecurity>(static_cast<uint8_t>(value));
    }
    for (const GlobalTextSetting& setting : kGlobalTexts) {
        if (ReadEntry(setting.key, text)) setting.setName(app, Cut(text, setting.capacity).c_str());

        const std::string account = setting.getName(app.CoreData());
        std::string password;
        if (!account.empty() && FindKeychainPassword(secrets, setting.service, account, password) == kSecretOk) {
            setting.setPassword(app, Cut(password, setting.passwordCapacity).c_str());
            continue;
        }
        if (ReadEntry(setting.legacyPasswordKey, text))
            setting.setPassword(app, Cut(text, setting.passwordCapacity).c_str());
    }
}

void WriteGlobalSettings(PrinterDriverState& app, SecretStore& secrets) {
    wxConfigBase* config = GetAppConfig();
    const PDCoreData& record = app.CoreData();
    config->Write(kEnhancedSecurityKey, wxString::Format("%u", static_cast<unsigned>(record.EnhancedSecurity.Get())));
    for (const GlobalTextSetting& setting : kGlobalTexts) {
        config->Write(setting.key, wxString::FromUTF8(setting.getName(record)));
        const std::string account = setting.getName(record);
        if (!account.empty()) SetKeychainPassword(secrets, setting.service, account, setting.getPassword(record));
    }
    for (const GlobalTextSetting& setting : kGlobalTexts)
        if (config->Exists(setting.legacyPasswordKey)) config->DeleteEntry(setting.legacyPasswordKey, false);
}

}  // namespace

void TransferGlobalSettings(TransferDirection direction, PrinterDriverState* app, SecretStore& secrets) {
    if (!app) return;
    if (direction == TransferDirection::Read)
        ReadGlobalSettings(*app, secrets);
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
