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
// templates over the feature type.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "settings/ui/ui-app.h"
#include "settings/ui/ui-validators.h"
#include "settings/ui/ui-window-utils.h"
#include "settings/controls/controls-check-box.h"
#include "settings/controls/controls-choice.h"
#include "settings/controls/controls-numbers.h"
#include "settings/controls/controls-password-ctrl.h"
#include "settings/controls/controls-small.h"
#include "settings/controls/controls-spin.h"
#include "settings/controls/controls-text.h"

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

// ---------------------------------------------------------------------------
// Text control: a text feature shown through its control's validator.
// ---------------------------------------------------------------------------

// The field's text as the control shows it: filtered by its validator.
template <class T>
wxString TextOfField(const T& field, wxWindow& control) {
    return ApplyValidatorFilterUtf8(field.Get(), control.GetValidator());
}

// Whether the UTF-8 form of text differs from the field, compared over the
// field's width.
template <class T>
bool DiffersFromField(const T& field, const wxString& text) {
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return ::strncmp(utf8.data(), field.Get(), T::kWidth) != 0;
}

template <class T>
void OnTextCtrlNotify(void* target, PDVCallbackData* data, uint32_t bits, uint32_t /*value*/) {
    PDVTextCtrl* text = ListenerControl<PDVTextCtrl>(target);
    if (!text) return;
    auto* binder = dynamic_cast<SettingBinder<T>*>(data);
    switch (bits) {
        case kSettingChanged:
        case kSettingValueDisabled:
        case kSettingFeatureDisabled:
            if (binder) text->ChangeValueChecked(TextOfField(*binder->field, *text), false);
            if (bits != kSettingChanged) text->Enable(false);
            return;
        case kSettingValueEnabled:
        case kSettingFeatureEnabled:
            text->Enable(true);
            return;
        case kSettingValueShown:
        case kSettingFeatureShown:
            ShowAndRelayout(text, true, {text->GetCompanion()});
            return;
        case kSettingValueHidden:
        case kSettingFeatureHidden:
            ShowAndRelayout(text, false, {text->GetCompanion()});
            return;
        default:
            return;
    }
}

// Every edit, Return and loss of focus: the text is filtered and cut (with
// the beep when that changed it) and, when long enough, stored; a shorter
// text stays only on screen and the field keeps its last value.
template <class T>
void OnTextCtrlChanged(wxEvtHandler* /*receiver*/, wxEvent& event, PDVCallbackData* data) {
    event.Skip();
    auto* text = dynamic_cast<PDVTextCtrl*>(event.GetEventObject());
    auto* binder = dynamic_cast<SettingBinder<T>*>(data);
    if (!text || !binder || !binder->app) return;
    const FittedText fitted = FitTextToField(text->GetValue(), text->GetValidator(), text->GetMaxLength(), T::kWidth);
    if (fitted.changed) {
        wxBell();
        const long at = text->GetInsertionPoint();
        text->ChangeValue(fitted.text);
        text->SetInsertionPoint(std::min<long>(at, static_cast<long>(fitted.text.length())));
    }
    text->Show(text->IsShown());  // the colour of a text too short
    if (fitted.text.length() < text->GetMinLength()) return;
    if (DiffersFromField(*binder->field, fitted.text))
        binder->app->template SetFeature<T>(fitted.text.utf8_str().data());
}

// The text reads as the field's text, or is an entry too short to be
// stored yet.
template <class T>
bool TextCtrlShowsField(wxWindow& control, const PDVCallbackData& data) {
    auto* text = dynamic_cast<PDVTextCtrl*>(&control);
    auto* binder = dynamic_cast<const SettingBinder<T>*>(&data);
    if (!text || !binder) return false;
    const wxString shown = text->GetValue();
    return shown == TextOfField(*binder->field, *text) || shown.length() < text->GetMinLength();
}

// Companion, limits (the descriptor's, within the field), validator, the
// field's text and the binding.
template <class T>
void BindTextCtrl(PDVTextCtrl& text, T& field, const PDLString& descriptor, PrinterDriverApp* app,
                  wxWindow* label, const wxValidator& validator) {
    text.SetCompanion(label);
    const uint32_t maximum = std::min<uint32_t>(descriptor.maxLength, static_cast<uint32_t>(T::kWidth - 1));
    text.SetMinLength(0);
    text.SetMaxLength(maximum);
    text.SetMinLength(std::min(maximum, descriptor.flag));
    // The toolkit refuses a whole paste that would pass the maximum; the
    // change handler cuts it instead, so the toolkit keeps no limit.
    text.wxTextCtrl::SetMaxLength(0);
    text.SetValidator(validator);
    text.SetValue(TextOfField(field, text), false);
    text.Show(text.IsShown());
    if (app && label && descriptor.title != kPDLNoText) app->RegisterLabel(label, static_cast<int32_t>(descriptor.title));
    auto* binder = new SettingBinder<T>(&field, app);
    text.SetShownCheck(&TextCtrlShowsField<T>, *binder);
    static_cast<PDVBinding&>(text).Bind(app, &field, &text, &OnTextCtrlNotify<T>, &OnTextCtrlChanged<T>, binder);
}

// ---------------------------------------------------------------------------
// Password control: a password feature, entered twice.
// ---------------------------------------------------------------------------

// The validator of the password's entry fields (null without them).
inline wxValidator* PasswordValidator(PDVPasswordCtrl& password) {
    PDVPasswordCtrlField* entry = password.GetPasswordField();
    return entry ? entry->GetValidator() : nullptr;
}

// A password made fit for feature T's field as a typed one is: the
// entry fields' validator, at most the field width less one characters,
// whole characters only.
template <class T>
FittedText FitPasswordToField(PDVPasswordCtrl& password, const wxString& text) {
    return FitTextToField(text, PasswordValidator(password), T::kWidth - 1, T::kWidth);
}

template <class T>
void OnPasswordCtrlNotify(void* target, PDVCallbackData* data, uint32_t bits, uint32_t /*value*/) {
    PDVPasswordCtrl* password = ListenerControl<PDVPasswordCtrl>(target);
    if (!password) return;
    auto* binder = dynamic_cast<SettingBinder<T>*>(data);
    switch (bits) {
        case kSettingChanged: {
            if (!binder) return;
            const wxString stored = ApplyValidatorFilterUtf8(binder->field->Get(), PasswordValidator(*password));
            if (password->GetPassword() != stored) password->SetPassword(stored);
            return;
        }
        case kSettingFeatureDisabled:
        case kSettingFeatureEnabled:
            password->Enable(bits == kSettingFeatureEnabled);
            return;
        case kSettingFeatureShown:
            ShowAndRelayout(password, true, {password->GetCompanion()});
            return;
        case kSettingFeatureHidden:
            ShowAndRelayout(password, false, {password->GetCompanion()});
            return;
        default:
            return;
    }
}

// The accepted password, made fit for the field as a typed text is, is
// stored when it differs from the field.
template <class T>
void OnPasswordCtrlChanged(wxEvtHandler* /*receiver*/, wxEvent& event, PDVCallbackData* data) {
    event.Skip();
    auto* password = dynamic_cast<PDVPasswordCtrl*>(event.GetEventObject());
    auto* binder = dynamic_cast<SettingBinder<T>*>(data);
    if (!password || !binder || !binder->app) return;
    const FittedText fitted = FitPasswordToField<T>(*password, password->GetPassword());
    if (static_cast<int>(fitted.text.length()) < password->GetMinimumLength()) return;
    if (DiffersFromField(*binder->field, fitted.text))
        binder->app->template SetFeature<T>(fitted.text.utf8_str().data());
}

// The accepted password is the field's text.
template <class T>
bool PasswordCtrlShowsField(wxWindow& control, const PDVCallbackData& data) {
    auto* password = dynamic_cast<PDVPasswordCtrl*>(&control);
    auto* binder = dynamic_cast<const SettingBinder<T>*>(&data);
    return password && binder &&
           password->GetPassword() == ApplyValidatorFilterUtf8(binder->field->Get(), PasswordValidator(*password));
}

// Both fields: the field width as maximum, the validator; the field's text
// as the stored password; the title and the confirmation caption; the
// binding.
template <class T>
void BindPasswordCtrl(PDVPasswordCtrl& password, T& field, const PDLString& descriptor, PrinterDriverApp* app,
                      wxWindow* label, int32_t confirmationTextId, const wxValidator& validator) {
    const int maximum = static_cast<int>(T::kWidth - 1);
    const int minimum = std::min(static_cast<int>(descriptor.flag), maximum);
    password.SetCompanion(label);
    password.SetMinimumLength(minimum);
    for (PDVPasswordCtrlField* entry : {password.GetPasswordField(), password.GetConfirmationField()}) {
        if (!entry) continue;
        entry->SetMaxLength(static_cast<unsigned long>(maximum));
        entry->SetMinLength(static_cast<uint32_t>(minimum));
        entry->SetValidator(validator);
    }
    password.SetPassword(ApplyValidatorFilterUtf8(field.Get(), &validator));
    password.Show(password.IsShown());
    if (app) {
        if (label && descriptor.title != kPDLNoText) app->RegisterLabel(label, static_cast<int32_t>(descriptor.title));
        app->RegisterLabel(password.GetConfirmationLabel(), confirmationTextId);
    }
    auto* binder = new SettingBinder<T>(&field, app);
    password.SetShownCheck(&PasswordCtrlShowsField<T>, *binder);
    static_cast<PDVBinding&>(password).Bind(app, &field, &password, &OnPasswordCtrlNotify<T>,
                                            &OnPasswordCtrlChanged<T>, binder);
}

// ---------------------------------------------------------------------------
// Spin control.
// ---------------------------------------------------------------------------

template <class T>
void OnSpinCtrlNotify(void* target, PDVCallbackData* data, uint32_t bits, uint32_t /*value*/) {
    PDVSpinCtrl* spin = ListenerControl<PDVSpinCtrl>(target);
    if (!spin) return;
    auto* binder = dynamic_cast<SettingBinder<T>*>(data);
    if (bits != kSettingChanged) {
        FollowFeatureState(spin, bits, {spin->GetCompanion(), spin->GetUnitLabel()});
        return;
    }
    if (!binder) return;
    const int stored = static_cast<int>(binder->field->Get());
    if (spin->GetValue() != stored) spin->SetValue(stored, false);
}

template <class T>
void OnSpinCtrlChanged(wxEvtHandler* /*receiver*/, wxEvent& event, PDVCallbackData* data) {
    event.Skip();
    auto* spin = dynamic_cast<PDVSpinCtrl*>(event.GetEventObject());
    auto* binder = dynamic_cast<SettingBinder<T>*>(data);
    if (!spin || !binder || !binder->app) return;
    binder->app->template SetFeature<T>(static_cast<typename T::tConstParameter>(spin->GetValue()));
}

// What a spin control shows of a field: its value when the descriptor's
// range holds it (compared in the field's own width and signedness), else
// the descriptor's default.
template <class T>
int SpinValueOfField(const T& field, const typename T::tDescriptor& descriptor) {
    using Value = typename T::tDescriptor::tValue;
    const auto stored = static_cast<Value>(field.Get());
    return static_cast<int>(descriptor.Contains(stored) ? stored : descriptor.defaultValue);
}

// The control holds what it would show of the field.
template <class T>
bool SpinCtrlShowsField(wxWindow& control, const PDVCallbackData& data) {
    auto* spin = dynamic_cast<PDVSpinCtrl*>(&control);
    auto* binder = dynamic_cast<const SettingBinder<T>*>(&data);
    return spin && binder && spin->GetValue() == SpinValueOfField(*binder->field, T::Descriptor());
}

template <class T>
void BindSpinCtrlToSetting(PDVSpinCtrl& spin, T& field, const typename T::tDescriptor& descriptor,
                           PrinterDriverApp* app, wxWindow* label, wxWindow* unitLabel, int32_t unitTextId,
                           int32_t stepDivisor, int32_t minDecimals, int32_t maxDecimals) {
    spin.SetCompanions(label, unitLabel);
    spin.SetRange(ClampToInt32(static_cast<int64_t>(descriptor.minimum)),
                  ClampToInt32(static_cast<int64_t>(descriptor.maximum)));
    spin.SetDisplayParameters(descriptor.divisor ? static_cast<int>(descriptor.divisor) : 1,
                              static_cast<int>(descriptor.defaultValue), stepDivisor, stepDivisor, minDecimals,
                              maxDecimals, 0);
    spin.SetValue(SpinValueOfField(field, descriptor), false);
    if (app && label) app->RegisterLabel(label, static_cast<int32_t>(descriptor.title));
    if (app && unitLabel) app->RegisterLabel(unitLabel, unitTextId);
    auto* binder = new SettingBinder<T>(&field, app);
    spin.SetShownCheck(&SpinCtrlShowsField<T>, *binder);
    static_cast<PDVBinding&>(spin).Bind(app, &field, &spin, &OnSpinCtrlNotify<T>, &OnSpinCtrlChanged<T>, binder);
}

// ---------------------------------------------------------------------------
// Radio panel: one button per value, the value index being the button's id.
// ---------------------------------------------------------------------------

// Lays out again the surroundings of the button and of its companion.
inline void RelayoutRadioButton(PDVRadioButton& button) {
    RelayoutWindow(button.GetCompanion());
    RelayoutWindow(&button);
}

// True when the pass in progress disables or hides (as taken asks) the
// button's own value later: the whole feature enabled or shown then leaves
// the button alone.
template <class T>
bool TakenLaterInPass(const PDVRadioButton& button, const SettingBinder<T>* binder,
                      bool (PrinterDriverState::*taken)(const void*, uint32_t) const) {
    return binder && binder->app && (binder->app->*taken)(binder->field, static_cast<uint32_t>(button.GetId()));
}

template <class T>
void OnRadioButtonNotify(void* target, PDVCallbackData* data, uint32_t bits, uint32_t value) {
    PDVRadioButton* button = ListenerControl<PDVRadioButton>(target);
    if (!button) return;
    auto* binder = dynamic_cast<SettingBinder<T>*>(data);
    const bool mine = value == static_cast<uint32_t>(button->GetId());
    wxWindow* companion = button->GetCompanion();
    switch (bits) {
        case kSettingChanged:
            if (binder && static_cast<uint32_t>(binder->field->Get()) == static_cast<uint32_t>(button->GetId()))
                button->SetValue(true, false);
            return;
        case kSettingValueDisabled:
        case kSettingValueEnabled:
            if (mine) button->Enable(bits == kSettingValueEnabled);
            return;
        case kSettingFeatureDisabled:
        case kSettingFeatureEnabled:
            if (!(bits == kSettingFeatureEnabled && TakenLaterInPass(*button, binder, &PrinterDriverState::IsValueDisabledInPass)))
                button->Enable(bits == kSettingFeatureEnabled);
            if (companion) companion->Enable(bits == kSettingFeatureEnabled);
            return;
        case kSettingValueShown:
        case kSettingValueHidden:
            if (mine && button->Show(bits == kSettingValueShown)) RelayoutRadioButton(*button);
            return;
        case kSettingFeatureShown:
        case kSettingFeatureHidden: {
            const bool show = bits == kSettingFeatureShown;
            // A button hidden again later stays hidden; the label still
            // comes back as showing the button would have brought it.
            const bool stays = show && !button->IsShown() &&
                               TakenLaterInPass(*button, binder, &PrinterDriverState::IsValueHiddenInPass);
            if (stays && (!companion || companion->IsShown())) return;
            if (!stays && !button->Show(show)) return;
            if (companion) {
                companion->Show(show);
                ShowSizerItems(companion->GetContainingSizer(), show, true);
            }
            RelayoutRadioButton(*button);
            return;
        }
        default:
            return;
    }
}

template <class T>
void OnRadioButtonChanged(wxEvtHandler* /*receiver*/, wxEvent& event, PDVCallbackData* data) {
    event.Skip();
    auto* button = dynamic_cast<PDVRadioButton*>(event.GetEventObject());
    auto* binder = dynamic_cast<SettingBinder<T>*>(data);
    if (!button || !binder || !binder->app || !button->GetValue()) return;
    binder->app->template SetFeature<T>(static_cast<typename T::tConstParameter>(button->GetId()));
}

// The button is checked exactly when the field holds its value.
template <class T>
bool RadioButtonShowsField(wxWindow& control, const PDVCallbackData& data) {
    auto* button = dynamic_cast<PDVRadioButton*>(&control);
    auto* binder = dynamic_cast<const SettingBinder<T>*>(&data);
    if (!button || !binder) return false;
    const bool held = static_cast<uint32_t>(binder->field->Get()) == static_cast<uint32_t>(button->GetId());
    return button->GetValue() == held;
}

// The button of value index of feature T: its id, its check when the field
// holds that value, its text and the feature's title on the companion.
template <class T>
void BindRadioButton(PDVRadioButton& button, T& field, const PDLFeature& descriptor, uint32_t index,
                     PrinterDriverApp* app, wxWindow* label) {
    button.SetCompanion(label);
    button.SetId(static_cast<wxWindowID>(index));
    const auto stored = static_cast<uint32_t>(field.Get());
    if (stored < descriptor.count && stored == index) button.SetValue(true, false);
    const bool known = index < descriptor.count;
    if (app) app->RegisterLabel(&button, known ? static_cast<int32_t>(descriptor.ValueText(index)) : -1);
    if (app && label) app->RegisterLabel(label, static_cast<int32_t>(descriptor.title));
    auto* binder = new SettingBinder<T>(&field, app);
    button.SetShownCheck(&RadioButtonShowsField<T>, *binder);
    static_cast<PDVBinding&>(button).Bind(app, &field, &button, &OnRadioButtonNotify<T>, &OnRadioButtonChanged<T>,
                                          binder);
}

// The border of button i of count in the radio panel's sizer: a vertical
// column of several keeps one pixel between neighbours.
inline void RadioButtonSizerFlags(const wxSizer& sizer, uint32_t i, uint32_t count, int& flag, int& border) {
    const auto* box = dynamic_cast<const wxBoxSizer*>(&sizer);
    flag = wxEXPAND;
    border = 0;
    if (count <= 1 || !box || box->GetOrientation() != wxVERTICAL) return;
    border = 1;
    if (i == 0)
        flag |= wxBOTTOM;
    else if (i + 1 == count)
        flag |= wxTOP;
    else
        flag |= wxTOP | wxBOTTOM;
}

// Fills the radio panel's own sizer with one bound button per value of T;
// a panel without a sizer gets none.
template <class T>
void BindRadioPanel(PDVRadioPanel& panel, T& field, const PDLFeature& descriptor, PrinterDriverApp* app,
                    wxWindow* label) {
    panel.SetCompanion(label);
    wxSizer* sizer = panel.GetSizer();
    if (!sizer) return;
    for (uint32_t i = 0; i < descriptor.count; ++i) {
        auto* button = new PDVRadioButton(&panel, wxID_ANY, wxString(), i == 0 ? wxRB_GROUP : 0);
        auto* alone = new wxBoxSizer(wxHORIZONTAL);
        alone->Add(button, 0, wxEXPAND, 0);
        alone->Layout();
        BindRadioButton<T>(*button, field, descriptor, i, app, label);
        int flag = 0;
        int border = 0;
        RadioButtonSizerFlags(*sizer, i, descriptor.count, flag, border);
        sizer->Add(alone, 1, flag, border);
    }
    sizer->Layout();
}

// ---------------------------------------------------------------------------
// Slider.
// ---------------------------------------------------------------------------

// The slider position that shows field: its value index, or the
// descriptor's default index when the value lies outside the descriptor.
template <class T>
int SliderPositionOfField(const T& field, const PDLFeature& descriptor) {
    const auto value = static_cast<uint32_t>(field.Get());
    return static_cast<int>(value < descriptor.count ? value : (descriptor.defaultIndex & 0xFF));
}

template <class T>
void OnSliderNotify(void* target, PDVCallbackData* data, uint32_t bits, uint32_t /*value*/) {
    PDVSlider* slider = ListenerControl<PDVSlider>(target);
    if (!slider) return;
    auto* binder = dynamic_cast<SettingBinder<T>*>(data);
    if (bits != kSettingChanged) {
        FollowFeatureState(slider, bits, {slider->GetCompanion(), slider->GetValueLabel()});
        return;
    }
    if (binder) slider->SetValue(SliderPositionOfField(*binder->field, T::Descriptor()), false);
}

// Runs on every scroll event, so dragging the thumb sets the feature at
// each new position; a position the record holds already sets nothing.
template <class T>
void OnSliderChanged(wxEvtHandler* /*receiver*/, wxEvent& event, PDVCallbackData* data) {
    event.Skip();
    auto* slider = dynamic_cast<PDVSlider*>(event.GetEventObject());
    auto* binder = dynamic_cast<SettingBinder<T>*>(data);
    if (!slider || !binder || !binder->app) return;
    const int position = slider->GetValue();
    if (position == static_cast<int>(binder->field->Get())) return;
    binder->app->template SetFeature<T>(static_cast<typename T::tConstParameter>(position));
}

// The thumb stands at the field's position.
template <class T>
bool SliderShowsField(wxWindow& control, const PDVCallbackData& data) {
    auto* slider = dynamic_cast<PDVSlider*>(&control);
    auto* binder = dynamic_cast<const SettingBinder<T>*>(&data);
    return slider && binder && slider->GetValue() == SliderPositionOfField(*binder->field, T::Descriptor());
}

// Companions, range and position without an event, the title on the label,
// the value's text on the value label (kept up to date by a group listener
// of the field), and the binding.
template <class T>
void BindSlider(PDVSlider& slider, T& field, const PDLFeature& descriptor, PrinterDriverApp* app, wxWindow* label,
                wxWindow* valueLabel) {
    slider.SetCompanions(label, valueLabel);
    slider.FillFromFeature(static_cast<int>(field.Get()), descriptor);
    if (app && label) app->RegisterLabel(label, static_cast<int32_t>(descriptor.title));
    if (app && valueLabel) {
        const auto value = static_cast<uint32_t>(field.Get());
        app->RegisterLabel(valueLabel, value < descriptor.count ? static_cast<int32_t>(descriptor.ValueText(value)) : -1);
        const SliderTextData text(app, &descriptor);
        app->AddGroupListenerForField(&field, ListenerCallback{static_cast<wxWindow*>(&slider), &OnSliderValueText,
                                                               nullptr, &text});
    }
    auto* binder = new SettingBinder<T>(&field, app);
    slider.SetShownCheck(&SliderShowsField<T>, *binder);
    static_cast<PDVBinding&>(slider).Bind(app, &field, &slider, &OnSliderNotify<T>, &OnSliderChanged<T>, binder);
}
