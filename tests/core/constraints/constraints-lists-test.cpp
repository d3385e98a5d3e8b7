// The paper-size and media lists and the two tests that walk them.
#include "constraints/constraints-lists.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

namespace {

// A final page size of a standard (or custom) size in a feed direction.
PDFinalPageSize Final(uint32_t pageSize, uint32_t feed, uint32_t width = 210000, uint32_t height = 297000) {
    // Callers in this file pass just a size and a feed, so the sheet measures 210000 by 297000
    // even when the size code says Postcard or A3. A case meant to test measurements has to pass
    // them itself.
    PDFinalPageSize size;
    size.pageSize = pageSize;
    size.feedDirection = feed;
    size.width = width;
    size.height = height;
    return size;
}

// The cast lets the tables pick a list by number and also hand over a selector past the last list,
// such as 21 or 255, to reach the path that finds no list.
ePaperSizeConstraintListType SizeList(unsigned n) { return static_cast<ePaperSizeConstraintListType>(n); }
eMediaDataConstraintListType MediaList(unsigned n) { return static_cast<eMediaDataConstraintListType>(n); }

constexpr uint32_t kCustomPage = ePDLPageSize_Custom;

// A row names a size and a feed. Feed 0 in the row forbids the size in any direction, while 1 or 2
// forbids just that direction. On list 2, A5 fails with feed 1 but passes with feed 2, and also
// with feed 0, because an unknown feed does not match a row that asks for 1. Where a selector has
// no list, nothing is forbidden.
TEST(IsPageSizeAllowed, NamedSizesFailInTheirFeedDirection) {
    struct Case {
        const char* what;
        uint32_t pageSize;
        uint32_t feed;
        unsigned list;
        bool allowed;
    } cases[] = {
        {"no list for selector 21", ePDLPageSize_Postcard, 0, 21, true},
        {"no list for selector 255", ePDLPageSize_Postcard, 0, 255, true},
        {"postcard on list 1", ePDLPageSize_Postcard, 1, 1, false},
        {"A4 is not named by list 1", ePDLPageSize_A4, 1, 1, true},
        {"A5 fed in direction 1 on list 2", ePDLPageSize_A5, 1, 2, false},
        {"A5 fed in direction 2 on list 2", ePDLPageSize_A5, 2, 2, true},
        {"A5 of unknown feed on list 2", ePDLPageSize_A5, 0, 2, true},
        {"A3 fed in direction 2 on list 2", ePDLPageSize_A3, 2, 2, false},
        {"A3 fed in direction 1 on list 2", ePDLPageSize_A3, 1, 2, true},
        {"a feed-0 row forbids every feed", ePDLPageSize_Postcard, 0, 2, false},
        {"tab size on list 0", ePDLPageSize_JVA4Tab, 2, 0, false},
        {"tab size on list 18", ePDLPageSize_JVLetterTab, 1, 18, false},
        {"wide size passes list 9", ePDLPageSize_JVLetterW, 1, 9, true},
        {"Letter fails list 9", ePDLPageSize_Letter, 2, 9, false},
        {"TabloidExtra fed in direction 1 on list 3", ePDLPageSize_TabloidExtra, 1, 3, true},
        {"SRA3 on list 3 in any feed", ePDLPageSize_SRA3, 1, 3, false},
        {"SRA4 on list 3 in any feed", ePDLPageSize_SRA4, 1, 3, false},
        {"A3 fed in direction 1 on list 3", ePDLPageSize_A3, 1, 3, true},
        {"A3 fed in direction 2 on list 3", ePDLPageSize_A3, 2, 3, false},
        {"JVTabloidExtraW on list 12 in any feed", ePDLPageSize_JVTabloidExtraW, 1, 12, false},
        {"A4 fed in direction 1 on list 12", ePDLPageSize_A4, 1, 12, false},
        {"A4 fed in direction 2 on list 12", ePDLPageSize_A4, 2, 12, true},
        {"8K on list 16", ePDLPageSize_8K, 0, 16, false},
        {"Statement on list 20", ePDLPageSize_Statement, 2, 20, false},
        {"custom size on list 10", kCustomPage, 1, 10, false},
        {"custom size on list 1", kCustomPage, 1, 1, true},
        {"custom size on list 4", kCustomPage, 0, 4, false},
        {"a page size beyond any byte is custom", 256, 0, 10, false},
    };
    for (const Case& c : cases) {
        // Code 256 checks that the size is not cut to one byte, where it would turn into 0; it is
        // expected to fail list 10 just as the custom size does.
        EXPECT_EQ(IsPageSizeAllowed(Final(c.pageSize, c.feed), SizeList(c.list)), c.allowed) << c.what;
    }
}

TEST(IsPageSizeAllowed, SharedPostcardListsForbidOnlyThePostcard) {
    // List 10 also holds a single row but is not in this set, because the custom size fails on it,
    // as the table above expects.
    for (unsigned list : {1u, 5u, 11u, 13u, 14u, 15u, 19u}) {
        for (uint32_t size = 0; size <= kCustomPage; ++size) {
            const bool allowed = IsPageSizeAllowed(Final(size, 1), SizeList(list));
            EXPECT_EQ(allowed, size != ePDLPageSize_Postcard) << "list " << list << ", size " << size;
        }
    }
}

TEST(PaperSizeConstraintLists, HoldTheirRowsWithoutRepeats) {
    const unsigned rowCounts[] = {2, 1, 29, 29, 32, 1, 17, 34, 8, 24, 1, 1, 34, 1, 1, 1, 3, 25, 2, 1, 3};
    // The loop below indexes rowCounts by list number, so a list added without a count would read
    // past the array; this stops the build instead.
    static_assert(sizeof rowCounts / sizeof rowCounts[0] == ePaperSizeConstraintList_Count,
                  "one count per list");
    for (unsigned list = 0; list < ePaperSizeConstraintList_Count; ++list) {
        const PaperSizeConstraintEntry* row = GetPaperSizeConstraintList(SizeList(list));
        ASSERT_NE(row, nullptr) << "list " << list;
        std::set<uint32_t> seen;
        unsigned count = 0;
        // A row with targetSize 0 ends a list. The limit of 64, well above the largest expected
        // count of 34, ends the walk if that row is missing, and the count check then fails.
        for (; row->targetSize != 0 && count < 64; ++row, ++count) {
            EXPECT_LE(row->targetSize, 36u) << "list " << list;
            EXPECT_LE(row->feed, 2u) << "list " << list;
            // With one row per size, a list that forbids a size in both directions must say so
            // with feed 0 and not with two rows for 1 and 2.
            EXPECT_TRUE(seen.insert(row->targetSize).second)
                << "list " << list << " names size " << row->targetSize << " twice";
        }
        EXPECT_EQ(count, rowCounts[list]) << "list " << list;
    }
    EXPECT_EQ(GetPaperSizeConstraintList(SizeList(21)), nullptr);
}

// Feed 1 compares the sheet as given, feed 2 swaps its sides first, and feed 0 accepts either way.
// A sheet of 250 by 150 is too wide for the limit of 200 with feed 1, but with feed 2 it counts as
// 150 by 250 and fits. The limits themselves belong to the box.
TEST(IsSizeInBox, FeedDecidesWhichSideIsTheWidth) {
    struct Case {
        const char* what;
        uint32_t width;
        uint32_t height;
        uint32_t feed;
        bool inside;
    } cases[] = {
        {"inside as it is", 150, 250, 1, true},
        {"on the box's corners", 100, 200, 1, true},
        {"at the far corner", 200, 300, 1, true},
        {"too narrow", 99, 250, 1, false},
        {"turned sheet, feed 1", 250, 150, 1, false},
        {"turned sheet, feed 2", 250, 150, 2, true},
        {"upright sheet, feed 2", 150, 250, 2, false},
        {"either way with feed 0", 250, 150, 0, true},
        {"either way with feed 0, upright", 150, 250, 0, true},
        {"zero width", 0, 250, 0, false},
        {"zero height", 150, 0, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsSizeInBox(100, 200, 200, 300, c.width, c.height, c.feed), c.inside) << c.what;
    }
    // The zero-width and zero-height cases above would fail on the lower limits alone. Here 0 lies
    // within 0 to 0, so it takes a separate test for an empty sheet to give false.
    EXPECT_FALSE(IsSizeInBox(0, 0, 0, 0, 0, 0, 0)) << "an empty sheet never fits, not even an empty box";
}

// Any in a member leaves it out of the comparison, and a single forbidden member is enough to
// refuse the media. On list 9, Thick7 is refused although the other three members are Any, and on
// list 2 a prepunched sheet is refused with no weight given.
TEST(IsMediaDataAllowed, EachSetMemberIsTestedOnItsOwn) {
    constexpr uint32_t kAnyType = ePDLMediaType_Any;
    constexpr uint32_t kAnyWeight = ePDLMediaWeight_Any;
    constexpr uint32_t kAnyColor = ePDLMediaColor_Any;
    constexpr uint32_t kAnyPunched = ePDLMediaPrepunched_Any;
    struct Case {
        const char* what;
        PDMediaData media;
        unsigned list;
        bool allowed;
    } cases[] = {
        {"Thick6 on list 0", {1, ePDLMediaWeight_Thick6, 1, 0}, 0, false},
        {"Normal on list 0", {1, ePDLMediaWeight_Normal, 1, 0}, 0, true},
        {"all any", {kAnyType, kAnyWeight, kAnyColor, kAnyPunched}, 2, true},
        {"no list for selector 14", {1, ePDLMediaWeight_Thick7, 1, 1}, 14, true},
        {"weight alone", {kAnyType, ePDLMediaWeight_Thick7, kAnyColor, kAnyPunched}, 9, false},
        {"prepunched on list 2", {kAnyType, kAnyWeight, kAnyColor, ePDLMediaPrepunched_True}, 2, false},
        {"prepunched on list 0", {kAnyType, kAnyWeight, kAnyColor, ePDLMediaPrepunched_True}, 0, true},
        {"prepunched with a good weight on list 8",
         {2, ePDLMediaWeight_Thick, 3, ePDLMediaPrepunched_True},
         8,
         false},
        {"Thin2 on list 8", {2, ePDLMediaWeight_Thin2, 3, ePDLMediaPrepunched_False}, 8, false},
        {"Thin on list 8", {2, ePDLMediaWeight_Thin, 3, ePDLMediaPrepunched_False}, 8, true},
        {"Thick3 on list 4", {0, ePDLMediaWeight_Thick3, 0, 0}, 4, false},
        {"Thick2 on list 4", {0, ePDLMediaWeight_Thick2, 0, 0}, 4, true},
        {"Thick2 on list 5", {0, ePDLMediaWeight_Thick2, 0, 0}, 5, false},
        {"Normal on list 13", {0, ePDLMediaWeight_Normal, 0, 0}, 13, false},
        {"Thick on list 13", {0, ePDLMediaWeight_Thick, 0, 0}, 13, true},
        {"unset weight on list 13", {0, ePDLMediaWeight_NoSet, 0, 0}, 13, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsMediaDataAllowed(c.media, MediaList(c.list)), c.allowed) << c.what;
    }
}

TEST(IsMediaDataAllowed, TypesAndColoursNeverForbid) {
    for (unsigned list = 0; list < eMediaDataConstraintList_Count; ++list) {
        for (uint32_t type = 0; type < ePDLMediaType_Count; ++type) {
            for (uint32_t color = 0; color < ePDLMediaColor_Count; ++color) {
                // Weight NoSet and prepunched False are expected to match no row, so a failure
                // here points at the type or the colour.
                const PDMediaData media{type, ePDLMediaWeight_NoSet, color, ePDLMediaPrepunched_False};
                EXPECT_TRUE(IsMediaDataAllowed(media, MediaList(list)))
                    << "list " << list << ", type " << type << ", colour " << color;
            }
        }
    }
}

TEST(MediaDataConstraintLists, HoldTheirRowsInStoredOrder) {
    const unsigned rowCounts[] = {2, 3, 7, 2, 5, 6, 2, 2, 8, 2, 5, 6, 6, 6};
    static_assert(sizeof rowCounts / sizeof rowCounts[0] == eMediaDataConstraintList_Count,
                  "one count per list");
    for (unsigned list = 0; list < eMediaDataConstraintList_Count; ++list) {
        const PDMediaData* row = GetMediaDataConstraintList(MediaList(list));
        ASSERT_NE(row, nullptr) << "list " << list;
        unsigned count = 0;
        // The end row has Any in both weight and prepunched, and both must be tested: the seventh
        // row of list 2 has weight Any with prepunched 1, so a test of the weight alone would stop
        // after six rows instead of seven.
        for (; !(row->weight == ePDLMediaWeight_Any && row->prepunched == ePDLMediaPrepunched_Any) &&
               count < 16;
             ++row, ++count) {
            EXPECT_EQ(row->type, ePDLMediaType_Any) << "list " << list;
            EXPECT_EQ(row->color, ePDLMediaColor_Any) << "list " << list;
        }
        EXPECT_EQ(count, rowCounts[list]) << "list " << list;
    }

    // List 2, row by row.
    const uint32_t expected[][4] = {{8, 2, 7, 2}, {8, 1, 7, 2},  {8, 3, 7, 2},  {8, 8, 7, 2},
                                    {8, 9, 7, 2}, {8, 10, 7, 2}, {8, 11, 7, 1}, {8, 11, 7, 2}};
    const PDMediaData* row = GetMediaDataConstraintList(MediaList(2));
    // Eight rows are compared although the count for list 2 is 7: the last one is the end row. The
    // order of the first seven is fixed here too, which the counts cannot show.
    for (const auto& e : expected) {
        const std::string at = "row " + std::to_string(&e - expected);
        EXPECT_EQ(row->type, e[0]) << at;
        EXPECT_EQ(row->weight, e[1]) << at;
        EXPECT_EQ(row->color, e[2]) << at;
        EXPECT_EQ(row->prepunched, e[3]) << at;
        ++row;
    }
    EXPECT_EQ(GetMediaDataConstraintList(MediaList(14)), nullptr);
}

}  // namespace
