// Comment tests of the job stream pass.
#include "filter/filter-dsc.h"

namespace {

// The begin and end comment of each section kind, in test order.
struct SectionComments {
    std::string_view begin;
    std::string_view end;
};

constexpr SectionComments kSectionComments[kDSCSectionCount] = {
    {"%%BeginDocument:", "%%EndDocument"}, {"%%BeginResource:", "%%EndResource"},
    {"%%BeginProcSet:", "%%EndProcSet"},   {"%%BeginFile:", "%%EndFile"},
    {"%%BeginFont:", "%%EndFont"},         {"%%BeginBinary:", "%%EndBinary"},
    {"%%BeginData:", "%%EndData"},         {"%%BeginCustomColor:", "%%EndCustomColor"},
    {"%%BeginObject:", "%%EndObject"},
};

// Every comment the pass compares must fit the first piece of a line.
constexpr bool FitsLongest() {
    for (const SectionComments& c : kSectionComments) {
        if (c.begin.size() > kDSCLongestComment || c.end.size() > kDSCLongestComment) return false;
    }
    return true;
}
static_assert(FitsLongest(), "kDSCLongestComment must cover every section comment");

}  // namespace

void DSCSection::Set(std::string_view beginComment, std::string_view endComment) {
    begin = beginComment;
    end = endComment;
    depth = 0;
}

eDSCSectionTest DSCSection::Test(std::string_view line) {
    if (LineStartsWith(line, begin)) {
        ++depth;
        return eDSCSectionTest_Begin;
    }
    if (LineStartsWith(line, end)) {
        --depth;
        return eDSCSectionTest_End;
    }
    return eDSCSectionTest_None;
}

DSCSections::DSCSections() {
    for (std::size_t i = 0; i < kDSCSectionCount; ++i) {
        kinds[i].Set(kSectionComments[i].begin, kSectionComments[i].end);
    }
}
