// The record from the job options.
#include "filter/filter-record.h"

#include "record/record-defaults.h"
#include "record/record-ticket.h"

// Stores the defaults before any check, so each early return leaves a complete record; only an
// accepted version with chunks goes on to be joined and decoded over them.
RecordRebuild RebuildRecord(const FilterJobOptions& options, PDCoreData& record) {
    PDGetCoreDefaults(record);
    if (!options.versionAccepted) return RecordRebuild::NoTicket;
    if (options.chunks.empty()) return RecordRebuild::Unreadable;
    return DecodeTicketRecord(JoinTicketChunksByName(options.chunks), record) ? RecordRebuild::Rebuilt
                                                                              : RecordRebuild::Unreadable;
}
