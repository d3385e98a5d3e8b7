// The Unix-domain socket of the settings connection.
#include "platform/connection-socket.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

// Fills address with path; false when it does not fit.
bool MakeAddress(const std::string& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() > ConnectionMaxSocketPath()) return false;
    std::memcpy(address.sun_path, path.data(), path.size());
    return true;
}

// A new stream socket, or -1.
int NewSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0); }

// Writes all of bytes; false when the peer is gone or on error.
bool WriteAll(int fd, const ConnectionBytes& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// True when the kernel's credentials of the peer on fd (SO_PEERCRED) show
// this process's effective user.
bool PeerIsOwnUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
           ConnectionPeerAllowed(peer.uid, ::geteuid());
}

// Waits until fd is readable or the time left (milliseconds, negative: no
// limit) runs out; false when it ran out.
bool WaitReadable(int fd, std::chrono::steady_clock::time_point deadline, int timeoutMs) {
    for (;;) {
        int wait = -1;
        if (timeoutMs >= 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            wait = static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
        }
        pollfd watch{fd, POLLIN, 0};
        const int ready = ::poll(&watch, 1, wait);
        if (ready < 0 && errno == EINTR) continue;
        // An error shows in the read that follows.
        return ready != 0;
    }
}

}  // namespace

std::size_t ConnectionMaxSocketPath() { return sizeof(sockaddr_un::sun_path) - 1; }

int ConnectionListen(const std::string& path) {
    sockaddr_un address;
    if (!MakeAddress(path, address)) return -1;
    const int fd = NewSocket();
    if (fd < 0) return -1;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool ConnectionPeerAllowed(uid_t peerUid, uid_t selfUid) { return peerUid == selfUid; }

int ConnectionAccept(int listenFd) {
    int fd;
    do {
        fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;

    // Only the server's own user may talk to it: the socket's folder keeps
    // others out already, and the kernel's word on the peer makes sure.
    if (!PeerIsOwnUser(fd)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int ConnectionConnect(const std::string& path) {
    sockaddr_un address;
    if (!MakeAddress(path, address)) return -1;
    const int fd = NewSocket();
    if (fd < 0) return -1;
    int status;
    do {
        status = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    } while (status != 0 && errno == EINTR);
    // The record and its passwords go only to a server of this user: a
    // socket put in the server's place by anyone else is refused.
    if (status != 0 || !PeerIsOwnUser(fd)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool ConnectionSend(int fd, uint8_t kind, const ConnectionBytes& payload) {
    const ConnectionBytes frame = ConnectionEncodeFrame(kind, payload);
    return !frame.empty() && WriteAll(fd, frame);
}

ConnectionReceiveStatus ConnectionReceive(int fd, ConnectionFrame& frame, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    ConnectionFrameReader reader;
    uint8_t buffer[16384];
    bool started = false;
    for (;;) {
        if (!WaitReadable(fd, deadline, timeoutMs)) return ConnectionReceiveStatus::TimedOut;
        // Never more than the frame still lacks, so nothing of a refused
        // payload or of the next frame is read.
        const std::size_t wanted = std::min(reader.Wanted(), sizeof buffer);
        const ssize_t n = ::read(fd, buffer, wanted);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0 && !started) return ConnectionReceiveStatus::Closed;
        if (n <= 0) return ConnectionReceiveStatus::Broken;
        started = true;
        switch (reader.Feed(buffer, static_cast<std::size_t>(n))) {
            case ConnectionFrameReader::Status::Complete:
                frame = reader.Take();
                return ConnectionReceiveStatus::Frame;
            case ConnectionFrameReader::Status::Malformed:
                return ConnectionReceiveStatus::Broken;
            case ConnectionFrameReader::Status::NeedMore:
                break;
        }
    }
}
