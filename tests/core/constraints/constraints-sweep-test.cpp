// Every enumerated feature set to every value, from the default record and
// from a record with every finishing option on: the engine's promises hold
// for each single change.
#include "constraints-sweep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "constraints-cases.h"

namespace {

using constraints_test::OriginFirst;
using constraints_test::UnlistedChanges;

// withUnits decides whether the engine hears of installed units at all: without it the options
// pointer is null, with it the sparse set from SweepUnits is passed.
struct Start {
    const char* name;
    PDCoreData record;
    bool withUnits;
};

// What must hold after ConstrainedSet<T>(record, value) from `before`.
template <class T>
void ExpectPromisesHold(const Start& start, uint8_t value) {
    PDCoreData r = start.record;
    ConstrainedChanges changes;
    const PDInstallableOptions units = SweepUnits();
    const PDInstallableOptions* opts = start.withUnits ? &units : nullptr;
    ConstrainedSet<T>(r, value, &changes, opts);

    const std::string what = std::string(start.name) + ": " + T::kName + " = " + std::to_string(value);
    // A value the units forbid must leave no trace: an empty change list and every byte as before.
    // The return is needed because the later checks expect the field to hold the new value, which
    // a refused change does not give.
    if (opts && IsConstrainedToInstallableOptions<T>(value, *opts)) {
        EXPECT_TRUE(changes.empty()) << what;
        EXPECT_TRUE(SameBytes(r, start.record)) << what << ": " << FirstDifference(r, start.record);
        return;
    }
    EXPECT_TRUE(OriginFirst(r, changes, T::In(r))) << what;
    EXPECT_EQ(T::In(r).Get(), value) << what << ": the origin keeps its value";
    EXPECT_EQ(UnlistedChanges(start.record, r, changes), std::vector<std::string>{})
        << what << ": changed without being in the change list";
    // Verification may repair the record it is given, so it works on a copy. Comparing that copy
    // with r shows whether the setter left anything to repair.
    PDCoreData verified = r;
    EXPECT_TRUE(PDVerifyCoreData(verified)) << what;
    EXPECT_TRUE(SameBytes(verified, r))
        << what << ": verification had to repair " << FirstDifference(verified, r);
}

TEST(ConstraintSweep, EveryEnumeratedFeatureToEveryValue) {
    const Start starts[] = {
        {"defaults", Defaults(), false},
        {"every finishing option on", SweepAllFinishingOn(), false},
        {"defaults with few units", Defaults(), true},
        {"finishing on with few units", SweepAllFinishingOn(), true},
    };
    for (const Start& start : starts) {
        // The tag carries the feature only as a type, so the generic lambda recovers T from it to
        // choose the template instance.
        ForEachSweptValue([&](auto tag, uint8_t value) {
            using T = typename decltype(tag)::type;
            ExpectPromisesHold<T>(start, value);
        });
    }
}

}  // namespace
