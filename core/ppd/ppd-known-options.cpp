// The PPD vocabulary of the descriptors: a walk over the features in record
// order with the combined fold and the offset descriptors added.
#include "ppd/ppd-known-options.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <utility>

#include "record/record-layout.h"

namespace {

// ---- Members of the walk ----------------------------------------------------

// True for the features whose descriptor the walk reads: all but the free
// texts and encoded lists, which have no options, and the page size and
// input slot, which stay out although their descriptors name PPD keywords.
// The fold is read through its combined descriptor.
template <class T>
constexpr bool kListsKnownOptions = (T::kKind != PDFieldKind::Text) && (T::kKind != PDFieldKind::List) &&
                                    !std::is_same_v<T, tCDPageSize> && !std::is_same_v<T, tCDInputSlot>;

#define TAVEL_FEATURE(Name, Kind, Offset, Width) +(kListsKnownOptions<tCD##Name> ? 1 : 0)
constexpr std::size_t kVisitedFeatureCount = 0
#include "record/record-features.def"
    ;
#undef TAVEL_FEATURE
static_assert(kVisitedFeatureCount + 1 == 167, "the walk reads 166 feature descriptors and the offset");

// ---- Entries ----------------------------------------------------------------

// Appends the entry of an enumerated descriptor: its keyword with every
// option of entries 0 to count-1 (an empty option counts); nothing when it
// has no keyword or no option.
void GetAllKnownPPDOptionsFeature(const PDLFeature& feature, PDKnownPPDOptions& result) {
    if (feature.keyword == nullptr) {
        return;
    }
    PDPPDPairList pairs;
    for (uint32_t i = 0; i < feature.count; ++i) {
        if (feature.values[i].option != nullptr) {
            pairs.emplace_back(feature.keyword, feature.values[i].option);
        }
    }
    if (!pairs.empty()) {
        result.emplace_back(feature.keyword, std::move(pairs));
    }
}

// The values offered for every numeric feature: 0 alone.
template <class T>
constexpr T kKnownRangeValues[] = {0};

// Appends the entry of feature T.
template <class T>
void AppendKnownOptions(PDKnownPPDOptions& result) {
    if constexpr (std::is_same_v<T, tCDFold>) {
        GetAllKnownPPDOptionsFeature(sPDLPPDFold, result);
    } else if constexpr (T::kKind == PDFieldKind::Range) {
        using TValue = typename T::tDescriptor::tValue;
        GetAllKnownPPDOptionsRange<T>(T::Descriptor(), result, kKnownRangeValues<TValue>,
                                      std::size(kKnownRangeValues<TValue>));
    } else {
        GetAllKnownPPDOptionsFeature(T::Descriptor(), result);
    }
}

}  // namespace

void PDGetAllKnownPPDOptions(PDKnownPPDOptions& result) {
    result.clear();
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        if constexpr (kListsKnownOptions<T>) {
            AppendKnownOptions<T>(result);
        }
    });
    GetAllKnownPPDOptionsFeature(sPDLOffset, result);
}
