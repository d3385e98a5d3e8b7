// The settings record of a job, rebuilt from the chunks of its options.
#pragma once

#include "filter/filter-options.h"
#include "record/record-layout.h"

// Overwrites record with the record the options carry: with an accepted
// layout version and at least one chunk, the chunks' values joined in the
// byte order of their names and decoded from base64. A text that yields
// exactly the record's 24,288 bytes (a longer one gives its first 24,288)
// is repaired by the record's own verification; anything else, and options
// without version or chunks, give the default record.
void RebuildRecord(const FilterJobOptions& options, PDCoreData& record);
