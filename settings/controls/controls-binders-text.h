// The binders of the text and password controls: a text feature shown
// through its control's validator, and a password entered twice.
#pragma once

#include <algorithm>
#include <cstring>

#include "settings/ui/ui-validators.h"
#include "settings/controls/controls-binder-base.h"
#include "settings/controls/controls-password-ctrl.h"
#include "settings/controls/controls-text.h"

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
// stored when it differs from the field and is long enough. The control
// then holds what the field holds: a pair the field takes only filtered or
// cut, or not at all, would otherwise show a password the record lacks.
template <class T>
void OnPasswordCtrlChanged(wxEvtHandler* /*receiver*/, wxEvent& event, PDVCallbackData* data) {
    event.Skip();
    auto* password = dynamic_cast<PDVPasswordCtrl*>(event.GetEventObject());
    auto* binder = dynamic_cast<SettingBinder<T>*>(data);
    if (!password || !binder || !binder->app) return;
    const FittedText fitted = FitPasswordToField<T>(*password, password->GetPassword());
    const bool longEnough = static_cast<int>(fitted.text.length()) >= password->GetMinimumLength();
    if (longEnough && DiffersFromField(*binder->field, fitted.text))
        binder->app->template SetFeature<T>(fitted.text.utf8_str().data());
    const wxString held = ApplyValidatorFilterUtf8(binder->field->Get(), PasswordValidator(*password));
    if (password->GetPassword() == held) return;
    wxBell();
    password->SetPassword(held);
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
