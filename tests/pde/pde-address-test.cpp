// Finding the controller's host from the printer's device URI.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "pde/pde-address.h"
#include "temp-folder.h"

namespace {

// A resolver that knows a fixed table and records what it was asked.
class FakeNames final : public NameResolver {
public:
    // Answers of forward lookups, from the name asked to its official name. A name not listed here
    // does not resolve.
    std::map<std::string, std::string> names;
    std::map<std::string, std::string> addresses;
    std::vector<std::string> asked;
    bool OfficialNameOf(const std::string& name, std::string& official) override {
        // Recorded before the table is searched, so asked also shows names that did not resolve.
        // On a miss official stays as the caller passed it.
        asked.push_back(name);
        auto it = names.find(name);
        if (it == names.end()) return false;
        official = it->second;
        return true;
    }
    bool OfficialNameOfAddress(const std::string& dotted, std::string& official) override {
        asked.push_back("reverse " + dotted);
        auto it = addresses.find(dotted);
        if (it == addresses.end()) return false;
        official = it->second;
        return true;
    }
};

class FakeServices final : public ServiceResolver {
public:
    std::string answer;
    std::string asked;
    std::string ResolveAddress(const std::string& domain, const std::string& type, const std::string& name,
                               int timeoutSeconds) override {
        // The four arguments in one string, with the name first and the domain third, for example
        // "Office|_ipp._tcp.|local.|10". It stays empty while nobody asks, which the case of an
        // empty mdns host name checks.
        asked = name + "|" + type + "|" + domain + "|" + std::to_string(timeoutSeconds);
        return answer;
    }
};

// A printer on AppleTalk: how many answer the lookup, whether connecting
// fails (how often), and the reply in pieces.
class FakeAppleTalk final : public AppleTalkTransport {
public:
    // Number of printers the lookup reports. The cases below take exactly 1 as found; 0 and 2 both
    // end as kFindRIPNotFound.
    int answers = 1;
    int failingOpens = 0;
    bool failWrite = false;
    // Each element is what one Read delivers. The text "<fail>" makes that read fail, and an empty
    // queue reads as the end of the reply.
    std::deque<std::string> reply;
    std::string written;
    int lookups = 0;
    int opens = 0;

    // Leaves the address unfilled: Open ignores it, so the counts and the last name and type are
    // enough for the tests.
    int LookupEntity(const std::string& name, const std::string& type, const std::string&, AppleTalkAddress*, int,
                     int, int) override {
        ++lookups;
        lastName = name;
        lastType = type;
        return answers;
    }
    // Defined below FakeConnection, because creating one needs the complete class.
    std::unique_ptr<PapConnection> Open(const AppleTalkAddress&) override;
    std::string lastName;
    std::string lastType;
};

class FakeConnection final : public PapConnection {
public:
    // Keeps a reference to the printer, not a copy, so the text written and the pieces read remain
    // visible in the test's object after the connection is gone.
    explicit FakeConnection(FakeAppleTalk& printer) : printer_(printer) {}
    bool Write(const char* data, std::size_t size, bool endOfFile, bool flush) override {
        printer_.written.assign(data, size);
        // Succeeds only for a write that both ends the data and flushes it. A query sent without
        // either flag would therefore fail the cases that expect kFindRIPFound.
        return !printer_.failWrite && endOfFile && flush;
    }
    long Read(char* buffer, std::size_t capacity) override {
        if (printer_.reply.empty()) return 0;
        std::string piece = printer_.reply.front();
        printer_.reply.pop_front();
        if (piece == "<fail>") return -1;
        // A piece longer than the buffer is cut and its rest is lost, since the piece has already
        // left the queue.
        const std::size_t n = std::min(capacity, piece.size());
        std::memcpy(buffer, piece.data(), n);
        return static_cast<long>(n);
    }

private:
    FakeAppleTalk& printer_;
};

std::unique_ptr<PapConnection> FakeAppleTalk::Open(const AppleTalkAddress&) {
    ++opens;
    // Counts down with each attempt: with 1 the first Open gives null and the second a connection,
    // with 2 both of the first two fail.
    if (failingOpens > 0) {
        --failingOpens;
        return nullptr;
    }
    return std::make_unique<FakeConnection>(*this);
}

// Type and domain are taken from the end, so a name may hold dots itself:
// "Floor.2._ipp._tcp.local." gives "Floor.2". A missing final dot is added to the domain, and a
// text without a name in front of the type is refused.
TEST(ServiceName, CutFromTheEnd) {
    struct Case {
        const char* full;
        bool ok;
        const char* name;
        const char* type;
        const char* domain;
    } cases[] = {
        {"Office._ipp._tcp.local.", true, "Office", "_ipp._tcp.", "local."},
        {"Floor.2._ipp._tcp.local.", true, "Floor.2", "_ipp._tcp.", "local."},
        {"Office._ipp._tcp.local", true, "Office", "_ipp._tcp.", "local."},
        {"_ipp._tcp.local.", false, "", "", ""},
        {"local.", false, "", "", ""},
        {"", false, "", "", ""},
    };
    for (const Case& c : cases) {
        ServiceName parts;
        EXPECT_EQ(SplitServiceName(c.full, parts), c.ok) << c.full;
        // A refused text says nothing about parts, so its fields are not compared.
        if (!c.ok) continue;
        EXPECT_EQ(parts.name, c.name) << c.full;
        EXPECT_EQ(parts.type, c.type) << c.full;
        EXPECT_EQ(parts.domain, c.domain) << c.full;
    }
}

// The leading slash and the last component, which is the type, are cut off; slashes between them
// belong to the name, as in "/a/b/c". A path with a single component is the name as a whole.
TEST(PapPath, PrinterName) {
    EXPECT_EQ(PapNameFromPath("/Press/LaserWriter"), "Press");
    EXPECT_EQ(PapNameFromPath("/Press"), "Press");
    EXPECT_EQ(PapNameFromPath("/a/b/c"), "a/b");
    EXPECT_EQ(PapNameFromPath("Press"), "Press");
}

struct Fakes {
    FakeNames names;
    FakeServices services;
    FakeAppleTalk appleTalk;
    // Declared last, since members are initialized in the order of declaration and this one is
    // built from the three fakes above.
    RIP rip{names, services, appleTalk};
};

TEST(ControllerHost, ByScheme) {
    struct Case {
        const char* name;
        PDURIScheme scheme;
        DeviceURIParts uri;
        const char* host;
        const char* asked;  // what the fakes were asked, by kind
    } cases[] = {
        {"socket: DNS of the host, without the port", kURISchemeSocket,
         {true, "socket", "press:9100", "", "press"}, "press.example", "press"},
        {"ipp: a name that does not resolve stays", kURISchemeIpp, {true, "ipp", "unknown", "/", "unknown"},
         "unknown", "unknown"},
        {"lpd: a dotted address in reverse", kURISchemeLpd, {true, "lpd", "10.1.2.3", "/q", "10.1.2.3"},
         "press.example", "reverse 10.1.2.3"},
        {"lpd: a dotted text that is no address stays", kURISchemeLpd, {true, "lpd", "999.1.2.3", "", "999.1.2.3"},
         "999.1.2.3", "reverse 999.1.2.3"},
        {"mdns: the service's address", kURISchemeMdns, {true, "mdns", "", "/", "Office._ipp._tcp.local."},
         "192.168.7.7", "Office|_ipp._tcp.|local.|10"},
        {"mdns: an empty host name", kURISchemeMdns, {true, "mdns", "", "/", ""}, "", ""},
        {"other schemes find nothing", kURISchemeOther, {true, "dnssd", "press", "/", "press"}, "", ""},
    };
    for (const Case& c : cases) {
        // New fakes for each case, so a question of an earlier case cannot be taken for one of
        // this case.
        Fakes fakes;
        fakes.names.names = {{"press", "press.example"}};
        fakes.names.addresses = {{"10.1.2.3", "press.example"}};
        fakes.services.answer = "192.168.7.7";
        EXPECT_EQ(FindControllerHost(c.scheme, c.uri, fakes.rip), c.host) << c.name;
        // mdns asks the service resolver, the other schemes the name resolver. Only the first name
        // question is compared, and no question at all counts as "".
        const std::string asked = c.scheme == kURISchemeMdns ? fakes.services.asked
                                  : fakes.names.asked.empty()  ? ""
                                                               : fakes.names.asked.front();
        EXPECT_EQ(asked, c.asked) << c.name;
    }
}

// Each case runs twice: through FindControllerHost for the host, including the fallback to DNS,
// and directly through the query for its result code, which FindControllerHost does not hand out.
TEST(ControllerHost, AppleTalkQuery) {
    struct Case {
        const char* name;
        int answers;
        int failingOpens;
        std::deque<std::string> reply;
        const char* host;
        FindRIPsTCPadrViaPAPResult result;
    } cases[] = {
        {"an address with CR LF", 1, 0, {"10.9.8.7\r\n"}, "10.9.8.7", kFindRIPFound},
        {"the address in two pieces", 1, 0, {"10.9.", "8.7\n"}, "10.9.8.7", kFindRIPFound},
        {"Unknown is taken as the host", 1, 0, {"Unknown\r"}, "Unknown", kFindRIPFound},
        {"a reply ended without line end", 1, 0, {"10.9.8.7"}, "10.9.8.7", kFindRIPFound},
        {"a PostScript error falls back to DNS", 1, 0, {"%%[ Error: undefined ]%%\n"}, "press.example",
         kFindRIPFailed},
        {"an empty reply falls back", 1, 0, {}, "press.example", kFindRIPFailed},
        {"a failed read falls back", 1, 0, {"<fail>"}, "press.example", kFindRIPFailed},
        {"two printers of that name count as none", 2, 0, {"10.9.8.7\n"}, "press.example", kFindRIPNotFound},
        {"no printer", 0, 0, {"10.9.8.7\n"}, "press.example", kFindRIPNotFound},
        {"the second connection attempt works", 1, 1, {"10.9.8.7\n"}, "10.9.8.7", kFindRIPFound},
        {"two failed connection attempts", 1, 2, {"10.9.8.7\n"}, "press.example", kFindRIPFailed},
    };
    for (const Case& c : cases) {
        Fakes fakes;
        fakes.names.names = {{"press", "press.example"}};
        fakes.appleTalk.answers = c.answers;
        fakes.appleTalk.failingOpens = c.failingOpens;
        fakes.appleTalk.reply = c.reply;
        // For pap the host part is the zone and the path holds name and type. When the query gives
        // no address, "press_1" is cut at its underscore to "press", which DNS knows as
        // "press.example".
        const DeviceURIParts uri{true, "pap", "Zone5", "/press_1/LaserWriter", "Zone5"};
        EXPECT_EQ(FindControllerHost(kURISchemePap, uri, fakes.rip), c.host) << c.name;
        EXPECT_EQ(fakes.appleTalk.lastName, "press_1") << c.name;
        EXPECT_EQ(fakes.appleTalk.lastType, "LaserWriter") << c.name;

        // A second printer with the same settings, because the first run has used up the reply and
        // the failing attempts.
        FakeAppleTalk again;
        again.answers = c.answers;
        again.failingOpens = c.failingOpens;
        again.reply = c.reply;
        FindRIPsTCPadrViaPAPResult result = kFindRIPNotRun;
        FindRIPsTCPadrViaPAP(again, "press_1", "Zone5", &result);
        EXPECT_EQ(result, c.result) << c.name;
    }
}

TEST(ControllerHost, QueryTextAndLimits) {
    FakeAppleTalk printer;
    printer.reply = {"10.0.0.1\n"};
    FindRIPsTCPadrViaPAPResult result = kFindRIPNotRun;
    FindRIPsTCPadrViaPAP(printer, "Press", "Zone5", &result);
    ASSERT_EQ(result, kFindRIPFound);
    // rfind with position 0 tests whether the text starts with this header.
    EXPECT_EQ(printer.written.rfind("%!PS-Adobe-3.0 Query\r%%?BeginFeatureQuery: *IpAddr\rmark\r", 0), 0u);
    // The query ends its lines with CR alone: ten of them and no LF.
    EXPECT_EQ(std::count(printer.written.begin(), printer.written.end(), '\r'), 10);
    EXPECT_EQ(printer.written.find('\n'), std::string::npos);

    // Names and zones of 32 bytes or more, and wildcards, never reach the network.
    for (const std::string& name : {std::string(32, 'n'), std::string("="), std::string("=Press")}) {
        Fakes fakes;
        fakes.rip.GetIPViaPAP(name, "Zone5");
        EXPECT_EQ(fakes.appleTalk.lookups, 0) << name;
    }
    FakeAppleTalk longName;
    // result still holds kFindRIPFound from the first query, so the value checked next was set by
    // this call.
    FindRIPsTCPadrViaPAP(longName, std::string(32, 'n').c_str(), "Zone5", &result);
    EXPECT_EQ(result, kFindRIPNotFound);
    EXPECT_EQ(longName.lookups, 0);
    Fakes wildcard;
    // A wildcard does not fall back to DNS either: the host is empty and the name resolver was not
    // asked.
    EXPECT_EQ(wildcard.rip.GetIPViaPAP("=Press", "Zone5"), "");
    EXPECT_TRUE(wildcard.names.asked.empty());
    FakeAppleTalk longZone;
    FindRIPsTCPadrViaPAP(longZone, "Press", std::string(32, 'z').c_str(), &result);
    EXPECT_EQ(result, kFindRIPNotFound);

    // A reply that fills the whole buffer without a line end is unusable.
    FakeAppleTalk flood;
    // Compare the short reply without line end in AppleTalkQuery, which is accepted because it
    // ends before the buffer is full.
    flood.reply = {std::string(16384, '1')};
    FindRIPsTCPadrViaPAP(flood, "Press", "Zone5", &result);
    EXPECT_EQ(result, kFindRIPFailed);
}

// "press_a_b" is looked up as "press_a", not as "press", and a name without an underscore is
// looked up whole.
TEST(ControllerHost, GetIPViaTCPCutsAtTheLastUnderscore) {
    Fakes fakes;
    fakes.names.names = {{"press_a", "a.example"}, {"press", "p.example"}};
    EXPECT_EQ(fakes.rip.GetIPViaTCP("press_a_b"), "a.example");
    EXPECT_EQ(fakes.rip.GetIPViaTCP("press"), "p.example");
}

// The system's resolver, asked only about this machine.
TEST(SystemDNS, Localhost) {
    FakeServices services;
    FakeAppleTalk appleTalk;
    // The name resolver is the real one; the two fakes just fill the places that DNSLookup has no
    // need of here.
    RIP rip(SystemNameResolver(), services, appleTalk);
    EXPECT_EQ(rip.DNSLookup("localhost"), "localhost");
    EXPECT_EQ(rip.DNSLookup("127.0.0.1"), "localhost");
    // 300 is no valid part of an IPv4 address, so the text comes back as it was given.
    EXPECT_EQ(rip.DNSLookup("127.0.0.300"), "127.0.0.300");
}

// Without a reachable Avahi daemon every service is unreachable at once.
// A system bus that hangs up on every client, served on a socket of the
// test's own: the resolver must reach it (a stand-in that never asks would
// not) and, finding no daemon there, answer nothing.
class HangingUpBus {
public:
    explicit HangingUpBus(const std::string& path) {
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // address was zeroed and the last byte is left out of the copy, so the path is terminated
        // even when it has to be cut.
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        const auto* named = reinterpret_cast<sockaddr*>(&address);
        // Set before the thread starts and not changed afterwards, so it needs no atomic. If any
        // of the three calls fails, no thread runs.
        ready_ = listener_ >= 0 && ::bind(listener_, named, sizeof address) == 0 &&
                 ::listen(listener_, 8) == 0;
        if (ready_) server_ = std::thread([this] { Serve(); });
    }
    // The thread is joined before the listener is closed; otherwise Serve could poll or accept on
    // a descriptor that is closed or already used for something else.
    ~HangingUpBus() {
        stop_ = true;
        if (server_.joinable()) server_.join();
        if (listener_ >= 0) ::close(listener_);
    }
    bool Ready() const { return ready_; }
    int Clients() const { return clients_; }

private:
    void Serve() {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            // Waits 50 ms at most, so the loop looks at stop_ again soon even when no client
            // comes.
            if (::poll(&waiting, 1, 50) <= 0) continue;
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            // Counted before the hang-up, so a client that sees its connection closed is already
            // in the count.
            ++clients_;
            ::close(client);
        }
    }

    int listener_ = -1;
    bool ready_ = false;
    // Written on one thread and read on the other, as is the count of clients.
    std::atomic<bool> stop_{false};
    std::atomic<int> clients_{0};
    std::thread server_;
};

TEST(Avahi, NoDaemonOnTheSystemBusFindsNothing) {
    TempFolder folder("tavel-bus");
    const std::string socket = folder.Path("system_bus_socket");
    HangingUpBus bus(socket);
    ASSERT_TRUE(bus.Ready());
    const char* saved = std::getenv("DBUS_SYSTEM_BUS_ADDRESS");
    // A copy, because setenv may invalidate the text that getenv pointed to.
    const std::string keep = saved ? saved : "";
    setenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + socket).c_str(), 1);
    EXPECT_EQ(MakeAvahiServiceResolver()->ResolveAddress("local.", "_ipp._tcp.", "Office", 10), "");
    // At least one, since the resolver may try to connect more than once.
    EXPECT_GE(bus.Clients(), 1) << "the resolver never asked the system bus";
    if (saved) {
        setenv("DBUS_SYSTEM_BUS_ADDRESS", keep.c_str(), 1);
    } else {
        unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
    }
}

}  // namespace
