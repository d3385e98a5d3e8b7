// What the tests of the settings-UI library share: the report of the fake
// tavelsettings (fake-settings-app.cpp), environment variables set for one
// test, and the application's configuration written as the application
// writes it.
#pragma once

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include <wx/convauto.h>
#include <wx/fileconf.h>
#include <wx/init.h>

#include "scoped-variable.h"
#include "settings/rules/rules-config-keys.h"

// The key=value lines of the fake application's report at path; empty when
// there is none.
inline std::map<std::string, std::string> ReadFakeSettingsReport(const std::string& path) {
    std::map<std::string, std::string> report;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) report[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return report;
}

// Writes entries into the settings application's configuration in the
// current HOME, through wxFileConfig as the application does.
inline void WriteAppConfig(const std::map<std::string, std::string>& entries) {
    wxInitializer initializer;
    wxFileConfig config(kAppConfigName, kAppConfigVendor, wxEmptyString, wxEmptyString,
                        wxCONFIG_USE_LOCAL_FILE, wxConvAuto());
    for (const auto& [key, value] : entries) config.Write(key, wxString(value));
    config.Flush();
}
