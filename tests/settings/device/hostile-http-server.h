// A web server on 127.0.0.1 that misbehaves on purpose: for every
// connection it reads the request and then plays its script (answers,
// floods or trickles), in a thread of its own, until the client goes or
// the server is destroyed.
#pragma once

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class HostileHttpServer {
public:
    // Writes to the connection; false once the client has gone.
    class Peer {
    public:
        Peer(int fd, const std::atomic<bool>& stop) : fd_(fd), stop_(stop) {}
        bool Send(const std::string& bytes) const {
            return !stop_ && ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
        }
        // Sends bytes one at a time with pause between them.
        bool Trickle(const std::string& bytes, std::chrono::milliseconds pause) const {
            for (const char c : bytes) {
                if (!Send(std::string(1, c))) return false;
                std::this_thread::sleep_for(pause);
            }
            return true;
        }

    private:
        int fd_;
        const std::atomic<bool>& stop_;
    };
    using Script = std::function<void(const Peer&)>;

    explicit HostileHttpServer(Script script) : script_(std::move(script)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 8) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return;
        }
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~HostileHttpServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (listener_ >= 0) ::close(listener_);
    }
    HostileHttpServer(const HostileHttpServer&) = delete;
    HostileHttpServer& operator=(const HostileHttpServer&) = delete;

    // "127.0.0.1:PORT", or empty when the server could not start.
    std::string Host() const { return port_ ? "127.0.0.1:" + std::to_string(port_) : std::string(); }

    // The request lines received so far.
    std::vector<std::string> RequestLines() {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

    // A script that sends answer and closes.
    static Script Answer(std::string answer) {
        return [answer](const Peer& peer) { peer.Send(answer); };
    }
    // A script that sends prefix, then piece again and again.
    static Script Flood(std::string prefix, std::string piece) {
        return [prefix, piece](const Peer& peer) {
            if (!peer.Send(prefix)) return;
            while (peer.Send(piece)) {
            }
        };
    }

private:
    void Serve() {
        while (!stop_) {
            pollfd wait{listener_, POLLIN, 0};
            if (::poll(&wait, 1, 20) != 1) continue;
            const int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) continue;
            ReadRequest(fd);
            script_(Peer(fd, stop_));
            ::close(fd);
        }
    }

    // Reads up to the request's empty line and keeps its first line.
    void ReadRequest(int fd) {
        std::string request;
        char c = 0;
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536 && ::recv(fd, &c, 1, 0) == 1) {
            request += c;
        }
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(request.substr(0, request.find("\r\n")));
    }

    Script script_;
    int listener_ = -1;
    unsigned port_ = 0;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};
