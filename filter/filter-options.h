// The job options the filter reads: one scan over the name/value pairs that
// the print system hands the filter as its fifth argument.
#pragma once

#include <cups/cups.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The page orientation the options ask for, as the page setup stores it.
enum eFilterOrientation : uint32_t {
    eFilterOrientation_Portrait = 0,
    eFilterOrientation_Landscape = 1,
    eFilterOrientation_NotGiven = 2,
};

// What the scan keeps of a job's options.
struct FilterJobOptions {
    bool versionAccepted = false;                             // the record layout option said "272"
    std::vector<std::pair<std::string, std::string>> chunks;  // record chunks (name, value), option order
    std::string sealedPasswords;  // the job passwords, sealed to the filter's key
    bool sealedPasswordsGiven = false;
    eFilterOrientation orientation = eFilterOrientation_NotGiven;
    std::string owner;    // "PMJobOwner"; the filter does not trust it (see filter-main.cpp)
    std::string jobName;  // "PMJobName"
    bool jobNameGiven = false;
    std::string media;  // "media"
};

// Scans count options once, in their order. For each option the first of
// these tests that matches its name decides, and a later option of a kind
// replaces an earlier one: the record layout option (whole name, tested
// until one with the value "272" is accepted), the sealed job passwords
// (whole name), a record chunk (name begins with "T_PCD"), "PMOrientation" anywhere in the name (landscape for 2 or 4),
// "orientation-requested" (landscape for 4 or 5), "PMJobOwner" and
// "PMJobName" anywhere in the name, "media" and "landscape" (whole names;
// the latter means landscape whatever its value). Every other option is
// ignored. Numbers are read as the C library's atoi reads them. A null
// options array counts as none.
FilterJobOptions ScanJobOptions(int count, const cups_option_t* options);
