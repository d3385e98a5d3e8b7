// The record of failed hosts, the request guard and host texts.
#include "settings/device/device-snmp.h"

#include <ctime>

namespace {

// A failed host is skipped while its failure is at most this old.
constexpr int64_t kFailureHoldMs = 15000;

// Where a port starts in a host text, or npos when there is none (no colon,
// or an IPv6 address with several).
std::size_t PortColon(const std::string& host) {
    const std::size_t colon = host.find(':');
    if (colon == std::string::npos || host.find(':', colon + 1) != std::string::npos) return std::string::npos;
    return colon;
}

}  // namespace

// ---- HostFailureCache ---------------------------------------------------------

int64_t HostFailureCache::WallClock() { return static_cast<int64_t>(std::time(nullptr)); }

HostFailureCache& HostFailureCache::Process() {
    static HostFailureCache cache;
    return cache;
}

bool HostFailureCache::IsHostAvailable(const std::string& host) const {
    if (host.empty()) return false;
    const auto found = failedAt_.find(host);
    if (found == failedAt_.end()) return true;
    return (clock_() - found->second) * 1000 > kFailureHoldMs;
}

void HostFailureCache::MarkHostResult(const std::string& host, bool ok) {
    if (ok) {
        failedAt_.erase(host);
        return;
    }
    failedAt_[host] = clock_();
}

bool IsHostAvailable(const std::string& host) { return HostFailureCache::Process().IsHostAvailable(host); }

void MarkHostResult(const std::string& host, bool ok) { HostFailureCache::Process().MarkHostResult(host, ok); }

// ---- HostRequestGuard -----------------------------------------------------------

void EnsureSnmpLibrary();  // device-snmp-session.cpp

HostRequestGuard::HostRequestGuard(std::string host, Form form) : host_(std::move(host)) {
    MarkHostResult(host_, true);
    if (form == Form::Snmp) EnsureSnmpLibrary();
}

HostRequestGuard::~HostRequestGuard() { MarkHostResult(host_, ok); }

// ---- Host texts -------------------------------------------------------------------

bool SplitHostPort(const std::string& host, uint16_t defaultPort, std::string& name, uint16_t& port) {
    const std::size_t colon = PortColon(host);
    name = host.substr(0, colon);
    port = defaultPort;
    if (name.empty()) return false;
    if (colon == std::string::npos) return true;

    // The port: 1 to 5 digits, 1 to 65535.
    const std::string digits = host.substr(colon + 1);
    if (digits.empty() || digits.size() > 5) return false;
    unsigned long number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return false;
        number = number * 10 + static_cast<unsigned long>(c - '0');
    }
    if (number == 0 || number > 65535) return false;
    port = static_cast<uint16_t>(number);
    return true;
}
