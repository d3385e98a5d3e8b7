// The reported system version.
#include "platform/system-version.h"

namespace {
// The one system this process plays; shared by every library loaded into it.
int32_t gSystemVersion = 0x1050;
}  // namespace

int32_t PlatformSystemVersion() { return gSystemVersion; }

void SetPlatformSystemVersion(int32_t version) { gSystemVersion = version; }
