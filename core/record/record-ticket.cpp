// The settings record's ticket format.
#include "record/record-ticket.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "record/record-checksum.h"
#include "record/record-defaults.h"
#include "record/record-encoding.h"
#include "record/record-feature-sets.h"

std::string TicketChunkName(std::size_t number) {
    char name[32];
    std::snprintf(name, sizeof(name), "%s%04zu", kTicketChunkPrefix, number);
    return name;
}

void ClearTicketPasswords(PDCoreData& record) {
    PDForEachFeature([&record](auto tag) {
        using T = typename decltype(tag)::type;
        if constexpr (kPDIsJobPassword<T>) T::In(record).Set(nullptr);
    });
}

std::vector<TicketChunk> TicketChunks(const PDCoreData& record) {
    // Options are shown to every local user (process arguments, and job
    // attributes unless a policy hides them): the passwords travel sealed.
    PDCoreData withoutPasswords = record;
    ClearTicketPasswords(withoutPasswords);
    const std::string text = PDBase64Encode(withoutPasswords.Bytes(), kPDCoreDataSize);
    std::vector<TicketChunk> chunks;
    chunks.reserve(kTicketChunkCount);
    for (std::size_t at = 0; at < text.size(); at += kTicketChunkSize)
        chunks.emplace_back(TicketChunkName(chunks.size() + 1), text.substr(at, kTicketChunkSize));
    return chunks;
}

std::string JoinTicketChunksByName(const std::vector<TicketChunk>& chunks) {
    std::vector<const TicketChunk*> sorted;
    sorted.reserve(chunks.size());
    for (const auto& chunk : chunks) sorted.push_back(&chunk);
    std::stable_sort(sorted.begin(), sorted.end(), [](const TicketChunk* a, const TicketChunk* b) {
        return std::strcmp(a->first.c_str(), b->first.c_str()) < 0;
    });

    std::string text;
    for (const TicketChunk* chunk : sorted) text += chunk->second;
    return text;
}

bool DecodeTicketRecord(std::string_view text, PDCoreData& record) {
    const unsigned long written = PDBase64Decode(std::string(text), record.Bytes(), kPDCoreDataSize);
    // A record of another layout is no more this job's settings than a
    // broken text is: both end as the defaults, and the caller is told so.
    if (written != kPDCoreDataSize || record.version.Get() != PDGetCoreDataVersion()) {
        PDGetCoreDefaults(record);
        return false;
    }
    PDVerifyCoreData(record);
    return true;
}
