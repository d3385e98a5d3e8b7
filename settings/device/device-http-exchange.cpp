// The HTTP exchange on plain non-blocking sockets, every wait bounded by
// the exchange's deadline.
#include "settings/device/device-http-exchange.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "record/record-numbers.h"
#include "settings/device/device-snmp.h"

namespace {

// ---- Local types and helpers -------------------------------------------------------

using Clock = std::chrono::steady_clock;

// Owns the list from getaddrinfo, so that each way out of the constructor frees it. The null test
// covers a host that SplitHostPort rejects before any lookup has run.
struct AddressList {
    addrinfo* first = nullptr;
    ~AddressList() {
        if (first) freeaddrinfo(first);
    }
};

constexpr std::size_t kReceiveChunk = 16384;

// Milliseconds left until deadline, rounded up; 0 when it has passed.
int MillisecondsLeft(Clock::time_point deadline) {
    // Rounding up turns a remaining 0.3 ms into 1, so 0 is returned only once the deadline has
    // been reached.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// The addresses of name at port, or at the HTTP service's port (80 when the
// system names none) for port 0.
bool Resolve(const std::string& name, uint16_t port, AddressList& addresses) {
    // AF_UNSPEC admits both IPv4 and IPv6 addresses; SOCK_STREAM keeps the list from repeating an
    // address for other socket types.
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    if (port != 0) {
        return getaddrinfo(name.c_str(), PDtoString(static_cast<unsigned int>(port)).c_str(), &hints,
                           &addresses.first) == 0;
    }
    if (getaddrinfo(name.c_str(), "http", &hints, &addresses.first) == 0) return true;
    return getaddrinfo(name.c_str(), "80", &hints, &addresses.first) == 0;
}

// A connected non-blocking socket to address, or -1.
int ConnectBefore(const addrinfo& address, Clock::time_point deadline) {
    const int fd = ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0) return -1;
    if (::connect(fd, address.ai_addr, address.ai_addrlen) == 0) return fd;
    if (errno == EINPROGRESS) {
        pollfd wait{fd, POLLOUT, 0};
        int error = 0;
        socklen_t length = sizeof error;
        // A non-blocking connect reports its outcome by making the socket writable, on failure as
        // well as on success, so SO_ERROR must be read to tell them apart.
        if (::poll(&wait, 1, MillisecondsLeft(deadline)) == 1 &&
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0) {
            return fd;
        }
    }
    ::close(fd);
    return -1;
}

}  // namespace

// ---- HttpExchange ---------------------------------------------------------------------

HttpExchange::HttpExchange(const std::string& host, const std::string& path, std::chrono::milliseconds limit)
    : deadline_(Clock::now() + limit) {
    // The name resolves with the system's own time-outs; what it used counts.
    std::string name;
    // 0 stands for "no port given". SplitHostPort refuses a written port 0, so the two cannot be
    // confused in Resolve.
    uint16_t port = 0;
    AddressList addresses;
    if (!SplitHostPort(host, 0, name, port) || !Resolve(name, port, addresses)) return;

    // Tries the addresses in the resolver's order until one connects. They share one deadline: if
    // the first is refused after 200 ms of 5000, the second has 4800 left.
    for (const addrinfo* address = addresses.first; address && fd_ < 0; address = address->ai_next) {
        if (MillisecondsLeft(deadline_) == 0) return;
        fd_ = ConnectBefore(*address, deadline_);
    }
    if (fd_ < 0) return;

    // HTTP/1.0: the server ends the body by closing, nothing is chunked.
    if (!Send("GET /" + path + " HTTP/1.0\r\nHost: " + host + "\r\nAccept: */*\r\n\r\n")) {
        ::close(fd_);
        // Makes Connected false and stops the destructor from closing the same number again, which
        // may by then belong to another descriptor.
        fd_ = -1;
    }
}

HttpExchange::~HttpExchange() {
    if (fd_ >= 0) ::close(fd_);
}

// True also when poll reports an error or hang-up; the send or recv that follows then returns the
// actual result. After a signal the time left is computed anew, so repeated interruptions cannot
// stretch the wait.
bool HttpExchange::WaitFor(short events) const {
    pollfd wait{fd_, events, 0};
    for (;;) {
        const int left = MillisecondsLeft(deadline_);
        if (left == 0) return false;
        const int ready = ::poll(&wait, 1, left);
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
}

bool HttpExchange::Send(const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        if (!WaitFor(POLLOUT)) return false;
        // MSG_NOSIGNAL makes a connection closed by the peer an EPIPE error here instead of a
        // SIGPIPE that would end the process. A short count is normal, and the loop sends the
        // rest.
        const ssize_t count = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count < 0 && errno != EAGAIN && errno != EINTR) return false;
        if (count > 0) sent += static_cast<std::size_t>(count);
    }
    return true;
}

long HttpExchange::Receive(char* buffer, std::size_t size, bool& timedOut) {
    timedOut = false;
    for (;;) {
        if (!WaitFor(POLLIN)) {
            // WaitFor returns false for a failed poll too, so the clock is read again to tell a
            // time-out from a broken connection.
            timedOut = MillisecondsLeft(deadline_) == 0;
            return -1;
        }
        const ssize_t count = ::recv(fd_, buffer, size, 0);
        if (count >= 0) return static_cast<long>(count);
        if (errno != EAGAIN && errno != EINTR) return -1;
    }
}

HttpEnd HttpExchange::ReadHead(HttpAnswerHead& head) {
    if (fd_ < 0) return HttpEnd::Closed;
    HttpHeadReader reader;
    auto buffer = std::make_unique<char[]>(kReceiveChunk);
    for (;;) {
        bool timedOut = false;
        const long count = Receive(buffer.get(), kReceiveChunk, timedOut);
        if (count <= 0) return timedOut ? HttpEnd::TimedOut : HttpEnd::Closed;
        std::size_t used = 0;
        switch (reader.Feed(buffer.get(), static_cast<std::size_t>(count), used)) {
            case HttpHeadReader::State::Incomplete:
                // Continues the for loop, not the switch: the reader keeps its state between
                // pieces, so the head may be split anywhere.
                continue;
            case HttpHeadReader::State::Refused:
                return HttpEnd::Refused;
            case HttpHeadReader::State::Complete:
                head = reader.Head();
                // The last piece may run into the body: of 1000 bytes with 300 used, 700 are kept
                // for ReadBody, since the socket will not deliver them again.
                early_.assign(buffer.get() + used, static_cast<std::size_t>(count) - used);
                return HttpEnd::Answered;
        }
    }
}

HttpEnd HttpExchange::ReadBody(std::string& body, std::size_t count) {
    // The body may already hold text; count limits only what this call appends.
    const std::size_t start = body.size();
    body.append(early_, 0, std::min(count, early_.size()));
    early_.clear();
    auto buffer = std::make_unique<char[]>(kReceiveChunk);
    while (body.size() - start < count && fd_ >= 0) {
        bool timedOut = false;
        // Never asks for more than is still missing: with count 20000 and 700 early bytes, the
        // first call asks for 16384 and, if that is filled, the next for 2916.
        const long got = Receive(buffer.get(), std::min(kReceiveChunk, count - (body.size() - start)), timedOut);
        if (timedOut) return HttpEnd::TimedOut;
        // The peer's close and a broken connection both end the body here, so the caller learns of
        // a short body only from its size.
        if (got <= 0) break;
        body.append(buffer.get(), static_cast<std::size_t>(got));
    }
    return HttpEnd::Answered;
}
