// The settings record as bytes: positions, byte order, construction, copies.
#include "record/record-layout.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Copies the half-open range from first to first + count, which must lie inside the record. Two
// pointers cannot convert to byte values, so the braces select the vector's range constructor and
// not a two-element list.
std::vector<unsigned char> BytesAt(const PDCoreData& r, std::size_t first, std::size_t count) {
    return {r.Bytes() + first, r.Bytes() + first + count};
}

// The offsets are written out as numbers on purpose: moving a field breaks this test even if Set
// and Get still agree with each other. As an example, 210000 is 0x00033450 and is stored as 00 03
// 34 50, and -3000 is 0xFFFFF448 in two's complement.
TEST(RecordLayout, NumbersAreStoredBigEndianAtTheirOffsets) {
    PDCoreData r;
    r.Zoom.Set(100);
    r.CustomPageSizeWidth.Set(210000);
    r.Gutter.Set(-3000);
    r.OffsetPagesCount.Set(65535);
    r.JobForm.Set(0xFFFFFFFFu);

    EXPECT_EQ(BytesAt(r, 197, 2), (std::vector<unsigned char>{0x00, 0x64}));
    EXPECT_EQ(BytesAt(r, 5, 4), (std::vector<unsigned char>{0x00, 0x03, 0x34, 0x50}));
    EXPECT_EQ(BytesAt(r, 189, 4), (std::vector<unsigned char>{0xFF, 0xFF, 0xF4, 0x48}));
    EXPECT_EQ(BytesAt(r, 215, 2), (std::vector<unsigned char>{0xFF, 0xFF}));
    // With all 32 bits set, a getter that went through a signed type would not return the value
    // expected further down.
    EXPECT_EQ(BytesAt(r, 933, 4), (std::vector<unsigned char>{0xFF, 0xFF, 0xFF, 0xFF}));

    EXPECT_EQ(r.Zoom.Get(), 100);
    EXPECT_EQ(r.CustomPageSizeWidth.Get(), 210000u);
    EXPECT_EQ(r.Gutter.Get(), -3000);
    EXPECT_EQ(r.OffsetPagesCount.Get(), 65535);
    EXPECT_EQ(r.JobForm.Get(), 0xFFFFFFFFu);
}

TEST(RecordLayout, ReadsBigEndianBytesWrittenByAnyHost) {
    PDCoreData r;
    const unsigned char gutter[] = {0xFF, 0xF6, 0x4F, 0x88};  // -635000
    // The bytes are placed directly, without Set, so that a matching mistake in writing and
    // reading cannot cancel out.
    std::memcpy(r.Bytes() + 189, gutter, sizeof gutter);
    EXPECT_EQ(r.Gutter.Get(), -635000);
}

TEST(RecordLayout, DefaultConstructedRecordIsAllZero) {
    PDCoreData r;
    std::array<unsigned char, kPDCoreDataSize> zero{};
    EXPECT_EQ(std::memcmp(r.Bytes(), zero.data(), kPDCoreDataSize), 0);
    EXPECT_EQ(r.Zoom.Get(), 0);
    EXPECT_EQ(r.Resolution.Get(), 0);
    EXPECT_EQ(r.JobForm.Get(), 0u);
}

// Keeps a running offset and requires each feature to start exactly where the previous one ended.
// A field that is added, removed or resized shifts the later ones and shows up at the first wrong
// name.
TEST(RecordLayout, FieldsFollowEachOtherWithoutGapsInRecordOrder) {
    std::size_t expected = 4;  // word 0 comes first
    std::size_t count = 0;
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        EXPECT_EQ(PDFieldOffset<T>(), expected) << T::kName;
        // The elements must fill the field type completely, since padding inside it would become
        // part of the stored bytes.
        EXPECT_EQ(T::kElementCount * T::kElementSize, sizeof(T)) << T::kName;
        expected += sizeof(T);
        ++count;
    });
    EXPECT_EQ(count, kPDFeatureCount);
    // After the last feature the running offset must equal the record size, so no bytes are left
    // over at the end.
    EXPECT_EQ(expected, kPDCoreDataSize);
    // The walk alone would accept two neighbours whose sizes changed by opposite amounts, so a few
    // positions and one size are also fixed as numbers.
    EXPECT_EQ(PDFieldOffset<tCDChapterMode>(), 2963u);
    EXPECT_EQ(PDFieldOffset<tCDPageSpecificTrays>(), 3086u);
    EXPECT_EQ(sizeof(tCDPageSpecificTrays), 21202u);
}

TEST(RecordLayout, TextFieldKeepsItsLastByteZero) {
    PDCoreData r;
    std::string longest(256, 'u');
    // The text has 264 characters for 256 places, so the last eight are cut and the zero byte
    // remains at index 256 of the field.
    r.UserAuthentificationUserName.Set((longest + "overflow").c_str());
    EXPECT_EQ(std::string(r.UserAuthentificationUserName.Get()), longest);
    EXPECT_EQ(r.Bytes()[1536], 0);  // last byte of the 257-byte field

    r.UserAuthentificationUserName.Set("ab");
    EXPECT_EQ(std::string(r.UserAuthentificationUserName.Get()), "ab");
    // The field starts at byte 1280, so "ab" takes 1280 and 1281 and its zero 1282. Byte 1283 held
    // a 'u' from the longer text and must not survive the shorter one.
    EXPECT_EQ(r.Bytes()[1280 + 3], 0) << "the rest of the field is cleared";

    // A null text must empty the field, just as an empty text would.
    r.UserAuthentificationUserName.Set(nullptr);
    EXPECT_EQ(r.UserAuthentificationUserName.Get()[0], '\0');
}

// A text longer than its field is cut between whole characters, so the
// field always holds valid UTF-8 (a printer's long tone-curve name).
TEST(RecordLayout, TextFieldCutsBetweenWholeCharacters) {
    const std::string room(191, 'c');  // the 192-byte field's text bytes
    const std::string e = "\xC3\xA9";       // two bytes
    const std::string euro = "\xE2\x82\xAC";  // three bytes
    struct Case {
        const char* meaning;
        std::string text;
        std::string stored;
    };
    // With 191 bytes of room, 190 letters plus a two-byte character need 192, so the character is
    // dropped whole and 190 bytes remain. With 189 letters it ends exactly at 191 and stays, and
    // only the x after it is cut.
    const Case cases[] = {
        {"fits exactly", room, room},
        {"a two-byte character across the end", room.substr(1) + e + "x", room.substr(1)},
        {"a two-byte character that fits", room.substr(2) + e + "x", room.substr(2) + e},
        {"a three-byte character across the end", room.substr(1) + euro, room.substr(1)},
        {"a three-byte character two bytes over", room.substr(2) + euro, room.substr(2)},
    };
    for (const Case& c : cases) {
        PDCoreData r;
        r.ToneCurve.Set(c.text.c_str());
        EXPECT_EQ(std::string(r.ToneCurve.Get()), c.stored) << c.meaning;
    }
}

TEST(RecordLayout, CopyIsIdenticalInEveryByte) {
    PDCoreData r;
    // Neighbouring bytes differ by 7 modulo 256 and the pattern runs through all 256 values before
    // it repeats, so a skipped or slightly shifted byte is noticed.
    for (std::size_t i = 0; i < kPDCoreDataSize; ++i) r.Bytes()[i] = static_cast<unsigned char>(i * 7 + 3);
    PDCoreData copy(r);
    EXPECT_EQ(std::memcmp(copy.Bytes(), r.Bytes(), kPDCoreDataSize), 0);
    PDCoreData assigned;
    assigned = r;
    EXPECT_EQ(std::memcmp(assigned.Bytes(), r.Bytes(), kPDCoreDataSize), 0);
}

TEST(RecordLayout, FieldIsNamedByItsAddress) {
    PDCoreData r;
    EXPECT_TRUE(PDIsField<tCDStaple>(r, r.Staple));
    EXPECT_FALSE(PDIsField<tCDStaple>(r, r.Punch));
    // Both records have a Staple field of the same type and value, so only the address tells them
    // apart.
    PDCoreData other;
    EXPECT_FALSE(PDIsField<tCDStaple>(r, other.Staple)) << "a field of another record is not this one";
}

}  // namespace
