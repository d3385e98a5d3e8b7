/*
 * Both functions work on their arguments alone and keep no state between calls.
 */
#include "settings/panels/panels-workflow-rules.h"

#include "settings/model/model-listeners.h"

uint32_t KeychainButtonBits(bool keyChainOn, bool enhancedSecurityOn, bool featureOn) {
    if (!keyChainOn || enhancedSecurityOn) return kSettingFeatureHidden;
    if (featureOn) return kSettingFeatureShown | kSettingFeatureEnabled;
    return kSettingFeatureShown | kSettingFeatureDisabled;
}

// Without a dot, find returns npos and substr keeps the whole name.
std::string ShortHostName(const std::string& hostName) { return hostName.substr(0, hostName.find('.')); }
