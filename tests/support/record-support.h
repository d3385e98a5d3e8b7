// Helpers that tests of every subsystem share to build and compare records.
#pragma once

#include <cstring>
#include <string>

#include "record/record-defaults.h"
#include "record/record-layout.h"

// True when a and b hold the same 24,288 bytes.
inline bool SameBytes(const PDCoreData& a, const PDCoreData& b) {
    return std::memcmp(a.Bytes(), b.Bytes(), kPDCoreDataSize) == 0;
}

// The default record of this process (built once).
inline const PDCoreData& Defaults() {
    static const PDCoreData defaults = [] {
        PDCoreData r;
        PDGetCoreDefaults(r);
        return r;
    }();
    return defaults;
}

// Name of the first feature whose bytes differ ("word 0" for the header,
// empty when none), for failure messages.
inline std::string FirstDifference(const PDCoreData& a, const PDCoreData& b) {
    std::string name = a.version.Get() == b.version.Get() ? "" : "word 0";
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        if (name.empty() && std::memcmp(&T::In(a), &T::In(b), sizeof(T)) != 0) name = T::kName;
    });
    return name;
}

// The name of the feature whose field is `field` in record, or "?".
inline const char* FieldNameIn(const PDCoreData& record, const CDTrait* field) {
    const char* name = "?";
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        if (PDIsField<T>(record, *field)) name = T::kName;
    });
    return name;
}
