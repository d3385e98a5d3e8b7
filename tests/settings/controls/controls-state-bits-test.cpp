// What the notification bits decide for a window's enabled and shown state.
#include <gtest/gtest.h>

#include "settings/controls/controls-state-bits.h"

namespace {

// A table pairs sets of notification bits with the enable and show decisions they must give, and
// one test runs the table through DecideControlState. The two decisions are compared separately,
// so bits that concern one state must come out as kLeave for the other. The short names L, On and
// Off keep the table rows readable.
constexpr StateChange L = StateChange::kLeave, On = StateChange::kOn, Off = StateChange::kOff;

struct BitsCase {
    const char* meaning;
    uint32_t bits;
    StateChange enable;
    StateChange show;
};

// In the group-field row 640 is 512 + 128, the shown and enabled feature bits, so they outweigh
// 2048 and 32 in the same value.
const BitsCase kCases[] = {
    {"value changed alone decides nothing", 1, L, L},
    {"feature disabled alone disables", 32, Off, L},
    {"feature disabled and enabled together enable", 32 | 128, On, L},
    {"feature enabled enables", 128, On, L},
    {"value disabled means the feature is available", 16, On, L},
    {"value enabled enables", 64, On, L},
    {"feature disabled beats a value bit", 32 | 16, Off, L},
    {"feature hidden alone hides", 2048, L, Off},
    {"feature hidden and shown together show", 2048 | 512, L, On},
    {"value shown shows", 256, L, On},
    {"value hidden shows the feature", 1024, L, On},
    {"a group field without news counts as shown and enabled", 32 | 2048 | 640, On, On},
    {"disabled and hidden in one pass", 32 | 2048 | 1, Off, Off},
    {"no bits", 0, L, L},
};

TEST(ControlStateBits, DecisionsOfTheBitSets) {
    for (const BitsCase& c : kCases) {
        const ControlStateDecision d = DecideControlState(c.bits);
        EXPECT_EQ(d.enable, c.enable) << c.meaning;
        EXPECT_EQ(d.show, c.show) << c.meaning;
    }
}

}  // namespace
