// tavelcore ppd, known-ppd: the record's PPD keyword/option pairs.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "commands.h"
#include "ppd/ppd-known-options.h"
#include "ppd/ppd-options.h"
#include "record-io.h"

namespace {

int PpdUsage() {
    std::fputs("usage: tavelcore ppd [--only Field1,Field2,...] < text-form\n", stderr);
    return 2;
}

// The field of record named name, or null when no feature has that name.
const CDTrait* FieldNamed(const PDCoreData& record, const std::string& name) {
    const CDTrait* field = nullptr;
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        if (field == nullptr && name == T::kName) field = &T::In(record);
    });
    return field;
}

// Fills filter with the fields of record that the comma-separated names
// list; an empty text gives an empty filter. False, after a message, for a
// name that is no feature's.
bool ReadFilter(const PDCoreData& record, const std::string& names, PDFieldFilter& filter) {
    if (names.empty()) return true;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = names.find(',', start);
        const std::string name =
            names.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const CDTrait* field = FieldNamed(record, name);
        if (field == nullptr) {
            std::fprintf(stderr, "tavelcore: no feature named %s\n", name.c_str());
            return false;
        }
        filter.push_back(field);
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

void PrintPairs(const PDPPDPairList& pairs) {
    for (const PDPPDPair& pair : pairs) std::cout << pair.first << '=' << pair.second << '\n';
}

}  // namespace

int RunPpd(int argc, char** argv) {
    const bool filtered = argc == 2 && std::strcmp(argv[0], "--only") == 0;
    if (argc != 0 && !filtered) return PpdUsage();

    // The filter names fields of the very record it is applied to.
    PDCoreData record;
    ReadRecordText(std::cin, record);
    PDFieldFilter filter;
    if (filtered && !ReadFilter(record, argv[1], filter)) return 2;

    PDPPDPairList pairs;
    PDConvertToPPDCode(record, pairs, filtered ? &filter : nullptr);
    PrintPairs(pairs);
    return 0;
}

int RunKnownPpd(int argc, char**) {
    if (argc != 0) {
        std::fputs("usage: tavelcore known-ppd\n", stderr);
        return 2;
    }
    PDKnownPPDOptions known;
    PDGetAllKnownPPDOptions(known);
    for (const PDKnownPPDOption& entry : known) PrintPairs(entry.second);
    return 0;
}
