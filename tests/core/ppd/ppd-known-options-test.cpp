/*
 * Checks the list of PPD keywords and options that PDGetAllKnownPPDOptions builds, and the
 * template GetAllKnownPPDOptionsRange that adds entries for numeric descriptors. An entry is a
 * keyword with a list of pairs, and each pair repeats the keyword beside one option. The first
 * tests compare the whole list with a table of keywords and counts, then single entries by their
 * index, so a new, removed or moved entry means changing the table, the totals and the indexes
 * together. The last tests call the template directly with descriptors and values made up for the
 * purpose.
 */
#include "ppd/ppd-known-options.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace {

PDKnownPPDOptions AllKnown() {
    // Starts from an empty list, which makes the result a clean reference for the test that passes
    // in a filled one.
    PDKnownPPDOptions known;
    PDGetAllKnownPPDOptions(known);
    return known;
}

// The options of an entry, in order.
std::vector<std::string> OptionsOf(const PDKnownPPDOption& entry) {
    std::vector<std::string> options;
    for (const PDPPDPair& pair : entry.second) {
        options.push_back(pair.second);
    }
    return options;
}

// Holds only the number of options; their texts are checked by index in a later test for selected
// entries.
struct ExpectedEntry {
    const char* keyword;
    std::size_t options;
};

// The entries in order with their count of options; the media keywords come
// once for the automatic tray and once for each of trays 1 to 8.
std::vector<ExpectedEntry> ExpectedEntries() {
    const std::vector<ExpectedEntry> layoutToTarget = {
        {"JXLayout", 6},      {"JXDuplex", 2},    {"JXImposDir", 2},         {"JXCollate", 2},
        {"JXOutputOrder", 2}, {"JXBinding", 3},   {"JXRevSide2RR", 4},       {"JXNup", 7},
        {"JXScaleToFit", 2},  {"JXFullBleed", 2}, {"JXStaple", 4},           {"JXPunch", 5},
        {"JXFold", 19},       {"JXNto1", 2},      {"JXTargetPaperSize", 36},
    };
    const std::vector<ExpectedEntry> media = {
        {"JXMediaType", 8}, {"JXMediaWeight", 11}, {"JXMediaColor", 7}, {"JXMediaPrepunched", 2}};
    const std::vector<ExpectedEntry> coversToOffset = {
        {"JXFrontCoverTray", 9},
        {"JXBackCoverTray", 9},
        {"OutputBin", 12},
        {"Resolution", 2},
        {"JXScreenFreq", 27},
        {"JXScreenAngle", 12},
        {"JXScreenDot", 21},
        {"JXPrintQuality", 3},
        {"JXImageProcessing", 7},
        {"JXSmoothing", 4},
        {"JXThinning", 5},
        {"JXThinObject", 2},
        {"JXUseCIEColor", 2},
        {"JXPrintPosition", 3},
        {"JXDateStamp", 3},
        {"JXWaitMode", 6},
        {"JXPile", 2},
        {"JXPerfectBindMode", 5},
        {"JXPerfectBindTrim", 2},
        {"JXPerfectBindDuplex", 2},
        {"JXPerfectBindTray", 14},
        {"JXPIFrontCoverTray", 6},
        {"JXPIBackCoverTray", 6},
        {"JXFrontCoverPrinted", 2},
        {"JXBackCoverPrinted", 2},
        {"JXImageShift", 3},
        {"JXJimonMode", 2},
        {"JXJimonBackPattern", 3},
        {"JXJimonPatternIndex", 4},
        {"JXOffset", 2},
    };
    std::vector<ExpectedEntry> entries = layoutToTarget;
    // Tray 0 stands for the automatic tray. The nine rounds of four media keywords fill indexes 15
    // to 50, between the 15 entries before them and the 30 after.
    for (int tray = 0; tray <= 8; ++tray) {
        entries.insert(entries.end(), media.begin(), media.end());
    }
    entries.insert(entries.end(), coversToOffset.begin(), coversToOffset.end());
    return entries;
}

TEST(PDGetAllKnownPPDOptions, GivesEveryKeywordWithItsOptionsInRecordOrder) {
    const PDKnownPPDOptions known = AllKnown();
    const std::vector<ExpectedEntry> expected = ExpectedEntries();
    // 15 + 9 x 4 + 30 = 81. This checks the table itself, so a slip in it is not taken for a fault
    // in the list.
    ASSERT_EQ(expected.size(), 81u);
    // Must stop the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(known.size(), expected.size());

    std::size_t pairs = 0;
    std::set<std::string> keywords;
    for (std::size_t i = 0; i < known.size(); ++i) {
        EXPECT_EQ(known[i].first, expected[i].keyword) << "entry " << i + 1;
        EXPECT_EQ(known[i].second.size(), expected[i].options) << "entry " << i + 1;
        for (const PDPPDPair& pair : known[i].second) {
            EXPECT_EQ(pair.first, known[i].first) << "entry " << i + 1;
        }
        pairs += known[i].second.size();
        keywords.insert(known[i].first);
    }
    // The options add up to 98 before the media entries, 9 x 28 = 252 in them and 182 after, 532
    // in all.
    EXPECT_EQ(pairs, 532u);
    // Fewer than the 81 entries, since the four media keywords come nine times but count once: 15
    // + 4 + 30 = 49.
    EXPECT_EQ(keywords.size(), 49u);
    // These two keywords must stay out of the list altogether.
    EXPECT_EQ(keywords.count("PageSize"), 0u);
    EXPECT_EQ(keywords.count("InputSlot"), 0u);
}

TEST(PDGetAllKnownPPDOptions, ListsOptionsAsTheDescriptorsHoldThem) {
    const PDKnownPPDOptions known = AllKnown();
    // Guards the fixed indexes below, which go up to 80. They count from zero, unlike the entry
    // numbers in the messages of the test above.
    ASSERT_EQ(known.size(), 81u);
    using Options = std::vector<std::string>;
    // An entry without option (1Staple) leaves no gap; duplicates stay.
    EXPECT_EQ(OptionsOf(known[10]), (Options{"None", "1Staple(Left)", "1Staple(Right)", "2Staple"}));
    // Index 66 is JXWaitMode: 15 + 36 entries come before the last group, and it is at offset 15
    // there. "None" comes twice and both are kept, as is the second "False" of JXImageShift at 76.
    EXPECT_EQ(OptionsOf(known[66]),
              (Options{"None", "ProofMode", "Proof1stSheet", "Wait", "HoldPrint", "None"}));
    EXPECT_EQ(OptionsOf(known[76]), (Options{"False", "True", "False"}));
    EXPECT_EQ(OptionsOf(known[12]),
              (Options{"None", "CenterFoldIn", "CenterFoldOut", "ZFold1", "ZFold2", "Stitch", "Trimming",
                       "LetterFoldIn", "LetterFoldOut", "ZigZagIn", "ZigZagOut", "DoubleParallelIn",
                       "DoubleParallelOut", "GateFoldIn", "GateFoldOut", "MultiLetterFoldIn",
                       "MultiLetterFoldOut", "MultiCenterFold", "MultiCenterFoldTrim"}));
    EXPECT_EQ(OptionsOf(known[80]), (Options{"False", "True"}));
    // Every tray lists the same media options as the automatic tray.
    for (std::size_t tray = 1; tray <= 8; ++tray) {
        for (std::size_t kind = 0; kind < 4; ++kind) {
            // Compares keyword and options together. Tray 8 with kind 3 reaches 15 + 32 + 3 = 50,
            // the last media entry.
            EXPECT_EQ(known[15 + 4 * tray + kind], known[15 + kind]) << "tray " << tray << " kind " << kind;
        }
    }
}

TEST(PDGetAllKnownPPDOptions, ReplacesWhatTheResultHeldAndRepeatsItself) {
    // The stale entry must be gone afterwards, so the function clears its result and does not
    // append to it.
    PDKnownPPDOptions known = {{"Stale", {{"Stale", "Entry"}}}};
    PDGetAllKnownPPDOptions(known);
    EXPECT_EQ(known, AllKnown());
}

// A numeric descriptor with a keyword, which no descriptor of the record has.
template <class T>
PDLRange<T> RangeWithKeyword(const char* keyword) {
    // Only the keyword matters to the tests below: the options they expect come from the array of
    // values passed in, not from the numbers given here.
    return {keyword, 0, 0, kPDLNoText, 1, 1, 0, 0, 0};
}

TEST(GetAllKnownPPDOptionsRange, ListsEveryGivenValueInDecimal) {
    const unsigned long two[] = {1, 2};
    const long negative[] = {-5, 7};
    PDKnownPPDOptions known;
    // Unlike the full listing, the template appends, so the two calls leave two entries in the
    // order of the calls. The signed type keeps the minus sign of -5.
    GetAllKnownPPDOptionsRange<tCDZoom>(RangeWithKeyword<unsigned long>("K"), known, two, 2);
    GetAllKnownPPDOptionsRange<tCDGutter>(RangeWithKeyword<long>("S"), known, negative, 2);
    const PDKnownPPDOptions expected = {{"K", {{"K", "1"}, {"K", "2"}}}, {"S", {{"S", "-5"}, {"S", "7"}}}};
    EXPECT_EQ(known, expected);
}

TEST(GetAllKnownPPDOptionsRange, AddsNothingForOneValueNoValuesOrNoKeyword) {
    const unsigned long two[] = {1, 2};
    PDKnownPPDOptions known;
    // The count decides, not the array: a second value is there, but with a count of 1 no entry is
    // made.
    GetAllKnownPPDOptionsRange<tCDZoom>(RangeWithKeyword<unsigned long>("K"), known, two, 1);
    GetAllKnownPPDOptionsRange<tCDZoom>(RangeWithKeyword<unsigned long>("K"), known,
                                        static_cast<const unsigned long*>(nullptr), 2);
    // The values and the count would do here; the entry is left out because this descriptor of the
    // record has no keyword.
    GetAllKnownPPDOptionsRange<tCDZoom>(sPDLZoom, known, two, 2);
    EXPECT_TRUE(known.empty());
}

}  // namespace
