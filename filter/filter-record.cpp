// The record from the job options.
#include "filter/filter-record.h"

#include "record/record-defaults.h"
#include "record/record-ticket.h"

void RebuildRecord(const FilterJobOptions& options, PDCoreData& record) {
    PDGetCoreDefaults(record);
    if (!options.versionAccepted || options.chunks.empty()) return;
    DecodeTicketRecord(JoinTicketChunksByName(options.chunks), record);
}
