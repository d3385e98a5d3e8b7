// The requests of the SNMP layer on the SNMP library's single-session API.
//
// The library owns the sockets and the retransmissions; this file opens one
// session per request, sends GET and GETNEXT PDUs and runs the library's
// event processing on the caller's thread while asynchronous batches are
// outstanding.
#include <sys/select.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "settings/device/device-elapsed-timer.h"
#include "settings/device/device-snmp-library.h"
#include "settings/device/device-snmp.h"

// ---- Local types ------------------------------------------------------------

namespace {

// What the batches of one SnmpGetBatched call share.
struct BatchedRequest {
    std::recursive_mutex region;  // the pending count and the result list
    SnmpResultList* results = nullptr;
    int32_t pending = 0;
    bool closing = false;  // the session is being closed: handlers only return
};

// One request PDU's worth of items. The call keeps every batch until its
// session is closed, so a handler that the library calls late finds it.
struct Batch {
    BatchedRequest* request = nullptr;
    std::vector<std::string> expected;
    std::vector<std::string> requested;
    bool done = false;
};

// An open session, closed when it goes; no handle when the library or the
// session cannot be opened.
struct Session {
    const SnmpLibrary* snmp = TheSnmpLibrary();
    void* handle = nullptr;
    explicit Session(const SnmpTarget& target);
    ~Session() {
        if (handle) snmp->sessionClose(handle);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
};

// Longest slice of event processing between two looks at the pending count.
constexpr long kSliceMicroseconds = 1500000;

}  // namespace

// ---- Library set-up -----------------------------------------------------------

// Loads and sets the SNMP library up once (device-snmp-library.h).
void EnsureSnmpLibrary() { TheSnmpLibrary(); }

// ---- Identifiers and bindings ---------------------------------------------------

namespace {

// Parses a dotted decimal identifier; false for anything else.
bool ParseOid(const std::string& text, oid* out, size_t& length) {
    length = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (length == MAX_OID_LEN) return false;
        unsigned long value = 0;
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            value = value * 10 + static_cast<unsigned long>(text[i] - '0');
            if (value > 0xFFFFFFFFul) return false;
            ++i;
        }
        if (i == start) return false;
        out[length++] = static_cast<oid>(value);
        if (i == text.size()) break;
        if (text[i] != '.' || ++i == text.size()) return false;
    }
    return length >= 2;
}

// An identifier in dotted decimal without a leading dot.
std::string FormatOid(const oid* name, size_t length) {
    std::string text;
    for (size_t i = 0; i < length; ++i) {
        if (i) text += '.';
        text += std::to_string(static_cast<unsigned long>(name[i]));
    }
    return text;
}

// The answer's bindings, copied out of the PDU.
std::vector<SnmpBinding> ReadBindings(const netsnmp_pdu* pdu) {
    std::vector<SnmpBinding> bindings;
    for (const netsnmp_variable_list* v = pdu ? pdu->variables : nullptr; v; v = v->next_variable) {
        SnmpBinding binding;
        binding.oid = FormatOid(v->name, v->name_length);
        binding.type = v->type;
        switch (v->type) {
            case ASN_INTEGER:
            case ASN_COUNTER:
            case ASN_GAUGE:
            case ASN_TIMETICKS:
                if (v->val.integer) binding.integer = *v->val.integer;
                break;
            case ASN_OCTET_STR:
                if (v->val.string) binding.bytes.assign(reinterpret_cast<const char*>(v->val.string), v->val_len);
                break;
            default:
                break;
        }
        bindings.push_back(std::move(binding));
    }
    return bindings;
}

// A request PDU of the given command with one empty binding per identifier.
netsnmp_pdu* MakePdu(const SnmpLibrary& snmp, int command, const std::vector<std::string>& oids) {
    netsnmp_pdu* pdu = snmp.pduCreate(command);
    for (const std::string& text : oids) {
        oid name[MAX_OID_LEN];
        size_t length = 0;
        if (ParseOid(text, name, length)) snmp.addNullVar(pdu, name, length);
    }
    return pdu;
}

Session::Session(const SnmpTarget& target) {
    if (!snmp || target.peer.empty()) return;
    netsnmp_session settings;
    snmp->sessionInit(&settings);
    settings.version = SNMP_VERSION_1;
    settings.peername = const_cast<char*>(target.peer.c_str());
    settings.community = reinterpret_cast<u_char*>(const_cast<char*>(target.community.data()));
    settings.community_len = target.community.size();
    settings.timeout = target.timeoutMicroseconds;
    settings.retries = target.retries;
    handle = snmp->sessionOpen(&settings);
}

// A synchronous request: the answer's bindings, or false without an answer.
bool Exchange(Session& session, int command, const std::vector<std::string>& oids,
              std::vector<SnmpBinding>& answer) {
    netsnmp_pdu* response = nullptr;
    const SnmpLibrary& snmp = *session.snmp;
    const int status = snmp.sessionSynchResponse(session.handle, MakePdu(snmp, command, oids), &response);
    if (status != STAT_SUCCESS || !response) {
        if (response) snmp.freePdu(response);
        return false;
    }
    answer = ReadBindings(response);
    snmp.freePdu(response);
    return true;
}

// ---- Asynchronous batches ---------------------------------------------------------

// Completion handler of one asynchronous batch.
int OnSnmpBatchDone(int reason, netsnmp_session* /*session*/, int /*requestId*/, netsnmp_pdu* pdu, void* data) {
    Batch& batch = *static_cast<Batch*>(data);
    BatchedRequest& request = *batch.request;
    // The library also reports each retransmission; the batch is still out.
    if (request.closing || batch.done || reason == NETSNMP_CALLBACK_OP_RESEND) return 1;
    std::lock_guard<std::recursive_mutex> lock(request.region);
    batch.done = true;
    --request.pending;
    if (reason == NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE) CollectBatchResults(ReadBindings(pdu), *request.results, batch.expected);
    return 1;
}

// Lets the library handle what arrived and what timed out, waiting at most
// maxMicroseconds for something to happen (0: only what is there already).
void ProcessEvents(const Session& session, long maxMicroseconds) {
    int count = 0;
    int block = 0;
    fd_set readable;
    FD_ZERO(&readable);
    timeval wait{maxMicroseconds / 1000000, maxMicroseconds % 1000000};
    session.snmp->sessionSelectInfo(session.handle, &count, &readable, &wait, &block);
    if (maxMicroseconds == 0) wait = {0, 0};
    const int ready = ::select(count, &readable, nullptr, nullptr, &wait);
    if (ready > 0) {
        session.snmp->sessionRead(session.handle, &readable);
    } else if (ready == 0) {
        session.snmp->sessionTimeout(session.handle);
    }
}

// Runs event processing for one slice or until nothing is pending.
void ProcessSlice(const Session& session, BatchedRequest& request) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::microseconds(kSliceMicroseconds);
    for (;;) {
        {
            std::lock_guard<std::recursive_mutex> lock(request.region);
            if (request.pending == 0) return;
        }
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return;
        ProcessEvents(session, static_cast<long>(left.count()));
    }
}

// Sends every batch at once and waits for their answers; true when all of
// them came back (or timed out) within the wait limit.
bool SendAsynchronously(Session& session, std::vector<std::unique_ptr<Batch>>& batches, BatchedRequest& request) {
    for (auto& batch : batches) {
        std::lock_guard<std::recursive_mutex> lock(request.region);
        netsnmp_pdu* pdu = MakePdu(*session.snmp, SNMP_MSG_GETNEXT, batch->requested);
        if (!session.snmp->sessionAsyncSend(session.handle, pdu, OnSnmpBatchDone, batch.get())) {
            session.snmp->freePdu(pdu);
            return false;
        }
        ++request.pending;
        ProcessEvents(session, 0);
    }

    // Wait in slices while batches are outstanding and time is left.
    int32_t pending = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(request.region);
        pending = request.pending;
    }
    const uint32_t limit = AsyncWaitLimitMs(pending);
    ElapsedTimer waited;
    while (pending != 0 && waited.GetTotalMilliseconds() < limit) {
        waited.Start();
        ProcessSlice(session, request);
        waited.Stop();
        std::lock_guard<std::recursive_mutex> lock(request.region);
        pending = request.pending;
    }
    return pending == 0;
}

}  // namespace

// ---- Requests -------------------------------------------------------------------------

bool SnmpGetInt(const std::string& host, const std::string& cellOid, int32_t& value, const std::string& community) {
    if (!IsHostAvailable(host)) return false;
    HostRequestGuard guard(host, HostRequestGuard::Form::Snmp);
    Session session(MakeSnmpTarget(host, 1, community));
    if (!session.handle) return false;

    // Any answer, an error one too, shows the printer is there; none at all
    // keeps every query away from it for a while.
    std::vector<SnmpBinding> answer;
    guard.ok = Exchange(session, SNMP_MSG_GET, {cellOid}, answer);
    if (!guard.ok || answer.empty()) return false;
    if (answer.front().type != ASN_INTEGER) return false;
    value = static_cast<int32_t>(answer.front().integer);
    return true;
}

bool SnmpGetBatched(const std::string& host, const std::vector<SnmpRequestItem>& items, SnmpResultList& results,
                    const std::string& community) {
    // Batches first: no traffic for a skipped host or an empty list.
    if (!IsHostAvailable(host)) return false;
    const std::vector<std::vector<std::size_t>> packed = PackSnmpBatches(items);
    if (packed.empty()) return true;

    HostRequestGuard guard(host, HostRequestGuard::Form::Snmp);
    Session session(MakeSnmpTarget(host, packed.size(), community));
    if (!session.handle) return false;

    BatchedRequest request;
    request.results = &results;
    std::vector<std::unique_ptr<Batch>> batches;
    for (const auto& indices : packed) {
        auto batch = std::make_unique<Batch>();
        batch->request = &request;
        for (const std::size_t i : indices) {
            batch->expected.push_back(items[i].expectedOid);
            batch->requested.push_back(items[i].requestOid);
        }
        batches.push_back(std::move(batch));
    }

    // One batch waits for its answer; several go out at once.
    bool result = false;
    if (batches.size() == 1) {
        std::vector<SnmpBinding> answer;
        if (Exchange(session, SNMP_MSG_GETNEXT, batches.front()->requested, answer)) {
            result = CollectBatchResults(answer, results, batches.front()->expected);
        }
    } else {
        result = SendAsynchronously(session, batches, request);
    }

    // Closing the session cancels what is outstanding; the library then
    // calls those batches' handlers, which must leave the results alone.
    guard.ok = result;
    request.closing = true;
    session.snmp->sessionClose(session.handle);
    session.handle = nullptr;
    return result;
}
