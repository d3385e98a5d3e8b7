// The installed units from the printer: its configuration and folder words
// turned into the unit bytes of the installed-units record.
#pragma once

#include <cstdint>
#include <string>

#include "constraints/constraints-setters.h"
#include "settings/device/device-sink.h"
#include "settings/rules/rules-config-keys.h"

// The query mode that leaves the folder word unread.
constexpr int32_t kQueryModeWithoutFolder = 5;

// Sets the eight unit bytes of units from the configuration word and the
// folder word (0 when unknown); inches decides the folder variant when the
// folder word does not. The configured word is left alone.
void DeriveInstalledUnits(uint32_t configWord, uint32_t folderWord, bool inches, PDInstallableOptions& units);

// Reads the units of the printer at host. With units, fills them; without
// units but with app, derives from a copy of the application's units, copies
// them in and calls the setter of every unit that differs from before, in
// record order. True when the configuration word answered (only then is
// anything written); false at once without both or with an empty host.
bool QueryInstallableOptions(const std::string& host, int32_t queryMode, const std::string& printerName,
                             DeviceSettingsSink* app, PDInstallableOptions* units,
                             const std::string& community = kDefaultSnmpReadCommunity);
