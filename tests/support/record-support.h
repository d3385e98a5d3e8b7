// Helpers that tests of every subsystem share to build and compare records.
#pragma once

#include <cstring>
#include <string>
#include <vector>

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

// The default record of a metric, US-English host (A4, no custom size,
// portrait, automatic tray), the same on every machine (built once).
inline const PDCoreData& MetricDefaults() {
    static const PDCoreData defaults = PDMakeCoreDefaults(ePDLMeasureUnit_Metric, ePDLLanguage_USEnglish);
    return defaults;
}

// The default record of this process with A4 paper written directly
// (built once).
inline const PDCoreData& A4Defaults() {
    static const PDCoreData defaults = [] {
        PDCoreData r = Defaults();
        r.PageSize.Set(ePDLPageSize_A4);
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

// Names of every feature whose bytes differ ("word 0" first for the header),
// in record order, for failure messages that show the whole difference.
inline std::vector<std::string> DifferingFields(const PDCoreData& a, const PDCoreData& b) {
    std::vector<std::string> names;
    if (a.version.Get() != b.version.Get()) names.emplace_back("word 0");
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        if (std::memcmp(&T::In(a), &T::In(b), sizeof(T)) != 0) names.emplace_back(T::kName);
    });
    return names;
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
