// Every enumerated feature set to every value, from the default record and
// from a record with every finishing option on: the engine's promises hold
// for each single change.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "constraints/constraints-setters.h"
#include "constraints-sweep.h"
#include "record/record-defaults.h"

namespace {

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
    if (opts && IsConstrainedToInstallableOptions<T>(value, *opts)) {
        EXPECT_TRUE(changes.empty()) << what;
        EXPECT_EQ(std::memcmp(r.Bytes(), start.record.Bytes(), kPDCoreDataSize), 0) << what;
        return;
    }
    ASSERT_FALSE(changes.empty()) << what;
    EXPECT_EQ(changes.front().field, &T::In(r)) << what << ": the origin comes first";
    EXPECT_EQ(T::In(r).Get(), value) << what << ": the origin keeps its value";
    PDCoreData verified = r;
    EXPECT_TRUE(PDVerifyCoreData(verified)) << what;
    EXPECT_EQ(std::memcmp(verified.Bytes(), r.Bytes(), kPDCoreDataSize), 0)
        << what << ": verification had to repair the result";
}

TEST(ConstraintSweep, EveryEnumeratedFeatureToEveryValue) {
    const Start starts[] = {
        {"defaults", SweepDefaults(), false},
        {"every finishing option on", SweepAllFinishingOn(), false},
        {"defaults with few units", SweepDefaults(), true},
        {"finishing on with few units", SweepAllFinishingOn(), true},
    };
    for (const Start& start : starts) {
        ForEachSweptValue([&](auto tag, uint8_t value) {
            using T = typename decltype(tag)::type;
            ExpectPromisesHold<T>(start, value);
        });
    }
}

}  // namespace
