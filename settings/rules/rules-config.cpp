/*
 * Builds the application's single configuration object on first request and converts byte records
 * to and from base64 text for storage in it.
 */
#include "settings/rules/rules-config.h"

#include <memory>
#include <string>

#include <wx/convauto.h>
#include <wx/fileconf.h>

#include "record/record-encoding.h"

// Built during static initialisation, so GetAppConfig must not be called from another file's
// static initialiser, which may run first.
const wxString kAppConfigName = "corvane VRT 4400 Printer Driver x86";
const wxString kAppConfigVendor = "Quenlor Tessavi";

wxConfigBase* GetAppConfig() {
    static const std::unique_ptr<wxFileConfig> config = [] {
        auto made = std::make_unique<wxFileConfig>(kAppConfigName, kAppConfigVendor, wxEmptyString,
                                                   wxEmptyString, wxCONFIG_USE_LOCAL_FILE, wxConvAuto());
        // Job settings and device data are the user's own: no one else reads them.
        made->SetUmask(0077);
        return made;
    }();
    return config.get();
}

wxString BytesToBase64String(const void* bytes, std::size_t count) {
    return wxString::FromAscii(PDBase64Encode(static_cast<const unsigned char*>(bytes), count).c_str());
}

std::size_t Base64StringToBytes(const wxString& text, void* buffer, std::size_t capacity) {
    const std::string narrow(text.ToAscii());
    return PDBase64Decode(narrow, static_cast<unsigned char*>(buffer), capacity);
}
