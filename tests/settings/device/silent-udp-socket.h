// A UDP socket on 127.0.0.1 that never answers and counts what reaches it,
// for time-outs, retries and "nothing was sent".
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

class SilentUdpSocket {
public:
    SilentUdpSocket() {
        fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return;
        }
        port_ = ntohs(address.sin_port);
    }
    ~SilentUdpSocket() {
        if (fd_ >= 0) ::close(fd_);
    }
    SilentUdpSocket(const SilentUdpSocket&) = delete;
    SilentUdpSocket& operator=(const SilentUdpSocket&) = delete;

    // "127.0.0.1:PORT", or empty when the socket could not be made.
    std::string Host() const { return port_ ? "127.0.0.1:" + std::to_string(port_) : std::string(); }

    // Datagrams that arrived since the last call (they wait in the socket's
    // buffer meanwhile).
    int TakeCount() {
        int count = 0;
        char buffer[65536];
        while (::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT) >= 0) ++count;
        return count;
    }

private:
    int fd_ = -1;
    unsigned port_ = 0;
};
