// Starting the settings application and serving its connection.
#include "settings-ui/settings-ui-run.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/connection-socket.h"

extern char** environ;

namespace {

// Local state: the connection of the run in progress, for raiseUI from
// another thread; replies and raiseUI are sent under the lock so that
// their frames never interleave.
std::mutex gRunMutex;
bool gRunning = false;
int gConnection = -1;

// Local types

// The descriptor closes with the object.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { Reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    void Reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

// A private folder for the socket (mode 0700), made in the first base
// folder that is safe and whose socket path fits, and removed with the
// socket when it goes. The folder is made, entered and removed through
// descriptors, and the socket is bound through the folder's descriptor, so
// a folder renamed or replaced by someone else is never used or removed.
class SocketFolder {
public:
    explicit SocketFolder(const std::vector<std::string>& bases) {
        for (const std::string& base : bases) {
            if (MakeIn(base)) return;
        }
    }
    ~SocketFolder() {
        if (!Made()) return;
        ::unlinkat(folder_.Get(), kSocketName, 0);
        RemoveFolder();
    }
    SocketFolder(const SocketFolder&) = delete;
    SocketFolder& operator=(const SocketFolder&) = delete;

    bool Made() const { return folder_.Get() >= 0; }

    // The socket's path as the program is told it (the program checks who
    // serves there).
    std::string SocketPath() const { return path_ + "/" + kSocketName; }

    // The same socket reached through the folder's descriptor, for binding.
    std::string BindPath() const {
        return "/proc/self/fd/" + std::to_string(folder_.Get()) + "/" + kSocketName;
    }

private:
    static constexpr char kSocketName[] = "connection";
    static constexpr char kPrefix[] = "tavel-settings-";

    bool MakeIn(const std::string& base);
    void RemoveFolder();

    Descriptor base_;
    Descriptor folder_;
    std::string name_;
    std::string path_;
};

// Six random letters or digits for a folder name; empty when the system
// gives no random bytes.
std::string RandomSuffix() {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char bytes[6];
    if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) return {};
    std::string suffix;
    for (unsigned char byte : bytes) suffix += kLetters[byte % (sizeof kLetters - 1)];
    return suffix;
}

bool SocketFolder::MakeIn(const std::string& base) {
    const std::string path = base + "/" + kPrefix + "XXXXXX";
    if (path.size() + 1 + std::strlen(kSocketName) > ConnectionMaxSocketPath()) return false;

    // The base must be one where nobody else can rename what we make.
    Descriptor baseFd(::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat info {};
    if (baseFd.Get() < 0 || ::fstat(baseFd.Get(), &info) != 0 ||
        !SettingsSocketBaseSafe(info.st_uid, info.st_mode, ::geteuid()))
        return false;

    // A fresh folder under a name nobody has taken; it must be the one we
    // made: ours, a folder, and closed to everyone else.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = kPrefix + RandomSuffix();
        if (name.size() == std::strlen(kPrefix)) return false;
        if (::mkdirat(baseFd.Get(), name.c_str(), 0700) != 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        Descriptor folder(::openat(baseFd.Get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (folder.Get() < 0 || ::fstat(folder.Get(), &info) != 0 || info.st_uid != ::geteuid() ||
            (info.st_mode & 0077) != 0) {
            ::unlinkat(baseFd.Get(), name.c_str(), AT_REMOVEDIR);
            return false;
        }
        base_.Reset(::dup(baseFd.Get()));
        folder_.Reset(::dup(folder.Get()));
        name_ = name;
        path_ = base + "/" + name;
        return base_.Get() >= 0 && folder_.Get() >= 0;
    }
    return false;
}

// Removes the folder by name in the base only while that name is still the
// folder we made.
void SocketFolder::RemoveFolder() {
    struct stat made {}, named {};
    if (::fstat(folder_.Get(), &made) != 0 ||
        ::fstatat(base_.Get(), name_.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || made.st_dev != named.st_dev ||
        made.st_ino != named.st_ino)
        return;
    ::unlinkat(base_.Get(), name_.c_str(), AT_REMOVEDIR);
}

// Local helpers

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

// This process's environment with the connection variable set to socket.
std::vector<std::string> ChildEnvironment(const std::string& socket) {
    std::vector<std::string> entries;
    const std::string prefix = std::string(kConnectionVariable) + "=";
    for (char** entry = environ; entry && *entry; ++entry) {
        if (std::strncmp(*entry, prefix.c_str(), prefix.size()) != 0) entries.emplace_back(*entry);
    }
    entries.push_back(prefix + socket);
    return entries;
}

// Starts program with no arguments and the environment given; 0 when it
// could not be started.
pid_t Spawn(const std::string& program, std::vector<std::string> environment) {
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string path = program;
    char* argv[] = {path.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return 0;
    return pid;
}

// Sends a frame on the run's connection under the lock.
void SendLocked(const ConnectionFrame& frame) {
    std::lock_guard<std::mutex> lock(gRunMutex);
    if (gConnection >= 0) ConnectionSend(gConnection, frame.kind, frame.payload);
}

// Serves one request waiting on connection; false when the connection has
// ended (closed, broken or not speaking the protocol).
bool ServeOne(int connection, SettingsAnswers& answers) {
    ConnectionFrame request;
    if (ConnectionReceive(connection, request) != ConnectionReceiveStatus::Frame) return false;
    ConnectionFrame reply;
    if (!SettingsAnswerRequest(request, answers, reply)) return false;
    SendLocked(reply);
    return true;
}

// Makes connection the run's connection (-1: none).
void SetConnection(int connection) {
    std::lock_guard<std::mutex> lock(gRunMutex);
    gConnection = connection;
}

// A descriptor that becomes readable when the process pid exits; -1 when
// the kernel offers none.
int ExitDescriptor(pid_t pid) {
#ifdef SYS_pidfd_open
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    return -1;
#endif
}

// Waits for the child and returns its exit status (-1 when it did not exit).
int Reap(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// True when the child has exited (it stays unreaped).
bool HasExited(pid_t pid) {
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

// Serves the started program until it exits: accepts the first peer of this
// user, then answers its requests; a connection that ends leaves the run
// waiting for the program alone.
void Serve(pid_t pid, Descriptor& listener, SettingsAnswers& answers) {
    // A pidfd reports the exit in the same poll; without one the wait
    // looks again every tenth of a second.
    Descriptor exitWatch(ExitDescriptor(pid));
    Descriptor connection;
    for (;;) {
        pollfd fds[3] = {{exitWatch.Get(), POLLIN, 0}, {listener.Get(), POLLIN, 0}, {connection.Get(), POLLIN, 0}};
        const int ready = ::poll(fds, 3, exitWatch.Get() >= 0 ? -1 : 100);
        if (ready < 0 && errno != EINTR) break;

        if (fds[2].revents != 0 && !ServeOne(connection.Get(), answers)) {
            SetConnection(-1);
            connection.Reset();
        }
        if (fds[1].revents != 0) {
            const int peer = ConnectionAccept(listener.Get());
            if (peer >= 0) {
                // One client per run: nobody else may connect from now on.
                listener.Reset();
                connection.Reset(peer);
                SetConnection(peer);
            }
        }
        if (fds[0].revents != 0 || (exitWatch.Get() < 0 && HasExited(pid))) break;
    }

    // What the program sent before it ended is still to be read.
    while (connection.Get() >= 0 && ServeOne(connection.Get(), answers)) {
    }
    SetConnection(-1);
}

// Claims the one run of the process; false when one is in progress.
bool ClaimRun() {
    std::lock_guard<std::mutex> lock(gRunMutex);
    if (gRunning) return false;
    gRunning = true;
    return true;
}

void ReleaseRun() {
    std::lock_guard<std::mutex> lock(gRunMutex);
    gRunning = false;
}

}  // namespace

std::string SettingsProgramPath(const char* variable, const std::string& libraryPath) {
    if (IsAbsolute(variable)) return variable;
    const std::size_t slash = libraryPath.rfind('/');
    if (!IsAbsolute(libraryPath.c_str()) || slash == std::string::npos) return {};
    return libraryPath.substr(0, slash + 1) + "tavelsettings";
}

bool SettingsSocketBaseSafe(uid_t owner, mode_t mode, uid_t self) {
    if (!S_ISDIR(mode) || (owner != self && owner != 0)) return false;
    return (mode & (S_IWGRP | S_IWOTH)) == 0 || (mode & S_ISVTX) != 0;
}

std::vector<std::string> SettingsSocketBases(const char* runtimeDir, const char* tmpDir) {
    std::vector<std::string> bases;
    for (const char* base : {runtimeDir, tmpDir}) {
        if (IsAbsolute(base)) bases.emplace_back(base);
    }
    bases.emplace_back("/tmp");
    return bases;
}

SettingsRunResult RunSettingsProgram(const std::string& program, SettingsAnswers& answers) {
    SettingsRunResult result;
    if (program.empty() || !ClaimRun()) return result;

    // The socket, in a folder no other user can enter or replace.
    SocketFolder folder(SettingsSocketBases(std::getenv("XDG_RUNTIME_DIR"), std::getenv("TMPDIR")));
    Descriptor listener(folder.Made() ? ConnectionListen(folder.BindPath()) : -1);
    const pid_t pid = listener.Get() >= 0 ? Spawn(program, ChildEnvironment(folder.SocketPath())) : 0;
    if (pid > 0) {
        result.started = true;
        Serve(pid, listener, answers);
        result.exitStatus = Reap(pid);
    }
    ReleaseRun();
    return result;
}

void RaiseSettingsProgram() {
    ConnectionFrame raise;
    raise.kind = static_cast<uint8_t>(ConnectionMessage::RaiseUI);
    SendLocked(raise);
}
