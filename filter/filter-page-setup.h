// The job's page setup: the record's paper, turned by the job's orientation
// and "media" options, ready for PlatformData2CoreData.
#pragma once

#include <regex.h>

#include <string>
#include <vector>

#include "constraints/constraints-page-setup.h"
#include "filter/filter-options.h"

// The texts of a match of expression against text with the execution flags:
// the whole match first, then one text per group of the expression in group
// order, a group that took no part giving the empty text. No match gives an
// empty list.
std::vector<std::string> RegexMatch(const regex_t& expression, const char* text, int flags);

// The page setup of a job: the record's page size (with its custom width
// and height for the custom size), paper name and input slot, the given
// orientation, then the first token of the comma-separated media text that
// names a paper: a page size's PPD option keyword ("A4", "JVA4Tab") sets
// the size and the paper name; "Custom.<w>x<h>[in|cm|mm]" (points without a
// unit, case ignored except in the unit) sets a custom size in micrometres
// when the record can hold both lengths (neither 0 nor past the limit of
// its custom lengths). Tokens that name no paper are passed over.
PDPlatformData BuildPageSetup(const PDCoreData& record, eFilterOrientation orientation,
                              const std::string& media);
