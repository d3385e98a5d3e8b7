// The record as PPD keyword/option pairs: one walk over the features, each
// member with its own converter, and the offset pair after the walk.
#include "ppd/ppd-options.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>

#include "ppd/ppd-lookup.h"
#include "record/record-feature-sets.h"
#include "record/record-paper.h"

namespace {

// ---- Members of the walk ----------------------------------------------------

// True for the features the walk converts. The free texts (names, the
// notification and authentication texts, passwords, tab font names) and the
// encoded lists have no PPD form, nor have the media of trays 1 to 8. Every
// other feature has its converter, even where its descriptor names no PPD
// keyword today, so that a keyword added to a descriptor reaches the PPD.
template <class T>
constexpr bool kHasPPDConverter = (T::kKind != PDFieldKind::Text) && (T::kKind != PDFieldKind::List) &&
                                  !kPDIsTrayMedia<T>;

#define TAVEL_FEATURE(Name, Kind, Offset, Width) +(kHasPPDConverter<tCD##Name> ? 1 : 0)
constexpr std::size_t kConverterCount = 0
#include "record/record-features.def"
    ;
#undef TAVEL_FEATURE
#define TAVEL_FEATURE(Name, Kind, Offset, Width) \
    +(kHasPPDConverter<tCD##Name> && tCD##Name::kKind == PDFieldKind::Range ? 1 : 0)
constexpr std::size_t kRangeConverterCount = 0
#include "record/record-features.def"
    ;
#undef TAVEL_FEATURE
static_assert(kConverterCount == 136, "the PPD walk converts 136 of the 185 features");
static_assert(kRangeConverterCount == 37, "37 of the PPD walk's converters are numeric");

// ---- Helpers ----------------------------------------------------------------

// True when the converter of field is to run: the filter admits the field
// and the descriptor names a PPD keyword.
bool Converts(const PDFieldFilter* filter, const CDTrait& field, const char* keyword) {
    return keyword != nullptr && PDFieldFilterAdmits(filter, field);
}

// Appends (keyword, option) unless the option is null.
void AppendPair(PDPPDPairList& pairs, const char* keyword, const char* option) {
    if (option != nullptr) {
        pairs.emplace_back(keyword, option);
    }
}

// The option of the value a field of kind Enum, Index or NamedText holds.
template <class T>
const char* OptionOfField(const T& field, const PDLFeature& feature) {
    if constexpr (T::kKind == PDFieldKind::NamedText) {
        // Read no further than the field, terminated or not.
        const std::string text = PDtoString(field.Get(), static_cast<unsigned long>(T::kWidth));
        return GetPPDOption(feature, text.c_str()).first;
    } else {
        return GetPPDOption(feature, field.Get()).first;
    }
}

// One custom page dimension in points with four decimals.
std::string CustomDimensionInPoints(uint32_t micrometres, const PDLRange<unsigned long>& range) {
    const unsigned long divisor = range.divisor != 0 ? range.divisor : 1ul;
    const unsigned long scaled = PDConvertFactor(static_cast<unsigned long>(micrometres), divisor, 1000ul);
    return PDtoString(static_cast<double>(scaled) / 25400.0 * 72.0, 4);
}

// The fold option for each fold, by fold direction. The centre folds also
// depend on stitching and trimming (see PPDFoldOf).
struct FoldOptions {
    ePDLPPDFold inside;
    ePDLPPDFold outside;
};
constexpr FoldOptions kFoldOptions[] = {
    {ePDLPPDFold_None, ePDLPPDFold_None},                             // None
    {ePDLPPDFold_CenterFoldIn, ePDLPPDFold_CenterFoldOut},            // CenterFold
    {ePDLPPDFold_ZFold1, ePDLPPDFold_ZFold1},                         // ZFold1
    {ePDLPPDFold_ZFold2, ePDLPPDFold_ZFold2},                         // ZFold2
    {ePDLPPDFold_LetterFoldIn, ePDLPPDFold_LetterFoldOut},            // LetterFold
    {ePDLPPDFold_ZigZagIn, ePDLPPDFold_ZigZagOut},                    // ZigZag
    {ePDLPPDFold_DoubleParallelIn, ePDLPPDFold_DoubleParallelOut},    // DoubleParallel
    {ePDLPPDFold_GateFoldIn, ePDLPPDFold_GateFoldOut},                // GateFold
    {ePDLPPDFold_MultiLetterFoldIn, ePDLPPDFold_MultiLetterFoldOut},  // MultiLetterFold
    {ePDLPPDFold_MultiCenterFold, ePDLPPDFold_MultiCenterFold},       // MultiCenterFold
};
static_assert(std::size(kFoldOptions) == ePDLFold_Count, "one row per fold");

// The combined fold option of the record's fold, fold direction, stitching
// and trimming.
ePDLPPDFold PPDFoldOf(const PDCoreData& record) {
    // A fold outside the list folds nothing.
    const unsigned fold = record.Fold.Get();
    if (fold >= ePDLFold_Count) {
        return ePDLPPDFold_None;
    }

    // A centre fold that is stitched or trimmed is a booklet finish.
    if (fold == ePDLFold_CenterFold || fold == ePDLFold_MultiCenterFold) {
        const bool stitch = record.Stitch.Get() == ePDLStitch_True;
        const bool trim = record.Trim.Get() == ePDLTrim_True;
        if (stitch && trim) {
            return ePDLPPDFold_Trimming;
        }
        if (stitch) {
            return ePDLPPDFold_Stitch;
        }
        if (trim) {
            return ePDLPPDFold_MultiCenterFoldTrim;
        }
    }

    // Otherwise the fold direction picks the option.
    const FoldOptions& options = kFoldOptions[fold];
    return record.FoldDirection.Get() == ePDLFoldDirection_Inside ? options.inside : options.outside;
}

// ---- Converters -------------------------------------------------------------

// Appends the pair of feature T: its descriptor's keyword and the option of
// the value its field holds.
template <class T>
void ConvertToPPDCodeFeature(const T& field, const PDCoreData& record, const PDLFeature& feature,
                             PDPPDPairList& pairs, const PDFieldFilter* filter) {
    (void)record;
    if (!Converts(filter, field, feature.keyword)) {
        return;
    }
    AppendPair(pairs, feature.keyword, OptionOfField(field, feature));
}

// The page size; the custom size is sent as its width and height in points.
template <>
void ConvertToPPDCodeFeature<tCDPageSize>(const tCDPageSize& field, const PDCoreData& record,
                                          const PDLFeature& feature, PDPPDPairList& pairs,
                                          const PDFieldFilter* filter) {
    if (!Converts(filter, field, feature.keyword)) {
        return;
    }
    if (field.Get() != ePDLPageSize_Custom) {
        AppendPair(pairs, feature.keyword, OptionOfField(field, feature));
        return;
    }
    const std::string option =
        "Custom." + CustomDimensionInPoints(record.CustomPageSizeWidth.Get(), sPDLCustomPageSizeWidth) + "x" +
        CustomDimensionInPoints(record.CustomPageSizeHeight.Get(), sPDLCustomPageSizeHeight);
    pairs.emplace_back(feature.keyword, option);
}

// The target paper size; the custom target is sent without its size.
template <>
void ConvertToPPDCodeFeature<tCDTargetPaperSize>(const tCDTargetPaperSize& field, const PDCoreData& record,
                                                 const PDLFeature& feature, PDPPDPairList& pairs,
                                                 const PDFieldFilter* filter) {
    (void)record;
    if (!Converts(filter, field, feature.keyword)) {
        return;
    }
    const bool custom = field.Get() == ePDLTargetPaperSize_Custom;
    AppendPair(pairs, feature.keyword, custom ? "Custom" : OptionOfField(field, feature));
}

// Stapling; one staple without a corner takes the corner of the binding side.
template <>
void ConvertToPPDCodeFeature<tCDStaple>(const tCDStaple& field, const PDCoreData& record,
                                        const PDLFeature& feature, PDPPDPairList& pairs,
                                        const PDFieldFilter* filter) {
    if (!Converts(filter, field, feature.keyword)) {
        return;
    }
    auto staple = static_cast<ePDLStaple>(field.Get());
    if (staple == ePDLStaple_1Staple) {
        staple = record.Binding.Get() == ePDLBinding_Right ? ePDLStaple_1StapleRight : ePDLStaple_1StapleLeft;
    }
    AppendPair(pairs, feature.keyword, GetPPDOption(feature, staple).first);
}

// The fold: one combined option of the fold and its finish, under the
// keyword of the combined descriptor. Only the fold's own field counts for
// the filter.
template <>
void ConvertToPPDCodeFeature<tCDFold>(const tCDFold& field, const PDCoreData& record,
                                      const PDLFeature& feature, PDPPDPairList& pairs,
                                      const PDFieldFilter* filter) {
    (void)feature;
    if (!Converts(filter, field, sPDLPPDFold.keyword)) {
        return;
    }
    AppendPair(pairs, sPDLPPDFold.keyword, GetPPDOption(sPDLPPDFold, PPDFoldOf(record)).first);
}

// Full bleed; a page and target paper size that need or forbid full bleed
// decide over the field.
void ConvertToPPDCodeFeature(const tCDFullBleed& field, const PDCoreData& record, const PDLFeature& feature,
                             PDPPDPairList& pairs, const PDFieldFilter* filter) {
    if (!Converts(filter, field, feature.keyword)) {
        return;
    }
    const uint32_t hint = PDGetMarginHint(static_cast<ePDLPageSize>(record.PageSize.Get()),
                                          static_cast<ePDLTargetPaperSize>(record.TargetPaperSize.Get()),
                                          ePDLGetMarginType_PrinterOutput);
    if (hint == 0) {
        AppendPair(pairs, feature.keyword,
                   GetPPDOption(feature, static_cast<ePDLFullBleed>(field.Get())).first);
        return;
    }
    const ePDLFullBleed forced = hint == 1 ? ePDLFullBleed_True : ePDLFullBleed_False;
    AppendPair(pairs, feature.keyword, GetPPDOption(feature, forced).first);
}

// The allowed values of every numeric feature: the PPD takes none of them
// but 0.
template <class TNumber>
constexpr TNumber kAllowedRangeValues[] = {0};

// Runs the converter of feature T on record.
template <class T>
void ConvertMember(const PDCoreData& record, PDPPDPairList& pairs, const PDFieldFilter* filter) {
    const auto& descriptor = T::Descriptor();
    if constexpr (T::kKind == PDFieldKind::Range) {
        using TNumber = typename T::tDescriptor::tValue;
        ConvertToPPDCodeRange(T::In(record), record, descriptor, pairs, filter, kAllowedRangeValues<TNumber>,
                              std::size(kAllowedRangeValues<TNumber>), descriptor.scale);
    } else {
        ConvertToPPDCodeFeature(T::In(record), record, descriptor, pairs, filter);
    }
}

}  // namespace

bool PDFieldFilterAdmits(const PDFieldFilter* filter, const CDTrait& field) {
    return filter == nullptr || std::find(filter->begin(), filter->end(), &field) != filter->end();
}

void PDConvertToPPDCode(const PDCoreData& record, PDPPDPairList& pairs, const PDFieldFilter* filter) {
    pairs.clear();
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        if constexpr (kHasPPDConverter<T>) {
            ConvertMember<T>(record, pairs, filter);
        }
    });
    ConvertOffsetToPPDCodeFeature(record, pairs);
}

void ConvertOffsetToPPDCodeFeature(const PDCoreData& record, PDPPDPairList& pairs) {
    if (sPDLOffset.keyword == nullptr) {
        return;
    }
    const bool offset = record.OffsetCopies.Get() != 0 || record.OffsetPages.Get() != 0;
    AppendPair(pairs, sPDLOffset.keyword, GetPPDOption(sPDLOffset, offset).first);
}
