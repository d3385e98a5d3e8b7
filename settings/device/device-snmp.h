// The SNMP layer beneath the printer queries: targets, the record of hosts
// whose last request failed, batching of wanted table cells into GETNEXT
// requests, the exact-identifier rule for answers and the typed readers.
//
// Everything here runs on the caller's thread and returns when it is done.
// The printer host may carry a port ("host:port"); without one the standard
// SNMP port is used.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "settings/rules/rules-config-keys.h"

// ---- The library -------------------------------------------------------------

// Why the SNMP library cannot be loaded, naming it in a few words; empty
// when it can. Asking loads it, as a request would (device-snmp-library.h).
const std::string& SnmpLibraryProblem();

// ---- Host failures (shared with the job-archive client) ---------------------

// Hosts whose last request failed, with the time of that failure. A failed
// host is not asked again for 15 seconds.
class HostFailureCache {
public:
    // Seconds of the wall clock, or of a test's own clock.
    using Clock = int64_t (*)();
    static int64_t WallClock();

    explicit HostFailureCache(Clock clock = WallClock) : clock_(clock) {}

    // The cache every request of the process uses.
    static HostFailureCache& Process();

    // False for an empty host, and for a host whose failure is at most
    // 15,000 ms old (counted in whole seconds).
    bool IsHostAvailable(const std::string& host) const;
    // ok forgets the host's failure; !ok records the current time for it.
    void MarkHostResult(const std::string& host, bool ok);
    // Replaces the clock (tests).
    void SetClock(Clock clock) { clock_ = clock; }

private:
    Clock clock_;
    std::map<std::string, int64_t> failedAt_;
};

bool IsHostAvailable(const std::string& host);
void MarkHostResult(const std::string& host, bool ok);

// The scope of one request: forgets the host's old failure when made and
// records the request's outcome (the ok flag) when it goes. The SNMP form
// also makes sure the SNMP library is set up.
class HostRequestGuard {
public:
    enum class Form { Plain, Snmp };
    HostRequestGuard(std::string host, Form form);
    ~HostRequestGuard();
    HostRequestGuard(const HostRequestGuard&) = delete;
    HostRequestGuard& operator=(const HostRequestGuard&) = delete;

    bool ok = false;

private:
    std::string host_;
};

// Splits "host:port" into its name and port; a host without a port (or with
// more than one colon, an IPv6 address) keeps defaultPort. False when the
// name is empty or the port is not a number from 1 to 65535.
bool SplitHostPort(const std::string& host, uint16_t defaultPort, std::string& name, uint16_t& port);

// ---- Targets, identifiers, items -------------------------------------------

// Where and how one SNMP request goes.
struct SnmpTarget {
    std::string peer;       // "udp:NAME:PORT" (IPv6: "udp6:[NAME]:PORT"); empty for a bad host
    std::string community;  // the read community
    long timeoutMicroseconds;
    int retries;
};

// The target for host when the request has batchCount batches (a single
// GET counts as one): 1.5 s and 2 retries for one or two, 4 s and 3 retries
// for more.
SnmpTarget MakeSnmpTarget(const std::string& host, std::size_t batchCount, const std::string& community);

// Prefix and row joined into one cell identifier when exactly one of them
// supplies the dot at the seam; empty when the prefix is empty or starts with
// "0", the row is empty, the seam is wrong, or the result ends with ".".
std::string MakeIndexedOid(const std::string& prefix, const std::string& row);

// One wanted table cell.
struct SnmpRequestItem {
    std::string expectedOid;  // the cell
    std::string requestOid;   // the cell before it: its GETNEXT lands on the cell
    uint32_t maxLength;       // 4 for integers, the field size for texts
};

// The item for row of column (a prefix ending in "."): request row - 1.
SnmpRequestItem MakeColumnItem(const char* column, unsigned row, uint32_t maxLength);

// Both identifiers present and the maximum length within 1 to 4,095.
bool IsValidItem(const SnmpRequestItem& item);

// The size an item adds to a request, at least 4.
uint32_t EstimateItemSize(const SnmpRequestItem& item);

// Largest estimate of one request; a single item above it goes alone.
constexpr uint32_t kSnmpBatchLimit = 3071;

// The valid items grouped into batches, as indices into items, in order.
std::vector<std::vector<std::size_t>> PackSnmpBatches(const std::vector<SnmpRequestItem>& items);

// How long to wait for pending asynchronous batches: 500 ms each, within
// 1,500 to 60,000 ms.
uint32_t AsyncWaitLimitMs(int32_t pending);

// ---- Answers ----------------------------------------------------------------

// One variable binding taken from an answer: the identifier in dotted
// decimal, the value's ASN.1 type and its value.
struct SnmpBinding {
    std::string oid;
    uint8_t type = 0;      // ASN_INTEGER, ASN_OCTET_STR, ...
    int64_t integer = 0;   // integer types
    std::string bytes;     // octet strings, as they came
};
using SnmpResultList = std::vector<SnmpBinding>;

// Whether a binding carries a value: not a null, nor one of the exceptions
// (no such object or instance, end of view) that an error answer or a v2
// agent puts in place of a value.
bool IsAnswerBinding(const SnmpBinding& binding);

// Appends to results, in order, the answer's bindings whose identifier is
// exactly one of expected, skipping empty identifiers, repeats of the
// identifier just before and bindings without a value. False for an answer
// without bindings.
bool CollectBatchResults(const std::vector<SnmpBinding>& answer, SnmpResultList& results,
                         const std::vector<std::string>& expected);

// The text of an octet-string binding up to its first zero byte.
bool OctetToStdString(const SnmpBinding& binding, uint32_t maxLength, std::string& text);

// The first binding for oid decides: its INTEGER value, or its text.
bool FindVbInt(const std::string& oid, const SnmpResultList& results, int32_t& value);
bool FindVbString(const std::string& oid, const SnmpResultList& results, uint32_t maxLength, std::string& text);

// ---- Requests ---------------------------------------------------------------

// Every request records its host as failed when it got no answer at all,
// so that no query asks a silent printer again for 15 seconds.

// One GET of a scalar integer. True with the value when an INTEGER arrived.
// Any answer, an error answer too, counts as the host being reachable.
bool SnmpGetInt(const std::string& host, const std::string& oid, int32_t& value,
                const std::string& community = kDefaultSnmpReadCommunity);

// Reads every valid item with GETNEXT requests and appends the accepted
// bindings to results (never cleared). One batch goes synchronously, more
// go at once asynchronously and are waited for. False when the host is
// being skipped, the session could not be opened, a send failed, the wait
// ran out, or the single batch got no answer or one that held nothing.
bool SnmpGetBatched(const std::string& host, const std::vector<SnmpRequestItem>& items, SnmpResultList& results,
                    const std::string& community = kDefaultSnmpReadCommunity);
