// AppleTalk: finding a printer by name and exchanging data with it over
// the Printer Access Protocol.
//
// Linux has no AppleTalk transport, so the only implementation shipped
// finds nothing; the interface lets the driver's query logic run against
// a stand-in.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

// An AppleTalk network address: network, node and socket.
struct AppleTalkAddress {
    unsigned network = 0;
    unsigned node = 0;
    unsigned socket = 0;
};

// An open PAP connection.
class PapConnection {
public:
    virtual ~PapConnection() = default;
    // Sends data; endOfFile and flush end the request. False on failure.
    virtual bool Write(const char* data, std::size_t size, bool endOfFile, bool flush) = 0;
    // Reads at most capacity bytes into buffer; the count read (0 at the
    // end of the reply), or -1 on failure.
    virtual long Read(char* buffer, std::size_t capacity) = 0;
};

class AppleTalkTransport {
public:
    virtual ~AppleTalkTransport() = default;

    // Looks up the entity name:type@zone with the name-binding protocol,
    // storing at most maxAnswers addresses (retrying retries times interval
    // seconds apart); the number of answers found, which may exceed what
    // was stored.
    virtual int LookupEntity(const std::string& name, const std::string& type, const std::string& zone,
                             AppleTalkAddress* answers, int maxAnswers, int interval, int retries) = 0;

    // A connection to the printer at address, or null on failure.
    virtual std::unique_ptr<PapConnection> Open(const AppleTalkAddress& address) = 0;
};

// The transport of this platform: it has no AppleTalk, so every lookup
// finds nothing.
AppleTalkTransport& SystemAppleTalkTransport();
