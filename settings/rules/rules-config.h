// The settings application's configuration file and the base64 form in which
// it keeps byte records.
#pragma once

#include <cstddef>

#include <wx/confbase.h>
#include <wx/string.h>

// The application name and vendor the configuration file is kept under.
extern const wxString kAppConfigName;
extern const wxString kAppConfigVendor;

// The process-wide configuration: a wxFileConfig of the application name in
// the user's home folder, built on first use, written with mode 0600 and
// written back when the process ends. Never null.
wxConfigBase* GetAppConfig();

// The base64 text of count bytes.
wxString BytesToBase64String(const void* bytes, std::size_t count);

// Decodes the base64 text into buffer, at most capacity bytes; returns the
// number of bytes written.
std::size_t Base64StringToBytes(const wxString& text, void* buffer, std::size_t capacity);
