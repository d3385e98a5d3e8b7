/*
 * Exercises the page-specific lists that a record stores as bytes: forms and trays, each entry
 * tied to page ranges. Small builders make entries, the encoder writes them into a buffer or a
 * record field, and the decoder reads them back for comparison as text made by Describe or Brief.
 * The corrected-list tests go through RecordWith and Corrected, which add the record's tab
 * settings and expand inserted sheets into entries of their own. The last tests damage encoded
 * lists with seeded random numbers and check that reading stays within bounds and that the results
 * keep their guarantees.
 */
#include "record/record-page-lists.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// ---- Helpers -------------------------------------------------------------------

using Bytes = std::vector<unsigned char>;

// Gives two capital hex digits for each byte, separated by single spaces, so that expected byte
// streams can be written as readable text.
std::string Hex(const unsigned char* data, std::size_t count) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        if (!text.empty()) text += ' ';
        text += digits[data[i] >> 4];
        text += digits[data[i] & 15];
    }
    return text;
}

// An empty range counts as all zero, so a check on the rest of a full buffer passes.
bool AllZero(const unsigned char* data, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (data[i] != 0) return false;
    }
    return true;
}

// Ranges with their ends exactly as given.
PDPageRangeList Pages(std::initializer_list<std::pair<int, int>> ends) {
    PDPageRangeList list;
    for (const auto& e : ends) {
        // The ends are assigned to an existing range and not passed to the two-argument
        // constructor. That way an invalid pair such as (0,5) reaches the encoder as written.
        PDPageRange range;
        range.From = static_cast<uint16_t>(e.first);
        range.To = static_cast<uint16_t>(e.second);
        list.push_back(range);
    }
    return list;
}

// count single pages first, first + step, ...
PDPageRangeList SinglePages(int first, int count, int step) {
    PDPageRangeList list;
    // With a step of 2 there is a gap after each page, so neighbours cannot join into one range:
    // 1000, 50, 2 gives 1000, 1002 and so on up to 1098.
    for (int i = 0; i < count; ++i) list.emplace_back(first + i * step, first + i * step);
    return list;
}

PDFormsEntry Form(unsigned int number, const PDPageRangeList& pages) {
    PDFormsEntry entry;
    entry.Data = number;
    entry.Pages = pages;
    return entry;
}

// The arguments come in the order in which Describe prints them, so Sheet(1, 1, 2, 7, "x") reads
// as 1/1/2/7/x.
PDTabSubData Sheet(uint8_t pageMode, uint8_t tabType, uint8_t insert, uint8_t position, const char* text) {
    PDTabSubData sub;
    sub.PageMode = pageMode;
    sub.TabType = tabType;
    sub.Insert = insert;
    sub.TabPosition = position;
    sub.SetText(text);
    return sub;
}

// Whatever is not set here keeps its default, so two entries made with the same type and pages are
// equal.
PDTraysEntry Tray(uint8_t printType, const PDPageRangeList& pages) {
    PDTraysEntry entry;
    entry.Data.PrintType = printType;
    entry.Pages = pages;
    return entry;
}

// A tab entry of kind Tab1 with sheets inserted as insert says; the sheets
// are named by letters.
PDTraysEntry TabEntry(const PDPageRangeList& pages, uint8_t insert, uint8_t pageMode, int sheets) {
    PDTraysEntry entry = Tray(ePDLPPSPrintType_Tab, pages);
    // The entry's own tab sheet is named "E", which tells it apart from the inserted sheets a, b
    // and so on in the results.
    entry.Data.TabSub = Sheet(pageMode, ePDLTPPSTabType_Tab1, insert, 0, "E");
    for (int i = 0; i < sheets; ++i) {
        // The buffer lives for one pass of the loop only, so this relies on SetText keeping its
        // own copy of the text.
        const char name[] = {static_cast<char>('a' + i), '\0'};
        entry.Data.Insertions.push_back(
            Sheet(ePDLTPPSPageMode_Tab, ePDLTPPSTabType_Tab1, ePDLTPPSInsert_Off, 0, name));
    }
    return entry;
}

// The uint8_t members go through to_string, which prints them as numbers. Appending them directly
// would add characters.
std::string Describe(const PDTabSubData& sub) {
    return std::to_string(sub.PageMode) + "/" + std::to_string(sub.TabType) + "/" +
           std::to_string(sub.Insert) + "/" + std::to_string(sub.TabPosition) + "/" + sub.GetText();
}

// Everything an entry holds, for comparing entries.
std::string Describe(const PDTraysEntry& entry) {
    const PDTrayData& d = entry.Data;
    std::string text = std::to_string(d.PrintType) + "," + std::to_string(d.Punch) + "," +
                       std::to_string(d.Staple) + "," + std::to_string(d.FinishStapling) + "," + d.PaperName +
                       "," + std::to_string(d.Source) + "," + std::to_string(d.MultipleInsertions) + " [" +
                       Describe(d.TabSub) + "]";
    // Inserted sheets follow in list order, so a lost, added or reordered sheet changes the text.
    for (const PDTabSubData& sub : d.Insertions) text += " +[" + Describe(sub) + "]";
    return text + " p" + PDRangesToString(entry.Pages, nullptr, nullptr);
}

std::vector<std::string> Describe(const PDTraysList& list) {
    std::vector<std::string> texts;
    for (const PDTraysEntry& entry : list) texts.push_back(Describe(entry));
    return texts;
}

// What the job code reads of a corrected entry: print type, pages, tray,
// insert, tab position and tab text.
std::vector<std::string> Brief(const PDTraysList& list) {
    // An entry reads like "5 p5-7 s3 i1 t1 a". The space before the tab text stays even when the
    // text is empty, which is why many expected strings end in a blank.
    std::vector<std::string> texts;
    for (const PDTraysEntry& e : list) {
        texts.push_back(std::to_string(e.Data.PrintType) + " p" +
                        PDRangesToString(e.Pages, nullptr, nullptr) + " s" + std::to_string(e.Data.Source) +
                        " i" + std::to_string(e.Data.TabSub.Insert) + " t" +
                        std::to_string(e.Data.TabSub.TabPosition) + " " + e.Data.TabSub.GetText());
    }
    return texts;
}

// A record that allows per-page settings, with the first tab kind on
// Tray3 in sets of five and the second on Tray8 in sets of three, holding
// list as its trays list.
PDCoreData RecordWith(const PDTraysList& list) {
    // Collate and Fold keep their zero start, and the corrected-list tests depend on that: with
    // grouped output or a centre fold the corrected list comes out empty.
    PDCoreData record;
    record.Tab1Tray.Set(ePDLTabTray_Tray3);
    record.Tab1NumOfTabs.Set(5);
    record.Tab2Tray.Set(ePDLTabTray_Tray8);
    record.Tab2NumOfTabs.Set(3);
    EXPECT_TRUE(
        PDEncodeFromList(list, record.PageSpecificTrays.bytes, tCDPageSpecificTrays::kWidth, nullptr));
    return record;
}

// Runs the correction on a fresh list and returns the short form, so that a test can compare the
// outcome in one line.
std::vector<std::string> Corrected(const PDCoreData& record, ePPSCorrectionType type) {
    PDTraysList list;
    PDDecodeToCorrectedList(record, list, type);
    return Brief(list);
}

// ---- Strings in the byte stream ---------------------------------------------------

TEST(ByteStreamString, WritesWhatFitsAndAlwaysAdvances) {
    unsigned char buffer[3] = {9, 9, 9};
    unsigned long position = 0;
    // The text needs four bytes with its zero and the buffer has three. What fits is written, the
    // result is false, and the position still moves by four, so the caller learns the size needed.
    EXPECT_FALSE(PDWriteToByteStream("abc", buffer, sizeof buffer, position));
    EXPECT_EQ(position, 4u);
    EXPECT_EQ(Hex(buffer, 3), "61 62 63");

    position = 0;
    EXPECT_TRUE(PDWriteToByteStream(std::string("ab"), buffer, sizeof buffer, position));
    EXPECT_EQ(Hex(buffer, 3), "61 62 00");

    position = 1;
    // Without a buffer nothing is written but the position is still counted: three letters and a
    // zero from 1 lead to 5, which is beyond the size of 4.
    EXPECT_FALSE(PDWriteToByteStream(std::string("xyz"), nullptr, 4, position));
    EXPECT_EQ(position, 5u);
}

TEST(ByteStreamString, ReadsUpToTheZeroOrGivesTheFallback) {
    const unsigned char bytes[] = {'a', 'b', 0, 'c', 'd'};
    unsigned long position = 0;
    EXPECT_EQ(PDReadFromByteStream(bytes, sizeof bytes, position, "zz"), "ab");
    EXPECT_EQ(position, 3u);
    // The remaining bytes c and d have no zero after them, so the fallback is returned and not a
    // partial text. The position moves to the end, which keeps later reads from starting in the
    // middle.
    EXPECT_EQ(PDReadFromByteStream(bytes, sizeof bytes, position, std::string("zz")), "zz");
    EXPECT_EQ(position, 5u);

    position = 2;
    // A zero right at the position is a valid empty text and must not be mistaken for a missing
    // one, so the fallback is not used.
    EXPECT_EQ(PDReadFromByteStream(bytes, sizeof bytes, position, std::string("zz")), "");
    EXPECT_EQ(position, 3u);
}

// ---- Tab sheets -----------------------------------------------------------------------

TEST(TabSubData, TextIsOwnedAndCopiedDeeply) {
    PDTabSubData sub;
    EXPECT_EQ(sub.GetText(), "");

    sub = Sheet(1, 1, 2, 7, "Chapter \xC3\xA9t\xC3\xA9");
    PDTabSubData copy(sub);
    // Changing the source after the copy shows whether both share one text buffer. The assignment
    // further down is checked the same way, with a null text that empties the source.
    sub.SetText("changed");
    EXPECT_EQ(Describe(copy), "1/1/2/7/Chapter \xC3\xA9t\xC3\xA9");
    EXPECT_EQ(sub.GetText(), "changed");

    copy = sub;
    sub.SetText(nullptr);
    EXPECT_EQ(copy.GetText(), "changed");
    EXPECT_EQ(sub.GetText(), "");

    std::list<PDTabSubData> target{Sheet(0, 0, 0, 0, "old")};
    const std::list<PDTabSubData> source{Sheet(0, 1, 0, 0, "x"), Sheet(1, 0, 0, 0, "y")};
    // The last argument decides whether the target is emptied first: false appends two sheets to
    // the one present and gives three, true leaves just the two copied ones.
    PDCopyAll(source, target, false);
    EXPECT_EQ(target.size(), 3u);
    PDCopyAll(source, target, true);
    ASSERT_EQ(target.size(), 2u);
    EXPECT_EQ(target.back().GetText(), "y");
}

// ---- Counts --------------------------------------------------------------------------

TEST(GetCount, IsTheFirstWordOfTheField) {
    PDCoreData record;
    EXPECT_EQ(PDGetCount(record.PageSpecificTrays), 0u);
    EXPECT_EQ(PDGetCount(record.ChapterPages), 0u);

    // Three default entries have no pages, yet they count, since the word holds the number of
    // entries.
    PDTraysList trays(3);
    PDEncodeFromList(trays, record.PageSpecificTrays.bytes, tCDPageSpecificTrays::kWidth, nullptr);
    EXPECT_EQ(PDGetCount(record.PageSpecificTrays), 3u);

    const PDFormsList forms{Form(1, Pages({{1, 1}})), Form(2, Pages({{2, 2}}))};
    PDEncodeFromList(forms, record.PageSpecificForms.bytes, tCDPageSpecificForms::kWidth, nullptr);
    EXPECT_EQ(PDGetCount(record.PageSpecificForms), 2u);

    // A single chapter range is stored flagged, in place of a count
    unsigned long position = 0;
    PDWriteRangeToBuffer(Pages({{7, 7}}), record.ChapterPages.bytes, tCDChapterPages::kWidth, position);
    // 0xC007 is the page number 7 with the two top bits set. The count function returns the raw
    // word, so a caller must check for these flags before using it as a number of ranges.
    EXPECT_EQ(PDGetCount(record.ChapterPages), 0xC007u);
    // The writer advances the position, so it has to go back to 0 for the second list to start at
    // the field's first word.
    position = 0;
    PDWriteRangeToBuffer(Pages({{1, 2}, {7, 7}}), record.ChapterPages.bytes, tCDChapterPages::kWidth,
                         position);
    EXPECT_EQ(PDGetCount(record.ChapterPages), 2u);
}

// ---- Forms list -----------------------------------------------------------------------

TEST(FormsList, EncodesTheDocumentedBytesAndReadsThemBack) {
    const PDFormsList forms{Form(12, Pages({{1, 3}, {5, 5}})), Form(7, Pages({{9, 9}}))};
    PDCoreData record;
    // The field is filled with a non-zero pattern first, so that the check for zeros after the
    // list shows that the encoder clears the rest itself.
    std::memset(record.PageSpecificForms.bytes, 0xAA, tCDPageSpecificForms::kWidth);
    ASSERT_TRUE(
        PDEncodeFromList(forms, record.PageSpecificForms.bytes, tCDPageSpecificForms::kWidth, nullptr));

    const unsigned char* field = record.PageSpecificForms.bytes;
    // The list starts with its count, 00 02. Form 12 follows in four bytes, then 00 02 for its two
    // ranges, 00 01 00 03 for pages 1 to 3 and 40 05 for the single page 5. Form 7 has one single
    // page, so C0 09 stands in place of both range count and range. Together this is 20 bytes.
    EXPECT_EQ(Hex(field, 20), "00 02 00 00 00 0C 00 02 00 01 00 03 40 05 00 00 00 07 C0 09");
    EXPECT_TRUE(AllZero(field + 20, tCDPageSpecificForms::kWidth - 20));

    PDFormsList read;
    EXPECT_TRUE(PDDecodeToList(field, tCDPageSpecificForms::kWidth, read));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read.front().Data, 12u);
    EXPECT_EQ(PDRangesToString(read.front().Pages, nullptr, nullptr), "1-3,5");
    EXPECT_EQ(read.back().Data, 7u);
    EXPECT_EQ(PDRangesToString(read.back().Pages, nullptr, nullptr), "9");

    // The old line must be gone afterwards, because the lines are replaced and not appended to.
    std::list<std::string> lines{"stale"};
    EXPECT_TRUE(PDDecodeToCorrectedList(record, read, lines));
    EXPECT_EQ(lines, (std::list<std::string>{"12:1:1-3,5 7:1:9"}));
}

TEST(FormsList, EmptyListAndEmptyField) {
    unsigned char field[tCDPageSpecificForms::kWidth];
    std::memset(field, 0x55, sizeof field);
    EXPECT_TRUE(PDEncodeFromList(PDFormsList(), field, sizeof field, nullptr));
    EXPECT_TRUE(AllZero(field, sizeof field));

    // The list starts with an entry so that the test also sees the decoder emptying it.
    PDFormsList read{Form(1, Pages({{1, 1}}))};
    EXPECT_TRUE(PDDecodeToList(field, sizeof field, read));
    EXPECT_TRUE(read.empty());
}

TEST(FormsList, NumberCutByTheEndOfTheFieldIsMissingAndLeftOut) {
    // 509 single pages fill the first entry up to byte 1026; the stored count
    // claims a second entry whose number the field's end cuts
    const PDFormsList forms{Form(5, SinglePages(1, 509, 2)), Form(7, Pages({{9, 9}}))};
    // Count, form number and range count take 2 + 4 + 2 bytes and 509 pages take 1018, together
    // 1026. The buffer is larger than the field because the encoder would otherwise leave the
    // second entry out; copying only the field's width then cuts that entry's number.
    Bytes bytes(2000);
    ASSERT_TRUE(PDEncodeFromList(forms, bytes.data(), bytes.size(), nullptr));
    PDCoreData record;
    std::memcpy(record.PageSpecificForms.bytes, bytes.data(), tCDPageSpecificForms::kWidth);

    PDFormsList read;
    EXPECT_FALSE(PDDecodeToList(record.PageSpecificForms.bytes, tCDPageSpecificForms::kWidth, read));
    // The cut entry stays in the decoded list with the marker for a missing number. It is the
    // correction step that leaves it out of the lines.
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read.front().Pages.size(), 509u);
    EXPECT_EQ(read.back().Data, kPDNoFormNumber);

    std::list<std::string> lines;
    EXPECT_FALSE(PDDecodeToCorrectedList(record, read, lines));  // 509 pages need more than three lines
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 256u);
        // The largest 32-bit number must not be printed as if it were a form number.
        EXPECT_EQ(line.find("4294967295"), std::string::npos);
        // Each continued line repeats the form number, so it can be read on its own. Searching
        // backwards from position 0 makes this a starts-with test.
        EXPECT_EQ(line.rfind("5:1:", 0), 0u) << line;
    }
}

// The text of count single pages as a forms item's pages.
std::string PageText(int first, int count, int step) {
    return PDRangesToString(SinglePages(first, count, step), nullptr, nullptr);
}

// One row: the forms, the lines they must produce and whether the correction reports that they
// fit. With a fourth line the result is false, but all lines are still returned.
struct FormsLinesCase {
    const char* name;
    PDFormsList forms;
    std::list<std::string> lines;
    bool fitsJobHeader;
};

TEST(FormsList, CorrectedLinesWrapAt256Characters) {
    // In the first case 50 pages take 249 characters and "1:1:" makes 253, so " 2:1:" no longer
    // fits into 256. In the second, 40 pages and both prefixes take 208, which leaves 48: nine
    // pages need 44 and ten would need 49. The same limit of nine is kept on the following line,
    // although that line has more room, and the last two pages go to a third.
    const FormsLinesCase cases[] = {
        {"number does not fit: next line",
         {Form(1, SinglePages(1000, 50, 2)), Form(2, SinglePages(2000, 3, 2))},
         {"1:1:" + PageText(1000, 50, 2), "2:1:2000,2002,2004"},
         true},
        {"ranges spread with the room of the first line",
         {Form(1, SinglePages(1000, 40, 2)), Form(2, SinglePages(2000, 20, 2))},
         {"1:1:" + PageText(1000, 40, 2) + " 2:1:" + PageText(2000, 9, 2), "2:1:" + PageText(2018, 9, 2),
          "2:1:" + PageText(2036, 2, 2)},
         true},
        {"a fourth line is too many",
         {Form(1, SinglePages(1000, 40, 2)), Form(2, SinglePages(2000, 20, 2)),
          Form(3, SinglePages(3000, 50, 2))},
         {"1:1:" + PageText(1000, 40, 2) + " 2:1:" + PageText(2000, 9, 2), "2:1:" + PageText(2018, 9, 2),
          "2:1:" + PageText(2036, 2, 2) + " 3:1:" + PageText(3000, 47, 2), "3:1:" + PageText(3094, 3, 2)},
         false},
        {"missing number and no pages are skipped",
         {Form(kPDNoFormNumber, Pages({{1, 1}})), Form(4, Pages({})), Form(8, Pages({{5, 5}, {1, 3}}))},
         {"8:1:5,1-3"},
         true},
    };
    for (const FormsLinesCase& c : cases) {
        PDCoreData record;
        ASSERT_TRUE(
            PDEncodeFromList(c.forms, record.PageSpecificForms.bytes, tCDPageSpecificForms::kWidth, nullptr))
            << c.name;
        PDFormsList read;
        std::list<std::string> lines;
        // The lines are compared separately from the result, so a list that does not fit must
        // still be worked out to its end.
        EXPECT_EQ(PDDecodeToCorrectedList(record, read, lines), c.fitsJobHeader) << c.name;
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

TEST(FormsList, EncoderStoresOnlyTheEntriesThatFitWhole) {
    const PDFormsList forms{Form(1, Pages({{1, 1}})), Form(2, Pages({{2, 2}})), Form(3, Pages({{3, 3}}))};

    // Two of three entries fit: the count says two, nothing of the third stays
    Bytes buffer(17, 0xAA);
    // Receives the first entry that was not stored, or the end of the list, so that a caller can
    // continue from there.
    PDFormsList::const_iterator next;
    EXPECT_FALSE(PDEncodeFromList(forms, buffer.data(), buffer.size(), &next));
    ASSERT_NE(next, forms.end());
    EXPECT_EQ(next->Data, 3u);
    EXPECT_EQ(Hex(buffer.data(), 4), "00 02 00 00");
    // The list count takes 2 bytes and an entry with one single page 6, so two entries end at byte
    // 14. The three bytes left cannot hold the third entry and must not keep parts of it.
    EXPECT_TRUE(AllZero(buffer.data() + 14, buffer.size() - 14));
    PDFormsList read;
    EXPECT_TRUE(PDDecodeToList(buffer.data(), buffer.size(), read));
    EXPECT_EQ(read.size(), 2u);

    // Filling the buffer exactly with an entry left over stops there, and
    // says the list did not fit: a caller storing it would lose the entry
    Bytes exact(14);
    EXPECT_FALSE(PDEncodeFromList(forms, exact.data(), exact.size(), &next));
    ASSERT_NE(next, forms.end());
    EXPECT_EQ(next->Data, 3u);
    EXPECT_EQ(Hex(exact.data(), 2), "00 02");

    // Measuring, and everything written
    EXPECT_TRUE(PDEncodeFromList(forms, nullptr, 20, nullptr));
    // A null buffer only measures. The three entries need 2 + 3 * 6 = 20 bytes, so a size of 19 is
    // one too small.
    EXPECT_FALSE(PDEncodeFromList(forms, nullptr, 19, nullptr));
    Bytes full(20);
    EXPECT_TRUE(PDEncodeFromList(forms, full.data(), full.size(), &next));
    EXPECT_EQ(next, forms.end());
}

TEST(FormsList, BuffersAbove65535BytesAreRefused) {
    const PDFormsList forms{Form(1, Pages({{1, 1}}))};
    Bytes buffer(70000, 0xAA);
    PDFormsList::const_iterator next;
    EXPECT_FALSE(PDEncodeFromList(forms, buffer.data(), buffer.size(), &next));
    // When the size is refused, no entry counts as stored, so the iterator stays at the beginning,
    // while the buffer is still cleared.
    EXPECT_EQ(next, forms.begin());
    EXPECT_TRUE(AllZero(buffer.data(), buffer.size()));

    PDFormsList read{Form(1, Pages({{1, 1}}))};
    // Sets the stored count to 1, so that the decoder has an entry to read and the empty result
    // comes from the refused size, not from an empty list.
    buffer[1] = 1;
    EXPECT_FALSE(PDDecodeToList(buffer.data(), buffer.size(), read));
    EXPECT_TRUE(read.empty());
}

// ---- Trays list -----------------------------------------------------------------------

TEST(TraysList, EntryBytesFollowTheStreamOrder) {
    // The entry gets distinct, mostly non-zero values so that swapped fields change the bytes
    // below.
    PDTraysEntry entry = Tray(ePDLPPSPrintType_Tab, Pages({{5, 5}}));
    entry.Data.Punch = ePDLPPSPunch_2holes;
    entry.Data.Staple = ePDLPPSStaple_1StapleRight;
    entry.Data.FinishStapling = ePDLPPSFinishStapling_On;
    entry.Data.PaperName = "Bond";
    entry.Data.Source = ePDLPPSSource_Tray4;
    entry.Data.MultipleInsertions = 2;
    entry.Data.TabSub = Sheet(ePDLTPPSPageMode_NoTab, ePDLTPPSTabType_Tab1, ePDLTPPSInsert_Before, 3, "A");
    entry.Data.Insertions.push_back(Sheet(0, 1, 0, 0, "xy"));
    const PDTraysList trays{entry};

    Bytes field(40, 0xAA);
    ASSERT_TRUE(PDEncodeFromList(trays, field.data(), field.size(), nullptr));
    // After the list count come the print type 05, three finishing bytes, "Bond" with its zero,
    // the source 04 and the insertion number 02. Then follow the entry's own tab with four bytes
    // and "A", a one-byte count of inserted sheets, the sheet with "xy", and C0 05 for the single
    // page 5. That makes 29 bytes; the last one shown already belongs to the cleared rest.
    EXPECT_EQ(Hex(field.data(), 30),
              "00 01 05 02 03 01 42 6F 6E 64 00 04 02 01 00 01 03 41 00 01 00 01 00 00 78 79 00 C0 05 00");
    EXPECT_TRUE(AllZero(field.data() + 29, field.size() - 29));

    PDTraysList read;
    EXPECT_TRUE(PDDecodeToList(field.data(), field.size(), read, false));
    EXPECT_EQ(Describe(read), Describe(trays));
}

TEST(TraysList, MultiByteTextsTravelWholeOrNotAtAll) {
    PDTraysEntry entry = TabEntry(Pages({{2, 2}}), ePDLTPPSInsert_Off, ePDLTPPSPageMode_Tab, 0);
    // The text mixes characters of one, two, three and four bytes, so a reader or writer that
    // counts characters instead of bytes would lose its place.
    const std::string text = "\xE7\xAB\xA0 \xC3\xA9t\xC3\xA9 \xF0\x9F\x93\x96";
    entry.Data.TabSub.SetText(text.c_str());
    entry.Data.PaperName = "\xE4\xB8\x8A\xE8\xB3\xAA\xE7\xB4\x99";
    const PDTraysList trays{entry};

    Bytes field(64);
    ASSERT_TRUE(PDEncodeFromList(trays, field.data(), field.size(), nullptr));
    PDTraysList read;
    EXPECT_TRUE(PDDecodeToList(field.data(), field.size(), read, false));
    EXPECT_EQ(Describe(read), Describe(trays));

    // Cut inside the tab text: the text reads as empty, never as a part
    const std::size_t cut = 2 + 4 + entry.Data.PaperName.size() + 1 + 2 + 4 + 5;
    // The cut is the sum of the list count, four settings, the paper name with its zero, two more
    // settings and four tab bytes, plus 5 bytes of text. Those five are a three-byte character, a
    // space and the first half of a two-byte one, so returning a part would give broken UTF-8.
    read.clear();
    EXPECT_FALSE(PDDecodeToList(field.data(), cut, read, false));
    // The damaged entry is still delivered with what was read before the cut, and only the result
    // tells the caller that data was missing.
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.front().Data.PaperName, entry.Data.PaperName);
    EXPECT_EQ(read.front().Data.TabSub.GetText(), "");
}

TEST(TraysList, AtMost255InsertionsAreStored) {
    PDTraysList trays{TabEntry(Pages({{1, 1}}), ePDLTPPSInsert_Before, ePDLTPPSPageMode_Tab, 0)};
    for (int i = 0; i < 300; ++i) trays.front().Data.Insertions.push_back(Sheet(0, 0, 0, 0, ""));

    Bytes field(tCDPageSpecificTrays::kWidth);
    ASSERT_TRUE(PDEncodeFromList(trays, field.data(), field.size(), nullptr));
    PDTraysList read;
    EXPECT_TRUE(PDDecodeToList(field.data(), field.size(), read, false));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.front().Data.Insertions.size(), 255u);
    // The pages stand behind the sheets in the stream. Reading page 1 correctly shows that the 45
    // extra sheets were not written either, since their bytes would otherwise be taken for pages.
    EXPECT_EQ(PDRangesToString(read.front().Pages, nullptr, nullptr), "1");
}

TEST(TraysList, ImageShiftStripsTabSheets) {
    PDTraysEntry onTab = TabEntry(Pages({{1, 1}}), ePDLTPPSInsert_After, ePDLTPPSPageMode_Tab, 2);
    // A position other than zero shows that image shift resets the entry's own tab data too, not
    // just the inserted sheets.
    onTab.Data.TabSub.TabPosition = 4;
    const PDTraysList trays{onTab,
                            TabEntry(Pages({{2, 2}}), ePDLTPPSInsert_Before, ePDLTPPSPageMode_NoTab, 1),
                            Tray(ePDLPPSPrintType_PrintSingleSided, Pages({{3, 3}}))};
    Bytes field(200);
    ASSERT_TRUE(PDEncodeFromList(trays, field.data(), field.size(), nullptr));

    PDTraysList plain;
    EXPECT_TRUE(PDDecodeToList(field.data(), field.size(), plain, false));
    EXPECT_EQ(Describe(plain), Describe(trays));

    // With the last argument true, the first entry stays a tab page but loses text, position,
    // insert and sheets. The second is a page without a tab that existed only for its inserted
    // sheets, so it disappears, and the third has no tabs and is unchanged.
    PDTraysList shifted;
    EXPECT_TRUE(PDDecodeToList(field.data(), field.size(), shifted, true));
    EXPECT_EQ(Describe(shifted),
              (std::vector<std::string>{"5,0,0,0,,0,0 [0/0/0/0/] p1", Describe(trays.back())}));
}

TEST(TraysList, SortOrderPutsSheetsBeforeTheFirstPageFirst) {
    PDTraysList trays{Tray(ePDLPPSPrintType_SameAsBody, Pages({{5, 5}})),
                      Tray(ePDLPPSPrintType_InsertBlankSheet, Pages({{5, 5}})),
                      Tray(ePDLPPSPrintType_SameAsBody, Pages({})),
                      Tray(ePDLPPSPrintType_InsertBlankBeforeFstPage, Pages({{9, 9}})),
                      Tray(ePDLPPSPrintType_SameAsBody, Pages({{2, 3}})),
                      Tray(ePDLPPSPrintType_PrintSingleSided, Pages({{2, 2}})),
                      Tray(ePDLPPSPrintType_PrintDoubleSided, Pages({{2, 3}}))};
    // Blank sheets before the first page come first whatever their pages, here 9, then the entry
    // without pages, then the rest by first page. On page 2 the shorter range precedes 2-3, and
    // equal ranges go by print type, 0 before 4. On page 5 the inserted blank sheet precedes the
    // page itself.
    trays.sort();
    EXPECT_EQ(Brief(trays), (std::vector<std::string>{"2 p9 s0 i0 t0 ", "0 p s0 i0 t0 ", "3 p2 s0 i0 t0 ",
                                                      "0 p2-3 s0 i0 t0 ", "4 p2-3 s0 i0 t0 ",
                                                      "1 p5 s0 i0 t0 ", "0 p5 s0 i0 t0 "}));
}

// ---- Corrected trays list -----------------------------------------------------------

TEST(CorrectedTrays, EmptyWhenTheRecordForbidsPerPageSettings) {
    const PDTraysList trays{Tray(ePDLPPSPrintType_PrintSingleSided, Pages({{1, 1}}))};
    PDCoreData grouped = RecordWith(trays);
    grouped.Collate.Set(ePDLCollate_Group);
    PDCoreData folded = RecordWith(trays);
    folded.Fold.Set(ePDLFold_CenterFold);

    for (const PDCoreData* record : {&grouped, &folded}) {
        // The list starts filled, so an early return that forgot to empty it would be noticed.
        PDTraysList list = trays;
        PDDecodeToCorrectedList(*record, list, ePPSCorrectionType_OutputMerged);
        EXPECT_TRUE(list.empty());
    }
    // The same entries without grouping or folding give one entry, which shows that the empty
    // results come from those two settings.
    EXPECT_EQ(Corrected(RecordWith(trays), ePPSCorrectionType_OutputMerged).size(), 1u);
}

TEST(CorrectedTrays, TabsTakeTheTrayAndNextPositionOfTheirKind) {
    PDTraysList trays;
    // Six tabs on a set of five show the wrap: positions run 1 to 5 and the sixth tab starts again
    // at 1.
    for (int page = 1; page <= 6; ++page) {
        trays.push_back(TabEntry(Pages({{page, page}}), ePDLTPPSInsert_Off, ePDLTPPSPageMode_Tab, 0));
    }
    trays.push_back(TabEntry(Pages({{7, 7}}), ePDLTPPSInsert_Off, ePDLTPPSPageMode_Tab, 0));
    trays.back().Data.TabSub.TabPosition = 4;
    trays.push_back(TabEntry(Pages({{8, 8}}), ePDLTPPSInsert_Off, ePDLTPPSPageMode_Tab, 0));
    trays.push_back(TabEntry(Pages({{9, 9}}), ePDLTPPSInsert_Off, ePDLTPPSPageMode_Tab, 0));
    trays.back().Data.TabSub.TabType = ePDLTPPSTabType_Tab2;
    trays.push_back(TabEntry(Pages({{10, 10}}), ePDLTPPSInsert_Off, ePDLTPPSPageMode_Tab, 0));
    trays.back().Data.TabSub.TabType = 2;  // no such kind: Tray1, position left alone

    // An explicit position is kept and the numbering continues behind it, so page 7 has 4 and page
    // 8 gets 5. The second kind counts separately from 1 and takes its own tray.
    EXPECT_EQ(
        Corrected(RecordWith(trays), ePPSCorrectionType_Output),
        (std::vector<std::string>{"5 p1 s3 i0 t1 E", "5 p2 s3 i0 t2 E", "5 p3 s3 i0 t3 E", "5 p4 s3 i0 t4 E",
                                  "5 p5 s3 i0 t5 E", "5 p6 s3 i0 t1 E", "5 p7 s3 i0 t4 E", "5 p8 s3 i0 t5 E",
                                  "5 p9 s8 i0 t1 E", "5 p10 s1 i0 t0 E"}));
}

// One row: where the sheets go, whether the page itself is a tab, the correction type and the
// short form of the resulting entries.
struct InsertionCase {
    const char* name;
    uint8_t insert;
    uint8_t pageMode;
    ePPSCorrectionType type;
    std::vector<std::string> expected;
};

TEST(CorrectedTrays, InsertedSheetsBecomeEntriesAndMovePages) {
    // For output, sheets take page numbers of their own: two sheets before page 5 become 5 and 6,
    // the page moves to 7 and the later page 8 to 10. For a document, pages keep their numbers:
    // sheets before page 5 share its number, and sheets after it become sheets before page 6.
    // Merging joins equal entries, so the tabs become 5-7 and keep the first one's text and
    // position. A page that is no tab drops out of the list but still counts in the numbering.
    const InsertionCase cases[] = {
        {"before, output",
         ePDLTPPSInsert_Before,
         ePDLTPPSPageMode_Tab,
         ePPSCorrectionType_Output,
         {"0 p2 s0 i0 t0 ", "5 p5 s3 i1 t1 a", "5 p6 s3 i1 t2 b", "5 p7 s3 i0 t3 E", "0 p10 s0 i0 t0 "}},
        {"before, output, merged",
         ePDLTPPSInsert_Before,
         ePDLTPPSPageMode_Tab,
         ePPSCorrectionType_OutputMerged,
         {"0 p2,10 s0 i0 t0 ", "5 p5-7 s3 i1 t1 a"}},
        {"before, output, page no tab",
         ePDLTPPSInsert_Before,
         ePDLTPPSPageMode_NoTab,
         ePPSCorrectionType_Output,
         {"0 p2 s0 i0 t0 ", "5 p5 s3 i1 t1 a", "5 p6 s3 i1 t2 b", "0 p10 s0 i0 t0 "}},
        {"after, output",
         ePDLTPPSInsert_After,
         ePDLTPPSPageMode_Tab,
         ePPSCorrectionType_Output,
         {"0 p2 s0 i0 t0 ", "5 p5 s3 i0 t1 E", "5 p6 s3 i2 t2 a", "5 p7 s3 i2 t3 b", "0 p10 s0 i0 t0 "}},
        {"after, output, page no tab",
         ePDLTPPSInsert_After,
         ePDLTPPSPageMode_NoTab,
         ePPSCorrectionType_Output,
         {"0 p2 s0 i0 t0 ", "5 p6 s3 i2 t1 a", "5 p7 s3 i2 t2 b", "0 p10 s0 i0 t0 "}},
        {"before, document",
         ePDLTPPSInsert_Before,
         ePDLTPPSPageMode_Tab,
         ePPSCorrectionType_Document,
         {"0 p2 s0 i0 t0 ", "5 p5 s3 i1 t1 a", "5 p5 s3 i1 t2 b", "5 p5 s3 i0 t3 E", "0 p8 s0 i0 t0 "}},
        {"after, document",
         ePDLTPPSInsert_After,
         ePDLTPPSPageMode_Tab,
         ePPSCorrectionType_Document,
         {"0 p2 s0 i0 t0 ", "5 p5 s3 i0 t1 E", "5 p6 s3 i1 t2 a", "5 p6 s3 i1 t3 b", "0 p8 s0 i0 t0 "}},
    };
    for (const InsertionCase& c : cases) {
        // The entries are given in the order 8, 5, 2 while the results run in page order, so a
        // correction that moved pages without sorting first would fail.
        const PDTraysList trays{Tray(ePDLPPSPrintType_SameAsBody, Pages({{8, 8}})),
                                TabEntry(Pages({{5, 5}}), c.insert, c.pageMode, 2),
                                Tray(ePDLPPSPrintType_SameAsBody, Pages({{2, 2}}))};
        EXPECT_EQ(Corrected(RecordWith(trays), c.type), c.expected) << c.name;
    }
}

TEST(CorrectedTrays, InsertWithoutSheetsIsDropped) {
    const PDTraysList trays{TabEntry(Pages({{1, 1}}), ePDLTPPSInsert_Before, ePDLTPPSPageMode_Tab, 0),
                            TabEntry(Pages({{2, 2}}), ePDLTPPSInsert_After, ePDLTPPSPageMode_Tab, 0),
                            TabEntry(Pages({{3, 3}}), 3, ePDLTPPSPageMode_Tab, 0),
                            TabEntry(Pages({{4, 4}}), 3, ePDLTPPSPageMode_Tab, 1)};
    // An unknown insert value is dropped as well if it has no sheets. With a sheet the entry stays
    // but is not expanded, and it gets neither a tray nor a position.
    EXPECT_EQ(Corrected(RecordWith(trays), ePPSCorrectionType_Output),
              (std::vector<std::string>{"5 p4 s0 i3 t0 E"}));
}

TEST(CorrectedTrays, PagelessTabEntryIsDroppedBeforeItsSheetsArePlaced) {
    // The only range, (0,5), is invalid and dropped on reading, so the entry
    // arrives without pages; it must neither crash nor use up tab positions
    for (uint8_t insert : {ePDLTPPSInsert_Before, ePDLTPPSInsert_After}) {
        const PDTraysList trays{TabEntry(Pages({{0, 5}}), insert, ePDLTPPSPageMode_Tab, 2),
                                TabEntry(Pages({{3, 3}}), ePDLTPPSInsert_Off, ePDLTPPSPageMode_Tab, 0),
                                Tray(ePDLPPSPrintType_InsertBlankBeforeFstPage, Pages({}))};
        const PDCoreData record = RecordWith(trays);
        for (ePPSCorrectionType type :
             {ePPSCorrectionType_Output, ePPSCorrectionType_OutputMerged, ePPSCorrectionType_Document}) {
            // The tab on page 3 gets position 1, which shows that the two sheets of the dropped
            // entry used up none. The blank sheet before the first page may stay without pages.
            EXPECT_EQ(Corrected(record, type), (std::vector<std::string>{"2 p s0 i0 t0 ", "5 p3 s3 i0 t1 E"}))
                << +insert << " " << +type;
        }
    }
}

TEST(CorrectedTrays, ImageShiftDropsTabPagesWithoutTabs) {
    const PDTraysList trays{TabEntry(Pages({{1, 1}}), ePDLTPPSInsert_Before, ePDLTPPSPageMode_NoTab, 2),
                            TabEntry(Pages({{4, 4}}), ePDLTPPSInsert_After, ePDLTPPSPageMode_Tab, 2)};
    PDCoreData record = RecordWith(trays);
    // With image shift on, the first entry vanishes because its page is no tab. The second keeps
    // its page and still gets the tray and first position of its kind, but it loses its text and
    // both inserted sheets.
    record.TabImageShift.Set(ePDLTabImageShift_True);
    EXPECT_EQ(Corrected(record, ePPSCorrectionType_OutputMerged),
              (std::vector<std::string>{"5 p4 s3 i0 t1 "}));
}

TEST(CorrectedTrays, EqualSettingsMergeOnlyWhenAsked) {
    PDTraysEntry stapled = Tray(ePDLPPSPrintType_SameAsBody, Pages({{7, 7}}));
    stapled.Data.FinishStapling = ePDLPPSFinishStapling_On;
    PDTraysEntry otherPaper = Tray(ePDLPPSPrintType_SameAsBody, Pages({{5, 5}}));
    otherPaper.Data.PaperName = "Bond";
    const PDTraysList trays{Tray(ePDLPPSPrintType_SameAsBody, Pages({{1, 2}})),
                            Tray(ePDLPPSPrintType_SameAsBody, Pages({{3, 3}})),
                            otherPaper,
                            Tray(ePDLPPSPrintType_SameAsBody, Pages({{6, 6}})),
                            stapled,
                            Tray(ePDLPPSPrintType_SameAsBody, Pages({{9, 9}}))};
    // The entries differ just in paper and finishing, which is enough to keep pages 5 and 7 apart,
    // although the short form does not show either setting.
    const PDCoreData record = RecordWith(trays);

    // Merging reaches across entries that do not match: 1-2, 3, 6 and 9 become one entry with
    // 1-3,6,9, even though 5 and 7 lie between them. The plain output type leaves all six entries
    // separate.
    EXPECT_EQ(Corrected(record, ePPSCorrectionType_OutputMerged),
              (std::vector<std::string>{"0 p1-3,6,9 s0 i0 t0 ", "0 p5 s0 i0 t0 ", "0 p7 s0 i0 t0 "}));
    EXPECT_EQ(Corrected(record, ePPSCorrectionType_Output).size(), 6u);
}

TEST(CorrectedTrays, EntriesWithSheetsLeftAreNotMergedIntoOthers) {
    // Tab entries of one kind merge; one that kept its sheets (an unknown
    // insert value) is passed over and the search goes on behind it
    PDTraysList trays{TabEntry(Pages({{1, 1}}), ePDLTPPSInsert_Off, ePDLTPPSPageMode_Tab, 0),
                      TabEntry(Pages({{2, 2}}), 3, ePDLTPPSPageMode_Tab, 1),
                      TabEntry(Pages({{3, 3}}), ePDLTPPSInsert_Off, ePDLTPPSPageMode_Tab, 0)};
    // Gives the middle entry the same tray that the other tabs receive from the record below.
    // Otherwise the tray alone would keep the entries apart and the test would say nothing about
    // the sheets.
    std::next(trays.begin())->Data.Source = ePDLPPSSource_Tray1;
    PDCoreData record = RecordWith(trays);
    record.Tab1Tray.Set(ePDLTabTray_Tray1);
    EXPECT_EQ(Corrected(record, ePPSCorrectionType_OutputMerged),
              (std::vector<std::string>{"5 p1,3 s1 i0 t1 E", "5 p2 s1 i3 t0 E"}));
}

// ---- Whether per-page settings are allowed at all ------------------------------------

struct FoldCase {
    uint8_t fold;
    // The expected answer with sorted output. With grouped output the test expects a refusal for
    // each of the folds, so no second column is needed.
    bool allowsWithSortedOutput;
};

TEST(GenerallyAllowed, OnlySortedOutputWithoutAFoldingUnitAllowsPerPageSettingsAndTabs) {
    const FoldCase cases[] = {
        {ePDLFold_None, true},
        {ePDLFold_CenterFold, false},
        {ePDLFold_ZFold1, true},
        {ePDLFold_ZFold2, true},
        {ePDLFold_LetterFold, false},
        {ePDLFold_ZigZag, false},
        {ePDLFold_DoubleParallel, false},
        {ePDLFold_GateFold, false},
        {ePDLFold_MultiLetterFold, true},
        {ePDLFold_MultiCenterFold, true},
    };
    for (const FoldCase& c : cases) {
        PDCoreData record;
        record.Fold.Set(c.fold);

        // Both questions must get the same answer here, since tabs depend on the same two settings
        // as the per-page settings.
        record.Collate.Set(ePDLCollate_Sort);
        EXPECT_EQ(ArePerPageSettingsGenerallyAllowed(record), c.allowsWithSortedOutput) << +c.fold;
        EXPECT_EQ(AreTabsGenerallyAllowed(record), c.allowsWithSortedOutput) << +c.fold;

        // Grouped output must refuse even the folds that were allowed a moment ago, so one
        // permitting setting cannot outweigh the other.
        record.Collate.Set(ePDLCollate_Group);
        EXPECT_FALSE(ArePerPageSettingsGenerallyAllowed(record)) << +c.fold;
        EXPECT_FALSE(AreTabsGenerallyAllowed(record)) << +c.fold;
    }
}

// ---- Any bytes ----------------------------------------------------------------------

// A list of random entries whose values stay near the valid ones.
PDTraysList RandomTrays(std::mt19937& random) {
    static const char* const texts[] = {"", "A", "Tab \xC3\xA9", "\xE7\xAB\xA0\xE7\xAF\x80",
                                        "longer tab text"};
    // Gives a value from 0 to n - 1. The result is narrowed to a byte, so n must not be above 256.
    auto pick = [&random](unsigned n) { return static_cast<uint8_t>(random() % n); };
    // C++ does not fix the order in which the arguments are evaluated, so another compiler may
    // build different sheets from the same seed.
    auto sheet = [&]() { return Sheet(pick(3), pick(3), pick(4), pick(7), texts[pick(5)]); };

    PDTraysList trays;
    // The start value is drawn once, so a list has 0 to 7 entries; the inner loops draw 0 to 3
    // sheets and ranges in the same way.
    for (auto n = random() % 8; n > 0; --n) {
        PDTraysEntry entry;
        entry.Data.PrintType = pick(7);
        entry.Data.Source = pick(14);
        entry.Data.Punch = pick(6);
        entry.Data.Staple = pick(6);
        entry.Data.FinishStapling = pick(2);
        entry.Data.PaperName = texts[pick(5)];
        entry.Data.TabSub = sheet();
        for (auto i = random() % 4; i > 0; --i) entry.Data.Insertions.push_back(sheet());
        for (auto i = random() % 4; i > 0; --i) {
            // The ends are set independently, so zero pages and reversed ranges such as 30 to 4
            // occur and reach the encoder.
            PDPageRange range;
            range.From = static_cast<uint16_t>(random() % 40);
            range.To = static_cast<uint16_t>(random() % 40);
            entry.Pages.push_back(range);
        }
        trays.push_back(entry);
    }
    return trays;
}

PDFormsList RandomForms(std::mt19937& random) {
    PDFormsList forms;
    for (auto n = random() % 8; n > 0; --n) {
        PDFormsEntry entry;
        // About one entry in three carries the marker for a missing number, so that encoding and
        // decoding meet it often.
        entry.Data = random() % 3 == 0 ? kPDNoFormNumber : static_cast<unsigned int>(random() % 100000);
        for (auto i = random() % 80; i > 0; --i)
            entry.Pages.emplace_back(static_cast<uint16_t>(random() % 10000),
                                     static_cast<uint16_t>(random() % 10000));
        forms.push_back(entry);
    }
    return forms;
}

// Bytes a list reader may meet: random, a valid list mutated, cut short or
// with a count that lies.
Bytes DamagedBytes(std::mt19937& random, const Bytes& valid) {
    Bytes bytes = valid;
    // Each kind of damage has the same chance. None of them makes the data longer than the larger
    // of its old size and 299 bytes, which the copies into record fields rely on.
    switch (random() % 4) {
        case 0:
            bytes.resize(random() % 300);
            for (unsigned char& b : bytes) b = static_cast<unsigned char>(random());
            break;
        case 1:
            // Overwrites one to six bytes at random places, possibly the same one twice. The
            // emptiness check keeps the remainder from dividing by zero.
            for (auto n = random() % 6 + 1; n > 0 && !bytes.empty(); --n) {
                bytes[random() % bytes.size()] = static_cast<unsigned char>(random());
            }
            break;
        case 2:
            bytes.resize(bytes.empty() ? 0 : random() % bytes.size());
            break;
        default:
            // Claims 65535 entries while the data stays as it was, so a reader that trusts the
            // count alone would run past the end.
            if (bytes.size() >= 2) bytes[0] = bytes[1] = 0xFF;
            break;
    }
    return bytes;
}

TEST(AnyBytes, ReadersStayInsideAndWhatTheyReadFitsBack) {
    // The fixed seed lets a failing round be repeated with the same build.
    std::mt19937 random(424242);
    for (int round = 0; round < 2000; ++round) {
        // Trays
        {
            Bytes valid(1000);
            // The result is not checked, because a list that is too long is stored up to the last
            // whole entry and is still valid input.
            PDEncodeFromList(RandomTrays(random), valid.data(), valid.size(), nullptr);
            const Bytes bytes = DamagedBytes(random, valid);
            PDTraysList read;
            const bool inside = PDDecodeToList(bytes.data(), bytes.size(), read, random() % 2 == 0);
            // Even a count of 65535 must not produce more entries than there are bytes, which
            // bounds time and memory on damaged data.
            ASSERT_LE(read.size(), bytes.size());
            // Writing back is required only if the reader met no early end. Such a list was held
            // by this many bytes, so it must fit into the same number again.
            if (inside && !bytes.empty()) {
                Bytes again(bytes.size());
                ASSERT_TRUE(PDEncodeFromList(read, again.data(), again.size(), nullptr));
                PDTraysList reread;
                // Image shift stays off here, because any stripping already happened in the first
                // read and the two lists must match as they are.
                ASSERT_TRUE(PDDecodeToList(again.data(), again.size(), reread, false));
                ASSERT_EQ(Describe(reread), Describe(read));
            }
        }
        // Forms
        {
            Bytes valid(1028);
            PDEncodeFromList(RandomForms(random), valid.data(), valid.size(), nullptr);
            const Bytes bytes = DamagedBytes(random, valid);
            PDFormsList read;
            const bool inside = PDDecodeToList(bytes.data(), bytes.size(), read);
            if (inside && !bytes.empty()) {
                Bytes again(bytes.size());
                ASSERT_TRUE(PDEncodeFromList(read, again.data(), again.size(), nullptr));
                PDFormsList reread;
                ASSERT_TRUE(PDDecodeToList(again.data(), again.size(), reread));
                // For forms the number of entries is compared, while the trays above are compared
                // in full.
                ASSERT_EQ(reread.size(), read.size());
            }
        }
    }
}

TEST(AnyBytes, CorrectedListsSurviveAnyField) {
    std::mt19937 random(1337);
    for (int round = 0; round < 250; ++round) {
        // A record whose lists and tab settings are damaged at will
        PDCoreData record;
        Bytes trays(tCDPageSpecificTrays::kWidth);
        PDEncodeFromList(RandomTrays(random), trays.data(), trays.size(), nullptr);
        trays = DamagedBytes(random, trays);
        // The damaged list may be shorter than the field. The record is fresh, so the bytes behind
        // the copy are zero and a cut entry continues into zeros.
        std::memcpy(record.PageSpecificTrays.bytes, trays.data(), trays.size());
        // In every 25th round, ten of the 250, the whole field becomes random, which also covers
        // bytes far behind the start that the other kinds of damage rarely reach.
        if (round % 25 == 0) {
            for (unsigned char& b : record.PageSpecificTrays.bytes) b = static_cast<unsigned char>(random());
        }
        Bytes forms(tCDPageSpecificForms::kWidth);
        PDEncodeFromList(RandomForms(random), forms.data(), forms.size(), nullptr);
        forms = DamagedBytes(random, forms);
        std::memcpy(record.PageSpecificForms.bytes, forms.data(), forms.size());
        // The settings may leave their valid ranges too. A number of tabs may be 0, so the
        // position numbering must cope with an empty set, and for the second kind it may be any
        // 16-bit value.
        record.TabImageShift.Set(static_cast<uint8_t>(random() % 3));
        record.Tab1Tray.Set(static_cast<uint8_t>(random() % 10));
        record.Tab2Tray.Set(static_cast<uint8_t>(random() % 10));
        record.Tab1NumOfTabs.Set(static_cast<uint16_t>(random() % 20));
        record.Tab2NumOfTabs.Set(static_cast<uint16_t>(random()));

        // Every correction type; what comes out has pages to print on
        for (ePPSCorrectionType type :
             {ePPSCorrectionType_Output, ePPSCorrectionType_OutputMerged, ePPSCorrectionType_Document}) {
            PDTraysList list;
            PDDecodeToCorrectedList(record, list, type);
            for (const PDTraysEntry& entry : list) {
                // The correction must drop or repair entries without pages. Blank sheets before
                // the first page are the one exception, since they do not need a page.
                ASSERT_TRUE(!entry.Pages.empty() ||
                            entry.Data.PrintType == ePDLPPSPrintType_InsertBlankBeforeFstPage);
            }
        }
        PDFormsList list;
        std::list<std::string> lines;
        // The result is ignored because random forms often need more than three lines. The length
        // limit must hold for each line all the same.
        PDDecodeToCorrectedList(record, list, lines);
        for (const std::string& line : lines) ASSERT_LE(line.size(), 256u);
    }
}

}  // namespace
