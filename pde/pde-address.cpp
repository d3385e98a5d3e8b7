// Controller address discovery.
#include "pde/pde-address.h"

#include <chrono>
#include <cstring>
#include <thread>

namespace {

// Names and zones are length-prefixed AppleTalk strings of fewer than 32 bytes.
constexpr std::size_t kAppleTalkNameLimit = 32;
constexpr char kAppleTalkPrinterType[] = "LaserWriter";
constexpr std::size_t kReplyBufferSize = 16384;
constexpr int kServiceTimeoutSeconds = 10;

// Replaces every CR and LF among the first count bytes by 0; true when
// there was one.
bool CutLineEnds(char* buffer, std::size_t count) {
    bool seen = false;
    for (std::size_t i = 0; i < count; ++i) {
        if (buffer[i] == '\r' || buffer[i] == '\n') {
            buffer[i] = '\0';
            seen = true;
        }
    }
    return seen;
}

// Reads the controller's reply into buffer; the bytes read, or -1 on a
// failed read. lineEnd tells whether a line end was seen.
long ReadReply(PapConnection& connection, char* buffer, bool& lineEnd) {
    std::size_t got = 0;
    lineEnd = false;
    while (got < kReplyBufferSize) {
        const long n = connection.Read(buffer + got, kReplyBufferSize - got);
        if (n < 0) return -1;
        // A read of 0 bytes ends the reply, so an answer without a line end still counts as long
        // as it does not fill the buffer.
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
        if (CutLineEnds(buffer, got)) {
            lineEnd = true;
            break;
        }
    }
    return static_cast<long>(got);
}

}  // namespace

// The device lookup runs under stopped, so a PostScript error there leads to the Unknown line
// instead of ending the job. The mark lets cleartomark drop whatever either outcome leaves on the
// stack, and flush sends the answer out at once.
const char psQueryIpString[] =
    "%!PS-Adobe-3.0 Query\r"
    "%%?BeginFeatureQuery: *IpAddr\r"
    "mark\r"
    "{/JVIPAddress /JVOptions /ProcSet findresource /getJVoptions get exec}\r"
    "stopped\r"
    "{cleartomark (Unknown) =}\r"
    "{= cleartomark }\r"
    "ifelse\r"
    "flush\r"
    "%%?EndFeatureQuery: Unknown\r";

// Every path writes *result, so result must not be null. The empty string is returned with each
// failure, but also with kFindRIPFound when the reply starts with a line end; callers have to
// check both.
std::string FindRIPsTCPadrViaPAP(AppleTalkTransport& transport, const char* name, const char* zone,
                                 FindRIPsTCPadrViaPAPResult* result) {
    if (name == nullptr || zone == nullptr || std::strlen(name) >= kAppleTalkNameLimit ||
        std::strlen(zone) >= kAppleTalkNameLimit) {
        *result = kFindRIPNotFound;
        return "";
    }

    // Exactly one printer of that name must answer.
    AppleTalkAddress address;
    if (transport.LookupEntity(name, kAppleTalkPrinterType, zone, &address, 1, 1, 4) != 1) {
        *result = kFindRIPNotFound;
        return "";
    }

    // Connect, once more after a short wait when the first attempt fails.
    std::unique_ptr<PapConnection> connection = transport.Open(address);
    if (!connection) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        connection = transport.Open(address);
    }
    if (!connection) {
        *result = kFindRIPFailed;
        return "";
    }

    // Send the query, read the first line of the answer.
    if (!connection->Write(psQueryIpString, std::strlen(psQueryIpString), true, true)) {
        *result = kFindRIPFailed;
        return "";
    }
    // The zero fill matters: a reply shorter than the buffer and without a line end is terminated
    // only by these zeros.
    std::unique_ptr<char[]> buffer(new char[kReplyBufferSize]());
    bool lineEnd = false;
    const long got = ReadReply(*connection, buffer.get(), lineEnd);
    // A full buffer without a line end has no terminating 0, and building the string from it would
    // read past the end. A failed read (-1) converts to a huge value here, so full stays false and
    // the got <= 0 test catches it.
    const bool full = static_cast<std::size_t>(got) == kReplyBufferSize && !lineEnd;
    if (got <= 0 || buffer[0] == '%' || full) {
        *result = kFindRIPFailed;
        return "";
    }
    *result = kFindRIPFound;
    return std::string(buffer.get());
}

std::string RIP::DNSLookup(const std::string& host) {
    const bool dotted = !host.empty() && host.find_first_not_of("0123456789.") == std::string::npos;
    std::string official;
    const bool found = dotted ? names_.OfficialNameOfAddress(host, official) : names_.OfficialNameOf(host, official);
    return found ? official : host;
}

std::string RIP::GetIPViaTCP(const std::string& name) {
    // Only the last underscore cuts: rip_a_print is looked up as rip_a.
    const auto underscore = name.rfind('_');
    return DNSLookup(underscore == std::string::npos ? name : name.substr(0, underscore));
}

std::string RIP::GetMDNS_IP(const std::string& domain, const std::string& type, const std::string& name) {
    if (domain.empty() || type.empty() || name.empty()) return "";
    return services_.ResolveAddress(domain, type, name, kServiceTimeoutSeconds);
}

std::string RIP::GetIPViaPAP(const std::string& name, const std::string& zone) {
    // A leading = ends the search without the TCP fallback; = is the wildcard of AppleTalk name
    // lookups.
    if (!name.empty() && name[0] == '=') return "";
    FindRIPsTCPadrViaPAPResult result = kFindRIPNotRun;
    const std::string reply = FindRIPsTCPadrViaPAP(appleTalk_, name.c_str(), zone.c_str(), &result);
    return result == kFindRIPFound && !reply.empty() ? reply : GetIPViaTCP(name);
}

// Splits from the right, so dots inside the name survive: "Press 1.2._ipp._tcp.local" gives domain
// "local.", type "_ipp._tcp." and name "Press 1.2". On false, out is untouched.
bool SplitServiceName(const std::string& fullName, ServiceName& out) {
    const std::string text = !fullName.empty() && fullName.back() == '.' ? fullName : fullName + ".";
    // Dots ending the domain, the type's two labels and the name.
    const auto domainStart = text.rfind('.', text.size() - 2);
    // The zero tests here and below also keep the next "- 1" from wrapping round to npos, which
    // would restart the search at the end of the text. An empty fullName becomes "." and stops
    // here with position 0.
    if (domainStart == std::string::npos || domainStart == 0) return false;
    const auto typeSecond = text.rfind('.', domainStart - 1);
    if (typeSecond == std::string::npos || typeSecond == 0) return false;
    const auto typeStart = text.rfind('.', typeSecond - 1);
    if (typeStart == std::string::npos || typeStart == 0) return false;
    out.domain = text.substr(domainStart + 1);
    out.type = text.substr(typeStart + 1, domainStart - typeStart);
    out.name = text.substr(0, typeStart);
    return true;
}

// Drops one leading slash and the last component: /Press/LaserWriter gives Press, while /Press
// alone stays Press.
std::string PapNameFromPath(const std::string& path) {
    std::string rest = !path.empty() && path[0] == '/' ? path.substr(1) : path;
    const auto slash = rest.rfind('/');
    return slash == std::string::npos ? rest : rest.substr(0, slash);
}

std::string FindControllerHost(PDURIScheme scheme, const DeviceURIParts& uri, RIP& rip) {
    switch (scheme) {
        case kURISchemeMdns: {
            ServiceName service;
            if (uri.hostName.empty() || !SplitServiceName(uri.hostName, service)) return "";
            return rip.GetMDNS_IP(service.domain, service.type, service.name);
        }
        case kURISchemePap:
            if (uri.path.empty()) return "";
            return rip.GetIPViaPAP(PapNameFromPath(uri.path), uri.netLocation);
        case kURISchemeLpd:
        case kURISchemeIpp:
        case kURISchemeSocket:
            // The host alone: a port or user in the net location is no part of a name.
            return rip.DNSLookup(uri.hostName);
        case kURISchemeOther:
            break;
    }
    return "";
}
