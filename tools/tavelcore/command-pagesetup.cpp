// tavelcore pagesetup: a page setup applied to a record, and everything it touched.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string_view>

#include "commands.h"
#include "constraints/constraints-page-setup.h"
#include "record-io.h"
#include "record/record-text.h"
#include "record/record-utf8.h"

namespace {

constexpr const char* kUsage =
    "usage: tavelcore pagesetup [--name TEXT] [--size INDEX] [--width UM] [--height UM]\n"
    "                           [--orientation 0|1|2] [--feed SLOT] [--handling 0|1] < text-form\n";

// The whole of text as a decimal 32-bit number.
bool ParseU32(std::string_view text, uint32_t& out) {
    // from_chars works on a pointer range and stops at the first character it can't use, so
    // success also needs the stop to be at the end. "210000" passes; "12x" fails although out
    // already holds 12; "4294967296" fails as out of range, and a sign or leading blank is
    // refused.
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// Fills setup and handling from the options; false on anything unknown.
bool ParseOptions(int argc, char** argv, PDPlatformData& setup, eInputSlotHandling& handling) {
    // Options come in pairs of name and value. A repeated option overwrites the earlier one, and a
    // false result can leave setup partly filled, so the caller must not use it then.
    for (int i = 0; i < argc; i += 2) {
        if (i + 1 >= argc) return false;
        const std::string_view option = argv[i];
        const char* value = argv[i + 1];
        // The name is handled before the number parsing below, which would refuse ordinary text.
        if (option == "--name") {
            PDutf8cpy_s(setup.name, value, sizeof setup.name);
            continue;
        }
        uint32_t number = 0;
        if (!ParseU32(value, number)) return false;
        if (option == "--size")
            setup.pageSize = number;
        else if (option == "--width")
            setup.width = number;
        else if (option == "--height")
            setup.height = number;
        else if (option == "--orientation")
            setup.orientation = number;
        else if (option == "--feed")
            setup.paperFeed = number;
        else if (option == "--handling")
            handling = static_cast<eInputSlotHandling>(number & 0x7FFFFFFFu);
        else
            return false;
    }
    return true;
}

}  // namespace

int RunPageSetup(int argc, char** argv) {
    // The page setup starts as the print system's fresh one.
    PDPlatformData setup;
    // This value stands when --handling is not given.
    eInputSlotHandling handling = eInputSlotHandling_Keep;
    if (!ParseOptions(argc, argv, setup, handling)) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    PDCoreData record;
    ReadRecordText(std::cin, record);
    ConstrainedChanges changes;
    // The record is altered in place and the touched fields are gathered in changes, so this has
    // to come before both outputs.
    PlatformData2CoreData(&record, &setup, nullptr, handling, &changes);
    // The changes refer to fields by address, so they can be named only with the very record they
    // were gathered from.
    PrintChanges(record, changes);
    std::cout << PDCoreData2String(record);
    return 0;
}
