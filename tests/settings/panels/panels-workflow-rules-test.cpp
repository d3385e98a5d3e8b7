// What the workflow page decides without a window: the secret-store
// buttons' bits and the short host name.
#include "settings/panels/panels-workflow-rules.h"

#include <gtest/gtest.h>

#include "settings/model/model-listeners.h"

namespace {

TEST(KeychainButtonBits, HiddenWithoutTheSettingOrWithEnhancedSecurity) {
    struct Case {
        bool keyChain, enhanced, feature;
        uint32_t bits;
    };
    // Enhanced security hides the button even with the setting on, and the feature flag then has
    // no say. The flag counts in the last two rows alone, where it picks enabled or disabled
    // beside the shown bit.
    const Case cases[] = {
        {false, false, true, kSettingFeatureHidden},
        {false, false, false, kSettingFeatureHidden},
        {true, true, true, kSettingFeatureHidden},
        {true, false, true, kSettingFeatureShown | kSettingFeatureEnabled},
        {true, false, false, kSettingFeatureShown | kSettingFeatureDisabled},
    };
    // A failure prints the three flags as words run together, so "truefalsetrue" names the row.
    for (const Case& c : cases)
        EXPECT_EQ(KeychainButtonBits(c.keyChain, c.enhanced, c.feature), c.bits)
            << c.keyChain << c.enhanced << c.feature;
}

TEST(ShortHostName, UpToTheFirstDot) {
    EXPECT_EQ(ShortHostName("press-room.example.net"), "press-room");
    EXPECT_EQ(ShortHostName("press-room"), "press-room");
    EXPECT_EQ(ShortHostName(""), "");
    // The dot comes first, so nothing is left before it and the result is empty, not the whole
    // name.
    EXPECT_EQ(ShortHostName(".local"), "");
}

}  // namespace
