// The printer's PPD as the filter uses it: the code it gives for the PPD
// options of the settings that the job's page setup changed.
#pragma once

#include <cups/ppd.h>

#include <memory>
#include <string>

#include "constraints/constraints-setters.h"

// Closes a PPD opened by OpenJobPPD.
struct PPDCloser {
    void operator()(ppd_file_t* ppd) const;
};
using JobPPD = std::unique_ptr<ppd_file_t, PPDCloser>;

// The PPD at path (the print system's "PPD" environment variable), or none
// when path is null or the file cannot be read as a PPD.
JobPPD OpenJobPPD(const char* path);

// The PPD feature code for the settings the page setup changed: for each
// PPD pair of record whose feature's field is in changes (the page size and
// its two custom lengths excepted), and for the offset pair, whose choice
// the PPD knows and gives code for, a block "mark {", "%%BeginFeature: *K C",
// the choice's code, "%%EndFeature", "} stopped cleartomark", each line
// ended by a line feed. Empty without a PPD.
std::string PPDFeatureCode(const PDCoreData& record, const ConstrainedChanges& changes, ppd_file_t* ppd);
