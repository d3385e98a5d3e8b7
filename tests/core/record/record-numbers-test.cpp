/*
 * Checks the conversions between numbers, text and fixed-size fields. Tables of cases pair an
 * input with the expected result, and the double and integer conversions are also compared with
 * snprintf and sscanf so that they keep the C library's rounding, scanning and saturation. The
 * field tests fill a buffer with '#' first and compare all of it afterwards, which shows the bytes
 * written as well as those that must stay untouched. One test switches the thread's locale and
 * must put it back before anything can end the test early.
 */
#include "record/record-numbers.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <iterator>
#include <limits>
#include <string>

namespace {

// ---- Numbers to text ---------------------------------------------------------

TEST(ToString, IntegersArePlainDecimalText) {
    EXPECT_EQ(PDtoString(-42), "-42");
    // The smallest int has no positive counterpart, so a conversion that negates first and prints
    // digits afterwards would overflow here.
    EXPECT_EQ(PDtoString(std::numeric_limits<int>::min()), "-2147483648");
    EXPECT_EQ(PDtoString(0u), "0");
    EXPECT_EQ(PDtoString(4294967295u), "4294967295");
    // The expected texts for long and unsigned long are the 64-bit limits, so these two checks
    // need a platform with a 64-bit long.
    EXPECT_EQ(PDtoString(std::numeric_limits<long>::min()), "-9223372036854775808");
    EXPECT_EQ(PDtoString(std::numeric_limits<unsigned long>::max()), "18446744073709551615");
}

// One row: a value, the number of decimals asked for and the exact text expected.
struct DoubleCase {
    double value;
    unsigned char decimals;
    const char* expected;
};

TEST(ToString, DoubleIsFixedPointWithAtMostSixteenDecimals) {
    // Requests for more than 16 decimals are reduced to 16, so 20 and 255 give the same text for
    // 1.0.
    const DoubleCase cases[] = {
        {2.5, 1, "2.5"},
        {2.0, 0, "2"},
        {1.0, 20, "1.0000000000000000"},
        {1.0, 255, "1.0000000000000000"},
        {-0.125, 2, "-0.12"},  // exact tie rounds to even
        {2.675, 2, "2.67"},    // stored just below the tie
        {0.1, 16, "0.1000000000000000"},
        {-3.0, 0, "-3"},
        {1e20, 1, "100000000000000000000.0"},
    };
    for (const auto& c : cases) {
        // The unary plus turns the unsigned char into an int, so that a failure prints a number
        // and not a character.
        EXPECT_EQ(PDtoString(c.value, c.decimals), c.expected) << c.value << " " << +c.decimals;
    }
}

TEST(ToString, DoubleRoundsAsTheCLibraryDoes) {
    const double values[] = {0.5,
                             1.5,
                             2.5,
                             1.005,
                             123.456789,
                             -98.7654321,
                             1e-7,
                             6.02214076e23,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min()};
    for (double value : values) {
        // Covers 0 to 16 decimals, the range in which the conversion honours the request. Beyond
        // it snprintf would print more digits and the texts would differ.
        for (int decimals = 0; decimals <= 16; ++decimals) {
            // The longest text comes from the largest double: 309 digits, the point, 16 decimals
            // and the final zero make 327 bytes.
            char expected[400];
            std::snprintf(expected, sizeof expected, "%.*f", decimals, value);
            EXPECT_EQ(PDtoString(value, static_cast<unsigned char>(decimals)), expected)
                << value << " " << decimals;
        }
    }
}

TEST(ToString, DoubleKeepsThePointUnderADecimalCommaLocale) {
    locale_t comma = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE"}) {
        // newlocale returns null for a locale that is not installed, so several spellings are
        // tried before the test gives up.
        comma = newlocale(LC_ALL_MASK, name, nullptr);
        if (comma != nullptr) {
            break;
        }
    }
    if (comma == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    // The name is copied into a string because a later setlocale call may overwrite the buffer it
    // returns.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // uselocale changes only the calling thread, so the process-wide locale name read before and
    // after must be equal unless the conversion itself changed it.
    const locale_t previous = uselocale(comma);

    char formatted[16];
    std::snprintf(formatted, sizeof formatted, "%.1f", 2.5);
    const std::string converted = PDtoString(2.5, 1);

    // The locale is restored before the first assertion, because a failing ASSERT leaves the test
    // at once and would pass the comma on to later tests. It must also be out of use before it is
    // freed.
    uselocale(previous);
    freelocale(comma);
    // Confirms that the comma was really in effect. Without this, a locale that uses a point would
    // let the next check pass without testing anything.
    ASSERT_STREQ(formatted, "2,5") << "the locale does not use a decimal comma";
    EXPECT_EQ(converted, "2.5");
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

// ---- Character fields to text ------------------------------------------------

TEST(ToString, FieldTextEndsAtFirstZeroOrFieldSize) {
    const char padded[9] = {'A', 'B', 'C', 0, 0, 0, 0, 0, 0};
    const char full[4] = {'A', 'B', 'C', 'D'};  // no zero byte: must not be read past
    const char* plain = "plain C string";

    EXPECT_EQ(PDtoString(padded, sizeof padded), "ABC");
    EXPECT_EQ(PDtoString(full, sizeof full), "ABCD");
    EXPECT_EQ(PDtoString(full, 2), "AB");
    // With the largest possible size only the zero byte can end the text, so an end pointer
    // computed as start plus size would overflow.
    EXPECT_EQ(PDtoString(plain, std::numeric_limits<unsigned long>::max()), plain);
    EXPECT_EQ(PDtoString(nullptr, 4), "");
    EXPECT_EQ(PDtoString(padded, 0), "");
}

// ---- Text to numbers ---------------------------------------------------------

// Every case is also checked against the C library's own scan.
struct UnsignedCase {
    const char* text;
    unsigned long long value;
    // Separates a number that was read as 0 from no number at all: "0x1F" gives 0 and true,
    // because decimal scanning stops at the x, while "abc" gives 0 and false.
    bool found;
};

TEST(FromStringU, ReadsAsScanfDoes) {
    constexpr auto kMax = std::numeric_limits<unsigned long long>::max();
    // A minus sign negates modulo 2^64, so "-1" gives the maximum and "-18446744073709551615"
    // gives 1. A magnitude too large for 64 bits stays at the maximum and is not negated.
    const UnsignedCase cases[] = {
        {"  42abc", 42, true},
        {"abc", 0, false},
        {"", 0, false},
        {" \t\n", 0, false},
        {"+7", 7, true},
        {"-1", kMax, true},
        {"-", 0, false},
        {"+ 5", 0, false},
        {"0x1F", 0, true},
        {"017", 17, true},
        {"18446744073709551615", kMax, true},
        {"18446744073709551616", kMax, true},  // saturates
        {"-18446744073709551615", 1, true},
        {"-18446744073709551616", kMax, true},  // saturates before negation
        {"99999999999999999999999", kMax, true},
    };
    for (const auto& c : cases) {
        const auto result = PDFromStringU(c.text);
        EXPECT_EQ(result.first, c.value) << '"' << c.text << '"';
        EXPECT_EQ(result.second, c.found) << '"' << c.text << '"';

        unsigned long long scanned = 0;
        // sscanf returns EOF for empty or blank input and 0 when nothing matches. Comparing with 1
        // treats both as not found.
        const bool stored = std::sscanf(c.text, "%llu", &scanned) == 1;
        EXPECT_EQ(stored, c.found) << '"' << c.text << '"';
        EXPECT_EQ(stored ? scanned : 0, c.value) << '"' << c.text << '"';
    }
}

// The signed counterpart of the unsigned row, with the same meaning of found.
struct SignedCase {
    const char* text;
    long long value;
    bool found;
};

TEST(FromStringS, ReadsWhole64BitValuesAsScanfDoes) {
    constexpr auto kMin = std::numeric_limits<long long>::min();
    constexpr auto kMax = std::numeric_limits<long long>::max();
    // The first value does not fit into 32 bits, so a conversion that passes through int would
    // fail on it. The negative limit is one larger in magnitude than the positive one, so each end
    // has its own last valid value and its own first saturating one.
    const SignedCase cases[] = {
        {"-5000000000", -5000000000LL, true},
        {"  -12x", -12, true},
        {"x", 0, false},
        {"0x1F", 0, true},
        {"-0", 0, true},
        {"9223372036854775807", kMax, true},
        {"9223372036854775808", kMax, true},  // saturates
        {"-9223372036854775808", kMin, true},
        {"-9223372036854775809", kMin, true},  // saturates
        {"-99999999999999999999999", kMin, true},
    };
    for (const auto& c : cases) {
        const auto result = PDFromStringS(c.text);
        EXPECT_EQ(result.first, c.value) << '"' << c.text << '"';
        EXPECT_EQ(result.second, c.found) << '"' << c.text << '"';

        long long scanned = 0;
        const bool stored = std::sscanf(c.text, "%lld", &scanned) == 1;
        EXPECT_EQ(stored, c.found) << '"' << c.text << '"';
        EXPECT_EQ(stored ? scanned : 0, c.value) << '"' << c.text << '"';
    }
}

// ---- Text into fixed fields --------------------------------------------------

struct FieldCase {
    const char* name;
    std::string text;
    unsigned long size;
    // False means that nothing could be stored. Text that is cut to fit still counts as success.
    bool result;
    std::string field;  // all 8 bytes of the buffer afterwards; '#' = untouched
};

TEST(FromStringChars, CopiesTextAndAlwaysTerminatesTheField) {
    using namespace std::string_literals;
    // The size includes the final zero: "ABCDE" in a field of 4 becomes ABC and a zero. The s
    // suffix is needed because the expected contents hold zero bytes, at which an ordinary literal
    // would end.
    const FieldCase cases[] = {
        {"text and zero fit", "ABCDE", 8, true, "ABCDE\0##"s},
        {"exact fit", "ABC", 4, true, "ABC\0####"s},
        {"too long is cut and terminated", "ABCDE", 4, true, "ABC\0####"s},
        {"one over is cut and terminated", "ABCD", 4, true, "ABC\0####"s},
        {"empty text", "", 4, true, "\0#######"s},
        {"one-byte field", "ABC", 1, true, "\0#######"s},
        {"zero size", "ABC", 0, false, "########"},
    };
    for (const auto& c : cases) {
        char field[8];
        std::fill(std::begin(field), std::end(field), '#');
        // The extra parentheses keep the comma between the template arguments from splitting the
        // macro's arguments.
        EXPECT_EQ((PDfromString<char*, char*>(c.text, field, c.size)), c.result) << c.name;
        EXPECT_EQ(std::string(field, sizeof field), c.field) << c.name;
    }
    EXPECT_FALSE((PDfromString<char*, char*>("ABC", nullptr, 4)));
}

TEST(FromStringBytes, DecodesHexadecimalIntoTheField) {
    using namespace std::string_literals;
    // Two digits make one byte, and an odd number of digits is refused before anything is written.
    // Unlike the character version, this one adds no zero and does not pad: "0a" changes the first
    // byte only, and an empty text changes none. In "0A0B0C0D" with room for 2, the first two
    // bytes are stored and the result is still true.
    const FieldCase cases[] = {
        {"odd length", "ABC", 3, false, "########"},
        {"one byte of three", "0a", 3, true, "\x0A#######"s},
        {"empty text", "", 3, true, "########"},
        {"capacity cuts the text", "0A0B0C0D", 2, true, "\x0A\x0B######"s},
        {"zero size", "0A", 0, false, "########"},
    };
    for (const auto& c : cases) {
        unsigned char field[8];
        std::fill(std::begin(field), std::end(field), '#');
        EXPECT_EQ((PDfromString<unsigned char*, unsigned char*>(c.text, field, c.size)), c.result) << c.name;
        EXPECT_EQ(std::string(std::begin(field), std::end(field)), c.field) << c.name;
    }
    EXPECT_FALSE((PDfromString<unsigned char*, unsigned char*>("0A", nullptr, 4)));
}

}  // namespace
