// The code one job gets: the generators' pieces for the job's record, built
// once per job, and the filter's whole run over the job stream.
#pragma once

#include <cups/ppd.h>

#include <string>

#include "constraints/constraints-setters.h"
#include "filter/filter-stream.h"

// The code the pass inserts before the first "%%EndSetup": the PPD feature
// code of the changed fields (none when ppd is null) followed by the
// end-setup code.
std::string InsertPPDFeatures(const PDCoreData& record, const ConstrainedChanges& changes, ppd_file_t* ppd);

// The pieces of code for record: the PJL header with the job and user names
// (the job passwords encrypted with the key of the job key file), the
// comments, setup, page setup, page trailer and trailer code, and before
// "%%EndSetup" the code of InsertPPDFeatures. When the record asks for passwords but no
// usable key file exists they are left out and warning names the key file
// and what is wrong with it; otherwise warning is emptied. passwordsUnknown,
// when not empty, says why the record does not hold the job's passwords
// (FillJobPasswords): they are then left out too, and warning says that.
FilterJobCode BuildJobCode(const PDCoreData& record, const std::string& jobName, const std::string& owner,
                           const ConstrainedChanges& changes, ppd_file_t* ppd, std::string& warning,
                           const std::string& passwordsUnknown = std::string());

// The filter's pass over one job: builds the job's code, writes a warning
// (a CUPS "WARNING:" line) to standard error when the passwords had to be
// left out, and copies the job from inputFd to outputFd with the code
// inserted. passwordsUnknown as for BuildJobCode. Returns the status of
// RunJobStreamPass.
int ProcessJobStream(int inputFd, int outputFd, const PDCoreData& record, const std::string& jobName,
                     const std::string& owner, const ConstrainedChanges& changes, ppd_file_t* ppd,
                     const std::string& passwordsUnknown = std::string());
