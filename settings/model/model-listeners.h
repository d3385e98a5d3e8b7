// Listeners of settings fields: who is told, with which state bits, when a
// field of the settings record (or one of the application's own settings)
// changes.
//
// A field is named by its address: a field of the application's settings
// record, one of its one-byte settings (Language, Metric, Weight, KeyChain)
// or a byte of its installed units. Addresses are only compared, never read.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "constraints/constraints-setters.h"
#include "settings/model/model-callback-data.h"

// Setting notification bits.
enum : uint32_t {
    kSettingChanged = 1,           // the field's value changed
    kSettingValueDisabled = 16,    // one value disabled
    kSettingFeatureDisabled = 32,  // the whole feature disabled
    kSettingValueEnabled = 64,     // one value enabled
    kSettingFeatureEnabled = 128,  // the whole feature enabled
    kSettingValueShown = 256,      // one value shown
    kSettingFeatureShown = 512,    // the whole feature shown
    kSettingValueHidden = 1024,    // one value hidden
    kSettingFeatureHidden = 2048,  // the whole feature hidden
};

// What a group listener hears for a field without news: shown and enabled.
constexpr uint32_t kSettingNoNews = kSettingFeatureShown | kSettingFeatureEnabled;

// Any byte address as a field of a change list.
inline const CDTrait* AsField(const void* address) { return static_cast<const CDTrait*>(address); }

// A listener's handler: (target, data, bits, value).
using ListenerFunction = void (*)(void* target, PDVCallbackData* data, uint32_t bits, uint32_t value);

// Calls member function M of the target window W: the form of a listener's
// member handler.
template <class W, void (W::*M)(PDVCallbackData*, uint32_t, uint32_t)>
void ListenerMember(void* target, PDVCallbackData* data, uint32_t bits, uint32_t value) {
    (static_cast<W*>(target)->*M)(data, bits, value);
}

// Who to call: the target window, a plain handler and a handler calling a
// member of the target (either may be null; the plain one runs first), and
// the data handed to both.
struct ListenerCallback {
    void* target = nullptr;
    ListenerFunction function = nullptr;
    ListenerFunction member = nullptr;
    const PDVCallbackData* data = nullptr;
};

// One registered listener: of one field, or (group) of a list of fields.
struct SettingListener {
    const void* field = nullptr;
    bool group = false;
    std::vector<const void*> fields;
    void* target = nullptr;
    ListenerFunction function = nullptr;
    ListenerFunction member = nullptr;
    std::unique_ptr<PDVCallbackData> data;  // the application's own clone
};
