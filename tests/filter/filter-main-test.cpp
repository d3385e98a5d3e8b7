// The filter program as CUPS runs it: its command line, its exit statuses,
// the names in the PJL header and the warnings about the job key and the
// job's settings.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "filter-test-support.h"
#include "temp-folder.h"
#include "filter/filter-record.h"
#include "filter/filter-stream.h"
#include "jobcode/jobcode-encrypt.h"
#include "jobcode/jobcode-passwords.h"
#include "platform/seal-key-file.h"
#include "record-support.h"
#include "record/record-encoding.h"
#include "record/record-ticket.h"
#include "temp-folder.h"

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace {

// What a run of the filter left behind.
struct RunResult {
    // Stays -1 when the program could not be started, and is set to -1 when a signal ended it; a
    // normal exit gives 0 to 255.
    int status = -1;
    std::string out;
    std::string err;
};

// A run of the filter.
struct FilterRun {
    // The tests fill the members by position, in the order arguments, input, environment, output
    // path, so a new member belongs at the end.
    std::vector<std::string> args;     // after the program name
    std::string input;                 // standard input
    std::vector<std::string> env;      // NAME=value added to (or replacing in) the environment
    const char* outputPath = nullptr;  // standard output to this file instead of a temporary one
    const char* inputPath = nullptr;   // standard input from this path instead of input
    bool inputClosed = false;          // no standard input at all
    bool readerGone = false;           // standard output a pipe whose reader has closed it
};

// An inherited entry whose name is also among the overrides is left out, because with two entries
// of one name it is not certain which of them the program would find.
std::vector<std::string> Environment(const std::vector<std::string>& overrides) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        // The name is compared below together with its equals sign, so an override of PPD does not
        // remove a longer name that begins with PPD. An entry without an equals sign counts as a
        // name as a whole.
        const std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const std::string& o : overrides)
            replaced = replaced || o.compare(0, name.size() + 1, name + "=") == 0;
        if (!replaced) env.push_back(entry);
    }
    env.insert(env.end(), overrides.begin(), overrides.end());
    return env;
}

// Starts the filter with the three standard streams tied to files, waits for its end and only then
// reads what it wrote. Files take output of any size, whereas a pipe that nobody empties during
// the wait could fill up and block both sides. The readerGone case does use a pipe, but its reader
// is already closed, so writes to it fail at once.
RunResult Execute(const FilterRun& run) {
    TempFile in(run.input);
    TempFile out;
    TempFile err;
    // The descriptors opened here close by themselves when the filter starts. The copies made by
    // the dup2 actions do not have that flag and stay open as its standard streams.
    int outFd = run.outputPath != nullptr ? ::open(run.outputPath, O_WRONLY | O_CLOEXEC) : out.Fd();
    const int inFd = run.inputPath != nullptr ? ::open(run.inputPath, O_RDONLY | O_CLOEXEC) : in.Fd();
    int pipeEnds[2] = {-1, -1};
    if (run.readerGone && ::pipe2(pipeEnds, O_CLOEXEC) == 0) {
        ::close(pipeEnds[0]);
        // Only the writing end is left, so the first write of the filter meets a broken pipe.
        outFd = pipeEnds[1];
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (run.inputClosed) {
        // Leaves descriptor 0 closed, which a read reports as a bad file descriptor; an empty file
        // would look like an empty job.
        posix_spawn_file_actions_addclose(&actions, STDIN_FILENO);
    } else {
        posix_spawn_file_actions_adddup2(&actions, inFd, STDIN_FILENO);
    }
    posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err.Fd(), STDERR_FILENO);

    std::vector<std::string> args = {TAVELFILTER_PATH};
    args.insert(args.end(), run.args.begin(), run.args.end());
    std::vector<char*> argv;
    // The pointers are taken after the last argument was added, because a growing vector moves its
    // strings. From here on args must stay unchanged until the program has started; the same goes
    // for env below.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = Environment(run.env);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    RunResult result;
    pid_t pid = 0;
    // Returns an error number and not -1, so 0 is the only success. On failure there is no child
    // to wait for.
    if (posix_spawn(&pid, TAVELFILTER_PATH, &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // Only descriptors opened in this function are closed here; the others belong to the temporary
    // files, which are still read below.
    if (run.outputPath != nullptr || run.readerGone) ::close(outFd);
    if (run.inputPath != nullptr) ::close(inFd);
    result.out = out.Read();
    result.err = err.Read();
    return result;
}

// The option text of a record, as the print ticket carries it.
std::string OptionsOf(const PDCoreData& record) {
    // The version entry comes first, then one name=value entry for each chunk, parted by blanks as
    // in a CUPS option text.
    std::string text = std::string(kTicketVersionKey) + "=" + kTicketVersion;
    for (const auto& chunk : TicketChunks(record)) text += " " + chunk.first + "=" + chunk.second;
    return text;
}

// The option text of a record as a ticket of old carried it: the passwords
// in the chunks, in the clear.
std::string ClearOptionsOf(const PDCoreData& record) {
    // Encodes the raw bytes of the record, so whatever passwords it holds are part of the text.
    const std::string text = PDBase64Encode(record.Bytes(), kPDCoreDataSize);
    std::string options = std::string(kTicketVersionKey) + "=" + kTicketVersion;
    // Cuts the text into pieces of kTicketChunkSize characters, named from 1 upwards; the last
    // piece may be shorter, as substr stops at the end.
    for (std::size_t at = 0, n = 1; at < text.size(); at += kTicketChunkSize, ++n)
        options += " " + TicketChunkName(n) + "=" + text.substr(at, kTicketChunkSize);
    return options;
}

// A seal key pair of the test's own.
class SealKeys {
public:
    SealKeys() : folder_("tavel-filter-seal") {
        // EXPECT and not ASSERT, because a fatal assertion returns from the function, which a
        // constructor does not allow.
        EXPECT_EQ(WriteNewSealKeyPair(PrivatePath(), folder_.Path("key.pub")), "");
        EXPECT_EQ(ReadSealPublicKeyFile(folder_.Path("key.pub"), publicKey_), PDJobKeyStatus::Ok);
    }
    std::string PrivatePath() const { return folder_.Path("key"); }
    // The environment entry that points the filter at the private key.
    std::string Variable() const { return "TAVEL_SEAL_KEY_FILE=" + PrivatePath(); }
    // The options of record with its passwords sealed to this pair.
    std::string SealedOptionsOf(const PDCoreData& record) const {
        // The seal travels as one more option beside the chunks.
        return OptionsOf(record) + " " + kTicketSealedPasswordsKey + "=" + SealJobPasswords(record, publicKey_);
    }
    const PDSealPublicKey& PublicKey() const { return publicKey_; }

private:
    TempFolder folder_;
    PDSealPublicKey publicKey_;
};

// The PJL header part of a filter's output.
std::string PJLOf(const std::string& output) { return output.substr(0, output.find("@PJL ENTER LANGUAGE")); }

// A small job that still has the header comments, the setup section, a page and the trailer, the
// places where the filter puts its code.
const std::string kJob =
    "%!PS-Adobe-3.0\n%%EndComments\n%%BeginSetup\n%%EndSetup\n%%Page: 1 1\nshowpage\n%%Trailer\n";
// Names a missing file, so that the results do not depend on a key installed on the machine.
const std::string kNoKeyFile = "TAVEL_JOB_KEY_FILE=/nonexistent/tavel-job-key";

TEST(FilterProgram, ProgramNameAloneGivesTheVersionAndStatusTwo) {
    // Empty braces mean no arguments, so only the program name is passed.
    const RunResult run = Execute({});
    EXPECT_EQ(run.status, eFilterStatus_Refused);
    // Compared as a whole, so this text has to change together with the version of the program.
    EXPECT_EQ(run.out, "R2.0.272\n");
    EXPECT_EQ(run.err, "");
}

// A CUPS filter gets job, user, title, copies and options, and sometimes a file name, which makes
// five or six arguments. A sound job waits on standard input in each case, so the refusal is due
// to the arguments alone, and nothing of that job may reach the output.
TEST(FilterProgram, UnusableCommandLinesAreRefusedWithoutOutput) {
    const struct {
        const char* name;
        std::vector<std::string> args;
    } cases[] = {
        {"one argument", {"1"}},
        {"four arguments", {"1", "u", "t", "1"}},
        {"seven arguments", {"1", "u", "t", "1", "copies=1", "/dev/null", "x"}},
        {"no options", {"1", "u", "t", "1", ""}},
        {"only blanks", {"1", "u", "t", "1", "   "}},
        {"missing file", {"1", "u", "t", "1", "copies=1", "/nonexistent/job.ps"}},
    };
    for (const auto& c : cases) {
        const RunResult run = Execute({c.args, kJob, {}});
        EXPECT_EQ(run.status, eFilterStatus_Refused) << c.name;
        EXPECT_EQ(run.out, "") << c.name;
        EXPECT_EQ(run.err, "") << c.name;
    }
}

TEST(FilterProgram, JobFromStandardInputOrFileIsPassedThrough) {
    TempFile file(kJob);
    // It is the filter that opens this path, and there /proc/self means the filter itself. The
    // path works only because the filter inherits the descriptor under the same number.
    const std::string path = "/proc/self/fd/" + std::to_string(file.Fd());
    const RunResult fromStdin = Execute({{"1", "u", "t", "1", "copies=1"}, kJob, {kNoKeyFile}});
    // Standard input is empty in this run, so the job can only have come from the named file.
    const RunResult fromFile = Execute({{"1", "u", "t", "1", "copies=1", path}, "", {kNoKeyFile}});
    EXPECT_EQ(fromStdin.status, eFilterStatus_Done);
    EXPECT_EQ(fromFile.status, eFilterStatus_Done);
    EXPECT_EQ(fromStdin.out, fromFile.out);
    EXPECT_EQ(fromStdin.out.rfind("\x1b%-12345X@PJL\n", 0), 0u);
    EXPECT_NE(fromStdin.out.find("%%Page: 1 1\n"), std::string::npos);
    EXPECT_EQ(fromStdin.err, "");
}

TEST(FilterProgram, WriteFailureGivesStatusOne) {
    // Writes to /dev/full fail for lack of space, which gives a write error without filling a
    // disk.
    const RunResult run = Execute({{"1", "u", "t", "1", "copies=1"}, kJob, {kNoKeyFile}, "/dev/full"});
    EXPECT_EQ(run.status, eFilterStatus_IOError);
}

TEST(FilterProgram, AFailedJobSaysWhyInAnErrorLine) {
    const TempFolder home("tavel-filter-home");
    const std::string folder = home.Path("");
    const std::string homeVariable = "HOME=" + folder;
    const std::vector<std::string> args = {"1", "u", "t", "1", "copies=1"};
    std::vector<std::string> withFolder = args;
    withFolder.push_back(folder);
    FilterRun folderInput{args, "", {kNoKeyFile, homeVariable}};
    // Set by name because the output path stands before it in the structure. The folder's string
    // must live until the runs are over, as only its pointer is kept.
    folderInput.inputPath = folder.c_str();
    FilterRun closedInput{args, "", {kNoKeyFile, homeVariable}};
    closedInput.inputClosed = true;
    // The filter has to outlive the broken pipe to report it: if the signal ended it, the status
    // would be -1 and not the expected one.
    FilterRun readerGone{args, kJob, {kNoKeyFile, homeVariable}};
    readerGone.readerGone = true;

    const struct {
        const char* name;
        FilterRun run;
        const char* line;  // the error line, whole
    } cases[] = {
        {"a folder named as the job file", {withFolder, "", {kNoKeyFile, homeVariable}},
         "ERROR: the job could not be read: Is a directory\n"},
        {"a folder as standard input", folderInput, "ERROR: the job could not be read: Is a directory\n"},
        {"standard input closed", closedInput, "ERROR: the job could not be read: Bad file descriptor\n"},
        {"a full output", {args, kJob, {kNoKeyFile, homeVariable}, "/dev/full"},
         "ERROR: the job could not be written: No space left on device\n"},
        {"a reader that closed early", readerGone, "ERROR: the job could not be written: Broken pipe\n"},
    };
    for (const auto& c : cases) {
        const RunResult run = Execute(c.run);
        EXPECT_EQ(run.status, eFilterStatus_IOError) << c.name;
        // Searched for anywhere in the text, since other messages may stand around the error line.
        EXPECT_NE(run.err.find(c.line), std::string::npos) << c.name << ": " << run.err;
        // The first and the last find agree only if there is a single error line. The check above
        // has already shown that there is at least one.
        EXPECT_EQ(run.err.find("ERROR:"), run.err.rfind("ERROR:")) << c.name << ": one line: " << run.err;
    }
}

// The user comes from the second argument, which the scheduler sets, and a PMJobOwner among the
// options must not replace it. An empty PMJobName counts as given: the job name is then empty and
// the title does not step in.
TEST(FilterProgram, PJLUserIsTheAuthenticatedUserAndTheTitleNamesTheJob) {
    const struct {
        const char* name;
        std::string options;
        const char* jobLine;
    } cases[] = {
        {"title stands in for the job name", "copies=1", "@PJL SET JOBNAME=\"Quarterly report\"\r\n"},
        {"job name option", "PMJobName=Draft", "@PJL SET JOBNAME=\"Draft\"\r\n"},
        {"empty job name option", "PMJobName=''", "@PJL SET JOBNAME=\"\"\r\n"},
    };
    for (const auto& c : cases) {
        const RunResult run = Execute(
            {{"7", "alice", "Quarterly report", "1", c.options + " PMJobOwner=mallory"}, kJob, {kNoKeyFile}});
        // Cuts the output before the language switch, so the searches below cannot be met by
        // PostScript code further on.
        const std::string pjl = PJLOf(run.out);
        EXPECT_NE(pjl.find("@PJL SET USERNAME=\"alice\"\r\n"), std::string::npos) << c.name;
        EXPECT_EQ(pjl.find("mallory"), std::string::npos) << c.name;
        EXPECT_NE(pjl.find(c.jobLine), std::string::npos) << c.name << "\n" << pjl;
    }
}

// The passwords are sealed to a key the filter can read, so the missing job key is the one reason
// left to leave them out. The job ID needs no key and still reaches the header.
TEST(FilterProgram, RecordFromTheOptionsReachesTheHeaderAndAMissingKeyIsReported) {
    const SealKeys keys;
    PDCoreData record = Defaults();
    record.WaitMode.Set(ePDLWaitMode_SecurePrint);
    record.WaitModeSecurePrintID.Set("4711");
    record.WaitModePassword.Set("2468");
    const RunResult run =
        Execute({{"1", "u", "t", "1", keys.SealedOptionsOf(record)}, kJob, {kNoKeyFile, keys.Variable()}});
    EXPECT_EQ(run.status, eFilterStatus_Done);
    const std::string pjl = PJLOf(run.out);
    EXPECT_NE(pjl.find("@PJL SET JVJOBID=\"4711\"\r\n"), std::string::npos) << pjl;
    // A missing key leaves the password line out and does not fail the job.
    EXPECT_EQ(pjl.find("HOLDKEY2"), std::string::npos) << pjl;
    EXPECT_EQ(run.err.rfind("WARNING: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("/nonexistent/tavel-job-key"), std::string::npos) << run.err;

    // Without passwords to protect the missing key does not matter.
    const RunResult plain = Execute({{"1", "u", "t", "1", OptionsOf(Defaults())}, kJob, {kNoKeyFile}});
    EXPECT_EQ(plain.err, "");
}

// The options are every local user's to read: the filter takes the
// passwords only from their seal, and without it leaves them out of the
// header, so that no printer takes them for empty passwords.
TEST(FilterProgram, PasswordsReachTheHeaderOnlyThroughTheirSeal) {
    const SealKeys keys;
    // A second pair that the filter is never pointed at; a seal made for it must not open with the
    // first.
    const SealKeys otherKeys;
    PDCoreData record = Defaults();
    record.WaitMode.Set(ePDLWaitMode_SecurePrint);
    record.WaitModeSecurePrintID.Set("4711");
    record.WaitModePassword.Set("2468");
    record.AccountTrack.Set(ePDLAccountTrack_True);
    record.AccountTrackPassword.Set("acct9753");
    PDJobKey jobKey;
    ASSERT_EQ(PDReadJobKeyFile(TAVEL_TEST_JOB_KEY_FILE, jobKey), PDJobKeyStatus::Ok);
    const std::string jobKeyVariable = std::string("TAVEL_JOB_KEY_FILE=") + TAVEL_TEST_JOB_KEY_FILE;

    const std::string sealed = keys.SealedOptionsOf(record);
    std::string changed = sealed;
    // Swaps one letter near the end, choosing B where an A already stands, so that the seal
    // differs from the sound one in every run. The length and the options around it stay the same.
    changed[changed.size() - 8] = changed[changed.size() - 8] == 'A' ? 'B' : 'A';
    const struct {
        const char* what;
        std::string options;
        std::string sealKeyVariable;
        const char* warning;  // nullptr: the passwords reach the header
    } cases[] = {
        {"sealed to the filter's key", sealed, keys.Variable(), nullptr},
        {"sealed to another key", otherKeys.SealedOptionsOf(record), keys.Variable(),
         "WARNING: the job's sealed passwords do not open with seal key file "},
        {"a seal changed on the way", changed, keys.Variable(),
         "WARNING: the job's sealed passwords do not open with seal key file "},
        {"no private key", sealed, "TAVEL_SEAL_KEY_FILE=/nonexistent/seal-key",
         "WARNING: seal key file /nonexistent/seal-key cannot be read: the job passwords were left out\n"},
        {"not sealed", OptionsOf(record), keys.Variable(),
         "WARNING: the job carries no sealed passwords: the job passwords were left out\n"},
        {"in the clear in an old ticket's chunks", ClearOptionsOf(record), keys.Variable(),
         "WARNING: the job carries no sealed passwords: the job passwords were left out\n"},
    };
    // The job is printed in each case with its ID in the header; only the two password lines
    // depend on the seal.
    for (const auto& c : cases) {
        const RunResult run = Execute({{"1", "u", "t", "1", c.options}, kJob, {jobKeyVariable, c.sealKeyVariable}});
        EXPECT_EQ(run.status, eFilterStatus_Done) << c.what;
        const std::string pjl = PJLOf(run.out);
        EXPECT_NE(pjl.find("@PJL SET JVJOBID=\"4711\"\r\n"), std::string::npos) << c.what;
        if (c.warning == nullptr) {
            EXPECT_EQ(run.err, "") << c.what;
            // The expected line is encrypted here with the same job key, so the comparison needs
            // JVEncrypt to give the same text for the same password and key.
            EXPECT_NE(pjl.find("@PJL SET HOLDKEY2=\"" + JVEncrypt("2468", jobKey) + "\"\r\n"), std::string::npos)
                << c.what << "\n" << pjl;
            EXPECT_NE(pjl.find("@PJL SET JVSECTIONKEY2=\"" + JVEncrypt("acct9753", jobKey) + "\"\r\n"),
                      std::string::npos)
                << c.what << "\n" << pjl;
        } else {
            // The text must begin with this warning. The two warnings about a seal that does not
            // open are given only up to the key file's name, because that path differs from run to
            // run.
            EXPECT_EQ(run.err.rfind(c.warning, 0), 0u) << c.what << ": " << run.err;
            // Both lines have to be absent, not just empty.
            EXPECT_EQ(pjl.find("HOLDKEY2"), std::string::npos) << c.what;
            EXPECT_EQ(pjl.find("JVSECTIONKEY2"), std::string::npos) << c.what;
        }
    }

    // A job that needs no password prints without a word about their seal.
    const RunResult plain = Execute({{"1", "u", "t", "1", OptionsOf(Defaults())}, kJob, {jobKeyVariable}});
    EXPECT_EQ(plain.err, "");
}

// A held, secure-print job whose ticket lost a chunk prints with the
// defaults, at once: the warning puts that in the job's state.
TEST(FilterProgram, UnreadableSettingsAreReportedAndTheDefaultsPrint) {
    PDCoreData record = Defaults();
    record.WaitMode.Set(ePDLWaitMode_SecurePrint);
    record.WaitModeSecurePrintID.Set("4711");
    const std::string whole = OptionsOf(record);
    // The blank before the name and the equals sign after it make the search meet this entry alone
    // and not a longer name with the same beginning.
    const std::string lastChunk = " " + TicketChunkName(kTicketChunkCount) + "=";
    // Drops the last chunk and whatever follows it; the version entry and the earlier chunks stay
    // as they were.
    const std::string broken = whole.substr(0, whole.find(lastChunk));

    const RunResult run = Execute({{"1", "u", "t", "1", broken}, kJob, {kNoKeyFile}});
    EXPECT_EQ(run.status, eFilterStatus_Done);
    EXPECT_EQ(run.err, kUnreadableRecordWarning);
    // The missing ID shows that the record is given up as a whole and that the readable chunks are
    // not used in part.
    EXPECT_EQ(PJLOf(run.out).find("JVJOBID"), std::string::npos);
    EXPECT_NE(run.out.find("%%Page: 1 1\n"), std::string::npos);

    // The same text with its last chunk, to show that the warning comes from the loss and from
    // nothing else in the options.
    const RunResult sound = Execute({{"1", "u", "t", "1", whole}, kJob, {kNoKeyFile}});
    EXPECT_EQ(sound.err.find(kUnreadableRecordWarning), std::string::npos) << sound.err;
    EXPECT_NE(PJLOf(sound.out).find("@PJL SET JVJOBID=\"4711\"\r\n"), std::string::npos);
}

TEST(FilterProgram, PPDFeatureCodeNeedsAReadablePPD) {
    // Plain CUPS options without a ticket, which is enough for the filter to print.
    const std::string options = "copies=1 media=Letter landscape";
    const std::string feature = "%%BeginFeature: *JXOffset False\n";
    // The macro has to be a string literal, because the compiler joins it to the text before it.
    const RunResult withPPD =
        Execute({{"1", "u", "t", "1", options}, kJob, {kNoKeyFile, "PPD=" TAVEL_SHIPPED_PPD}});
    const RunResult unreadable =
        Execute({{"1", "u", "t", "1", options}, kJob, {kNoKeyFile, "PPD=/nonexistent.ppd"}});
    EXPECT_NE(withPPD.out.find(feature), std::string::npos);
    // The options name a paper, yet no feature block for the page size may appear.
    EXPECT_EQ(withPPD.out.find("%%BeginFeature: *PageSize"), std::string::npos);
    // An unreadable PPD costs the job its feature code only: it still prints, and the setup code
    // that does not come from the PPD is still there.
    EXPECT_EQ(unreadable.status, eFilterStatus_Done);
    EXPECT_EQ(unreadable.out.find("%%BeginFeature"), std::string::npos);
    EXPECT_NE(unreadable.out.find("Tavel_NupP0"), std::string::npos);
}

}  // namespace
