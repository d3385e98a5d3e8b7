// The property-list value type: dictionaries and the number helpers.
#include <algorithm>

#include "record/record-plist.h"

// ---------------------------------------------------------------------------
// Dictionaries.
// ---------------------------------------------------------------------------

const PDPlistValue* PDPlistDict::Find(std::string_view key) const {
    // The index is keyed by std::string, so the view is copied for the lookup. The pointer
    // returned points into entries_, so adding or removing an entry can leave it dangling.
    const auto at = positions_.find(std::string(key));
    return at == positions_.end() ? nullptr : &entries_[at->second].value;
}

PDPlistValue* PDPlistDict::Find(std::string_view key) {
    return const_cast<PDPlistValue*>(static_cast<const PDPlistDict&>(*this).Find(key));
}

void PDPlistDict::Append(std::string key, PDPlistValue value) {
    // size() before the push is the index the new entry gets, so this comes first, while key is
    // still intact to copy. Callers must know that key is absent: emplace would keep the old
    // position and the second entry could not be found.
    positions_.emplace(key, entries_.size());
    entries_.push_back(PDPlistEntry{std::move(key), std::move(value)});
}

bool PDPlistDict::Add(std::string key, PDPlistValue value) {
    if (Find(key)) return false;
    Append(std::move(key), std::move(value));
    return true;
}

void PDPlistDict::Set(std::string key, PDPlistValue value) {
    if (PDPlistValue* old = Find(key)) {
        *old = std::move(value);
        return;
    }
    Append(std::move(key), std::move(value));
}

bool PDPlistDict::Remove(std::string_view key) {
    const auto at = positions_.find(std::string(key));
    if (at == positions_.end()) return false;
    const std::size_t removed = at->second;
    positions_.erase(at);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(removed));
    // Entries behind the gap moved down by one, so their positions are rewritten. Removing a from
    // a, b, c turns b from 1 to 0 and c from 2 to 1.
    for (std::size_t i = removed; i < entries_.size(); ++i) positions_[entries_[i].key] = i;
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
