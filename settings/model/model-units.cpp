// The measuring unit, the weight unit, the Keychain choice and the length
// controls that follow the measuring unit.
#include "settings/model/model-units.h"

#include <algorithm>

#include "settings/model/model-state.h"
#include "record/record-paper.h"
#include "settings/model/model-config-file.h"

namespace {

// Writes value under key, or deletes the entry when value is the setting's
// default: a default is never pinned in the file.
void WriteSettingUnlessDefault(const wxString& key, uint8_t value, uint8_t fallback) {
    wxConfigBase* config = GetAppConfig();
    if (value == fallback) {
        // Passing false keeps the enclosing group in the configuration even when this was its last
        // entry; wxConfig would otherwise delete the emptied group too.
        config->DeleteEntry(key, false);
        return;
    }
    config->Write(key, static_cast<long>(value));
}

}  // namespace

uint32_t ImperialScale(int32_t metricScale) {
    // Computed in double because the product can exceed 32 bits. The clamp has to come before the
    // cast, since converting an out-of-range double to an integer is undefined: 100 gives 2540, 1
    // gives 25 and -5 gives 0.
    const double scaled = static_cast<double>(metricScale) * 25.4;
    return static_cast<uint32_t>(std::clamp(scaled, 0.0, 4294967295.0));
}

void PrinterDriverState::SetMeasuringUnit(uint8_t unit) {
    // Metric is stored first because UpdateUnitControls compares each entry's shown unit with it.
    // The change list goes out last, when the length controls have already been switched.
    Metric = unit;
    // The default comes from a call here, not from a fixed 0 as for the weight unit and the
    // Keychain choice.
    WriteSettingUnlessDefault("Metric", Metric, PDGetDefaultMeasuringUnit(ePDLDefaultRequester_Core));
    UpdateUnitControls();
    ApplyChangeList({{AsField(&Metric)}});
}

void PrinterDriverState::SetWeightUnit(uint8_t unit) {
    Weight = unit;
    WriteSettingUnlessDefault("Weight", Weight, 0);
    ApplyChangeList({{AsField(&Weight)}});
}

void PrinterDriverState::SetKeyChain(uint8_t flag) {
    KeyChain = flag;
    WriteSettingUnlessDefault("KeyChain", KeyChain, 0);
    ApplyChangeList({{AsField(&KeyChain)}});
}

void PrinterDriverState::RegisterUnitControl(UnitControl* control, bool metric, int32_t baseScale,
                                             int32_t metricTextId, const int32_t metricParameters[3],
                                             int32_t imperialTextId, const int32_t imperialParameters[3]) {
    // A null control is ignored, and so is a second registration: the first entry keeps its scale,
    // texts and parameters.
    if (!control) return;
    for (const UnitControlEntry& entry : unitControls_)
        if (entry.control == control) return;

    // The scale divides every value the control shows: a descriptor without
    // a display divisor (0) shows the stored number itself.
    if (baseScale == 0) baseScale = 1;
    WatchUnitControl(control);
    // unitShown starts as the unit the control was built in, 0 for metric and 1 for imperial.
    // baseScale is the metric scale in both cases, because the switch to imperial derives its
    // scale from it.
    UnitControlEntry entry{metric ? 0 : 1, baseScale, metricTextId, {}, imperialTextId, {}, control};
    // Both arrays are copied, so they need not outlive this call, but each must hold at least
    // three values.
    std::copy(metricParameters, metricParameters + 3, entry.metricParameters);
    std::copy(imperialParameters, imperialParameters + 3, entry.imperialParameters);
    unitControls_.push_back(entry);
    // The new entry is the last one, so passing its index converts this control alone and leaves
    // the others untouched.
    if (entry.unitShown != Metric) UpdateUnitControls(static_cast<int>(unitControls_.size() - 1));
}

void PrinterDriverState::UpdateUnitControls(int index) {
    std::size_t i = index < 0 ? 0 : static_cast<std::size_t>(index);
    while (i < unitControls_.size()) {
        UnitControlEntry& entry = unitControls_[i];
        if (!entry.control || entry.control->IsBeingDestroyed()) {
            // Erasing moves the next entry into slot i, so a full pass continues without advancing
            // i; advancing would skip that entry.
            unitControls_.erase(unitControls_.begin() + static_cast<std::ptrdiff_t>(i));
            if (index >= 0) return;
            continue;
        }
        if (entry.unitShown == Metric) {
            entry.control->SetUnitLabel(*this, entry.unitShown == 0 ? entry.metricTextId : entry.imperialTextId);
        } else if (entry.unitShown == 0) {
            // baseScale itself is never overwritten, so switching back and forth gathers no
            // rounding error: 100 becomes 2540 and then 100 again.
            entry.control->SetUnit(ImperialScale(entry.baseScale), entry.imperialParameters, *this,
                                   entry.imperialTextId);
            entry.unitShown = 1;
        } else {
            entry.control->SetUnit(static_cast<uint32_t>(entry.baseScale), entry.metricParameters, *this,
                                   entry.metricTextId);
            entry.unitShown = 0;
        }
        if (index >= 0) return;
        ++i;
    }
}

void PrinterDriverState::RemoveUnitControl(const UnitControl* control) {
    unitControls_.erase(std::remove_if(unitControls_.begin(), unitControls_.end(),
                                       [control](const UnitControlEntry& e) { return e.control == control; }),
                        unitControls_.end());
}
