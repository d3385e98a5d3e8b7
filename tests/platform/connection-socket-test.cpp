/*
 * Runs the connection over real Unix sockets in a scratch folder: listening, connecting,
 * accepting, and sending and receiving frames. The fixture holds both ends in one thread, which
 * works because the kernel queues a connection before it is accepted and buffers what is sent
 * before it is read. Some tests write raw bytes to get past the sender's own checks. The two tests
 * on foreign users fork a child that gives up root, and learn from its exit code what happened at
 * its end.
 */
#include "platform/connection-socket.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "temp-folder.h"

namespace {

constexpr uint8_t kSetCoreData = static_cast<uint8_t>(ConnectionMessage::SetCoreData);
constexpr uint8_t kCoreDataReply = ConnectionReplyKind(ConnectionMessage::GetCoreData);

// A listening socket in a scratch folder, a client connected to it and the
// server's end of that connection.
class SocketPair : public ::testing::Test {
protected:
    void SetUp() override {
        listenFd_ = ConnectionListen(SocketPath());
        ASSERT_GE(listenFd_, 0);
        // Succeeds before anyone accepts, as the connection waits in the queue of the listening
        // socket; with the order turned round, accept would block this single thread.
        client_ = ConnectionConnect(SocketPath());
        ASSERT_GE(client_, 0);
        server_ = ConnectionAccept(listenFd_);
        ASSERT_GE(server_, 0);
    }
    void TearDown() override {
        // Also runs after a SetUp that stopped halfway, when the descriptors not yet opened are
        // still -1.
        for (const int fd : {listenFd_, client_, server_}) {
            if (fd >= 0) ::close(fd);
        }
    }
    std::string SocketPath() const { return folder_.Path("s"); }

    // Writes raw bytes to the server's end, as a broken peer would.
    void WriteRaw(const ConnectionBytes& bytes) {
        ASSERT_EQ(::write(client_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    TempFolder folder_{"tavel-socket"};
    int listenFd_ = -1;
    int client_ = -1;
    int server_ = -1;
};

TEST_F(SocketPair, CarriesFramesBothWays) {
    // The send has to finish before the receive below starts, so the frame must fit in the
    // socket's buffer; a much larger one could block here for good.
    const ConnectionBytes record(kConnectionCoreDataSize, 0x42);
    ASSERT_TRUE(ConnectionSend(client_, kSetCoreData, record));
    ConnectionFrame frame;
    ASSERT_EQ(ConnectionReceive(server_, frame), ConnectionReceiveStatus::Frame);
    EXPECT_EQ(frame.kind, kSetCoreData);
    EXPECT_EQ(frame.payload, record);

    ASSERT_TRUE(ConnectionSend(server_, kCoreDataReply, ConnectionEncodeOptional(std::nullopt)));
    ASSERT_EQ(ConnectionReceive(client_, frame), ConnectionReceiveStatus::Frame);
    EXPECT_EQ(frame.kind, kCoreDataReply);
    EXPECT_EQ(frame.payload, ConnectionBytes{0});
}

TEST_F(SocketPair, TellsACloseBetweenFramesFromAFrameCutShort) {
    // The header promises 4 bytes and 2 follow, so the end of the stream falls inside a frame.
    WriteRaw({kSetCoreData, 4, 0, 0, 0, 1, 2});
    ::shutdown(client_, SHUT_WR);
    ConnectionFrame frame;
    EXPECT_EQ(ConnectionReceive(server_, frame), ConnectionReceiveStatus::Broken);

    // Shutting down the client's writing side closed one direction only, so the server can still
    // answer on the same connection.
    ASSERT_TRUE(ConnectionSend(server_, kCoreDataReply, ConnectionBytes{0}));
    ::shutdown(server_, SHUT_WR);
    EXPECT_EQ(ConnectionReceive(client_, frame), ConnectionReceiveStatus::Frame);
    // The stream now ends exactly where a new header would begin, which is an orderly close and
    // not Broken.
    EXPECT_EQ(ConnectionReceive(client_, frame), ConnectionReceiveStatus::Closed);
}

TEST_F(SocketPair, RefusesAnOverlongFrameBeforeReadingItsPayload) {
    const uint32_t length = static_cast<uint32_t>(kConnectionMaxPayload + 1);
    WriteRaw({kSetCoreData, static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8),
              static_cast<uint8_t>(length >> 16), static_cast<uint8_t>(length >> 24), 0xAA, 0xBB});
    ConnectionFrame frame;
    EXPECT_EQ(ConnectionReceive(server_, frame), ConnectionReceiveStatus::Broken);

    uint8_t rest[8];
    // Two payload bytes were written after the header, and both must still be in the socket.
    // MSG_DONTWAIT makes the check fail rather than hang if the receiver had already taken them.
    EXPECT_EQ(::recv(server_, rest, sizeof rest, MSG_DONTWAIT), 2) << "the payload stays unread";
}

TEST_F(SocketPair, SendRefusesAFrameTheKindCannotCarry) {
    EXPECT_FALSE(ConnectionSend(client_, kSetCoreData, ConnectionBytes(kConnectionMaxPayload + 1)));
    EXPECT_FALSE(ConnectionSend(client_, 0x2A, ConnectionBytes()));
}

TEST_F(SocketPair, SendToAPeerThatIsGoneFailsWithoutASignal) {
    ::close(server_);
    // Keeps TearDown from closing the same number again, which by then might belong to another
    // descriptor.
    server_ = -1;
    bool sent = true;
    // Writing to a closed peer raises SIGPIPE by default and would end the whole test process, so
    // getting as far as the check below is part of the result.
    for (int i = 0; i < 4 && sent; ++i) sent = ConnectionSend(client_, kSetCoreData, ConnectionBytes(100000));
    EXPECT_FALSE(sent);
}

TEST(ConnectionSocket, RefusesAPathTooLongForASocket) {
    // Five characters over the limit. The path must be refused, since a shortened one would name a
    // different socket.
    const std::string path = "/tmp/" + std::string(ConnectionMaxSocketPath(), 'p');
    EXPECT_EQ(ConnectionListen(path), -1);
    EXPECT_EQ(ConnectionConnect(path), -1);
}

TEST(ConnectionSocket, ConnectWithoutAServerFails) {
    TempFolder folder("tavel-socket");
    EXPECT_EQ(ConnectionConnect(folder.Path("nobody-listens")), -1);
}

TEST(ConnectionPeerAllowed, OnlyTheSameUser) {
    // The peer's user comes first and our own second. Only equality counts, so a server run by
    // root refuses an ordinary user as well.
    EXPECT_TRUE(ConnectionPeerAllowed(1000, 1000));
    EXPECT_FALSE(ConnectionPeerAllowed(1001, 1000));
    EXPECT_FALSE(ConnectionPeerAllowed(0, 1000)) << "not even the superuser";
    EXPECT_FALSE(ConnectionPeerAllowed(1000, 0));
}

// A socket connected to path with no question about who serves it, as a
// client of another user would connect; -1 on failure.
int ConnectUnchecked(const std::string& path) {
    // The braces zero the address, and copying at most one byte less than its room leaves the path
    // terminated. ConnectionConnect cannot be used by the child, as it would itself turn down a
    // server run by another user.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

constexpr uid_t kNobody = 65534;

TEST(ConnectionAccept, ClosesAPeerOfAnotherUser) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs to run as root to connect as another user";

    // A socket anybody may reach, so only the credential check stands in
    // the way.
    TempFolder folder("tavel-socket");
    const std::string path = folder.Path("open");
    // The other user must be able to pass through the folder to reach the socket, and on Linux
    // needs write permission on the socket itself to connect, hence the second chmod.
    ASSERT_EQ(::chmod(folder.Path("").c_str(), 0777), 0);
    const int listenFd = ConnectionListen(path);
    ASSERT_GE(listenFd, 0);
    ASSERT_EQ(::chmod(path.c_str(), 0777), 0);

    // The other user connects and reports whether the server hung up on it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first, because after setuid the process no longer has the right to change
        // it. Leaving through _exit keeps the child from running the parent's cleanup, such as
        // removing the folder.
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
        const int fd = ConnectUnchecked(path);
        if (fd < 0) ::_exit(4);
        ConnectionFrame frame;
        ::_exit(ConnectionReceive(fd, frame) == ConnectionReceiveStatus::Closed ? 0 : 5);
    }
    // The accept itself returns -1, and the child can only finish once its connection is closed,
    // so this must come before waitpid.
    EXPECT_EQ(ConnectionAccept(listenFd), -1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "3: no setuid, 4: no connect, 5: not closed";
    ::close(listenFd);
}

TEST(ConnectionConnect, RefusesAServerOfAnotherUser) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs to run as root to serve as another user";

    // Another user serves a socket in a folder anybody may reach, as one
    // who took the place of the real server would.
    TempFolder folder("tavel-socket");
    const std::string path = folder.Path("open");
    ASSERT_EQ(::chmod(folder.Path("").c_str(), 0777), 0);
    // The pipe orders the two processes: the parent waits for one byte, which the child writes
    // only once its socket is listening and reachable.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
        // Called after the change of user, so that the socket belongs to the other user; the open
        // folder lets that user create it there.
        const int listenFd = ConnectionListen(path);
        if (listenFd < 0 || ::chmod(path.c_str(), 0777) != 0) ::_exit(4);
        if (::write(ready[1], "r", 1) != 1) ::_exit(5);
        // Whatever the client sends is what the other user would get.
        const int fd = ::accept(listenFd, nullptr, nullptr);
        // A read of 0 bytes means the client closed without sending anything; a byte received, or
        // a failure, gives code 6.
        char byte;
        ::_exit(fd >= 0 && ::read(fd, &byte, 1) == 0 ? 0 : 6);
    }
    ::close(ready[1]);
    char byte;
    // The parent has closed its own writing end, so if the child dies early this read returns 0
    // instead of waiting for ever.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the other user's server did not start";
    ::close(ready[0]);

    const int fd = ConnectionConnect(path);
    EXPECT_EQ(fd, -1);
    // Were the connection wrongly accepted, closing it still lets the child's read end, so that
    // waitpid below does not hang.
    if (fd >= 0) ::close(fd);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "6: the client sent something to the other user";
}

}  // namespace
