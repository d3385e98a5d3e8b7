// tavelcore defaults, version, read, raw, unraw: the record as text.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include "commands.h"
#include "record/record-checksum.h"
#include "record/record-defaults.h"
#include "record/record-encoding.h"
#include "record/record-layout.h"
#include "record/record-text.h"

namespace {

// Everything on standard input.
std::string ReadStandardInput() {
    return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
}

// Writes text to standard output as it is.
void Print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// Reads the text form on standard input into record; true when the text was
// complete and every field valid.
bool ReadTextForm(PDCoreData& record) {
    const bool incompleteOrRepaired = PDString2CoreData(ReadStandardInput(), record);
    return !incompleteOrRepaired;
}

// Decodes the base64 record on standard input into record; false, leaving
// record untouched, when the text is not exactly one record's bytes.
bool DecodeRawRecord(const std::string& text, PDCoreData& record) {
    constexpr unsigned long kCountAll = ~0ul;
    if (PDBase64Decode(text, nullptr, kCountAll) != kPDCoreDataSize) return false;
    return PDBase64Decode(text, record.Bytes(), kPDCoreDataSize) == kPDCoreDataSize;
}

}  // namespace

int RunDefaults(int /*argc*/, char** /*argv*/) {
    PDCoreData record;
    PDGetCoreDefaults(record);
    Print(PDCoreData2String(record));
    return 0;
}

int RunVersion(int /*argc*/, char** /*argv*/) {
    Print(PDGetCoreDataVersionString() + "\n");
    return 0;
}

int RunRead(int /*argc*/, char** /*argv*/) {
    PDCoreData record;
    const bool clean = ReadTextForm(record);
    Print(PDCoreData2String(record));
    return clean ? 0 : 1;
}

int RunRaw(int /*argc*/, char** /*argv*/) {
    PDCoreData record;
    const bool clean = ReadTextForm(record);
    Print(PDBase64Encode(record.Bytes(), kPDCoreDataSize) + "\n");
    return clean ? 0 : 1;
}

int RunUnraw(int /*argc*/, char** /*argv*/) {
    // A text that is not exactly one record gives the defaults, as the
    // deliverables do with such a ticket.
    PDCoreData record;
    if (!DecodeRawRecord(ReadStandardInput(), record)) {
        std::fprintf(stderr, "tavelcore: input is not the base64 of a %zu-byte record\n", kPDCoreDataSize);
        PDGetCoreDefaults(record);
        Print(PDCoreData2String(record));
        return 1;
    }
    const bool valid = PDVerifyCoreData(record);
    Print(PDCoreData2String(record));
    return valid ? 0 : 1;
}
