/*
 * Checks what page-specific settings turn into: comma-separated values of 13 fields, whose last
 * field packs page ranges, and a list of one-sided and two-sided runs over pages 1 to 9999. The
 * field tests build a whole value and cut one field out of it, so each case names just what it
 * varies. The run tests put the ordered list and a slow plain list through the same steps and
 * compare them after each one. Record tests first encode chapters and trays into the record's
 * bytes, since the list is built from the record alone. Long inputs are also held to a time limit.
 */
#include "jobcode/jobcode-pjl-pages.h"

#include <gtest/gtest.h>

#include <chrono>
#include <list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "record-support.h"
#include "record/record-page-lists.h"

namespace {

// ---- Helpers ------------------------------------------------------------------

PDCoreData Record() { return Defaults(); }

// The one value of an entry with the given settings, for comparing fields.
std::string Value(unsigned int printType, unsigned int tray, unsigned int tabKind, unsigned int staple,
                  unsigned int punch, const PDCoreData& record, const char* suffix = "F") {
    // The binding word and the 0 before the suffix are fixed, so fields 2 and 12 read LEFT and
    // CONT in values made here.
    return PDGetPerPageSetValue(printType, "LEFT", tray, tabKind, staple, punch, 0, suffix, record);
}

// Field n (1 to 13) of a value; the last one, the pages, holds commas.
std::string Field(const std::string& value, int n) {
    // Each pass moves start just past the next comma: in "PRINT,LEFT,ON" field 2 starts at 6 and
    // ends before the comma at 10. The value needs all 12 commas, because a failed find returns
    // npos, and npos + 1 wraps to 0, which starts again at field 1.
    std::size_t start = 0;
    for (int i = 1; i < n; ++i) start = value.find(',', start) + 1;
    return n == 13 ? value.substr(start) : value.substr(start, value.find(',', start) - start);
}

// Order, duplicates and overlaps are kept as given; the packing and chapter tests depend on that.
PDPageRangeList Ranges(std::initializer_list<std::pair<uint16_t, uint16_t>> ranges) {
    PDPageRangeList list;
    for (const auto& range : ranges) list.emplace_back(range.first, range.second);
    return list;
}

// The pages fields of the values of one entry.
std::vector<std::string> Suffixes(const PDPageRangeList& ranges, unsigned int printType = 0) {
    std::vector<std::string> values;
    PDGetPerPageSetValues(printType, "LEFT", 1, 2, 0, 0, 0, ranges, Record(), values);
    std::vector<std::string> suffixes;
    for (const std::string& value : values) suffixes.push_back(Field(value, 13));
    return suffixes;
}

// ---- One value --------------------------------------------------------------------

TEST(PerPageSetValue, OfTheCoversOfTheExamples) {
    PDCoreData record = Record();
    record.Duplex.Set(ePDLDuplex_True);
    record.Stitch.Set(ePDLStitch_True);
    // Staple 0 leaves the choice to the job, whose saddle stitch gives CENTER. The two-sided job
    // gives ON for print type 0, while the blank sheet below stays OFF.
    EXPECT_EQ(PDGetPerPageSetValue(0, "LEFT", 2, 2, 0, 0, 0, "F", record),
              "PRINT,LEFT,ON,TRAY2,NOSET,NOSET,NOSET,OFF,NOSET,CENTER,OFF,CONT,F");
    EXPECT_EQ(PDGetPerPageSetValue(1, "LEFT", 3, 2, 0, 0, 0, "B", record),
              "BLANK,LEFT,OFF,TRAY3,NOSET,NOSET,NOSET,OFF,NOSET,CENTER,OFF,CONT,B");
}

TEST(PerPageSetValue, TakesTheTraysMediaAndPrepunchedFlag) {
    PDCoreData record = Record();
    record.MediaTypeTray5.Set(ePDLMediaType_Bond);
    record.MediaWeightTray5.Set(ePDLMediaWeight_Thin);
    record.MediaColorTray5.Set(ePDLMediaColor_Pink);
    record.MediaPrepunchedTray5.Set(ePDLMediaPrepunched_True);
    // Fields 5 to 8 come from the record members of the tray named in the call. Staple 1 and punch
    // 1 are an explicit "none", hence the two OFF words in fields 10 and 11.
    EXPECT_EQ(Value(0, 5, 2, 1, 1, record), "PRINT,LEFT,OFF,TRAY5,BOND,THIN,PINK,ON,NOSET,OFF,OFF,CONT,F");

    // The inserter trays have no media fields
    EXPECT_EQ(Value(0, 10, 2, 1, 1, record),
              "PRINT,LEFT,OFF,PITRAY2,NOSET,NOSET,NOSET,OFF,NOSET,OFF,OFF,CONT,F");
}

TEST(PerPageSetValue, TwoSidedFieldFollowsThePrintTypeOrTheJob) {
    PDCoreData simplex = Record();
    PDCoreData duplex = Record();
    duplex.Duplex.Set(ePDLDuplex_True);
    // Types 1, 2, 3 and 5 are one-sided and type 4 is two-sided whatever the job says. Type 0
    // follows the job, and so does 9, a number outside the list.
    const struct {
        unsigned int printType;
        const char* simplex;
        const char* duplex;
    } cases[] = {{0, "OFF", "ON"}, {1, "OFF", "OFF"}, {2, "OFF", "OFF"}, {3, "OFF", "OFF"},
                 {4, "ON", "ON"},  {5, "OFF", "OFF"}, {9, "OFF", "ON"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Field(Value(c.printType, 1, 2, 0, 0, simplex), 3), c.simplex) << c.printType;
        EXPECT_EQ(Field(Value(c.printType, 1, 2, 0, 0, duplex), 3), c.duplex) << c.printType;
        EXPECT_EQ(Field(Value(c.printType, 1, 2, 0, 0, simplex), 1),
                  (c.printType == 1 || c.printType == 2) ? "BLANK" : "PRINT");
    }
}

TEST(PerPageSetValue, TabFieldCountsTheTabsOfItsKind) {
    PDCoreData record = Record();
    record.Tab1NumOfTabs.Set(5);
    record.Tab2NumOfTabs.Set(1);
    // Print type 5 is the one that fills this field here. Kind 0 reads Tab1NumOfTabs and kind 1
    // reads Tab2NumOfTabs; a count of 1 is written as plain TAB, without the number.
    EXPECT_EQ(Field(Value(5, 1, 0, 0, 0, record), 9), "TAB5");
    EXPECT_EQ(Field(Value(5, 1, 1, 0, 0, record), 9), "TAB");
    record.Tab2NumOfTabs.Set(12);
    EXPECT_EQ(Field(Value(5, 1, 1, 0, 0, record), 9), "TAB12");
    // Kind 2 belongs to neither tab count, so even a tab print type gets NOSET; below, a valid
    // kind with print type 0 gets NOSET as well.
    EXPECT_EQ(Field(Value(5, 1, 2, 0, 0, record), 9), "NOSET");
    EXPECT_EQ(Field(Value(0, 1, 0, 0, 0, record), 9), "NOSET");
}

TEST(PerPageSetValue, StapleFieldFollowsTheEntryOrTheJob) {
    // An entry value of 1 to 5 overrides the job, so "none" gives OFF although the job asks for
    // two staples. 0 and the unknown 9 fall back to the job. A single staple without a side, from
    // the entry or the job, takes its side from the binding: right gives RIGHT1POINT, left and top
    // give LEFT1POINT.
    const struct {
        const char* what;
        unsigned int staple;  // of the entry
        unsigned char jobStaple;
        unsigned char binding;
        unsigned char stitch;
        const char* word;
    } cases[] = {
        {"none", 1, ePDLStaple_2Staple, ePDLBinding_Left, 0, "OFF"},
        {"left", 2, ePDLStaple_None, ePDLBinding_Right, 0, "LEFT1POINT"},
        {"right", 3, ePDLStaple_None, ePDLBinding_Left, 0, "RIGHT1POINT"},
        {"two", 4, ePDLStaple_None, ePDLBinding_Left, 0, "ANY2POINT"},
        {"one, left binding", 5, ePDLStaple_None, ePDLBinding_Left, 0, "LEFT1POINT"},
        {"one, right binding", 5, ePDLStaple_None, ePDLBinding_Right, 0, "RIGHT1POINT"},
        {"one, top binding", 5, ePDLStaple_None, ePDLBinding_Top, 0, "LEFT1POINT"},
        {"job's left", 0, ePDLStaple_1StapleLeft, ePDLBinding_Left, 0, "LEFT1POINT"},
        {"job's right", 0, ePDLStaple_1StapleRight, ePDLBinding_Left, 0, "RIGHT1POINT"},
        {"job's one, right binding", 0, ePDLStaple_1Staple, ePDLBinding_Right, 0, "RIGHT1POINT"},
        {"job's two", 0, ePDLStaple_2Staple, ePDLBinding_Left, 0, "ANY2POINT"},
        {"job's saddle stitch", 0, ePDLStaple_None, ePDLBinding_Left, ePDLStitch_True, "CENTER"},
        {"job's none", 0, ePDLStaple_None, ePDLBinding_Left, 0, "OFF"},
        {"off the list", 9, ePDLStaple_2Staple, ePDLBinding_Left, 0, "ANY2POINT"},
    };
    for (const auto& c : cases) {
        PDCoreData record = Record();
        record.Staple.Set(c.jobStaple);
        record.Binding.Set(c.binding);
        record.Stitch.Set(c.stitch);
        EXPECT_EQ(Field(Value(0, 1, 2, c.staple, 0, record), 10), c.word) << c.what;
    }
}

TEST(PerPageSetValue, PunchFieldFollowsTheEntryOrTheJob) {
    PDCoreData record = Record();
    // The entry's number is a choice, not a hole count: 2 to 4 happen to match their words, but 1
    // means OFF and 5 means 10.
    const std::pair<unsigned int, const char*> entry[] = {
        {1, "OFF"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "10"}};
    for (const auto& c : entry) EXPECT_EQ(Field(Value(0, 1, 2, 0, c.first, record), 11), c.second) << c.first;

    const std::pair<unsigned char, const char*> job[] = {{ePDLPunch_None, "OFF"},
                                                         {ePDLPunch_2holes, "2"},
                                                         {ePDLPunch_3holes, "3"},
                                                         {ePDLPunch_4holes, "4"},
                                                         {ePDLPunch_GBCStreampunch, "10"}};
    // Punch 0 in the entry hands the choice to the job's setting, which maps to the same five
    // words.
    for (const auto& c : job) {
        record.Punch.Set(c.first);
        EXPECT_EQ(Field(Value(0, 1, 2, 0, 0, record), 11), c.second) << int{c.first};
    }
}

TEST(PerPageSetValue, NeedsABindingWordAndAShortEnoughSuffix) {
    const PDCoreData record = Record();
    EXPECT_EQ(PDGetPerPageSetValue(0, nullptr, 1, 2, 0, 0, 0, "F", record), "");
    EXPECT_EQ(PDGetPerPageSetValue(0, "", 1, 2, 0, 0, 0, "F", record), "");
    // A null suffix yields no value at all, while the empty suffix on the next line yields a value
    // whose last field is empty.
    EXPECT_EQ(PDGetPerPageSetValue(0, "TOP", 1, 2, 0, 0, 0, nullptr, record), "");
    EXPECT_EQ(Field(PDGetPerPageSetValue(0, "TOP", 1, 2, 0, 0, 1, "", record), 12), "END");
    // Twenty characters is the longest suffix accepted; one more, as below, gives an empty value
    // rather than a shortened one.
    EXPECT_EQ(Field(Value(0, 1, 2, 0, 0, record, "12345678901234567890"), 13), "12345678901234567890");
    EXPECT_EQ(Value(0, 1, 2, 0, 0, record, "123456789012345678901"), "");

    std::vector<std::string> values{"old"};
    // An empty binding word produces no value, so nothing is appended. The next call appends one,
    // and "old" stays: unlike PDGetPerPageSetValues, this function does not clear the vector.
    PDAppendPerPageSetValue("", 0, 1, 2, 0, 0, 0, "F", record, values);
    PDAppendPerPageSetValue("LEFT", 0, 1, 2, 0, 0, 0, "F", record, values);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values.back(), Value(0, 1, 2, 0, 0, record));
}

// ---- Values of an entry ---------------------------------------------------------------

TEST(PerPageSetValues, PackRangesIntoAsFewShortSuffixesAsFit) {
    // When all ranges fit into 20 characters they keep the list's order. Otherwise they are taken
    // from the largest page down, and a range that no longer fits is left for a later suffix while
    // smaller ones fill the space. In the gap case "9990-9999,9000" has 14 characters;
    // ",8000-8001" would make 24, so 7 and 6 go in first, making 18, and 8000-8001 opens the
    // second suffix.
    const struct {
        const char* what;
        PDPageRangeList ranges;
        unsigned int printType;
        std::vector<std::string> suffixes;
    } cases[] = {
        {"fits in one, list order", Ranges({{12, 15}, {1, 3}, {7, 7}}), 0, {"12-15,1-3,7"}},
        {"the example", Ranges({{1, 3}, {7, 7}, {12, 15}}), 0, {"1-3,7,12-15"}},
        {"exactly 20 characters", Ranges({{1000, 1001}, {200, 201}, {34, 34}}), 0, {"1000-1001,200-201,34"}},
        {"21 characters split",
         Ranges({{1000, 1001}, {2000, 2001}, {5, 5}}),
         0,
         {"2000-2001,1000-1001", "5"}},
        {"split from the largest down",
         Ranges({{1, 1}, {3, 3}, {5, 5}, {7, 7}, {9, 9}, {11, 11}, {13, 13}, {15, 15}, {17, 17}, {19, 19}}),
         0,
         {"19,17,15,13,11,9,7,5", "3,1"}},
        {"smaller ranges fill the gaps",
         Ranges({{9000, 9000}, {6, 6}, {9990, 9999}, {8000, 8001}, {7, 7}}),
         0,
         {"9990-9999,9000,7,6", "8000-8001"}},
        {"no ranges, no value", Ranges({}), 0, {}},
        {"blank before the first page", Ranges({}), 2, {"F"}},
        {"blank before the first page ignores ranges", Ranges({{4, 5}}), 2, {"F"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Suffixes(c.ranges, c.printType), c.suffixes) << c.what;
}

TEST(PerPageSetValues, EmptyTheListFirstAndKeepEveryOtherField) {
    PDCoreData record = Record();
    std::vector<std::string> values{"stale"};
    const PDPageRangeList ranges =
        Ranges({{1, 1}, {3, 3}, {5, 5}, {7, 7}, {9, 9}, {11, 11}, {13, 13}, {15, 15}, {17, 17}, {19, 19}});
    // The record is one-sided without staples or punch, so ON, ANY2POINT, 3 and END must come from
    // the arguments. The ten ranges need two suffixes, and both values have to repeat the same
    // first 12 fields; "stale" must be gone.
    PDGetPerPageSetValues(4, "TOP", 3, 2, 4, 3, 1, ranges, record, values);
    ASSERT_EQ(values.size(), 2u);
    const std::string fields = "PRINT,TOP,ON,TRAY3,NOSET,NOSET,NOSET,OFF,NOSET,ANY2POINT,3,END,";
    for (const std::string& value : values) EXPECT_EQ(value.substr(0, fields.size()), fields);
}

TEST(PerPageSetValues, StayFastAndLoseNoRangeOnLongOverlappingLists) {
    // 20,000 ranges with texts of every length
    PDPageRangeList ranges;
    // A fixed seed makes the standard generator give the same ranges on every run, so a failure
    // can be repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        const auto from = static_cast<uint16_t>(1 + random() % kPDMaxPage);
        // A third of the ranges get length 0, a single page, whose text is shorter than a range's.
        // The sum below is limited to kPDMaxPage so that every range stays in the list of pages.
        const auto length = static_cast<uint16_t>(random() % 3 == 0 ? 0 : random() % 500);
        ranges.emplace_back(from, static_cast<uint16_t>(std::min<unsigned>(from + length, kPDMaxPage)));
    }

    const auto start = std::chrono::steady_clock::now();
    const std::vector<std::string> suffixes = Suffixes(ranges);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // Walking the whole list once for each range would take 20,000 times 20,000, or 400 million,
    // steps.
    EXPECT_LT(elapsed, std::chrono::seconds(2)) << "packing must not walk the list once per range";

    std::size_t taken = 0;
    for (const std::string& suffix : suffixes) {
        EXPECT_LE(suffix.size(), kPDMaxPerPageSuffix);
        // A suffix with n commas holds n + 1 ranges. The sum must equal the input count exactly,
        // so overlapping or repeated ranges may be neither merged nor dropped.
        taken += static_cast<std::size_t>(std::count(suffix.begin(), suffix.end(), ',')) + 1;
    }
    EXPECT_EQ(taken, ranges.size());
}

// ---- Chapters --------------------------------------------------------------------------

TEST(Chapters, AreReadFromTheRecordAndListedPageByPage) {
    PDCoreData record = Record();
    EXPECT_TRUE(PDReadChapterPages(record).empty());
    const PDPageRangeList chapters = Ranges({{1, 1}, {5, 7}, {10, 10}, {6, 6}});
    // The writer takes the position by reference and starts from it, so it has to be 0 for the
    // chapters to begin at the start of the field.
    unsigned long position = 0;
    PDWriteRangeToBuffer(chapters, record.ChapterPages.bytes, tCDChapterPages::kWidth, position);
    const PDPageRangeList read = PDReadChapterPages(record);
    EXPECT_TRUE(PDAreRangesEqual(read, chapters, eRangeComparer_AsStored));
    // Page 6 appears twice, once from 5-7 and once from 6-6: the ranges are expanded in stored
    // order, without sorting or removing duplicates.
    EXPECT_EQ(PDGetChapterValue(read), "1,5,6,7,10,6");
    EXPECT_EQ(PDGetChapterValue(Ranges({{9998, 9999}})), "9998,9999");
    EXPECT_EQ(PDGetChapterValue(Ranges({})), "");

    // Pages outside the list are written all the same, without wrapping
    EXPECT_EQ(PDGetChapterValue(Ranges({{0, 2}, {9999, 10001}})), "0,1,2,9999,10000,10001");
    // 65535 is the largest uint16_t. A 16-bit page counter would wrap to 0 after it and the loop
    // over the range would not end.
    EXPECT_EQ(PDGetChapterValue(Ranges({{65534, 65535}})), "65534,65535");

    // Every page, twice
    const std::string all = PDGetChapterValue(Ranges({{1, kPDMaxPage}, {1, kPDMaxPage}}));
    // With its comma a page takes 2, 3, 4 or 5 characters, so 1 to 9999 take 18 + 270 + 3600 +
    // 45000 = 48888. Two rounds make 97776, less one because no comma follows the last page.
    EXPECT_EQ(all.size(), 2 * (9 * 2 + 90 * 3 + 900 * 4 + 9000 * 5) - 1);
    EXPECT_EQ(all.substr(0, 6), "1,2,3,");
    // The first round fills positions 0 to 48887, so its last "9999," starts at 48883 and the
    // second round follows at once.
    EXPECT_EQ(all.substr(48883, 12), "9999,1,2,3,4");
    EXPECT_EQ(all.substr(all.size() - 10), ",9998,9999");
}

// ---- Engine duplex list ---------------------------------------------------------------

// The list as (first, last, duplex, fromDocument) quadruples.
struct Entry {
    unsigned long first, last;
    // Mind the order: duplex comes before fromDocument here, while Make takes fromDocument first
    // and duplex last.
    bool duplex, fromDocument;
    bool operator==(const Entry& o) const {
        return first == o.first && last == o.last && duplex == o.duplex && fromDocument == o.fromDocument;
    }
};

std::vector<Entry> Entries(const PDEngineDuplexList& list) {
    std::vector<Entry> entries;
    for (const auto& item : list) {
        // The list is keyed by first page, so an entry whose first page was changed without moving
        // it to a new key is caught here, whichever test converts the list.
        EXPECT_EQ(item.first, item.second.firstPage);
        const sEngineTrayChangeData& e = item.second;
        entries.push_back({e.firstPage, e.lastPage, e.duplex, e.fromDocument});
    }
    return entries;
}

// The list must cover 1 to 9999 without gaps or overlaps.
void ExpectCovering(const PDEngineDuplexList& list) {
    // next is the page the following entry must start at: a larger first page means a gap, a
    // smaller one an overlap. After the last entry it must be 10000, one past the final page.
    unsigned long next = 1;
    for (const auto& item : list) {
        EXPECT_EQ(item.second.firstPage, next);
        EXPECT_LE(item.second.firstPage, item.second.lastPage);
        next = item.second.lastPage + 1;
    }
    EXPECT_EQ(next, kPDMaxPage + 1ul);
}

// The steps as written out, on a plain list walked from its start: the
// oracle of the ordered implementation.
using Plain = std::list<sEngineTrayChangeData>;

sEngineTrayChangeData Make(bool fromDocument, unsigned long first, unsigned long last, bool duplex) {
    sEngineTrayChangeData e;
    e.fromDocument = fromDocument;
    e.firstPage = first;
    e.lastPage = last;
    e.duplex = duplex;
    return e;
}

// Cuts the entry so that page starts a new one: 1-9999 cut at 5 becomes 1-4 and 5-9999, with the
// same flags. A cut at the first page would leave an empty lower part, so it does nothing. The
// returned iterator still points to the lower part, since inserting into a std::list leaves
// iterators valid.
Plain::iterator PlainSplit(Plain& list, Plain::iterator entry, unsigned long page) {
    if (entry == list.end()) return entry;
    if (entry->firstPage < page && page <= entry->lastPage) {
        sEngineTrayChangeData rest = *entry;
        rest.firstPage = page;
        entry->lastPage = page - 1;
        list.insert(std::next(entry), rest);
    }
    return entry;
}

// Expects lo <= hi, with hi inside some entry, because the new range is inserted where the walk
// meets the entry holding hi. Putting 2-6 into 1-2, 3-4, 5-9999 shortens the first to 1-1, erases
// the second, moves the start of the third to 7 and inserts 2-6 before it.
void PlainSeparate(Plain& list, unsigned long lo, unsigned long hi, bool duplex) {
    const sEngineTrayChangeData added = Make(false, lo, hi, duplex);
    for (auto e = list.begin(); e != list.end();) {
        if (hi < e->firstPage) {
            ++e;
        } else if (hi < e->lastPage) {
            // Saved before the next line overwrites it: when the new range lies strictly inside
            // the entry, the pages from the old first page to lo - 1 still need an entry of their
            // own. Both inserts go before e, which keeps the order left part, new range,
            // remainder.
            const unsigned long oldFirst = e->firstPage;
            e->firstPage = hi + 1;
            if (lo > oldFirst) list.insert(e, Make(e->fromDocument, oldFirst, lo - 1, e->duplex));
            list.insert(e, added);
            return;
        } else if (hi == e->lastPage) {
            // The new range ends exactly where the entry ends, so no remainder follows it. The
            // entry is either shortened in front of the range or, if it starts at lo or later,
            // replaced by it.
            if (lo > e->firstPage) {
                e->lastPage = lo - 1;
                list.insert(std::next(e), added);
            } else {
                *e = added;
            }
            return;
        } else if (lo > e->lastPage) {
            ++e;
        } else if (lo <= e->firstPage) {
            e = list.erase(e);
        } else {
            // The range starts inside this entry and runs past its end, so the entry loses its
            // tail and the walk goes on to the entry that holds hi.
            e->lastPage = lo - 1;
            ++e;
        }
    }
}

// Needs a to be at least 1, because the unsigned p counts down and could not drop below 0 to end
// the loop. Entries that a split inserts behind e are visited later by the outer loop.
void PlainBlank(Plain& list, unsigned long a, unsigned long b) {
    for (auto e = list.begin(); e != list.end(); ++e) {
        if (!e->duplex || e->fromDocument) continue;
        // Going down works because e keeps the lower part after each split. For 1-10 and pages 3
        // to 5: p = 5 cuts at 6; p = 4 cuts at 5 and, being an odd distance from page 1, also at
        // 4; p = 3 finds page 4 already outside. The result is 1-3, 4, 5, 6-10.
        for (unsigned long p = b; p >= a; --p) {
            if (e->firstPage <= p + 1 && p + 1 <= e->lastPage) {
                PlainSplit(list, e, p + 1);
                // For p one below the first page the unsigned difference wraps to an odd number,
                // but PlainSplit then does nothing, as p lies before the entry.
                if ((p - e->firstPage) % 2 == 1) PlainSplit(list, e, p);
            }
        }
    }
}

std::vector<Entry> Entries(const Plain& list) {
    std::vector<Entry> entries;
    for (const sEngineTrayChangeData& e : list)
        entries.push_back({e.firstPage, e.lastPage, e.duplex, e.fromDocument});
    return entries;
}

TEST(EngineDuplexList, SplitRangeCutsOnlyInsideAnEntry) {
    PDEngineDuplexList list(true);
    EXPECT_EQ(SplitRange(list, list.end(), 5), list.end());
    const auto entry = SplitRange(list, list.begin(), 5);
    // The iterator handed back is the lower part, 1-4, not the new entry starting at 5.
    EXPECT_EQ(entry->second.lastPage, 4u);
    SplitRange(list, list.Find(5), 5);         // at the first page: nothing
    SplitRange(list, list.Find(9999), 10000);  // past the last page: nothing
    EXPECT_EQ(Entries(list), (std::vector<Entry>{{1, 4, true, true}, {5, 9999, true, true}}));
    EXPECT_EQ(list.Find(0), list.end());
    EXPECT_EQ(list.Find(10000), list.end());
    // Find looks for the entry that contains the page, not one that starts there: page 4 is found
    // in 1-4. Pages outside 1 to 9999 give end().
    EXPECT_EQ(list.Find(4)->second.firstPage, 1u);
}

TEST(EngineDuplexList, SeparatingARangeShortensAndRemovesWhatItCovers) {
    PDEngineDuplexList list(false);
    SeperateAndInsertRange(list, 4, 3, true);  // ends in either order
    EXPECT_EQ(Entries(list),
              (std::vector<Entry>{{1, 2, false, true}, {3, 4, true, false}, {5, 9999, false, true}}));

    // The range cuts page 2 off the first entry, swallows 3-4 whole and moves the start of the
    // last entry from 5 to 7.
    SeperateAndInsertRange(list, 2, 6, false);
    EXPECT_EQ(Entries(list),
              (std::vector<Entry>{{1, 1, false, true}, {2, 6, false, false}, {7, 9999, false, true}}));

    SeperateAndInsertRange(list, 1, 6, true);
    EXPECT_EQ(Entries(list), (std::vector<Entry>{{1, 6, true, false}, {7, 9999, false, true}}));
}

TEST(EngineDuplexList, KeepsPagesWithinTheListWhateverTheRangeSays) {
    PDEngineDuplexList list(false);
    SeperateAndInsertRange(list, 0, 3, true);
    SeperateAndInsertRange(list, 9990, 65535, true);
    // This range lies wholly past the last page and must change nothing; page 9999 is still
    // expected to be two-sided at the end.
    SeperateAndInsertRange(list, 10000, 20000, false);
    PDSplitForBlankSheet(list, 0, 2);
    PDSplitForBlankSheet(list, 9995, 65535);
    ExpectCovering(list);
    EXPECT_EQ(list.Find(1)->second.firstPage, 1u);
    EXPECT_EQ(list.Find(9990)->second.firstPage, 9990u);
    EXPECT_TRUE(list.Find(9999)->second.duplex);
}

TEST(EngineDuplexList, BlankSheetsSplitOnlyTwoSidedPageSpecificRuns) {
    PDEngineDuplexList list(true);
    SeperateAndInsertRange(list, 1, 10, true);
    SeperateAndInsertRange(list, 11, 20, false);
    PDSplitForBlankSheet(list, 3, 5);
    PDSplitForBlankSheet(list, 13, 15);  // one-sided: untouched
    PDSplitForBlankSheet(list, 30, 40);  // from the document: untouched
    // Neighbours with equal flags stay separate entries: 1-3, 4, 5 and 6-10 are all two-sided and
    // page-specific, and the cuts between them are the result being tested.
    EXPECT_EQ(Entries(list), (std::vector<Entry>{{1, 3, true, false},
                                                 {4, 4, true, false},
                                                 {5, 5, true, false},
                                                 {6, 10, true, false},
                                                 {11, 20, false, false},
                                                 {21, 9999, true, true}}));
}

TEST(EngineDuplexList, MatchesTheStepsWalkedFromTheStartOfAPlainList) {
    std::mt19937 random(1234);
    for (int round = 0; round < 200; ++round) {
        const bool documentDuplex = random() % 2 == 0;
        PDEngineDuplexList list(documentDuplex);
        // Both lists start as one document entry over all pages, then take the same random steps.
        // The fixed seed repeats the same 200 rounds on every run.
        Plain plain{Make(true, 1, kPDMaxPage, documentDuplex)};
        for (int step = 0; step < 30; ++step) {
            // Pages crowd at the start and at the end of the list; a few
            // ranges span the whole list (not for blank sheets, whose plain
            // steps count through every page of the range for every entry)
            const auto operation = static_cast<unsigned int>(random() % 3);
            const bool atEnd = random() % 4 == 0;
            const auto page = [&random, atEnd]() -> unsigned long {
                // p is 1 to 40, or mirrored to 9960 to 9999 at the end. With so few pages, ranges
                // often meet, touch or share an end, which is where the branches differ.
                const unsigned long p = 1 + random() % 40;
                return atEnd ? kPDMaxPage + 1 - p : p;
            };
            const bool wide = operation != 1 && random() % 10 == 0;
            const unsigned long a = page();
            // Mirroring a second time puts b at the opposite end of the list from a, so the range
            // spans nearly all pages.
            const unsigned long b = wide ? kPDMaxPage + 1 - page() : page();
            // The tested functions accept the ends in either order and get a and b as drawn; the
            // plain steps need them sorted.
            const unsigned long lo = std::min(a, b), hi = std::max(a, b);
            switch (operation) {
                case 0: {
                    const bool duplex = random() % 3 != 0;
                    SeperateAndInsertRange(list, a, b, duplex);
                    PlainSeparate(plain, lo, hi, duplex);
                    break;
                }
                case 1:
                    PDSplitForBlankSheet(list, a, b);
                    PlainBlank(plain, lo, hi);
                    break;
                default:
                    SplitRange(list, list.Find(a), a);
                    for (auto e = plain.begin(); e != plain.end(); ++e) {
                        if (e->firstPage <= a && a <= e->lastPage) {
                            PlainSplit(plain, e, a);
                            break;
                        }
                    }
                    break;
            }
            // Comparing after each step, and stopping at the first difference, names the very step
            // that went wrong.
            ASSERT_EQ(Entries(list), Entries(plain)) << "round " << round << ", step " << step;
        }
        ExpectCovering(list);
    }
}

TEST(EngineDuplexList, BlankSheetsOverLongRunsMatchThePlainSteps) {
    PDEngineDuplexList list(true);
    Plain plain{Make(true, 1, kPDMaxPage, true)};
    // Two blank ranges are given backwards, one of them starting at the last page, and the final
    // step cuts a single page out of a long run. The ranges to separate are already in order, so
    // PlainSeparate gets them unsorted below.
    const struct {
        unsigned long first, last;
        bool blank;
    } steps[] = {{2, 9998, false},   {2000, 1, true},    {300, 400, true},
                 {100, 9000, false}, {9999, 8990, true}, {5000, 5000, false}};
    for (const auto& step : steps) {
        if (step.blank) {
            PDSplitForBlankSheet(list, step.first, step.last);
            PlainBlank(plain, std::min(step.first, step.last), std::max(step.first, step.last));
        } else {
            SeperateAndInsertRange(list, step.first, step.last, true);
            PlainSeparate(plain, step.first, step.last, true);
        }
        ASSERT_EQ(Entries(list), Entries(plain)) << step.first << "-" << step.last;
    }
}

// ---- Engine duplex list of a record ---------------------------------------------------

PDCoreData TwoRepeatReverse(bool duplex) {
    PDCoreData record = Record();
    record.Layout.Set(ePDLLayout_2RepeatReverse);
    record.Duplex.Set(duplex ? ePDLDuplex_True : ePDLDuplex_False);
    return record;
}

// Chapters count only while the chapter mode is on, so the helper sets the mode together with the
// pages.
void SetChapters(PDCoreData& record, const PDPageRangeList& chapters) {
    record.ChapterMode.Set(ePDLChapterMode_True);
    unsigned long position = 0;
    PDWriteRangeToBuffer(chapters, record.ChapterPages.bytes, tCDChapterPages::kWidth, position);
}

void SetTrays(PDCoreData& record, const PDTraysList& trays) {
    // A failed ASSERT in a helper returns from the helper alone; the calling test is marked as
    // failed but carries on.
    ASSERT_TRUE(
        PDEncodeFromList(trays, record.PageSpecificTrays.bytes, tCDPageSpecificTrays::kWidth, nullptr));
}

PDTraysEntry TraysEntry(uint8_t printType, uint8_t source, PDPageRangeList pages) {
    PDTraysEntry entry;
    entry.Data.PrintType = printType;
    entry.Data.Source = source;
    entry.Pages = std::move(pages);
    return entry;
}

TEST(EngineDuplexListValue, OfTheExamples) {
    EXPECT_EQ(PDGetEngineDuplexListValue(Record()), "");
    // Each pair is a run's first page and 1 for two-sided or 0 for one-sided. The last page is not
    // written, as the next pair's first page implies it.
    EXPECT_EQ(PDGetEngineDuplexListValue(TwoRepeatReverse(true)), "[ [ 1 1 ] ]");

    PDCoreData chapters = TwoRepeatReverse(false);
    SetChapters(chapters, Ranges({{5, 5}, {9, 9}}));
    // Chapters at 5 and 9 start new runs even though the flag stays 0 throughout. With the mode
    // turned off below, the stored chapter pages no longer count.
    EXPECT_EQ(PDGetEngineDuplexListValue(chapters), "[ [ 1 0 ][ 5 0 ][ 9 0 ] ]");
    chapters.ChapterMode.Set(ePDLChapterMode_False);
    EXPECT_EQ(PDGetEngineDuplexListValue(chapters), "[ [ 1 0 ] ]");

    PDCoreData doubleSided = TwoRepeatReverse(false);
    SetTrays(doubleSided,
             {TraysEntry(ePDLPPSPrintType_PrintDoubleSided, ePDLPPSSource_Auto, Ranges({{3, 4}}))});
    EXPECT_EQ(Entries(PDGetEngineDuplexList(doubleSided)),
              (std::vector<Entry>{{1, 2, false, true}, {3, 4, true, false}, {5, 9999, false, true}}));
    EXPECT_EQ(PDGetEngineDuplexListValue(doubleSided), "[ [ 1 0 ][ 3 1 ][ 5 0 ] ]");

    PDCoreData sameAsBody = TwoRepeatReverse(true);
    // Same sides and automatic paper source: the entry differs in nothing from the body, so pages
    // 3-4 get no run of their own. The next test names a tray instead, and there the pages do.
    SetTrays(sameAsBody, {TraysEntry(ePDLPPSPrintType_SameAsBody, ePDLPPSSource_Auto, Ranges({{3, 4}}))});
    EXPECT_EQ(PDGetEngineDuplexListValue(sameAsBody), "[ [ 1 1 ] ]");
}

TEST(EngineDuplexListValue, OtherPaperAndBlankSheetsSplitTheTwoSidedRuns) {
    PDCoreData record = TwoRepeatReverse(true);
    SetTrays(record, {TraysEntry(ePDLPPSPrintType_SameAsBody, ePDLPPSSource_Tray2, Ranges({{2, 9}})),
                      TraysEntry(ePDLPPSPrintType_InsertBlankSheet, ePDLPPSSource_Auto, Ranges({{4, 5}}))});
    const std::vector<Entry> entries = Entries(PDGetEngineDuplexList(record));
    ASSERT_FALSE(entries.empty());
    // Page 1 and pages 10 to 9999 have no entry of their own, so they must remain whole document
    // runs; the blank sheet may cut only between 2 and 9.
    EXPECT_EQ(entries.front(), (Entry{1, 1, true, true}));
    EXPECT_EQ(entries.back(), (Entry{10, 9999, true, true}));
    std::vector<Entry> middle(entries.begin() + 1, entries.end() - 1);
    EXPECT_EQ(middle.front().first, 2u);
    EXPECT_EQ(middle.back().last, 9u);
    EXPECT_GT(middle.size(), 1u) << "the blank sheet must split the run of pages 2 to 9";
}

TEST(EngineDuplexListValue, StaysFastWithEveryChapterAndLongPageLists) {
    // Every page a chapter, many times over, and long overlapping page lists
    PDCoreData record = TwoRepeatReverse(true);
    PDPageRangeList chapters;
    // Thirty full ranges make 299,970 chapter pages, though at most 9,999 different places to cut.
    for (int i = 0; i < 30; ++i) chapters.emplace_back(1, kPDMaxPage);
    SetChapters(record, chapters);
    PDPageRangeList blank;
    PDPageRangeList twoSided;
    for (uint16_t i = 0; i < 2000; ++i) {
        // The blank ranges are nested, from 1-9999 down to 2000-8000, so the middle pages are
        // covered 2,000 times. The two-sided ranges slide from 1-5000 to 5998-6999, each
        // overlapping the one before.
        blank.emplace_back(static_cast<uint16_t>(1 + i), static_cast<uint16_t>(kPDMaxPage - i));
        twoSided.emplace_back(static_cast<uint16_t>(1 + 3 * i), static_cast<uint16_t>(5000 + i));
    }
    SetTrays(record, {TraysEntry(ePDLPPSPrintType_PrintDoubleSided, ePDLPPSSource_Tray1, twoSided),
                      TraysEntry(ePDLPPSPrintType_InsertBlankSheet, ePDLPPSSource_Auto, blank)});

    // The clock starts after the record is filled, so encoding the chapters and trays does not
    // count towards the limit.
    const auto start = std::chrono::steady_clock::now();
    const PDEngineDuplexList list = PDGetEngineDuplexList(record);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_LT(elapsed, std::chrono::seconds(2));
    ExpectCovering(list);
}

}  // namespace
