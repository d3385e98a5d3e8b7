// The record from the job options.
#include "filter/filter-record.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "record/record-defaults.h"
#include "record/record-encoding.h"

namespace {

// The chunks' values joined in the byte order of their names, so the
// plug-in's numbered names restore the record's order whatever order the
// print system passed them in.
std::string JoinedChunks(const FilterJobOptions& options) {
    std::vector<const std::pair<std::string, std::string>*> sorted;
    sorted.reserve(options.chunks.size());
    for (const auto& chunk : options.chunks) sorted.push_back(&chunk);
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) {
        return std::strcmp(a->first.c_str(), b->first.c_str()) < 0;
    });

    std::string text;
    for (const auto* chunk : sorted) text += chunk->second;
    return text;
}

}  // namespace

void RebuildRecord(const FilterJobOptions& options, PDCoreData& record) {
    PDGetCoreDefaults(record);
    if (!options.versionAccepted || options.chunks.empty()) return;

    const unsigned long written = PDBase64Decode(JoinedChunks(options), record.Bytes(), kPDCoreDataSize);
    if (written == kPDCoreDataSize) {
        PDVerifyCoreData(record);
        return;
    }
    PDGetCoreDefaults(record);
}
