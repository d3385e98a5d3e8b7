// The settings application's per-feature setter, without its windows: what
// one change of a feature does to the record under the installed units, and
// every feature set again after the units changed.
#pragma once

#include <type_traits>

#include "constraints/constraints-setters.h"

// True for the features of the print dialog's page setup, which the
// application shows but never changes.
template <class T>
constexpr bool kIsPageSetupFeature =
    std::is_same_v<T, tCDPageSize> || std::is_same_v<T, tCDCustomPageSizeWidth> ||
    std::is_same_v<T, tCDCustomPageSizeHeight> || std::is_same_v<T, tCDPageSizeType> ||
    std::is_same_v<T, tCDPageSizeName> || std::is_same_v<T, tCDOrientation>;

// One change of feature T as the application makes it, appended to changes:
// a page-setup feature or a value the units forbid leaves the record alone
// and reports T's field only (so its control shows the stored value again);
// any other value goes through T's constrained setter under the units.
template <class T>
void SetFeatureUnderUnits(PDCoreData& record, const PDInstallableOptions& units, typename T::tConstParameter value,
                          ConstrainedChanges& changes) {
    if (kIsPageSetupFeature<T> || IsConstrainedToInstallableOptions<T>(value, units)) {
        changes.push_back({&T::In(record)});
        return;
    }
    ConstrainedSet<T>(record, value, &changes, &units, eConstrainedSetDebug_PageSetup);
}

// Sets every feature again to its current value under units and appends
// the changes of each set that changed more than its own field.
void ReapplyFeatures(PDCoreData& record, const PDInstallableOptions& units, ConstrainedChanges& changes);
