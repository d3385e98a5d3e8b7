/*
 * Turns notification bits into two independent answers, enable and show, each staying kLeave when
 * none of its own bits is set.
 */
#include "settings/controls/controls-state-bits.h"

#include "settings/model/model-listeners.h"

ControlStateDecision DecideControlState(uint32_t bits) {
    ControlStateDecision decision;
    // Enabled outranks disabled: with 32 and 128 both set this test fails and kOn follows.
    if ((bits & kSettingFeatureDisabled) && !(bits & kSettingFeatureEnabled))
        decision.enable = StateChange::kOff;
    else if (bits & (kSettingFeatureEnabled | kSettingValueDisabled | kSettingValueEnabled))
        decision.enable = StateChange::kOn;

    if ((bits & kSettingFeatureHidden) && !(bits & kSettingFeatureShown))
        decision.show = StateChange::kOff;
    else if (bits & (kSettingFeatureShown | kSettingValueHidden | kSettingValueShown))
        decision.show = StateChange::kOn;
    return decision;
}
