/*
 * Runs ten fold kinds through a default-constructed record and checks that per-page settings and
 * tabs get the same answer: the table's value under sorted output, and a refusal under group
 * collation whatever the fold.
 */
#include "constraints/constraints-general.h"

#include <gtest/gtest.h>

namespace {

struct FoldCase {
    uint8_t fold;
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

        record.Collate.Set(ePDLCollate_Sort);
        // Unary plus promotes the uint8_t to int, so a failure prints the fold's number instead of
        // a character.
        EXPECT_EQ(ArePerPageSettingsGenerallyAllowed(record), c.allowsWithSortedOutput) << +c.fold;
        EXPECT_EQ(AreTabsGenerallyAllowed(record), c.allowsWithSortedOutput) << +c.fold;

        record.Collate.Set(ePDLCollate_Group);
        EXPECT_FALSE(ArePerPageSettingsGenerallyAllowed(record)) << +c.fold;
        EXPECT_FALSE(AreTabsGenerallyAllowed(record)) << +c.fold;
    }
}

}  // namespace
