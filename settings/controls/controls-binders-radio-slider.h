// The binders of the radio panel and the slider (controls-combo-slider-radio.h).
#pragma once

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "settings/controls/controls-binder-base.h"
#include "settings/controls/controls-combo-slider-radio.h"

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
