// Finding the printer controller's host name or address from the printer's
// device URI: DNS for lpd, ipp and socket queues, multicast-DNS service
// resolution for mdns queues, and a query to the controller itself over
// AppleTalk for pap queues.
#pragma once

#include <string>

#include "pde/pde-printer-info.h"
#include "platform/appletalk.h"
#include "platform/name-resolver.h"
#include "platform/service-resolver.h"

// The query job sent to the controller over AppleTalk: ten lines, each
// ended by a carriage return.
extern const char psQueryIpString[];

enum FindRIPsTCPadrViaPAPResult {
    kFindRIPFound = 0,
    kFindRIPNotFound = 1,  // no single printer of that name, or a name or zone too long
    kFindRIPFailed = 3,    // no connection, or no usable reply
    kFindRIPNotRun = 4,
};

// Asks the printer name (type "LaserWriter") in zone over transport for
// its IP address: result kFindRIPFound and the first line of the reply, or
// another result and the empty text. A reply that fills the whole reply
// buffer without a line end counts as unusable.
std::string FindRIPsTCPadrViaPAP(AppleTalkTransport& transport, const char* name, const char* zone,
                                 FindRIPsTCPadrViaPAPResult* result);

// The lookups, over the resolvers they are given.
class RIP {
public:
    RIP(NameResolver& names, ServiceResolver& services, AppleTalkTransport& appleTalk)
        : names_(names), services_(services), appleTalk_(appleTalk) {}

    // The official name of host (a name, or an IPv4 address in dotted form,
    // looked up in reverse); host itself when the lookup fails.
    std::string DNSLookup(const std::string& host);

    // DNSLookup of name up to its last "_", or of all of it without one.
    std::string GetIPViaTCP(const std::string& name);

    // The first address of the service, as numeric text; empty when any
    // part is missing or nothing answers within 10 seconds.
    std::string GetMDNS_IP(const std::string& domain, const std::string& type, const std::string& name);

    // The controller's own answer over AppleTalk, else GetIPViaTCP(name);
    // empty for a wildcard name (one starting with "=").
    std::string GetIPViaPAP(const std::string& name, const std::string& zone);

private:
    NameResolver& names_;
    ServiceResolver& services_;
    AppleTalkTransport& appleTalk_;
};

// A service's full name "name.type1.type2.domain." cut from the end: the
// domain (last label and "."), the type (the two labels before it, each
// with its "."), and the name (everything before, dots included). A name
// without its final dot is read as if it had one. False when fewer than
// four labels.
struct ServiceName {
    std::string name;
    std::string type;
    std::string domain;
};
bool SplitServiceName(const std::string& fullName, ServiceName& out);

// The AppleTalk printer name of a pap URI's path: one leading "/" dropped,
// then what lies before the last "/" (all of it without one).
std::string PapNameFromPath(const std::string& path);

// The controller's host for a printer reached by scheme at uri: the
// host text InitHostName stores (empty when nothing was found).
std::string FindControllerHost(PDURIScheme scheme, const DeviceURIParts& uri, RIP& rip);
