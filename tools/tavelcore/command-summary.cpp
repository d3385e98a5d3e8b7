// tavelcore summary: the localised summary of the record.
#include <cstdio>
#include <cstring>
#include <iostream>

#include "commands.h"
#include "ppd/ppd-summary.h"
#include "record-io.h"
#include "record/record-language.h"
#include "record/record-numbers.h"
#include "record/record-paper.h"

namespace {

int Usage() {
    std::fputs(
        "usage: tavelcore summary [--lang N] < text-form   (N 0 to 255, 9 and above read English;"
        " without it the user's language)\n",
        stderr);
    return 2;
}

// Writes one "Title: Value" line.
void PrintEntry(const PDSummaryEntry& entry) {
    std::fwrite(entry.first.data(), 1, entry.first.size(), stdout);
    std::fputs(": ", stdout);
    std::fwrite(entry.second.data(), 1, entry.second.size(), stdout);
    std::fputc('\n', stdout);
}

}  // namespace

int RunSummary(int argc, char** argv) {
    // The language: --lang N, else the one the user's system prefers.
    ePDLLanguage language = PDGetAutoDetectedLanguage();
    if (argc == 2 && std::strcmp(argv[0], "--lang") == 0) {
        const auto number = PDFromStringU(argv[1]);
        if (!number.second || number.first > 0xFF) return Usage();
        language = static_cast<ePDLLanguage>(number.first);
    } else if (argc != 0) {
        return Usage();
    }

    // The summary of the record read (and verified) from standard input,
    // custom sizes in the locale's unit.
    PDCoreData record;
    ReadRecordText(std::cin, record);
    PDSummary summary;
    PDConvertToSummary(record, summary, language, PDGetDefaultMeasuringUnit(ePDLDefaultRequester_Core));
    for (const PDSummaryEntry& entry : summary) PrintEntry(entry);
    return 0;
}
