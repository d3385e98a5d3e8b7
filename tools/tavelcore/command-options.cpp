// tavelcore options: the CUPS option string a print ticket gives the filter.
#include <cstdio>
#include <iostream>
#include <string>

#include "commands.h"
#include "record/record-ticket.h"
#include "ppd/ppd-options.h"
#include "record-io.h"

// Prints, for the text form of a record on standard input, one line of
// options as the print system hands them to tavelfilter: the record layout
// version, the record's chunks and every PPD keyword/option pair.
int RunOptions(int argc, char**) {
    if (argc != 0) {
        std::fputs("usage: tavelcore options < text-form\n", stderr);
        return 2;
    }
    PDCoreData record;
    ReadRecordText(std::cin, record);

    std::string options = std::string(kTicketVersionKey) + "=" + kTicketVersion;
    for (const auto& chunk : TicketChunks(record)) options += " " + chunk.first + "=" + chunk.second;
    PDPPDPairList pairs;
    PDConvertToPPDCode(record, pairs);
    for (const PDPPDPair& pair : pairs) options += " " + pair.first + "=" + pair.second;
    std::cout << options << '\n';
    return 0;
}
