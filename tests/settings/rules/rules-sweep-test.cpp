// Every feature set to every value a user can give it through the
// application's setters, under no units and under each accepted finisher
// combination, from the default record and from one with every finishing
// option on: the promises of a change hold for each.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "constraints-cases.h"
#include "rules-sweep.h"
#include "settings/rules/rules-app-setters.h"
#include "settings/rules/rules-ui-constraints.h"

namespace {

using constraints_test::OriginFirst;

// True when field holds value: a number equal, a text equal within the
// field, a list byte for byte.
template <class T>
bool Holds(const PDCoreData& r, typename T::tConstParameter value) {
    if constexpr (std::is_arithmetic_v<typename T::tConstParameter>) {
        return T::In(r).Get() == value;
    } else if constexpr (T::kKind == PDFieldKind::List) {
        return std::memcmp(T::In(r).bytes, value, T::kWidth) == 0;
    } else {
        return std::strncmp(T::In(r).text, value, T::kWidth - 1) == 0;
    }
}

// The first feature or value that the positive list still holds although
// the negative one holds it, or "".
std::string EnabledAndDisabled(const PDCoreData& r, const UIConstraintList& enabled,
                               const UIConstraintList& disabled) {
    for (const UIConstraint& on : enabled) {
        for (const UIConstraint& off : disabled) {
            if (on.field != off.field) continue;
            // A whole positive entry beside negative values is the rule: the
            // values are off, the rest on.
            if (off.values.empty()) return std::string(FieldNameIn(r, on.field)) + " whole";
            for (uint32_t v : on.values)
                for (uint32_t w : off.values)
                    if (v == w) return std::string(FieldNameIn(r, on.field)) + " " + std::to_string(v);
        }
    }
    return "";
}

template <class T>
void ExpectPromises(const char* start, const PDCoreData& before, const PDInstallableOptions& units,
                    typename T::tConstParameter value, int& failures) {
    if (failures > 20) return;  // one broken rule would otherwise print thousands
    PDCoreData r = before;
    ConstrainedChanges changes;
    SetFeatureUnderUnits<T>(r, units, value, changes);
    const std::string what = std::string(start) + ": " + T::kName;

    const bool refused = kIsPageSetupFeature<T> || IsConstrainedToInstallableOptions<T>(value, units);
    const int before_failures = ::testing::Test::HasFailure() ? 1 : 0;
    if (refused) {
        EXPECT_TRUE(SameBytes(r, before)) << what << ": refused, yet " << FirstDifference(r, before);
    } else {
        EXPECT_TRUE(OriginFirst(r, changes, T::In(r))) << what;
        EXPECT_TRUE(Holds<T>(r, value)) << what << ": the origin keeps its value";
        PDCoreData verified = r;
        EXPECT_TRUE(PDVerifyCoreData(verified)) << what;
        EXPECT_TRUE(SameBytes(verified, r)) << what << ": verification repaired " << FirstDifference(verified, r);
    }
    UIConstraintList enabled, disabled, shown, hidden;
    EvaluateUIConstraints(r, units, enabled, disabled, shown, hidden);
    EXPECT_EQ(EnabledAndDisabled(r, enabled, disabled), "") << what;
    EXPECT_EQ(EnabledAndDisabled(r, shown, hidden), "") << what;
    if (!before_failures && ::testing::Test::HasFailure()) ++failures;
}

// One test per combination row (and -1: no unit at all), so that they run
// side by side.
class ApplicationSweep : public ::testing::TestWithParam<int> {};

TEST_P(ApplicationSweep, EveryFeatureToEveryValue) {
    int failures = 0;
    const int row = GetParam();
    const PDInstallableOptions units = RowUnits(row);
    const std::string rowName = "row " + std::to_string(row);
    const PDCoreData starts[] = {StartUnder(Defaults(), units), StartUnder(SweepAllFinishingOn(), units)};
    for (int s = 0; s < 2; ++s) {
        const std::string start = rowName + (s ? ", finishing on" : ", defaults");
        ForEachApplicationValue([&](auto tag, auto value) {
            using T = typename decltype(tag)::type;
            ExpectPromises<T>(start.c_str(), starts[s], units, value, failures);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ApplicationSweep, ::testing::Range(-1, kInstallableOptionsCombinationCount),
                         [](const ::testing::TestParamInfo<int>& row) {
                             return row.param < 0 ? std::string("NoUnits") : "Row" + std::to_string(row.param);
                         });

}  // namespace
