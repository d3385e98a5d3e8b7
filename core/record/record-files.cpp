// The user's own files: the configuration folder, whole-file reads and
// atomic whole-file writes.
#include "record/record-files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

// ---------------------------------------------------------------------------
// Local functions.
// ---------------------------------------------------------------------------

namespace {

// Creates folder and its missing parents, readable by the user alone.
// Returns true when folder exists afterwards.
bool MakeFolders(const std::string& folder) {
    if (folder.empty()) return true;
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
    const std::size_t slash = folder.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !MakeFolders(folder.substr(0, slash))) return false;
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

// Folder part of path ("" for a bare file name, "/" for the root's files).
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// relative inside folder, with one slash between them.
std::string JoinPath(const std::string& folder, std::string_view relative) {
    return folder + (folder.back() == '/' ? "" : "/") + std::string(relative);
}

// Writes all of data to fd; false on any error.
bool WriteAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes data into a new temporary file beside path, flushed to the disk,
// and renames it over path. Nothing of the temporary file is left behind.
bool ReplaceFile(const std::string& path, const std::string& data) {
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return false;
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

}  // namespace

std::string PDHomeFolder() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384u);
    for (;;) {
        passwd entry{};
        passwd* found = nullptr;
        const int rc = ::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found);
        if (rc == ERANGE && buffer.size() < (1u << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (rc != 0 || found == nullptr || entry.pw_dir == nullptr) return {};
        return entry.pw_dir;
    }
}

std::string PDConfigFolder(const char* xdgConfigHome, const char* home) {
    // A relative XDG_CONFIG_HOME is not valid and is ignored.
    if (xdgConfigHome && xdgConfigHome[0] == '/') return xdgConfigHome;
    const std::string folder = (home && home[0]) ? std::string(home) : PDHomeFolder();
    if (folder.empty()) return {};
    return JoinPath(folder, ".config");
}

std::string PDPathInConfigFolder(std::string_view relative) {
    const std::string folder = PDConfigFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    if (folder.empty()) return {};
    return JoinPath(folder, relative);
}

std::optional<std::string> PDReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return data;
}

bool PDWriteWholeFile(const std::string& path, const std::string& data) {
    if (!MakeFolders(FolderOf(path))) return false;
    return ReplaceFile(path, data);
}
