/*
 * Works on plain numbers: LastToolsStart sets the upper limit that the other two functions clamp
 * to or compare with.
 */
#include "settings/controls/controls-tools-scroll.h"

#include <algorithm>

int LastToolsStart(const ToolsRow& row) {
    const int hidden = row.rowWidth - row.viewWidth;
    if (hidden <= 0 || row.pitch <= 0) return 0;
    // Rounds up: 100 hidden pixels at a pitch of 30 need 129 / 30 = 4 steps.
    return (hidden + row.pitch - 1) / row.pitch;
}

int ToolsStartAfter(const ToolsRow& row, int start, int steps) {
    return std::clamp(start + steps, 0, LastToolsStart(row));
}

ToolsArrows ToolsArrowStates(const ToolsRow& row, int start, int roomWidth) {
    ToolsArrows arrows;
    arrows.shown = row.rowWidth > roomWidth;
    if (!arrows.shown) return arrows;
    arrows.prevEnabled = start > 0;
    arrows.nextEnabled = start < LastToolsStart(row);
    return arrows;
}
