// The document structuring comments the filter acts on, and the sections
// of a job whose comments belong to an embedded document or resource.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

// True when line is at least as long as literal and begins with its bytes
// (case-sensitive). An empty line never matches. Every comment line of a job
// is compared with several comments that share their first bytes ("%%Begin"),
// so the literal's last byte is compared first: it tells most of them apart
// without a call.
inline bool LineStartsWith(std::string_view line, std::string_view literal) {
    if (line.empty() || line.size() < literal.size()) return false;
    if (literal.empty()) return true;
    if (line[literal.size() - 1] != literal.back()) return false;
    return std::memcmp(line.data(), literal.data(), literal.size()) == 0;
}

// What DSCSection::Test saw in a line.
enum eDSCSectionTest { eDSCSectionTest_None = 0, eDSCSectionTest_Begin = 1, eDSCSectionTest_End = 2 };

// A kind of section bracketed by a begin and an end comment, with the
// nesting depth of the section being passed over.
struct DSCSection {
    std::string_view begin;
    std::string_view end;
    int depth = 0;

    // Sets both comments; the depth starts at 0.
    void Set(std::string_view beginComment, std::string_view endComment);

    // Begin when line begins with the begin comment (depth up by one), else
    // End when it begins with the end comment (depth down by one), else None.
    eDSCSectionTest Test(std::string_view line);
};

// The number of section kinds.
constexpr std::size_t kDSCSectionCount = 9;

// The nine section kinds, in the order a line is tested against them:
// embedded documents, resources, procedure sets, files, fonts, binary and
// data blocks, custom colours and objects.
struct DSCSections {
    DSCSection kinds[kDSCSectionCount];

    // All nine kinds at depth 0.
    DSCSections();
};

// The longest comment the pass ever compares a line's start with.
constexpr std::size_t kDSCLongestComment = 19;
