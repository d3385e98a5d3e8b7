// What the setting notification bits mean for a window: enable or disable
// it, show or hide it, or leave either alone.
#pragma once

#include <cstdint>

enum class StateChange : int8_t { kLeave = 0, kOn = 1, kOff = 2 };

struct ControlStateDecision {
    StateChange enable = StateChange::kLeave;
    StateChange show = StateChange::kLeave;
    bool operator==(const ControlStateDecision& o) const { return enable == o.enable && show == o.show; }
};

// The decision for bits: a feature disabled (32) without it being enabled
// (128) disables; otherwise 128, or any value-level enable or disable bit
// (a value-level bit means the feature as a whole is available), enables.
// The same for hidden (2048) against shown (512) and the value bits 256 and
// 1024. Other bits decide nothing.
ControlStateDecision DecideControlState(uint32_t bits);
