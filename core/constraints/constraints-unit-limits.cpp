// Which values need which installed unit, and the finisher combinations
// the printer accepts with the output trays each offers.
#include <cstdint>
#include <limits>

#include "constraints/constraints-unit-combinations.h"
#include "record/record-descriptors.h"

// ---------------------------------------------------------------------------
// The combination table.
// ---------------------------------------------------------------------------

// Punch, stacker, folder present, saddle stitcher, stapler, binder.
const PDInstallableOptionsCombination sInstallableOptionsCombinations[kInstallableOptionsCombinationCount] = {
    {0, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, {0, 1, 1, 0, 0, 0}, {0, 2, 1, 0, 0, 0}, {0, 1, 1, 1, 0, 0},
    {0, 1, 1, 0, 0, 1}, {0, 1, 1, 0, 1, 0}, {0, 0, 1, 1, 0, 0}, {0, 0, 1, 1, 0, 1}, {0, 0, 1, 1, 1, 0},
    {0, 0, 1, 0, 0, 1}, {0, 0, 1, 0, 1, 0}, {0, 1, 0, 0, 0, 0}, {0, 2, 0, 0, 0, 0}, {0, 2, 0, 1, 0, 0},
    {0, 2, 0, 0, 0, 1}, {0, 2, 0, 0, 1, 0}, {0, 1, 0, 1, 0, 0}, {0, 1, 0, 1, 0, 1}, {0, 1, 0, 1, 1, 0},
    {0, 1, 0, 0, 0, 1}, {0, 1, 0, 0, 1, 0}, {0, 0, 0, 1, 0, 0}, {0, 0, 0, 1, 0, 1}, {0, 0, 0, 1, 1, 0},
    {0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 1, 0}, {1, 0, 1, 0, 1, 0}, {1, 1, 0, 0, 0, 1}, {1, 1, 0, 0, 1, 0},
    {1, 0, 0, 1, 1, 0}, {1, 0, 0, 0, 1, 0}, {0, 0, 1, 0, 1, 1}, {0, 1, 0, 0, 1, 1}, {0, 0, 0, 1, 1, 1},
    {0, 0, 0, 0, 1, 1}, {1, 0, 0, 0, 1, 1}, {0, 0, 1, 1, 1, 1},
};

namespace {

// The output trays each row offers, bit n for ePDLOutputBin value n.
constexpr uint16_t Bins(std::initializer_list<int> bins) {
    // Bits 1 to 11 are the ones used, so 16 bits are enough. Bins({6, 7}) gives 64 + 128 = 192,
    // and an empty list gives 0, a row that offers no tray.
    uint16_t set = 0;
    for (int b : bins) set = static_cast<uint16_t>(set | (1u << b));
    return set;
}

// The index is the row number of sInstallableOptionsCombinations, so both tables must keep the
// same order and a new row goes into the same place in each. A row forgotten at the end would
// compile and be filled with 0, which offers no tray at all.
constexpr uint16_t kOfferedOutputBins[kInstallableOptionsCombinationCount] = {
    Bins({}),
    Bins({6, 7}),
    Bins({2, 3, 7}),
    Bins({1, 2, 3, 4, 5, 7}),
    Bins({2, 3, 7, 8}),
    Bins({2, 3, 7, 11}),
    Bins({2, 3, 7, 9, 10}),
    Bins({7, 8}),
    Bins({7, 8, 11}),
    Bins({7, 8, 9, 10}),
    Bins({11}),
    Bins({7, 9, 10}),
    Bins({2, 3}),
    Bins({1, 2, 3, 4, 5}),
    Bins({1, 2, 3, 4, 5, 8}),
    Bins({1, 2, 3, 4, 5, 11}),
    Bins({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
    Bins({2, 3, 8}),
    Bins({2, 3, 8, 11}),
    Bins({2, 3, 8, 9, 10}),
    Bins({2, 3, 11}),
    Bins({2, 3, 9, 10}),
    Bins({8}),
    Bins({8, 11}),
    Bins({8, 9, 10}),
    Bins({11}),
    Bins({9, 10}),
    Bins({7, 9, 10}),
    Bins({2, 3, 11}),
    Bins({2, 3, 9, 10}),
    Bins({8, 9, 10}),
    Bins({9, 10}),
    Bins({9, 10, 11}),
    Bins({2, 3, 9, 10, 11}),
    Bins({8, 9, 10, 11}),
    Bins({9, 10, 11}),
    Bins({9, 10, 11}),
    Bins({7, 8, 9, 10, 11}),
};

}  // namespace

int PDCombinationScore(const PDInstallableOptionsCombination& row, const PDInstallableOptions& units) {
    // The table knows the folder only as 0 or 1 while the units hold its model, so any model is
    // reduced to 1 first. Without this a folder of model 2 would match no row.
    const uint32_t folder = units.MultiFolder != 0 ? 1 : 0;
    // Each comparison adds 1 when it holds. The other fields are compared by exact value, so
    // stacker 1 and stacker 2 are different. Units with stacker 2, folder 2 and nothing else score
    // 6 against {0, 2, 1, 0, 0, 0} and 5 against {0, 1, 1, 0, 0, 0}.
    return (row.MultiFolder == folder) + (row.Stacker == units.Stacker) +
           (row.SaddleStitcher == units.SaddleStitcher) + (row.Binder == units.Binder) +
           (row.Stapler == units.Stapler) + (row.MultiHolePunch == units.MultiHolePunch);
}

int PDFindInstallableOptionsCombination(const PDInstallableOptions& units) {
    for (int row = 0; row < kInstallableOptionsCombinationCount; ++row) {
        // Only a full score of 6 counts, never the nearest row. No two rows are equal, so the
        // order of the search does not affect the result. Units without any finisher find row 0,
        // which is a match and not the failure value.
        if (PDCombinationScore(sInstallableOptionsCombinations[row], units) == 6) return row;
    }
    return -1;
}

bool PDCombinationOffersOutputBin(int row, uint8_t bin) {
    // The row test also takes the -1 of a failed search. The bin test keeps the shift below within
    // the 16 bits of the set.
    if (row < 0 || row >= kInstallableOptionsCombinationCount || bin > 15) return false;
    // Row 14 holds trays 1 to 5 and 8, which is 318: shifted by 8 it ends in 1, shifted by 7 it
    // ends in 0. Bit 0 is set in no row, so bin 0 is refused everywhere.
    return (kOfferedOutputBins[row] >> bin) & 1u;
}

// ---------------------------------------------------------------------------
// The limits, one small table per feature: a value between first and last
// is limited while the unit test holds.
// ---------------------------------------------------------------------------

namespace {

using UnitTest = bool (*)(const PDInstallableOptions&);

// Both ends of the range are included. Rows of one table may overlap, and a value is limited as
// soon as one row covers it and that row's test holds.
struct UnitLimitRow {
    int64_t first;
    int64_t last;
    UnitTest missing;
};

constexpr int64_t kAnyAbove = std::numeric_limits<int64_t>::max();

// These tests read only the unit bytes and not the configured word, so zeros count as nothing
// installed. Whether the units are known at all is not decided here.
bool NoPaperSources(const PDInstallableOptions& u) { return u.PaperSources == 0; }
// Holds for the values 0, 1 and 2, so the trays tied to it open from 3 upwards.
bool BelowTwoFeedUnits(const PDInstallableOptions& u) { return u.PaperSources <= 2; }
bool NoFolder(const PDInstallableOptions& u) { return u.MultiFolder == 0; }
// The folder byte is a model here: 1 allows three holes, 2 allows four, and neither allows the
// other's pattern.
bool NoThreeHoleFolder(const PDInstallableOptions& u) { return u.MultiFolder != 1; }
bool NoFourHoleFolder(const PDInstallableOptions& u) { return u.MultiFolder != 2; }
bool NoPostInserter(const PDInstallableOptions& u) { return u.PostInserter == 0; }
// Either unit alone is enough, so the limit holds only while both are absent.
bool NoFolderNorPostInserter(const PDInstallableOptions& u) { return u.MultiFolder == 0 && u.PostInserter == 0; }
bool NoBinder(const PDInstallableOptions& u) { return u.Binder == 0; }
bool NoStapler(const PDInstallableOptions& u) { return u.Stapler == 0; }
bool NoStacker(const PDInstallableOptions& u) { return u.Stacker == 0; }
bool NoSaddleStitcher(const PDInstallableOptions& u) { return u.SaddleStitcher == 0; }
bool NoSaddleStitcherNorFolder(const PDInstallableOptions& u) {
    return u.SaddleStitcher == 0 && u.MultiFolder == 0;
}
bool NoMultiHolePunch(const PDInstallableOptions& u) { return u.MultiHolePunch == 0; }
bool Always(const PDInstallableOptions&) { return true; }

template <std::size_t N>
bool Limited(int64_t v, const PDInstallableOptions& units, const UnitLimitRow (&rows)[N]) {
    for (const UnitLimitRow& row : rows) {
        // A row whose range fits but whose unit is present does not end the search, since a later
        // row may still limit the same value.
        if (v >= row.first && v <= row.last && row.missing(units)) return true;
    }
    return false;
}

// Trays 3 to 5 and 6 to 8 of a list whose Tray3 has index tray3.
constexpr UnitLimitRow FeedTrays(int64_t tray3, int which) {
    // The six trays must have consecutive values. With Tray3 at 4, the first group is 4 to 6 and
    // the second 7 to 9.
    return which == 0 ? UnitLimitRow{tray3, tray3 + 2, NoPaperSources}
                      : UnitLimitRow{tray3 + 3, tray3 + 5, BelowTwoFeedUnits};
}

// Every value but keep, while the unit test holds.
#define TAVEL_ALL_BUT(keep, test) \
    { {std::numeric_limits<int64_t>::min(), (keep)-1, test}, {(keep) + 1, kAnyAbove, test} }

constexpr UnitLimitRow kInputSlotLimits[] = {FeedTrays(ePDLInputSlot_Tray3, 0), FeedTrays(ePDLInputSlot_Tray3, 1)};
constexpr UnitLimitRow kCoverTrayLimits[] = {FeedTrays(ePDLFrontCoverTray_Tray3, 0),
                                             FeedTrays(ePDLFrontCoverTray_Tray3, 1)};
constexpr UnitLimitRow kHeaderPageLimits[] = {FeedTrays(ePDLHeaderPage_Tray3, 0), FeedTrays(ePDLHeaderPage_Tray3, 1)};
constexpr UnitLimitRow kTabTrayLimits[] = {FeedTrays(ePDLTabTray_Tray3, 0), FeedTrays(ePDLTabTray_Tray3, 1)};
constexpr UnitLimitRow kMediaWeightAutoLimits[] = {
    {ePDLMediaWeight_Thick6, ePDLMediaWeight_Thick7, NoPaperSources}};
constexpr UnitLimitRow kInserterCoverTrayLimits[] = {
    {ePDLPIFrontCoverTray_PITray1, ePDLPIFrontCoverTray_PITray2, NoFolder},
    {ePDLPIFrontCoverTray_PFUTray1, ePDLPIFrontCoverTray_PFUTray3, NoPostInserter}};
// One sheet is the value that stays allowed without either unit. Zero is refused just as two is,
// because the ranges run up to 0 and from 2.
constexpr UnitLimitRow kInserterSheetsLimits[] = TAVEL_ALL_BUT(1, NoFolderNorPostInserter);
constexpr UnitLimitRow kBinderLimits[] = TAVEL_ALL_BUT(0, NoBinder);
constexpr UnitLimitRow kSpineLimits[] = TAVEL_ALL_BUT(25400, NoBinder);
// The last row covers the feed and inserter trays as well, so those need the binder besides their
// own unit. Values below Tray2 are never limited.
constexpr UnitLimitRow kPerfectBindTrayLimits[] = {
    FeedTrays(ePDLPerfectBindTray_Tray3, 0),
    FeedTrays(ePDLPerfectBindTray_Tray3, 1),
    {ePDLPerfectBindTray_PITray1, ePDLPerfectBindTray_PITray2, NoFolder},
    {ePDLPerfectBindTray_PFUTray1, ePDLPerfectBindTray_PFUTray3, NoPostInserter},
    {ePDLPerfectBindTray_Tray2, kAnyAbove, NoBinder}};
constexpr UnitLimitRow kStaplerLimits[] = TAVEL_ALL_BUT(0, NoStapler);
constexpr UnitLimitRow kDividedPagesLimits[] = TAVEL_ALL_BUT(1, NoStapler);
constexpr UnitLimitRow kStackerLimits[] = TAVEL_ALL_BUT(0, NoStacker);
constexpr UnitLimitRow kSaddleLimits[] = TAVEL_ALL_BUT(0, NoSaddleStitcher);
constexpr UnitLimitRow kFoldDirectionLimits[] = TAVEL_ALL_BUT(0, NoSaddleStitcherNorFolder);
constexpr UnitLimitRow kFoldLimits[] = {{ePDLFold_CenterFold, ePDLFold_GateFold, NoFolder},
                                        {ePDLFold_MultiLetterFold, ePDLFold_MultiCenterFold, NoSaddleStitcher}};
// Two holes need a folder of any model, while stream punching depends on its own unit and not on
// the folder.
constexpr UnitLimitRow kPunchLimits[] = {{ePDLPunch_2holes, ePDLPunch_2holes, NoFolder},
                                         {ePDLPunch_3holes, ePDLPunch_3holes, NoThreeHoleFolder},
                                         {ePDLPunch_4holes, ePDLPunch_4holes, NoFourHoleFolder},
                                         {ePDLPunch_GBCStreampunch, ePDLPunch_GBCStreampunch, NoMultiHolePunch}};
// Covers every number under a test that is always true, so ConstrainedSet refuses any value of
// such a feature whenever it is given options.
constexpr UnitLimitRow kAlwaysLimited[] = {{std::numeric_limits<int64_t>::min(), kAnyAbove, Always}};

#undef TAVEL_ALL_BUT

}  // namespace

// Each use defines a specialisation that constraints-setters.h declares from its feature list. A
// feature listed there but left out here would fail to link once its setter is used.
#define TAVEL_LIMIT_BY(Name, rows)                                                                       \
    template <>                                                                                          \
    bool IsConstrainedToInstallableOptions<tCD##Name>(tCD##Name::tConstParameter v,                      \
                                                      const PDInstallableOptions& units) {               \
        return Limited(static_cast<int64_t>(v), units, rows);                                            \
    }
// Features sharing a table must number their values alike: the back cover tray, for example, is
// tested against the indexes of the front cover tray.
TAVEL_LIMIT_BY(InputSlot, kInputSlotLimits)
TAVEL_LIMIT_BY(BookletSplitting, kAlwaysLimited)
TAVEL_LIMIT_BY(BookletSplittingPages, kAlwaysLimited)
TAVEL_LIMIT_BY(Staple, kStaplerLimits)
TAVEL_LIMIT_BY(Punch, kPunchLimits)
TAVEL_LIMIT_BY(Fold, kFoldLimits)
TAVEL_LIMIT_BY(FoldDirection, kFoldDirectionLimits)
TAVEL_LIMIT_BY(Stitch, kSaddleLimits)
TAVEL_LIMIT_BY(Trim, kSaddleLimits)
TAVEL_LIMIT_BY(DivideOutput, kStaplerLimits)
TAVEL_LIMIT_BY(DivideOutputPages, kDividedPagesLimits)
TAVEL_LIMIT_BY(MediaWeightAuto, kMediaWeightAutoLimits)
TAVEL_LIMIT_BY(FrontCoverTray, kCoverTrayLimits)
TAVEL_LIMIT_BY(BackCoverTray, kCoverTrayLimits)
TAVEL_LIMIT_BY(Pile, kStackerLimits)
TAVEL_LIMIT_BY(HeaderPage, kHeaderPageLimits)
TAVEL_LIMIT_BY(PerfectBindMode, kBinderLimits)
TAVEL_LIMIT_BY(PerfectBindTrim, kBinderLimits)
TAVEL_LIMIT_BY(PerfectBindTrimSpine, kSpineLimits)
TAVEL_LIMIT_BY(PerfectBindDuplex, kBinderLimits)
TAVEL_LIMIT_BY(PerfectBindTray, kPerfectBindTrayLimits)
TAVEL_LIMIT_BY(PIFrontCoverTray, kInserterCoverTrayLimits)
TAVEL_LIMIT_BY(PIBackCoverTray, kInserterCoverTrayLimits)
TAVEL_LIMIT_BY(PIFrontSheets, kInserterSheetsLimits)
TAVEL_LIMIT_BY(PIBackSheets, kInserterSheetsLimits)
#define TAVEL_LIMIT_TAB_TRAY(Set) TAVEL_LIMIT_BY(Set##Tray, kTabTrayLimits)
TAVEL_TAB_SETS(TAVEL_LIMIT_TAB_TRAY)
#undef TAVEL_LIMIT_TAB_TRAY
#undef TAVEL_LIMIT_BY

// Every name needs the binder, whatever it says.
template <>
bool IsConstrainedToInstallableOptions<tCDPerfectBindPaperName>(const char* /*v*/, const PDInstallableOptions& units) {
    // The text has no numeric range to look up and is never read, so a null name gets the same
    // answer.
    return units.Binder == 0;
}

// Automatic output is always possible; a finisher combination the table
// does not hold limits nothing; otherwise the row must offer the tray.
template <>
bool IsConstrainedToInstallableOptions<tCDOutputBin>(uint8_t v, const PDInstallableOptions& units) {
    // This must come before the lookup, because no row lists automatic output and every known
    // combination would refuse it.
    if (v == ePDLOutputBin_Auto) return false;
    const int row = PDFindInstallableOptionsCombination(units);
    // Without the first test an unlisted combination would have every tray refused, as row -1
    // offers none.
    return row >= 0 && !PDCombinationOffersOutputBin(row, v);
}
