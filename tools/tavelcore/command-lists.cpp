// tavelcore pages, lists: page ranges and page-specific lists.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include "commands.h"
#include "record/record-numbers.h"
#include "record/record-page-lists.h"
#include "record/record-page-ranges.h"
#include "record/record-text.h"

namespace {

// All of standard input.
std::string ReadStandardInput() {
    // Stream buffer iterators take the characters raw, so blanks and line ends reach the parser
    // unchanged; formatted reading with >> would drop them.
    return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
}

// The value name of index in descriptor, or the number when it has none.
std::string NameOf(const PDLFeature& descriptor, unsigned index) {
    // A stored index outside the descriptor's names comes back as null, and printing its number
    // keeps such a value visible in the listing.
    const char* name = descriptor.ValueName(index);
    return name ? std::string(name) : PDtoString(index);
}

std::string PagesText(const PDPageRangeList& pages) {
    return pages.empty() ? std::string("none") : PDRangesToString(pages, nullptr, nullptr);
}

// "Tab/Tab1/Before/0 "text"": one tab sheet.
std::string SheetText(const PDTabSubData& sheet) {
    // The braces widen TabPosition to unsigned and would stop the build if the conversion ever
    // became a narrowing one.
    return NameOf(sPDLTPPSPageMode, sheet.PageMode) + "/" + NameOf(sPDLTPPSTabType, sheet.TabType) + "/" +
           NameOf(sPDLTPPSInsert, sheet.Insert) + "/" + PDtoString(unsigned{sheet.TabPosition}) + " \"" +
           sheet.GetText() + "\"";
}

// One trays entry on one line.
std::string EntryText(const PDTraysEntry& entry) {
    const PDTrayData& d = entry.Data;
    std::string text = "pages " + PagesText(entry.Pages) + " " + NameOf(sPDLPPSPrintType, d.PrintType) +
                       " source=" + NameOf(sPDLPPSSource, d.Source) + " paper=\"" + d.PaperName + "\"" +
                       " punch=" + NameOf(sPDLPPSPunch, d.Punch) +
                       " staple=" + NameOf(sPDLPPSStaple, d.Staple) +
                       " finish=" + NameOf(sPDLPPSFinishStapling, d.FinishStapling) +
                       " multiple=" + NameOf(sPDLPPSMultipleInsertions, d.MultipleInsertions) +
                       " tab=" + SheetText(d.TabSub);
    // The entry's own tab comes first under "tab="; each inserted sheet then adds one " +" group
    // in list order, so an entry without insertions ends right after its tab.
    for (const PDTabSubData& sheet : d.Insertions) text += " +" + SheetText(sheet);
    return text;
}

// The count line is printed for an empty list too, which keeps a list without entries apart from a
// list that was not printed.
void PrintTrays(const char* title, const PDTraysList& list) {
    std::printf("%s: %zu entries\n", title, list.size());
    for (const PDTraysEntry& entry : list) std::printf("  %s\n", EntryText(entry).c_str());
}

void PrintForms(const PDFormsList& list) {
    std::printf("forms: %zu entries\n", list.size());
    for (const PDFormsEntry& entry : list) {
        // kPDNoFormNumber marks an entry without a form number, so it is shown as a word and can't
        // be mistaken for a real number.
        const std::string number =
            entry.Data == kPDNoFormNumber ? std::string("missing") : PDtoString(entry.Data);
        std::printf("  form %s pages %s\n", number.c_str(), PagesText(entry.Pages).c_str());
    }
}

int PagesUsage() {
    std::fputs("usage: tavelcore pages [LIMIT]   (page-list text on standard input)\n", stderr);
    return 2;
}

}  // namespace

// The limit is checked before standard input is read, so a bad argument ends with the usage text
// and status 2 without waiting for input. argv holds just the words after the command name.
int RunPages(int argc, char** argv) {
    // The optional limit of pages
    if (argc > 1) return PagesUsage();
    unsigned long limit = kPDNoPageLimit;
    if (argc == 1) {
        const auto number = PDFromStringU(argv[0]);
        // Both tests are needed: the digit scan refuses "-5" and "12x", but finds nothing wrong
        // with an empty argument, which is left to the conversion's own flag.
        if (!number.second || std::string(argv[0]).find_first_not_of("0123456789") != std::string::npos) {
            return PagesUsage();
        }
        limit = static_cast<unsigned long>(number.first);
    }

    std::printf("%s\n", PDValidatePagesString(ReadStandardInput(), nullptr, limit).c_str());
    return 0;
}

// Prints the forms once and the trays three times, as stored and under two corrections, so that
// the effect of each correction can be compared.
int RunLists(int argc, char** /*argv*/) {
    if (argc != 0) {
        std::fputs("usage: tavelcore lists   (text form on standard input)\n", stderr);
        return 2;
    }

    // The record from its text form; a repaired record is still shown
    PDCoreData record;
    // The result is true when something was wrong, the reverse of a success flag. The notice goes
    // to standard error, which leaves the listing on standard output unmixed, and the exit status
    // stays 0.
    if (PDString2CoreData(ReadStandardInput(), record)) {
        std::fputs("tavelcore: the text form was incomplete or repaired\n", stderr);
    }

    // The lists as stored, then as the job code reads the trays
    PDFormsList forms;
    PDDecodeToList(record.PageSpecificForms.Get(), tCDPageSpecificForms::kWidth, forms);
    PrintForms(forms);

    PDTraysList trays;
    PDDecodeToList(record.PageSpecificTrays.Get(), tCDPageSpecificTrays::kWidth, trays, false);
    PrintTrays("trays", trays);

    // One list object receives each decoding in turn, so it has to be printed before the next call
    // reuses it.
    PDDecodeToCorrectedList(record, trays, ePPSCorrectionType_OutputMerged);
    PrintTrays("trays corrected, output pages, merged (type 1)", trays);
    PDDecodeToCorrectedList(record, trays, ePPSCorrectionType_Document);
    PrintTrays("trays corrected, document pages (type 2)", trays);
    return 0;
}
