// Controls bound to one of the application's own one-byte settings rather
// than a field of the settings record: the installed units, the Keychain
// option, the measuring and weight units and the interface language.
//
// They work as the record's bound controls do: the byte's address is the
// field the control listens to, a user's change goes through the byte's
// setter on the application, and the setter's notification pass brings
// every control of the byte to its new value.
#pragma once

#include <cstdint>

#include <wx/event.h>
#include <wx/string.h>

#include "record/record-descriptors.h"
#include "settings/model/model-callback-data.h"

class Base4Panels;
class PDVCheckBox;
class PDVChoice;
class PrinterDriverApp;
class PrinterDriverState;

// One application byte: its address, its setter and the descriptor of its
// values.
struct AppSetting {
    uint8_t* byte = nullptr;
    void (PrinterDriverState::*set)(uint8_t) = nullptr;
    const PDLFeature* descriptor = nullptr;
};

// What the handlers of a bound application byte need.
class AppSettingBinder : public PDVCallbackData {
public:
    AppSettingBinder(const AppSetting& boundSetting, PrinterDriverApp* boundApp)
        : setting(boundSetting), app(boundApp) {}
    PDVCallbackData* Clone() const override { return new AppSettingBinder(*this); }
    AppSetting setting;
    PrinterDriverApp* app;
};

// Each finds the panel's control of name (kind "CH" or "CHK") and its label,
// fills or ticks it from the byte, gives the label the descriptor's title
// and binds it. Null, binding nothing, without the control or a setter.
PDVChoice* FindAndBindAppSettingChoice(Base4Panels& panel, PrinterDriverApp& app, const wxString& name,
                                       const AppSetting& setting);
PDVCheckBox* FindAndBindAppSettingCheckBox(Base4Panels& panel, PrinterDriverApp& app, const wxString& name,
                                           const AppSetting& setting);

// The handlers (exposed for the tests).
void OnAppSettingChoiceNotify(void* target, PDVCallbackData* data, uint32_t bits, uint32_t value);
void OnAppSettingChoiceChanged(wxEvtHandler* receiver, wxEvent& event, PDVCallbackData* data);
void OnAppSettingCheckBoxNotify(void* target, PDVCallbackData* data, uint32_t bits, uint32_t value);
void OnAppSettingCheckBoxChanged(wxEvtHandler* receiver, wxEvent& event, PDVCallbackData* data);
