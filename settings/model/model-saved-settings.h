// The job settings that survive from one run to the next, and the keys of
// saved settings.
#pragma once

#include <cstddef>
#include <string>

#include <wx/string.h>

#include "constraints/constraints-page-setup.h"
#include "platform/secret-store.h"
#include "record/record-layout.h"

class PrinterDriverState;

enum class TransferDirection { Read, Write };

// Moves the global job settings between the configuration (and, for the
// job passwords while "KeyChain" is on, the secret store through the
// Keychain functions) and the application's record: reading through its
// setters, so the rules run and the controls follow; writing the record's
// values. Old
// password entries of the configuration are read as a fallback and deleted
// on every write. Nothing without an application.
//
// Each password read, from the store or an old entry, goes through fit
// (null: cut between whole characters) to the field of fieldBytes, as the
// page that edits it takes a password; one left shorter than the field's
// minimum is not taken.
using PasswordFitter = std::string (*)(const std::string& text, std::size_t fieldBytes);
void TransferGlobalSettings(TransferDirection direction, PrinterDriverState* app, SecretStore& secrets,
                            PasswordFitter fit = nullptr);

// The saved-settings key of kind ("PData" or "CData") number n:
// "Settings/" + layout checksum in 8 upper-case hex digits + "_" + kind + n.
wxString MakeSettingsConfigPath(const wxString& kind, int n);

// True when saved page setup and record number n both exist and decode to
// exactly 148 and 24,288 bytes.
bool ReadSavedSetting(int n, PDCoreData& record, PDPlatformData& pageSetup);
