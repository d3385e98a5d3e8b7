// The property-list value type: dictionaries and the number helpers.
#include <algorithm>

#include "record/record-plist.h"

// ---------------------------------------------------------------------------
// Dictionaries.
// ---------------------------------------------------------------------------

const PDPlistValue* PDPlistDict::Find(std::string_view key) const {
    for (const PDPlistEntry& entry : entries_) {
        if (entry.key == key) return &entry.value;
    }
    return nullptr;
}

PDPlistValue* PDPlistDict::Find(std::string_view key) {
    return const_cast<PDPlistValue*>(static_cast<const PDPlistDict&>(*this).Find(key));
}

bool PDPlistDict::Add(std::string key, PDPlistValue value) {
    if (Find(key)) return false;
    entries_.push_back(PDPlistEntry{std::move(key), std::move(value)});
    return true;
}

void PDPlistDict::Set(std::string key, PDPlistValue value) {
    if (PDPlistValue* old = Find(key)) {
        *old = std::move(value);
        return;
    }
    entries_.push_back(PDPlistEntry{std::move(key), std::move(value)});
}

bool PDPlistDict::Remove(std::string_view key) {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const PDPlistEntry& entry) { return entry.key == key; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

void AddNumberToDict(PDPlistDict& dict, const std::string& key, double number) {
    dict.Add(key, PDPlistValue(number));
}

double PlistDictGetDoubleValue(const PDPlistDict& dict, std::string_view key) {
    const PDPlistValue* value = dict.Find(key);
    if (!value) return 0;
    if (const auto* real = value->As<double>()) return *real;
    if (const auto* integer = value->As<long long>()) return static_cast<double>(*integer);
    return 0;
}
