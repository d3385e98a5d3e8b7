// No AppleTalk on this platform.
#include "platform/appletalk.h"

namespace {

// Stands in for the AppleTalk transport by answering at once: lookups report zero answers without
// touching the address array, and opening gives no connection.
class NoAppleTalk final : public AppleTalkTransport {
public:
    int LookupEntity(const std::string&, const std::string&, const std::string&, AppleTalkAddress*, int, int,
                     int) override {
        return 0;
    }
    std::unique_ptr<PapConnection> Open(const AppleTalkAddress&) override { return nullptr; }
};

}  // namespace

AppleTalkTransport& SystemAppleTalkTransport() {
    static NoAppleTalk transport;
    return transport;
}
