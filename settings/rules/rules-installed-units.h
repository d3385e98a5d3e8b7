// The printer's installed units: reading them at start, storing them, and
// what they mean for the settings record.
#pragma once

#include <wx/confbase.h>
#include <wx/string.h>

#include "constraints/constraints-setters.h"
#include "settings/device/device-queries.h"

// Writes "InstallableOptions" as the base64 text of the 12 bytes and flushes
// the configuration; nothing without a configuration.
void StoreInstallableOptions(const PDInstallableOptions& units, wxConfigBase* config);

// The installed units at start: current with its configured word cleared,
// overwritten by "InstallableOptions" when the configuration holds it; when
// the configured word is then not 1, asks the printer at host, marks the
// result configured whether or not it answered and stores it. A null
// current gives all zeros and reads nothing.
PDInstallableOptions GetInstallableOptions(const PDInstallableOptions* current, const wxString& host,
                                           const wxString& printerName, PrinterQueries& queries);

// Resets to its default every feature whose current value needs a unit that
// units lacks; appends the changed fields to changes (may be null).
void ApplyInstallableOptions(const PDInstallableOptions& units, PDCoreData& record, ConstrainedChanges* changes);

// After the unit byte changedUnit of units changed: brings the other unit
// bytes to an accepted combination (appending each changed byte), then
// ApplyInstallableOptions.
void CheckInstallableOptionsConstraints(PDCoreData& record, PDInstallableOptions& units,
                                        const uint8_t* changedUnit, ConstrainedChanges& changes);
