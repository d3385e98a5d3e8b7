// Targets, cell identifiers, batching and the reading of answers: the parts
// of the SNMP layer that need no network.
#include "settings/device/device-snmp.h"

#include <algorithm>

#include "record/record-numbers.h"

namespace {

// ASN.1 types as the SNMP library names them (asn1.h, snmp.h).
constexpr uint8_t kAsnInteger = 0x02;
constexpr uint8_t kAsnOctetString = 0x04;
constexpr uint8_t kAsnNull = 0x05;
constexpr uint8_t kNoSuchObject = 0x80;
constexpr uint8_t kNoSuchInstance = 0x81;
constexpr uint8_t kEndOfMibView = 0x82;

constexpr uint16_t kSnmpPort = 161;
// Larger than kSnmpBatchLimit, so one valid item can exceed a whole batch; PackSnmpBatches then
// gives it a batch of its own.
constexpr uint32_t kMaxItemLength = 4095;

// Number of sub-identifiers of a dotted identifier.
uint32_t SubIdentifierCount(const std::string& oid) {
    if (oid.empty()) return 0;
    return static_cast<uint32_t>(std::count(oid.begin(), oid.end(), '.')) + 1;
}

}  // namespace

// ---- Targets ----------------------------------------------------------------------

SnmpTarget MakeSnmpTarget(const std::string& host, std::size_t batchCount, const std::string& community) {
    SnmpTarget target{std::string(), community, 1500000, 2};
    if (batchCount >= 3) {
        target.timeoutMicroseconds = 4000000;
        target.retries = 3;
    }

    // The transport is named, so that no host text can pick another one.
    std::string name;
    uint16_t port = 0;
    // A host that does not split leaves peer empty; the session then gets no handle and the
    // request fails before any traffic.
    if (!SplitHostPort(host, kSnmpPort, name, port)) return target;
    // A colon left in the name marks an IPv6 address, which needs brackets to keep its colons
    // apart from the port: "fe80::1" gives "udp6:[fe80::1]:161", "printer:1161" gives
    // "udp:printer:1161".
    const bool ipv6 = name.find(':') != std::string::npos;
    target.peer = (ipv6 ? "udp6:[" + name + "]" : "udp:" + name) + ":" + PDtoString(static_cast<unsigned int>(port));
    return target;
}

// ---- Identifiers and items ------------------------------------------------------

std::string MakeIndexedOid(const std::string& prefix, const std::string& row) {
    if (prefix.empty() || prefix[0] == '0' || row.empty()) return std::string();
    const bool prefixDot = prefix.back() == '.';
    const bool rowDot = row.front() == '.';
    // Equal flags mean no dot or two dots at the seam: "1.3" and "5" would run together as "1.35",
    // "1.3." and ".5" would give "1.3..5".
    if (prefixDot == rowDot) return std::string();
    std::string joined = prefix + row;
    if (joined.back() == '.') return std::string();
    return joined;
}

// Rows count from 1: row 1 requests index 0, whose successor is the wanted cell. Row 0 would wrap
// round in row - 1.
SnmpRequestItem MakeColumnItem(const char* column, unsigned row, uint32_t maxLength) {
    return {MakeIndexedOid(column, PDtoString(row)), MakeIndexedOid(column, PDtoString(row - 1)), maxLength};
}

bool IsValidItem(const SnmpRequestItem& item) {
    // MakeIndexedOid reports a bad join as an empty identifier, so such a cell is dropped here and
    // never requested.
    return !item.expectedOid.empty() && !item.requestOid.empty() && item.maxLength >= 1 &&
           item.maxLength <= kMaxItemLength;
}

uint32_t EstimateItemSize(const SnmpRequestItem& item) {
    // The largest figure counts, not the sum: an integer cell of length 4 with 30-character
    // identifiers is estimated at 30, a 64-byte text at 64.
    return std::max({item.maxLength, SubIdentifierCount(item.expectedOid), SubIdentifierCount(item.requestOid),
                     static_cast<uint32_t>(item.expectedOid.size()),
                     static_cast<uint32_t>(item.requestOid.size()), uint32_t{4}});
}

std::vector<std::vector<std::size_t>> PackSnmpBatches(const std::vector<SnmpRequestItem>& items) {
    std::vector<std::vector<std::size_t>> batches;
    std::vector<std::size_t> current;
    uint32_t sum = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!IsValidItem(items[i])) continue;
        const uint32_t estimate = EstimateItemSize(items[i]);
        sum += estimate;
        // The sum already includes this item. With three estimates of 1024 the third makes 3072,
        // one over the limit, and starts the next batch.
        if (current.empty() || sum <= kSnmpBatchLimit) {
            current.push_back(i);
            continue;
        }
        batches.push_back(std::move(current));
        current = {i};
        sum = estimate;
    }
    if (!current.empty()) batches.push_back(std::move(current));
    return batches;
}

uint32_t AsyncWaitLimitMs(int32_t pending) {
    // Multiplied in 64 bits, so a large count cannot overflow before the clamp: 2 batches give
    // 1000, raised to 1500; 5 give 2500; 200 give 100000, cut to 60000.
    const int64_t limit = int64_t{500} * pending;
    return static_cast<uint32_t>(std::clamp<int64_t>(limit, 1500, 60000));
}

// ---- Answers ------------------------------------------------------------------------

bool IsAnswerBinding(const SnmpBinding& binding) {
    switch (binding.type) {
        case 0:
        case kAsnNull:
        case kNoSuchObject:
        case kNoSuchInstance:
        case kEndOfMibView:
            return false;
        default:
            return true;
    }
}

bool CollectBatchResults(const std::vector<SnmpBinding>& answer, SnmpResultList& results,
                         const std::vector<std::string>& expected) {
    if (answer.empty()) return false;
    const std::string* previous = nullptr;
    for (const SnmpBinding& binding : answer) {
        const bool repeat = previous && *previous == binding.oid;
        // Set for skipped bindings too, so a repeat is judged against the direct neighbour in the
        // answer, not the last accepted one.
        previous = &binding.oid;
        if (binding.oid.empty() || repeat || !IsAnswerBinding(binding)) continue;
        // When a wanted cell does not exist, GETNEXT lands on some later identifier; the exact
        // match keeps that foreign value out of the results.
        if (std::find(expected.begin(), expected.end(), binding.oid) != expected.end()) results.push_back(binding);
    }
    return true;
}

bool OctetToStdString(const SnmpBinding& binding, uint32_t /*maxLength*/, std::string& text) {
    if (binding.type != kAsnOctetString) return false;
    text.assign(binding.bytes.c_str());
    return true;
}

namespace {

const SnmpBinding* FindBinding(const std::string& oid, const SnmpResultList& results) {
    // The returned pointer refers into results and is good only until that list changes.
    for (const SnmpBinding& binding : results) {
        if (IsAnswerBinding(binding) && binding.oid == oid) return &binding;
    }
    return nullptr;
}

}  // namespace

bool FindVbInt(const std::string& oid, const SnmpResultList& results, int32_t& value) {
    const SnmpBinding* binding = FindBinding(oid, results);
    // A first binding of another type ends the search, even if an INTEGER follows for the same
    // identifier. On false, value keeps what the caller put there.
    if (!binding || binding->type != kAsnInteger) return false;
    value = static_cast<int32_t>(binding->integer);
    return true;
}

bool FindVbString(const std::string& oid, const SnmpResultList& results, uint32_t maxLength, std::string& text) {
    const SnmpBinding* binding = FindBinding(oid, results);
    return binding && OctetToStdString(*binding, maxLength, text);
}
