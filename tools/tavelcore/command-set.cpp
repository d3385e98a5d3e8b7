// tavelcore set: one constrained change, and everything it touched.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>

#include "commands.h"
#include "constraints/constraints-setters.h"
#include "record-io.h"
#include "record/record-encoding.h"
#include "record/record-numbers.h"
#include "record/record-text.h"

namespace {

// Sets feature `name` of record to the value text; false for an unknown
// feature or a value that is no number where a number is wanted.
bool SetByName(PDCoreData& record, const char* name, const std::string& value, ConstrainedChanges& changes,
               const PDInstallableOptions* opts) {
    bool found = false, ok = false;
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        if (found || std::strcmp(T::kName, name) != 0) return;
        found = true;
        if constexpr (T::kKind == PDFieldKind::List) {
            std::fprintf(stderr, "tavelcore: %s is a list; set it through the text form\n", name);
        } else if constexpr (T::kKind == PDFieldKind::Text || T::kKind == PDFieldKind::NamedText) {
            ConstrainedSet<T>(record, value.c_str(), &changes, opts);
            ok = true;
        } else {
            const auto number = PDFromStringS(value);
            if (!number.second) return;
            ConstrainedSet<T>(record, static_cast<typename T::tConstParameter>(number.first), &changes, opts);
            ok = true;
        }
    });
    if (!found) std::fprintf(stderr, "tavelcore: no feature named %s\n", name);
    return ok;
}

}  // namespace

int RunSet(int argc, char** argv) {
    if (argc != 2 && !(argc == 4 && std::strcmp(argv[2], "--units") == 0)) {
        std::fputs("usage: tavelcore set FEATURE VALUE [--units HEX24] < text-form\n", stderr);
        return 2;
    }

    // The installed units, when given, as the 12 bytes of their record.
    PDInstallableOptions units{};
    const PDInstallableOptions* opts = nullptr;
    if (argc == 4) {
        const std::string hex = argv[3];
        if (hex.size() != 24 || PDHexDecode(hex, reinterpret_cast<unsigned char*>(&units), 12) != 12) {
            std::fputs("tavelcore: --units takes 24 hexadecimal digits\n", stderr);
            return 2;
        }
        opts = &units;
    }

    PDCoreData record;
    ReadRecordText(std::cin, record);
    ConstrainedChanges changes;
    if (!SetByName(record, argv[0], argv[1], changes, opts)) return 2;
    PrintChanges(record, changes);
    std::cout << PDCoreData2String(record);
    return 0;
}
