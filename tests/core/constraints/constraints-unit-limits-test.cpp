// Which values the installed units forbid, and the finisher combinations
// with the output trays they offer.
#include <gtest/gtest.h>

#include <string>

#include "constraints/constraints-unit-combinations.h"
#include "record-support.h"

namespace {

// Units from a short description: configured, then the eight unit bytes.
PDInstallableOptions Units(uint8_t paper, uint8_t folder, uint8_t stacker, uint8_t saddle, uint8_t binder,
                           uint8_t stapler, uint8_t punch, uint8_t inserter) {
    // The struct is filled in order, so the arguments must follow its field order; the leading 1
    // marks the set as configured. Units(0, 2, 0, 0, 0, 0, 0, 0) is a printer with folder model 2
    // and nothing else.
    return PDInstallableOptions{1, paper, folder, stacker, saddle, binder, stapler, punch, inserter};
}

// Configured with no unit fitted: the unit bytes are 0 while the configured byte is still 1.
const PDInstallableOptions kNone = Units(0, 0, 0, 0, 0, 0, 0, 0);

// One expected answer for one value under one set of units. The plain function pointer lets
// features of different types share a table, since each Limit<T> has the same signature.
struct LimitCase {
    const char* what;
    // Null marks the text feature, whose value cannot travel as an integer; the loop handles it
    // apart.
    bool (*test)(int64_t value, const PDInstallableOptions& units);
    int64_t value;
    PDInstallableOptions units;
    bool limited;
};

// Converts the common int64_t to the feature's own parameter type before asking the engine. Table
// values must fit that type, because the cast would silently change a larger one and the row would
// then test another value.
template <class T>
bool Limit(int64_t value, const PDInstallableOptions& units) {
    return IsConstrainedToInstallableOptions<T>(static_cast<typename T::tConstParameter>(value), units);
}

// Many rows come in pairs around a limit, so that a rule moved by one step fails a row: spine
// 25400 passes without a binder and 25401 does not, one inserted sheet passes without units and
// two do not.
TEST(IsConstrainedToInstallableOptions, LimitsEachFeatureByItsUnits) {
    // The first byte is graded rather than on or off: with 1 the tab tray value 4 is allowed and 5
    // refused, with 2 Tray6 is still refused, and with 3 Tray8 is allowed. The folder byte names a
    // model: 1 allows 3holes and refuses 4holes, 2 does the reverse, and both allow 2holes.
    const LimitCase cases[] = {
        // Punch models by folder model.
        {"2holes needs a folder", Limit<tCDPunch>, ePDLPunch_2holes, kNone, true},
        {"2holes with the 3-hole folder", Limit<tCDPunch>, ePDLPunch_2holes, Units(0, 1, 0, 0, 0, 0, 0, 0), false},
        {"2holes with the 4-hole folder", Limit<tCDPunch>, ePDLPunch_2holes, Units(0, 2, 0, 0, 0, 0, 0, 0), false},
        {"3holes with the 3-hole folder", Limit<tCDPunch>, ePDLPunch_3holes, Units(0, 1, 0, 0, 0, 0, 0, 0), false},
        {"3holes with the 4-hole folder", Limit<tCDPunch>, ePDLPunch_3holes, Units(0, 2, 0, 0, 0, 0, 0, 0), true},
        {"4holes with the 3-hole folder", Limit<tCDPunch>, ePDLPunch_4holes, Units(0, 1, 0, 0, 0, 0, 0, 0), true},
        {"4holes with the 4-hole folder", Limit<tCDPunch>, ePDLPunch_4holes, Units(0, 2, 0, 0, 0, 0, 0, 0), false},
        {"GBC needs only the multi-hole punch", Limit<tCDPunch>, ePDLPunch_GBCStreampunch,
         Units(0, 0, 0, 0, 0, 0, 1, 0), false},
        {"GBC without it", Limit<tCDPunch>, ePDLPunch_GBCStreampunch, Units(0, 2, 0, 0, 0, 0, 0, 0), true},
        {"no punching is always possible", Limit<tCDPunch>, ePDLPunch_None, kNone, false},
        // Post-inserter trays.
        {"PITray1 with a folder", Limit<tCDPIFrontCoverTray>, ePDLPIFrontCoverTray_PITray1,
         Units(0, 1, 0, 0, 0, 0, 0, 0), false},
        {"PFUTray1 with a post inserter", Limit<tCDPIFrontCoverTray>, ePDLPIFrontCoverTray_PFUTray1,
         Units(0, 0, 0, 0, 0, 0, 0, 1), false},
        {"PITray1 with neither", Limit<tCDPIBackCoverTray>, ePDLPIBackCoverTray_PITray1, kNone, true},
        {"PFUTray3 with neither", Limit<tCDPIBackCoverTray>, ePDLPIBackCoverTray_PFUTray3, kNone, true},
        {"PFUTray1 with only a folder", Limit<tCDPIFrontCoverTray>, ePDLPIFrontCoverTray_PFUTray1,
         Units(0, 1, 0, 0, 0, 0, 0, 0), true},
        {"one inserted sheet without units", Limit<tCDPIFrontSheets>, 1, kNone, false},
        {"two inserted sheets without units", Limit<tCDPIBackSheets>, 2, kNone, true},
        {"two inserted sheets with a post inserter", Limit<tCDPIBackSheets>, 2, Units(0, 0, 0, 0, 0, 0, 0, 1),
         false},
        // Spine width and the binder.
        {"spine 25400 without a binder", Limit<tCDPerfectBindTrimSpine>, 25400, kNone, false},
        {"spine 25401 without a binder", Limit<tCDPerfectBindTrimSpine>, 25401, kNone, true},
        {"spine 25401 with a binder", Limit<tCDPerfectBindTrimSpine>, 25401, Units(0, 0, 0, 0, 1, 0, 0, 0), false},
        {"perfect binding without a binder", Limit<tCDPerfectBindMode>, ePDLPerfectBindMode_Blank, kNone, true},
        {"binder tray Tray1 without a binder", Limit<tCDPerfectBindTray>, ePDLPerfectBindTray_Tray1, kNone, false},
        {"binder tray Tray2 without a binder", Limit<tCDPerfectBindTray>, ePDLPerfectBindTray_Tray2, kNone, true},
        {"binder tray PFUTray1 without inserter", Limit<tCDPerfectBindTray>, ePDLPerfectBindTray_PFUTray1,
         Units(0, 0, 0, 0, 1, 0, 0, 0), true},
        // Divided output.
        {"divide every page without a stapler", Limit<tCDDivideOutputPages>, 1, kNone, false},
        {"divide every 2 pages without a stapler", Limit<tCDDivideOutputPages>, 2, kNone, true},
        {"divided output without a stapler", Limit<tCDDivideOutput>, 1, kNone, true},
        {"divided output with a stapler", Limit<tCDDivideOutput>, 1, Units(0, 0, 0, 0, 0, 1, 0, 0), false},
        // Booklet splitting, whatever the units.
        {"booklet splitting False", Limit<tCDBookletSplitting>, ePDLBookletSplitting_False, kNone, true},
        {"booklet splitting with every unit", Limit<tCDBookletSplitting>, ePDLBookletSplitting_True,
         Units(4, 2, 2, 1, 1, 1, 1, 1), true},
        {"booklet splitting pages 1", Limit<tCDBookletSplittingPages>, 1, kNone, true},
        // Trays of the feed units.
        {"Tray3 without a feed unit", Limit<tCDInputSlot>, ePDLInputSlot_Tray3, kNone, true},
        {"Tray6 with one feed unit", Limit<tCDFrontCoverTray>, ePDLFrontCoverTray_Tray6,
         Units(2, 0, 0, 0, 0, 0, 0, 0), true},
        {"Tray8 with two feed units", Limit<tCDBackCoverTray>, ePDLBackCoverTray_Tray8, Units(3, 0, 0, 0, 0, 0, 0, 0),
         false},
        {"header page Tray3 without a feed unit", Limit<tCDHeaderPage>, ePDLHeaderPage_Tray3, kNone, true},
        {"header page Tray2 without a feed unit", Limit<tCDHeaderPage>, ePDLHeaderPage_Tray2, kNone, false},
        {"tab tray Tray5 with one feed unit", Limit<tCDTab1Tray>, 4, Units(1, 0, 0, 0, 0, 0, 0, 0), false},
        {"tab tray Tray6 with one feed unit", Limit<tCDTab2Tray>, 5, Units(1, 0, 0, 0, 0, 0, 0, 0), true},
        {"Thick6 automatic media without feed unit", Limit<tCDMediaWeightAuto>, ePDLMediaWeight_Thick6, kNone, true},
        {"Thick5 automatic media without feed unit", Limit<tCDMediaWeightAuto>, ePDLMediaWeight_Thick5, kNone, false},
        // Folder, saddle stitcher, stacker.
        {"center fold needs the folder", Limit<tCDFold>, ePDLFold_CenterFold, Units(0, 0, 0, 1, 0, 0, 0, 0), true},
        {"multi center fold needs the saddle", Limit<tCDFold>, ePDLFold_MultiCenterFold,
         Units(0, 1, 0, 0, 0, 0, 0, 0), true},
        {"fold direction with only a folder", Limit<tCDFoldDirection>, ePDLFoldDirection_Outside,
         Units(0, 1, 0, 0, 0, 0, 0, 0), false},
        {"fold direction without either", Limit<tCDFoldDirection>, ePDLFoldDirection_Outside, kNone, true},
        {"stitching without the saddle", Limit<tCDStitch>, ePDLStitch_True, kNone, true},
        {"pile without a stacker", Limit<tCDPile>, ePDLPile_On, kNone, true},
        {"a paper name without a binder", nullptr, 0, kNone, true},
    };
    for (const LimitCase& c : cases) {
        // With a null test the row's value is ignored and the paper name "Cover" is checked
        // against the units instead.
        const bool limited = c.test ? c.test(c.value, c.units)
                                    : IsConstrainedToInstallableOptions<tCDPerfectBindPaperName>("Cover", c.units);
        EXPECT_EQ(limited, c.limited) << c.what;
    }
}

// Output trays are judged by the whole finisher combination, not unit by unit. Two cases look
// alike but differ: with no finisher a row exists, row 0, and it refuses StackerAuto; with saddle
// and punch only no row exists, and then the tray is not limited.
TEST(IsConstrainedToInstallableOptions, OutputTraysFollowTheCombinationRow) {
    const struct {
        const char* what;
        // The paper and inserter bytes are not part of the match: with 4 and 1 in them, a stapler
        // as the only finisher still offers StaplerSub.
        PDInstallableOptions units;
        uint8_t bin;
        bool limited;
    } cases[] = {
        {"StaplerMain with the stapler alone (row 26)", Units(0, 0, 0, 0, 0, 1, 0, 0), ePDLOutputBin_StaplerMain,
         false},
        {"StaplerMain with the binder alone (row 25)", Units(0, 0, 0, 0, 1, 0, 0, 0), ePDLOutputBin_StaplerMain,
         true},
        {"no row: saddle and punch only", Units(0, 0, 0, 1, 0, 0, 1, 0), ePDLOutputBin_BinderSub, false},
        {"Auto is never limited", Units(0, 0, 0, 0, 1, 0, 0, 0), ePDLOutputBin_Auto, false},
        {"no finisher (row 0) offers nothing", kNone, ePDLOutputBin_StackerAuto, true},
        {"either folder model counts as present (row 1)", Units(0, 2, 0, 0, 0, 0, 0, 0),
         ePDLOutputBin_MultiFoldMain, false},
        {"row 16 offers every tray", Units(0, 0, 2, 0, 0, 1, 0, 0), ePDLOutputBin_MultiFoldMain, false},
        {"the paper sources play no part", Units(4, 0, 0, 0, 0, 1, 0, 1), ePDLOutputBin_StaplerSub, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsConstrainedToInstallableOptions<tCDOutputBin>(c.bin, c.units), c.limited) << c.what;
}

// Turns every row back into units and looks them up. The lookup returns one index for given units,
// so if two rows had the same units, at least one of them would get the wrong index and fail. The
// index check thus proves both that the rows are distinct and that each can be found.
TEST(InstallableOptionsCombinations, RowsAreDistinctAndFoundByTheirOwnUnits) {
    for (int row = 0; row < kInstallableOptionsCombinationCount; ++row) {
        const PDInstallableOptionsCombination& c = sInstallableOptionsCombinations[row];
        // Paper and inserter stay 0, as a row supplies only the six finisher units.
        const PDInstallableOptions units =
            Units(0, c.MultiFolder, static_cast<uint8_t>(c.Stacker), static_cast<uint8_t>(c.SaddleStitcher),
                  static_cast<uint8_t>(c.Binder), static_cast<uint8_t>(c.Stapler),
                  static_cast<uint8_t>(c.MultiHolePunch), 0);
        EXPECT_EQ(PDFindInstallableOptionsCombination(units), row);
        // All six finisher units agree with the row they came from, so the full score is 6.
        EXPECT_EQ(PDCombinationScore(c, units), 6);
    }
    // Pins the size of a row, so an added field, or padding brought in by a wider type, shows up
    // here.
    EXPECT_EQ(sizeof(PDInstallableOptionsCombination), 21u);
}

}  // namespace
