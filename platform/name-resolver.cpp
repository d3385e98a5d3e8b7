// The system's resolver.
#include "platform/name-resolver.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>

namespace {

// Asks the C library's resolver for a host's official name, starting from a host name or from IPv4
// text. Both lookups write official only on success, and the one resolver object holds no state,
// so callers share it.
class SystemResolver final : public NameResolver {
public:
    bool OfficialNameOf(const std::string& name, std::string& official) override {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_flags = AI_CANONNAME;
        addrinfo* found = nullptr;
        if (getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) return false;
        // AI_CANONNAME puts the name on the first entry only, so the list is not walked.
        const bool named = found->ai_canonname != nullptr && *found->ai_canonname != '\0';
        if (named) official = found->ai_canonname;
        freeaddrinfo(found);
        return named;
    }

    bool OfficialNameOfAddress(const std::string& dotted, std::string& official) override {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        if (inet_pton(AF_INET, dotted.c_str(), &address.sin_addr) != 1) return false;
        char host[NI_MAXHOST];
        // NI_NAMEREQD makes an address without a name fail; otherwise its digits would come back
        // as the name.
        if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), sizeof(address), host, sizeof(host), nullptr,
                        0, NI_NAMEREQD) != 0) {
            return false;
        }
        official = host;
        return true;
    }
};

}  // namespace

NameResolver& SystemNameResolver() {
    static SystemResolver resolver;
    return resolver;
}
