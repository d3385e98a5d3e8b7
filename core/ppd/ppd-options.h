// The PPD side of the settings: the record as the list of PPD keyword/option
// pairs that the printer's PPD understands.
//
// The print-dialog plug-in stores every pair in the print ticket beside the
// record; the CUPS filter looks every pair up in the printer's PPD and inserts
// the code the PPD gives for it. Keywords are written without the asterisk of
// the PPD file ("JXStaple", "PageSize").
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "record/record-layout.h"
#include "record/record-numbers.h"

// One PPD keyword and one of its option keywords.
using PDPPDPair = std::pair<std::string, std::string>;

// The pairs of a record, in walk order; the caller owns it.
using PDPPDPairList = std::vector<PDPPDPair>;

// Fields of one record named by their addresses; restricts the conversion to
// the features whose own field it lists. Order and repetition do not matter.
using PDFieldFilter = std::vector<const CDTrait*>;

// True when filter is absent or lists field by address.
bool PDFieldFilterAdmits(const PDFieldFilter* filter, const CDTrait& field);

// Replaces the contents of pairs with the PPD pairs of record: one pair at
// most per feature, in record order, the "JXOffset" pair always last. With a
// filter (may be null), only the features whose field it lists add their
// pair; the "JXOffset" pair comes whatever the filter lists.
void PDConvertToPPDCode(const PDCoreData& record, PDPPDPairList& pairs,
                        const PDFieldFilter* filter = nullptr);

// Appends ("JXOffset", "True") to pairs when OffsetCopies or OffsetPages of
// record is on, else ("JXOffset", "False").
void ConvertOffsetToPPDCodeFeature(const PDCoreData& record, PDPPDPairList& pairs);

// The value of the ascending list allowed[0 .. count-1] nearest to value; of
// two equally near, the larger. A list of fewer than two values gives 0.
// Comparisons are signed for a signed list, unsigned otherwise.
template <class TList, class TValue>
TList ConvertRangeToPPD(const TList* allowed, unsigned long count, TValue value) {
    if (allowed == nullptr || count < 2) {
        return 0;
    }
    const auto v = static_cast<TList>(value);
    for (unsigned long i = 0; i + 1 < count; ++i) {
        if (allowed[i] == v || (i == 0 && v < allowed[0])) {
            return allowed[i];
        }
        if (v < allowed[i + 1]) {
            // Here allowed[i] < v < allowed[i + 1]: both distances are positive.
            const auto below = static_cast<unsigned long>(v) - static_cast<unsigned long>(allowed[i]);
            const auto above = static_cast<unsigned long>(allowed[i + 1]) - static_cast<unsigned long>(v);
            return below < above ? allowed[i] : allowed[i + 1];
        }
    }
    return allowed[count - 1];
}

namespace ppd_options_detail {

// value x factor / divisor in the 32-bit arithmetic of the field's type (a
// divisor of 0 counts as 1), cut to the field's width.
template <class TField>
TField ScaleRangeValue(TField value, unsigned long factor, unsigned long divisor) {
    const uint32_t product = static_cast<uint32_t>(value) * static_cast<uint32_t>(factor);
    const uint32_t by = divisor != 0 ? static_cast<uint32_t>(divisor) : 1u;
    if constexpr (std::is_signed_v<TField>) {
        return static_cast<TField>(static_cast<int64_t>(static_cast<int32_t>(product)) / by);
    } else {
        return static_cast<TField>(product / by);
    }
}

}  // namespace ppd_options_detail

// Appends the pair of the numeric feature T to pairs: its field in record
// scaled by factor over the descriptor's imperial display divisor, snapped to
// the nearest of allowed[0 .. count-1], in decimal. Appends nothing when
// filter (may be null) does not list field, when allowed is null, when the
// descriptor has no keyword or when fewer than two values are allowed.
template <class T, class TDescriptor, class TNumber>
void ConvertToPPDCodeRange(const T& field, const PDCoreData& record, const TDescriptor& range,
                           PDPPDPairList& pairs, const PDFieldFilter* filter, const TNumber* allowed,
                           unsigned long count, unsigned long factor) {
    (void)record;
    if (!PDFieldFilterAdmits(filter, field) || allowed == nullptr) {
        return;
    }
    if (range.keyword == nullptr || count <= 1) {
        return;
    }
    const auto value = ppd_options_detail::ScaleRangeValue(field.Get(), factor, range.divisor);
    const TNumber snapped = ConvertRangeToPPD(allowed, count, value);
    pairs.emplace_back(range.keyword, PDtoString(snapped));
}
