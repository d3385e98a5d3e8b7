// Numbers of the spin controls: writing a scaled value, reading typed text,
// and stepping at the ends of the range.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "settings/controls/controls-numbers.h"

namespace {

// Runs integer number helpers over tables: a row holds the arguments and the expected outcome, and
// a loop makes the call and prints the row's meaning on a mismatch. Formatting turns an integer
// ratio into text. Parsing goes the other way in two stages, from text to a ParsedDecimal and from
// there to an integer at a chosen scale, while stepping moves an integer between two limits. The
// tests share only constant tables, so they can run in any order. A zero divisor counts as one,
// and values beyond the range stop at its end instead of wrapping.
constexpr uint32_t kAuto = kAutoDecimals;

TEST(ControlNumbers, MaxFractionDigitsIsNine) { EXPECT_EQ(GetMaxFractionDigits(), 9u); }

// The number shown is value * factor / divisor, rounded to maxDecimals, with trailing zeros then
// dropped down to minDecimals. For example, -1 * 5 / 127000 is about -0.00004: three decimals give
// 0.000, the minimum of two leaves 0.00, and the sign goes because no digit other than zero
// remains.
struct FormatCase {
    const char* meaning;
    int32_t value, factor;
    // When the two limits conflict the maximum wins: 12345 / 1000 with a minimum of 5 and a
    // maximum of 1 gives 12.3.
    uint32_t divisor, minDecimals, maxDecimals;
    const char* text;
};

const FormatCase kFormatCases[] = {
    {"trailing zeros dropped up to the maximum", 125, 1, 100, 0, 3, "1.25"},
    {"a whole number keeps no decimals", 210000, 1, 10000, 0, 2, "21"},
    {"the minimum keeps its zeros", 12345, 1, 1000, 5, kAuto, "12.34500"},
    {"automatic maximum of divisor 3 is one decimal", 1, 1, 3, 0, kAuto, "0.3"},
    {"negative value", -5, 1, 2, 0, kAuto, "-2.5"},
    {"negative factor", 5, -1, 2, 0, kAuto, "-2.5"},
    {"no decimals: halves go up", 25, 1, 10, 0, 0, "3"},
    {"millimetres from micrometres", 210000, 1, 1000, 0, kAuto, "210"},
    {"half a millimetre", 210500, 1, 1000, 0, kAuto, "210.5"},
    {"an explicit maximum lowers the minimum", 12345, 1, 1000, 5, 1, "12.3"},
    {"divisor 0 counts as 1", 7, 1, 0, 0, kAuto, "7"},
    {"factor 0 counts as 1", 7, 0, 1, 0, kAuto, "7"},
    {"the 32-bit product would overflow", 2000000000, 1000, 1000, 0, kAuto, "2000000000"},
    {"the most negative value", std::numeric_limits<int32_t>::min(), 1, 1, 0, 0, "-2147483648"},
    {"decimals are cut to nine", 1, 1, 1000000000, 12, 12, "0.000000001"},
    {"a tiny negative inch value shows as zero without a sign", -1, 5, 127000, 2, 3, "0.00"},
    {"a negative value rounding to zero without decimals", -4, 1, 10, 0, 0, "0"},
    {"a negative value rounding away from zero keeps its sign", -6, 1, 10, 0, 0, "-1"},
};

TEST(ControlNumbers, FormatScaledNumberCases) {
    for (const FormatCase& c : kFormatCases)
        EXPECT_EQ(FormatScaledNumber(c.value, c.factor, c.divisor, c.minDecimals, c.maxDecimals), c.text)
            << c.meaning;
}

TEST(ControlNumbers, FormatFixedPointRoundsWithAndWithoutDecimals) {
    // The first argument is a magnitude and the last one carries the sign, so 14 / 10 with true
    // gives -1.
    EXPECT_EQ(FormatFixedPoint(15, 10, 0, false), "2");
    EXPECT_EQ(FormatFixedPoint(14, 10, 0, true), "-1");
    EXPECT_EQ(FormatFixedPoint(12345, 1000, 2, false), "12.35");
    // The requested decimals are all written, zeros included, unlike the trimming in
    // FormatScaledNumber.
    EXPECT_EQ(FormatFixedPoint(5, 0, 1, false), "5.0");
}

struct ParseCase {
    const char* meaning;
    const char* text;
    ParseResult result;
    // Not compared in ParseNoNumber rows, so their 0 is only a filler.
    int64_t scaled;  // at scale 1000
};

const ParseCase kParseCases[] = {
    {"comma as separator", "210,55", ParseOk, 210550},
    {"negative fraction", "-0.5", ParseOk, -500},
    {"a minus after a digit ends the number", "7-3", ParseOk, 7000},
    {"two minus signs cancel", "--5", ParseOk, 5000},
    {"white space around", "  12.5 ", ParseOk, 12500},
    {"a second separator ends the number", "1.2.3", ParseOk, 1200},
    {"letters", "abc", ParseNoNumber, 0},
    {"empty", "", ParseNoNumber, 0},
    {"only a sign", "-", ParseNoNumber, 0},
    {"a sign after the separator", ".-5", ParseNoNumber, 0},
    {"ten integer digits", "1234567890", ParseOverflow, std::numeric_limits<int64_t>::max()},
    {"ten negative integer digits", "-1234567890", ParseNegativeOverflow, std::numeric_limits<int64_t>::min()},
    {"ten fraction digits keep nine", "0.1234567891", ParseTooManyDecimals, 123},
    {"a fraction rounds half up", "0.0005", ParseOk, 1},
    {"nine integer digits", "999999999", ParseOk, 999999999000},
};

TEST(ControlNumbers, ParseDecimalCases) {
    for (const ParseCase& c : kParseCases) {
        // Made anew for each row, so no digits or sign carry over from the previous text.
        ParsedDecimal parsed;
        EXPECT_EQ(ParseDecimal(std::string_view(c.text), parsed), c.result) << c.meaning;
        // Overflow and surplus decimals still leave a usable value: 0.1234567891 keeps nine digits
        // and scales to 123.
        if (c.result != ParseNoNumber) {
            EXPECT_EQ(ToScaledValue(parsed, 1000), c.scaled) << c.meaning;
        }
    }
}

TEST(ControlNumbers, ToScaledValueSaturatesAndScaleZeroGivesZero) {
    ParsedDecimal big;
    // This is already the largest int64_t, so multiplying by 1000 must saturate; the sign only
    // selects the end.
    big.integerPart = std::numeric_limits<uint64_t>::max() / 2;
    EXPECT_EQ(ToScaledValue(big, 1000), std::numeric_limits<int64_t>::max());
    big.negative = true;
    EXPECT_EQ(ToScaledValue(big, 1000), std::numeric_limits<int64_t>::min());
    // Scale zero takes precedence over saturation, even with this huge negative number.
    EXPECT_EQ(ToScaledValue(big, 0), 0);
    ParsedDecimal topBit;
    // One above the largest int64_t yet within uint64_t: at scale 1 the product itself fits, so
    // only the conversion to signed can catch it.
    topBit.integerPart = uint64_t{1} << 63;
    EXPECT_EQ(ToScaledValue(topBit, 1), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(ClampToInt32(std::numeric_limits<int64_t>::max()), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(ClampToInt32(std::numeric_limits<int64_t>::min()), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(PowInt64(10, 0), 1u);
    EXPECT_EQ(PowInt64(10, 9), 1000000000u);
}

// The move is delta * scale / divisor, with up dividing positive deltas and down negative ones.
// From 1000, 1 * 1000 / 10 adds 100 and gives 1100; 1 * 1 / 10 truncates to 0 and the value stays.
struct StepCase {
    const char* meaning;
    int64_t last, minimum, maximum, delta, scale, up, down, result;
};

constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
// Has no positive counterpart in int64_t, so as a delta it cannot simply be negated.
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();

const StepCase kStepCases[] = {
    {"one step up is scale / divisor", 1000, 0, 10000, 1, 1000, 10, 10, 1100},
    {"stops at the maximum", 9950, 0, 10000, 1, 1000, 10, 10, 10000},
    {"down by ten steps", 5000, 0, 10000, -10, 1000, 10, 10, 4000},
    {"stops at the minimum", 50, 0, 10000, -1, 1000, 10, 10, 0},
    {"the go-to-end delta reaches the maximum", 0, -2147483648LL, 2147483647LL, kMax64, 1000, 1, 1, 2147483647LL},
    {"the go-to-start delta reaches the minimum", 0, -2147483648LL, 2147483647LL, kMin64, 1000, 1, 1,
     -2147483648LL},
    {"a huge scaled step is cut to the room", 0, 0, 4294967295LL, 4294967294LL, 2147483647LL, 1, 1,
     4294967295LL},
    {"delta 0 stays", 5, 0, 10, 0, 1, 1, 1, 5},
    {"scale 0 counts as 1", 5, 0, 10, 1, 0, 1, 1, 6},
    {"divisor 0 counts as 1", 5, 0, 10, -1, 1, 1, 0, 4},
    {"a step below one unit moves nothing", 5, 0, 10, 1, 1, 10, 10, 5},
};

TEST(ControlNumbers, StepCases) {
    for (const StepCase& c : kStepCases)
        EXPECT_EQ(StepSpinValue(c.last, c.minimum, c.maximum, c.delta, c.scale, c.up, c.down), c.result)
            << c.meaning;
}

}  // namespace
