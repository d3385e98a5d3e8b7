// The version of the running print system, as plug-ins ask for it: a
// number 0xMMmb (major in BCD, minor and bug-fix digits), 0x1050 for 10.5.0.
#pragma once

#include <cstdint>

// The system version this process reports: 0x1050 unless set otherwise.
int32_t PlatformSystemVersion();

// Makes the process report version from now on (a print dialog stand-in
// or a test picks the system it plays).
void SetPlatformSystemVersion(int32_t version);
