// The job's code and the filter's pass over the job.
#include "filter/filter-jobcode.h"

#include <cstdio>

#include "filter/filter-ppd.h"
#include "jobcode/jobcode-encrypt.h"
#include "jobcode/jobcode-page.h"
#include "jobcode/jobcode-pjl.h"
#include "jobcode/jobcode-setup.h"

namespace {

// The PJL header, with the passwords when the record holds them and the key
// file gives a key. The key wipes itself when it goes out of scope here.
std::string PJLCode(const PDCoreData& record, const std::string& jobName, const std::string& owner,
                    const std::string& passwordsUnknown, std::string& warning) {
    warning.clear();
    PDJobKey key;
    const PDJobKeyStatus status = passwordsUnknown.empty() ? PDLoadJobKey(key) : PDJobKeyStatus::Unreadable;
    if (status == PDJobKeyStatus::Ok) {
        return PDGetPJLCode(record, jobName.c_str(), owner.c_str(), ePDLType_Job, &key, nullptr);
    }

    // Without passwords or without the key: no password line at all, rather
    // than one that a printer would take for an empty password
    bool passwordsLeftOut = false;
    std::string code =
        PDGetPJLCode(record, jobName.c_str(), owner.c_str(), ePDLType_Job, nullptr, &passwordsLeftOut);
    if (passwordsLeftOut) {
        const std::string why = passwordsUnknown.empty()
                                    ? "job key file " + PDJobKeyFilePath() + " " + PDJobKeyStatusText(status)
                                    : passwordsUnknown;
        warning = "WARNING: " + why + ": the job passwords were left out\n";
    }
    return code;
}

}  // namespace

std::string InsertPPDFeatures(const PDCoreData& record, const ConstrainedChanges& changes, ppd_file_t* ppd) {
    return PPDFeatureCode(record, changes, ppd) + PDGetEndSetupCode(record);
}

FilterJobCode BuildJobCode(const PDCoreData& record, const std::string& jobName, const std::string& owner,
                           const ConstrainedChanges& changes, ppd_file_t* ppd, std::string& warning,
                           const std::string& passwordsUnknown) {
    // Neither the page setup nor the page trailer code depends on the page
    // number, so one copy of each serves every page.
    FilterJobCode code;
    code.pjl = PJLCode(record, jobName, owner, passwordsUnknown, warning);
    code.comments = PDGetCommentsCode(record);
    code.beginSetup = PDGetBeginSetupCode(record);
    code.endSetup = InsertPPDFeatures(record, changes, ppd);
    code.pageSetup = PDGetBeginPageSetupCode(record, 0);
    code.pageTrailer = PDGetPageTrailerCode(record, 0);
    code.trailer = PDGetTrailerCode(record, 0);
    return code;
}

int ProcessJobStream(int inputFd, int outputFd, const PDCoreData& record, const std::string& jobName,
                     const std::string& owner, const ConstrainedChanges& changes, ppd_file_t* ppd,
                     const std::string& passwordsUnknown) {
    std::string warning;
    const FilterJobCode code = BuildJobCode(record, jobName, owner, changes, ppd, warning, passwordsUnknown);
    if (!warning.empty()) std::fputs(warning.c_str(), stderr);

    LineReader input(inputFd);
    FilterOutput output(outputFd);
    return RunJobStreamPass(input, output, code);
}
