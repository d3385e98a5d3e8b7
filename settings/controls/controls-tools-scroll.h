// The arithmetic of the page-button bar, apart from its window: how far its
// row of buttons may scroll, one button at a time, and which arrow has more
// to show.
#pragma once

// The row as the bar shows it, in pixels.
struct ToolsRow {
    int rowWidth = 0;   // the whole row of buttons
    int viewWidth = 0;  // the part of it the bar shows
    int pitch = 0;      // one button with the space around it: one scroll step
};

// The greatest start, in steps, at which the row's end is in view: 0 when
// the whole row fits or there is no pitch.
int LastToolsStart(const ToolsRow& row);

// start moved by steps, kept between 0 and LastToolsStart.
int ToolsStartAfter(const ToolsRow& row, int start, int steps);

struct ToolsArrows {
    bool shown = false;        // both arrows: the row is wider than the room
    bool prevEnabled = false;  // buttons are hidden on the left
    bool nextEnabled = false;  // buttons are hidden on the right
    bool operator==(const ToolsArrows& o) const {
        return shown == o.shown && prevEnabled == o.prevEnabled && nextEnabled == o.nextEnabled;
    }
};

// The arrows at start, for a row in a dialog offering roomWidth pixels to
// the bar and its arrows. A hidden arrow is never enabled.
ToolsArrows ToolsArrowStates(const ToolsRow& row, int start, int roomWidth);
