// Service resolution through the Avahi daemon.
#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-common/address.h>
#include <avahi-common/error.h>
#include <avahi-common/simple-watch.h>

#include <chrono>

#include "platform/service-resolver.h"

namespace {

// What the resolver's callback found.
struct Resolution {
    // Tells an answer, good or bad, from a wait that ran out; address stays empty in both
    // failures.
    bool done = false;
    std::string address;
};

void OnResolved(AvahiServiceResolver*, AvahiIfIndex, AvahiProtocol, AvahiResolverEvent event, const char*,
                const char*, const char*, const char*, const AvahiAddress* address, uint16_t, AvahiStringList*,
                AvahiLookupResultFlags, void* userData) {
    auto* resolution = static_cast<Resolution*>(userData);
    // Set before the event is examined, so that a failure event also ends the wait in Resolve
    // instead of using up the timeout.
    resolution->done = true;
    if (event != AVAHI_RESOLVER_FOUND || address == nullptr) return;
    char text[AVAHI_ADDRESS_STR_MAX];
    if (avahi_address_snprint(text, sizeof(text), address)) resolution->address = text;
}

// text without one final dot.
std::string WithoutFinalDot(const std::string& text) {
    // Turns "local." into "local"; a text without a final dot, or an empty one, comes back as it
    // is.
    return !text.empty() && text.back() == '.' ? text.substr(0, text.size() - 1) : text;
}

class AvahiResolver final : public ServiceResolver {
public:
    std::string ResolveAddress(const std::string& domain, const std::string& type, const std::string& name,
                               int timeoutSeconds) override {
        AvahiSimplePoll* poll = avahi_simple_poll_new();
        if (poll == nullptr) return "";
        int error = 0;
        // With no flags set, creating the client fails when the daemon is not running, and the
        // result stays empty.
        AvahiClient* client = avahi_client_new(avahi_simple_poll_get(poll), AvahiClientFlags(0), nullptr, nullptr,
                                               &error);
        std::string result;
        if (client != nullptr) {
            result = Resolve(poll, client, WithoutFinalDot(domain), WithoutFinalDot(type), name, timeoutSeconds);
            // The client uses the poll object's watches, so it must be freed before the poll.
            avahi_client_free(client);
        }
        avahi_simple_poll_free(poll);
        return result;
    }

private:
    static std::string Resolve(AvahiSimplePoll* poll, AvahiClient* client, const std::string& domain,
                               const std::string& type, const std::string& name, int timeoutSeconds) {
        Resolution resolution;
        // The resolver holds a pointer to the local resolution, so it is freed below before this
        // function returns.
        AvahiServiceResolver* resolver =
            avahi_service_resolver_new(client, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, name.c_str(), type.c_str(),
                                       domain.c_str(), AVAHI_PROTO_UNSPEC, AvahiLookupFlags(0), OnResolved,
                                       &resolution);
        if (resolver == nullptr) return "";

        // Serve the daemon's answers until the resolver is done or time is up.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
        // The time left is worked out anew on each pass, so unrelated events do not extend the
        // wait: with 5 seconds allowed and 2 gone, the next poll gets at most 3000 ms.
        while (!resolution.done) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            // Also keeps a negative time from the poll, which would take it as waiting without
            // limit. A timeout of 0 ends here before any polling.
            if (left.count() <= 0) break;
            // Nonzero means a poll error or a request to quit.
            if (avahi_simple_poll_iterate(poll, static_cast<int>(left.count())) != 0) break;
        }
        avahi_service_resolver_free(resolver);
        return resolution.address;
    }
};

}  // namespace

std::unique_ptr<ServiceResolver> MakeAvahiServiceResolver() { return std::make_unique<AvahiResolver>(); }
