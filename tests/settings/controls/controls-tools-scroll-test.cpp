// How far the page-button bar scrolls and which arrows have more to show.
#include <gtest/gtest.h>

#include "settings/controls/controls-tools-scroll.h"

namespace {

// Fifteen buttons of 108 pixels, 5 on each side, in a bar of 750 between
// the arrows of an 826-pixel dialog: six and a third buttons in view.
constexpr ToolsRow kDialogRow{15 * 118, 750, 118};
// The room is the width available when no arrows are shown. It decides whether arrows are needed
// at all, while the row's viewWidth, 750 here, is what remains between them.
constexpr int kDialogRoom = 826;

struct StartCase {
    const char* meaning;
    ToolsRow row;
    int start, steps;
    int expected;
};

// The dialog row hides 15 * 118 - 750 = 1020 pixels at start 0. 1020 / 118 is about 8.6 and rounds
// up, so 9 is the last start, and results are held between 0 and 9. The same rounding turns a
// single hidden pixel into one step.
const StartCase kStartCases[] = {
    {"one step right moves one button", kDialogRow, 0, 1, 1},
    {"nine steps bring the last button into view", kDialogRow, 0, 9, 9},
    {"a step past the end stays where the last button is in view", kDialogRow, 9, 1, 9},
    {"many steps right stop at the end", kDialogRow, 3, 40, 9},
    {"one step left", kDialogRow, 5, -1, 4},
    {"steps left stop at the first button", kDialogRow, 2, -5, 0},
    {"a start beyond the end is brought back", kDialogRow, 14, 0, 9},
    {"a row that fits does not move", {500, 750, 118}, 0, 3, 0},
    {"a row exactly as wide as the view does not move", {750, 750, 118}, 0, 1, 0},
    {"one pixel hidden is one step", {751, 750, 118}, 0, 5, 1},
    {"a row without pitch does not move", {1770, 750, 0}, 0, 2, 0},
};

TEST(ToolsScroll, StartsAfterSteps) {
    for (const StartCase& c : kStartCases)
        EXPECT_EQ(ToolsStartAfter(c.row, c.start, c.steps), c.expected) << c.meaning;
}

TEST(ToolsScroll, AtTheLastStartTheWholeLastButtonIsInView) {
    // Worked through, 1770 - 9 * 118 leaves 708 pixels, which fit into 750. One step less leaves
    // 826, which do not, so 9 is the smallest start that suffices.
    const int last = LastToolsStart(kDialogRow);
    const int lastButtonRight = kDialogRow.rowWidth - last * kDialogRow.pitch;
    EXPECT_LE(lastButtonRight, kDialogRow.viewWidth);
    EXPECT_GT(lastButtonRight + kDialogRow.pitch, kDialogRow.viewWidth) << "one step less hides part of it";
}

struct ArrowCase {
    const char* meaning;
    ToolsRow row;
    int start, room;
    ToolsArrows expected;  // shown, left enabled, right enabled
};

// Whether the arrows are shown depends on rowWidth against room: 827 against 826 shows them, 1770
// against 2400 does not. Which one is enabled depends on start: 0 turns off the left arrow, the
// last start turns off the right one.
const ArrowCase kArrowCases[] = {
    {"at the first button only the right arrow has more", kDialogRow, 0, kDialogRoom, {true, false, true}},
    {"in the middle both have more", kDialogRow, 4, kDialogRoom, {true, true, true}},
    {"one step before the end the right arrow still has more", kDialogRow, 8, kDialogRoom, {true, true, true}},
    {"at the end only the left arrow has more", kDialogRow, 9, kDialogRoom, {true, true, false}},
    {"a row that fits the dialog hides both", {1770, 2396, 118}, 0, 2400, {false, false, false}},
    {"a hidden arrow is never enabled, wherever the row stands", {1770, 2396, 118}, 3, 2400, {false, false, false}},
    {"a row one pixel wider than the room shows both", {827, 750, 118}, 0, kDialogRoom, {true, false, true}},
};

TEST(ToolsScroll, ArrowsShowWhatIsHiddenOnTheirSide) {
    for (const ArrowCase& c : kArrowCases) {
        const ToolsArrows a = ToolsArrowStates(c.row, c.start, c.room);
        EXPECT_EQ(a.shown, c.expected.shown) << c.meaning;
        EXPECT_EQ(a.prevEnabled, c.expected.prevEnabled) << c.meaning;
        EXPECT_EQ(a.nextEnabled, c.expected.nextEnabled) << c.meaning;
    }
}

}  // namespace
