// Network services announced by multicast DNS: the address of a named
// service instance.
#pragma once

#include <memory>
#include <string>

class ServiceResolver {
public:
    virtual ~ServiceResolver() = default;

    // The first address of the service instance name of type in domain
    // (texts as in a service's full name, each with or without its final
    // dot: "Office", "_ipp._tcp.", "local."), as numeric text (IPv4 or IPv6),
    // waiting at most timeoutSeconds; empty when none was found.
    virtual std::string ResolveAddress(const std::string& domain, const std::string& type, const std::string& name,
                                       int timeoutSeconds) = 0;
};

// The resolver of the Avahi daemon, through its client library. Without a
// running daemon (or a reachable system bus) every service is unreachable:
// empty result at once.
std::unique_ptr<ServiceResolver> MakeAvahiServiceResolver();
