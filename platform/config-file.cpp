// Reading and writing the settings application's configuration file.
#include "platform/config-file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <wx/log.h>
#include <wx/mstream.h>

#include "record/record-utf8.h"

namespace {

// Local helpers: reading

// True when line is well-formed UTF-8 without a zero byte.
bool IsCleanUTF8(std::string_view line) {
    std::size_t at = 0;
    char32_t character = 0;
    while (at < line.size()) {
        if (!PDNextUTF8Char(line, at, character) || character == 0) return false;
    }
    return true;
}

// The line without its leading spaces and tabs.
std::string_view SkipBlanks(std::string_view line) {
    const std::size_t start = line.find_first_not_of(" \t");
    return start == std::string_view::npos ? std::string_view() : line.substr(start);
}

// True when the line is an entry the toolkit takes: a name that starts with
// a printable ASCII character (so it cannot end up empty, whatever the
// toolkit trims or unescapes), then "=" and the value.
bool IsUsableEntry(std::string_view line) {
    const std::string_view text = SkipBlanks(line);
    if (text.empty() || text.find('=') == std::string_view::npos) return false;
    const char first = text.front();
    if (first < 0x21 || first > 0x7E) return false;
    return std::string_view("[=\\;#").find(first) == std::string_view::npos;
}

bool IsGroupHeader(std::string_view line) {
    const std::string_view text = SkipBlanks(line);
    return !text.empty() && text.front() == '[';
}

// True for a name the configuration can hold as one step of a path.
bool IsPlainName(const wxString& name) {
    return !name.empty() && name != "." && name != ".." && name.Find('/') == wxNOT_FOUND;
}

// Copies the entries of from's group at path (absolute, "" for the root),
// and of every group below it, into the same places of to.
void CopyGroup(wxFileConfig& from, wxConfigBase& to, const wxString& path) {
    from.SetPath(path.empty() ? wxString("/") : path);
    wxString name;
    long index = 0;
    for (bool more = from.GetFirstEntry(name, index); more; more = from.GetNextEntry(name, index)) {
        wxString value;
        if (IsPlainName(name) && from.Read(name, &value)) to.Write(path + "/" + name, value);
    }
    std::vector<wxString> groups;
    for (bool more = from.GetFirstGroup(name, index); more; more = from.GetNextGroup(name, index)) {
        if (IsPlainName(name)) groups.push_back(name);
    }
    for (const wxString& group : groups) CopyGroup(from, to, path + "/" + group);
}

// Lets the toolkit read one group's block (its header, if any, and its
// entry lines) and copies what it read into to. One header per block: the
// toolkit cannot take the same group's header twice in one text.
void CopyBlock(const std::string& block, wxConfigBase& to) {
    if (block.empty()) return;
    wxMemoryInputStream input(block.data(), block.size());
    wxFileConfig parsed(input, wxConvUTF8);
    parsed.SetExpandEnvVars(false);
    CopyGroup(parsed, to, wxString());
}

// Local helpers: the file behind the path

// The file a path stands for when read or written.
struct FileTarget {
    std::string path;             // the file itself, or the target of the link at the path
    bool missing = false;         // nothing at the path (a link to nothing is something)
    bool viaLink = false;         // the path is a link to path
    const char* why = nullptr;    // why the file cannot be used, or null
};

// What a file of this kind is, said of the path.
const char* KindText(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder";
    if (S_ISFIFO(mode)) return "is a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device";
    if (S_ISSOCK(mode)) return "is a socket";
    return "is not a file";
}

// The file to read or replace for path: path itself when it is a regular
// file or nothing, or the target of the link at path when that is a regular
// file of the user's own; otherwise why not.
FileTarget ResolveTarget(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return {path, true, false, nullptr};
        return {path, false, false, "cannot be looked at"};
    }
    if (S_ISREG(info.st_mode)) return {path, false, false, nullptr};
    if (!S_ISLNK(info.st_mode)) return {path, false, false, KindText(info.st_mode)};
    char resolved[PATH_MAX];
    if (!::realpath(path.c_str(), resolved) || ::lstat(resolved, &info) != 0) {
        return {path, false, true, "is a link to a file that does not exist"};
    }
    if (!S_ISREG(info.st_mode)) return {path, false, true, "is a link to what is not a file"};
    if (info.st_uid != ::geteuid()) return {path, false, true, "is a link to a file that is not yours"};
    return {resolved, false, true, nullptr};
}

// Closes a file descriptor when it goes.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int Fd() const { return fd_; }

private:
    int fd_;
};

// Reads at most limit + 1 bytes of fd into text; false on a read error.
bool ReadUpTo(int fd, std::size_t limit, std::string& text) {
    char buffer[16384];
    while (text.size() <= limit) {
        const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, limit + 1 - text.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

// The configuration's text at start-up; when the file cannot be used, no
// text and a line on standard error that says why.
std::string StartText(const std::string& path) {
    ConfigFileText file = ConfigFileLoad(path);
    if (!file.why.empty()) {
        std::fprintf(stderr, "Settings not read: %s %s; starting with the defaults.\n", path.c_str(),
                     file.why.c_str());
    }
    return std::move(file.text);
}

// Local helpers: writing

// Writes all of text to fd; false on error.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// True unless the file at path (or its link's target) may be read or
// written by others.
bool IsPrivate(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) != 0 || (info.st_mode & 0077) == 0;
}

}  // namespace

void ConfigFillFromText(wxConfigBase& config, std::string_view text) {
    // The toolkit's complaints about what it skips go nowhere: the file is
    // read before any window exists.
    wxLogNull quiet;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

    std::string block;
    bool groupReadable = true;
    while (!text.empty()) {
        // The toolkit ends a line at a carriage return too, alone or not.
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));

        // A new group starts a new block; an unreadable header leaves its
        // entries out.
        if (IsGroupHeader(line)) {
            CopyBlock(block, config);
            block.clear();
            groupReadable = IsCleanUTF8(line);
            if (groupReadable) block.append(line).append("\n");
            continue;
        }
        if (groupReadable && IsUsableEntry(line) && IsCleanUTF8(line)) block.append(line).append("\n");
    }
    CopyBlock(block, config);
}

ConfigFileText ConfigFileLoad(const std::string& path) {
    const FileTarget target = ResolveTarget(path);
    if (target.missing) return {ConfigReadStatus::Missing, {}, {}};
    if (target.why != nullptr) return {ConfigReadStatus::Refused, {}, target.why};

    // Opened without waiting for a writer or a device, and never through a
    // link put in place since the look above.
    const OpenFile file(::open(target.path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    if (file.Fd() < 0) {
        if (errno == ENOENT && !target.viaLink) return {ConfigReadStatus::Missing, {}, {}};
        return {ConfigReadStatus::Failed, {}, std::string("cannot be opened: ") + std::strerror(errno)};
    }
    struct stat info {};
    if (::fstat(file.Fd(), &info) != 0) {
        return {ConfigReadStatus::Failed, {}, std::string("cannot be looked at: ") + std::strerror(errno)};
    }
    if (!S_ISREG(info.st_mode)) return {ConfigReadStatus::Refused, {}, KindText(info.st_mode)};
    if (target.viaLink && info.st_uid != ::geteuid()) {
        return {ConfigReadStatus::Refused, {}, "is a link to a file that is not yours"};
    }
    const std::string tooLarge = "is larger than " + std::to_string(kConfigFileMaxBytes) + " bytes";
    if (static_cast<std::size_t>(info.st_size) > kConfigFileMaxBytes) return {ConfigReadStatus::TooLarge, {}, tooLarge};

    // The file may grow while it is read: the bound holds for what is read.
    std::string text;
    if (!ReadUpTo(file.Fd(), kConfigFileMaxBytes, text)) {
        return {ConfigReadStatus::Failed, {}, std::string("cannot be read: ") + std::strerror(errno)};
    }
    if (text.size() > kConfigFileMaxBytes) return {ConfigReadStatus::TooLarge, {}, tooLarge};
    return {ConfigReadStatus::Read, std::move(text), {}};
}

std::unique_ptr<wxFileConfig> ConfigFileRead(const std::string& path) {
    auto config =
        std::make_unique<wxFileConfig>(wxEmptyString, wxEmptyString, wxEmptyString, wxEmptyString, 0, wxConvUTF8);
    ConfigFillFromText(*config, StartText(path));
    return config;
}

ConfigWriteStatus ConfigFileWrite(const std::string& path, std::string_view text) {
    const FileTarget resolved = ResolveTarget(path);
    if (resolved.why != nullptr) return ConfigWriteStatus::Refused;
    const std::string& target = resolved.path;

    // A new file beside the one it replaces, closed to everyone else from
    // the start, whatever mode the old one had.
    const std::size_t slash = target.rfind('/');
    std::string temporary = target.substr(0, slash + 1) + "." + target.substr(slash + 1) + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return ConfigWriteStatus::Failed;
    bool written = ::fchmod(fd, 0600) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (written && ::rename(temporary.c_str(), target.c_str()) == 0) return ConfigWriteStatus::Written;
    ::unlink(temporary.c_str());
    return ConfigWriteStatus::Failed;
}

UserConfigFile::UserConfigFile(const std::string& path)
    : wxFileConfig(wxEmptyString, wxEmptyString, wxEmptyString, wxEmptyString, 0, wxConvUTF8), path_(path) {
    ConfigFillFromText(*this, StartText(path));
    SetPath("/");
    written_ = Text();
}

UserConfigFile::~UserConfigFile() { WriteIfChanged(); }

bool UserConfigFile::Flush(bool /*currentOnly*/) {
    switch (WriteIfChanged()) {
        case ConfigWriteStatus::Written:
            return true;
        case ConfigWriteStatus::Refused: {
            const char* why = ResolveTarget(path_).why;
            std::fprintf(stderr, "Settings not saved: %s %s.\n", path_.c_str(), why ? why : "cannot be used");
            return false;
        }
        case ConfigWriteStatus::Failed:
            std::fprintf(stderr, "Settings not saved: %s cannot be written.\n", path_.c_str());
            return false;
    }
    return false;
}

std::string UserConfigFile::Text() {
    wxMemoryOutputStream output;
    Save(output, wxConvUTF8);
    const wxStreamBuffer* buffer = output.GetOutputStreamBuffer();
    return std::string(static_cast<const char*>(buffer->GetBufferStart()), output.GetSize());
}

ConfigWriteStatus UserConfigFile::WriteIfChanged() {
    // A file someone left readable by others is written again, closed.
    const std::string text = Text();
    if (text == written_ && IsPrivate(path_)) return ConfigWriteStatus::Written;
    const ConfigWriteStatus status = ConfigFileWrite(path_, text);
    if (status == ConfigWriteStatus::Written) written_ = text;
    return status;
}

std::string ConfigFilePath(const wxString& appName) {
    return wxFileConfig::GetLocalFileName(appName, wxCONFIG_USE_LOCAL_FILE).utf8_string();
}
