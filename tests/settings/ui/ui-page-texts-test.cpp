// Page lists to and from a text field's text.
#include <gtest/gtest.h>

#include "settings/ui/ui-page-texts.h"

namespace {

// Checks that page ranges become field text and that typed text is filtered, parsed and written
// back in normal form, so "7 - 3" returns as "3-7".
TEST(PageTexts, RangesToText) {
    PDPageRangeList list{PDPageRange(1, 3), PDPageRange(5, 5)};
    EXPECT_EQ(PDRangesToWxString(list), "1-3,5");
    EXPECT_EQ(PDRangesToWxString({}), "");
}

TEST(PageTexts, TypedTextIsFilteredBeforeItIsParsed) {
    const struct {
        const char* typed;
        const char* normalised;
    } cases[] = {
        {"1-3, x5", "1-3,5"},
        {"7 - 3 ;; 9", "3-7,9"},
        {"abc", ""},
    };
    for (const auto& c : cases) {
        PDPageRangeList ranges;
        EXPECT_EQ(PDValidatePagesWxString(c.typed, &ranges, 4294967295u), c.normalised) << c.typed;
    }
    // The list of ranges is optional: with null the normalised text is still returned.
    EXPECT_EQ(PDValidatePagesWxString("2,4", nullptr, 4294967295u), "2,4");
}

}  // namespace
