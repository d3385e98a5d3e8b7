// The binder of a spin control: a number feature in its unit.
#pragma once

#include "settings/controls/controls-binder-base.h"
#include "settings/controls/controls-numbers.h"
#include "settings/controls/controls-spin.h"

// ---------------------------------------------------------------------------
// Spin control.
// ---------------------------------------------------------------------------

template <class T>
void OnSpinCtrlNotify(void* target, PDVCallbackData* data, uint32_t bits, uint32_t /*value*/) {
    PDVSpinCtrl* spin = ListenerControl<PDVSpinCtrl>(target);
    if (!spin) return;
    auto* binder = dynamic_cast<SettingBinder<T>*>(data);
    // Value bits fall through FollowFeatureState without effect, since a number has no per-value
    // state; the caption and the unit label are shown and hidden with the control.
    if (bits != kSettingChanged) {
        FollowFeatureState(spin, bits, {spin->GetCompanion(), spin->GetUnitLabel()});
        return;
    }
    if (!binder) return;
    const int stored = static_cast<int>(binder->field->Get());
    // When the change came from this control, the setter's pass arrives here with the value
    // already shown, and the comparison leaves the control untouched.
    if (spin->GetValue() != stored) spin->SetValue(stored, false);
}

template <class T>
void OnSpinCtrlChanged(wxEvtHandler* /*receiver*/, wxEvent& event, PDVCallbackData* data) {
    event.Skip();
    auto* spin = dynamic_cast<PDVSpinCtrl*>(event.GetEventObject());
    auto* binder = dynamic_cast<SettingBinder<T>*>(data);
    if (!spin || !binder || !binder->app) return;
    // The value is read from the control, not from the event, and is passed on in the field's
    // stored unit, without applying the divisor.
    binder->app->template SetFeature<T>(static_cast<typename T::tConstParameter>(spin->GetValue()));
}

// What a spin control shows of a field: its value when the descriptor's
// range holds it (compared in the field's own width and signedness), else
// the descriptor's default.
template <class T>
int SpinValueOfField(const T& field, const typename T::tDescriptor& descriptor) {
    using Value = typename T::tDescriptor::tValue;
    const auto stored = static_cast<Value>(field.Get());
    // With a range of 10 to 100 and a default of 50, a stored 70 gives 70 and a stored 0 gives 50;
    // the field itself is not corrected.
    return static_cast<int>(descriptor.Contains(stored) ? stored : descriptor.defaultValue);
}

// The control holds what it would show of the field.
template <class T>
bool SpinCtrlShowsField(wxWindow& control, const PDVCallbackData& data) {
    auto* spin = dynamic_cast<PDVSpinCtrl*>(&control);
    auto* binder = dynamic_cast<const SettingBinder<T>*>(&data);
    // The binder carries no descriptor, so the check takes the feature's own; it agrees with the
    // binding only if that has the same range and default.
    return spin && binder && spin->GetValue() == SpinValueOfField(*binder->field, T::Descriptor());
}

template <class T>
void BindSpinCtrlToSetting(PDVSpinCtrl& spin, T& field, const typename T::tDescriptor& descriptor,
                           PrinterDriverApp* app, wxWindow* label, wxWindow* unitLabel, int32_t unitTextId,
                           int32_t stepDivisor, int32_t minDecimals, int32_t maxDecimals) {
    spin.SetCompanions(label, unitLabel);
    // Widening first keeps a large unsigned limit positive: 4294967295 cast straight to int32_t
    // would turn into -1.
    spin.SetRange(ClampToInt32(static_cast<int64_t>(descriptor.minimum)),
                  ClampToInt32(static_cast<int64_t>(descriptor.maximum)));
    // A descriptor with divisor 0 counts as unscaled, so 1 is passed.
    spin.SetDisplayParameters(descriptor.divisor ? static_cast<int>(descriptor.divisor) : 1,
                              static_cast<int>(descriptor.defaultValue), stepDivisor, stepDivisor, minDecimals,
                              maxDecimals, 0);
    spin.SetValue(SpinValueOfField(field, descriptor), false);
    if (app && label) app->RegisterLabel(label, static_cast<int32_t>(descriptor.title));
    if (app && unitLabel) app->RegisterLabel(unitLabel, unitTextId);
    // The binder holds plain pointers, so field and app must outlive the binding.
    auto* binder = new SettingBinder<T>(&field, app);
    spin.SetShownCheck(&SpinCtrlShowsField<T>, *binder);
    // The cast selects PDVBinding's Bind rather than the toolkit's event Bind of the same name.
    static_cast<PDVBinding&>(spin).Bind(app, &field, &spin, &OnSpinCtrlNotify<T>, &OnSpinCtrlChanged<T>, binder);
}
