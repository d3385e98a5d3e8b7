/*
 * Checks the Base64 and hexadecimal conversions and the log writer with fixed examples and round
 * trips. Each decoding row runs against a 16-byte buffer filled with a marker, and one helper then
 * compares the returned count, the bytes and the untouched rest. The round trips feed the
 * encoders' output back into the decoders, so they show agreement between the two, while the fixed
 * rows pin the actual format. The log tests work on files under the test's temporary directory.
 */
#include "record/record-encoding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Bytes a decoder wrote, plus a fill value that marks bytes it must not touch.
constexpr unsigned char kUntouched = 0xEE;

// A decoder returned n and wrote exactly the expected bytes, nothing past them.
void ExpectDecoded(const char* name, unsigned long n, const unsigned char (&out)[16], const Bytes& expected) {
    // Must stop here on a mismatch, since n is used to read from out and could exceed 16. Only
    // this helper ends; the caller goes on with its next row.
    ASSERT_EQ(n, expected.size()) << name;
    EXPECT_EQ(Bytes(out, out + n), expected) << name;
    for (unsigned long i = n; i < sizeof out; ++i) {
        EXPECT_EQ(out[i], kUntouched) << name << " byte " << i;
    }
}

// ---- Base64 encoding ---------------------------------------------------------

struct EncodeCase {
    const char* name;
    Bytes input;
    const char* expected;
};

// Worked example: 00 FF FE splits into the six-bit values 0, 15, 63 and 62, giving "AP/+". Four
// bytes make "QUJD" from the first three and "RA==" from the last.
TEST(Base64Encode, GivesPaddedTextOfFourCharactersPerGroup) {
    const EncodeCase cases[] = {
        {"no bytes", {}, ""},
        {"one byte pads twice", {0x41}, "QQ=="},
        {"two bytes pad once", {0x41, 0x42}, "QUI="},
        {"three bytes need no pad", {0x41, 0x42, 0x43}, "QUJD"},
        {"high bits use plus and slash", {0x00, 0xFF, 0xFE}, "AP/+"},
        {"two groups", {0x41, 0x42, 0x43, 0x44}, "QUJDRA=="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PDBase64Encode(c.input.data(), c.input.size()), c.expected) << c.name;
    }
}

// ---- Base64 decoding ---------------------------------------------------------

struct DecodeCase {
    const char* name;
    std::string text;
    // Output limit in bytes, not characters. It must not exceed 16, the size of the buffers in the
    // tests.
    unsigned long capacity;
    Bytes expected;
};

// Padding decides the count: "QUJDRA==" stands for four bytes, but without the pads "QUJDRA" gives
// six, the last two zero. Fewer than four characters left after stripping give nothing, as in
// "QU\n\n\n".
TEST(Base64Decode, DecodesSkipsStrayCharactersAndStopsAtCapacity) {
    const DecodeCase cases[] = {
        {"whole group", "QUJD", 3, BytesOf("ABC")},
        {"capacity cuts the group", "QUJD", 2, BytesOf("AB")},
        {"capacity zero", "QUJD", 0, {}},
        {"one pad gives two bytes", "QUI=", 16, BytesOf("AB")},
        {"two pads give one byte", "QQ==", 16, BytesOf("A")},
        {"missing padding reads as zero bits", "QUJDRA", 16, {0x41, 0x42, 0x43, 0x44, 0, 0}},
        {"trailing line feed", "QUJD\n", 16, BytesOf("ABC")},
        {"trailing line feed after padding", "QUI=\n", 16, BytesOf("AB")},
        {"line feed near the end", "QU\nJD", 16, BytesOf("ABC")},
        {"line feed between groups", "QUJD\nQUJD", 16, BytesOf("ABCABC")},
        {"high-bit bytes are skipped", "Q\xC3\xA9UJD", 16, BytesOf("ABC")},
        {"pad inside the text is skipped", "QUJD==QUJD", 16, BytesOf("ABCABC")},
        {"plus and slash", "AP/+", 16, {0x00, 0xFF, 0xFE}},
        {"three characters", "QUJ", 16, {}},
        {"three pads", "===", 16, {}},
        {"empty", "", 16, {}},
        {"short after stripping", "QU\n\n\n", 16, {}},
    };
    for (const auto& c : cases) {
        unsigned char out[16];
        // Refilled for each row, or bytes from the previous row could be mistaken for stray
        // writes.
        std::fill(std::begin(out), std::end(out), kUntouched);
        ExpectDecoded(c.name, PDBase64Decode(c.text, out, c.capacity), out, c.expected);
    }
}

// A null output turns the call into a size query, still limited by the capacity: "QUJDRA==" has
// two groups less two pads, so 4.
TEST(Base64Decode, NullOutputCountsUpToCapacity) {
    EXPECT_EQ(PDBase64Decode("QUJD", nullptr, 3), 3u);
    EXPECT_EQ(PDBase64Decode("QUJD", nullptr, 2), 2u);
    EXPECT_EQ(PDBase64Decode("QUJDRA==", nullptr, 100), 4u);
}

// The lengths cover every remainder modulo 3, and from 256 on the input holds every byte value.
TEST(Base64, EveryLengthAndByteValueRoundTrips) {
    for (unsigned long length = 0; length <= 260; ++length) {
        Bytes input(length);
        for (unsigned long i = 0; i < length; ++i) {
            // Past i = 255 the subtraction wraps and the cast keeps the low byte, so 256 gives 255
            // again.
            input[i] = static_cast<unsigned char>(255 - i);
        }
        const std::string text = PDBase64Encode(input.data(), length);
        // Rounds up to whole groups: 4 bytes make 2 groups, so 8 characters.
        ASSERT_EQ(text.size(), 4 * ((length + 2) / 3)) << length;
        // The spare bytes keep the pointer non-null at length 0, where a null would only ask for
        // the count.
        Bytes output(length + 3, kUntouched);
        ASSERT_EQ(PDBase64Decode(text, output.data(), length), length) << length;
        output.resize(length);
        EXPECT_EQ(output, input) << length;
    }
}

// ---- Hexadecimal -------------------------------------------------------------

TEST(HexEncode, GivesTwoUpperCaseDigitsPerByte) {
    const Bytes bytes = {0x0A, 0xFF, 0x00, 0x5C};
    EXPECT_EQ(PDHexEncode(bytes.data(), bytes.size()), "0AFF005C");
    EXPECT_EQ(PDHexEncode(bytes.data(), 0), "");
    // A null input gives empty text even with a non-zero length.
    EXPECT_EQ(PDHexEncode(nullptr, 4), "");
    EXPECT_EQ(HexEncode(0x0A), "0A");
    EXPECT_EQ(HexEncode(0xF0), "F0");
}

// An odd length rejects the whole text, so "0AF" doesn't even give 0x0A. A bad digit merely reads
// as 0: "G1" becomes 0x01.
TEST(HexDecode, DecodesPairsUpToCapacity) {
    const DecodeCase cases[] = {
        {"lower case", "0aff", 16, {0x0A, 0xFF}},
        {"upper case", "0AFF", 16, {0x0A, 0xFF}},
        {"odd length", "0AF", 16, {}},
        {"non-digit counts as zero", "G1", 16, {0x01}},
        {"capacity cuts the text", "0A0B0C", 2, {0x0A, 0x0B}},
        {"capacity zero", "0A", 0, {}},
        {"empty", "", 16, {}},
    };
    for (const auto& c : cases) {
        unsigned char out[16];
        std::fill(std::begin(out), std::end(out), kUntouched);
        ExpectDecoded(c.name, PDHexDecode(c.text, out, c.capacity), out, c.expected);
    }
    // Unlike the Base64 decoder, a null output gives 0 here and not a count.
    EXPECT_EQ(PDHexDecode("0A", nullptr, 4), 0u);
}

TEST(Hex, RoundTripsEveryByteValue) {
    Bytes input(256);
    for (unsigned i = 0; i < 256; ++i) {
        input[i] = static_cast<unsigned char>(i);
    }
    const std::string text = PDHexEncode(input.data(), input.size());
    Bytes output(256);
    ASSERT_EQ(PDHexDecode(text, output.data(), output.size()), 256u);
    EXPECT_EQ(output, input);
}

// ---- Log line ----------------------------------------------------------------

std::string ReadFile(const std::string& path) {
    // Binary mode keeps line endings as written, so the pattern can expect a plain "\n".
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The terminating zero is encoded too: "Hi" is 48 69 00 and gives "SGkA", and the empty message is
// a single 00 and gives "AA==".
TEST(ReleaseLogLine, AppendsTimeStampedBase64LinesWithTerminator) {
    const std::string path = ::testing::TempDir() + "record-encoding-log-test.log";
    // The writer appends, so a file left by an earlier run would add lines and break the full
    // match below.
    std::remove(path.c_str());

    const struct {
        std::string message;
        const char* encoded;
    } lines[] = {
        {"Hi", "SGkA"},
        {"", "AA=="},
    };
    for (const auto& line : lines) {
        PDReleaseLogLine(line.message, path.c_str());
    }

    const std::string text = ReadFile(path);
    const std::string stamp = R"(\d{4} \d{2} \d{2} \d{2}:\d{2}:\d{2} - )";
    // The encoded texts enter the pattern unescaped; a new message whose Base64 contains "+" would
    // need escaping.
    const std::regex expected(stamp + lines[0].encoded + "\n" + stamp + lines[1].encoded + "\n");
    EXPECT_TRUE(std::regex_match(text, expected)) << text;
    std::remove(path.c_str());
}

TEST(ReleaseLogLine, DoesNothingWithoutUsablePath) {
    PDReleaseLogLine("Hi", nullptr);
    PDReleaseLogLine("Hi", "");
    const std::string path = ::testing::TempDir() + "no-such-dir/record-encoding.log";
    PDReleaseLogLine("Hi", path.c_str());
    // Shows that the writer created neither the directory nor the file.
    EXPECT_EQ(std::fopen(path.c_str(), "r"), nullptr);
}

}  // namespace
