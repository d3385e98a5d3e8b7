// Every PPD keyword the descriptors know, each with every option keyword
// they offer for it, built from the static descriptors alone.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ppd/ppd-options.h"
#include "record/record-descriptors.h"

// One PPD keyword and its pairs (the keyword again with each option), in
// descriptor order.
using PDKnownPPDOption = std::pair<std::string, PDPPDPairList>;

// The known keywords in record order. A keyword may occur in several entries
// (the media keywords once per tray).
using PDKnownPPDOptions = std::vector<PDKnownPPDOption>;

// Replaces the contents of result with the known keywords and options of all
// descriptors, in record order, the combined fold in place of the fold and
// the offset keyword last. Keywords without any option are left out.
void PDGetAllKnownPPDOptions(PDKnownPPDOptions& result);

// Appends to result the entry of the numeric feature F: its keyword with one
// pair per value of values[0 .. count-1], in decimal. Appends nothing when
// values is null, the descriptor has no keyword or count is below 2.
template <class F, class TRange, class T>
void GetAllKnownPPDOptionsRange(const TRange& range, PDKnownPPDOptions& result, const T* values,
                                unsigned long count) {
    if (values == nullptr || range.keyword == nullptr || count < 2) {
        return;
    }
    PDPPDPairList pairs;
    for (unsigned long i = 0; i < count; ++i) {
        pairs.emplace_back(range.keyword, PDtoString(values[i]));
    }
    result.emplace_back(range.keyword, std::move(pairs));
}
