// The quick-print presets.
#include "settings/panels/panels-generic-presets.h"

#include "settings/model/model-state.h"
#include "settings/panels/panels-binding-edge.h"

namespace {

// A feature type carried as a value, for the generic walk below.
template <class T>
struct Feature {
    using Type = T;
};

// Calls step(Feature<T>{}, value, unitTested) for each feature of preset in
// the order it is applied. Fold, FoldDirection, Stitch and Trim are the
// features whose value is first put to their unit test.
template <class Step>
void WalkPreset(QuickPrintPreset preset, Step&& step) {
    // The order of the steps matters when a preset is applied, since each setter works on what the
    // earlier steps left. A preset without a case here would walk no feature, and
    // MatchesQuickPrintPreset would then report it as held by any record.
    switch (preset) {
        case QuickPrintPreset::Simplex:
        case QuickPrintPreset::Duplex:
            // Stitch, Trim and Binding have no step in this walk, so the simplex and duplex
            // presets neither set nor test them.
            step(Feature<tCDDuplex>{}, preset == QuickPrintPreset::Duplex ? ePDLDuplex_True : ePDLDuplex_False,
                 false);
            step(Feature<tCDFold>{}, ePDLFold_None, true);
            step(Feature<tCDLayout>{}, ePDLLayout_None, false);
            step(Feature<tCDNUpCount>{}, ePDLNUpCount_1, false);
            return;
        case QuickPrintPreset::Booklet:
            step(Feature<tCDLayout>{}, ePDLLayout_Booklet, false);
            step(Feature<tCDDuplex>{}, ePDLDuplex_True, false);
            step(Feature<tCDFoldDirection>{}, ePDLFoldDirection_Outside, true);
            step(Feature<tCDFold>{}, ePDLFold_MultiCenterFold, true);
            step(Feature<tCDStitch>{}, ePDLStitch_True, true);
            step(Feature<tCDTrim>{}, ePDLTrim_True, true);
            return;
    }
}

}  // namespace

void ApplyQuickPrintPreset(QuickPrintPreset preset, PDCoreData& record, const PDInstallableOptions& units) {
    WalkPreset(preset, [&](auto feature, auto value, bool unitTested) {
        using T = typename decltype(feature)::Type;
        const auto v = static_cast<typename T::tConstParameter>(value);
        // The return ends this step, not the walk: when the units refuse the fold direction, the
        // fold itself is still tried.
        if (unitTested && IsConstrainedToInstallableOptions<T>(v, units)) return;
        ConstrainedSet<T>(record, v, nullptr, &units);
    });
    if (preset != QuickPrintPreset::Booklet) return;
    // Asked only after the walk, because the edge is looked up in the record as the booklet's
    // features have left it.
    const uint32_t edge = TableBindingEdge(record, BindingTrigger::kLayout);
    if (edge != kKeepBinding)
        ConstrainedSet<tCDBinding>(record, static_cast<tCDBinding::tConstParameter>(edge), nullptr, &units);
}

void ApplyQuickPrintPreset(QuickPrintPreset preset, PrinterDriverState& app) {
    WalkPreset(preset, [&](auto feature, auto value, bool /*unitTested*/) {
        using T = typename decltype(feature)::Type;
        app.SetFeature<T>(static_cast<typename T::tConstParameter>(value));
    });
    if (preset != QuickPrintPreset::Booklet) return;
    const uint32_t edge = TableBindingEdge(app.CoreData(), BindingTrigger::kLayout);
    if (edge != kKeepBinding) app.SetFeature<tCDBinding>(static_cast<tCDBinding::tConstParameter>(edge));
}

bool MatchesQuickPrintPreset(QuickPrintPreset preset, const PDCoreData& record, const PDInstallableOptions& units) {
    bool matches = true;
    WalkPreset(preset, [&](auto feature, auto value, bool unitTested) {
        using T = typename decltype(feature)::Type;
        const auto v = static_cast<typename T::tConstParameter>(value);
        if (T::In(record).Get() == v) return;
        // Suppose the record's Trim is not ePDLTrim_True. If the units refuse ePDLTrim_True, the
        // difference is passed over and matches stays true; if they accept it, matches turns
        // false, and no later step sets it back.
        if (unitTested && IsConstrainedToInstallableOptions<T>(v, units)) return;
        matches = false;
    });
    if (!matches || preset != QuickPrintPreset::Booklet) return matches;
    // A booklet record whose features all agree still fails here when the table names an edge to
    // move to, since applying the preset would change its Binding.
    return TableBindingEdge(record, BindingTrigger::kLayout) == kKeepBinding;
}

bool FindMatchingQuickPrintPreset(const PDCoreData& record, const PDInstallableOptions& units,
                                  QuickPrintPreset& found) {
    for (QuickPrintPreset preset :
         {QuickPrintPreset::Booklet, QuickPrintPreset::Duplex, QuickPrintPreset::Simplex}) {
        if (!MatchesQuickPrintPreset(preset, record, units)) continue;
        // Written only on a match, so the caller's value is untouched when the result is false.
        found = preset;
        return true;
    }
    return false;
}
