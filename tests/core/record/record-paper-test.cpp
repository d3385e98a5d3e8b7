/*
 * Pins down how paper sizes are converted, looked up, classified and combined into the sheet that
 * a print job ends up on. Many tests hold their cases as rows of a small struct and loop over them
 * with EXPECT checks, so one failing row does not hide the rest and its name or value appears in
 * the message. The tests climb from arithmetic through table lookups and mappings to
 * PDGetFinalPageSize, whose expected sheets rest on the earlier rules: the wide-paper allowance,
 * the turned orientation and the rounded 24th of an inch. No test leaves state behind for another,
 * so their order does not matter.
 */
#include "record/record-paper.h"

#include <gtest/gtest.h>

#include <string>

#include "record/record-layout.h"
#include "record/record-system.h"

namespace {

// Lets loop counters and numbers without an enumerator, such as 40 or 255, be passed where a page
// size is required, which is how the fallback paths are reached.
ePDLPageSize Page(int index) { return static_cast<ePDLPageSize>(index); }

// Does the same for targets. Targets and page sizes are numbered one apart, so an index meant for
// one must not be passed through the other helper.
ePDLTargetPaperSize Target(int index) { return static_cast<ePDLTargetPaperSize>(index); }

// ---- Unit conversion and rounding -------------------------------------------

struct ConvertCase {
    const char* name;
    unsigned long value;
    // Both units are given as parts per millimetre: 1 is millimetres, 10 tenths, 1000 micrometres
    // and 5000 dialog units. The result is value * to / from.
    unsigned long from;
    unsigned long to;
    unsigned long expected;
};

// The two directions round differently on purpose. Going coarser, 1500 / 1000 = 1.5 becomes 2, but
// going finer, 1 * 3 / 2 = 1.5 becomes 1. Code that relies on half-up rounding must therefore be
// converting to the coarser unit.
TEST(ConvertFactor, TruncatesTowardFinerUnitsAndRoundsHalfUpTowardCoarserOnes) {
    // The last row fixes what happens on overflow: 5000000 * 1000 is 5000000000, and taking away
    // 4294967296 leaves 705032704. The result wraps and is not clamped, unlike PDRound.
    const ConvertCase cases[] = {
        {"half a millimetre rounds up", 1500, 1000, 1, 2},
        {"just under half rounds down", 1499, 1000, 1, 1},
        {"millimetres to micrometres", 7, 1, 1000, 7000},
        {"tenths to millimetres rounds half up", 4635, 10, 1, 464},
        {"tenths to millimetres below half", 4634, 10, 1, 463},
        {"same unit keeps the value", 123456, 1000, 1000, 123456},
        {"finer unit truncates a fraction", 1, 2, 3, 1},
        {"micrometres to dialog units", 215900, 1000, 5000, 1079500},
        {"the result keeps the low 32 bits", 5000000, 1, 1000, 705032704},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PDConvertFactor(c.value, c.from, c.to), c.expected) << c.name;
    }
}

struct SignedConvertCase {
    const char* name;
    // The signed type of this field is what selects the signed overload of PDConvertFactor, so
    // changing it to unsigned would silently test the other one.
    long value;
    unsigned long from;
    unsigned long to;
    long expected;
};

// Rounding mirrors around zero: -1500 / 1000 = -1.5 gives -2, just as 1.5 gives 2. Plain half-up
// rounding would give -1 for the negative value.
TEST(ConvertFactor, SignedFormRoundsHalfAwayFromZero) {
    const SignedConvertCase cases[] = {
        {"negative half rounds away", -1500, 1000, 1, -2},
        {"negative below half rounds toward zero", -1499, 1000, 1, -1},
        {"positive half rounds away", 1500, 1000, 1, 2},
        {"negative to a finer unit is exact", -7, 1, 1000, -7000},
        {"negative half of an odd divisor", -1270, 2540, 1, -1},
        {"zero stays zero", 0, 2540, 1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PDConvertFactor(c.value, c.from, c.to), c.expected) << c.name;
    }
}

struct RoundCase {
    double value;
    unsigned long expected;
};

// Negative input ends at 0 and input above the range ends at 4294967295, so a caller gets the
// nearest limit and not a wrapped number.
TEST(Round, RoundsHalfUpAndSaturatesIntoThirtyTwoBits) {
    // 25400 / 24 is 1058.33, a 24th of an inch in micrometres, and rounds to 1058. The two values
    // near the upper limit check that half-up rounding still works there: 4294967294.4 stays below
    // the limit and 4294967294.5 reaches it.
    const RoundCase cases[] = {
        {2.5, 3},
        {2.49, 2},
        {0.0, 0},
        {-0.7, 0},
        {-3.0, 0},
        {25400.0 / 24.0, 1058},
        {4294967294.4, 4294967294},
        {4294967294.5, 4294967295},
        {5e9, 4294967295},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PDRound<unsigned long>(c.value), c.expected) << c.value;
    }
}

// ---- Table lookups and limits -----------------------------------------------

struct ExtensionCase {
    const char* name;
    ePDLPageSize pageSize;
    unsigned long unit;
    unsigned int width;
    unsigned int height;
};

// Sizes are scaled from the table to the requested unit with half-up rounding. Letter is 215.9 by
// 279.4 mm, so whole millimetres give 216 by 279, while 5000 parts per millimetre give exactly
// 1079500 by 1397000.
TEST(PaperSizeExtensions, GivesTheTableSizeInTheUnit) {
    const ExtensionCase cases[] = {
        {"A4 in tenths of a millimetre", ePDLPageSize_A4, 10, 2100, 2970},
        {"A4 in micrometres", ePDLPageSize_A4, 1000, 210000, 297000},
        {"SRA3 is not SRA4", ePDLPageSize_SRA3, 1, 320, 450},
        {"SRA4 is not SRA3", ePDLPageSize_SRA4, 1, 225, 320},
        {"A4 tab rounds half up to millimetres", ePDLPageSize_JVA4Tab, 1, 223, 297},
        {"Letter rounds to millimetres", ePDLPageSize_Letter, 1, 216, 279},
        {"Letter in dialog units", ePDLPageSize_Letter, 5000, 1079500, 1397000},
        {"16K, the last size", ePDLPageSize_16K, 1000, 195000, 270000},
    };
    for (const auto& c : cases) {
        // Starting from zero makes a lookup that returns true without writing its outputs fail the
        // comparisons below.
        unsigned int width = 0;
        unsigned int height = 0;
        EXPECT_TRUE(PDGetPaperSizeExtensions(c.pageSize, width, height, c.unit)) << c.name;
        EXPECT_EQ(width, c.width) << c.name;
        EXPECT_EQ(height, c.height) << c.name;
    }
}

// A caller may preset a default extent and ignore the failure, because a size without a row must
// not touch the outputs. Custom belongs to this group, since its extent comes from the job and not
// from the table.
TEST(PaperSizeExtensions, SizeWithoutRowFailsAndLeavesOutputsAlone) {
    for (const ePDLPageSize pageSize : {Page(ePDLPageSize_Custom), Page(40), Page(255)}) {
        // Two different non-zero markers reveal both a cleared output and a swapped one.
        unsigned int width = 11;
        unsigned int height = 22;
        EXPECT_FALSE(PDGetPaperSizeExtensions(pageSize, width, height, 10)) << int{pageSize};
        EXPECT_EQ(width, 11u);
        EXPECT_EQ(height, 22u);
    }
}

// Walks the whole table, so a newly added size is covered without editing the test. It must have a
// row, be strictly taller than wide and, if it is a wide form, map back to a base that has a row
// too.
TEST(PaperSizeExtensions, EveryStandardSizeIsUprightAndEveryWideSizeIsItsBasePlusAllowance) {
    for (int index = 0; index < ePDLPageSize_Count; ++index) {
        unsigned int width = 0;
        unsigned int height = 0;
        // ASSERT ends the test at the first missing row, because the comparisons that follow would
        // otherwise work on zeros.
        ASSERT_TRUE(PDGetPaperSizeExtensions(Page(index), width, height, 1000)) << index;
        EXPECT_LT(width, height) << index;
        if (!PDIsWidePaper(Page(index))) {
            continue;
        }
        unsigned int baseWidth = 0;
        unsigned int baseHeight = 0;
        const ePDLPageSize base = PDWidePageSizeToPageSize(Page(index));
        ASSERT_TRUE(PDGetPaperSizeExtensions(base, baseWidth, baseHeight, 1000)) << index;
        // The allowance is 5080 micrometres, a fifth of an inch, on each dimension. A4 at 210000
        // by 297000 thus has a wide form of 215080 by 302080, and the final-size cases below
        // depend on these numbers.
        EXPECT_EQ(width, baseWidth + 5080) << index;
        EXPECT_EQ(height, baseHeight + 5080) << index;
    }
}

struct FeedCase {
    ePDLPageSize pageSize;
    uint32_t expected;
};

// Custom has no table row yet gives 2, while the equally rowless 40 gives 0, so custom needs its
// own branch ahead of the general fallback.
TEST(AllowedFeedingDirection, ComesFromTheTableWithTwoForCustom) {
    const FeedCase cases[] = {
        {ePDLPageSize_A4, 0},          {ePDLPageSize_A3, 1},           {ePDLPageSize_A5, 2},
        {ePDLPageSize_JVLetterTab, 2}, {Page(ePDLPageSize_Custom), 2}, {Page(40), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PDGetAllowedFeedingDirection(c.pageSize), c.expected) << int{c.pageSize};
    }
}

struct LimitCase {
    const char* name;
    // A function pointer lets the minimum and the maximum share one table and one loop.
    PDExtent (*limit)(unsigned long);
    unsigned long unit;
    uint32_t width;
    uint32_t height;
};

// The largest height is 463.2 mm: 4632 in tenths and 2316000 in dialog units, but 463 in whole
// millimetres. Limits taken in millimetres are therefore slightly stricter than the real maximum.
TEST(CustomPaperLimits, AreScaledToTheUnit) {
    const LimitCase cases[] = {
        {"minimum in millimetres", PDGetMinimumCustomPaperSize, 1, 95, 133},
        {"minimum in micrometres", PDGetMinimumCustomPaperSize, 1000, 95000, 133000},
        {"maximum in tenths", PDGetMaximumCustomPaperSize, 10, 3240, 4632},
        {"maximum in millimetres rounds the height", PDGetMaximumCustomPaperSize, 1, 324, 463},
        {"maximum in micrometres", PDGetMaximumCustomPaperSize, 1000, 324000, 463200},
        {"maximum in dialog units", PDGetMaximumCustomPaperSize, 5000, 1620000, 2316000},
    };
    for (const auto& c : cases) {
        const PDExtent extent = c.limit(c.unit);
        EXPECT_EQ(extent.width, c.width) << c.name;
        EXPECT_EQ(extent.height, c.height) << c.name;
    }
}

// The first argument scales the width and the second the height.
TEST(MaximumImagableArea, IsInDotsOfTheResolution) {
    const PDExtent at1200 = PDGetMaximumImagableArea(1200, 1200);
    EXPECT_EQ(at1200.width, 14833u);
    EXPECT_EQ(at1200.height, 21883u);
    const PDExtent at600 = PDGetMaximumImagableArea(600, 600);
    // Half of 14833 is 7416.5 and the expected value is 7417, so the dots are rounded and not
    // truncated. Halving the 1200 result with integer division would be one dot short.
    EXPECT_EQ(at600.width, 7417u);
    EXPECT_EQ(at600.height, 10942u);
    // Unequal resolutions show that each axis uses its own: the width matches the 600 result and
    // the height the 1200 result.
    const PDExtent mixed = PDGetMaximumImagableArea(600, 1200);
    EXPECT_EQ(mixed.width, 7417u);
    EXPECT_EQ(mixed.height, 21883u);
}

// ---- Classification and mapping ---------------------------------------------

struct ClassCase {
    ePDLPageSize pageSize;
    bool wide;
    bool tab;
    // In these cases 2 goes with the A, SRA and ISO B sizes, 1 with the inch sizes, and 0 with
    // Postcard, 8K, 16K, custom and unknown values.
    uint32_t region;
};

// No row is both wide and tab. Wide and tab forms keep the region of their base, as JVA3W and A3
// both give 2. Values outside the list get false, false and 0 and raise no error.
TEST(PaperClass, WideTabAndRegionFollowTheSizeGroups) {
    const ClassCase cases[] = {
        {ePDLPageSize_A3, false, false, 2},
        {ePDLPageSize_SRA4, false, false, 2},
        {ePDLPageSize_TabloidExtra, false, false, 1},
        {ePDLPageSize_Statement, false, false, 1},
        {ePDLPageSize_Postcard, false, false, 0},
        {ePDLPageSize_JVA3W, true, false, 2},
        {ePDLPageSize_JVISOB5W, true, false, 2},
        {ePDLPageSize_JVTabloidExtraW, true, false, 1},
        {ePDLPageSize_JVStatementW, true, false, 1},
        {ePDLPageSize_JVA4Tab, false, true, 2},
        {ePDLPageSize_JVLetterTab, false, true, 1},
        {ePDLPageSize_8K, false, false, 0},
        {ePDLPageSize_16K, false, false, 0},
        {Page(ePDLPageSize_Custom), false, false, 0},
        {Page(99), false, false, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PDIsWidePaper(c.pageSize), c.wide) << int{c.pageSize};
        EXPECT_EQ(PDIsTabPaper(c.pageSize), c.tab) << int{c.pageSize};
        EXPECT_EQ(PDGetPaperRegion(c.pageSize), c.region) << int{c.pageSize};
    }
}

// The mapping does not round-trip for Auto: it turns into a custom page size, and a custom page
// size turns into the custom target, never back into Auto. Code that must tell Auto from custom
// has to test the target before converting it.
TEST(TargetPaperSizeMapping, TargetIsPageSizePlusOneWithCustomAtTheEnds) {
    EXPECT_EQ(PDPageSizeToTargetPaperSize(ePDLPageSize_A3), ePDLTargetPaperSize_A3);
    EXPECT_EQ(PDPageSizeToTargetPaperSize(ePDLPageSize_16K), ePDLTargetPaperSize_16K);
    EXPECT_EQ(PDPageSizeToTargetPaperSize(Page(ePDLPageSize_Custom)), ePDLTargetPaperSize_Custom);
    EXPECT_EQ(PDPageSizeToTargetPaperSize(Page(40)), ePDLTargetPaperSize_Custom);

    EXPECT_EQ(PDTargetPaperSizeToPageSize(ePDLTargetPaperSize_A3), ePDLPageSize_A3);
    EXPECT_EQ(PDTargetPaperSizeToPageSize(ePDLTargetPaperSize_16K), ePDLPageSize_16K);
    EXPECT_EQ(PDTargetPaperSizeToPageSize(ePDLTargetPaperSize_Auto), ePDLPageSize_Custom);
    EXPECT_EQ(PDTargetPaperSizeToPageSize(Target(ePDLTargetPaperSize_Custom)), ePDLPageSize_Custom);
    EXPECT_EQ(PDTargetPaperSizeToPageSize(Target(50)), ePDLPageSize_Custom);
}

struct WideCase {
    ePDLPageSize given;
    // Base and wide are plain ints so that the custom value and the listed sizes fit the same
    // column.
    int base;
    int wide;
};

// SRA and tab sizes count as relatives of their standard size, so SRA4 and the A4 tab both lead to
// A4 and to wide A4. Legal and Postcard have no wide form, and even their base comes back as
// custom, not as themselves.
TEST(WidePageSizeMapping, GivesBaseAndWideFormsOrCustom) {
    const WideCase cases[] = {
        {ePDLPageSize_SRA3, ePDLPageSize_A3, ePDLPageSize_JVA3W},
        {ePDLPageSize_JVA3W, ePDLPageSize_A3, ePDLPageSize_JVA3W},
        {ePDLPageSize_SRA4, ePDLPageSize_A4, ePDLPageSize_JVA4W},
        {ePDLPageSize_JVA4Tab, ePDLPageSize_A4, ePDLPageSize_JVA4W},
        {ePDLPageSize_JVLetterTab, ePDLPageSize_Letter, ePDLPageSize_JVLetterW},
        {ePDLPageSize_TabloidExtra, ePDLPageSize_TabloidExtra, ePDLPageSize_JVTabloidExtraW},
        {ePDLPageSize_JVStatementW, ePDLPageSize_Statement, ePDLPageSize_JVStatementW},
        {ePDLPageSize_Legal, ePDLPageSize_Custom, ePDLPageSize_Custom},
        {ePDLPageSize_Postcard, ePDLPageSize_Custom, ePDLPageSize_Custom},
        {Page(ePDLPageSize_Custom), ePDLPageSize_Custom, ePDLPageSize_Custom},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PDWidePageSizeToPageSize(c.given), c.base) << int{c.given};
        // Leaving out the second argument must give the same answer as passing true, which the
        // last check of this loop repeats explicitly. With false, the function agrees with
        // PDWidePageSizeToPageSize.
        EXPECT_EQ(PDPageSizeToWidePageSize(c.given), c.wide) << int{c.given};
        EXPECT_EQ(PDPageSizeToWidePageSize(c.given, false), c.base) << int{c.given};
        EXPECT_EQ(PDPageSizeToWidePageSize(c.given, true), c.wide) << int{c.given};
    }
}

TEST(TabPageSizeMapping, GivesTheTabPaperSizes) {
    EXPECT_EQ(PDTabPageSizeToPageSize(ePDLTabPageSize_JVA4Tab), ePDLPageSize_JVA4Tab);
    EXPECT_EQ(PDTabPageSizeToPageSize(ePDLTabPageSize_JVLetterTab), ePDLPageSize_JVLetterTab);
    // The value 2 is the first one past the two tab sizes and falls back to custom.
    EXPECT_EQ(PDTabPageSizeToPageSize(static_cast<ePDLTabPageSize>(2)), ePDLPageSize_Custom);
}

struct MarginCase {
    const char* name;
    ePDLPageSize pageSize;
    ePDLTargetPaperSize target;
    // Held as an int because one row needs the value 2; the row names call 0 the check and 1 the
    // output.
    int kind;
    uint32_t expected;
};

// With an Auto target the page's own size decides the hint; otherwise page and target are weighed
// together. A plain page gives 0 by itself, but 1 as soon as the target is a wide, tab or custom
// sheet.
TEST(MarginHint, TellsWhetherThePageMustOrCannotBleed) {
    // The wide page on a plain target is the pair for which the kind matters here: the same sizes
    // give 2 for kind 0, 1 for kind 1 and 0 for kind 2. Note also that target 40 gives 0 where the
    // custom target gives 1, although PDGetFinalPageSize treats both as custom.
    const MarginCase cases[] = {
        {"plain page unscaled", ePDLPageSize_A4, ePDLTargetPaperSize_Auto, 0, 0},
        {"SRA3 page unscaled", ePDLPageSize_SRA3, ePDLTargetPaperSize_Auto, 1, 2},
        {"custom page unscaled", Page(ePDLPageSize_Custom), ePDLTargetPaperSize_Auto, 0, 1},
        {"tab page unscaled", ePDLPageSize_JVLetterTab, ePDLTargetPaperSize_Auto, 0, 1},
        {"wide page unscaled", ePDLPageSize_JVA4W, ePDLTargetPaperSize_Auto, 1, 2},
        {"scaled to SRA3", ePDLPageSize_A4, ePDLTargetPaperSize_SRA3, 1, 2},
        {"wide page to plain target, check", ePDLPageSize_JVA4W, ePDLTargetPaperSize_A4, 0, 2},
        {"wide page to plain target, output", ePDLPageSize_JVA4W, ePDLTargetPaperSize_A4, 1, 1},
        {"wide page to plain target, other kind", ePDLPageSize_JVA4W, ePDLTargetPaperSize_A4, 2, 0},
        {"plain page to wide target", ePDLPageSize_A4, ePDLTargetPaperSize_JVA4W, 0, 1},
        {"custom page to wide target", Page(ePDLPageSize_Custom), ePDLTargetPaperSize_JVA4W, 0, 1},
        {"wide page to wide target", ePDLPageSize_JVA4W, ePDLTargetPaperSize_JVA4W, 1, 2},
        {"plain page to tab target", ePDLPageSize_A4, ePDLTargetPaperSize_JVA4Tab, 0, 1},
        {"plain page to custom target", ePDLPageSize_A4, Target(ePDLTargetPaperSize_Custom), 0, 1},
        {"wide page to custom target", ePDLPageSize_JVA4W, Target(ePDLTargetPaperSize_Custom), 0, 1},
        {"plain page to plain target", ePDLPageSize_A4, ePDLTargetPaperSize_A3, 0, 0},
        {"target beyond the list", ePDLPageSize_A4, Target(40), 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PDGetMarginHint(c.pageSize, c.target, static_cast<ePDLGetMarginType>(c.kind)), c.expected)
            << c.name;
    }
}

struct OrientationCase {
    ePDLLayout layout;
    ePDLNUpCount pagesPerSheet;
    ePDLOrientation orientation;
    int expected;
};

// Two, six and eight pages per sheet turn the sheet, while four, nine and sixteen leave it alone.
// A layout turns it as well, so 2in1 with sixteen pages per sheet still changes portrait to
// landscape.
TEST(FinalOrientation, TurnsTheSheetForLayoutsAndTwoSixOrEightUp) {
    // An orientation outside the list passes through unchanged when nothing turns the sheet, so 5
    // stays 5. When the sheet does turn, 5 becomes portrait, the same as landscape would.
    const OrientationCase cases[] = {
        {ePDLLayout_None, ePDLNUpCount_9, ePDLOrientation_Port, ePDLOrientation_Port},
        {ePDLLayout_None, ePDLNUpCount_4, ePDLOrientation_Land, ePDLOrientation_Land},
        {ePDLLayout_None, ePDLNUpCount_2, ePDLOrientation_Port, ePDLOrientation_Land},
        {ePDLLayout_None, ePDLNUpCount_6, ePDLOrientation_Land, ePDLOrientation_Port},
        {ePDLLayout_None, ePDLNUpCount_8, ePDLOrientation_Port, ePDLOrientation_Land},
        {ePDLLayout_Booklet, ePDLNUpCount_1, ePDLOrientation_Land, ePDLOrientation_Port},
        {ePDLLayout_2in1, ePDLNUpCount_16, ePDLOrientation_Port, ePDLOrientation_Land},
        {ePDLLayout_None, ePDLNUpCount_1, static_cast<ePDLOrientation>(5), 5},
        {ePDLLayout_2Repeat, ePDLNUpCount_1, static_cast<ePDLOrientation>(5), ePDLOrientation_Port},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PDGetFinalOrientation(c.layout, c.pagesPerSheet, c.orientation), c.expected)
            << int{c.layout} << "/" << int{c.pagesPerSheet} << "/" << int{c.orientation};
    }
}

// ---- Final page size --------------------------------------------------------

// The twelve inputs of a final page size and what it must give.
struct FinalCase {
    const char* name;
    int pageSize;
    unsigned int customWidth;
    unsigned int customHeight;
    const char* pageSizeName;
    int target;
    unsigned int targetWidth;
    unsigned int targetHeight;
    const char* targetName;
    int layout;
    int pagesPerSheet;
    int orientation;
    int binding;
    uint32_t expectedPageSize;
    uint32_t expectedWidth;
    uint32_t expectedHeight;
    const char* expectedName;
    uint32_t expectedFeedDirection;
    uint32_t expectedOrientation;
};

// Being constexpr is what allows these ints in a braced conversion to uint32_t further down; a
// run-time int there would be a narrowing error.
constexpr int kCustom = ePDLPageSize_Custom;
constexpr int kCustomTarget = ePDLTargetPaperSize_Custom;

// Casts the ints back to their enums without any range check, so odd values reach
// PDGetFinalPageSize as given.
PDFinalPageSize Compute(const FinalCase& c) {
    return PDGetFinalPageSize(Page(c.pageSize), c.customWidth, c.customHeight, c.pageSizeName,
                              Target(c.target), c.targetWidth, c.targetHeight, c.targetName,
                              static_cast<ePDLLayout>(c.layout), static_cast<ePDLNUpCount>(c.pagesPerSheet),
                              static_cast<ePDLOrientation>(c.orientation),
                              static_cast<ePDLBinding>(c.binding));
}

void ExpectFinal(const FinalCase& c) {
    const PDFinalPageSize result = Compute(c);
    EXPECT_EQ(result.pageSize, c.expectedPageSize) << c.name;
    EXPECT_EQ(result.width, c.expectedWidth) << c.name;
    EXPECT_EQ(result.height, c.expectedHeight) << c.name;
    // Compares the text and not the pointers. The expected name is an empty string when there is
    // none, so the result's name must always be readable, even if null was passed in.
    EXPECT_STREQ(result.name, c.expectedName) << c.name;
    EXPECT_EQ(result.feedDirection, c.expectedFeedDirection) << c.name;
    EXPECT_EQ(result.orientation, c.expectedOrientation) << c.name;
}

// The shorter side is doubled and the sheet is stored upright: two A4 pages of 210000 by 297000
// give 420000 by 297000, reported as 297000 by 420000, which is A3. The turn itself appears only
// in the orientation.
TEST(FinalPageSize, ImpositionPutsTwoPagesOnATurnedSheet) {
    // Two A5 pages reach 2 * 148000 = 296000, which is 1000 short of A4 and within the 1058
    // tolerance. Wide pages share one allowance: 2 * 215080 - 5080 = 425080, exactly the height of
    // wide A3. Subtracting none or two would miss that size. Two wide A5 pages give 301080 and
    // snap to wide A4 at 302080.
    const FinalCase cases[] = {
        {"two A4 pages make an A3 sheet", ePDLPageSize_A4, 0, 0, nullptr, 0, 0, 0, nullptr, ePDLLayout_2in1,
         ePDLNUpCount_1, ePDLOrientation_Port, ePDLBinding_Left, ePDLPageSize_A3, 297000, 420000, "", 1,
         ePDLOrientation_Land},
        {"two A5 pages snap to A4", ePDLPageSize_A5, 0, 0, nullptr, 0, 0, 0, nullptr, ePDLLayout_2in1,
         ePDLNUpCount_1, ePDLOrientation_Port, ePDLBinding_Left, ePDLPageSize_A4, 210000, 297000, "", 1,
         ePDLOrientation_Land},
        {"two wide A4 pages keep one allowance", ePDLPageSize_JVA4W, 0, 0, nullptr, 0, 0, 0, nullptr,
         ePDLLayout_Booklet, ePDLNUpCount_1, ePDLOrientation_Port, ePDLBinding_Left, ePDLPageSize_JVA3W,
         302080, 425080, "", 1, ePDLOrientation_Land},
        {"two wide A5 pages snap to wide A4", ePDLPageSize_JVA5W, 0, 0, nullptr, 0, 0, 0, nullptr,
         ePDLLayout_2in1, ePDLNUpCount_1, ePDLOrientation_Land, ePDLBinding_Left, ePDLPageSize_JVA4W, 215080,
         302080, "", 2, ePDLOrientation_Port},
        {"a layout beyond the list counts as none", ePDLPageSize_A4, 0, 0, nullptr, 0, 0, 0, nullptr, 6,
         ePDLNUpCount_1, ePDLOrientation_Port, ePDLBinding_Left, ePDLPageSize_A4, 210000, 297000, "", 2,
         ePDLOrientation_Port},
        {"a custom page in a layout loses its name", kCustom, 100000, 120000, "Flyer", 0, 0, 0, nullptr,
         ePDLLayout_2in1, ePDLNUpCount_1, ePDLOrientation_Port, ePDLBinding_Left, kCustom, 120000, 200000, "",
         1, ePDLOrientation_Land},
    };
    for (const auto& c : cases) {
        ExpectFinal(c);
    }
}

// A custom sheet becomes a standard size when both sides lie within 1058 micrometres of it, in
// either orientation. The limit is inclusive: 211058 - 210000 = 1058 still snaps to A4, while
// 211059 stays custom and keeps its name.
TEST(FinalPageSize, CustomSheetsSnapToNearStandardSizes) {
    // An exact turned match keeps the given 279400 by 215900, but a near one such as 279000 by
    // 216000 is replaced by the upright table extent. The page of 215500 by 302000 is only 420 and
    // 80 away from wide A4 and still stays custom, because wide sizes are considered only for wide
    // pages.
    const FinalCase cases[] = {
        {"equal distance: 9x11 wins over the later Letter tab", kCustom, 228500, 279400, nullptr, 0, 0, 0,
         nullptr, ePDLLayout_None, ePDLNUpCount_1, ePDLOrientation_Port, ePDLBinding_Left, ePDLPageSize_9x11,
         228600, 279400, "", 2, ePDLOrientation_Port},
        {"turned Letter matches exactly and stays turned", kCustom, 279400, 215900, nullptr, 0, 0, 0, nullptr,
         ePDLLayout_None, ePDLNUpCount_1, ePDLOrientation_Port, ePDLBinding_Left, ePDLPageSize_Letter, 279400,
         215900, "", 2, ePDLOrientation_Port},
        {"near turned Letter takes the table orientation", kCustom, 279000, 216000, nullptr, 0, 0, 0, nullptr,
         ePDLLayout_None, ePDLNUpCount_1, ePDLOrientation_Port, ePDLBinding_Left, ePDLPageSize_Letter, 215900,
         279400, "", 2, ePDLOrientation_Port},
        {"just within a 24th of an inch", kCustom, 211058, 297000, nullptr, 0, 0, 0, nullptr, ePDLLayout_None,
         ePDLNUpCount_1, ePDLOrientation_Port, ePDLBinding_Left, ePDLPageSize_A4, 210000, 297000, "", 2,
         ePDLOrientation_Port},
        {"just beyond a 24th of an inch keeps the name", kCustom, 211059, 297000, "Report", 0, 0, 0, nullptr,
         ePDLLayout_None, ePDLNUpCount_1, ePDLOrientation_Port, ePDLBinding_Left, kCustom, 211059, 297000,
         "Report", 2, ePDLOrientation_Port},
        {"a plain custom page never snaps to a wide size", kCustom, 215500, 302000, nullptr, 0, 0, 0, nullptr,
         ePDLLayout_None, ePDLNUpCount_1, ePDLOrientation_Port, ePDLBinding_Left, kCustom, 215500, 302000, "",
         2, ePDLOrientation_Port},
        {"a standard page ignores the custom extent", ePDLPageSize_A4, 1, 2, "ignored", 0, 0, 0, nullptr,
         ePDLLayout_None, ePDLNUpCount_1, ePDLOrientation_Port, ePDLBinding_Left, ePDLPageSize_A4, 210000,
         297000, "", 2, ePDLOrientation_Port},
    };
    for (const auto& c : cases) {
        ExpectFinal(c);
    }
}

// A chosen target replaces the extent worked out from the page and layout, but the layout still
// turns the orientation: the first row prints on A4 and ends in landscape with feed direction 1.
TEST(FinalPageSize, TargetPaperIsTheSheet) {
    // Custom targets are never snapped, so 210000 by 297000 stays custom with feed direction 0 and
    // does not become A4. The name comes from the target and never from the page, and a null name
    // gives an empty string.
    const FinalCase cases[] = {
        {"standard target whatever the layout", ePDLPageSize_A3, 0, 0, nullptr, ePDLTargetPaperSize_A4, 1, 1,
         nullptr, ePDLLayout_2in1, ePDLNUpCount_1, ePDLOrientation_Port, ePDLBinding_Left, ePDLPageSize_A4,
         210000, 297000, "", 1, ePDLOrientation_Land},
        {"custom target equal to A4 stays custom", ePDLPageSize_A4, 0, 0, "page name", kCustomTarget, 210000,
         297000, "Target paper", ePDLLayout_None, ePDLNUpCount_1, ePDLOrientation_Port, ePDLBinding_Left,
         kCustom, 210000, 297000, "Target paper", 0, ePDLOrientation_Port},
        {"custom target without a name", ePDLPageSize_A4, 0, 0, nullptr, kCustomTarget, 300000, 400000,
         nullptr, ePDLLayout_None, ePDLNUpCount_1, ePDLOrientation_Port, ePDLBinding_Left, kCustom, 300000,
         400000, "", 0, ePDLOrientation_Port},
        {"target beyond the list counts as custom", ePDLPageSize_A4, 0, 0, nullptr, 40, 300000, 400000, "Odd",
         ePDLLayout_None, ePDLNUpCount_1, ePDLOrientation_Port, ePDLBinding_Left, kCustom, 300000, 400000,
         "Odd", 0, ePDLOrientation_Port},
    };
    for (const auto& c : cases) {
        ExpectFinal(c);
    }
}

// The direction depends on the orientation after turning, not on the one passed in. Portrait gives
// 2 with left and 1 with top binding; landscape swaps these, with right binding giving 1 as well.
TEST(FinalPageSize, FeedDirectionFollowsOrientationAndBinding) {
    // Values outside the lists give direction 0 and do not fail. An unknown number of pages per
    // sheet also makes the resulting orientation 2, which is neither portrait nor landscape, even
    // though the input was portrait.
    const FinalCase cases[] = {
        {"portrait, top binding", ePDLPageSize_A4, 0, 0, nullptr, 0, 0, 0, nullptr, ePDLLayout_None,
         ePDLNUpCount_1, ePDLOrientation_Port, ePDLBinding_Top, ePDLPageSize_A4, 210000, 297000, "", 1,
         ePDLOrientation_Port},
        {"landscape, top binding", ePDLPageSize_A4, 0, 0, nullptr, 0, 0, 0, nullptr, ePDLLayout_None,
         ePDLNUpCount_1, ePDLOrientation_Land, ePDLBinding_Top, ePDLPageSize_A4, 210000, 297000, "", 2,
         ePDLOrientation_Land},
        {"landscape, right binding", ePDLPageSize_A4, 0, 0, nullptr, 0, 0, 0, nullptr, ePDLLayout_None,
         ePDLNUpCount_1, ePDLOrientation_Land, ePDLBinding_Right, ePDLPageSize_A4, 210000, 297000, "", 1,
         ePDLOrientation_Land},
        {"binding beyond the list", ePDLPageSize_A4, 0, 0, nullptr, 0, 0, 0, nullptr, ePDLLayout_None,
         ePDLNUpCount_1, ePDLOrientation_Port, 3, ePDLPageSize_A4, 210000, 297000, "", 0,
         ePDLOrientation_Port},
        {"orientation beyond the list", ePDLPageSize_A4, 0, 0, nullptr, 0, 0, 0, nullptr, ePDLLayout_None,
         ePDLNUpCount_1, 2, ePDLBinding_Left, ePDLPageSize_A4, 210000, 297000, "", 0, 2},
        {"pages per sheet beyond the list", ePDLPageSize_A4, 0, 0, nullptr, 0, 0, 0, nullptr, ePDLLayout_None,
         7, ePDLOrientation_Port, ePDLBinding_Left, ePDLPageSize_A4, 210000, 297000, "", 0, 2},
    };
    for (const auto& c : cases) {
        ExpectFinal(c);
    }
}

TEST(FinalPageSize, LongNameIsCutWithoutSplittingACharacter) {
    // 126 bytes of text and a two-byte character: only the text fits 127 bytes
    const std::string text(126, 'a');
    // The name is 128 bytes long, one more than fits. Cutting at byte 127 would keep the first
    // half of the last character and leave invalid UTF-8, so the whole character has to go.
    const std::string longName = text + "\xC3\xA9";
    const PDFinalPageSize result =
        PDGetFinalPageSize(Page(kCustom), 100000, 100000, longName.c_str(), ePDLTargetPaperSize_Auto, 0, 0,
                           nullptr, ePDLLayout_None, ePDLNUpCount_1, ePDLOrientation_Port, ePDLBinding_Left);
    EXPECT_EQ(std::string(result.name), text);
    // The last byte of the buffer must be zero even when the cut name ends earlier, so reading the
    // name can never run past the array.
    EXPECT_EQ(result.name[sizeof(result.name) - 1], '\0');
}

// The page and the target get different extents and names, so a field read from the wrong place
// shows up in the result.
TEST(FinalPageSize, OfARecordReadsItsTwelveFields) {
    PDCoreData record;
    record.PageSize.Set(ePDLPageSize_Custom);
    record.CustomPageSizeWidth.Set(148000);
    record.CustomPageSizeHeight.Set(210000);
    record.PageSizeName.Set("Half sheet");
    record.TargetPaperSize.Set(ePDLTargetPaperSize_Custom);
    record.CustomTargetPaperSizeWidth.Set(250000);
    record.CustomTargetPaperSizeHeight.Set(350000);
    record.TargetPaperSizeName.Set("Poster");
    record.Layout.Set(ePDLLayout_None);
    record.NUpCount.Set(ePDLNUpCount_2);
    record.Orientation.Set(ePDLOrientation_Port);
    record.Binding.Set(ePDLBinding_Top);

    // A custom target: its extent and name
    PDFinalPageSize result = PDGetFinalPageSize(record);
    EXPECT_EQ(result.pageSize, uint32_t{kCustom});
    EXPECT_EQ(result.width, 250000u);
    EXPECT_EQ(result.height, 350000u);
    EXPECT_STREQ(result.name, "Poster");
    EXPECT_EQ(result.orientation, uint32_t{ePDLOrientation_Land});

    // No target: the custom page, which is exactly A5
    record.TargetPaperSize.Set(ePDLTargetPaperSize_Auto);
    result = PDGetFinalPageSize(record);
    EXPECT_EQ(result.pageSize, uint32_t{ePDLPageSize_A5});
    EXPECT_EQ(result.width, 148000u);
    EXPECT_EQ(result.height, 210000u);
    // The size is now reported as A5, yet the custom page keeps its name. A page that was standard
    // from the start loses it, as does a custom page used in a layout.
    EXPECT_STREQ(result.name, "Half sheet");
    EXPECT_EQ(result.feedDirection, 2u);  // landscape, top binding
}

// ---- Locale defaults --------------------------------------------------------

struct UnitCase {
    const char* system;
    ePDLMeasureUnit unit;
    ePDLPageSize pageSize;
};

// The comparison covers the whole string and is case-sensitive. Anything else, including an empty
// answer from the system, falls back to imperial and Letter, so a different spelling of metric
// would change the default paper.
TEST(LocaleDefaults, OnlyExactlyMetricIsMetric) {
    const UnitCase cases[] = {
        {"Metric", ePDLMeasureUnit_Metric, ePDLPageSize_A4},
        {"U.S.", ePDLMeasureUnit_Imperial, ePDLPageSize_Letter},
        {"U.K.", ePDLMeasureUnit_Imperial, ePDLPageSize_Letter},
        {"metric", ePDLMeasureUnit_Imperial, ePDLPageSize_Letter},
        {"Metric ", ePDLMeasureUnit_Imperial, ePDLPageSize_Letter},
        {"", ePDLMeasureUnit_Imperial, ePDLPageSize_Letter},
    };
    for (const auto& c : cases) {
        const ePDLMeasureUnit unit = PDMeasuringUnitFor(c.system);
        EXPECT_EQ(unit, c.unit) << '"' << c.system << '"';
        EXPECT_EQ(PDPageSizeForMeasuringUnit(unit), c.pageSize) << '"' << c.system << '"';
    }
}

TEST(LocaleDefaults, FollowTheSystemAndAreTheSameForEveryRequester) {
    // The expected value is taken from the machine running the test, so the test passes under any
    // regional setting and checks agreement, not a fixed unit.
    const ePDLMeasureUnit expected = PDMeasuringUnitFor(PDSystemMeasurementSystem());
    EXPECT_EQ(PDGetDefaultMeasuringUnit(ePDLDefaultRequester_Core), expected);
    EXPECT_EQ(PDGetDefaultMeasuringUnit(ePDLDefaultRequester_PlatformData), expected);
    EXPECT_EQ(PDGetDefaultPageSize(ePDLDefaultRequester_PlatformData), PDPageSizeForMeasuringUnit(expected));
    EXPECT_EQ(PDGetDefaultPageSize(ePDLDefaultRequester_Core), PDPageSizeForMeasuringUnit(expected));
}

}  // namespace
