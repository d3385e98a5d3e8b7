// The settings record in the print-settings ticket: the PPD options it
// stands for, the layout version and the base64 chunks in the ticket's PPD
// dictionary, and the primary paper feed beside them.
#pragma once

#include <cstdint>

#include "platform/print-session.h"
#include "record/record-layout.h"

// Paper-feed index of a tray the driver does not know.
constexpr uint32_t kPaperFeedNotFound = 9;

// What reading a ticket did to the record.
enum class TicketReadResult {
    Defaults,  // no version entry, or chunks that do not make a record
    Kept,      // another layout version, or a text over the limit
    Decoded,   // the ticket's record, verified
};

// Writes record into dictionary: every PPD keyword/option pair of the
// record (replacing entries of the same keyword; an input-slot entry goes
// when the record's tray is the automatic one, which has no option), then, after removing the
// chunks of an earlier write (only when the version entry shows the driver
// wrote them: chunk 1 on up to the first one absent), the version entry and
// the record's chunks. Other entries stay. Returns true when chunks were
// stored.
bool StoreRecordInDictionary(const PDCoreData& record, PPDDictionary& dictionary);

// Reads the record of dictionary into record: without a version entry the
// defaults; with another version, or when the chunks joined in numbered
// order (chunk 1 on up to the first absent) exceed the ticket's text limit,
// record stays as it is; otherwise the decoded and verified record, or the
// defaults when the text does not make a whole record. Reads no chunk past
// the limit.
TicketReadResult ReadRecordFromDictionary(const PPDDictionary& dictionary, PDCoreData& record);

// Rewrites the primary paper feed of the print-settings ticket: its first
// element becomes "InputSlot"; while the panel is open its second becomes
// the PPD option of inputSlot (1 to 8, "Tray1" ...), or the empty text for
// the automatic tray; while closed it stays. Returns 0, the status of a
// missing ticket (kPrintNoSuchItem), and 0 without writing when the ticket
// holds no paper feed.
OSStatus WritePaperFeed(PrintTicket* settings, bool panelOpen, unsigned inputSlot);

// The input slot (0 Auto, 1 to 8) that the primary paper feed of the
// print-settings ticket names; kPaperFeedNotFound for a missing ticket or
// feed, or a name no tray has. A feed without a second element, or an empty
// one, names Auto.
uint32_t ReadPaperFeed(const PrintTicket* settings);
