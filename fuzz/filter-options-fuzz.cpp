// The filter's option scan on any options string: parsed as the print
// system parses a job's options, scanned, turned into the job's record and
// page setup, its passwords opened from their seal, and into the job's code
// with a small fixed PPD, as the filter does before it reads the job.
#include <cups/cups.h>
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "constraints/constraints-page-setup.h"
#include "filter/filter-jobcode.h"
#include "filter/filter-options.h"
#include "filter/filter-page-setup.h"
#include "filter/filter-passwords.h"
#include "filter/filter-ppd.h"
#include "filter/filter-record.h"
#include "fuzz-support.h"

// The made-up key of the unit tests encrypts the job passwords, and the
// tests' seal key opens their seal.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    setenv("TAVEL_JOB_KEY_FILE", TAVEL_FUZZ_JOB_KEY, 1);
    setenv("TAVEL_SEAL_KEY_FILE", TAVEL_FUZZ_SEAL_KEY, 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const JobPPD ppd = OpenJobPPD(TAVEL_FUZZ_PPD);
    TAVEL_FUZZ_CHECK(ppd != nullptr, "the fuzz PPD opens");

    // The options, as the filter refuses a job without any.
    cups_option_t* parsed = nullptr;
    const int count =
        cupsParseOptions(std::string(reinterpret_cast<const char*>(data), size).c_str(), 0, &parsed);
    const auto freeOptions = [count](cups_option_t* options) { cupsFreeOptions(count, options); };
    const std::unique_ptr<cups_option_t, decltype(freeOptions)> owned(parsed, freeOptions);
    if (count == 0) return 0;
    const FilterJobOptions options = ScanJobOptions(count, parsed);

    // The record from the options, brought in line with the job's page setup.
    PDCoreData record;
    RebuildRecord(options, record);
    FuzzCheckVerified(record);
    const PDPlatformData setup = BuildPageSetup(record, options.orientation, options.media);
    ConstrainedChanges changes;
    PlatformData2CoreData(&record, &setup, nullptr, eInputSlotHandling_Keep, &changes);
    FuzzCheckVerified(record);

    // The passwords, only from their seal.
    const std::string passwordsUnknown = FillJobPasswords(options, record);
    FuzzCheckVerified(record);

    // The job's code; names from the options must not break the PJL header.
    const std::string jobName = options.jobNameGiven ? options.jobName : std::string("fuzz title");
    std::string warning;
    const FilterJobCode code = BuildJobCode(record, jobName, "fuzz", changes, ppd.get(), warning, passwordsUnknown);
    FuzzCheckPJLHeader(code.pjl);
    TAVEL_FUZZ_CHECK(warning.empty() || !passwordsUnknown.empty(), "the job key is read");
    // A name cannot start a line of its own (line ends are taken out of values).
    const auto hasLine = [&code](const char* variable) {
        return code.pjl.find(std::string("\n@PJL SET ") + variable + "=") != std::string::npos;
    };
    TAVEL_FUZZ_CHECK(passwordsUnknown.empty() || !(hasLine("HOLDKEY2") || hasLine("JVUSERKEY2") ||
                                                   hasLine("JVSECTIONKEY2")),
                     "no password line without the job's passwords");
    return 0;
}
