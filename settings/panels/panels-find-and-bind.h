// The panel base's find-and-bind members: each finds a control of the
// panel by the name its layout gives it and binds it with the binder of its
// kind (controls-binders.h).
#pragma once

#include "settings/controls/controls-binders.h"
#include "settings/panels/panels-base.h"

// T is a feature type that supplies kName, In(record) and Descriptor(). The result is null when
// either the control or the app is missing, and nothing is bound then, so a caller that goes on to
// use the control must allow for null.
template <class T>
PDVChoice* Base4Panels::FindAndBindChoice(const wxString& feature) {
    // A caller passes feature when the layout's name for the control does not follow from
    // T::kName; the label is then looked up under that same name.
    const wxString name = feature.empty() ? FeatureControlName(T::kName) : feature;
    // static_cast checks nothing at run time, so the cast rests on the class info handed to the
    // lookup.
    auto* choice = static_cast<PDVChoice*>(FindChildWindow(MakeControlName(name, "CH"), this, wxCLASSINFO(PDVChoice)));
    PrinterDriverApp* app = GetApp();
    if (!choice || !app) return nullptr;
    BindChoiceToSetting<T>(*choice, T::In(app->CoreData()), T::Descriptor(), app, FindLabel(name));
    return choice;
}

// The suffix, here TXT, is part of the control's name, so controls of different kinds can share
// one feature name on a panel.
template <class T>
PDVTextCtrl* Base4Panels::FindAndBindTextCtrl(const wxValidator& validator, const wxString& feature) {
    const wxString name = feature.empty() ? FeatureControlName(T::kName) : feature;
    auto* text =
        static_cast<PDVTextCtrl*>(FindChildWindow(MakeControlName(name, "TXT"), this, wxCLASSINFO(PDVTextCtrl)));
    PrinterDriverApp* app = GetApp();
    if (!text || !app) return nullptr;
    BindTextCtrl<T>(*text, T::In(app->CoreData()), T::Descriptor(), app, FindLabel(name), validator);
    return text;
}

template <class T>
PDVPasswordCtrl* Base4Panels::FindAndBindPasswordCtrl(int32_t confirmationTextId, const wxValidator& validator,
                                                      const wxString& feature) {
    const wxString name = feature.empty() ? FeatureControlName(T::kName) : feature;
    auto* password = static_cast<PDVPasswordCtrl*>(
        FindChildWindow(MakeControlName(name, "PW"), this, wxCLASSINFO(PDVPasswordCtrl)));
    PrinterDriverApp* app = GetApp();
    if (!password || !app) return nullptr;
    BindPasswordCtrl<T>(*password, T::In(app->CoreData()), T::Descriptor(), app, FindLabel(name),
                        confirmationTextId, validator);
    return password;
}

template <class T>
PDVCheckBox* Base4Panels::FindAndBindCheckBox(const wxString& feature) {
    const wxString name = feature.empty() ? FeatureControlName(T::kName) : feature;
    auto* box =
        static_cast<PDVCheckBox*>(FindChildWindow(MakeControlName(name, "CHK"), this, wxCLASSINFO(PDVCheckBox)));
    PrinterDriverApp* app = GetApp();
    if (!box || !app) return nullptr;
    BindCheckBoxToSetting<T>(*box, T::In(app->CoreData()), T::Descriptor(), app, FindLabel(name));
    return box;
}

// The spin control's unit label is found under the same name as its caption. The unit text id,
// step divisor and decimals pass unchanged to the binder.
template <class T>
PDVSpinCtrl* Base4Panels::FindAndBindSpinCtrl(int32_t unitTextId, int32_t stepDivisor, int32_t minDecimals,
                                              int32_t maxDecimals, const wxString& feature) {
    const wxString name = feature.empty() ? FeatureControlName(T::kName) : feature;
    auto* spin =
        static_cast<PDVSpinCtrl*>(FindChildWindow(MakeControlName(name, "SPIN"), this, wxCLASSINFO(PDVSpinCtrl)));
    PrinterDriverApp* app = GetApp();
    if (!spin || !app) return nullptr;
    BindSpinCtrlToSetting<T>(*spin, T::In(app->CoreData()), T::Descriptor(), app, FindLabel(name),
                             FindUnitLabel(name), unitTextId, stepDivisor, minDecimals, maxDecimals);
    return spin;
}

// Each array holds four values in the argument order of FindAndBindSpinCtrl: unit text id, step
// divisor, fewest and most decimals. The parameters are plain pointers, so the compiler does not
// check that four elements are there.
template <class T>
PDVSpinCtrl* Base4Panels::FindAndBindLengthSpinCtrl(const int32_t metric[4], const int32_t imperial[4],
                                                    const wxString& feature) {
    // The control is first bound with the metric set; the registration below hands over both sets.
    PDVSpinCtrl* spin = FindAndBindSpinCtrl<T>(metric[0], metric[1], metric[2], metric[3], feature);
    PrinterDriverApp* app = GetApp();
    // A spin control that was found also proves the app was, because FindAndBindSpinCtrl returns
    // null without one; app therefore needs no test of its own.
    if (!spin) return nullptr;
    const uint32_t divisor = T::Descriptor().divisor;
    spin->SetUnitSwitch(app);
    // A descriptor divisor of 0 is registered as 1, while 10 stays 10. The unit text id goes
    // separately, so metric + 1 points at the remaining three values.
    app->RegisterUnitControl(spin, true, static_cast<int32_t>(divisor ? divisor : 1), metric[0], metric + 1,
                             imperial[0], imperial + 1);
    return spin;
}

template <class T>
PDVRadioPanel* Base4Panels::FindAndBindRadioPanel(const wxString& feature) {
    const wxString name = feature.empty() ? FeatureControlName(T::kName) : feature;
    auto* panel =
        static_cast<PDVRadioPanel*>(FindChildWindow(MakeControlName(name, "PNL"), this, wxCLASSINFO(PDVRadioPanel)));
    PrinterDriverApp* app = GetApp();
    if (!panel || !app) return nullptr;
    BindRadioPanel<T>(*panel, T::In(app->CoreData()), T::Descriptor(), app, FindLabel(name));
    return panel;
}

// A slider has a unit label like the spin control, but takes no unit text, step or decimals from
// the caller.
template <class T>
PDVSlider* Base4Panels::FindAndBindSlider(const wxString& feature) {
    const wxString name = feature.empty() ? FeatureControlName(T::kName) : feature;
    auto* slider =
        static_cast<PDVSlider*>(FindChildWindow(MakeControlName(name, "SLID"), this, wxCLASSINFO(PDVSlider)));
    PrinterDriverApp* app = GetApp();
    if (!slider || !app) return nullptr;
    BindSlider<T>(*slider, T::In(app->CoreData()), T::Descriptor(), app, FindLabel(name), FindUnitLabel(name));
    return slider;
}

// Sets the caption from the descriptor's title without binding anything. A feature without a title
// leaves the caption as it stands.
template <class T>
void Base4Panels::PretranslateCaption(const wxString& kind, const wxString& feature) {
    const wxString name = feature.empty() ? FeatureControlName(T::kName) : feature;
    PrinterDriverApp* app = GetApp();
    if (!app || T::Descriptor().title == kPDLNoText) return;
    wxWindow* caption = FindLabel(name);
    // A check box can carry its own caption, so with kind CHK and no separate label the box itself
    // is taken. Other kinds have no such fallback.
    if (!caption && kind == "CHK") caption = FindOptionalChildWindow(MakeControlName(name, kind), this);
    SetLabelIfChanged(caption, app->GetText(static_cast<int32_t>(T::Descriptor().title)));
}
