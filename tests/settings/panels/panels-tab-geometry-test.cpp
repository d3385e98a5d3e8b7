// The tab settings page's arithmetic: sheet heights, the tab height range,
// the default height that follows a change of sheet, the font size steps.
#include "settings/panels/panels-tab-geometry.h"

#include <gtest/gtest.h>

namespace {

// Checks the tab page's calculations, which are plain functions without a window or a record.
// Lengths go in and out in a unit the caller gives as a count per millimetre, mostly 2540 here,
// while font sizes use tenths of a point. The sheet's height limits the tab height range, that
// range clamps a height, and the default heights decide whether a height follows a change of
// sheet.
constexpr unsigned long kUnit = 2540;  // the tab lengths' units per millimetre
// Adding 0.5 before the cast rounds to the nearest unit, so a product such as 179.4 * 2540 cannot
// lose a unit to floating point. This holds for lengths of 0 and above.
constexpr long Mm(double mm) { return static_cast<long>(mm * kUnit + 0.5); }

TEST(TabSheetHeights, InTheGivenUnitAndZeroForOtherSheets) {
    EXPECT_EQ(GetTabPageHeight(ePDLPageSize_JVA4Tab, kUnit), 754380u);
    EXPECT_EQ(GetTabPageHeight(ePDLPageSize_JVLetterTab, kUnit), 709676u);
    EXPECT_EQ(GetDefaultTabHeight(ePDLPageSize_JVA4Tab, kUnit), 102362u);
    EXPECT_EQ(GetDefaultTabHeight(ePDLPageSize_JVLetterTab, kUnit), 87122u);
    // With 10 units per millimetre the results are tenths: 297 mm gives 2970 and 34.3 mm gives
    // 343.
    EXPECT_EQ(GetTabPageHeight(ePDLPageSize_JVA4Tab, 10), 2970u);
    EXPECT_EQ(GetDefaultTabHeight(ePDLPageSize_JVLetterTab, 10), 343u);
    EXPECT_EQ(GetTabPageHeight(ePDLPageSize_A4, kUnit), 0u);
    EXPECT_EQ(GetDefaultTabHeight(ePDLPageSize_Letter, kUnit), 0u);
}

struct RangeCase {
    const char* name;
    ePDLPageSize sheet;
    double above, below;
    unsigned tabs;
    bool ok;
    double minimum, maximum;  // mm
};

// The room is the sheet height less both spaces: 297 - 34 - 34 = 229 mm, or 279.4 - 100 = 179.4 mm
// on the letter sheet. With a single tab it is both minimum and maximum. Spaces of 150 and 146 mm
// leave 1 mm, so the maximum rises to 2.5 mm; 150 and 147 mm leave nothing and the call fails.
const RangeCase kRangeCases[] = {
    {"OneTabTakesTheRoomLeft", ePDLPageSize_JVA4Tab, 34.0, 34.0, 1, true, 229.0, 229.0},
    {"NoTabsAsOneTab", ePDLPageSize_JVA4Tab, 34.0, 34.0, 0, true, 229.0, 229.0},
    {"FiveTabsFromTheSmallestHeight", ePDLPageSize_JVA4Tab, 34.0, 34.0, 5, true, 2.5, 229.0},
    {"NoSpacesUpToTheSheet", ePDLPageSize_JVA4Tab, 0.0, 0.0, 5, true, 2.5, 297.0},
    {"LetterTabSheet", ePDLPageSize_JVLetterTab, 50.0, 50.0, 5, true, 2.5, 179.4},
    {"RoomBelowTheSmallestHeightRaisesTheTop", ePDLPageSize_JVA4Tab, 150.0, 146.0, 5, true, 2.5, 2.5},
    {"SpacesFillingTheSheetLeaveTheRange", ePDLPageSize_JVA4Tab, 150.0, 147.0, 5, false, 0, 0},
    {"NoTabSheet", static_cast<ePDLPageSize>(ePDLPageSize_Custom), 0.0, 0.0, 5, false, 0, 0},
};

class TabHeightRangeCases : public ::testing::TestWithParam<RangeCase> {};

TEST_P(TabHeightRangeCases, BetweenTheSpaces) {
    const RangeCase& c = GetParam();
    // No valid range contains -1, so it reveals whether a failed call wrote to the range.
    TabHeightRange range{-1, -1};
    ASSERT_EQ(ComputeTabHeightRange(c.sheet, kUnit, Mm(c.above), Mm(c.below), c.tabs, Mm(2.5), range), c.ok);
    if (!c.ok) {
        EXPECT_EQ(range.minimum, -1) << "the range stays as it was";
        return;
    }
    EXPECT_EQ(range.minimum, Mm(c.minimum));
    EXPECT_EQ(range.maximum, Mm(c.maximum));
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, TabHeightRangeCases, ::testing::ValuesIn(kRangeCases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(TabHeightRange, HeightIsClampedToTheNewLimitsOnlyWhenOutside) {
    // 240 mm set with no spaces stays with 34 mm above (263 mm left) and
    // goes down to 229 mm with 34 mm below too.
    TabHeightRange range;
    ASSERT_TRUE(ComputeTabHeightRange(ePDLPageSize_JVA4Tab, kUnit, Mm(34.0), 0, 5, Mm(2.5), range));
    EXPECT_EQ(ClampTabHeight(Mm(240.0), range), Mm(240.0));
    ASSERT_TRUE(ComputeTabHeightRange(ePDLPageSize_JVA4Tab, kUnit, Mm(34.0), Mm(34.0), 5, Mm(2.5), range));
    EXPECT_EQ(ClampTabHeight(Mm(240.0), range), Mm(229.0));
    // A height below the range goes up to the minimum, even from 0.
    EXPECT_EQ(ClampTabHeight(0, range), Mm(2.5));
}

TEST(TabHeightForNewSheet, OnlyTheOtherSheetsDefaultFollows) {
    unsigned long height = 0;
    // 102362 is the A4 tab sheet's default, so on the letter tab sheet it is replaced by that
    // sheet's own default.
    ASSERT_TRUE(TabHeightForNewSheet(102362, ePDLPageSize_JVLetterTab, kUnit, height));
    EXPECT_EQ(height, 87122u) << "40.3 mm becomes 34.3 mm";
    ASSERT_TRUE(TabHeightForNewSheet(87122, ePDLPageSize_JVA4Tab, kUnit, height));
    EXPECT_EQ(height, 102362u);
    // An arbitrary marker: the three refusals below must leave the caller's height alone.
    height = 7;
    EXPECT_FALSE(TabHeightForNewSheet(Mm(41.0), ePDLPageSize_JVLetterTab, kUnit, height)) << "a user's height stays";
    EXPECT_FALSE(TabHeightForNewSheet(87122, ePDLPageSize_JVLetterTab, kUnit, height)) << "already this sheet's";
    EXPECT_FALSE(TabHeightForNewSheet(102362, static_cast<ePDLPageSize>(ePDLPageSize_Custom), kUnit, height)) << "never a height of 0";
    EXPECT_EQ(height, 7u);
}

struct StepCase {
    long value;  // tenths of a point
    FontSizeSteps steps;
    long up, down;  // the values one click gives
};

// A click moves the value by scale divided by the divisor. From 8.0 points, up adds 10 / 1 and
// gives 9.0, while down takes 10 / 2 and gives 7.5. From 7.8, up adds only 10 / 5, which lands on
// 8.0.
TEST(FontSizeSteps, HalfPointsBelowEightWholePointsAbove) {
    const long scale = 10;
    const StepCase cases[] = {
        {80, {1, 2, 0, 1}, 90, 75},  {85, {1, 2, 0, 1}, 95, 80},  {78, {5, 2, 1, 1}, 80, 73},
        {75, {2, 2, 1, 1}, 80, 70},  {120, {1, 1, 0, 1}, 130, 110}, {40, {2, 2, 1, 1}, 45, 35},
        {89, {1, 1, 0, 1}, 99, 79},
    };
    for (const StepCase& c : cases) {
        const FontSizeSteps s = GetFontSizeSteps(c.value, scale);
        EXPECT_EQ(s.upDivisor, c.steps.upDivisor) << c.value;
        EXPECT_EQ(s.downDivisor, c.steps.downDivisor) << c.value;
        EXPECT_EQ(s.minDecimals, c.steps.minDecimals) << c.value;
        EXPECT_EQ(s.maxDecimals, c.steps.maxDecimals) << c.value;
        // The divisors 1, 2 and 5 divide the scale of 10 evenly, so the integer division drops
        // nothing.
        EXPECT_EQ(c.value + scale / s.upDivisor, c.up) << c.value;
        EXPECT_EQ(c.value - scale / s.downDivisor, c.down) << c.value;
    }
}

}  // namespace
