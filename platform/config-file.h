// The settings application's configuration file as wxFileConfig text, read
// so that nothing in the file can upset the toolkit or spoil the rest of the
// file, and written so that nobody but its owner can read it.
//
// Reading keeps every entry the toolkit can take and drops the others: an
// entry line without a name, and a line that is not UTF-8 (an unreadable
// group header drops the entries under it too, as they would otherwise
// land in another group). Comments are not kept.
//
// Writing replaces the file as a whole (a new file beside it, then renamed
// over it), always with mode 0600. When the file is a symbolic link, the
// link stays and its target is replaced, provided the target is a regular
// file of the user's own; a link to anything else (another user's file, no
// file at all, not a file) is refused and nothing is written. Reading
// follows a link by the same rule. What could not be read or written is
// said on standard error, never in a window: the program may have none, or
// be on its way out.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <wx/fileconf.h>

// Fills config with the entries of the file text that can be used (see
// above). Entries already in config with the same names are replaced.
void ConfigFillFromText(wxConfigBase& config, std::string_view text);

// Reading takes only a regular file of at most kConfigFileMaxBytes, or a
// link to a regular file of the user's own, and never waits: a folder, a
// FIFO or a device in its place (or a link to one, or to nothing) gives no
// text, and the program starts with the defaults.
constexpr std::size_t kConfigFileMaxBytes = std::size_t{1} << 20;

// How reading the file ended.
enum class ConfigReadStatus {
    Read,      // text holds the file's text
    Missing,   // there is no file at path (a first start)
    Refused,   // not a regular file, or a link to what is not a regular file of the user's own
    TooLarge,  // a regular file of more than kConfigFileMaxBytes
    Failed,    // the file could not be opened or read
};

// What reading the file at path gave; text is empty unless it was Read.
struct ConfigFileText {
    ConfigReadStatus status;
    std::string text;
    std::string why;  // unless Read or Missing, what is wrong with the file, said of its path
};

// Reads the file at path (see above).
ConfigFileText ConfigFileLoad(const std::string& path);

// The configuration in the file at path, tied to no file: an empty one when
// the file is missing or cannot be used (then, with why, a line on standard
// error).
std::unique_ptr<wxFileConfig> ConfigFileRead(const std::string& path);

// How ConfigFileWrite ended.
enum class ConfigWriteStatus {
    Written,  // the file (or the link's target) holds text, mode 0600
    Refused,  // a link to what is not a regular file of the user's own, or not a file
    Failed,   // the new file could not be made, written or put in place
};

// Replaces the file at path (see above) with text.
ConfigWriteStatus ConfigFileWrite(const std::string& path, std::string_view text);

// A configuration kept in the file at path: read as ConfigFileRead reads,
// and written back as ConfigFileWrite writes by Flush, and when it goes,
// whenever its text differs from what was read or last written, or the
// file is open to others.
class UserConfigFile : public wxFileConfig {
public:
    explicit UserConfigFile(const std::string& path);
    ~UserConfigFile() override;
    UserConfigFile(const UserConfigFile&) = delete;
    UserConfigFile& operator=(const UserConfigFile&) = delete;

    // Writes the file when the entries changed; false (with a line on
    // standard error that says why) when it could not be written.
    bool Flush(bool currentOnly = false) override;

    // The file's text as it would be written now.
    std::string Text();

private:
    ConfigWriteStatus WriteIfChanged();

    std::string path_;
    std::string written_;
};

// The path of the configuration file named appName in the user's home
// folder, as wxFileConfig names a local file.
std::string ConfigFilePath(const wxString& appName);
