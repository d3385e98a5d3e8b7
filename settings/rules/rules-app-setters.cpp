// Every feature set again under changed units.
#include "settings/rules/rules-app-setters.h"

#include <cstring>
#include <vector>

void ReapplyFeatures(PDCoreData& record, const PDInstallableOptions& units, ConstrainedChanges& changes) {
    ConstrainedChanges work;
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        if constexpr (std::is_arithmetic_v<typename T::tConstParameter>) {
            ConstrainedSet<T>(record, T::In(record).Get(), &work, &units, eConstrainedSetDebug_Off);
        } else {
            // A copy: the setter must not read the field it writes.
            std::vector<unsigned char> copy(T::kWidth);
            std::memcpy(copy.data(), &T::In(record), T::kWidth);
            ConstrainedSet<T>(record, reinterpret_cast<typename T::tConstParameter>(copy.data()), &work, &units,
                              eConstrainedSetDebug_Off);
        }
        if (work.size() > 1) changes.splice(changes.end(), work);
        work.clear();
    });
}
