// The text form of the settings record: what the writer writes, what the
// reader makes of good and bad text, and the round trip.
#include "record/record-text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "record-support.h"
#include "record/record-checksum.h"
#include "record/record-defaults.h"

namespace {

// Splits at line feeds and drops them. A line feed at the very end adds no empty line, so a text
// of complete lines gives exactly one entry per line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A valid record in which every field holds a value at the far end of what
// its descriptor allows: the largest, or with low set the smallest non-default.
PDCoreData ExtremeRecord(bool low) {
    PDCoreData r = Defaults();
    // Two seeds give the two records different list bytes. The sequence is computed, not random,
    // so each run tests the same records.
    unsigned seed = low ? 7u : 11u;
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        // The lambda runs once per feature, and the type inside the tag names that feature. In(r)
        // gives its field in this record, and if constexpr compiles only the branch for its kind,
        // since the other kinds lack the members used there.
        T& field = T::In(r);
        const auto& d = T::Descriptor();
        if constexpr (T::kKind == PDFieldKind::Enum) {
            // Enum values run from 0 to count - 1, so count itself would already be invalid.
            field.Set(static_cast<uint8_t>(low ? 0 : d.count - 1));
        } else if constexpr (T::kKind == PDFieldKind::Index) {
            // The high value stops one short of 0xFFFFFFFF, the value with all bits set.
            field.Set(low ? 0u : 0xFFFFFFFEu);
        } else if constexpr (T::kKind == PDFieldKind::Range) {
            field.Set(static_cast<typename T::tCoreData>(low ? d.minimum : d.maximum));
        } else if constexpr (T::kKind == PDFieldKind::List) {
            // The unsigned arithmetic wraps by definition. The byte is taken from bit 16 upwards
            // because the lowest bits of such a generator repeat after a few steps.
            for (unsigned char& b : field.bytes)
                b = static_cast<unsigned char>((seed = seed * 1103515245u + 12345u) >> 16);
        } else {
            // Texts of every length up to width - 1, with "=", spaces and UTF-8.
            std::string text = low ? " a=b \xC3\xA9 " : std::string(T::kWidth - 1, 'z');
            // The high text leaves one byte for the terminator. The low text takes 8 bytes, which
            // just fits the 9-byte WaitModePassword, and its outer blanks show whether anything
            // trims the value.
            field.Set(text.c_str());
        }
    });
    // These come after the loop because they replace what it stored. A custom size is valid only
    // together with suitable dimensions; without them the reader falls back to the default size,
    // and the record would not read back equal.
    r.PageSize.Set(ePDLPageSize_Custom);
    r.CustomPageSizeWidth.Set(210000);
    r.CustomPageSizeHeight.Set(297000);
    r.TargetPaperSize.Set(ePDLTargetPaperSize_Custom);
    r.CustomTargetPaperSizeWidth.Set(100000);
    r.CustomTargetPaperSizeHeight.Set(148000);
    return r;
}

// ---- Writing ----------------------------------------------------------------

TEST(RecordTextWrite, OneLinePerFeatureInRecordOrder) {
    const std::vector<std::string> lines = Lines(PDCoreData2String(Defaults()));
    // Fatal, because the loop below indexes lines once per feature.
    ASSERT_EQ(lines.size(), kPDFeatureCount);
    std::size_t i = 0;
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        // Cuts at the first "=", which ends the key; a text value may hold further ones.
        EXPECT_EQ(lines[i].substr(0, lines[i].find('=')), T::kName) << i;
        ++i;
    });
}

TEST(RecordTextWrite, NumbersAreHostOrderDecimal) {
    PDCoreData r = Defaults();
    r.PageSize.Set(1);
    r.CustomPageSizeWidth.Set(210000);
    r.Gutter.Set(-3000);
    r.Collate.Set(200);  // written as held, valid or not
    r.JobForm.Set(0xFFFFFFFFu);
    const std::string text = PDCoreData2String(r);
    // Each search text includes the line feed, so that PageSize=1 is not found in a line such as
    // PageSize=10. Zoom is not set above and shows its default.
    for (const char* line : {"PageSize=1\n", "CustomPageSizeWidth=210000\n", "Gutter=-3000\n",
                             "Collate=200\n", "JobForm=4294967295\n", "Zoom=100\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
}

TEST(RecordTextWrite, ListsGiveAllTheirBytesAsUpperCaseHexadecimal) {
    PDCoreData r = Defaults();
    r.ChapterPages.bytes[0] = 0xAB;
    // 21201 is the last index: the field has 21202 bytes, which give 42404 digits.
    r.PageSpecificTrays.bytes[21201] = 0x0F;
    const std::vector<std::string> lines = Lines(PDCoreData2String(r));
    // 183 is the place of ChapterPages in record order. A feature added before it moves both
    // lists, and the fatal check on the key then stops the test before it measures the wrong line.
    const std::string& chapter = lines[183];
    ASSERT_EQ(chapter.substr(0, 13), "ChapterPages=");
    EXPECT_EQ(chapter.size() - 13, 244u);
    // The high digit of a byte comes first, and zero bytes are written out too, so the length does
    // not depend on the content.
    EXPECT_EQ(chapter.substr(13, 4), "AB00");
    const std::string& trays = lines[184];
    EXPECT_EQ(trays.size() - std::strlen("PageSpecificTrays="), 42404u);
    EXPECT_EQ(trays.substr(trays.size() - 4), "000F");
}

TEST(RecordTextWrite, UnterminatedTextGivesAllItsBytes) {
    PDCoreData r = Defaults();
    // Fills all 9 bytes and leaves no terminator, so the writer must stop at the width of the
    // field and not look for a zero byte.
    std::memset(r.WaitModePassword.text, 'p', sizeof r.WaitModePassword.text);
    EXPECT_NE(PDCoreData2String(r).find("\nWaitModePassword=ppppppppp\n"), std::string::npos);
}

TEST(RecordTextWrite, TextWithALineFeedIsLeftOut) {
    PDCoreData r = Defaults();
    r.PageSizeName.Set("two\nlines");
    const std::string text = PDCoreData2String(r);
    // Written as it stands, the value would break into two lines and the reader would take "lines"
    // for the start of another key. The whole feature is dropped instead, which leaves one line
    // fewer.
    EXPECT_EQ(Lines(text).size(), kPDFeatureCount - 1);
    EXPECT_EQ(text.find("PageSizeName="), std::string::npos);

    PDCoreData back;
    // A missing feature is no error for the reader: it answers false and the field keeps its
    // default.
    EXPECT_FALSE(PDString2CoreData(text, back));
    EXPECT_STREQ(back.PageSizeName.Get(), "");
}

TEST(RecordTextWrite, LengthOfAFullText) {
    for (const bool low : {false, true}) {
        const std::size_t size = PDCoreData2String(ExtremeRecord(low)).size();
        // The length varies because numbers and texts take as many characters as they need, while
        // a list has a fixed two digits per byte. PageSpecificTrays alone accounts for 42404
        // characters.
        EXPECT_GE(size, 47838u);
        EXPECT_LE(size, 50030u);
    }
}

// ---- Round trip ---------------------------------------------------------------

TEST(RecordTextRoundTrip, ValidRecordReadsBackEqualInEveryByte) {
    for (const PDCoreData& original : {Defaults(), ExtremeRecord(false), ExtremeRecord(true)}) {
        // Verification works on a copy because it may change the record it is given. The original
        // has to be valid, or the reader would repair fields and the comparison below would fail
        // for that reason.
        PDCoreData check = original;
        ASSERT_TRUE(PDVerifyCoreData(check)) << FirstDifference(check, original);

        PDCoreData back;
        // The results run opposite ways: PDVerifyCoreData gives true for a good record,
        // PDString2CoreData gives false when nothing went wrong.
        EXPECT_FALSE(PDString2CoreData(PDCoreData2String(original), back));
        EXPECT_TRUE(SameBytes(back, original)) << FirstDifference(back, original);
    }
}

TEST(RecordTextRoundTrip, RecordOfAnotherLayoutReadsBackWithTheCurrentChecksum) {
    PDCoreData original = ExtremeRecord(false);
    // Stands for a record from another layout. Reading must replace it with the current checksum
    // and leave the other fields as they were.
    original.version.Set(0x12345678u);
    PDCoreData back;
    EXPECT_FALSE(PDString2CoreData(PDCoreData2String(original), back));
    EXPECT_EQ(back.version.Get(), PDGetCoreDataVersion());
    // Evens out the one field that is meant to differ, so that all the rest can be compared byte
    // for byte.
    original.version.Set(PDGetCoreDataVersion());
    EXPECT_TRUE(SameBytes(back, original)) << FirstDifference(back, original);
}

// ---- Reading ------------------------------------------------------------------

using Change = void (*)(PDCoreData&);

// One text and what reading it must give. The expected record is written as a change to the
// defaults because the reader starts from them. The change is a plain function pointer, so a
// lambda used here cannot capture anything.
struct ReadCase {
    const char* meaning;
    std::string text;
    Change expected;  // applied to the defaults gives the record read
    bool result;      // true: incomplete text or a field repaired
};

// Used when the record must equal the defaults, whether nothing was applied, a bad value was
// repaired or the value read happens to be the default.
void NothingChanged(PDCoreData&) {}

TEST(RecordTextRead, AppliesCompleteLinesAndReportsWhatWentWrong) {
    // Numbers are cut to the width of the field before they are checked. Collate=256 leaves 0, the
    // default, while 258 leaves 2, which is repaired. PIFrontSheets=300 leaves 300 - 256 = 44,
    // also repaired. Zoom=65636 leaves 65636 - 65536 = 100, the default, so it counts as no error.
    const ReadCase cases[] = {
        {"empty text", "", NothingChanged, true},
        {"text without any =", "PageSize\n", NothingChanged, true},
        {"last line without line feed is not applied", "PageSize=2", NothingChanged, true},
        {"complete lines before an incomplete one are applied", "Zoom=50\nPageSize=2",
         [](PDCoreData& r) { r.Zoom.Set(50); }, true},
        {"extra line feed at the end", "Zoom=50\n\n", [](PDCoreData& r) { r.Zoom.Set(50); }, true},
        {"unknown keys only", "Unknown=1\nOther=2\n", NothingChanged, false},
        {"keys are case-sensitive and untrimmed", "pagesize=2\nPageSize =2\n PageSize=2\n", NothingChanged,
         false},
        {"line without = swallows the next line", "PageSize=2\nnonsense\nOrientation=1\n",
         [](PDCoreData& r) { r.PageSize.Set(2); }, false},
        {"later value wins", "Zoom=5\nZoom=7\n", [](PDCoreData& r) { r.Zoom.Set(7); }, false},
        {"one-byte value keeps its low byte", "Collate=256\n", NothingChanged, false},
        {"low byte out of range is repaired", "Collate=258\n", NothingChanged, true},
        {"one-byte value 300 is 44", "PIFrontSheets=300\n", NothingChanged, true},
        {"malformed number reads 0, which is allowed", "PageSize=x\n",
         [](PDCoreData& r) { r.PageSize.Set(0); }, false},
        {"malformed number reads 0, which is not allowed", "Zoom=x\n", NothingChanged, true},
        {"16-bit value keeps its low bits", "Zoom=65636\n", NothingChanged, false},
        {"minus one in a form number sets all bits", "JobForm=-1\nPrepend=0\n",
         [](PDCoreData& r) { r.Prepend.Set(0); }, false},
        {"minus one beyond a limit is repaired", "CustomPageSizeWidth=-1\n", NothingChanged, true},
        {"signed number", "Gutter=-3000\n", [](PDCoreData& r) { r.Gutter.Set(-3000); }, false},
        {"signed number keeps its low 32 bits", "Gutter=4294967295\n",
         [](PDCoreData& r) { r.Gutter.Set(-1); }, false},
        {"text keeps an = inside", "PageSizeName=A=B\n", [](PDCoreData& r) { r.PageSizeName.Set("A=B"); },
         false},
        {"text is cut to the field", "PageSizeName=" + std::string(200, 'n') + "\n",
         [](PDCoreData& r) { r.PageSizeName.Set(std::string(127, 'n').c_str()); }, false},
        {"password reads like any text", "WaitModePassword=secret\n",
         [](PDCoreData& r) { r.WaitModePassword.Set("secret"); }, false},
        {"hexadecimal of odd length clears the list", "ChapterPages=ABC\n", NothingChanged, false},
        {"short hexadecimal fills the front", "ChapterPages=0a\n",
         [](PDCoreData& r) { r.ChapterPages.bytes[0] = 0x0A; }, false},
        {"characters that are no digits count as 0", "ChapterPages=g1Fz\n",
         [](PDCoreData& r) {
             // The digits pair up from the left: "g1" is 0 and 1, giving 0x01, and "Fz" is 15 and
             // 0, giving 0xF0.
             r.ChapterPages.bytes[0] = 0x01;
             r.ChapterPages.bytes[1] = 0xF0;
         },
         false},
        {"long hexadecimal is cut to the field", "ChapterPages=" + std::string(300, 'F') + "\n",
         [](PDCoreData& r) { std::memset(r.ChapterPages.bytes, 0xFF, sizeof r.ChapterPages.bytes); }, false},
        {"carriage returns stay in the values", "Zoom=50\r\nPageSizeName=A\r\nChapterPages=0A\r\n",
         [](PDCoreData& r) {
             // The number ends before the carriage return and the text keeps it. For the list it
             // makes three characters, "0A" and the carriage return, an odd length, so the list is
             // cleared and needs no change here.
             r.Zoom.Set(50);
             r.PageSizeName.Set("A\r");
         },
         false},
        {"custom page size read with its dimensions",
         "PageSize=35\nCustomPageSizeWidth=210000\nCustomPageSizeHeight=297000\n",
         [](PDCoreData& r) {
             r.PageSize.Set(35);
             r.CustomPageSizeWidth.Set(210000);
             r.CustomPageSizeHeight.Set(297000);
         },
         false},
        {"custom page size without dimensions falls back", "PageSize=35\n", NothingChanged, true},
    };
    for (const ReadCase& c : cases) {
        PDCoreData r;
        std::memset(r.Bytes(), 0xEE, kPDCoreDataSize);  // overwritten whatever it held
        // Built anew for each case, so that no change carries over into the next one.
        PDCoreData expected = Defaults();
        c.expected(expected);

        // The result and the bytes are checked apart, because a repaired field often ends at its
        // default and the bytes alone would not show the repair.
        EXPECT_EQ(PDString2CoreData(c.text, r), c.result) << c.meaning;
        EXPECT_TRUE(SameBytes(r, expected)) << c.meaning << ": " << FirstDifference(r, expected);
    }
}

}  // namespace
