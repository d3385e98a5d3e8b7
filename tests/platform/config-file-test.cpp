// The configuration file: what a damaged or hostile file gives when read
// (never a toolkit assertion, never the whole file lost for one bad line),
// and how it is written (mode 0600 every time, links kept or refused).
#include "platform/config-file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include <wx/init.h>
#include <wx/log.h>

#include "temp-folder.h"

namespace {

// Counts the toolkit's assertions instead of stopping on them.
int gAssertions = 0;
// wx calls this in place of its own handler. It returns normally, so the code that failed a check
// runs on and the test can still look at the result.
void CountAssertion(const wxString&, int, const wxString&, const wxString&, const wxString&) { ++gAssertions; }

// Member order and the two hooks fit together: initializer_ is built before SetUp runs and
// destroyed after TearDown, so the handler is both set and put back while wx is initialised.
class ConfigFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(initializer_.IsOk());
        // The counter is shared by every test in the process, so a count left by an earlier one
        // must not leak into this one.
        gAssertions = 0;
        previous_ = wxSetAssertHandler(CountAssertion);
    }
    // gtest calls this even when SetUp stopped at its first check; previous_ is then still null,
    // which wx takes as no handler at all.
    void TearDown() override { wxSetAssertHandler(previous_); }

    wxInitializer initializer_;
    wxAssertHandler_t previous_ = nullptr;
};

// The value at key, or nothing.
std::optional<std::string> ValueAt(wxConfigBase& config, const char* key) {
    wxString value;
    // Read returns false for an absent key, so an absent entry stays distinct from one with an
    // empty value.
    if (!config.Read(key, &value)) return std::nullopt;
    // Comparing UTF-8 bytes keeps the result independent of the locale the tests run in.
    return value.utf8_string();
}

// A file that cannot be opened gives an empty string. A check that some text is absent therefore
// passes for a missing file too, and needs a second check that other text is present.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& text, mode_t mode) {
    // The stream is a temporary, so it is flushed and closed at the semicolon, before the mode
    // changes.
    std::ofstream(path, std::ios::binary) << text;
    // chmod sets the exact mode whatever the umask took away at creation. A failed ASSERT here
    // leaves only this helper; the calling test goes on.
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

// Follows links, so for a link this is the mode of its target. A path that cannot be read gives 0,
// which matches none of the modes expected here.
mode_t ModeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

// ---- Reading ------------------------------------------------------------------------------

struct ReadCase {
    const char* name;
    std::string text;
    // Only the keys listed are looked up, so an additional entry in the configuration would go
    // unnoticed.
    std::map<std::string, std::optional<std::string>> expected;  // key: value, or absent
};

TEST_F(ConfigFile, ReadingKeepsWhatCanBeUsedAndSkipsTheRest) {
    // Two literals need care. The zero-byte text has an explicit length, as a plain literal would
    // end at the zero: 4 bytes for A, 6 for B with its zero, 4 for C, 14 in all. The string after
    // \x9F is split because the letter e is a hex digit and would otherwise be read as part of the
    // escape.
    const ReadCase cases[] = {
        {"an entry without a name", "Language=2\n=x\nMetric=1\n", {{"Language", "2"}, {"Metric", "1"}}},
        {"a nameless entry with blanks", "  =  x\nLanguage=2\n", {{"Language", "2"}}},
        {"a nameless entry in a group", "[Settings]\n=x\nA=1\n", {{"Settings/A", "1"}}},
        {"a name of escapes only", "\\ =x\nLanguage=2\n", {{"Language", "2"}}},
        {"the same group twice", "[Settings]\nA=1\n[Settings]\nB=2\n", {{"Settings/A", "1"}, {"Settings/B", "2"}}},
        {"the same group in other letters", "[Settings]\nA=1\n[SETTINGS]\nB=2\n", {{"Settings/A", "1"}}},
        {"the same group by another path", "[a]\nk=1\n[/a]\n=x\n[a/]\nm=2\n", {{"a/k", "1"}, {"a/m", "2"}}},
        {"one bad byte spoils only its line",
         "GLOBAL6=B\xC3\xBCro\nGLOBAL2=\xFF\x31\nGLOBAL4=Stra\xC3\x9F" "e\n",
         {{"GLOBAL6", "B\xC3\xBCro"}, {"GLOBAL2", std::nullopt}, {"GLOBAL4", "Stra\xC3\x9F" "e"}}},
        {"a zero byte spoils only its line", std::string("A=1\nB=x\0y\nC=3\n", 14),
         {{"A", "1"}, {"B", std::nullopt}, {"C", "3"}}},
        {"an unreadable group header takes its entries along",
         "A=1\n[S\xFF]\nk=1\n[T]\nm=2\n", {{"A", "1"}, {"k", std::nullopt}, {"T/m", "2"}}},
        {"a nameless entry after a lone carriage return", "Language=2\r=x\nMetric=1\n",
         {{"Language", "2"}, {"Metric", "1"}}},
        {"a byte-order mark and Windows line ends", "\xEF\xBB\xBFLanguage=3\r\nMetric=0\r\n",
         {{"Language", "3"}, {"Metric", "0"}}},
        {"lines that are no entry", "junk\n[\n]\n;comment\n#comment\nA=1\n", {{"A", "1"}}},
        {"quoted and escaped values as written", "A=\" padded \"\nB=a\\\\b\n", {{"A", " padded "}, {"B", "a\\b"}}},
        {"a value naming a variable stays as it is", "A=$HOME\n", {{"A", "$HOME"}}},
    };
    for (const ReadCase& c : cases) {
        gAssertions = 0;
        // Empty names and style 0 tie this object to no file on disk, so its entries come from the
        // text alone. Each case gets a new object, so entries cannot carry over.
        wxFileConfig config(wxEmptyString, wxEmptyString, wxEmptyString, wxEmptyString, 0, wxConvUTF8);
        // wx expands variables when a value is read, by default. Without this line A=$HOME would
        // come back as the home folder rather than as written.
        config.SetExpandEnvVars(false);
        ConfigFillFromText(config, c.text);
        EXPECT_EQ(gAssertions, 0) << c.name;
        // Two empty optionals compare equal, so a key expected as nullopt passes only when Read
        // finds no such entry.
        for (const auto& [key, value] : c.expected) EXPECT_EQ(ValueAt(config, key.c_str()), value) << c.name;
    }
}

TEST_F(ConfigFile, AMissingFileReadsAsEmpty) {
    TempFolder folder("tavel-config");
    const std::unique_ptr<wxFileConfig> config = ConfigFileRead(folder.Path("none"));
    // The argument true counts entries in subgroups as well. The pointer is used unchecked: a
    // missing file still has to give a usable, empty configuration.
    EXPECT_EQ(config->GetNumberOfEntries(true), 0u);
}

// ---- What stands at the path ------------------------------------------------------------

// Counts what reaches the toolkit's log: in the application a warning there
// is a modal box, which nothing on the way out may raise.
class CountingLog : public wxLog {
public:
    int count = 0;

protected:
    // Overriding the record step, the first one a target sees, keeps the base class from
    // formatting the message and passing it on to any output.
    void DoLogRecord(wxLogLevel, const wxString&, const wxLogRecordInfo&) override { ++count; }
};

struct HostileCase {
    const char* name;
    // Returns void because the ASSERT macros inside need a function they can leave with a bare
    // return.
    std::function<void(TempFolder&, const std::string& path)> make;  // puts it at path
    ConfigReadStatus status;
    // Follows the path directly in the message, as in "Settings not read: <path> is a folder".
    const char* why;  // in the line on standard error
};

TEST_F(ConfigFile, WhatIsNoUsableFileReadsAsTheDefaultsAndSaysWhyWithoutWaiting) {
    const HostileCase cases[] = {
        {"a folder", [](TempFolder&, const std::string& path) { ASSERT_EQ(::mkdir(path.c_str(), 0700), 0); },
         ConfigReadStatus::Refused, "is a folder"},
        {"a FIFO no one writes to",
         [](TempFolder&, const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         ConfigReadStatus::Refused, "is a FIFO"},
        {"a link to an endless device",
         [](TempFolder&, const std::string& path) { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); },
         ConfigReadStatus::Refused, "is a link to what is not a file"},
        {"a dangling link into the user's own folder",
         [](TempFolder& folder, const std::string& path) {
             ASSERT_EQ(::symlink(folder.Path("gone").c_str(), path.c_str()), 0);
         },
         ConfigReadStatus::Refused, "is a link to a file that does not exist"},
        {"a link to a folder",
         [](TempFolder& folder, const std::string& path) {
             ASSERT_EQ(::mkdir(folder.Path("sub").c_str(), 0700), 0);
             ASSERT_EQ(::symlink(folder.Path("sub").c_str(), path.c_str()), 0);
         },
         ConfigReadStatus::Refused, "is a link to what is not a file"},
        {"a file over the bound",
         [](TempFolder&, const std::string& path) {
             // The text before the padding is 11 bytes, so the file is 11 bytes over the bound. It
             // starts with a valid setting, so finding no entries later shows that the whole file
             // was dropped, not merely cut at the bound.
             WriteFile(path, "Language=2\n" + std::string(kConfigFileMaxBytes, '#'), 0600);
         },
         ConfigReadStatus::TooLarge, "is larger than"},
    };

    // A read that waits for ever ends the test instead.
    ::alarm(30);
    // The alarm covers the whole loop, not each case. SIGALRM is not handled here, so its default
    // action ends the process, for example when opening the FIFO blocks; alarm(0) after the loop
    // cancels it for the tests that follow.
    for (const HostileCase& c : cases) {
        TempFolder folder("tavel-config");
        const std::string path = folder.Path("config");
        c.make(folder, path);

        // The status is checked before capturing starts, so the text examined below comes from
        // ConfigFileRead alone.
        EXPECT_EQ(ConfigFileLoad(path).status, c.status) << c.name;
        testing::internal::CaptureStderr();
        const std::unique_ptr<wxFileConfig> config = ConfigFileRead(path);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(config->GetNumberOfEntries(true), 0u) << c.name;
        EXPECT_NE(said.find("Settings not read: " + path + " " + c.why), std::string::npos) << c.name << ": " << said;
        EXPECT_NE(said.find("starting with the defaults"), std::string::npos) << c.name << ": " << said;

        // The object is built and destroyed inside the capture, so the reason must be given
        // somewhere in its life even if nobody asks it to save.
        testing::internal::CaptureStderr();
        { UserConfigFile user(path); }
        EXPECT_NE(testing::internal::GetCapturedStderr().find(c.why), std::string::npos) << c.name;
    }
    ::alarm(0);
}

TEST_F(ConfigFile, AFileAtTheBoundAndALinkToTheUsersOwnFileAreRead) {
    TempFolder folder("tavel-config");
    const std::string path = folder.Path("config");
    const std::string text = "Language=2\n";
    // Padding of the bound less 11 bytes makes the file exactly kConfigFileMaxBytes long, so the
    // bound itself still counts as readable. The padding is one line starting with #, which reads
    // as a comment.
    WriteFile(path, text + std::string(kConfigFileMaxBytes - text.size(), '#'), 0600);
    EXPECT_EQ(ConfigFileLoad(path).status, ConfigReadStatus::Read);
    EXPECT_EQ(ValueAt(*ConfigFileRead(path), "Language"), "2");

    const std::string link = folder.Path("link");
    WriteFile(folder.Path("dotfile"), "Language=3\n", 0600);
    ASSERT_EQ(::symlink(folder.Path("dotfile").c_str(), link.c_str()), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ValueAt(*ConfigFileRead(link), "Language"), "3");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "nothing to say";
    // Nothing at the path is Missing, an ordinary first start, while a dangling link at the path
    // is Refused.
    EXPECT_EQ(ConfigFileLoad(folder.Path("none")).status, ConfigReadStatus::Missing);
}

TEST_F(ConfigFile, SettingsThatCannotBeSavedAreSaidOnStandardErrorNotInAWindow) {
    TempFolder folder("tavel-config");
    const std::string path = folder.Path("config");
    ASSERT_EQ(::symlink(folder.Path("gone").c_str(), path.c_str()), 0);
    auto* log = new CountingLog;
    // SetActiveTarget hands back the old target without deleting it, so the test holds it until it
    // is put back at the end.
    wxLog* previous = wxLog::SetActiveTarget(log);

    testing::internal::CaptureStderr();
    {
        UserConfigFile config(path);
        // Changes the configuration, so that Flush has something to save and must report failure.
        config.Write("Language", 2);
        EXPECT_FALSE(config.Flush());
    }
    // Collected after the block, so anything the destructor says is included along with what Flush
    // said.
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Settings not saved: " + path + " is a link to a file that does not exist."),
              std::string::npos)
        << said;
    // The reason has to fit the case: the target is absent, not owned by someone else.
    EXPECT_EQ(said.find("not yours"), std::string::npos) << said;
    EXPECT_EQ(log->count, 0) << "a message in the toolkit's log, a modal box in the application";
    EXPECT_NE(::access(folder.Path("gone").c_str(), F_OK), 0) << "nothing written through the link";
    // Restores the old target and deletes the counting one, which this call returns. That has to
    // come after the count is read. Only EXPECT checks stand between the two switches, so a
    // failure cannot skip this line.
    delete wxLog::SetActiveTarget(previous);
}

// ---- Writing ------------------------------------------------------------------------------

TEST_F(ConfigFile, AChangedConfigurationIsWrittenPrivatelyWhateverModeTheFileHad) {
    TempFolder folder("tavel-config");
    const std::string path = folder.Path("config");
    WriteFile(path, "GLOBAL3=secret\nLanguage=2\n", 0644);
    {
        UserConfigFile config(path);
        // Removing an entry marks the configuration as changed, so Flush rewrites the file instead
        // of leaving the old text in place.
        config.DeleteEntry("GLOBAL3");
        EXPECT_TRUE(config.Flush());
    }
    EXPECT_EQ(ModeOf(path), 0600u);
    EXPECT_EQ(ReadFile(path).find("secret"), std::string::npos);
    // Shows that the file still has its other content; the check above would also pass on an empty
    // or missing file.
    EXPECT_NE(ReadFile(path).find("Language=2"), std::string::npos);
}

TEST_F(ConfigFile, AnUnchangedConfigurationLeftReadableIsClosedOnFlush) {
    TempFolder folder("tavel-config");
    const std::string path = folder.Path("config");
    WriteFile(path, "GLOBAL3=secret\n", 0644);
    UserConfigFile config(path);
    // Nothing was changed, yet Flush must still tighten 0644 to 0600. The object is alive during
    // the checks below, so it is Flush, not the destructor, that did it.
    EXPECT_TRUE(config.Flush());
    EXPECT_EQ(ModeOf(path), 0600u);
    EXPECT_NE(ReadFile(path).find("GLOBAL3=secret"), std::string::npos) << "what it held stays";
}

TEST_F(ConfigFile, ALinkToTheUsersOwnFileStaysAndItsTargetIsWritten) {
    TempFolder folder("tavel-config");
    const std::string target = folder.Path("dotfiles-config");
    const std::string link = folder.Path("config");
    WriteFile(target, "Language=2\n", 0644);
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);

    EXPECT_EQ(ConfigFileWrite(link, "Language=3\n"), ConfigWriteStatus::Written);
    struct stat info {};
    // lstat looks at the link itself where stat would look at its target. Had the write put a new
    // file in place of the link, this would show a regular file.
    ASSERT_EQ(::lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the link is kept";
    EXPECT_EQ(ReadFile(target), "Language=3\n");
    EXPECT_EQ(ModeOf(target), 0600u);
}

TEST_F(ConfigFile, ALinkToAnythingButTheUsersOwnFileIsRefused) {
    TempFolder folder("tavel-config");
    const std::string link = folder.Path("config");
    ASSERT_EQ(::symlink(folder.Path("nowhere").c_str(), link.c_str()), 0);
    EXPECT_EQ(ConfigFileWrite(link, "A=1\n"), ConfigWriteStatus::Refused) << "a dangling link";
    EXPECT_NE(::access(folder.Path("nowhere").c_str(), F_OK), 0);

    const std::string other = folder.Path("sub");
    ASSERT_EQ(::mkdir(other.c_str(), 0700), 0);
    const std::string link2 = folder.Path("config2");
    ASSERT_EQ(::symlink(other.c_str(), link2.c_str()), 0);
    EXPECT_EQ(ConfigFileWrite(link2, "A=1\n"), ConfigWriteStatus::Refused) << "a link to a folder";

    // The skip leaves the test here, after the two cases above have already run for every user.
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
    const std::string foreign = folder.Path("foreign");
    // Mode 0666 lets anyone write, so ownership is the ground for refusal, not the permission
    // bits.
    WriteFile(foreign, "theirs\n", 0666);
    ASSERT_EQ(::chown(foreign.c_str(), 65534, 65534), 0);
    const std::string link3 = folder.Path("config3");
    ASSERT_EQ(::symlink(foreign.c_str(), link3.c_str()), 0);
    EXPECT_EQ(ConfigFileWrite(link3, "GLOBAL3=secret\n"), ConfigWriteStatus::Refused) << "another user's file";
    EXPECT_EQ(ReadFile(foreign), "theirs\n");
}

TEST_F(ConfigFile, ARewrittenFileReadsBackTheSame) {
    TempFolder folder("tavel-config");
    const std::string path = folder.Path("config");
    {
        UserConfigFile config(path);
        // Nothing calls Flush in this block, so the values must reach the disk when the object is
        // destroyed.
        config.Write("Language", 2);
        config.Write("GLOBAL6", wxString::FromUTF8("B\xC3\xBCro"));
        // The slash puts the entry in the group Settings. The outer blanks survive only if the
        // writer protects them, as unprotected ones are trimmed on reading.
        config.Write("Settings/00000000_CData0", " padded ");
    }
    EXPECT_EQ(ModeOf(path), 0600u) << "a new file too";
    UserConfigFile again(path);
    EXPECT_EQ(ValueAt(again, "Language"), "2");
    EXPECT_EQ(ValueAt(again, "GLOBAL6"), "B\xC3\xBCro");
    EXPECT_EQ(ValueAt(again, "Settings/00000000_CData0"), " padded ");
}

}  // namespace
