// The read community the SNMP requests carry.
#include "settings/device/device-snmp.h"

#include "settings/model/model-config-file.h"

std::string SnmpReadCommunity() {
    const wxString community = GetAppConfig()->Read(kConfigKeySnmpReadCommunity, "lantor");
    return std::string(community.utf8_str());
}
