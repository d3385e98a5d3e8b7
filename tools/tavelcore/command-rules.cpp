// tavelcore units and rules: the installed-unit rules from a shell.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "commands.h"
#include "constraints/constraints-unit-combinations.h"
#include "record-io.h"
#include "record/record-defaults.h"
#include "record/record-encoding.h"
#include "settings/rules/rules-installed-units.h"
#include "settings/rules/rules-ui-constraints.h"

namespace {

// The pointer to member lets one table serve both to look up a byte by name and to find its
// address in a given units object.
struct UnitByte {
    const char* name;
    uint8_t PDInstallableOptions::*member;
};

constexpr UnitByte kUnitBytes[] = {
    {"PaperSources", &PDInstallableOptions::PaperSources},
    {"MultiFolder", &PDInstallableOptions::MultiFolder},
    {"Stacker", &PDInstallableOptions::Stacker},
    {"SaddleStitcher", &PDInstallableOptions::SaddleStitcher},
    {"Binder", &PDInstallableOptions::Binder},
    {"Stapler", &PDInstallableOptions::Stapler},
    {"MultiHolePunch", &PDInstallableOptions::MultiHolePunch},
    {"PostInserter", &PDInstallableOptions::PostInserter},
};

// The digits follow the bytes of the struct in memory, so reordering its members would change the
// printed text.
std::string HexOf(const PDInstallableOptions& units) {
    return PDHexEncode(reinterpret_cast<const unsigned char*>(&units), sizeof units);
}

// The name of a changed field: a unit byte of units or a feature of record.
std::string NameOf(const PDCoreData& record, const PDInstallableOptions& units, const CDTrait* field) {
    // A change can point at a unit byte instead of a record feature, so addresses are compared as
    // plain pointers, units first. The units object must be the one given to the check; a copy has
    // other addresses and would match nothing.
    for (const UnitByte& b : kUnitBytes) {
        if (static_cast<const void*>(&(units.*b.member)) == static_cast<const void*>(field)) return b.name;
    }
    return FieldName(record, field);
}

void PrintList(const char* title, const PDCoreData& record, const UIConstraintList& list) {
    std::cout << title << ":\n";
    for (const UIConstraint& entry : list) {
        std::cout << FieldName(record, entry.field);
        // An entry without values concerns the whole field and prints as "all"; one with values 2
        // and 3 prints the field name followed by "2 3".
        if (entry.values.empty()) std::cout << " all";
        for (uint32_t v : entry.values) std::cout << ' ' << v;
        std::cout << '\n';
    }
}

}  // namespace

int RunUnits(int argc, char** argv) {
    // The count is tested first, so argv[1] is read only when three arguments are there.
    if (argc != 1 && !(argc == 3 && std::strcmp(argv[1], "--changed") == 0)) {
        std::fputs("usage: tavelcore units HEX24 [--changed UNIT]\n", stderr);
        return 2;
    }
    PDInstallableOptions units{};
    if (!ParseUnits(argv[0], units)) return 2;

    // The changed unit byte, when named: the search keeps its value.
    const uint8_t* changed = nullptr;
    // The pointer goes into units itself, not to a copy, because the check identifies the changed
    // byte by its address. It stays null when no unit is named.
    if (argc == 3) {
        for (const UnitByte& b : kUnitBytes)
            if (std::strcmp(argv[2], b.name) == 0) changed = &(units.*b.member);
        if (!changed) {
            std::fprintf(stderr, "tavelcore: no unit named %s\n", argv[2]);
            return 2;
        }
    }

    // The search and the resets it brings to the default record.
    PDCoreData record;
    PDGetCoreDefaults(record);
    // This search must run before the check below, which may alter units. If it gives 4, the
    // output is "row 4 (exact)"; if it gives -1 and the search after the check gives 4, it is "row
    // 4"; if both are negative, "row none".
    const int exact = PDFindInstallableOptionsCombination(units);
    ConstrainedChanges changes;
    CheckInstallableOptionsConstraints(record, units, changed, &changes);
    const int row = exact >= 0 ? exact : PDFindInstallableOptionsCombination(units);
    if (row >= 0)
        std::cout << "row " << row << (exact >= 0 ? " (exact)" : "") << '\n';
    else
        std::cout << "row none\n";
    // These are the bytes after the check, which can differ from the ones given on the command
    // line.
    std::cout << "units " << HexOf(units) << '\n';
    for (const ConstrainedData& c : changes) std::cout << NameOf(record, units, c.field) << '\n';
    // The separator closes the list of changed names, and is printed even when nothing changed.
    std::cout << "--\n";
    return 0;
}

int RunRules(int argc, char** argv) {
    if (argc != 0 && !(argc == 2 && std::strcmp(argv[0], "--units") == 0)) {
        std::fputs("usage: tavelcore rules [--units HEX24] < text-form\n", stderr);
        return 2;
    }
    // The braces zero the struct, so without --units the rules are evaluated with every unit byte
    // at 0.
    PDInstallableOptions units{};
    if (argc == 2 && !ParseUnits(argv[1], units)) return 2;

    PDCoreData record;
    ReadRecordText(std::cin, record);
    UIConstraintList enabled, disabled, shown, hidden;
    // The four lists share one type, so swapped arguments would still compile; their order here
    // differs from the order of printing below.
    EvaluateUIConstraints(record, units, enabled, disabled, shown, hidden);
    PrintList("disabled", record, disabled);
    PrintList("enabled", record, enabled);
    PrintList("hidden", record, hidden);
    PrintList("shown", record, shown);
    return 0;
}
