// How the settings record travels among a job's options: the names and
// sizes that the print ticket's writer and the filter's reader share.
//
// The ticket stores the base64 text of the raw record in chunks, because a
// single option value of the print system holds at most 255 characters.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "record/record-encoding.h"
#include "record/record-layout.h"

// Name of the option that says which record layout the chunks carry.
constexpr char kTicketVersionKey[] = "TAVEL_PRIVATECOREDATA_VERSION";

// The only layout version this build reads and writes.
constexpr char kTicketVersion[] = "272";

// Every chunk option's name begins with this prefix.
constexpr char kTicketChunkPrefix[] = "T_PCD";

// Characters of base64 text per chunk (the last chunk may hold fewer).
constexpr std::size_t kTicketChunkSize = 255;

// The chunk options (name, value) of record, in order: the base64 text of
// its raw bytes cut into kTicketChunkSize characters, named "T_PCD0001",
// "T_PCD0002", ... (127 chunks for the 24,288 bytes).
inline std::vector<std::pair<std::string, std::string>> TicketChunks(const PDCoreData& record) {
    const std::string text = PDBase64Encode(record.Bytes(), kPDCoreDataSize);
    std::vector<std::pair<std::string, std::string>> chunks;
    for (std::size_t at = 0; at < text.size(); at += kTicketChunkSize) {
        char name[32];
        std::snprintf(name, sizeof(name), "%s%04zu", kTicketChunkPrefix, chunks.size() + 1);
        chunks.emplace_back(name, text.substr(at, kTicketChunkSize));
    }
    return chunks;
}
