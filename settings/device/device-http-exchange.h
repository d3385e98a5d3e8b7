// One GET request over HTTP/1.0 to a printer's web server, with one
// deadline for the whole exchange: resolving, connecting, sending, the
// answer's head and its body. A peer that is slow, silent or sends without
// end cannot hold the caller past it.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "settings/device/device-http-head.h"

// How long one exchange may take from start to end.
constexpr std::chrono::milliseconds kHttpExchangeLimit{5000};

// How a step of the exchange ended.
enum class HttpEnd {
    Answered,  // the head, or the body bytes asked for, arrived
    Closed,    // no connection, or the peer closed before the head was whole
    TimedOut,  // the deadline passed first
    Refused,   // the head broke the reader's bounds or was not HTTP
};

class HttpExchange {
public:
    // Connects to host ("name" or "name:port"; without a port the system's
    // port of the HTTP service, or 80) and sends "GET /path". The deadline
    // starts here.
    HttpExchange(const std::string& host, const std::string& path,
                 std::chrono::milliseconds limit = kHttpExchangeLimit);
    ~HttpExchange();
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;

    // Whether the connection was made and the request sent.
    bool Connected() const { return fd_ >= 0; }

    // Reads the head of the final answer into head.
    HttpEnd ReadHead(HttpAnswerHead& head);

    // Appends the body to body until it holds count bytes or the peer ends
    // it (Answered either way); the bytes past count are not read.
    HttpEnd ReadBody(std::string& body, std::size_t count);

private:
    // Waits until the socket is ready for events; false when the deadline
    // passes first.
    bool WaitFor(short events) const;
    // Receives up to size bytes: their count, 0 at the end, -1 when the
    // deadline passed or the connection broke.
    long Receive(char* buffer, std::size_t size, bool& timedOut);
    bool Send(const std::string& bytes);

    std::chrono::steady_clock::time_point deadline_;
    int fd_ = -1;
    std::string early_;  // body bytes that came with the head
};
