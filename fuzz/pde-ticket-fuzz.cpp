// The plug-in's reading of a print-settings ticket on any entries: the
// entries parsed as an option string, read into a record over one in hand,
// then written and read back; and the printer's device URI taken apart as
// the plug-in does to find the controller.
#include <cups/cups.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz-support.h"
#include "pde/pde-address.h"
#include "pde/pde-ticket.h"
#include "record/record-ticket.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    // The ticket's PPD dictionary.
    cups_option_t* parsed = nullptr;
    const int count = cupsParseOptions(text.c_str(), 0, &parsed);
    const auto freeOptions = [count](cups_option_t* options) { cupsFreeOptions(count, options); };
    const std::unique_ptr<cups_option_t, decltype(freeOptions)> owned(parsed, freeOptions);
    PPDDictionary dictionary;
    for (int i = 0; i < count; ++i) dictionary[parsed[i].name] = parsed[i].value;

    // Read over a record in hand: kept as it was, or a verified record.
    PDCoreData record;
    PDGetCoreDefaults(record);
    record.Staple.Set(4);
    const PDCoreData inHand = record;
    const TicketReadResult result = ReadRecordFromDictionary(dictionary, record);
    if (result == TicketReadResult::Kept) {
        TAVEL_FUZZ_CHECK(FuzzSameRecord(record, inHand), "a kept record is unchanged");
    } else {
        FuzzCheckVerified(record);
    }

    // What the plug-in writes it reads back, its job passwords emptied,
    // unless chunks of another writer beyond its own last one stayed (they
    // stay without the version entry).
    StoreRecordInDictionary(record, dictionary);
    if (dictionary.count(TicketChunkName(kTicketChunkCount + 1)) == 0) {
        PDCoreData again = inHand;
        TAVEL_FUZZ_CHECK(ReadRecordFromDictionary(dictionary, again) == TicketReadResult::Decoded,
                         "a written ticket reads");
        PDCoreData written = record;
        ClearTicketPasswords(written);
        TAVEL_FUZZ_CHECK(FuzzSameRecord(again, written), "a written ticket gives the record back");
    }

    // The device URI's parts and the names cut from them.
    const DeviceURIParts uri = SplitDeviceURI(text);
    ServiceName service;
    SplitServiceName(uri.hostName, service);
    PapNameFromPath(uri.path);
    return 0;
}
