// The comment tests: a line starts with a comment only when every byte of
// the comment is there, whichever byte differs.
#include "filter/filter-dsc.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct StartCase {
    const char* meaning;
    std::string_view line;
    std::string_view comment;
    bool starts;
};

const StartCase kStartCases[] = {
    {"the whole comment and more", "%%BeginDocument: a.eps\n", "%%BeginDocument:", true},
    {"exactly the comment", "%%Page:", "%%Page:", true},
    {"the last byte differs", "%%BeginPageSetup\n", "%%BeginProcSet:", false},
    {"a middle byte differs, the last agrees", "%%BeginPxxxxxx:\n", "%%BeginProcSet:", false},
    {"the first byte differs, the last agrees", "x%BeginData:\n", "%%BeginData:", false},
    {"the line is one byte short", "%%BeginFile", "%%BeginFile:", false},
    {"case counts", "%%page: 1 1\n", "%%Page:", false},
    {"an empty line never starts with anything", "", "", false},
    {"an empty comment starts every other line", "%", "", true},
};

TEST(LineStartsWith, EveryByteOfTheCommentCounts) {
    for (const StartCase& c : kStartCases) {
        EXPECT_EQ(LineStartsWith(c.line, c.comment), c.starts) << c.meaning;
    }
}

}  // namespace
