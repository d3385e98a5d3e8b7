// The page-specific tab sets of a tab kind: which entries count, where a
// set starts, and the text the tab settings page shows of one.
#include "settings/panels/panels-tab-sets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One page-specific entry in short form. The print type comes last and defaults to the tab type,
// so a row names it only to build an entry that is no tab.
struct Tab {
    uint8_t kind;
    uint8_t position;
    const char* text;
    uint8_t printType = ePDLPPSPrintType_Tab;
};

// Keeps the order given, which the tests depend on: where a set starts follows from how a position
// compares with the one before it.
PDTraysList MakeList(const std::vector<Tab>& tabs) {
    PDTraysList list;
    for (const Tab& tab : tabs) {
        PDTraysEntry entry;
        entry.Data.PrintType = tab.printType;
        entry.Data.TabSub.TabType = tab.kind;
        entry.Data.TabSub.TabPosition = tab.position;
        entry.Data.TabSub.SetText(tab.text);
        list.push_back(entry);
    }
    return list;
}

struct SetsCase {
    const char* name;
    std::vector<Tab> tabs;
    unsigned kind;
    unsigned sets;
};

// Within one kind a new set starts whenever the position does not rise. Positions 1, 2, 3, 1, 2
// split before the second 1 and give two sets, while 3, 3, 3 gives three. Entries of the other
// kind are left out of the comparison, so KindOne sees 1, 2 and counts one set.
const SetsCase kSetsCases[] = {
    {"NoEntries", {}, 0, 0},
    {"RisingPositionsAreOneSet", {{0, 1, "a"}, {0, 2, "b"}, {0, 3, "c"}}, 0, 1},
    {"APositionNotAboveThePreviousStartsASet", {{0, 1, "a"}, {0, 2, "b"}, {0, 3, "c"}, {0, 1, "d"}, {0, 2, "e"}}, 0, 2},
    {"FallingPositions", {{0, 2, "a"}, {0, 1, "b"}}, 0, 2},
    {"EqualPositions", {{0, 3, "a"}, {0, 3, "b"}, {0, 3, "c"}}, 0, 3},
    {"TheOtherKindDoesNotCount", {{1, 1, "a"}, {1, 2, "b"}, {1, 1, "c"}}, 0, 0},
    {"KindOne", {{0, 1, "a"}, {1, 1, "b"}, {0, 1, "c"}, {1, 2, "d"}}, 1, 1},
    {"PositionZeroDoesNotCount", {{0, 1, "a"}, {0, 0, "b"}, {0, 1, "c"}}, 0, 2},
    {"OtherPrintTypesDoNotCount", {{0, 1, "a"}, {0, 1, "b", ePDLPPSPrintType_SameAsBody}}, 0, 1},
};

class TabSetCases : public ::testing::TestWithParam<SetsCase> {};

TEST_P(TabSetCases, Counted) {
    const SetsCase& c = GetParam();
    const std::vector<TabSetEntry> entries = CollectTabSetEntries(MakeList(c.tabs), c.kind);
    EXPECT_EQ(CountTabSets(entries, 5), c.sets);
    EXPECT_EQ(CountTabSets(entries, 0), 0u) << "a set without tabs has no sets";
}

INSTANTIATE_TEST_SUITE_P(Cases, TabSetCases, ::testing::ValuesIn(kSetsCases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(TabSetText, FirstEntryOfTheSetAtThePosition) {
    // The entry of kind 1 is left out, so the first set is one, two, three and the second is one
    // b, two b.
    const std::vector<TabSetEntry> entries = CollectTabSetEntries(
        MakeList({{0, 1, "one"}, {1, 2, "other kind"}, {0, 2, "two"}, {0, 3, "three"}, {0, 1, "one b"},
                  {0, 2, "two b"}}),
        0);
    // The third argument is a tab position counted from 1, the fourth a set index counted from 0.
    EXPECT_EQ(FindTabSetText(entries, 5, 2, 1), "two b") << "set 2, tab 2: the fifth entry of the kind";
    EXPECT_EQ(FindTabSetText(entries, 5, 2, 0), "two");
    EXPECT_EQ(FindTabSetText(entries, 5, 3, 1), "") << "set 2 has no tab 3";
    EXPECT_EQ(FindTabSetText(entries, 5, 1, 2), "") << "there is no third set";
    EXPECT_EQ(FindTabSetText(entries, 0, 1, 0), "") << "no tabs, no text";
}

}  // namespace
