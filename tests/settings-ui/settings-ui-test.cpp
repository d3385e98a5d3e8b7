// The settings-UI library's serving side: its answers, where it finds the
// program and makes the socket, the papers of a PPD, the installed units of
// the configuration, and whole runs of a fake settings application
// (fake-settings-app.cpp) that connects, fetches, sends and exits.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "settings-ui/settings-ui-answers.h"
#include "settings-ui/settings-ui-app-settings.h"
#include "settings-ui/settings-ui-papers.h"
#include "settings-ui/settings-ui-run.h"
#include "ppd/ppd-texts.h"
#include "record-support.h"
#include "record/record-encoding.h"
#include "record/record-language.h"
#include "record/record-utf8.h"
#include "settings-ui-test-support.h"
#include "temp-folder.h"

namespace {

using Bytes = ConnectionBytes;

// ---- Answers ----------------------------------------------------------------------------

SettingsAnswers SampleAnswers() {
    // Printer name and host differ, so a reply that mixed them up would show. The same paper
    // stands in the list twice because the tests only count the papers.
    SettingsAnswers answers;
    // The tests compare the record with a fresh Defaults() later, so it must start as exactly that
    // for "left alone" or "one change" to mean anything.
    answers.record = Defaults();
    std::strcpy(answers.pageSetup.name, "A3");
    answers.pageSetup.pageSize = 0;
    answers.pageSetup.orientation = 1;
    answers.pageSetup.paperFeed = 4;
    answers.printerName = "VRT 4400";
    answers.host = "rip.example";
    PDPageSizeData paper{};
    std::strcpy(paper.name, "SRA3");
    answers.papers = {paper, paper};
    return answers;
}

// The empty default payload serves the requests that only fetch; SetCoreData is the one the tests
// give a payload.
ConnectionFrame Request(ConnectionMessage message, Bytes payload = {}) {
    return ConnectionFrame{static_cast<uint8_t>(message), std::move(payload)};
}

// The value of an optional reply payload (empty when there is none).
Bytes ValueOf(const ConnectionFrame& reply) {
    // A payload that does not decode fails the test but does not stop it. A missing value and an
    // empty one both come out as empty bytes, so callers compare with something that is not empty.
    std::optional<Bytes> value;
    EXPECT_TRUE(ConnectionDecodeOptional(reply.payload, value));
    return value.value_or(Bytes());
}

TEST(SettingsAnswerRequest, AnswersEveryRequestFromWhatTheLibraryWasGiven) {
    SettingsAnswers answers = SampleAnswers();
    // One frame takes every reply in turn, so a reply has to be checked before the next request
    // overwrites it.
    ConnectionFrame reply;

    ASSERT_TRUE(SettingsAnswerRequest(Request(ConnectionMessage::PrinterName), answers, reply));
    EXPECT_EQ(reply.kind, ConnectionReplyKind(ConnectionMessage::PrinterName));
    EXPECT_EQ(ConnectionBytesText(ValueOf(reply)), "VRT 4400");

    ASSERT_TRUE(SettingsAnswerRequest(Request(ConnectionMessage::GetPrinterHost), answers, reply));
    EXPECT_EQ(ConnectionBytesText(ValueOf(reply)), "rip.example");

    ASSERT_TRUE(SettingsAnswerRequest(Request(ConnectionMessage::GetPlatformData), answers, reply));
    PDPlatformData setup;
    ASSERT_TRUE(ConnectionDecodePlatformData(ValueOf(reply), setup));
    EXPECT_STREQ(setup.name, "A3");
    EXPECT_EQ(setup.paperFeed, 4u);

    ASSERT_TRUE(SettingsAnswerRequest(Request(ConnectionMessage::GetCoreData), answers, reply));
    EXPECT_EQ(ValueOf(reply), Bytes(Defaults().Bytes(), Defaults().Bytes() + kPDCoreDataSize));

    ASSERT_TRUE(SettingsAnswerRequest(Request(ConnectionMessage::GetPaperList), answers, reply));
    std::vector<Bytes> papers;
    // The list is packed twice: ValueOf takes off the optional around it, and only what is left
    // decodes as an array with one element per paper.
    ASSERT_TRUE(ConnectionDecodeArray(ValueOf(reply), papers));
    EXPECT_EQ(papers.size(), 2u);

    ASSERT_TRUE(SettingsAnswerRequest(Request(ConnectionMessage::SetDelegate), answers, reply));
    EXPECT_EQ(reply.kind, ConnectionReplyKind(ConnectionMessage::SetDelegate));
    // The reply to SetDelegate is a bare acknowledgement without even an encoded "no value", which
    // is why ValueOf is not used on it.
    EXPECT_TRUE(reply.payload.empty());
}

TEST(SettingsAnswerRequest, TakesBackOnlyAWholeRecord) {
    SettingsAnswers answers = SampleAnswers();
    ConnectionFrame reply;
    // One byte short of a record. The request is still answered as usual, so the sender cannot
    // tell from the reply; only recordReceived and the untouched record show that the bytes were
    // dropped.
    ASSERT_TRUE(SettingsAnswerRequest(Request(ConnectionMessage::SetCoreData, Bytes(kPDCoreDataSize - 1, 9)),
                                      answers, reply));
    EXPECT_EQ(reply.kind, ConnectionReplyKind(ConnectionMessage::SetCoreData));
    EXPECT_FALSE(answers.recordReceived);
    EXPECT_TRUE(SameBytes(answers.record, Defaults()));

    ASSERT_TRUE(SettingsAnswerRequest(Request(ConnectionMessage::SetCoreData, Bytes(kPDCoreDataSize, 9)),
                                      answers, reply));
    EXPECT_TRUE(answers.recordReceived);
    // The payload is 9 throughout while the record started as the defaults, so one byte from the
    // middle is enough to show that it was copied in.
    EXPECT_EQ(answers.record.Bytes()[100], 9);
}

TEST(SettingsAnswerRequest, RefusesWhatIsNoRequest) {
    SettingsAnswers answers = SampleAnswers();
    ConnectionFrame reply;
    // None of these is a request: raiseUI goes from the server to the application, a reply kind is
    // the answer to a request and not one itself, and 0x3F is the kind the fake application sends
    // in its garbage mode.
    for (const uint8_t kind : {static_cast<uint8_t>(ConnectionMessage::RaiseUI),
                               ConnectionReplyKind(ConnectionMessage::GetCoreData), uint8_t{0x00}, uint8_t{0x3F}}) {
        EXPECT_FALSE(SettingsAnswerRequest(ConnectionFrame{kind, {}}, answers, reply)) << int{kind};
    }
}

// ---- Program and socket folder ----------------------------------------------------------

TEST(SettingsProgramPath, TakesAnAbsoluteVariableElseTheLibrarysFolder) {
    // The library's path is cut at its last slash and the program's name put in place of the file:
    // "/r/lib.so" gives "/r/tavelsettings". Without an absolute path from either source the result
    // is empty, and RunSettingsProgram starts nothing for an empty path.
    const struct {
        const char* name;
        const char* variable;
        std::string library;
        std::string expected;
    } cases[] = {
        {"absolute variable", "/opt/tavel/tavelsettings", "/lib/x/corvane_VRT_4400.so", "/opt/tavel/tavelsettings"},
        {"beside the library", nullptr, "/bundle/Resources/corvane_VRT_4400.so", "/bundle/Resources/tavelsettings"},
        {"relative variable ignored", "tavelsettings", "/r/lib.so", "/r/tavelsettings"},
        {"empty variable ignored", "", "/r/lib.so", "/r/tavelsettings"},
        {"relative library path gives nothing", nullptr, "lib.so", ""},
        {"no library path gives nothing", nullptr, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SettingsProgramPath(c.variable, c.library), c.expected) << c.name;
    }
}

TEST(SettingsSocketBases, RuntimeFolderFirstThenTemporaryFolders) {
    using Bases = std::vector<std::string>;
    // The order is the order of preference. /tmp closes the list whatever the variables say, so
    // there is a base to try even when both are unset; a relative or empty value is dropped, not
    // resolved against the working folder.
    EXPECT_EQ(SettingsSocketBases("/run/user/1000", "/var/tmp"), (Bases{"/run/user/1000", "/var/tmp", "/tmp"}));
    EXPECT_EQ(SettingsSocketBases(nullptr, nullptr), (Bases{"/tmp"}));
    EXPECT_EQ(SettingsSocketBases("relative", ""), (Bases{"/tmp"}));
}

TEST(SettingsSocketBaseSafe, OnlyAFolderNobodyElseCanRenameIn) {
    // The ids are made up and passed in, so the verdicts depend neither on who runs the test nor
    // on the folders of the machine.
    constexpr uid_t kMe = 1000, kOther = 1001, kRoot = 0;
    // The owner must be the user or root, and nobody else may have write permission, except in
    // root's sticky folder: there an entry can be renamed only by its own owner, the folder's
    // owner or root. The mode carries the file type too, which is how the last case is told from a
    // folder.
    const struct {
        const char* name;
        uid_t owner;
        mode_t mode;
        bool safe;
    } cases[] = {
        {"own private runtime folder", kMe, S_IFDIR | 0700, true},
        {"own folder others may read", kMe, S_IFDIR | 0755, true},
        {"the system's sticky /tmp", kRoot, S_IFDIR | 01777, true},
        {"root's folder closed to others", kRoot, S_IFDIR | 0755, true},
        {"own folder anybody may write to", kMe, S_IFDIR | 0777, false},
        {"own folder the group may write to", kMe, S_IFDIR | 0770, false},
        {"root's folder anybody may write to, not sticky", kRoot, S_IFDIR | 0777, false},
        {"another user's folder", kOther, S_IFDIR | 0700, false},
        {"another user's sticky folder: its owner may rename", kOther, S_IFDIR | 01777, false},
        {"not a folder", kMe, S_IFREG | 0700, false},
    };
    for (const auto& c : cases) EXPECT_EQ(SettingsSocketBaseSafe(c.owner, c.mode, kMe), c.safe) << c.name;
}

// ---- Papers of the PPD ------------------------------------------------------------------

TEST(SettingsPapersFromPPD, OnePaperPerPageSizeOfThePPD) {
    const std::vector<PDPageSizeData> papers = SettingsPapersFromPPD(TAVEL_TEST_PPD, ePDLLanguage_USEnglish);
    // Stops the test before the first two papers are read from a list that is too short.
    ASSERT_GE(papers.size(), 2u);
    EXPECT_STREQ(papers[0].name, "A3");
    EXPECT_EQ(uint32_t{papers[0].pageSize}, uint32_t{ePDLPageSize_A3});
    EXPECT_STREQ(papers[1].name, "A4");
    EXPECT_EQ(uint32_t{papers[1].pageSize}, uint32_t{ePDLPageSize_A4});
    // Sizes are in thousandths of a millimetre: A4 is 210 x 297 mm, hence 210000 x 297000. The
    // tolerance of 5 takes up rounding from points but not whole points: 595 points would give
    // about 209903.
    EXPECT_NEAR(static_cast<double>(papers[1].width), 210000.0, 5.0);
    EXPECT_NEAR(static_cast<double>(papers[1].height), 297000.0, 5.0);
    for (const PDPageSizeData& paper : papers) {
        EXPECT_NE(std::strncmp(paper.name, "Custom", 6), 0) << "the custom-size entry is no paper";
        EXPECT_LE(uint32_t{paper.pageSize}, uint32_t{ePDLPageSize_Custom}) << paper.name;
    }
    // A PPD that cannot be opened gives an empty list, the only sign of the failure a caller gets
    // here.
    EXPECT_TRUE(SettingsPapersFromPPD("/nonexistent/printer.ppd", ePDLLanguage_USEnglish).empty());
}

// The settings application shows the names the papers carry: a size of the
// driver's own bears the name the application gives it when it runs alone
// (its value's text in the language), never the PPD's keyword.
TEST(SettingsPapersFromPPD, TheDriversSizesCarryTheirNamesInTheLanguage) {
    // The keyword serves only to label a failure and to show that the paper's name is something
    // else; the paper itself is found by its page size, as its name changes with the language.
    struct Case {
        const char* keyword;
        ePDLPageSize pageSize;
    };
    const Case cases[] = {{"JVB4", ePDLPageSize_B4},
                          {"FanFoldGermanLegal", ePDLPageSize_FanFoldGermanLegal},
                          {"8.125x13.25", ePDLPageSize_8125x1325},
                          {"JVA4Tab", ePDLPageSize_JVA4Tab}};
    for (ePDLLanguage language : {ePDLLanguage_USEnglish, ePDLLanguage_German, ePDLLanguage_Japanese}) {
        const std::vector<PDPageSizeData> papers = SettingsPapersFromPPD(TAVEL_TEST_PPD, language);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.keyword) + " in language " + std::to_string(language));
            const auto paper = std::find_if(papers.begin(), papers.end(),
                                            [&](const PDPageSizeData& p) { return p.pageSize == c.pageSize; });
            ASSERT_NE(paper, papers.end());
            // As large as the paper's own name field, so that a long translation is cut at the
            // same length on both sides of the comparison.
            char expected[sizeof paper->name] = {};
            UTF8Converter::encode_utf8(expected, LocalizePDLFeature(language, sPDLPageSize.ValueText(c.pageSize)),
                                       sizeof expected);
            // Without this an untranslated size would pass: an empty expected text equals an empty
            // name and also differs from the keyword.
            ASSERT_NE(expected[0], '\0');
            EXPECT_STREQ(paper->name, expected);
            EXPECT_STRNE(paper->name, c.keyword);
        }
    }
}

// ---- Installed units of the configuration ------------------------------------------------

// A home folder of its own for the test.
class ConfigHome : public ::testing::Test {
protected:
    // Must stay above home_, whose initialiser asks it for the path; members are made in this
    // order and destroyed in reverse.
    TempFolder folder_{"tavel-home"};
    ScopedVariable home_{"HOME", folder_.Path("").c_str()};
};

TEST_F(ConfigHome, ReadsTheInstalledUnitsTheApplicationStored) {
    // The entry is the struct's raw bytes in Base64, so a change to the struct's layout changes
    // what a stored configuration means.
    PDInstallableOptions stored{1, 3, 1, 2, 1, 0, 1, 1, 0};
    WriteAppConfig({{"Language", "2"},
                 {"InstallableOptions",
                  PDBase64Encode(reinterpret_cast<const unsigned char*>(&stored), sizeof stored)}});
    PDInstallableOptions units{};
    ASSERT_TRUE(SettingsReadInstalledUnits(units));
    EXPECT_EQ(std::memcmp(&units, &stored, sizeof units), 0);
}

TEST_F(ConfigHome, AShortTextFillsOnlyTheLeadingBytesAndNoEntryNothing) {
    PDInstallableOptions units{};
    // A mark the read must leave alone: first when there is no entry, then when the text ends
    // before this field.
    units.Stapler = 1;
    EXPECT_FALSE(SettingsReadInstalledUnits(units)) << "no file";
    EXPECT_EQ(units.Stapler, 1);

    // Five bytes: the first four are configured, lowest byte first (1, 0, 0, 0 is 1), and the
    // fifth is PaperSources, 4. The text ends there, yet the read still counts as a success.
    const unsigned char head[] = {1, 0, 0, 0, 4};
    WriteAppConfig({{"InstallableOptions", PDBase64Encode(head, sizeof head)}});
    ASSERT_TRUE(SettingsReadInstalledUnits(units));
    EXPECT_EQ(units.configured, 1u);
    EXPECT_EQ(units.PaperSources, 4);
    EXPECT_EQ(units.Stapler, 1) << "beyond the text, as it was";
}

TEST_F(ConfigHome, ADamagedFileStillGivesTheInstalledUnitsWithoutAnAssertion) {
    // Static because the handler is a plain function pointer: the lambda may capture nothing and
    // could not reach an ordinary local.
    static int assertions = 0;
    const wxAssertHandler_t previous =
        wxSetAssertHandler([](const wxString&, int, const wxString&, const wxString&, const wxString&) {
            ++assertions;
        });
    PDInstallableOptions stored{1, 3, 1, 2, 1, 0, 1, 1, 0};
    // Written by hand, since wxFileConfig would not produce such a file: a line without a key, a
    // group given twice, a byte that is not UTF-8 and a group without a name, with the wanted
    // entry after all of them. The stream is a temporary, so the file is closed before it is read.
    std::ofstream(folder_.Path(".corvane VRT 4400 Printer Driver x86"), std::ios::binary)
        << "=x\n[Settings]\n[Settings]\nName=B\xFF\n[]\nInstallableOptions="
        << PDBase64Encode(reinterpret_cast<const unsigned char*>(&stored), sizeof stored) << "\n";
    PDInstallableOptions units{};
    // Not an ASSERT, which would leave the test on failure with the counting handler still
    // installed for the tests after it.
    EXPECT_TRUE(SettingsReadInstalledUnits(units));
    wxSetAssertHandler(previous);
    EXPECT_EQ(std::memcmp(&units, &stored, sizeof units), 0);
    EXPECT_EQ(assertions, 0);
}

TEST_F(ConfigHome, TheLanguageIsTheApplicationsOrTheDetectedOne) {
    // The case without an entry has to come first, because the cases share one home folder and
    // what one writes is still there for the next. 9 names no language, so detection decides; 258
    // is 256 + 2 and reads as 2, as if only its low byte counted.
    const struct {
        const char* stored;  // null: no entry
        ePDLLanguage expected;
    } cases[] = {{nullptr, PDGetAutoDetectedLanguage()}, {"2", ePDLLanguage_German},
                 {"0", ePDLLanguage_USEnglish},           {"8", ePDLLanguage_Korean},
                 {"9", PDGetAutoDetectedLanguage()},      {"258", ePDLLanguage_German}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "no configuration yet");
        if (c.stored) WriteAppConfig({{"Language", c.stored}});
        EXPECT_EQ(SettingsReadLanguage(), c.expected);
    }
}

// ---- Runs of a fake settings application ------------------------------------------------

// Runs the fake application in mode, with a runtime folder of its own; its
// report is read into report_.
class SettingsRun : public ::testing::Test {
protected:
    // The mode is set only around the run, whose program takes it from its environment. The report
    // is read after the run has returned, when the fake application has finished writing it; a
    // mode that writes none, such as absent, leaves report_ empty.
    SettingsRunResult Run(const char* mode, SettingsAnswers& answers) {
        ScopedVariable how("FAKE_SETTINGS_MODE", mode);
        const SettingsRunResult result = RunSettingsProgram(FAKE_SETTINGS_APP, answers);
        report_ = ReadFakeSettingsReport(runtime_.Path("report"));
        return result;
    }

    // The folder without a trailing slash, as the variable is usually set.
    std::string RuntimeFolder() const {
        std::string folder = runtime_.Path("");
        folder.pop_back();
        return folder;
    }

    // Must come before the two variables below, whose initialisers take their paths from it. The
    // report lands in the same folder the sockets are made under.
    TempFolder runtime_{"tavel-runtime"};
    ScopedVariable runtimeDir_{"XDG_RUNTIME_DIR", RuntimeFolder().c_str()};
    ScopedVariable reportPath_{"FAKE_SETTINGS_REPORT", runtime_.Path("report").c_str()};
    std::map<std::string, std::string> report_;
};

TEST_F(SettingsRun, AcceptedDialogGivesTheEditedRecordBack) {
    SettingsAnswers answers = SampleAnswers();
    const SettingsRunResult result = Run("accept", answers);
    ASSERT_TRUE(result.started);
    // 1 is the fake application's status for a record sent back; 2 would mean that it could not
    // connect or that a call failed.
    EXPECT_EQ(result.exitStatus, 1);

    // What the application was told.
    EXPECT_EQ(report_["arguments"], "0");
    EXPECT_EQ(report_["name"], "VRT 4400");
    EXPECT_EQ(report_["host"], "rip.example");
    EXPECT_EQ(report_["paper"], "A3");
    EXPECT_EQ(report_["orientation"], "1");
    EXPECT_EQ(report_["paperFeed"], "4");
    EXPECT_EQ(report_["papers"], "2");
    // The size of a whole record, kPDCoreDataSize; the fake application sends back nothing of
    // another size.
    EXPECT_EQ(report_["record"], "24288");

    // What came back: the record with the one change the application made.
    ASSERT_TRUE(answers.recordReceived);
    EXPECT_EQ(answers.record.Layout.Get(), 2);
    // Built afresh and compared byte for byte, so it also shows that the rest of the record came
    // through both transfers unchanged.
    PDCoreData expected = Defaults();
    expected.Layout.Set(2);
    EXPECT_TRUE(SameBytes(answers.record, expected));
}

TEST_F(SettingsRun, TheSocketLivesInAPrivateFolderThatIsGoneAfterwards) {
    SettingsAnswers answers = SampleAnswers();
    ASSERT_TRUE(Run("cancel", answers).started);
    const std::string folder = report_["folder"];
    // rfind from position 0 can match only at the start, so 0 means "begins with"; what follows
    // the prefix is left open.
    EXPECT_EQ(folder.rfind(runtime_.Path("tavel-settings-"), 0), 0u) << folder;
    // The mode was taken by the fake application while the socket was in use, as the folder is
    // gone by now. The special bits are part of the number, so "700" rules them out as well.
    EXPECT_EQ(report_["mode"], "700");
    EXPECT_EQ(report_["owner"], std::to_string(::geteuid()));
    struct stat info {};
    EXPECT_NE(::stat(folder.c_str(), &info), 0) << "removed with the socket";
}

TEST_F(SettingsRun, ARuntimeFolderAnybodyMayWriteToIsPassedOver) {
    // Another user could rename the socket's folder there and put their own
    // socket in its place.
    ASSERT_EQ(::chmod(RuntimeFolder().c_str(), 0777), 0);
    SettingsAnswers answers = SampleAnswers();
    // The report still arrives, as its path comes from a variable of its own and does not depend
    // on which base the socket got.
    ASSERT_TRUE(Run("cancel", answers).started);
    const std::string folder = report_["folder"];
    // Anything but 0, including "not found", means the folder lies under another base. It must be
    // private there too, since that base may be shared.
    EXPECT_NE(folder.rfind(RuntimeFolder(), 0), 0u) << folder;
    EXPECT_EQ(report_["mode"], "700");
    struct stat info {};
    EXPECT_NE(::stat(folder.c_str(), &info), 0) << "removed with the socket";
}

TEST_F(SettingsRun, CancelledDialogLeavesTheRecordAlone) {
    SettingsAnswers answers = SampleAnswers();
    const SettingsRunResult result = Run("cancel", answers);
    EXPECT_EQ(result.exitStatus, 0);
    // The fake application did fetch the record in this mode; it is the missing SetCoreData that
    // keeps this false.
    EXPECT_FALSE(answers.recordReceived);
    EXPECT_TRUE(SameBytes(answers.record, Defaults()));
}

TEST_F(SettingsRun, RaiseReachesTheRunningApplication) {
    SettingsAnswers answers = SampleAnswers();
    // Run blocks until the program exits, so the raise has to come from a second thread. It is
    // repeated because nothing tells when the application is ready: a raiseUI that arrives while
    // it is still fetching is passed over by its Call.
    std::atomic<bool> done{false};
    std::thread raiser([&] {
        while (!done) {
            RaiseSettingsProgram();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    const SettingsRunResult result = Run("raise", answers);
    // Only after the run, so the raises go on as long as the application may be waiting. The join
    // must follow before done goes out of scope, as the thread holds a reference to it.
    done = true;
    raiser.join();
    EXPECT_EQ(result.exitStatus, 3) << "5: the connection ended before raiseUI came";
}

TEST_F(SettingsRun, AMalformedFrameEndsTheConnectionAndTheRunGoesOn) {
    SettingsAnswers answers = SampleAnswers();
    // The fake application fetches everything first and then sends the bad frame, so this is a
    // working connection that is cut off. The exit status still arrives, which shows that the run
    // waits for the program and not just for its connection.
    const SettingsRunResult result = Run("garbage", answers);
    EXPECT_EQ(result.exitStatus, 4) << "6: the server answered a frame that is not the protocol";
    EXPECT_FALSE(answers.recordReceived);
}

TEST_F(SettingsRun, AnApplicationThatNeverConnectsStillEndsTheRun) {
    SettingsAnswers answers = SampleAnswers();
    // Started means that the program ran, not that it connected. Getting 7 back shows that the run
    // notices the exit while it still waits for a connection.
    const SettingsRunResult result = Run("absent", answers);
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.exitStatus, 7);
}

TEST_F(SettingsRun, AMissingProgramStartsNothing) {
    SettingsAnswers answers = SampleAnswers();
    // Both are reported through started, not through an exit status: a path with no file behind
    // it, and the empty path SettingsProgramPath gives when it finds no place for the program.
    EXPECT_FALSE(RunSettingsProgram(runtime_.Path("no-such-program"), answers).started);
    EXPECT_FALSE(RunSettingsProgram("", answers).started);
}

}  // namespace
