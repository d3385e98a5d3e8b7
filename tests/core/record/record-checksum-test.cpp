// The layout checksum: the bytes each feed produces, the whole checksum and
// the version text.
#include "record/record-checksum.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "record/record-layout.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Running value after feeding bytes into a fresh checksum.
uint32_t CRCOf(const Bytes& bytes) {
    // crc32bytes updates the value in place, so the start value has to be set first. What comes
    // back is the running value, with no closing step applied.
    uint32_t crc = kPDCRCStart;
    crc32bytes(crc, bytes.data(), static_cast<unsigned long>(bytes.size()));
    return crc;
}

// Running value after feed ran on a fresh checksum.
uint32_t CRCAfter(const std::function<void(uint32_t&)>& feed) {
    // Starting from the same value as CRCOf makes the two results comparable: a feed passes when
    // it leaves the same checksum as its expected bytes.
    uint32_t crc = kPDCRCStart;
    feed(crc);
    return crc;
}

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The terminating zero is left out, as it is in the feature feeds tested below: a feature name
// goes in as its bare characters.
Bytes NameBytes(const char* name) { return Bytes(name, name + std::char_traits<char>::length(name)); }

// The usual CRC-32 check value for this text is 0xCBF43926, which a zlib-style call gives when
// started from 0. Starting from all ones gives 0xD202D277, so the start value is part of the
// result and cannot be swapped.
TEST(RecordChecksumBytes, IsTheTableDrivenCRC32StartedFromAllOnes) {
    // The same update a zlib-style crc32(0xFFFFFFFF, "123456789") performs.
    EXPECT_EQ(CRCOf(NameBytes("123456789")), 0xD202D277u);
    EXPECT_EQ(CRCOf({}), kPDCRCStart);
}

// The feeds below depend on this: each adds its fields piece by piece, and only the order of the
// bytes may matter, not where one call ends and the next begins.
TEST(RecordChecksumBytes, ChainedUpdatesEqualOneUpdateOverTheJoinedBytes) {
    uint32_t chained = kPDCRCStart;
    crc32bytes(chained, reinterpret_cast<const unsigned char*>("1234"), 4);
    crc32bytes(chained, reinterpret_cast<const unsigned char*>("56789"), 5);
    EXPECT_EQ(chained, CRCOf(NameBytes("123456789")));
}

// Pairs a feed with the bytes it should produce. The bytes themselves are not captured; equal
// checksums stand in for equal bytes.
struct NarrowCase {
    const char* meaning;
    std::function<void(uint32_t&)> feed;
    Bytes expected;
};

// The value, not its C++ type, decides the width, and the high byte goes first. Unsigned values
// switch to four bytes at 65536, signed ones already at 32768, since 0x8000 in two bytes would
// read as negative. This keeps the checksum the same where long has 32 bits and where it has 64:
// 0xFFFFFFFF gives four bytes as unsigned int and as unsigned long.
TEST(RecordChecksumNarrowing, FeedsTheNarrowestOfTwoFourOrEightBytes) {
    const NarrowCase cases[] = {
        {"unsigned 0 still takes two bytes", [](uint32_t& c) { crc32(c, 0ull); }, {0x00, 0x00}},
        {"unsigned 255", [](uint32_t& c) { crc32(c, 255ull); }, {0x00, 0xFF}},
        {"unsigned 65535", [](uint32_t& c) { crc32(c, 65535ull); }, {0xFF, 0xFF}},
        {"unsigned 65536", [](uint32_t& c) { crc32(c, 65536ull); }, {0x00, 0x01, 0x00, 0x00}},
        {"unsigned 60000000", [](uint32_t& c) { crc32(c, 60000000ull); }, {0x03, 0x93, 0x87, 0x00}},
        {"unsigned long 0xFFFFFFFF", [](uint32_t& c) { crc32(c, 0xFFFFFFFFul); }, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"unsigned int 0xFFFFFFFF", [](uint32_t& c) { crc32(c, 0xFFFFFFFFu); }, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"unsigned beyond 32 bits",
         [](uint32_t& c) { crc32(c, 0x100000000ull); },
         {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}},
        {"signed -1", [](uint32_t& c) { crc32(c, -1L); }, {0xFF, 0xFF}},
        {"signed 32767", [](uint32_t& c) { crc32(c, 32767L); }, {0x7F, 0xFF}},
        {"signed -32768", [](uint32_t& c) { crc32(c, -32768L); }, {0x80, 0x00}},
        {"signed -32769", [](uint32_t& c) { crc32(c, -32769L); }, {0xFF, 0xFF, 0x7F, 0xFF}},
        {"signed -635000", [](uint32_t& c) { crc32(c, -635000L); }, {0xFF, 0xF6, 0x4F, 0x88}},
        {"signed 32768", [](uint32_t& c) { crc32(c, 32768L); }, {0x00, 0x00, 0x80, 0x00}},
        {"signed beyond 32 bits",
         [](uint32_t& c) { crc32(c, -2147483649LL); },
         {0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF}},
    };
    for (const NarrowCase& c : cases) EXPECT_EQ(CRCAfter(c.feed), CRCOf(c.expected)) << c.meaning;
}

// Here the type decides the width: -1 as long long takes eight bytes, while the narrowing feed
// above takes two for -1. Changing the type of a value fed this way therefore changes the
// checksum.
TEST(RecordChecksumNarrowing, FixedWidthFeedTakesEveryByteOfItsType) {
    const NarrowCase cases[] = {
        {"char", [](uint32_t& c) { crc32ex(c, 'D'); }, {0x44}},
        {"unsigned char", [](uint32_t& c) { crc32ex(c, static_cast<unsigned char>(185)); }, {0xB9}},
        {"short -2", [](uint32_t& c) { crc32ex(c, static_cast<short>(-2)); }, {0xFF, 0xFE}},
        {"unsigned int 1", [](uint32_t& c) { crc32ex(c, 1u); }, {0x00, 0x00, 0x00, 0x01}},
        {"long long -1",
         [](uint32_t& c) { crc32ex(c, -1LL); },
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const NarrowCase& c : cases) EXPECT_EQ(CRCAfter(c.feed), CRCOf(c.expected)) << c.meaning;
}

TEST(RecordChecksumFeatureFeed, EnumeratedFeatureDuplex) {
    // After the name come the count 2 in two bytes, the default in one, then 18 (0x0012) and the
    // width 1 in two bytes each: 6 + 2 + 1 + 2 + 2 = 13 bytes.
    const Bytes expected = Join({NameBytes("Duplex"), {0x00, 0x02}, {0x00}, {0x00, 0x12}, {0x00, 0x01}});
    ASSERT_EQ(expected.size(), 13u);
    EXPECT_EQ(CRCAfter([](uint32_t& c) { PDFeedFeatureCRC<tCDDuplex>(c); }), CRCOf(expected));
}

TEST(RecordChecksumFeatureFeed, SignedRangeGutter) {
    // The numbers are 1000, 2540, -635000, 635000, 0, 374 and the width 4. Only the two that
    // exceed 16 bits take four bytes.
    const Bytes expected = Join({NameBytes("Gutter"),
                                 {0x03, 0xE8},
                                 {0x09, 0xEC},
                                 {0xFF, 0xF6, 0x4F, 0x88},
                                 {0x00, 0x09, 0xB0, 0x78},
                                 {0x00, 0x00},
                                 {0x01, 0x76},
                                 {0x00, 0x04}});
    EXPECT_EQ(CRCAfter([](uint32_t& c) { PDFeedFeatureCRC<tCDGutter>(c); }), CRCOf(expected));
}

// 128 fits in two bytes, while 0xFFFFFFFF is fed as an unsigned value and needs four.
TEST(RecordChecksumFeatureFeed, TextFieldPageSizeName) {
    const Bytes expected =
        Join({NameBytes("PageSizeName"), {0x00, 0x80}, {0xFF, 0xFF, 0xFF, 0xFF}, {0x00, 0x00}, {0x00, 0x01}});
    EXPECT_EQ(CRCAfter([](uint32_t& c) { PDFeedFeatureCRC<tCDPageSizeName>(c); }), CRCOf(expected));
}

// The default 0 that is fed here is not the field's value in a default record, which the defaults
// tests expect to be 4294967295.
TEST(RecordChecksumFeatureFeed, FormNumberWithoutValueListFeedsCountZeroAndWidthFour) {
    // JobForm: no entries, default 0, title 427, a single 32-bit element.
    const Bytes expected = Join({NameBytes("JobForm"), {0x00, 0x00}, {0x00}, {0x01, 0xAB}, {0x00, 0x04}});
    EXPECT_EQ(CRCAfter([](uint32_t& c) { PDFeedFeatureCRC<tCDJobForm>(c); }), CRCOf(expected));
}

// 862 is 0x035E and closes the first feed. An id from 863 on adds no bytes at all, not even a
// zero, so 863 and kPDLNoText leave the same checksum.
TEST(RecordChecksumDescriptorFeed, TextIdsBelow863AreFedOthersNot) {
    const PDLString titled862 = {0, 0, 862, nullptr, 1, 8};
    const PDLString titled863 = {0, 0, 863, nullptr, 1, 8};
    const PDLString untitled = {0, 0, kPDLNoText, nullptr, 1, 8};
    auto feed = [](const PDLString& d) { return CRCAfter([&d](uint32_t& c) { CalcCRC(c, d, 1); }); };
    EXPECT_EQ(feed(titled862), CRCOf({0x00, 0x08, 0x00, 0x01, 0x03, 0x5E}));
    EXPECT_EQ(feed(titled863), CRCOf({0x00, 0x08, 0x00, 0x01}));
    EXPECT_EQ(feed(untitled), feed(titled863));
}

TEST(RecordChecksumDescriptorFeed, ValueTextIdsOfTheCountedEntriesAreFed) {
    // The title is kPDLNoText and so leaves no bytes between the default and the entries' ids.
    PDLFeature d = {
        nullptr, nullptr, nullptr, kPDLNoText, 2, 1, {{5, "A", "a"}, {862, "B", "b"}, {7, "C", "c"}}};
    // count 2, default 1, the ids of the first two entries; the third is not counted.
    EXPECT_EQ(CRCAfter([&d](uint32_t& c) { CalcCRC(c, d, 1); }),
              CRCOf({0x00, 0x02, 0x01, 0x00, 0x05, 0x03, 0x5E}));
    // A third argument of 34 goes in ahead of everything else as 0x0022, while the 1 passed above
    // adds nothing.
    EXPECT_EQ(CRCAfter([&d](uint32_t& c) { CalcCRC(c, d, 34); }),
              CRCOf({0x00, 0x22, 0x00, 0x02, 0x01, 0x00, 0x05, 0x03, 0x5E}));
}

TEST(RecordChecksumDescriptorFeed, OnlyWhatDescribesTheLayoutChangesTheFeed) {
    const PDLFeature base = {
        "Key", nullptr, nullptr, 18, 2, 0, {{kPDLNoText, "False", "False"}, {3, "True", "True"}}};
    auto feed = [](const PDLFeature& d) { return CRCAfter([&d](uint32_t& c) { CalcCRC(c, d, 1); }); };
    const uint32_t reference = feed(base);

    // The text id 3 is kept while both names of the entry change, so keywords can be renamed
    // without making stored records unreadable.
    PDLFeature renamed = base;
    renamed.keyword = "Other";
    renamed.values[1] = {3, "Yes", "On"};
    EXPECT_EQ(feed(renamed), reference) << "names and PPD keywords are not fed";

    PDLFeature otherDefault = base;
    otherDefault.defaultIndex = 1;
    PDLFeature otherTitle = base;
    otherTitle.title = 19;
    PDLFeature otherValueText = base;
    otherValueText.values[1].text = kPDLNoText;
    PDLFeature otherCount = base;
    otherCount.count = 1;
    // Each copy differs from the base in one member, so a member dropped from the feed is caught
    // by itself. Lowering the count to 1 also drops the second entry's id.
    for (const PDLFeature* changed : {&otherDefault, &otherTitle, &otherValueText, &otherCount}) {
        EXPECT_NE(feed(*changed), reference);
    }
}

// Guards against state carried over from one call to the next, such as a running value that is not
// started afresh.
TEST(RecordChecksum, TwoCallsGiveTheSameValue) { EXPECT_EQ(PDGetCoreDataVersion(), PDGetCoreDataVersion()); }

TEST(RecordChecksum, MatchesTheLayoutRecordsAreExchangedUnder) {
    // Records written by other builds carry this value in word 0. A change
    // here means every stored record falls back to the defaults: make it only
    // together with a deliberate change of the layout or the descriptors.
    EXPECT_EQ(PDGetCoreDataVersion(), 0x40354676u) << std::hex << PDGetCoreDataVersion();
}

TEST(RecordChecksumVersionText, IsVersionThenEightUpperCaseDigitsOfTheChecksum) {
    // Eight digits and the terminating zero. The %08X below pads with zeros, so a small checksum
    // keeps the length fixed.
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08X", PDGetCoreDataVersion());
    const std::string text = PDGetCoreDataVersionString();
    EXPECT_EQ(text, std::string("2.0.272:0x") + digits);
    // Seven characters of version, three for ":0x" and eight digits make 18.
    EXPECT_EQ(text.size(), 18u);
}

}  // namespace
