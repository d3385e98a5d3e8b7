// tavelcore set: one constrained change, and everything it touched.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <limits>
#include <string>
#include <type_traits>

#include "commands.h"
#include "constraints/constraints-setters.h"
#include "record-io.h"
#include "record/record-encoding.h"
#include "record/record-numbers.h"
#include "record/record-text.h"
#include "settings/rules/rules-app-setters.h"

namespace {

// Whether number is a value of the integer type Value, so that storing it
// does not wrap.
template <class Value>
bool FitsIn(long long number) {
    if constexpr (std::is_signed_v<Value>)
        return number >= std::numeric_limits<Value>::min() && number <= std::numeric_limits<Value>::max();
    else
        return number >= 0 && static_cast<unsigned long long>(number) <= std::numeric_limits<Value>::max();
}

// Sets feature `name` of record to the value text, through the public
// setter (app false: with opts, which may be null) or the application's
// setter (app true: under *opts); false for an unknown feature or a value
// that is no number where a number is wanted.
bool SetByName(PDCoreData& record, const char* name, const std::string& value, ConstrainedChanges& changes,
               const PDInstallableOptions* opts, bool app) {
    bool found = false, ok = false;
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        if (found || std::strcmp(T::kName, name) != 0) return;
        found = true;
        auto set = [&](typename T::tConstParameter v) {
            if (app)
                SetFeatureUnderUnits<T>(record, *opts, v, changes);
            else
                ConstrainedSet<T>(record, v, &changes, opts);
            ok = true;
        };
        if constexpr (T::kKind == PDFieldKind::List) {
            std::fprintf(stderr, "tavelcore: %s is a list; set it through the text form\n", name);
        } else if constexpr (T::kKind == PDFieldKind::Text || T::kKind == PDFieldKind::NamedText) {
            set(value.c_str());
        } else {
            using Value = typename T::tConstParameter;
            const auto number = PDFromStringS(value);
            if (!number.second) {
                std::fprintf(stderr, "tavelcore: %s takes a number, not %s\n", name, value.c_str());
            } else if (!FitsIn<Value>(number.first)) {
                std::fprintf(stderr, "tavelcore: %s takes %lld to %lld, not %s\n", name,
                             static_cast<long long>(std::numeric_limits<Value>::min()),
                             static_cast<long long>(std::numeric_limits<Value>::max()), value.c_str());
            } else {
                set(static_cast<Value>(number.first));
            }
        }
    });
    if (!found) std::fprintf(stderr, "tavelcore: no feature named %s\n", name);
    return ok;
}

}  // namespace

bool ParseUnits(const char* hex, PDInstallableOptions& units) {
    const std::string text = hex;
    const auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    const bool allHex = std::all_of(text.begin(), text.end(), isHex);
    if (text.size() == 24 && allHex && PDHexDecode(text, reinterpret_cast<unsigned char*>(&units), 12) == 12)
        return true;
    std::fputs("tavelcore: installed units take 24 hexadecimal digits\n", stderr);
    return false;
}

int RunSet(int argc, char** argv) {
    // --app first: the application's setter, under the units given (none
    // installed when not given).
    const bool app = argc > 0 && std::strcmp(argv[0], "--app") == 0;
    if (app) {
        --argc;
        ++argv;
    }
    if (argc != 2 && !(argc == 4 && std::strcmp(argv[2], "--units") == 0)) {
        std::fputs("usage: tavelcore set [--app] FEATURE VALUE [--units HEX24] < text-form\n", stderr);
        return 2;
    }

    // The installed units, when given, as the 12 bytes of their record.
    PDInstallableOptions units{};
    const PDInstallableOptions* opts = app ? &units : nullptr;
    if (argc == 4) {
        if (!ParseUnits(argv[3], units)) return 2;
        opts = &units;
    }

    PDCoreData record;
    ReadRecordText(std::cin, record);
    ConstrainedChanges changes;
    if (!SetByName(record, argv[0], argv[1], changes, opts, app)) return 2;
    PrintChanges(record, changes);
    std::cout << PDCoreData2String(record);
    return 0;
}
