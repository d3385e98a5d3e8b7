// The order in which papers are offered in the page-size and target-paper
// choices.
#pragma once

#include <cstring>
#include <string>

#include "constraints/constraints-page-setup.h"
#include "record/record-utf8.h"

// Standard sizes first, then the printer engine's custom papers, then the
// other custom papers; within a group by name, the names decoded from UTF-8
// and compared by character code.
inline bool PaperListLess(const PDPageSizeData& a, const PDPageSizeData& b) {
    auto group = [](const PDPageSizeData& p) { return p.pageSize != 35 ? 0 : (p.fromEngine ? 1 : 2); };
    if (group(a) != group(b)) return group(a) < group(b);
    auto decoded = [](const PDPageSizeData& p) {
        char name[sizeof p.name + 1] = {};
        std::memcpy(name, p.name, sizeof p.name);
        std::wstring wide(sizeof p.name + 1, L'\0');
        wide.resize(UTF8Converter::decode_utf8(wide.data(), name, static_cast<unsigned long>(wide.size())));
        return wide;
    };
    return decoded(a) < decoded(b);
}
