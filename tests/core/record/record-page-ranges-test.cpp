/*
 * Checks lists of page ranges: parsing typed text, the operations on lists, and the packed byte
 * form. Fixed cases set inputs beside results written out by hand. Random rounds compare the code
 * with a plain model instead: PagesOf expands a list into a set of pages, and RunsOf turns such a
 * set into the text that Show gives for a normalised list. The generators start from fixed seeds,
 * so a failing round comes back on the next run. Each test builds its own lists, so the order of
 * the tests doesn't matter.
 */
#include "record/record-page-ranges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// ---- Helpers -------------------------------------------------------------------

using Ends = std::initializer_list<std::pair<int, int>>;

// A list whose ranges hold their ends exactly as given (reversed ends stay).
PDPageRangeList Stored(Ends ends) {
    PDPageRangeList list;
    for (const auto& e : ends) {
        // The ends are assigned one by one because the two-argument constructor would swap a
        // reversed pair, and many cases need (7,3) to stay (7,3).
        PDPageRange range;
        range.From = static_cast<uint16_t>(e.first);
        range.To = static_cast<uint16_t>(e.second);
        list.push_back(range);
    }
    return list;
}

// "(1,3)(5,5)": the ranges with their ends as stored.
std::string Show(const PDPageRangeList& list) {
    std::string text;
    // Written out by hand rather than with PDRangesToString, which puts ends in order and would
    // hide a reversed range.
    for (const PDPageRange& r : list) text += "(" + std::to_string(r.From) + "," + std::to_string(r.To) + ")";
    return text;
}

std::string Hex(const std::vector<unsigned char>& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned char b : bytes) {
        // The blank goes before each byte but the first, so the text has no trailing blank and can
        // be compared directly with the bytes written in the cases.
        if (!text.empty()) text += ' ';
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

// The bytes of text such as "C0 07".
std::vector<unsigned char> FromHex(const std::string& text) {
    std::vector<unsigned char> bytes;
    // A step of 3 covers two digits and the blank after them. The test on i + 1 asks for a full
    // pair of digits, so an empty text gives no bytes.
    for (std::size_t i = 0; i + 1 < text.size(); i += 3) {
        bytes.push_back(static_cast<unsigned char>(std::stoul(text.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// The byte form of list, measured first.
std::vector<unsigned char> Encode(const PDPageRangeList& list) {
    unsigned long length = 0;
    // With a null buffer nothing is stored, but the position still advances by the full size. The
    // return value is ignored here because only the length matters.
    PDWriteRangeToBuffer(list, nullptr, 0, length);
    std::vector<unsigned char> bytes(length);
    unsigned long position = 0;
    EXPECT_TRUE(PDWriteRangeToBuffer(list, bytes.data(), bytes.size(), position));
    // Measuring and writing must agree; otherwise the vector would be too short or end in unused
    // zero bytes.
    EXPECT_EQ(position, length);
    return bytes;
}

// The pages a list holds, ends taken in order.
std::set<int> PagesOf(const PDPageRangeList& list) {
    std::set<int> pages;
    for (const PDPageRange& r : list) {
        // The counter is an int, wider than the 16-bit ends, so a range ending at 65535 still ends
        // the loop instead of wrapping to 0.
        for (int p = std::min(r.From, r.To); p <= std::max(r.From, r.To); ++p) pages.insert(p);
    }
    return pages;
}

// The normalised form of a set of pages: its maximal runs.
std::string RunsOf(const std::set<int>& pages) {
    std::string text;
    for (auto it = pages.begin(); it != pages.end();) {
        const int from = *it;
        int to = from;
        // The set is sorted and free of duplicates, so a run goes on while the next page is
        // exactly one higher. Pages 1, 2, 3, 5 give "(1,3)(5,5)". The iterator stops on the first
        // page of the next run, which is why the outer loop has no step of its own.
        for (++it; it != pages.end() && *it == to + 1; ++it) to = *it;
        text += "(" + std::to_string(from) + "," + std::to_string(to) + ")";
    }
    return text;
}

// ---- Parser of typed page lists ---------------------------------------------------

struct PagesCase {
    const char* text;
    unsigned long limit;
    const char* expected;
};

TEST(ValidatePagesString, CleansParsesNormalisesAndLimits) {
    // The limit counts pages, not ranges, and keeps the highest ones: with 15, "1-10,20-30" keeps
    // the 11 pages 20 to 30 and the 4 pages 7 to 10. Numbers above 9999 are cut to 9999, letters
    // are dropped, and a chain such as "1-2-3" uses its first and last piece.
    const PagesCase cases[] = {
        {"1-3,5", kPDNoPageLimit, "1-3,5"},
        {" 7 - 3 ;; 9 ", kPDNoPageLimit, "3-7,9"},
        {"3-1,2,10-12,11", kPDNoPageLimit, "1-3,10-12"},
        {"4,5,6", kPDNoPageLimit, "4-6"},
        {"1,,2", kPDNoPageLimit, "1-2"},
        {"5-5,7", kPDNoPageLimit, "5,7"},
        {"1-2-3", kPDNoPageLimit, "1-3"},
        {"9-2-1", kPDNoPageLimit, "1-9"},  // middle pieces are ignored
        {"007", kPDNoPageLimit, "7"},
        {"0", kPDNoPageLimit, ""},
        {";;", kPDNoPageLimit, ""},
        {"", kPDNoPageLimit, ""},
        {"\t\n  \r", kPDNoPageLimit, ""},
        {"12345", kPDNoPageLimit, "9999"},
        {"100000", kPDNoPageLimit, "9999"},
        {"abc12x", kPDNoPageLimit, "12"},
        {"5,-6", kPDNoPageLimit, "5-6"},  // the '-' after the comma goes
        {"5-,6", kPDNoPageLimit, "5-6"},  // the comma after the '-' goes
        {"5 0", kPDNoPageLimit, "1,5"},   // the left-over separator's empty item is page 1
        {"5,0,6", kPDNoPageLimit, "1,5"},
        {"0,5", kPDNoPageLimit, "1"},
        {"-,5", kPDNoPageLimit, "1"},
        {"1 2", kPDNoPageLimit, "1-2"},  // a blank between digits separates
        {"1-200", 100, "101-200"},
        {"1-10,20-30", 15, "7-10,20-30"},
        {"2,4,6", 1, "6"},
        {"2,4,6", 3, "2,4,6"},
        {"2,4,6", 0, ""},
    };
    for (const PagesCase& c : cases) {
        PDPageRangeList list = Stored({{1, 1}});  // the parser empties it first
        EXPECT_EQ(PDValidatePagesString(c.text, &list, c.limit), c.expected) << '"' << c.text << '"';
        // The returned text and the filled list are separate results, so both are checked. Null
        // separators stand for "-" and ",".
        EXPECT_EQ(PDRangesToString(list, nullptr, nullptr), c.expected) << '"' << c.text << '"';
    }
}

TEST(ValidatePagesString, WithoutListStillReturnsTheText) {
    // The ranges come back sorted even though the caller supplied no list to sort.
    EXPECT_EQ(PDValidatePagesString("10-12, 4", nullptr, kPDNoPageLimit), "4,10-12");
}

TEST(ValidatePagesString, AnyTextGivesACanonicalListOfValidPages) {
    std::mt19937 random(20240611);
    // Digits, separators, blanks and one letter that the parser drops: enough to reach odd mixes
    // such as a '-' next to a comma.
    const std::string alphabet = "0123456789;,- \tx";
    for (int round = 0; round < 3000; ++round) {
        std::string text(random() % 24, ' ');
        for (char& c : text) c = alphabet[random() % alphabet.size()];

        PDPageRangeList list;
        const std::string result = PDValidatePagesString(text, &list, kPDNoPageLimit);
        // Starting at -1 lets the first range begin at any valid page. After (1,3) the next range
        // must start at 5 or later, since one starting at 4 should have been joined.
        int previousTo = -1;
        for (const PDPageRange& r : list) {
            ASSERT_GE(r.From, 1) << '"' << text << '"';
            ASSERT_LE(r.From, r.To) << '"' << text << '"';
            ASSERT_LE(r.To, kPDMaxPage) << '"' << text << '"';
            ASSERT_GT(r.From, previousTo + 1) << '"' << text << '"';  // sorted, apart
            previousTo = r.To;
        }
        // The output is a fixed point: parsing the cleaned text again must change nothing, also
        // when it is empty.
        ASSERT_EQ(PDValidatePagesString(result, nullptr, kPDNoPageLimit), result) << '"' << text << '"';
    }
}

// ---- Operations on lists ------------------------------------------------------------

TEST(PageRange, ConstructorOrdersItsEnds) {
    const PDPageRange range(7, 3);
    EXPECT_EQ(range.From, 3);
    EXPECT_EQ(range.To, 7);
}

TEST(PageRange, OrderAndIntersectionUseEndsInOrder) {
    // Compared as 3-7 against 4-9. Going by the stored From, 7 against 4, the answer would be the
    // opposite.
    EXPECT_TRUE(Stored({{7, 3}}).front() < Stored({{4, 9}}).front());
    // Both start at page 3, so the upper ends decide, 5 before 6. The next check has equal pages,
    // and neither may then sort before the other, as std::sort requires.
    EXPECT_TRUE(Stored({{3, 5}}).front() < Stored({{6, 3}}).front());
    EXPECT_FALSE(Stored({{6, 3}}).front() < Stored({{3, 6}}).front());

    EXPECT_TRUE(PDDoRangesIntersect(Stored({{1, 2}, {9, 5}}), Stored({{5, 5}})));
    EXPECT_TRUE(PDDoRangesIntersect(Stored({{1, 3}}), Stored({{3, 8}})));
    // Ranges that merely touch share no page, although normalising would join them.
    EXPECT_FALSE(PDDoRangesIntersect(Stored({{1, 3}}), Stored({{4, 8}})));
    EXPECT_FALSE(PDDoRangesIntersect(Stored({}), Stored({{1, 9999}})));
}

TEST(NormalizeRanges, MergesOverlapsAndJoinsNeighbours) {
    // (7,3) counts as 3-7 and takes in page 4; 1-2 is its direct neighbour, so they become 1-7.
    // 10-12 and 11-15 overlap and become 10-15.
    PDPageRangeList list = Stored({{7, 3}, {1, 2}, {4, 4}, {10, 12}, {11, 15}});
    PDNormalizeRanges(list);
    EXPECT_EQ(Show(list), "(1,7)(10,15)");

    PDPageRangeList empty;
    PDNormalizeRanges(empty);
    EXPECT_TRUE(empty.empty());
}

TEST(NormalizeRanges, GivesTheMaximalRunsOfAnyList) {
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        PDPageRangeList list;
        for (auto n = random() % 8; n > 0; --n) {
            PDPageRange r;
            // Page 0 and reversed ends are drawn on purpose: normalising orders the ends but keeps
            // page 0, unlike the parser and the byte reader. Only 40 pages are used so that
            // overlaps and neighbours are frequent.
            r.From = static_cast<uint16_t>(random() % 40);
            r.To = static_cast<uint16_t>(random() % 40);
            list.push_back(r);
        }
        const std::string expected = RunsOf(PagesOf(list));
        PDNormalizeRanges(list);
        ASSERT_EQ(Show(list), expected);
    }
}

struct RemoveCase {
    const char* name;
    PDPageRangeList target;
    PDPageRangeList pages;
    const char* expected;
};

TEST(DoRemoveFromRange, CutsPagesOutAndNormalises) {
    // In "several targets" one cut of 3-9 shortens two ranges, 1-4 to 1-2 and 8-12 to 10-12, while
    // 20 disappears whole.
    const RemoveCase cases[] = {
        {"middle splits", Stored({{1, 10}}), Stored({{4, 6}}), "(1,3)(7,10)"},
        {"cover removes", Stored({{3, 5}}), Stored({{1, 10}}), ""},
        {"tail cut", Stored({{1, 10}}), Stored({{5, 20}}), "(1,4)"},
        {"head cut", Stored({{5, 10}}), Stored({{1, 6}}), "(7,10)"},
        {"several targets", Stored({{1, 4}, {8, 12}, {20, 20}}), Stored({{3, 9}, {20, 20}}), "(1,2)(10,12)"},
        {"target normalised first", Stored({{10, 1}}), Stored({{5, 5}}), "(1,4)(6,10)"},
        {"nothing shared", Stored({{1, 3}}), Stored({{5, 6}}), "(1,3)"},
    };
    for (const RemoveCase& c : cases) {
        // The removal changes its target in place and the cases are const, so it works on a copy.
        PDPageRangeList target = c.target;
        PDDoRemoveFromRange(target, c.pages);
        EXPECT_EQ(Show(target), c.expected) << c.name;
    }
}

// A page from 1 to 30.
uint16_t Page(std::mt19937& random) { return static_cast<uint16_t>(1 + random() % 30); }

TEST(DoRemoveFromRange, AgreesWithSetDifferenceForOrderedRanges) {
    std::mt19937 random(11);
    for (int round = 0; round < 2000; ++round) {
        PDPageRangeList target;
        PDPageRangeList pages;
        // C++ leaves open which of the two arguments is evaluated first. The constructor orders
        // the ends, so the range is the same either way.
        for (auto n = random() % 6; n > 0; --n) target.emplace_back(Page(random), Page(random));
        for (auto n = random() % 4; n > 0; --n) pages.emplace_back(Page(random), Page(random));

        // The expected set must be taken before the call, which overwrites target.
        std::set<int> expected = PagesOf(target);
        for (int p : PagesOf(pages)) expected.erase(p);
        PDDoRemoveFromRange(target, pages);
        ASSERT_EQ(Show(target), RunsOf(expected));
    }
}

TEST(AreRangesEqual, ComparesAsStoredOrByPages) {
    const PDPageRangeList split = Stored({{1, 3}, {4, 5}});
    const PDPageRangeList whole = Stored({{1, 5}});
    EXPECT_FALSE(PDAreRangesEqual(split, whole, eRangeComparer_AsStored));
    EXPECT_TRUE(PDAreRangesEqual(split, whole, eRangeComparer_Normalized));
    // A value that is neither of the two named modes gives the same answer as the normalised
    // comparison.
    EXPECT_TRUE(PDAreRangesEqual(split, whole, static_cast<eRangeComparer>(7)));
    EXPECT_TRUE(PDAreRangesEqual(split, split, eRangeComparer_AsStored));
    EXPECT_FALSE(PDAreRangesEqual(Stored({{3, 1}}), Stored({{1, 3}}), eRangeComparer_AsStored));
    // The second list is a prefix of the first, so comparing only the ranges they have in common
    // would wrongly report equality.
    EXPECT_FALSE(PDAreRangesEqual(split, Stored({{1, 3}}), eRangeComparer_AsStored));
}

TEST(ShiftRanges, MovesEveryEndZeroToOffsetOverflowToZero) {
    // 65530 + 5 just fits in 16 bits as 65535, while 65535 + 5 does not and becomes 0 rather than
    // wrapping to 4. Each end moves by itself, so (9,2) stays reversed as (14,7).
    PDPageRangeList list = Stored({{0, 3}, {65530, 65535}, {9, 2}});
    list += 5;
    EXPECT_EQ(Show(list), "(5,8)(65535,0)(14,7)");

    PDPageRangeList high = Stored({{65530, 65535}});
    high += 10;
    EXPECT_EQ(Show(high), "(0,0)");

    PDPageRangeList unchanged = Stored({{0, 3}});
    unchanged += 0;
    EXPECT_EQ(Show(unchanged), "(0,3)");
}

TEST(CopyAll, AppendsOrReplaces) {
    PDPageRangeList target = Stored({{1, 1}});
    PDCopyAll(Stored({{4, 5}}), target, false);
    EXPECT_EQ(Show(target), "(1,1)(4,5)");
    PDCopyAll(Stored({{7, 8}}), target, true);
    EXPECT_EQ(Show(target), "(7,8)");
}

TEST(RangesToString, UsesSeparatorsAndOrdersEnds) {
    EXPECT_EQ(PDRangeToString(Stored({{7, 3}}).front(), nullptr), "3-7");
    EXPECT_EQ(PDRangeToString(Stored({{7, 7}}).front(), " to "), "7");
    // The first separator goes between the ends of a range, the second between ranges. A single
    // page uses neither.
    EXPECT_EQ(PDRangesToString(Stored({{1, 3}, {5, 5}}), " to ", "; "), "1 to 3; 5");
    EXPECT_EQ(PDRangesToString(Stored({{1, 3}, {5, 5}}), nullptr, nullptr), "1-3,5");
    EXPECT_EQ(PDRangesToString(Stored({}), nullptr, nullptr), "");
}

// ---- Byte form ----------------------------------------------------------------------

struct ByteFormCase {
    const char* name;
    // The input when writing, and the expected result when reading.
    PDPageRangeList list;
    const char* bytes;
};

TEST(RangeByteForm, WritesTheCompactFormAndReadsItBack) {
    // Words are stored high byte first. The top bit marks a lone range and 0x4000 a single page,
    // so page 7 is C0 07 and page 9999, 0x270F, is E7 0F. Without the top bit the first word is a
    // count: 00 02 announces two ranges, then 1-3 takes two words and page 5 one, 40 05.
    const ByteFormCase cases[] = {
        {"empty", Stored({}), "00 00"},
        {"single page", Stored({{7, 7}}), "C0 07"},
        {"single range", Stored({{3, 7}}), "80 03 00 07"},
        {"page list", Stored({{1, 3}, {5, 5}}), "00 02 00 01 00 03 40 05"},
        {"highest page", Stored({{9999, 9999}}), "E7 0F"},
    };
    for (const ByteFormCase& c : cases) {
        const std::vector<unsigned char> bytes = Encode(c.list);
        EXPECT_EQ(Hex(bytes), c.bytes) << c.name;

        PDPageRangeList read;
        unsigned long position = 0;
        EXPECT_TRUE(PDReadRangeFromBuffer(bytes.data(), bytes.size(), position, read)) << c.name;
        EXPECT_EQ(position, bytes.size()) << c.name;
        EXPECT_EQ(Show(read), Show(c.list)) << c.name;
    }
}

TEST(RangeByteForm, ReaderDropsInvalidAndReversedRanges) {
    // 27 10 is page 10000, one above the highest valid page. In the lists a dropped range is still
    // read over in full, so the ranges after it are found at the right place.
    const ByteFormCase cases[] = {
        {"page 0", Stored({}), "C0 00"},
        {"from 0", Stored({}), "80 00 00 05"},
        {"beyond 9999", Stored({}), "A7 10 27 11"},
        {"reversed", Stored({}), "80 07 00 03"},
        {"list keeps valid ones", Stored({{2, 4}}), "00 03 00 00 00 05 27 10 27 11 00 02 00 04"},
        {"list drops reversed", Stored({{6, 6}}), "00 02 00 09 00 03 40 06"},
    };
    for (const ByteFormCase& c : cases) {
        const std::vector<unsigned char> bytes = FromHex(c.bytes);
        PDPageRangeList read;
        unsigned long position = 0;
        // Dropping a range is not a failure: the result stays true even when nothing is left.
        EXPECT_TRUE(PDReadRangeFromBuffer(bytes.data(), bytes.size(), position, read)) << c.name;
        EXPECT_EQ(Show(read), Show(c.list)) << c.name;
    }
}

TEST(RangeByteForm, WritesOnlyWhatFitsAndAlwaysAdvances) {
    const PDPageRangeList list = Stored({{1, 3}, {5, 5}});
    unsigned char buffer[5] = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
    unsigned long position = 0;
    EXPECT_FALSE(PDWriteRangeToBuffer(list, buffer, sizeof buffer, position));
    // The form needs 8 bytes: the count, two words for 1-3 and one for page 5. The position
    // reports that full need although the buffer holds 5.
    EXPECT_EQ(position, 8u);
    // Words are written whole or not at all: the third would need bytes 4 and 5, so byte 4 keeps
    // its filler.
    EXPECT_EQ(Hex({buffer, buffer + 5}), "00 02 00 01 AA");

    // Measuring adds to the given position instead of starting over: 3 + 8 = 11, which still
    // counts as fitting a size of 11.
    unsigned long measured = 3;
    EXPECT_TRUE(PDWriteRangeToBuffer(list, nullptr, 11, measured));
    EXPECT_EQ(measured, 11u);
}

TEST(RangeByteForm, TruncatedListKeepsCompleteRangesAndReportsOverrun) {
    const std::vector<unsigned char> bytes = Encode(Stored({{1, 3}, {5, 5}, {8, 9}}));
    PDPageRangeList read;
    unsigned long position = 0;
    // The full form has 12 bytes. Without the last one the upper end of 8-9 is incomplete, so that
    // range is left out and the result is false.
    EXPECT_FALSE(PDReadRangeFromBuffer(bytes.data(), bytes.size() - 1, position, read));
    EXPECT_EQ(Show(read), "(1,3)(5,5)");

    // A single range whose second word is missing adds nothing
    const unsigned char single[] = {0x80, 0x03};
    PDPageRangeList none;
    position = 0;
    // Here the data ends exactly after the first word, so the position stays within the buffer and
    // the result is true, even though no range was read.
    EXPECT_TRUE(PDReadRangeFromBuffer(single, sizeof single, position, none));
    EXPECT_EQ(position, 2u);
    EXPECT_TRUE(none.empty());
}

TEST(RangeByteForm, ReaderSurvivesAnyBytes) {
    std::mt19937 random(99);
    for (int round = 0; round < 5000; ++round) {
        std::vector<unsigned char> bytes(random() % 64);
        for (unsigned char& b : bytes) b = static_cast<unsigned char>(random());
        // Read from position 0, this announces far more ranges than 63 bytes can hold, so the
        // reader must stop at the end of the data and not trust the count.
        if (bytes.size() >= 2 && random() % 2) bytes[0] = 0x7F;  // a count that lies
        // The start may lie up to two bytes past the end of the data.
        const unsigned long start = bytes.empty() ? 0 : random() % (bytes.size() + 3);

        PDPageRangeList read;
        unsigned long position = start;
        const bool inside = PDReadRangeFromBuffer(bytes.data(), bytes.size(), position, read);
        // The position must move even when nothing could be read, so that a caller looping on it
        // comes to an end.
        ASSERT_GT(position, start);
        ASSERT_EQ(inside, position <= bytes.size());
        for (const PDPageRange& r : read) {
            ASSERT_GE(r.From, 1);
            ASSERT_LE(r.From, r.To);
            ASSERT_LE(r.To, kPDMaxPage);
        }
    }
}

}  // namespace
