// The settings application's configuration file and the base64 form in which
// it keeps byte records.
#pragma once

#include <cstddef>
#include <string>

#include <wx/confbase.h>
#include <wx/string.h>

#include "settings/device/device-queries.h"
#include "settings/rules/rules-config-keys.h"
#include "settings/rules/rules-installed-units.h"

// The name, vendor and keys of the file: settings/rules/rules-config-keys.h.

// The process-wide configuration: a wxFileConfig of the application name in
// the user's home folder, built on first use, written with mode 0600 and
// written back when the process ends. Never null.
wxConfigBase* GetAppConfig();

// The read community the printer's SNMP questions carry: the configuration's,
// the default one when it names none.
std::string SnmpReadCommunity();

// The base64 text of count bytes.
wxString BytesToBase64String(const void* bytes, std::size_t count);

// Decodes the base64 text into buffer, at most capacity bytes; returns the
// number of bytes written.
std::size_t Base64StringToBytes(const wxString& text, void* buffer, std::size_t capacity);

// The installed units' view of a wxWidgets configuration.
class WxUnitsConfig : public UnitsConfig {
public:
    explicit WxUnitsConfig(wxConfigBase& config) : config_(config) {}
    bool Read(const std::string& key, std::string& text) override;
    void Write(const std::string& key, const std::string& text) override;
    void Flush() override;

private:
    wxConfigBase& config_;
};

// StoreInstallableOptions into a wxWidgets configuration (may be null).
void StoreInstallableOptions(const PDInstallableOptions& units, wxConfigBase* config);

// GetInstallableOptions from the application's configuration, asking the
// printer at host through queries (query mode 0).
PDInstallableOptions GetInstallableOptions(const PDInstallableOptions* current, const wxString& host,
                                           const wxString& printerName, PrinterQueries& queries);
