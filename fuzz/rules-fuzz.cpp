// The settings application's rules driven by bytes: a verified record
// (base64 text at the front of the input), installed units, then a few
// steps, each a change of a feature through the application's setter, a
// change of one unit byte (the combination search, the resets and every
// feature set again, as the application does it) or the units applied to
// the whole record. After every step the promises must hold, or the run
// stops.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz-support.h"
#include "fuzz-values.h"
#include "settings/rules/rules-app-setters.h"
#include "settings/rules/rules-installed-units.h"
#include "settings/rules/rules-ui-constraints.h"

namespace {

constexpr int kMaxSteps = 8;

// The largest value of each unit byte, in record order.
constexpr uint8_t kUnitMaximum[8] = {4, 2, 2, 1, 1, 1, 1, 1};

uint8_t* UnitByte(PDInstallableOptions& units, int i) { return &units.PaperSources + i; }

// The generated rules never hold a feature or value both negative and
// still positive.
void CheckLists(const PDCoreData& record, const PDInstallableOptions& units) {
    UIConstraintList enabled, disabled, shown, hidden;
    EvaluateUIConstraints(record, units, enabled, disabled, shown, hidden);
    for (const auto* pair : {&enabled, &shown}) {
        const UIConstraintList& negative = pair == &enabled ? disabled : hidden;
        for (const UIConstraint& on : *pair) {
            for (const UIConstraint& off : negative) {
                if (on.field != off.field) continue;
                TAVEL_FUZZ_CHECK(!off.values.empty(), "a feature negative whole is nowhere positive");
                for (uint32_t v : on.values)
                    for (uint32_t w : off.values) TAVEL_FUZZ_CHECK(v != w, "a negative value is not positive");
            }
        }
    }
}

// One change of feature T through the application's setter.
template <class T>
void FuzzSet(PDCoreData& record, FuzzedDataProvider& input, const PDInstallableOptions& units) {
    const PDCoreData before = record;
    ConstrainedChanges changes;
    std::vector<unsigned char> bytes;
    bool refused = kIsPageSetupFeature<T>;
    bool kept = true;
    if constexpr (T::kKind == PDFieldKind::Text || T::kKind == PDFieldKind::NamedText) {
        const std::size_t length = input.ConsumeIntegralInRange<std::size_t>(0, T::kWidth - 1);
        for (std::size_t i = 0; i < length; ++i) bytes.push_back(input.ConsumeIntegralInRange<unsigned char>(1, 255));
        bytes.push_back(0);
        const char* text = reinterpret_cast<const char*>(bytes.data());
        refused = refused || IsConstrainedToInstallableOptions<T>(text, units);
        SetFeatureUnderUnits<T>(record, units, text, changes);
        kept = std::strcmp(T::In(record).Get(), text) == 0;
    } else if constexpr (T::kKind == PDFieldKind::List) {
        bytes.assign(T::kWidth, 0);
        const std::size_t length = input.ConsumeIntegralInRange<std::size_t>(0, 64);
        for (std::size_t i = 0; i < length; ++i) bytes[i] = input.ConsumeIntegral<unsigned char>();
        SetFeatureUnderUnits<T>(record, units, bytes.data(), changes);
        kept = std::memcmp(T::In(record).Get(), bytes.data(), T::kWidth) == 0;
    } else {
        const typename T::tCoreData value = AllowedNumber<T>(record, input);
        refused = refused || IsConstrainedToInstallableOptions<T>(value, units);
        SetFeatureUnderUnits<T>(record, units, value, changes);
        kept = T::In(record).Get() == value;
    }

    // The field comes first; a refused value changes nothing, any other
    // is kept, listed with all it changed, and leaves a verified record.
    TAVEL_FUZZ_CHECK(!changes.empty() && changes.front().field == &T::In(record), "the origin comes first");
    if (refused) {
        TAVEL_FUZZ_CHECK(changes.size() == 1 && FuzzSameRecord(before, record), "a refused value changes nothing");
        return;
    }
    TAVEL_FUZZ_CHECK(kept, "the origin keeps its value");
    TAVEL_FUZZ_CHECK(EveryChangeListed(before, record, changes), "every changed field is listed");
    FuzzCheckVerified(record, T::kName);
}

using SetFunction = void (*)(PDCoreData&, FuzzedDataProvider&, const PDInstallableOptions&);

const std::vector<SetFunction>& Setters() {
    static const std::vector<SetFunction> setters = [] {
        std::vector<SetFunction> all;
        PDForEachFeature([&](auto tag) { all.push_back(&FuzzSet<typename decltype(tag)::type>); });
        return all;
    }();
    return setters;
}

// One unit byte changed as the application changes it.
void FuzzUnit(PDCoreData& record, FuzzedDataProvider& input, PDInstallableOptions& units) {
    const int which = input.ConsumeIntegralInRange<int>(0, 7);
    uint8_t* unit = UnitByte(units, which);
    *unit = input.ConsumeIntegralInRange<uint8_t>(0, kUnitMaximum[which]);
    ConstrainedChanges changes;
    CheckInstallableOptionsConstraints(record, units, unit, &changes);
    ReapplyFeatures(record, units, changes);
    for (int i = 0; i < 8; ++i) TAVEL_FUZZ_CHECK(*UnitByte(units, i) <= kUnitMaximum[i], "unit bytes stay in range");
    FuzzCheckVerified(record, "a unit change");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // The record is the base64 text before the first zero byte; the bytes
    // after it pick the units and the steps.
    PDCoreData record = FuzzSplitRecord(data, size);
    FuzzedDataProvider input(data, size);

    // The units the application starts with, applied to the record.
    PDInstallableOptions units{};
    units.configured = 1;
    for (int i = 0; i < 8; ++i) *UnitByte(units, i) = input.ConsumeIntegralInRange<uint8_t>(0, kUnitMaximum[i]);
    ApplyInstallableOptions(units, record, nullptr);
    FuzzCheckVerified(record, "applying the units");

    const int steps = input.ConsumeIntegralInRange<int>(1, kMaxSteps);
    for (int i = 0; i < steps; ++i) {
        switch (input.ConsumeIntegralInRange<int>(0, 5)) {
            case 0:
                FuzzUnit(record, input, units);
                break;
            case 1:
                ApplyInstallableOptions(units, record, nullptr);
                FuzzCheckVerified(record, "applying the units");
                break;
            default:
                Setters()[input.ConsumeIntegralInRange<std::size_t>(0, Setters().size() - 1)](record, input, units);
                break;
        }
        CheckLists(record, units);
    }
    return 0;
}
