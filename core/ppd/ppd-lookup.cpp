// Lookup of the PPD option keyword of a feature value.
#include "ppd/ppd-lookup.h"

#include <cstring>

namespace ppd_lookup_detail {

PDPPDOptionResult OptionOfEntry(const PDLFeature& feature, bool valid, uint32_t index) {
    if (valid) {
        return {feature.values[index].option, true};
    }
    // Only the default index's low byte counts; entries from the value count
    // on hold no option.
    return {feature.Option(feature.defaultIndex & 0xFFu), false};
}

}  // namespace ppd_lookup_detail

PDPPDOptionResult GetPPDOption(const PDLFeature& feature, bool value) {
    const bool valid = feature.count >= 2;
    return ppd_lookup_detail::OptionOfEntry(feature, valid, value ? 1u : 0u);
}

PDPPDOptionResult GetPPDOption(const PDLFeature& feature, const char* option) {
    if (option == nullptr) {
        return ppd_lookup_detail::OptionOfEntry(feature, false, 0u);
    }
    for (uint32_t i = 0; i < feature.count; ++i) {
        const char* entry = feature.values[i].option;
        if (entry != nullptr && std::strcmp(entry, option) == 0) {
            return {entry, true};
        }
    }
    return ppd_lookup_detail::OptionOfEntry(feature, false, 0u);
}
