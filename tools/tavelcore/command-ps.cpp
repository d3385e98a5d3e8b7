// tavelcore ps: the PostScript code of the job.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "commands.h"
#include "jobcode/jobcode-page.h"
#include "jobcode/jobcode-setup.h"
#include "jobcode/jobcode-tabs.h"
#include "record-io.h"

namespace {

constexpr const char* kUsage =
    "usage: tavelcore ps setup|endsetup|pagesetup|pagetrailer|trailer|tabs < text-form\n";

// One piece of PostScript code by its command-line name.
struct Piece {
    const char* name;
    std::string (*make)(const PDCoreData& record);
};

// The pieces; the page pieces get page 1, the trailer one page (neither is read).
constexpr Piece kPieces[] = {
    {"setup", [](const PDCoreData& r) { return PDGetBeginSetupCode(r); }},
    {"endsetup", [](const PDCoreData& r) { return PDGetEndSetupCode(r); }},
    {"pagesetup", [](const PDCoreData& r) { return PDGetBeginPageSetupCode(r, 1); }},
    {"pagetrailer", [](const PDCoreData& r) { return PDGetPageTrailerCode(r, 1); }},
    {"trailer", [](const PDCoreData& r) { return PDGetTrailerCode(r, 1); }},
    {"tabs", [](const PDCoreData& r) { return PDGetTabSheetCode(r); }},
};

}  // namespace

int RunPs(int argc, char** argv) {
    // The piece asked for
    const Piece* piece = nullptr;
    for (const Piece& p : kPieces) {
        if (argc == 1 && std::strcmp(argv[0], p.name) == 0) piece = &p;
    }
    if (piece == nullptr) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    // Its text for the record on standard input, line ends as they are
    PDCoreData record;
    ReadRecordText(std::cin, record);
    std::cout << piece->make(record);
    return std::cout.good() ? 0 : 1;
}
