// The binder of a check box: a two-valued feature.
#pragma once

#include "settings/controls/controls-binder-base.h"
#include "settings/controls/controls-check-box.h"

// ---------------------------------------------------------------------------
// Check box.
// ---------------------------------------------------------------------------

// Follows every bit but the value change on box: enabled, disabled, shown
// and hidden. With the pass and the box's field, an enabling bit leaves the
// box alone when the same pass disables a value of the field again.
inline void ApplyCheckBoxStateBit(PDVCheckBox& box, uint32_t bits, const PrinterDriverState* pass = nullptr,
                                  const void* field = nullptr) {
    switch (bits) {
        case kSettingValueDisabled:
        case kSettingFeatureDisabled:
            box.Enable(false);
            return;
        case kSettingValueEnabled:
        case kSettingFeatureEnabled:
            if (pass && pass->IsAnyValueDisabledInPass(field)) return;
            box.Enable(true);
            return;
        case kSettingFeatureShown:
            ShowAndRelayout(&box, true, {box.GetCompanion()});
            return;
        case kSettingFeatureHidden:
            ShowAndRelayout(&box, false, {box.GetCompanion()});
            return;
        default:
            return;
    }
}

template <class T>
void OnCheckBoxNotify(void* target, PDVCallbackData* data, uint32_t bits, uint32_t /*value*/) {
    PDVCheckBox* box = ListenerControl<PDVCheckBox>(target);
    if (!box) return;
    auto* binder = dynamic_cast<CheckBoxSettingBinder<T>*>(data);
    if (bits != kSettingChanged) {
        if (binder)
            ApplyCheckBoxStateBit(*box, bits, binder->app, binder->field);
        else
            ApplyCheckBoxStateBit(*box, bits);
        return;
    }
    if (binder) box->SetValueAndNotify(box->IsCheckedValue(binder->field->Get(), binder->feature), false);
}

template <class T>
void OnCheckBoxChanged(wxEvtHandler* /*receiver*/, wxEvent& event, PDVCallbackData* data) {
    event.Skip();
    auto* box = dynamic_cast<PDVCheckBox*>(event.GetEventObject());
    auto* binder = dynamic_cast<CheckBoxSettingBinder<T>*>(data);
    if (!box || !binder || !binder->app) return;
    binder->app->template SetFeature<T>(
        static_cast<typename T::tConstParameter>(box->ValueForCheckState(box->GetValue(), binder->feature)));
}

// The box is ticked exactly when the field holds a ticked value.
template <class T>
bool CheckBoxShowsField(wxWindow& control, const PDVCallbackData& data) {
    auto* box = dynamic_cast<PDVCheckBox*>(&control);
    auto* binder = dynamic_cast<const CheckBoxSettingBinder<T>*>(&data);
    return box && binder && box->GetValue() == box->IsCheckedValue(binder->field->Get(), binder->feature);
}

template <class T>
void BindCheckBoxToSetting(PDVCheckBox& box, T& field, const PDLFeature& descriptor, PrinterDriverApp* app,
                           wxWindow* label) {
    box.SetCompanionLabel(label);
    box.SetValueAndNotify(box.IsCheckedValue(field.Get(), &descriptor), false);
    if (app) app->RegisterLabel(label ? label : &box, static_cast<int32_t>(descriptor.title));
    auto* binder = new CheckBoxSettingBinder<T>(&field, app, &descriptor);
    box.SetShownCheck(&CheckBoxShowsField<T>, *binder);
    static_cast<PDVBinding&>(box).Bind(app, &field, &box, &OnCheckBoxNotify<T>, &OnCheckBoxChanged<T>, binder);
}


