// Setting binders: one control of a panel tied to one field of the
// settings record, in both directions.
//
// A user's change runs the control's change handler, which calls the
// application's setter of the feature; the setter's notification pass calls
// the control's notify handler once per bit that concerns the field, which
// shows the value, enables, disables, shows or hides the control, or changes
// which values a choice offers. Binding shows the record's value without an
// event, so it never calls a setter.
//
// One binder class and one handler pair per feature and control kind:
// templates over the feature type, one header per control kind
// (controls-binders-*.h); this one holds what they share.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "settings/ui/ui-app.h"
#include "settings/ui/ui-window-utils.h"
#include "settings/controls/controls-binding-interface.h"
#include "settings/controls/controls-state-bits.h"

// The field of feature T and the application whose setter it goes through.
template <class T>
class SettingBinder : public PDVCallbackData {
public:
    SettingBinder(T* boundField, PrinterDriverApp* boundApp) : field(boundField), app(boundApp) {}
    PDVCallbackData* Clone() const override { return new SettingBinder(*this); }
    T* field;
    PrinterDriverApp* app;
};

// The same with the descriptor the check box maps values through.
template <class T>
class CheckBoxSettingBinder : public SettingBinder<T> {
public:
    CheckBoxSettingBinder(T* boundField, PrinterDriverApp* boundApp, const PDLFeature* descriptor)
        : SettingBinder<T>(boundField, boundApp), feature(descriptor) {}
    PDVCallbackData* Clone() const override { return new CheckBoxSettingBinder(*this); }
    const PDLFeature* feature;
};

// True for the features a choice shows by key text rather than by value.
template <class T>
constexpr bool kIsTextFeature = std::is_same_v<typename T::tConstParameter, const char*>;

// The bits of the whole feature on a control that has no per-value state:
// disabled or enabled (the control's own Enable takes its companions along),
// shown or hidden with its companions and a new layout; other bits do
// nothing.
inline void FollowFeatureState(wxWindow* control, uint32_t bits, std::initializer_list<wxWindow*> companions) {
    switch (bits) {
        case kSettingFeatureDisabled:
            control->Enable(false);
            return;
        case kSettingFeatureEnabled:
            control->Enable(true);
            return;
        case kSettingFeatureShown:
            ShowAndRelayout(control, true, companions);
            return;
        case kSettingFeatureHidden:
            ShowAndRelayout(control, false, companions);
            return;
        default:
            return;
    }
}
