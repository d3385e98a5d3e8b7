// Inputs of the sweep of the application's setters, shared by its test and
// its benchmark: the units of every accepted finisher combination, the
// records it starts from and the values it gives each feature.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "../core/constraints/constraints-sweep.h"
#include "constraints/constraints-unit-combinations.h"
#include "record-support.h"
#include "settings/rules/rules-installed-units.h"

// The units of combination row `row`, with a feed-unit count, folder model
// and post inserter varied by the row number; row -1 gives no unit at all.
inline PDInstallableOptions RowUnits(int row) {
    PDInstallableOptions units{};
    units.configured = 1;
    if (row < 0) return units;
    const PDInstallableOptionsCombination& c = sInstallableOptionsCombinations[row];
    units.PaperSources = static_cast<uint8_t>(row % 5);
    units.MultiFolder = static_cast<uint8_t>(c.MultiFolder ? 1 + row % 2 : 0);
    units.Stacker = static_cast<uint8_t>(c.Stacker);
    units.SaddleStitcher = static_cast<uint8_t>(c.SaddleStitcher);
    units.Binder = static_cast<uint8_t>(c.Binder);
    units.Stapler = static_cast<uint8_t>(c.Stapler);
    units.MultiHolePunch = static_cast<uint8_t>(c.MultiHolePunch);
    units.PostInserter = static_cast<uint8_t>(row % 2);
    return units;
}

// The record the application would hold: start with units applied.
inline PDCoreData StartUnder(const PDCoreData& start, const PDInstallableOptions& units) {
    PDCoreData r = start;
    ApplyInstallableOptions(units, r, nullptr);
    return r;
}

// An empty page list, for the list features.
inline const unsigned char* EmptyList() {
    static const std::vector<unsigned char> block(sizeof(tCDPageSpecificTrays), 0);
    return block.data();
}

// Calls f(PDFeatureTag<T>{}, value) for every feature T with values a user
// can give it: every value of a list, the ends and default of a range, no
// form and two numbers of an index, a short and an overlong text, every
// name of a named text, an empty page list.
template <class F>
void ForEachApplicationValue(F&& f) {
    static const std::string longText(400, 'x');
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        using V = typename T::tConstParameter;
        if constexpr (T::kKind == PDFieldKind::Enum) {
            for (uint32_t v = 0; v < T::Descriptor().count; ++v) f(tag, static_cast<V>(v));
        } else if constexpr (T::kKind == PDFieldKind::Range) {
            const auto& range = T::Descriptor();
            for (auto v : {range.minimum, range.maximum, range.defaultValue}) f(tag, static_cast<V>(v));
        } else if constexpr (T::kKind == PDFieldKind::Index) {
            for (uint32_t v : {0xFFFFFFFFu, 0u, 3u}) f(tag, static_cast<V>(v));
        } else if constexpr (T::kKind == PDFieldKind::Text) {
            f(tag, "");
            f(tag, longText.c_str());
        } else if constexpr (T::kKind == PDFieldKind::NamedText) {
            for (uint32_t v = 0; v < T::Descriptor().count; ++v) f(tag, T::Descriptor().Option(v));
        } else {
            f(tag, reinterpret_cast<V>(EmptyList()));
        }
    });
}
