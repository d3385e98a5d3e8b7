// The text form reader on any text: it must never fail, must always leave
// a verified record, and the record's own text form must read back as the
// same record.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz-support.h"
#include "record/record-text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // The text as a file or a settings panel would hand it over.
    const std::string text(reinterpret_cast<const char*>(data), size);
    PDCoreData record;
    PDString2CoreData(text, record);
    FuzzCheckVerified(record);

    // What the reader made is written and read again unchanged.
    PDCoreData again;
    const bool repaired = PDString2CoreData(PDCoreData2String(record), again);
    TAVEL_FUZZ_CHECK(!repaired, "the text form of a verified record reads without repairs");
    TAVEL_FUZZ_CHECK(FuzzSameRecord(again, record), "the text form of a record reads back as the record");
    return 0;
}
