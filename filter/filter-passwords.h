// The job passwords of the record: opened from the job's sealed entry with
// the seal's private key, never taken from the record's chunks, which every
// local user can read among the job's options.
#pragma once

#include <string>

#include "filter/filter-options.h"
#include "record/record-layout.h"

// Puts the job passwords the options carry sealed into record, after
// emptying whatever the chunks gave its password fields. Returns the empty
// text when the record then holds the job's passwords, else why not, as
// the start of a CUPS warning ("seal key file /etc/x cannot be read"); the
// passwords then stay empty.
std::string FillJobPasswords(const FilterJobOptions& options, PDCoreData& record);
