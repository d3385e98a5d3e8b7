// The constraint engine driven by bytes: a verified record (base64 text at
// the front of the input), then a few changes, each of a feature, a value
// the feature allows and the printer's installed units (bytes at the end).
// After every change the engine's promises must hold, or the run stops.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "constraints/constraints-setters.h"
#include "fuzz-support.h"
#include "fuzz-values.h"

namespace {

// More stores than any single change of the rule tables makes: a cascade
// that passes it runs away. The engine's own depth guard stops cycles.
constexpr std::size_t kMaxCascadeStores = 4 * 185;

// The most changes one input makes.
constexpr int kMaxChanges = 8;

// One change of feature T through the public setter, and its promises.
template <class T>
void FuzzChange(PDCoreData& record, FuzzedDataProvider& input, const PDInstallableOptions* opts) {
    const PDCoreData before = record;
    ConstrainedChanges changes;

    // The value, then the change; texts and lists keep their bytes in value.
    bool refused = false;
    std::vector<unsigned char> bytes;
    if constexpr (T::kKind == PDFieldKind::Text || T::kKind == PDFieldKind::NamedText) {
        const std::size_t length = input.ConsumeIntegralInRange<std::size_t>(0, T::kWidth - 1);
        for (std::size_t i = 0; i < length; ++i)
            bytes.push_back(input.ConsumeIntegralInRange<unsigned char>(1, 255));
        bytes.push_back(0);
        const char* text = reinterpret_cast<const char*>(bytes.data());
        refused = opts != nullptr && IsConstrainedToInstallableOptions<T>(text, *opts);
        ConstrainedSet<T>(record, text, &changes, opts);
        if (!refused) TAVEL_FUZZ_CHECK(std::strcmp(T::In(record).Get(), text) == 0, "the origin keeps its value");
    } else if constexpr (T::kKind == PDFieldKind::List) {
        bytes.assign(T::kWidth, 0);
        const std::size_t length = input.ConsumeIntegralInRange<std::size_t>(0, 64);
        for (std::size_t i = 0; i < length && i < T::kWidth; ++i)
            bytes[i] = input.ConsumeIntegral<unsigned char>();
        ConstrainedSet<T>(record, bytes.data(), &changes, opts);
        TAVEL_FUZZ_CHECK(std::memcmp(T::In(record).Get(), bytes.data(), T::kWidth) == 0,
                         "the origin keeps its value");
    } else {
        const typename T::tCoreData value = AllowedNumber<T>(record, input);
        refused = opts != nullptr && IsConstrainedToInstallableOptions<T>(value, *opts);
        ConstrainedSet<T>(record, value, &changes, opts);
        if (!refused) TAVEL_FUZZ_CHECK(T::In(record).Get() == value, "the origin keeps its value");
    }

    // A value the units forbid changes nothing; any other change is listed,
    // the origin first, within bounds, and leaves a verified record.
    if (refused) {
        TAVEL_FUZZ_CHECK(changes.empty() && FuzzSameRecord(before, record),
                         "a refused value changes nothing");
        return;
    }
    if (!changes.empty() && changes.front().field != &T::In(record))
        std::fprintf(stderr, "setting %s\n", T::kName);
    TAVEL_FUZZ_CHECK(!changes.empty() && changes.front().field == &T::In(record), "the origin comes first");
    TAVEL_FUZZ_CHECK(changes.size() <= kMaxCascadeStores, "the cascade is bounded");
    TAVEL_FUZZ_CHECK(EveryChangeListed(before, record, changes), "every changed field is listed");
    FuzzCheckVerified(record, T::kName);
}

using ChangeFunction = void (*)(PDCoreData&, FuzzedDataProvider&, const PDInstallableOptions*);

// FuzzChange of every feature, in record order.
const std::vector<ChangeFunction>& Changes() {
    static const std::vector<ChangeFunction> changes = [] {
        std::vector<ChangeFunction> all;
        PDForEachFeature([&](auto tag) { all.push_back(&FuzzChange<typename decltype(tag)::type>); });
        return all;
    }();
    return changes;
}

// The installed units the input picks: none given, or a configured printer
// with 0 to 4 of each kind.
bool PickUnits(FuzzedDataProvider& input, PDInstallableOptions& units) {
    if (!input.ConsumeBool()) return false;
    units.configured = 1;
    for (uint8_t* kind : {&units.PaperSources, &units.MultiFolder, &units.Stacker, &units.SaddleStitcher,
                          &units.Binder, &units.Stapler, &units.MultiHolePunch, &units.PostInserter}) {
        *kind = input.ConsumeIntegralInRange<uint8_t>(0, 4);
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // The record is the base64 text before the first zero byte; the bytes
    // after it pick the units and the changes (without a zero byte the
    // whole input does both).
    PDCoreData record = FuzzSplitRecord(data, size);
    FuzzedDataProvider input(data, size);

    // The units, then each change on the record the one before left.
    PDInstallableOptions units{};
    const PDInstallableOptions* opts = PickUnits(input, units) ? &units : nullptr;
    const int count = input.ConsumeIntegralInRange<int>(1, kMaxChanges);
    for (int i = 0; i < count; ++i) {
        const std::size_t feature = input.ConsumeIntegralInRange<std::size_t>(0, Changes().size() - 1);
        Changes()[feature](record, input, opts);
    }
    return 0;
}
