/*
 * Runs the conversions between UTF-8 and wide text, the strict reading of one character, the
 * bounded copy into a field, the holder of both text forms and the conversion to ISO 8859-1
 * through tables of cases. Where a function writes into a caller's buffer, the buffer is filled
 * with a marker first, so a test sees what was stored and also that nothing beyond it was touched.
 * The lenient decoder and the strict reader get some of the same bytes, which pins their
 * difference: a surrogate or a value beyond Unicode passes the first and is refused by the second.
 * The tests depend on no order and share only the markers and the builder of wide text.
 */
#include "record/record-utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Wide = std::vector<wchar_t>;

// Marks buffer places a conversion must not touch.
constexpr wchar_t kWideUntouched = 0x7777;
// The narrow marker. It is printable and occurs in no source text of the tables, so a marker that
// survives or goes missing shows plainly in a failed comparison.
constexpr char kUntouched = '#';

// Wide text from code points; values with bit 31 set are kept as such.
Wide W(std::initializer_list<unsigned long> points) {
    Wide text;
    for (unsigned long p : points) {
        // The step through unsigned keeps the low 32 bits as a pattern: 0x80000041 becomes a
        // negative character where wchar_t is a signed 32-bit type, and its bit 31 is still set.
        text.push_back(static_cast<wchar_t>(static_cast<unsigned>(p)));
    }
    return text;
}

// ---- UTF-8 to wide -----------------------------------------------------------

struct DecodeCase {
    const char* name;
    const char* input;
    // Counted in wide characters with the terminator included, so 2 leaves room for one character.
    // It must not exceed 8, the size of the buffer in the test.
    unsigned long capacity;
    Wide expected;  // characters stored, terminator excluded
};

// One invalid byte costs one question mark, and decoding goes on at the very next byte. So E0 81
// BF gives three marks: the over-long lead is refused alone, then 81 and BF are each met as a
// continuation byte without a lead. In the same way C3 41 gives a mark and then A, since 41 was
// not used up by the failed sequence.
TEST(DecodeUtf8, DecodesWithQuestionMarksForInvalidBytes) {
    const DecodeCase cases[] = {
        {"ascii and two-byte", "A\xC3\xA9", 8, W({0x41, 0xE9})},
        {"capacity two keeps room for the terminator", "A\xC3\xA9", 2, W({0x41})},
        {"capacity one stores only the terminator", "A\xC3\xA9", 1, {}},
        {"three-byte", "\xE2\x82\xAC", 8, W({0x20AC})},
        {"over-long form is invalid per byte", "\xC0\x81", 8, W({'?', '?'})},
        {"cut sequence rereads the next byte", "\xC3\x41", 8, W({'?', 'A'})},
        {"cut by the terminator", "\xE2\x82", 8, W({'?', '?'})},
        {"lone continuation byte", "\x80", 8, W({'?'})},
        {"FE and FF", "\xFE\xFF", 8, W({'?', '?'})},
        {"beyond Unicode passes", "\xF4\x90\x80\x80", 8, W({0x110000})},
        {"surrogate passes", "\xED\xA0\x80", 8, W({0xD800})},
        {"six-byte maximum", "\xFD\xBF\xBF\xBF\xBF\xBF", 8, W({0x7FFFFFFF})},
        {"over-long three-byte", "\xE0\x81\xBF", 8, W({'?', '?', '?'})},
        {"question marks stop at capacity", "\xC0\x81\xC0\x81", 3, W({'?', '?'})},
        {"empty", "", 8, {}},
    };
    for (const auto& c : cases) {
        wchar_t out[8];
        std::fill(std::begin(out), std::end(out), kWideUntouched);
        const unsigned long n = UTF8Converter::decode_utf8(out, c.input, c.capacity);
        // Stops the test on a wrong count, because n is the index and the bound of the reads below
        // and a large one would run past the buffer.
        ASSERT_EQ(n, c.expected.size()) << c.name;
        EXPECT_EQ(Wide(out, out + n), c.expected) << c.name;
        EXPECT_EQ(out[n], 0) << c.name;
        // Starts one past the terminator, which stands at n: the decoder ends the text with a
        // single zero and does not clear the rest of the capacity.
        for (unsigned long i = n + 1; i < 8; ++i) {
            EXPECT_EQ(out[i], kWideUntouched) << c.name << " place " << i;
        }
    }
}

// Without an output buffer the decoder only counts, and the capacity plays no part: a capacity of
// 1 still gives 3 for C0 81 x, two question marks and the x. With a buffer, capacity 0 means that
// not even a terminator may be written.
TEST(DecodeUtf8, CapacityZeroAndNullArguments) {
    wchar_t out[2] = {kWideUntouched, kWideUntouched};
    EXPECT_EQ(UTF8Converter::decode_utf8(out, "A", 0), 0u);
    EXPECT_EQ(out[0], kWideUntouched);
    EXPECT_EQ(UTF8Converter::decode_utf8(nullptr, "A\xC3\xA9", 0), 2u);
    EXPECT_EQ(UTF8Converter::decode_utf8(nullptr, "\xC0\x81x", 1), 3u);
    // A null input gives 0 and leaves the buffer without a terminator, unlike an empty input,
    // which stores one.
    EXPECT_EQ(UTF8Converter::decode_utf8(out, nullptr, 2), 0u);
    EXPECT_EQ(out[0], kWideUntouched);
}

// ---- One character, strictly ------------------------------------------------

struct StrictCase {
    const char* name;
    // A string and not a pointer, so that a zero byte can be part of the text and the end is known
    // from the size.
    std::string input;
    char32_t expected;   // meaningful when accepted
    std::size_t length;  // bytes taken; 0: rejected
};

// Several cases sit on the two sides of a limit. ED 9F BF is D7FF and accepted, ED A0 80 would be
// D800 and is refused; F4 8F BF BF is 10FFFF and accepted, F4 90 80 80 would be 110000 and is
// refused.
TEST(NextUtf8Char, AcceptsWellFormedUnicodeOnly) {
    const StrictCase cases[] = {
        {"ascii", "A", 'A', 1},
        {"zero byte inside a text", std::string(1, '\0'), 0, 1},
        {"two-byte lowest", "\xC2\x80", 0x80, 2},
        {"three-byte", "\xE2\x82\xAC", 0x20AC, 3},
        {"last before the surrogates", "\xED\x9F\xBF", 0xD7FF, 3},
        {"first after the surrogates", "\xEE\x80\x80", 0xE000, 3},
        {"four-byte highest", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
        {"only the first character is read (A follows)", "\xC3\xA9\x41", 0xE9, 2},
        {"over-long two-byte", "\xC0\x81", 0, 0},
        {"over-long three-byte", "\xE0\x81\xBF", 0, 0},
        {"over-long four-byte", "\xF0\x8F\xBF\xBF", 0, 0},
        {"high surrogate", "\xED\xA0\x80", 0, 0},
        {"low surrogate", "\xED\xBF\xBF", 0, 0},
        {"beyond Unicode", "\xF4\x90\x80\x80", 0, 0},
        {"lead F5", "\xF5\x80\x80\x80", 0, 0},
        {"five-byte", "\xF8\x88\x80\x80\x80", 0, 0},
        {"six-byte", "\xFC\x84\x80\x80\x80\x80", 0, 0},
        {"FE", "\xFE", 0, 0},
        {"lone continuation byte", "\x80", 0, 0},
        {"cut by the end of the text", "\xE2\x82", 0, 0},
        {"cut by a byte that is no continuation (A)", "\xE2\x82\x41", 0, 0},
        {"empty", "", 0, 0},
    };
    for (const auto& c : cases) {
        std::size_t at = 0;
        // A value that no case expects, so that a refusal which still wrote to the output is
        // noticed.
        char32_t out = 0x7777;
        const bool accepted = PDNextUTF8Char(c.input, at, out);
        EXPECT_EQ(accepted, c.length != 0) << c.name;
        // Covers both outcomes: an accepted character moves the place from 0 by its length, and a
        // refusal must leave it at 0.
        EXPECT_EQ(at, c.length) << c.name;
        EXPECT_EQ(out, accepted ? c.expected : char32_t{0x7777}) << c.name;
    }
}

// The two bytes after the A move the place from 1 to 3, which is the size of the text. The next
// call then returns false without moving. Since bad bytes give false as well, a caller tells the
// end of the text by comparing the place with the size.
TEST(NextUtf8Char, ReadsFromTheGivenPlaceAndStopsAtTheEnd) {
    const std::string text = "A\xC3\xA9";
    std::size_t at = 1;
    char32_t out = 0;
    ASSERT_TRUE(PDNextUTF8Char(text, at, out));
    EXPECT_EQ(out, char32_t{0xE9});
    EXPECT_EQ(at, 3u);
    EXPECT_FALSE(PDNextUTF8Char(text, at, out));
    EXPECT_EQ(at, 3u);
}

// ---- Wide to UTF-8 -----------------------------------------------------------

struct EncodeCase {
    const char* name;
    Wide input;  // terminator added by the test
    // Counted in bytes, terminator included, and at most 8 for the buffer in the test.
    unsigned long capacity;
    std::string expected;  // bytes stored, terminator excluded
};

// A character is stored only when all its bytes and the terminator fit. For A and the euro sign
// with capacity 4, the A takes one byte, the euro sign would need three more and the terminator a
// fifth, so the result is A alone. The values 7FF and 800 mark the step from two bytes to three.
TEST(EncodeUtf8, EncodesShortestFormAndNeverCutsACharacter) {
    const EncodeCase cases[] = {
        {"two-byte", W({0xE9}), 8, "\xC3\xA9"},
        {"largest two-byte", W({0x7FF}), 8, "\xDF\xBF"},
        {"smallest three-byte", W({0x800}), 8, "\xE0\xA0\x80"},
        {"euro", W({0x20AC}), 8, "\xE2\x82\xAC"},
        {"four-byte", W({0x1F600}), 8, "\xF0\x9F\x98\x80"},
        {"surrogate encoded as is", W({0xD800}), 8, "\xED\xA0\x80"},
        {"beyond Unicode", W({0x110000}), 8, "?"},
        {"bit 31 ignored", W({0x80000041}), 8, "A"},
        {"no room with the terminator", W({0x20AC}), 3, ""},
        {"exactly room with the terminator", W({0x20AC}), 4, "\xE2\x82\xAC"},
        {"stops before the character that does not fit", W({'A', 0x20AC}), 4, "A"},
        {"capacity one stores only the terminator", W({'A'}), 1, ""},
        {"empty", {}, 8, ""},
    };
    for (const auto& c : cases) {
        Wide input = c.input;
        // The encoder gets no length and reads up to a zero character, so the copy has to end in
        // one.
        input.push_back(0);
        char out[8];
        std::fill(std::begin(out), std::end(out), kUntouched);
        const unsigned long n = UTF8Converter::encode_utf8(out, input.data(), c.capacity);
        // Has to hold before the reads below, which use n as an index into the buffer.
        ASSERT_EQ(n, c.expected.size()) << c.name;
        EXPECT_EQ(std::string(out, n), c.expected) << c.name;
        EXPECT_EQ(out[n], '\0') << c.name;
        for (unsigned long i = n + 1; i < 8; ++i) {
            EXPECT_EQ(out[i], kUntouched) << c.name << " byte " << i;
        }
    }
}

// The counting call gives 1 + 3 + 4 = 8 bytes for the three characters, without the terminator and
// whatever the capacity.
TEST(EncodeUtf8, CapacityZeroAndNullArguments) {
    const wchar_t text[] = {'A', 0x20AC, 0x1F600, 0};
    char out[2] = {kUntouched, kUntouched};
    EXPECT_EQ(UTF8Converter::encode_utf8(out, text, 0), 0u);
    EXPECT_EQ(out[0], kUntouched);
    EXPECT_EQ(UTF8Converter::encode_utf8(nullptr, text, 0), 8u);
    EXPECT_EQ(UTF8Converter::encode_utf8(out, nullptr, 2), 0u);
    EXPECT_EQ(out[0], kUntouched);
}

TEST(WideCharLen, CountsCharactersBeforeTheZero) {
    EXPECT_EQ(WideCharLen(L""), 0u);
    EXPECT_EQ(WideCharLen(L"abc"), 3u);
}

// ---- Bounded copy into a field -----------------------------------------------

struct CopyCase {
    const char* name;
    const char* source;
    std::string field;  // the first 4 bytes: the field; the rest must stay untouched
};

// A field of 4 bytes holds at most 3 bytes of text and a zero. With ab and a two-byte character
// the text would need 4, so the character is dropped whole and the field is filled with zeros. If
// the text is invalid anywhere, the bytes outside ASCII are all masked, even a sound pair: C3 A9
// C0 becomes three question marks, while a C0 A keeps its two letters.
TEST(Utf8CopyS, CopiesWholeCharactersAndZeroFillsTheField) {
    using namespace std::string_literals;
    // The s suffix keeps the zeros inside the expected fields; a plain literal would be taken as
    // ending at the first one.
    const CopyCase cases[] = {
        {"fits", "abc", "abc\0####"s},
        {"too long", "abcd", "abc\0####"s},
        {"two-byte fits", "a\xC3\xA9", "a\xC3\xA9\0####"s},
        {"two-byte does not fit", "ab\xC3\xA9", "ab\0\0####"s},
        {"three-byte fits exactly", "\xE2\x82\xAC", "\xE2\x82\xAC\0####"s},
        {"four-byte never fits", "\xF0\x9F\x98\x80", "\0\0\0\0####"s},
        {"invalid lead masked", "a\xC0\x41", "a?A\0####"s},
        {"cut sequence masked", "\xC3", "?\0\0\0####"s},
        {"invalid text masked byte by byte", "\xC3\xA9\xC0", "???\0####"s},
        {"empty", "", "\0\0\0\0####"s},
        {"null source clears", nullptr, "\0\0\0\0####"s},
    };
    for (const auto& c : cases) {
        // Twice the size passed to the copy, so that a write beyond the field lands on markers and
        // not outside the array.
        char field[8];
        std::fill(std::begin(field), std::end(field), kUntouched);
        EXPECT_EQ(PDutf8cpy_s(field, c.source, 4), field) << c.name;
        EXPECT_EQ(std::string(field, sizeof field), c.field) << c.name;
    }
}

// Size 0 wins over the null source: that source clears a field of 4 bytes, but here there is no
// byte it may clear.
TEST(Utf8CopyS, NullDestinationAndZeroSizeWriteNothing) {
    EXPECT_EQ(PDutf8cpy_s(nullptr, "abc", 4), nullptr);
    char field[2] = {kUntouched, kUntouched};
    PDutf8cpy_s(field, "abc", 0);
    PDutf8cpy_s(field, nullptr, 0);
    EXPECT_EQ(field[0], kUntouched);
}

// ---- Text holder -------------------------------------------------------------

TEST(NarrowWideString, EmptyTextsHoldNothing) {
    const NarrowWideString fromEmpty("");
    // The cast picks the constructor, since a bare nullptr would fit both pointer types.
    const NarrowWideString fromNull(static_cast<const char*>(nullptr));
    const NarrowWideString fromEmptyWide(L"");
    const NarrowWideString fromNullWide(static_cast<const wchar_t*>(nullptr));
    for (const NarrowWideString* holder : {&fromEmpty, &fromNull, &fromEmptyWide, &fromNullWide}) {
        EXPECT_EQ(holder->narrow, nullptr);
        EXPECT_EQ(holder->wide, nullptr);
    }
}

TEST(NarrowWideString, HoldsBothFormsOfOneText) {
    const wchar_t wideText[] = {'A', 0xE9, 0};
    const NarrowWideString fromNarrow("A\xC3\xA9");
    const NarrowWideString fromWide(wideText);
    for (const NarrowWideString* holder : {&fromNarrow, &fromWide}) {
        // Both pointers are null for an empty text, so they are checked before the comparisons
        // read through them.
        ASSERT_NE(holder->narrow, nullptr);
        ASSERT_NE(holder->wide, nullptr);
        EXPECT_STREQ(holder->narrow, "A\xC3\xA9");
        // One more than the length takes the terminator into the comparison.
        EXPECT_EQ(Wide(holder->wide, holder->wide + WideCharLen(holder->wide) + 1), W({'A', 0xE9, 0}));
    }
}

// The given form is not rewritten to match the derived one, so the two need not convert into each
// other: the narrow byte C3 stays, though its wide form is a question mark.
TEST(NarrowWideString, KeepsTheGivenFormWhenTheOtherNeedsReplacement) {
    const NarrowWideString fromInvalid("\xC3");
    EXPECT_STREQ(fromInvalid.narrow, "\xC3");
    EXPECT_EQ(Wide(fromInvalid.wide, fromInvalid.wide + 2), W({'?', 0}));

    const wchar_t beyond[] = {0x110000, 0};
    const NarrowWideString fromBeyond(beyond);
    EXPECT_STREQ(fromBeyond.narrow, "?");
    EXPECT_EQ(fromBeyond.wide[0], 0x110000);
}

// ---- ISO 8859-1 --------------------------------------------------------------

struct LatinCase {
    const char* name;
    std::string input;
    std::string expected;
};

// The conversion is all or nothing: one character above FF or one malformed sequence returns the
// whole input, including the parts that could be converted. C3 A9 carries the bits 3 and 29
// hexadecimal, and 3 * 64 + 41 = 233, the byte E9. C4 80 is code point 100 hexadecimal and no
// longer fits a byte.
TEST(Utf8ToIsoLatin1, ConvertsOrReturnsTheInputUnchanged) {
    const LatinCase cases[] = {
        {"e acute", "\xC3\xA9", "\xE9"},
        {"lowest and highest", "\xC2\x80 \xC3\xBF", "\x80 \xFF"},
        {"mixed text", "caf\xC3\xA9 cr\xC3\xA8me", "caf\xE9 cr\xE8me"},
        {"ascii", "plain", "plain"},
        {"empty", "", ""},
        {"euro sign has no byte", "a\xE2\x82\xAC", "a\xE2\x82\xAC"},
        {"first code point beyond", "\xC4\x80", "\xC4\x80"},
        {"over-long form", "\xC1\xBF", "\xC1\xBF"},
        {"cut sequence", "a\xC3", "a\xC3"},
        {"lead without continuation", "\xC3(", "\xC3("},
        {"lone continuation", "\xA9", "\xA9"},
    };
    // A null locale only asks for the current one. The answer is copied, because later calls of
    // setlocale may overwrite the text it points to.
    const std::string localeBefore = std::setlocale(LC_ALL, nullptr);
    for (const auto& c : cases) {
        EXPECT_EQ(PDUTF8ToIsoLatin1(c.input), c.expected) << c.name;
    }
    // The locale belongs to the whole process, so a conversion that changed it would affect
    // unrelated code.
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), localeBefore);
}

}  // namespace
