// The settings record of a job, rebuilt from the chunks of its options.
#pragma once

#include "filter/filter-options.h"
#include "record/record-layout.h"

// What the options gave the record.
enum class RecordRebuild {
    NoTicket,    // no accepted layout version: the job carries no record, the defaults serve
    Rebuilt,     // the record the chunks carry, verified
    Unreadable,  // an accepted version but chunks that do not rebuild a record: the defaults
};

// The CUPS warning line for a job whose settings could not be read, so the
// failure shows in the job's state instead of a held job printing at once.
constexpr char kUnreadableRecordWarning[] =
    "WARNING: the job's settings could not be read: the defaults are used\n";

// Overwrites record with the record the options carry: with an accepted
// layout version, the chunks' values joined in the byte order of their
// names and decoded from base64. A text that yields exactly the record's
// 24,288 bytes (a longer one gives its first 24,288) is repaired by the
// record's own verification (Rebuilt); no chunks or any other text give the
// default record (Unreadable), and so do options without an accepted
// version (NoTicket).
RecordRebuild RebuildRecord(const FilterJobOptions& options, PDCoreData& record);
