// tavelfilter: the CUPS filter of the printer. It rebuilds the settings
// record from the job's options, brings it in line with the job's page
// setup and writes the printer-ready job (PJL header, the job with the
// driver's PostScript code merged in, end-of-job sequence) to standard
// output.
//
// Command line (the CUPS filter convention): job id, user, title, copies,
// options and an optional file; with the program name alone it prints its
// version text. Exit status 0 when the job was passed through, 1 when
// reading or writing the job failed, 2 when the command line or the input
// file is unusable.
#include <cups/cups.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "constraints/constraints-page-setup.h"
#include "filter/filter-jobcode.h"
#include "filter/filter-options.h"
#include "filter/filter-page-setup.h"
#include "filter/filter-passwords.h"
#include "filter/filter-ppd.h"
#include "filter/filter-record.h"

namespace {

// Local constants

constexpr char kVersionText[] = "R2.0.272\n";

// A build with AddressSanitizer ends the normal way, so that its leak check
// runs over the whole job.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kExitThroughTeardown = true;
#else
constexpr bool kExitThroughTeardown = false;
#endif

// Argument positions of the CUPS filter convention.
constexpr int kUserArgument = 2;
constexpr int kTitleArgument = 3;
constexpr int kOptionsArgument = 5;
constexpr int kFileArgument = 6;

// Local types

// The job's options as CUPS parses them, freed at the end of the run.
class ParsedOptions {
public:
    explicit ParsedOptions(const char* text) : count_(cupsParseOptions(text, 0, &options_)) {}
    ~ParsedOptions() { cupsFreeOptions(count_, options_); }
    ParsedOptions(const ParsedOptions&) = delete;
    ParsedOptions& operator=(const ParsedOptions&) = delete;

    int Count() const { return count_; }
    const cups_option_t* Options() const { return options_; }

private:
    cups_option_t* options_ = nullptr;
    int count_;
};

// The job's input: standard input, or the named file (closed at the end).
class JobInput {
public:
    explicit JobInput(const char* path)
        : fd_(path == nullptr ? STDIN_FILENO : ::open(path, O_RDONLY | O_CLOEXEC)), owned_(path != nullptr) {}
    ~JobInput() {
        if (owned_ && fd_ >= 0) ::close(fd_);
    }
    JobInput(const JobInput&) = delete;
    JobInput& operator=(const JobInput&) = delete;

    int Fd() const { return fd_; }

private:
    int fd_;
    bool owned_;
};

// Ends the process once the job is out. Nothing is left to tear down that
// the end of the process does not free: the job's output is written, stderr
// is unbuffered. The teardown of a normal exit would run the libraries'
// own (the printing system's TLS and credential libraries), bringing about
// half a megabyte of their code into memory at the job's very end.
[[noreturn]] void EndJob(int status) {
    std::fflush(nullptr);
    _exit(status);
}

}  // namespace

int main(int argc, char** argv) {
    // The command line.
    if (argc == 1) {
        std::fputs(kVersionText, stdout);
        return eFilterStatus_Refused;
    }
    if (argc != 6 && argc != 7) return eFilterStatus_Refused;
    const ParsedOptions parsed(argv[kOptionsArgument]);
    if (parsed.Count() == 0) return eFilterStatus_Refused;
    const JobInput input(argc == 7 ? argv[kFileArgument] : nullptr);
    if (input.Fd() < 0) return eFilterStatus_Refused;

    // A reader that goes away must end the job with a failure, not with a
    // signal that could be taken for a crash.
    std::signal(SIGPIPE, SIG_IGN);

    // The options. The PJL user is always the user the print system
    // authenticated: an owner option could otherwise print, be billed and
    // hold jobs in another user's name. Without a job name option the job's
    // title names the job.
    const FilterJobOptions options = ScanJobOptions(parsed.Count(), parsed.Options());
    const std::string owner = argv[kUserArgument];
    const std::string jobName = options.jobNameGiven ? options.jobName : std::string(argv[kTitleArgument]);

    // The record from the options, brought in line with the job's page setup.
    // Settings that could not be read still print, with the defaults, but
    // the job's state says so.
    PDCoreData record;
    if (RebuildRecord(options, record) == RecordRebuild::Unreadable) {
        std::fputs(kUnreadableRecordWarning, stderr);
    }
    const PDPlatformData setup = BuildPageSetup(record, options.orientation, options.media);
    ConstrainedChanges changes;
    PlatformData2CoreData(&record, &setup, nullptr, eInputSlotHandling_Keep, &changes);

    // The passwords come only from their seal; without it the header leaves
    // them out and the job's state says why.
    const std::string passwordsUnknown = FillJobPasswords(options, record);

    // The job.
    const JobPPD ppd = OpenJobPPD(std::getenv("PPD"));
    const int status = ProcessJobStream(input.Fd(), STDOUT_FILENO, record, jobName, owner, changes, ppd.get(),
                                        passwordsUnknown);
    if (kExitThroughTeardown) return status;
    EndJob(status);
}
