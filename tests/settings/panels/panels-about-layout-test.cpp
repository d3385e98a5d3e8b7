// The About page's version text, enlarged logo height and band.
#include <gtest/gtest.h>

#include "settings/panels/panels-about-layout.h"

namespace {

TEST(AboutLayout, VersionTextIsTheVersionAndTheTablesMark) {
    EXPECT_EQ(AboutVersionText("US - 129"), "2.0.272 / US - 129");
    EXPECT_EQ(AboutVersionText("DE - 129"), "2.0.272 / DE - 129");
    EXPECT_EQ(AboutVersionText(""), "2.0.272") << "no mark, no separator";
}

TEST(AboutLayout, LogoHeightKeepsTheAspectRoundedHalfUp) {
    struct Case {
        int logoWidth, logoHeight, width, height;
    };
    const Case cases[] = {
        {700, 470, 700, 470}, {700, 470, 1400, 940}, {700, 470, 826, 555},  // 554.6
        {4, 3, 6, 5},                                                          // 4.5 rounds up
        {0, 470, 826, 470},                                                    // no width: as it is
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaledLogoHeight(c.logoWidth, c.logoHeight, c.width), c.height) << c.logoWidth << "x" << c.width;
}

TEST(AboutLayout, BandBeginsOneLabelHeightAboveTheHighestLabel) {
    // The version 20 high at 300, the legal lines 15 high at 280 and 300.
    EXPECT_EQ(AboutBandTop({{300, 20}, {280, 15}, {300, 15}}), 265);
    EXPECT_EQ(AboutBandTop({{300, 20}}), 280);
    EXPECT_EQ(AboutBandTop({}), 0);
}

}  // namespace
