// The settings record in the print-settings ticket.
#include "pde/pde-ticket.h"

#include <string>

#include "ppd/ppd-lookup.h"
#include "ppd/ppd-options.h"
#include "record/record-defaults.h"
#include "record/record-descriptors.h"
#include "record/record-ticket.h"

namespace {

// The client the plug-in writes ticket items as.
constexpr char kPaperFeedClient[] = "com.tavel.jvbx.jxm4400.pde";
constexpr char kInputSlotKeyword[] = "InputSlot";
constexpr char kAutoFeedName[] = "Auto";

}  // namespace

bool StoreRecordInDictionary(const PDCoreData& record, PPDDictionary& dictionary) {
    // The PPD options the record stands for. The automatic tray has no
    // option: a tray an earlier write left would contradict the record.
    PDPPDPairList pairs;
    PDConvertToPPDCode(record, pairs);
    dictionary.erase(sPDLInputSlot.keyword);
    for (const PDPPDPair& pair : pairs) dictionary[pair.first] = pair.second;

    // Old chunks go only when the version entry shows that the driver wrote them.
    if (dictionary.count(kTicketVersionKey) != 0) {
        for (std::size_t n = 1; dictionary.erase(TicketChunkName(n)) != 0; ++n) {
        }
    }
    dictionary[kTicketVersionKey] = kTicketVersion;

    const auto chunks = TicketChunks(record);
    for (const TicketChunk& chunk : chunks) dictionary[chunk.first] = chunk.second;
    return !chunks.empty();
}

TicketReadResult ReadRecordFromDictionary(const PPDDictionary& dictionary, PDCoreData& record) {
    auto version = dictionary.find(kTicketVersionKey);
    if (version == dictionary.end()) {
        PDGetCoreDefaults(record);
        return TicketReadResult::Defaults;
    }
    if (version->second != kTicketVersion) return TicketReadResult::Kept;

    // Join the chunks in numbered order, never past the limit.
    std::string text;
    for (std::size_t n = 1;; ++n) {
        auto chunk = dictionary.find(TicketChunkName(n));
        if (chunk == dictionary.end()) break;
        if (text.size() + chunk->second.size() > kTicketMaxText) return TicketReadResult::Kept;
        text += chunk->second;
    }
    return DecodeTicketRecord(text, record) ? TicketReadResult::Decoded : TicketReadResult::Defaults;
}

OSStatus WritePaperFeed(PrintTicket* settings, bool panelOpen, unsigned inputSlot) {
    if (settings == nullptr) return kPrintNoSuchItem;
    const TextArray* feed = settings->Get<TextArray>(kPrimaryPaperFeedItem);
    if (feed == nullptr) return kPrintNoError;

    TextArray written{kInputSlotKeyword, feed->size() > 1 ? (*feed)[1] : std::string()};
    if (panelOpen) {
        const char* option = inputSlot > 0 && inputSlot < sPDLInputSlot.count ? sPDLInputSlot.Option(inputSlot)
                                                                              : nullptr;
        written[1] = option ? option : "";
    }
    settings->Set(kPrimaryPaperFeedItem, written, kPaperFeedClient, false);
    return kPrintNoError;
}

uint32_t ReadPaperFeed(const PrintTicket* settings) {
    const TextArray* feed = settings ? settings->Get<TextArray>(kPrimaryPaperFeedItem) : nullptr;
    if (feed == nullptr) return kPaperFeedNotFound;
    const std::string name = feed->size() == 2 && !(*feed)[1].empty() ? (*feed)[1] : kAutoFeedName;
    if (name == kAutoFeedName) return 0;
    for (uint32_t slot = 0; slot < sPDLInputSlot.count; ++slot) {
        const char* option = sPDLInputSlot.Option(slot);
        if (option != nullptr && name == option) return slot;
    }
    return kPaperFeedNotFound;
}
