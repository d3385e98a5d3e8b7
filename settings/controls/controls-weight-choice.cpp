/*
 * Fills a choice with media weights worded in the application's current unit and rewords them when
 * that unit changes. Filling registers one text per descriptor value, appends the items, then puts
 * a listener on the application's Weight field. A later change comes back through the free
 * callback, and the choice registers the same value numbers again with new text ids. The value
 * index is the shared key, so filling and rewording must number the values alike.
 */
#include "settings/controls/controls-weight-choice.h"

#include "settings/model/model-language.h"
#include "settings/ui/ui-app.h"

wxIMPLEMENT_DYNAMIC_CLASS(PDVWeightChoice, PDVChoice);

namespace {

// What the weight-unit listener needs to re-text the items.
class WeightUnitListenerData : public PDVCallbackData {
public:
    WeightUnitListenerData(PrinterDriverApp* listenerApp, const PDLFeature* listenerDescriptor)
        : app(listenerApp), descriptor(listenerDescriptor) {}
    PDVCallbackData* Clone() const override { return new WeightUnitListenerData(*this); }
    // Borrowed pointers: Clone copies only the addresses, so both objects must outlive every copy
    // in use.
    PrinterDriverApp* app;
    const PDLFeature* descriptor;
};

// The listener's entry: the choice behind the target.
void WeightUnitChanged(void* target, PDVCallbackData* data, uint32_t bits, uint32_t value) {
    if (auto* choice = ListenerControl<PDVWeightChoice>(target)) choice->OnWeightUnitChanged(data, bits, value);
}

// The text id of descriptor's value i in the application's weight unit.
uint32_t ItemTextId(const PDLFeature& descriptor, uint32_t i, const PrinterDriverApp& app) {
    return static_cast<uint32_t>(WeightTextIdInUnit(static_cast<int32_t>(descriptor.ValueText(i)), app.Weight));
}

}  // namespace

void PDVWeightChoice::RegisterWeightTexts(const PDLFeature& descriptor, PrinterDriverApp& app, bool deliverNow) {
    for (uint32_t i = 0; i < descriptor.count; ++i)
        RegisterItemText(app, static_cast<int>(i), ItemTextId(descriptor, i, app), deliverNow);
}

int PDVWeightChoice::FillItems(const PDLFeature& descriptor, PrinterDriverApp* app, uint32_t current) {
    // Without an application there is no unit to read and nothing to listen to.
    if (!app) return PDVChoice::FillItems(descriptor, app, current);
    // An index past the end falls back to the low byte of defaultIndex: with count 5, current 9
    // and defaultIndex 0x102, value 2 is selected.
    if (current >= descriptor.count) current = descriptor.defaultIndex & 0xFF;

    // Items keyed by their value names, texted in the weight unit.
    int selected = -1;
    for (uint32_t i = 0; i < descriptor.count; ++i) {
        const int value = static_cast<int>(i);
        const wxString text = RegisterItemText(*app, value, ItemTextId(descriptor, i, *app));
        const int at = AppendItem(text, CreatePDVChoiceItemData(value, descriptor.ValueName(i), nullptr));
        if (i == current) selected = at;
    }

    const WeightUnitListenerData data(app, &descriptor);
    app->AddGroupListenerForField(&app->Weight,
                                  ListenerCallback{static_cast<wxWindow*>(this), &WeightUnitChanged, nullptr, &data});
    return selected;
}

void PDVWeightChoice::OnWeightUnitChanged(PDVCallbackData* data, uint32_t bits, uint32_t /*value*/) {
    auto* listener = dynamic_cast<WeightUnitListenerData*>(data);
    // Notices without the changed bit, and data of another type, which the cast turns into null,
    // leave the texts alone.
    if (!(bits & kSettingChanged) || !listener || !listener->app || !listener->descriptor) return;
    RegisterWeightTexts(*listener->descriptor, *listener->app, true);
}
