// The SNMP layer without a network: host failures, identifiers, batching,
// wait limits and the reading of answers.
#include <gtest/gtest.h>
#include <link.h>

#include <cstring>
#include <string>
#include <vector>

#include "settings/device/device-snmp-library.h"
#include "settings/device/device-snmp.h"

namespace {

// Whether the SNMP library is among the loaded objects of the program.
bool SnmpLibraryLoaded() {
    bool found = false;
    // The callback is a plain C function pointer, so the lambda can capture nothing and gets the
    // address of found through data. Returning 0 continues the walk; any other value would end it.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            // The name can be a full path with a version suffix, so a part of it is compared. The
            // null check must come first, since strstr needs a valid string.
            if (info->dlpi_name && std::strstr(info->dlpi_name, "libnetsnmp.so")) *static_cast<bool*>(data) = true;
            return 0;
        },
        &found);
    return found;
}

// Before any test runs, as the program started.
const bool kSnmpLoadedAtStart = SnmpLibraryLoaded();

// The library comes with its cryptography libraries: a program that never
// asks a printer does not load them.
TEST(SnmpLibrary, IsLoadedByTheFirstRequestNotAtStart) {
    // The constant was filled during static initialisation, before main. Asking again here would
    // give a wrong answer if another test had already loaded the library.
    EXPECT_FALSE(kSnmpLoadedAtStart);
    const SnmpLibrary* snmp = TheSnmpLibrary();
    ASSERT_TRUE(snmp);
    EXPECT_TRUE(SnmpLibraryLoaded());
    EXPECT_EQ(TheSnmpLibrary(), snmp) << "loaded once";
}

// A library that cannot be loaded is named, so that the user learns what to
// install rather than only that the printer did not answer.
TEST(SnmpLibrary, OneThatCannotBeLoadedIsNamed) {
    std::string problem;
    std::string detail;
    EXPECT_FALSE(LoadSnmpLibrary("libtavel-no-such-snmp.so.0", problem, detail));
    EXPECT_EQ(problem, "SNMP library libtavel-no-such-snmp.so.0 cannot be loaded");
    EXPECT_NE(detail.find("libtavel-no-such-snmp.so.0"), std::string::npos) << detail;

    // Both texts still hold the failure from above, so the empty problem also shows that a
    // successful load clears what an earlier one left.
    EXPECT_TRUE(LoadSnmpLibrary(SnmpLibraryName(), problem, detail));
    EXPECT_EQ(problem, "");
    EXPECT_EQ(SnmpLibraryProblem(), "") << "the run's library loads";
}

// Seconds that the tests set by hand, so no test has to wait. The value is shared by the whole
// file and survives from test to test, which is why each test that uses it sets its own start.
int64_t gNow = 1000;
int64_t TestClock() { return gNow; }

std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

// The type is the ASN.1 tag that the agent would send: 0x02 for an integer, 0x04 for an octet
// string and 0x05 for null in the helpers below. The readers decide by this tag, so a helper with
// the wrong one would make lookups fail.
SnmpBinding Integer(const std::string& oid, int64_t value) {
    SnmpBinding b;
    b.oid = oid;
    b.type = 0x02;
    b.integer = value;
    return b;
}

SnmpBinding Octets(const std::string& oid, const std::string& bytes) {
    SnmpBinding b;
    b.oid = oid;
    b.type = 0x04;
    b.bytes = bytes;
    return b;
}

SnmpBinding Null(const std::string& oid) {
    SnmpBinding b;
    b.oid = oid;
    b.type = 0x05;
    return b;
}

}  // namespace

TEST(HostFailureCache, FailedHostIsSkippedForFifteenSeconds) {
    // A cache of its own, apart from the one shared by the process, so marks set here do not reach
    // other tests.
    HostFailureCache cache(TestClock);
    gNow = 1000;
    // An empty name is never available, while a host without any recorded result is.
    EXPECT_FALSE(cache.IsHostAvailable(""));
    EXPECT_TRUE(cache.IsHostAvailable("printer"));

    cache.MarkHostResult("printer", false);
    const struct {
        int64_t after;
        bool available;
    } cases[] = {{0, false}, {10, false}, {15, false}, {16, true}, {100, true}};
    // The failure is recorded at 1000. At 1015 the host is still skipped and at 1016 it is free,
    // so the fifteenth second belongs to the wait.
    for (const auto& c : cases) {
        gNow = 1000 + c.after;
        EXPECT_EQ(cache.IsHostAvailable("printer"), c.available) << c.after << " s after the failure";
    }
    EXPECT_TRUE(cache.IsHostAvailable("other"));

    cache.MarkHostResult("printer", true);
    // Only one second after the failure, well inside the wait: the host can be available only
    // because the success removed the old mark.
    gNow = 1001;
    EXPECT_TRUE(cache.IsHostAvailable("printer"));
}

TEST(HostRequestGuard, ForgetsTheOldFailureAndRecordsTheOutcome) {
    // The guard is given no cache and works on the one of the process, so the test has to change
    // that one's clock. The last line puts the wall clock back; otherwise later users of the cache
    // would read the frozen test time.
    HostFailureCache& cache = HostFailureCache::Process();
    cache.SetClock(TestClock);
    gNow = 5000;
    cache.MarkHostResult("guarded", false);
    {
        HostRequestGuard guard("guarded", HostRequestGuard::Form::Plain);
        // Creating the guard already drops the old failure, so the request it covers is not
        // refused because of an earlier one.
        EXPECT_TRUE(cache.IsHostAvailable("guarded"));
    }
    // ok was never set, so the end of the scope recorded a failure. A request that returns early
    // therefore counts as failed unless it sets ok first.
    EXPECT_FALSE(cache.IsHostAvailable("guarded"));
    {
        HostRequestGuard guard("guarded", HostRequestGuard::Form::Plain);
        guard.ok = true;
    }
    EXPECT_TRUE(cache.IsHostAvailable("guarded"));
    cache.SetClock(HostFailureCache::WallClock);
}

TEST(SplitHostPort, NameAndPort) {
    // Ports run from 1 to 65535 and must be digits to the end; without a colon the default of 161
    // applies. A text with several colons, such as fe80::1, is taken whole as an IPv6 address
    // without a port.
    const struct {
        const char* host;
        bool ok;
        const char* name;
        uint16_t port;
    } cases[] = {
        {"printer", true, "printer", 161},
        {"127.0.0.1:1161", true, "127.0.0.1", 1161},
        {"printer:65535", true, "printer", 65535},
        {"fe80::1", true, "fe80::1", 161},
        {"printer:0", false, "printer", 161},
        {"printer:65536", false, "printer", 161},
        {"printer:12a", false, "printer", 161},
        {"printer:", false, "printer", 161},
        {":1161", false, "", 161},
        {"", false, "", 161},
    };
    for (const auto& c : cases) {
        std::string name;
        uint16_t port = 0;
        EXPECT_EQ(SplitHostPort(c.host, 161, name, port), c.ok) << c.host;
        // Name and port are checked only after success; on failure the table promises nothing
        // about them.
        if (c.ok) {
            EXPECT_EQ(name, c.name) << c.host;
            EXPECT_EQ(port, c.port) << c.host;
        }
    }
}

TEST(MakeSnmpTarget, TimeOutsAndRetriesFollowTheBatchCount) {
    // The step lies between two and three batches: up to two wait 1.5 s with two retries, from
    // three on it is 4 s with three retries. Times are in microseconds.
    const struct {
        std::size_t batches;
        long timeout;
        int retries;
    } cases[] = {{1, 1500000, 2}, {2, 1500000, 2}, {3, 4000000, 3}, {10, 4000000, 3}};
    for (const auto& c : cases) {
        const SnmpTarget target = MakeSnmpTarget("printer", c.batches, "public");
        EXPECT_EQ(target.timeoutMicroseconds, c.timeout) << c.batches;
        EXPECT_EQ(target.retries, c.retries) << c.batches;
        EXPECT_EQ(target.community, "public") << c.batches;
    }
}

TEST(MakeSnmpTarget, PeerNamesTheTransportAndPort) {
    EXPECT_EQ(MakeSnmpTarget("printer", 1, "public").peer, "udp:printer:161");
    EXPECT_EQ(MakeSnmpTarget("127.0.0.1:1161", 1, "public").peer, "udp:127.0.0.1:1161");
    // An IPv6 address needs its own transport name and brackets, or its colons could not be told
    // from the one before the port.
    EXPECT_EQ(MakeSnmpTarget("fe80::1", 1, "public").peer, "udp6:[fe80::1]:161");
    // A host text cannot pick another transport: "tcp" is read as a name.
    EXPECT_EQ(MakeSnmpTarget("tcp:9", 1, "public").peer, "udp:tcp:9");
    // A host that cannot be split gives an empty peer, which is how a caller learns of the bad
    // name.
    EXPECT_EQ(MakeSnmpTarget("printer:x", 1, "public").peer, "");
    EXPECT_EQ(MakeSnmpTarget("", 1, "public").peer, "");
}

TEST(MakeIndexedOid, JoinsOnlyAtOneDot) {
    // The dot may come from either side, but exactly one must be there. Whatever breaks a rule
    // gives an empty identifier, which IsValidItem then refuses, so a bad join does not turn into
    // a request for another cell.
    const struct {
        const char* prefix;
        const char* row;
        const char* oid;
    } cases[] = {
        {"1.3.6.1.4.1.57021.1.1.1.5.6.2.1.8.", "3", "1.3.6.1.4.1.57021.1.1.1.5.6.2.1.8.3"},
        {"1.3.6.1", ".7", "1.3.6.1.7"},
        {"1.3.6.1.", "0", "1.3.6.1.0"},
        {"1.3.6.1", "7", ""},       // no dot at the seam
        {"1.3.6.1.", ".7", ""},     // two dots
        {"1.3.6.1", ".", ""},       // ends with a dot
        {"", "7", ""},              // no prefix
        {"0.3.6.1.", "7", ""},      // prefix starting with 0
        {"1.3.6.1.", "", ""},       // no row
    };
    for (const auto& c : cases) EXPECT_EQ(MakeIndexedOid(c.prefix, c.row), c.oid) << c.prefix << " + " << c.row;
}

TEST(SnmpRequestItem, ColumnItemsAskForTheRowBefore) {
    const SnmpRequestItem item = MakeColumnItem("1.3.6.1.4.1.57021.1.1.1.5.6.2.1.8.", 1, 4);
    EXPECT_EQ(item.expectedOid, "1.3.6.1.4.1.57021.1.1.1.5.6.2.1.8.1");
    // GETNEXT answers with the first cell after the one named, so asking for row 0 brings row 1.
    // The expected identifier is kept beside it to tell whether the answer really is that row.
    EXPECT_EQ(item.requestOid, "1.3.6.1.4.1.57021.1.1.1.5.6.2.1.8.0");
    EXPECT_TRUE(IsValidItem(item));
}

TEST(SnmpRequestItem, EstimateIsTheLargestMeasureAndAtLeastFour) {
    // The estimate is the largest of the identifier's text length, the maximum length and 4. The
    // second case has 35 characters against a maximum of 4, so 35 counts; the fourth has 2 + 600 =
    // 602.
    const struct {
        SnmpRequestItem item;
        uint32_t estimate;
    } cases[] = {
        {{"1.3", "1.2", 1}, 4},
        {{"1.3.6.1.4.1.57021.1.1.1.5.6.2.1.8.1", "1.3.6.1.4.1.57021.1.1.1.5.6.2.1.8.0", 4}, 35},
        {{"1.3", "1.2", 512}, 512},
        {{"1." + Repeat('5', 600), "1.2", 4}, 602},
        {{"1.3", "1.2", 4095}, 4095},
    };
    for (const auto& c : cases) EXPECT_EQ(EstimateItemSize(c.item), c.estimate) << c.item.expectedOid.size();
}

TEST(PackSnmpBatches, FiveItemsOf512ToABatch) {
    std::vector<SnmpRequestItem> items(50, SnmpRequestItem{"1.3.6.1.5", "1.3.6.1.4", 512});
    const auto batches = PackSnmpBatches(items);
    ASSERT_EQ(batches.size(), 10u);
    for (const auto& batch : batches) EXPECT_EQ(batch.size(), 5u);
    // A batch holds positions in the item list, not copies. Five items make 2,560 and a sixth
    // would reach 3,072, one over the limit, so the second batch starts at position 5.
    EXPECT_EQ(batches[1].front(), 5u);
}

TEST(PackSnmpBatches, InvalidItemsAreSkippedAndOversizedOnesGoAlone) {
    // Refused are a length of 4096, a length of 0 and an item that lacks either identifier. That
    // leaves positions 0, 5 and 6.
    const std::vector<SnmpRequestItem> items = {
        {"1.3.1", "1.3.0", 4},    {"1.3.2", "1.3.1", 4096}, {"", "1.3.2", 4}, {"1.3.4", "", 4},
        {"1.3.5", "1.3.4", 0},    {"1.3.6", "1.3.5", 4095}, {"1.3.7", "1.3.6", 4},
    };
    const auto batches = PackSnmpBatches(items);
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0], std::vector<std::size_t>{0});
    // 4,095 is above the batch limit but still a valid length, so the item is sent in a batch of
    // its own rather than dropped.
    EXPECT_EQ(batches[1], std::vector<std::size_t>{5});
    // The last item would fit beside the first one, but a closed batch is not opened again, so the
    // order of the items is kept.
    EXPECT_EQ(batches[2], std::vector<std::size_t>{6});
    EXPECT_TRUE(PackSnmpBatches({}).empty());
    EXPECT_TRUE(PackSnmpBatches({items[1], items[2]}).empty());
}

TEST(PackSnmpBatches, OneBatchUpToTheLimit) {
    // 3,071 in all: one batch; 3,072 are two.
    std::vector<SnmpRequestItem> items = {{"1.3.1", "1.3.0", 3066}, {"1.3.2", "1.3.1", 4}};  // 3,066 + 5
    EXPECT_EQ(PackSnmpBatches(items).size(), 1u);
    // 3,067 + 5 = 3,072. The second item counts as 5 and not 4, because its identifier has five
    // characters.
    items[0].maxLength = 3067;
    EXPECT_EQ(PackSnmpBatches(items).size(), 2u);
}

TEST(AsyncWaitLimitMs, FiveHundredEachWithinBounds) {
    // The limit is 500 ms for each pending request, held between 1,500 and 60,000. Three requests
    // just reach the lower bound, four give 2,000, and 1,000 would give 500,000 but are cut to
    // 60,000.
    const struct {
        int32_t pending;
        uint32_t limit;
    } cases[] = {{0, 1500}, {1, 1500}, {2, 1500}, {3, 1500}, {4, 2000}, {10, 5000}, {120, 60000}, {1000, 60000}};
    for (const auto& c : cases) EXPECT_EQ(AsyncWaitLimitMs(c.pending), c.limit) << c.pending;
}

TEST(CollectBatchResults, KeepsOnlyExactIdentifiersOnce) {
    const std::vector<std::string> expected = {"1.3.6.1", "1.3.6.2", "1.3.6.3", "1.3.6.4"};
    // Row 2 is missing: its GETNEXT lands on row 3, and row 3's own GETNEXT
    // answers row 3 again; row 4's answer lies in another column.
    const std::vector<SnmpBinding> answer = {Integer("1.3.6.1", 10), Integer("1.3.6.3", 30),
                                             Integer("1.3.6.3", 30), Integer("1.3.7.1", 99), Octets("", "x")};
    SnmpResultList results;
    // The result tells that an answer came, not that it was complete: two of the four expected
    // rows are missing and it is still true.
    EXPECT_TRUE(CollectBatchResults(answer, results, expected));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].oid, "1.3.6.1");
    EXPECT_EQ(results[1].oid, "1.3.6.3");

    // An empty answer is a failure, and it leaves the values collected before untouched.
    EXPECT_FALSE(CollectBatchResults({}, results, expected));
    EXPECT_EQ(results.size(), 2u);
}

TEST(CollectBatchResults, AnEchoedErrorAnswerHidesNoLaterValue) {
    // An SNMPv1 error answer repeats the request with empty values.
    SnmpResultList results;
    // The echo counts as an answer. Lookups stop at the first binding with the wanted identifier,
    // so a null kept here would hide the 7 that the next call brings.
    EXPECT_TRUE(CollectBatchResults({Null("1.3.6.1"), Null("1.3.6.2")}, results, {"1.3.6.1", "1.3.6.2"}));
    CollectBatchResults({Integer("1.3.6.2", 7)}, results, {"1.3.6.2"});
    int32_t value = 0;
    EXPECT_TRUE(FindVbInt("1.3.6.2", results, value));
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(FindVbInt("1.3.6.1", results, value));
}

TEST(FindVb, FirstBindingDecidesAndTypesMustMatch) {
    SnmpBinding counter = Integer("1.3.4", 5);
    // The value is a number too, but only the tag 0x02 is read as an integer, so FindVbInt refuses
    // it below.
    counter.type = 0x41;  // Counter32
    // The length of 5 must be given, since a string built from the literal alone would end at the
    // zero byte and the cut at "AB" would go untested.
    const SnmpResultList results = {Integer("1.3.1", -3), Integer("1.3.1", 9),     Octets("1.3.2", std::string("AB\0CD", 5)),
                                    Octets("1.3.3", ""),  counter};
    int32_t value = 0;
    std::string text;
    EXPECT_TRUE(FindVbInt("1.3.1", results, value));
    EXPECT_EQ(value, -3);
    EXPECT_FALSE(FindVbInt("1.3.2", results, value));
    EXPECT_FALSE(FindVbInt("1.3.4", results, value));
    EXPECT_FALSE(FindVbInt("1.3.9", results, value));

    EXPECT_TRUE(FindVbString("1.3.2", results, 128, text));
    EXPECT_EQ(text, "AB");
    // An empty octet string is a value that was found, unlike a missing cell, for which the lookup
    // returns false.
    EXPECT_TRUE(FindVbString("1.3.3", results, 128, text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(FindVbString("1.3.1", results, 128, text));
}

TEST(OctetToStdString, MaximumLengthDoesNotShorten) {
    std::string text;
    // Six bytes come back whole despite a maximum of 2, so a caller with a fixed-size field has to
    // check the length itself.
    EXPECT_TRUE(OctetToStdString(Octets("1.3", "ABCDEF"), 2, text));
    EXPECT_EQ(text, "ABCDEF");
    EXPECT_FALSE(OctetToStdString(Integer("1.3", 1), 2, text));
}
