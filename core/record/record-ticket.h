// How the settings record travels in a print ticket and among a job's
// options: the names and sizes that the plug-in's writer, the filter's
// reader and tavelcore share.
//
// The ticket stores the base64 text of the raw record in chunks, because a
// single option value of the print system holds at most 255 characters.
// Each reader keeps its own rule for a ticket that does not hold a record
// (the plug-in may keep the record in hand, the filter takes the defaults);
// what they share is the format and the decoding below.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "record/record-layout.h"

// Name of the entry that says which record layout the chunks carry.
constexpr char kTicketVersionKey[] = "TAVEL_PRIVATECOREDATA_VERSION";

// The only layout version this build reads and writes.
constexpr char kTicketVersion[] = "272";

// Every chunk entry's name begins with this prefix.
constexpr char kTicketChunkPrefix[] = "T_PCD";

// Characters of base64 text per chunk (the last chunk may hold fewer).
constexpr std::size_t kTicketChunkSize = 255;

// The longest joined chunk text a reader takes from a ticket.
constexpr std::size_t kTicketMaxText = 242880;

// Chunks a record needs: the base64 text of 24,288 bytes is 32,384
// characters, 126 chunks of 255 and one of 254.
constexpr std::size_t kTicketChunkCount = (((kPDCoreDataSize + 2) / 3) * 4 + kTicketChunkSize - 1) / kTicketChunkSize;

// Name of the entry that carries the job passwords, sealed to the filter
// (jobcode/jobcode-passwords.h); the chunks carry them empty.
constexpr char kTicketSealedPasswordsKey[] = "TAVEL_SEALED_PASSWORDS";

// A chunk entry and its value.
using TicketChunk = std::pair<std::string, std::string>;

// The name of chunk number (counting from 1): "T_PCD0001", "T_PCD0002", ...
// A number of more than four digits is written whole.
std::string TicketChunkName(std::size_t number);

// The chunk entries of record, in order: the base64 text of its raw bytes,
// the job passwords emptied, cut into kTicketChunkSize characters, named by
// TicketChunkName from 1.
std::vector<TicketChunk> TicketChunks(const PDCoreData& record);

// Empties the job passwords of record (kPDIsJobPassword): every byte zero.
void ClearTicketPasswords(PDCoreData& record);

// The chunks' values joined in the byte order of their names, so the
// numbered names restore the record's order whatever order the print
// system passed them in.
std::string JoinTicketChunksByName(const std::vector<TicketChunk>& chunks);

// Decodes a joined chunk text into record. When the decoder yields the
// record's full 24,288 bytes (a longer text gives its first 24,288) of this
// build's layout, the record is checked and repaired by PDVerifyCoreData and
// the result is true; otherwise (too short, or another layout checksum)
// record becomes the defaults and the result is false.
bool DecodeTicketRecord(std::string_view text, PDCoreData& record);
