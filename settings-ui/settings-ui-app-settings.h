// What the settings-UI library reads of the settings application's
// configuration: the printer's installed units, which the application
// stores there as the base64 text of the 12-byte record under
// "InstallableOptions". The file is the application's wxFileConfig in the
// user's home ("~/.corvane VRT 4400 Printer Driver x86"); the application
// writes it, the library only reads.
#pragma once

#include "constraints/constraints-setters.h"
#include "record/record-descriptors.h"

// Decodes the "InstallableOptions" entry of the application's configuration
// into units, at most its 12 bytes (a shorter text fills only the leading
// bytes). Returns false, leaving units alone, when there is no such entry.
bool SettingsReadInstalledUnits(PDInstallableOptions& units);

// The language the settings application shows: the "Language" entry of its
// configuration, or the language detected from the system when there is
// none or it names no language.
ePDLLanguage SettingsReadLanguage();
