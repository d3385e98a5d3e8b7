// The job settings that survive from one run to the next, and the keys of
// saved settings.
#pragma once

#include <string>

#include <wx/string.h>

#include "constraints/constraints-page-setup.h"
#include "record/record-layout.h"

class PrinterDriverState;

// Where the job passwords live: a secret store, never the configuration.
class PasswordStore {
public:
    virtual ~PasswordStore() = default;
    // 0 and the password when found; -25300 when there is no item (at once
    // for an empty service or account); another status on failure.
    virtual int Find(const std::string& service, const std::string& account, std::string& password) = 0;
    // Stores or replaces the password; false for an empty account or on
    // failure.
    virtual bool Store(const std::string& service, const std::string& account, const std::string& password) = 0;
};

// The user's secret store (the Keychain functions).
PasswordStore& UserPasswordStore();

enum class TransferDirection { Read, Write };

// Moves the global job settings between the configuration (and the secret
// store) and the application's record: reading through its setters, so the
// rules run and the controls follow; writing the record's values. Old
// password entries of the configuration are read as a fallback and deleted
// on every write. Nothing without an application.
void TransferGlobalSettings(TransferDirection direction, PrinterDriverState* app, PasswordStore& passwords);

// The saved-settings key of kind ("PData" or "CData") number n:
// "Settings/" + layout checksum in 8 upper-case hex digits + "_" + kind + n.
wxString MakeSettingsConfigPath(const wxString& kind, int n);

// True when saved page setup and record number n both exist and decode to
// exactly 148 and 24,288 bytes.
bool ReadSavedSetting(int n, PDCoreData& record, PDPlatformData& pageSetup);
