// UUIDs and the factories' instance counts.
#include "platform/plugin-interface.h"

#include <cctype>
#include <cstring>
#include <map>

namespace {

// Parses UUID text into 16 bytes and keeps a process-wide count of live objects per factory, keyed
// by those bytes. The ordering compares contents, as the equality operator does, so separate
// copies of a UUID reach the same count. A factory enters the map at its first add and leaves it
// when its count returns to zero.
struct UUIDLess {
    bool operator()(const PlatformUUIDBytes& a, const PlatformUUIDBytes& b) const {
        return std::memcmp(a.bytes, b.bytes, sizeof(a.bytes)) < 0;
    }
};

// Live objects per factory, as the dialog's plug-in registry counts them.
std::map<PlatformUUIDBytes, int, UUIDLess>& InstanceCounts() {
    static std::map<PlatformUUIDBytes, int, UUIDLess> counts;
    return counts;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const int lower = std::tolower(static_cast<unsigned char>(c));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

}  // namespace

bool operator==(const PlatformUUIDBytes& a, const PlatformUUIDBytes& b) {
    return std::memcmp(a.bytes, b.bytes, sizeof(a.bytes)) == 0;
}

bool PlatformUUIDFromText(const char* text, PlatformUUIDBytes& out) {
    if (text == nullptr || std::strlen(text) != 36) return false;
    PlatformUUIDBytes parsed{};
    std::size_t byte = 0;
    for (std::size_t i = 0; i < 36; ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash) {
            if (text[i] != '-') return false;
            continue;
        }
        const int high = HexValue(text[i]);
        const int low = i + 1 < 36 ? HexValue(text[i + 1]) : -1;
        if (high < 0 || low < 0) return false;
        // Two digits make one byte: "A9" gives 10 * 16 + 9 = 169. The extra step of i below skips
        // the second digit.
        parsed.bytes[byte++] = static_cast<uint8_t>(high * 16 + low);
        ++i;
    }
    out = parsed;
    return true;
}

void PlugInAddInstanceForFactory(const PlatformUUIDBytes& factory) { ++InstanceCounts()[factory]; }

void PlugInRemoveInstanceForFactory(const PlatformUUIDBytes& factory) {
    auto it = InstanceCounts().find(factory);
    // Removing a factory that has no entry does nothing, so a count never drops below zero.
    if (it != InstanceCounts().end() && --it->second == 0) InstanceCounts().erase(it);
}

int PlugInInstanceCount(const PlatformUUIDBytes& factory) {
    auto it = InstanceCounts().find(factory);
    return it == InstanceCounts().end() ? 0 : it->second;
}
