// Host names and addresses through the system's resolver.
#pragma once

#include <string>

class NameResolver {
public:
    virtual ~NameResolver() = default;

    // The official name of the host called name: true and official, or
    // false when the name does not resolve.
    virtual bool OfficialNameOf(const std::string& name, std::string& official) = 0;

    // The official name of the host at the IPv4 address in dotted form:
    // true and official, or false when the address has no name or the text
    // is no address.
    virtual bool OfficialNameOfAddress(const std::string& dotted, std::string& official) = 0;
};

// The C library's resolver (getaddrinfo, getnameinfo), as the system is
// configured: hosts file, DNS and the rest.
NameResolver& SystemNameResolver();
