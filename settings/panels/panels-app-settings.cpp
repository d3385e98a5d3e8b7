// Controls bound to the application's own bytes.
#include "settings/panels/panels-app-settings.h"

#include "settings/panels/panels-find-and-bind.h"

namespace {

// Gives null for null data as well as for data of another class, so callers test the result before
// using it.
AppSettingBinder* BinderOf(PDVCallbackData* data) { return dynamic_cast<AppSettingBinder*>(data); }

// A user's value through the byte's setter, which stores, writes the
// configuration and notifies.
void SetAppSetting(const AppSettingBinder& binder, uint8_t value) {
    if (!binder.app || !binder.setting.set) return;
    (binder.app->*binder.setting.set)(value);
}

// The choice selects the byte's value.
bool AppSettingChoiceShows(wxWindow& control, const PDVCallbackData& data) {
    auto* choice = dynamic_cast<PDVChoice*>(&control);
    auto* binder = dynamic_cast<const AppSettingBinder*>(&data);
    // Item positions are compared, not values: the byte is first translated into the item that
    // stands for it.
    return choice && binder && choice->GetSelection() == choice->FindItemByValue(*binder->setting.byte);
}

// The box is ticked exactly when the byte holds a ticked value.
bool AppSettingCheckBoxShows(wxWindow& control, const PDVCallbackData& data) {
    auto* box = dynamic_cast<PDVCheckBox*>(&control);
    auto* binder = dynamic_cast<const AppSettingBinder*>(&data);
    return box && binder && box->GetValue() == box->IsCheckedValue(*binder->setting.byte, binder->setting.descriptor);
}

}  // namespace

void OnAppSettingChoiceNotify(void* target, PDVCallbackData* data, uint32_t bits, uint32_t value) {
    PDVChoice* choice = ListenerControl<PDVChoice>(target);
    if (!choice) return;
    // Only the exact value kSettingChanged means that the byte has changed. Other bits carry a
    // state, which is applied to the choice without reading the byte.
    if (bits != kSettingChanged) {
        ApplyChoiceStateBit(*choice, bits, static_cast<int>(value));
        return;
    }
    const AppSettingBinder* binder = BinderOf(data);
    if (!binder) return;
    const int item = choice->FindItemByValue(*binder->setting.byte);
    // A byte value that no item stands for gives a negative index, and the present selection then
    // stays.
    if (item >= 0) choice->SetSelection(item);
}

void OnAppSettingChoiceChanged(wxEvtHandler* /*receiver*/, wxEvent& event, PDVCallbackData* data) {
    event.Skip();
    auto* choice = dynamic_cast<PDVChoice*>(event.GetEventObject());
    const AppSettingBinder* binder = BinderOf(data);
    if (!choice || !binder) return;
    const PDVChoiceItemData* item = choice->ItemData(choice->GetSelection());
    if (!item) return;
    if (choice->IsValueDisabled(item->value)) {
        // A disabled item can still be picked. The selection goes back to the item of the stored
        // byte, and nothing is stored or announced.
        choice->SetSelection(choice->FindItemByValue(*binder->setting.byte));
        return;
    }
    // The value is narrowed to one byte, so item values must lie within 0 to 255. The setter's
    // notification then comes back to this control through OnAppSettingChoiceNotify.
    SetAppSetting(*binder, static_cast<uint8_t>(item->value));
}

void OnAppSettingCheckBoxNotify(void* target, PDVCallbackData* data, uint32_t bits, uint32_t /*value*/) {
    PDVCheckBox* box = ListenerControl<PDVCheckBox>(target);
    if (!box) return;
    if (bits != kSettingChanged) {
        ApplyCheckBoxStateBit(*box, bits);
        return;
    }
    // The descriptor decides which byte values count as ticked, so the tick is worked out again
    // from the byte instead of being taken from the notification.
    if (const AppSettingBinder* binder = BinderOf(data))
        box->SetValueAndNotify(box->IsCheckedValue(*binder->setting.byte, binder->setting.descriptor), false);
}

void OnAppSettingCheckBoxChanged(wxEvtHandler* /*receiver*/, wxEvent& event, PDVCallbackData* data) {
    event.Skip();
    auto* box = dynamic_cast<PDVCheckBox*>(event.GetEventObject());
    const AppSettingBinder* binder = BinderOf(data);
    if (!box || !binder) return;
    // ValueForCheckState is the way back from IsCheckedValue: it turns the tick into the byte
    // value the descriptor gives it, so no 0 and 1 are assumed here.
    SetAppSetting(*binder, static_cast<uint8_t>(box->ValueForCheckState(box->GetValue(), binder->setting.descriptor)));
}

PDVChoice* FindAndBindAppSettingChoice(Base4Panels& panel, PrinterDriverApp& app, const wxString& name,
                                       const AppSetting& setting) {
    auto* choice = static_cast<PDVChoice*>(
        FindChildWindow(panel.MakeControlName(name, "CH"), &panel, wxCLASSINFO(PDVChoice)));
    // These tests come before any change, so a null result leaves the control without a title,
    // items or binding.
    if (!choice || !setting.byte || !setting.set || !setting.descriptor) return nullptr;
    choice->SetCompanion(panel.FindLabel(name), &app, setting.descriptor->title);
    choice->FillFromFeature(*setting.descriptor, &app, *setting.byte);
    // The binder holds its own copy of the setting, so the caller's AppSetting may be a temporary.
    // The byte, the descriptor and the application it points to must outlive the binding.
    auto* binder = new AppSettingBinder(setting, &app);
    choice->SetShownCheck(&AppSettingChoiceShows, *binder);
    // The cast picks PDVBinding's Bind rather than the event handler's method of the same name.
    // The byte's address is the field listened to, so the setter must announce that same address,
    // as SetMeasuringUnit does with &Metric.
    static_cast<PDVBinding&>(*choice).Bind(&app, setting.byte, choice, &OnAppSettingChoiceNotify,
                                           &OnAppSettingChoiceChanged, binder);
    return choice;
}

PDVCheckBox* FindAndBindAppSettingCheckBox(Base4Panels& panel, PrinterDriverApp& app, const wxString& name,
                                           const AppSetting& setting) {
    auto* box = static_cast<PDVCheckBox*>(
        FindChildWindow(panel.MakeControlName(name, "CHK"), &panel, wxCLASSINFO(PDVCheckBox)));
    if (!box || !setting.byte || !setting.set || !setting.descriptor) return nullptr;
    wxWindow* label = panel.FindLabel(name);
    box->SetCompanionLabel(label);
    // The tick is set from the byte before the change handler is bound below.
    box->SetValueAndNotify(box->IsCheckedValue(*setting.byte, setting.descriptor), false);
    // A check box without a separate label carries the title itself.
    app.RegisterLabel(label ? label : box, static_cast<int32_t>(setting.descriptor->title));
    auto* binder = new AppSettingBinder(setting, &app);
    box->SetShownCheck(&AppSettingCheckBoxShows, *binder);
    static_cast<PDVBinding&>(*box).Bind(&app, setting.byte, box, &OnAppSettingCheckBoxNotify,
                                        &OnAppSettingCheckBoxChanged, binder);
    return box;
}
