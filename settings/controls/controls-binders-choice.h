// The binder of a choice: one item per value the feature offers.
#pragma once

#include <algorithm>
#include <cstring>

#include "settings/controls/controls-binder-base.h"
#include "settings/controls/controls-choice.h"

// ---------------------------------------------------------------------------
// Choice.
// ---------------------------------------------------------------------------

// The item of the field's current value, by value or by key.
template <class T>
int FindItemOfField(const PDVChoice& choice, const T& field) {
    if constexpr (kIsTextFeature<T>)
        return choice.FindItemByKey(field.Get());
    else
        return choice.FindItemByValue(static_cast<int>(field.Get()));
}

// Follows every bit but the value change on choice: values and the whole
// feature disabled, enabled, shown and hidden (a choice in manual mode
// ignores the enabling bits). With the pass and the choice's field, the
// whole feature enabled or shown leaves alone the values that the same
// pass disables or hides again.
inline void ApplyChoiceStateBit(PDVChoice& choice, uint32_t bits, int value, const PrinterDriverState* pass = nullptr,
                                const void* field = nullptr) {
    const bool manual = choice.IsManual();
    const auto disabledLater = [pass, field](int v) {
        return pass && pass->IsValueDisabledInPass(field, static_cast<uint32_t>(v));
    };
    const auto hiddenLater = [pass, field](int v) {
        return pass && pass->IsValueHiddenInPass(field, static_cast<uint32_t>(v));
    };
    switch (bits) {
        case kSettingValueDisabled:
            if (!manual) choice.DisableValue(value);
            return;
        case kSettingValueEnabled:
            if (!manual) choice.EnableValue(value);
            return;
        case kSettingFeatureDisabled:
            if (!manual) choice.Enable(false);
            return;
        case kSettingFeatureEnabled:
            if (manual) return;
            choice.EnableAllValues(disabledLater);
            choice.Enable(true);
            return;
        case kSettingValueShown:
            choice.RestoreValue(value);
            return;
        case kSettingValueHidden:
            choice.RemoveValue(value);
            return;
        case kSettingFeatureShown:
            choice.RestoreAllValues(hiddenLater);
            ShowAndRelayout(&choice, true, {choice.GetCompanion()});
            return;
        case kSettingFeatureHidden:
            ShowAndRelayout(&choice, false, {choice.GetCompanion()});
            return;
        default:
            return;
    }
}

template <class T>
void OnChoiceNotify(void* target, PDVCallbackData* data, uint32_t bits, uint32_t value) {
    PDVChoice* choice = ListenerControl<PDVChoice>(target);
    if (!choice) return;
    auto* binder = dynamic_cast<SettingBinder<T>*>(data);
    if (bits != kSettingChanged) {
        if (binder)
            ApplyChoiceStateBit(*choice, bits, static_cast<int>(value), binder->app, binder->field);
        else
            ApplyChoiceStateBit(*choice, bits, static_cast<int>(value));
        return;
    }
    if (!binder) return;
    const int item = FindItemOfField(*choice, *binder->field);
    if (item >= 0) choice->SetSelection(item);
}

template <class T>
void OnChoiceChanged(wxEvtHandler* /*receiver*/, wxEvent& event, PDVCallbackData* data) {
    event.Skip();
    auto* choice = dynamic_cast<PDVChoice*>(event.GetEventObject());
    auto* binder = dynamic_cast<SettingBinder<T>*>(data);
    if (!choice || !binder || !binder->app) return;
    const int selected = choice->GetSelection();
    const PDVChoiceItemData* item = choice->ItemData(selected);
    if (!item) return;

    // An unavailable value goes back to the stored one and never reaches
    // the setter.
    if (choice->IsValueDisabled(item->value)) {
        choice->SetSelection(FindItemOfField(*choice, *binder->field));
        return;
    }
    if constexpr (kIsTextFeature<T>)
        binder->app->template SetFeature<T>(item->key.c_str());
    else
        binder->app->template SetFeature<T>(static_cast<typename T::tConstParameter>(item->value));
}

// The choice selects the item of the field's value.
template <class T>
bool ChoiceShowsField(wxWindow& control, const PDVCallbackData& data) {
    auto* choice = dynamic_cast<PDVChoice*>(&control);
    auto* binder = dynamic_cast<const SettingBinder<T>*>(&data);
    return choice && binder && choice->GetSelection() == FindItemOfField(*choice, *binder->field);
}

// Companion, fill with the field's value selected, and the binding.
template <class T>
void BindChoiceToSetting(PDVChoice& choice, T& field, const PDLFeature& descriptor, PrinterDriverApp* app,
                         wxWindow* label) {
    choice.SetCompanion(label, app, descriptor.title);
    if constexpr (kIsTextFeature<T>)
        choice.FillFromFeatureByKey(descriptor, app, field.Get());
    else
        choice.FillFromFeature(descriptor, app, field.Get());
    auto* binder = new SettingBinder<T>(&field, app);
    choice.SetShownCheck(&ChoiceShowsField<T>, *binder);
    static_cast<PDVBinding&>(choice).Bind(app, &field, &choice, &OnChoiceNotify<T>, &OnChoiceChanged<T>, binder);
}
