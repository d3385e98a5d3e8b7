// The settings application's configuration file: the name and vendor it is
// kept under and every key in it, declared once. The application reads and
// writes the file (settings/model/model-config-file.h); the settings-UI
// library the plug-in loads reads the installed units and the language from
// it. Both include these names, so the two never drift apart.
#pragma once

#include <iterator>

// The application name (the file is "~/.NAME") and vendor.
inline constexpr char kAppConfigName[] = "corvane VRT 4400 Printer Driver x86";
inline constexpr char kAppConfigVendor[] = "Quenlor Tessavi";

// The keys: the application's own one-byte settings, then what it keeps of
// the printer and of the user's job settings.
inline constexpr char kConfigKeyLanguage[] = "Language";
inline constexpr char kConfigKeyMetric[] = "Metric";
inline constexpr char kConfigKeyWeight[] = "Weight";
inline constexpr char kConfigKeyKeyChain[] = "KeyChain";
inline constexpr char kConfigKeyInstallableOptions[] = "InstallableOptions";  // base64 of the 12-byte record
inline constexpr char kConfigKeyLastPaperNames[] = "LastPaperNames";
inline constexpr char kConfigKeyLastToneCurves[] = "LastToneCurves";
inline constexpr char kConfigKeySnmpReadCommunity[] = "SnmpReadCommunity";
inline constexpr char kDefaultSnmpReadCommunity[] = "lantor";  // when the configuration names none
// The job settings kept between runs: enhanced security, then the secure
// print ID, the department name and the user name, each followed by the
// key of its password.
inline constexpr char kConfigKeyEnhancedSecurity[] = "GLOBAL1";
inline constexpr char kConfigKeySecurePrintId[] = "GLOBAL2";
inline constexpr char kConfigKeySecurePrintPassword[] = "GLOBAL3";
inline constexpr char kConfigKeyDepartmentName[] = "GLOBAL4";
inline constexpr char kConfigKeyDepartmentPassword[] = "GLOBAL5";
inline constexpr char kConfigKeyUserName[] = "GLOBAL6";
inline constexpr char kConfigKeyUserPassword[] = "GLOBAL7";

// Every key start-up reads.
inline constexpr const char* kConfigKeysReadAtStart[] = {
    kConfigKeyLanguage,           kConfigKeyMetric,           kConfigKeyWeight,
    kConfigKeyKeyChain,           kConfigKeyInstallableOptions, kConfigKeyLastPaperNames,
    kConfigKeyLastToneCurves,     kConfigKeyEnhancedSecurity, kConfigKeySecurePrintId,
    kConfigKeySecurePrintPassword, kConfigKeyDepartmentName,  kConfigKeyDepartmentPassword,
    kConfigKeyUserName,           kConfigKeyUserPassword,
};
inline constexpr std::size_t kConfigKeysReadAtStartCount = std::size(kConfigKeysReadAtStart);
