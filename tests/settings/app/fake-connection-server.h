// A fake print-dialog side for the tests of the connection client: a
// thread that accepts one client on a socket in a scratch folder and
// answers each request with the frames a test gives it (right and wrong
// sizes, nil answers, raiseUI, broken frames), or hangs up.
#pragma once

#include <sys/socket.h>
#include <unistd.h>

#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/connection-protocol.h"
#include "platform/connection-socket.h"
#include "temp-folder.h"

namespace fake_connection {

using Bytes = ConnectionBytes;

inline Bytes Frame(uint8_t kind, const Bytes& payload = {}) {
    Bytes frame = {kind, static_cast<uint8_t>(payload.size()), static_cast<uint8_t>(payload.size() >> 8),
                   static_cast<uint8_t>(payload.size() >> 16), static_cast<uint8_t>(payload.size() >> 24)};
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

inline Bytes Reply(ConnectionMessage request, const Bytes& payload = {}) {
    return Frame(ConnectionReplyKind(request), payload);
}

inline Bytes Answer(ConnectionMessage request, const std::optional<Bytes>& value) {
    return Reply(request, ConnectionEncodeOptional(value));
}

inline Bytes RaiseUI() { return Frame(static_cast<uint8_t>(ConnectionMessage::RaiseUI)); }

inline Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// What the fake server does on a request: send these bytes, then hang up
// when told to.
struct Response {
    Bytes bytes;
    bool hangUp = false;
};

// The print-dialog side, played by a thread: it accepts one client and
// answers each request from its table (setDelegate: the right reply unless
// the table says otherwise; a request the table lacks: hang up). It keeps
// the argument of setCoreData.
class FakeServer {
public:
    explicit FakeServer(std::map<ConnectionMessage, Response> responses) : responses_(std::move(responses)) {
        responses_.try_emplace(ConnectionMessage::SetDelegate, Response{Reply(ConnectionMessage::SetDelegate)});
        listenFd_ = ConnectionListen(Path());
        thread_ = std::thread([this] { Serve(); });
    }
    ~FakeServer() {
        HangUp();
        ::shutdown(listenFd_, SHUT_RDWR);  // wakes an accept still waiting
        thread_.join();
        ::close(listenFd_);
    }

    std::string Path() const { return folder_.Path("socket"); }

    // Sends bytes unasked, as raiseUI or a broken peer would.
    void Push(const Bytes& bytes) {
        std::lock_guard<std::mutex> lock(mutex_);
        ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }

    // Ends the connection, as a print dialog that quits.
    void HangUp() {
        std::lock_guard<std::mutex> lock(mutex_);
        if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
    }

    std::optional<Bytes> ReceivedRecord() {
        std::lock_guard<std::mutex> lock(mutex_);
        return received_;
    }

private:
    void Serve() {
        const int fd = ConnectionAccept(listenFd_);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            fd_ = fd;
        }
        ConnectionFrame frame;
        while (fd >= 0 && ConnectionReceive(fd, frame) == ConnectionReceiveStatus::Frame) {
            std::lock_guard<std::mutex> lock(mutex_);
            const auto request = static_cast<ConnectionMessage>(frame.kind);
            if (request == ConnectionMessage::SetCoreData) received_ = frame.payload;
            const auto found = responses_.find(request);
            if (found == responses_.end()) break;
            ::send(fd, found->second.bytes.data(), found->second.bytes.size(), MSG_NOSIGNAL);
            if (found->second.hangUp) break;
        }
        std::lock_guard<std::mutex> lock(mutex_);
        if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
    }

    TempFolder folder_{"tavel-connection"};
    std::map<ConnectionMessage, Response> responses_;
    int listenFd_ = -1;
    std::mutex mutex_;
    int fd_ = -1;
    std::optional<Bytes> received_;
    std::thread thread_;
};

}  // namespace fake_connection
