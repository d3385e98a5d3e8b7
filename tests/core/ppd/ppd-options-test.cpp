/*
 * Checks how a job record becomes the ordered list of PPD keyword and option pairs. Most tests
 * start from the metric default record, change a few fields, run the whole conversion and look up
 * the option of one keyword. The filter tests compare complete lists, because order and absence
 * matter there. The last group calls the numeric templates directly with descriptors and value
 * lists of its own.
 */
#include "ppd/ppd-options.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <string>

#include "record/record-defaults.h"

namespace {

// The default record of a metric host: A4 paper.
PDCoreData MetricDefaults() { return PDMakeCoreDefaults(ePDLMeasureUnit_Metric, ePDLLanguage_USEnglish); }

// The record must come by reference: a filter lists the addresses of fields in one particular
// record, and the fields of a copy would match none of them. Without a filter the conversion
// admits every field.
PDPPDPairList Convert(const PDCoreData& record, const PDFieldFilter* filter = nullptr) {
    PDPPDPairList pairs;
    PDConvertToPPDCode(record, pairs, filter);
    return pairs;
}

// The option the unfiltered conversion gives keyword, or "(none)".
std::string OptionOf(const PDCoreData& record, const std::string& keyword) {
    // The lower-case "(none)" means that the list has no such pair. It must differ from "None",
    // which is a real option of many keywords.
    std::string option = "(none)";
    for (const PDPPDPair& pair : Convert(record)) {
        if (pair.first == keyword) {
            option = pair.second;
        }
    }
    // If a keyword came twice, the last pair would win here; the test of the default record
    // compares the whole list and so catches duplicates.
    return option;
}

// ---------------------------------------------------------------------------
// The whole walk
// ---------------------------------------------------------------------------

TEST(PDConvertToPPDCode, DefaultRecordGivesEveryKeywordOnceInRecordOrder) {
    // These are 50 pairs. InputSlot is missing because its default, Auto, has no option, and a
    // feature without an option gives no pair. The vector comparison also fixes the order, so a
    // converter that moves within the walk breaks this test.
    const PDPPDPairList expected = {
        {"PageSize", "A4"},
        {"JXLayout", "None"},
        {"JXDuplex", "False"},
        {"JXImposDir", "Forward"},
        {"JXCollate", "Sort"},
        {"JXOutputOrder", "FaceDown"},
        {"JXBinding", "LeftBinding"},
        {"JXRevSide2RR", "Left"},
        {"JXNup", "None"},
        {"JXScaleToFit", "False"},
        {"JXFullBleed", "False"},
        {"JXStaple", "None"},
        {"JXPunch", "None"},
        {"JXFold", "None"},
        {"JXNto1", "None"},
        {"JXTargetPaperSize", "None"},
        {"JXMediaType", "NoSet"},
        {"JXMediaWeight", "NoSet"},
        {"JXMediaColor", "NoSet"},
        {"JXMediaPrepunched", "False"},
        {"JXFrontCoverTray", "None"},
        {"JXBackCoverTray", "None"},
        {"OutputBin", "Auto"},
        {"Resolution", "1200dpi"},
        {"JXScreenFreq", "120"},
        {"JXScreenAngle", "45"},
        {"JXScreenDot", "Round"},
        {"JXPrintQuality", "Normal"},
        {"JXImageProcessing", "Normal"},
        {"JXSmoothing", "None"},
        {"JXThinning", "None"},
        {"JXThinObject", "Text"},
        {"JXUseCIEColor", "False"},
        {"JXPrintPosition", "Left"},
        {"JXDateStamp", "Off"},
        {"JXWaitMode", "None"},
        {"JXPile", "None"},
        {"JXPerfectBindMode", "None"},
        {"JXPerfectBindTrim", "False"},
        {"JXPerfectBindDuplex", "False"},
        {"JXPerfectBindTray", "Tray1"},
        {"JXPIFrontCoverTray", "None"},
        {"JXPIBackCoverTray", "None"},
        {"JXFrontCoverPrinted", "None"},
        {"JXBackCoverPrinted", "None"},
        {"JXImageShift", "False"},
        {"JXJimonMode", "Off"},
        {"JXJimonBackPattern", "Pattern1"},
        {"JXJimonPatternIndex", "Pattern1"},
        {"JXOffset", "False"},
    };
    EXPECT_EQ(Convert(MetricDefaults()), expected);
}

TEST(PDConvertToPPDCode, EveryFeatureSetGivesAllFiftyOnePairs) {
    PDCoreData record = MetricDefaults();
    // Auto is the one default that gives no pair, so choosing a real tray raises the count from 50
    // to 51. The new pair takes its place in the walk, directly after PageSize, not at the end.
    record.InputSlot.Set(ePDLInputSlot_Tray2);
    const PDPPDPairList pairs = Convert(record);
    // An assertion that stops the test, since the next lines index into the list and read its last
    // element.
    ASSERT_EQ(pairs.size(), 51u);
    EXPECT_EQ(pairs[1], PDPPDPair("InputSlot", "Tray2"));
    EXPECT_EQ(pairs.back().first, "JXOffset");
}

TEST(PDConvertToPPDCode, ReplacesWhatTheListHeld) {
    // One old keyword is unknown to the conversion and the other is one that it writes itself,
    // with a different option. Both must go: a merge would keep the first, and plain appending
    // would leave JXOffset in the list twice.
    PDPPDPairList pairs = {{"Stale", "Pair"}, {"JXOffset", "True"}};
    PDConvertToPPDCode(MetricDefaults(), pairs, nullptr);
    EXPECT_EQ(pairs, Convert(MetricDefaults()));
}

// ---------------------------------------------------------------------------
// Single converters
// ---------------------------------------------------------------------------

struct ConverterCase {
    // One row of the converter tables: change edits a default record, and the pair found under
    // keyword must then carry option.
    const char* meaning;
    // A std::function and not a plain function pointer, because many rows use lambdas that carry
    // captured values.
    std::function<void(PDCoreData&)> change;
    const char* keyword;
    const char* option;  // "(none)": no pair
};

void ExpectOptions(const ConverterCase* begin, const ConverterCase* end) {
    for (const ConverterCase* c = begin; c != end; ++c) {
        // Each row gets a new default record, so a field set by one row can't influence the next.
        PDCoreData record = MetricDefaults();
        c->change(record);
        EXPECT_EQ(OptionOf(record, c->keyword), c->option) << c->meaning;
    }
}

TEST(PDConvertToPPDCode, PlainFeaturesGiveTheOptionOfTheirValue) {
    // Raw numbers such as 40 and 7 stand for values outside the enumeration. An invalid value
    // takes the default entry: duplex 7 gives "False", while input slot 40 falls back to Auto,
    // which has no option, and so gives no pair at all. Secure print and the driver's image shift
    // are valid values that share the option of the default.
    const ConverterCase cases[] = {
        {"input slot Auto has no option", [](PDCoreData& r) { r.InputSlot.Set(ePDLInputSlot_Auto); },
         "InputSlot", "(none)"},
        {"input slot Tray3", [](PDCoreData& r) { r.InputSlot.Set(ePDLInputSlot_Tray3); }, "InputSlot",
         "Tray3"},
        {"invalid input slot falls back to Auto", [](PDCoreData& r) { r.InputSlot.Set(40); }, "InputSlot",
         "(none)"},
        {"invalid duplex falls back to False", [](PDCoreData& r) { r.Duplex.Set(7); }, "JXDuplex", "False"},
        {"one page per sheet", [](PDCoreData& r) { r.NUpCount.Set(ePDLNUpCount_1); }, "JXNup", "None"},
        {"16 pages per sheet", [](PDCoreData& r) { r.NUpCount.Set(ePDLNUpCount_16); }, "JXNup", "16"},
        {"secure print", [](PDCoreData& r) { r.WaitMode.Set(ePDLWaitMode_SecurePrint); }, "JXWaitMode",
         "None"},
        {"image shift by the driver",
         [](PDCoreData& r) { r.ImageShiftType.Set(ePDLImageShiftType_DriverSettings); }, "JXImageShift",
         "False"},
        {"media type of the automatic tray",
         [](PDCoreData& r) { r.MediaTypeAuto.Set(ePDLMediaType_Coated2); }, "JXMediaType", "Coated2"},
        {"tray 1 media never reach the PPD",
         [](PDCoreData& r) { r.MediaTypeTray1.Set(ePDLMediaType_Coated2); }, "JXMediaType", "NoSet"},
    };
    ExpectOptions(std::begin(cases), std::end(cases));
}

TEST(PDConvertToPPDCode, PageSizeSendsACustomSizeInPoints) {
    // Width and height are captured by value because the returned lambda runs later, in
    // ExpectOptions, when these parameters no longer exist.
    const auto custom = [](uint32_t width, uint32_t height) {
        return [width, height](PDCoreData& r) {
            // The two dimensions reach the option text just when the page size is Custom, so all
            // three fields are set together.
            r.PageSize.Set(ePDLPageSize_Custom);
            r.CustomPageSizeWidth.Set(width);
            r.CustomPageSizeHeight.Set(height);
        };
    };
    // Sizes are in micrometres and become points with um * 72 / 25400, written with four decimals:
    // 210000 * 72 / 25400 = 595.2756, and 352 gives 0.9978. The last row needs more than 32 bits
    // on the way, since 4294967295 * 72 = 309237645240. Unlike the target paper size, a custom
    // page size carries its dimensions in the option.
    const ConverterCase cases[] = {
        {"A4 by its name", [](PDCoreData& r) { r.PageSize.Set(ePDLPageSize_A4); }, "PageSize", "A4"},
        {"Letter", [](PDCoreData& r) { r.PageSize.Set(ePDLPageSize_Letter); }, "PageSize", "Letter"},
        {"16K, the last size", [](PDCoreData& r) { r.PageSize.Set(ePDLPageSize_16K); }, "PageSize", "16K"},
        {"36 falls back to A4", [](PDCoreData& r) { r.PageSize.Set(36); }, "PageSize", "A4"},
        {"custom A4", custom(210000, 297000), "PageSize", "Custom.595.2756x841.8898"},
        {"custom of zero size", custom(0, 0), "PageSize", "Custom.0.0000x0.0000"},
        {"custom below one point", custom(100, 352), "PageSize", "Custom.0.2835x0.9978"},
        {"custom Letter in inches", custom(215900, 279400), "PageSize", "Custom.612.0000x792.0000"},
        {"largest custom size", custom(60000000, 4294967295u), "PageSize",
         "Custom.170078.7402x12174710.4425"},
    };
    ExpectOptions(std::begin(cases), std::end(cases));
}

TEST(PDConvertToPPDCode, TargetPaperSizeSendsCustomAlone) {
    // The target list starts with Auto, which shifts the sizes by one against the page sizes. That
    // is why the first number to fall back is 37 here but 36 for the page size, and why the same
    // index must not be used for both fields.
    const ConverterCase cases[] = {
        {"Auto", [](PDCoreData& r) { r.TargetPaperSize.Set(ePDLTargetPaperSize_Auto); }, "JXTargetPaperSize",
         "None"},
        {"A4 is one further than the page size",
         [](PDCoreData& r) { r.TargetPaperSize.Set(ePDLTargetPaperSize_A4); }, "JXTargetPaperSize", "A4"},
        {"custom target",
         [](PDCoreData& r) {
             // The dimensions are set to show that they do not appear in the option: the result is
             // plain "Custom", the same as in the next row, which leaves them alone.
             r.TargetPaperSize.Set(ePDLTargetPaperSize_Custom);
             r.CustomTargetPaperSizeWidth.Set(210000);
             r.CustomTargetPaperSizeHeight.Set(297000);
         },
         "JXTargetPaperSize", "Custom"},
        {"custom target of no size", [](PDCoreData& r) { r.TargetPaperSize.Set(ePDLTargetPaperSize_Custom); },
         "JXTargetPaperSize", "Custom"},
        {"37 falls back to Auto", [](PDCoreData& r) { r.TargetPaperSize.Set(37); }, "JXTargetPaperSize",
         "None"},
    };
    ExpectOptions(std::begin(cases), std::end(cases));
}

TEST(PDConvertToPPDCode, OneStapleTakesTheCornerOfTheBindingSide) {
    // The binding side is a plain byte so that a row can pass 9, which is no valid side.
    const auto staple = [](ePDLStaple value, uint8_t binding) {
        return [value, binding](PDCoreData& r) {
            r.Staple.Set(value);
            r.Binding.Set(binding);
        };
    };
    // 1Staple has no option in its descriptor, so the converter has to build one from the binding
    // side. Right gives the right corner; left, top and an invalid side give the left one.
    // 1StapleLeft and 1StapleRight name their corner themselves and ignore the binding, as the
    // rows with the opposite side show.
    const ConverterCase cases[] = {
        {"1Staple bound left", staple(ePDLStaple_1Staple, ePDLBinding_Left), "JXStaple", "1Staple(Left)"},
        {"1Staple bound right", staple(ePDLStaple_1Staple, ePDLBinding_Right), "JXStaple", "1Staple(Right)"},
        {"1Staple bound top", staple(ePDLStaple_1Staple, ePDLBinding_Top), "JXStaple", "1Staple(Left)"},
        {"1Staple, invalid binding", staple(ePDLStaple_1Staple, 9), "JXStaple", "1Staple(Left)"},
        {"1StapleRight bound left", staple(ePDLStaple_1StapleRight, ePDLBinding_Left), "JXStaple",
         "1Staple(Right)"},
        {"1StapleLeft bound right", staple(ePDLStaple_1StapleLeft, ePDLBinding_Right), "JXStaple",
         "1Staple(Left)"},
        {"2Staple", staple(ePDLStaple_2Staple, ePDLBinding_Right), "JXStaple", "2Staple"},
        {"invalid staple falls back to None", staple(static_cast<ePDLStaple>(5), ePDLBinding_Right),
         "JXStaple", "None"},
    };
    ExpectOptions(std::begin(cases), std::end(cases));
}

TEST(PDConvertToPPDCode, PaperThatNeedsOrForbidsFullBleedDecidesOverTheField) {
    // All three fields are set in every row because the result depends on them together: the paper
    // is asked first, and the field counts just when neither paper decides.
    const auto bleed = [](ePDLFullBleed value, uint8_t pageSize, uint8_t target) {
        return [value, pageSize, target](PDCoreData& r) {
            r.FullBleed.Set(value);
            r.PageSize.Set(pageSize);
            r.TargetPaperSize.Set(target);
        };
    };
    // With this target the page size alone can overrule the field.
    constexpr uint8_t kAuto = ePDLTargetPaperSize_Auto;
    // The same paper can act in opposite ways: JVA4W forbids full bleed as the page size but needs
    // it as the target. An A3 target with an A4 page decides nothing, so the field's True stands.
    // A field value of 4 is invalid and counts as False once the paper leaves the choice open.
    const ConverterCase cases[] = {
        {"A4, full bleed on", bleed(ePDLFullBleed_True, ePDLPageSize_A4, kAuto), "JXFullBleed", "True"},
        {"A4, full bleed off", bleed(ePDLFullBleed_False, ePDLPageSize_A4, kAuto), "JXFullBleed", "False"},
        {"tab paper needs it", bleed(ePDLFullBleed_False, ePDLPageSize_JVA4Tab, kAuto), "JXFullBleed",
         "True"},
        {"custom page needs it", bleed(ePDLFullBleed_False, ePDLPageSize_Custom, kAuto), "JXFullBleed",
         "True"},
        {"wide paper forbids it", bleed(ePDLFullBleed_True, ePDLPageSize_JVA4W, kAuto), "JXFullBleed",
         "False"},
        {"SRA3 forbids it", bleed(ePDLFullBleed_True, ePDLPageSize_SRA3, kAuto), "JXFullBleed", "False"},
        {"SRA3 target forbids it", bleed(ePDLFullBleed_True, ePDLPageSize_A4, ePDLTargetPaperSize_SRA3),
         "JXFullBleed", "False"},
        {"wide target needs it", bleed(ePDLFullBleed_False, ePDLPageSize_A4, ePDLTargetPaperSize_JVA4W),
         "JXFullBleed", "True"},
        {"A4 to A3 leaves it to the field",
         bleed(ePDLFullBleed_True, ePDLPageSize_A4, ePDLTargetPaperSize_A3), "JXFullBleed", "True"},
        {"invalid field with free paper", bleed(static_cast<ePDLFullBleed>(4), ePDLPageSize_A4, kAuto),
         "JXFullBleed", "False"},
    };
    ExpectOptions(std::begin(cases), std::end(cases));
}

TEST(PDConvertToPPDCode, FoldDirectionStitchAndTrimMakeOneFoldOption) {
    constexpr uint8_t kIn = ePDLFoldDirection_Inside;
    constexpr uint8_t kOut = ePDLFoldDirection_Outside;
    // The parameters are bytes and not enumerations, so rows can pass values outside the lists,
    // such as direction 7 or fold 255. The [=] capture copies them for the later call.
    const auto fold = [](uint8_t value, uint8_t direction, uint8_t stitch, uint8_t trim) {
        return [=](PDCoreData& r) {
            r.Fold.Set(value);
            r.FoldDirection.Set(direction);
            r.Stitch.Set(stitch);
            r.Trim.Set(trim);
        };
    };
    // For the centre and multi centre folds finishing comes before direction: stitch and trim give
    // "Trimming", stitch alone "Stitch", trim alone "MultiCenterFoldTrim". Without finishing the
    // centre fold adds In or Out, while the multi centre fold has one option for both directions.
    // The other folds ignore stitch and trim, and the Z folds have one option each. Stitch counts
    // as on just for the value 1, so 2 leaves "CenterFoldIn". Without a valid fold the result is
    // "None", even with both finishing fields on.
    const ConverterCase cases[] = {
        {"no fold", fold(ePDLFold_None, kOut, 1, 1), "JXFold", "None"},
        {"centre fold inside", fold(ePDLFold_CenterFold, kIn, 0, 0), "JXFold", "CenterFoldIn"},
        {"centre fold outside", fold(ePDLFold_CenterFold, kOut, 0, 0), "JXFold", "CenterFoldOut"},
        {"centre fold stitched and trimmed", fold(ePDLFold_CenterFold, kOut, 1, 1), "JXFold", "Trimming"},
        {"centre fold stitched", fold(ePDLFold_CenterFold, kIn, 1, 0), "JXFold", "Stitch"},
        {"centre fold trimmed", fold(ePDLFold_CenterFold, kIn, 0, 1), "JXFold", "MultiCenterFoldTrim"},
        {"stitch 2 is not on", fold(ePDLFold_CenterFold, kIn, 2, 0), "JXFold", "CenterFoldIn"},
        {"any direction but 0 is outside", fold(ePDLFold_CenterFold, 7, 0, 0), "JXFold", "CenterFoldOut"},
        {"Z fold 1", fold(ePDLFold_ZFold1, kOut, 0, 0), "JXFold", "ZFold1"},
        {"Z fold 2", fold(ePDLFold_ZFold2, kIn, 0, 0), "JXFold", "ZFold2"},
        {"letter fold inside", fold(ePDLFold_LetterFold, kIn, 0, 0), "JXFold", "LetterFoldIn"},
        {"letter fold outside", fold(ePDLFold_LetterFold, kOut, 0, 0), "JXFold", "LetterFoldOut"},
        {"letter fold ignores finishing", fold(ePDLFold_LetterFold, kIn, 1, 1), "JXFold", "LetterFoldIn"},
        {"zigzag inside", fold(ePDLFold_ZigZag, kIn, 0, 0), "JXFold", "ZigZagIn"},
        {"zigzag outside", fold(ePDLFold_ZigZag, kOut, 0, 0), "JXFold", "ZigZagOut"},
        {"double parallel inside", fold(ePDLFold_DoubleParallel, kIn, 0, 0), "JXFold", "DoubleParallelIn"},
        {"double parallel outside", fold(ePDLFold_DoubleParallel, kOut, 0, 0), "JXFold", "DoubleParallelOut"},
        {"gate fold inside", fold(ePDLFold_GateFold, kIn, 0, 0), "JXFold", "GateFoldIn"},
        {"gate fold outside", fold(ePDLFold_GateFold, kOut, 0, 0), "JXFold", "GateFoldOut"},
        {"multi letter fold inside", fold(ePDLFold_MultiLetterFold, kIn, 0, 0), "JXFold",
         "MultiLetterFoldIn"},
        {"multi letter fold outside", fold(ePDLFold_MultiLetterFold, kOut, 0, 0), "JXFold",
         "MultiLetterFoldOut"},
        {"multi centre fold inside", fold(ePDLFold_MultiCenterFold, kIn, 0, 0), "JXFold", "MultiCenterFold"},
        {"multi centre fold outside", fold(ePDLFold_MultiCenterFold, kOut, 0, 0), "JXFold",
         "MultiCenterFold"},
        {"multi centre fold trimmed", fold(ePDLFold_MultiCenterFold, kIn, 0, 1), "JXFold",
         "MultiCenterFoldTrim"},
        {"multi centre fold stitched", fold(ePDLFold_MultiCenterFold, kOut, 1, 0), "JXFold", "Stitch"},
        {"multi centre fold stitched and trimmed", fold(ePDLFold_MultiCenterFold, kIn, 1, 1), "JXFold",
         "Trimming"},
        {"fold 10 folds nothing", fold(10, kOut, 1, 1), "JXFold", "None"},
        {"fold 255 folds nothing", fold(255, kIn, 0, 0), "JXFold", "None"},
    };
    ExpectOptions(std::begin(cases), std::end(cases));
}

TEST(PDConvertToPPDCode, OffsetIsOnWhenCopiesOrPagesAreOffset) {
    // Two fields feed one keyword, so the four rows cover the full truth table of their
    // combination.
    const auto offset = [](uint8_t copies, uint8_t pages) {
        return [copies, pages](PDCoreData& r) {
            r.OffsetCopies.Set(copies);
            r.OffsetPages.Set(pages);
        };
    };
    const ConverterCase cases[] = {
        {"neither", offset(0, 0), "JXOffset", "False"},
        {"pages", offset(0, 1), "JXOffset", "True"},
        {"copies", offset(1, 0), "JXOffset", "True"},
        {"both", offset(1, 1), "JXOffset", "True"},
    };
    ExpectOptions(std::begin(cases), std::end(cases));
}

// ---------------------------------------------------------------------------
// The field filter
// ---------------------------------------------------------------------------

TEST(PDConvertToPPDCode, FilterAdmitsOnlyTheListedFieldsAndAlwaysTheOffset) {
    // The values differ from the defaults on purpose, so that an expected pair can't come from a
    // default. Had the converter treated the unlisted binding side as absent, the staple option
    // would read "1Staple(Left)" and not "1Staple(Right)".
    PDCoreData record = MetricDefaults();
    record.Staple.Set(ePDLStaple_1Staple);
    record.Binding.Set(ePDLBinding_Right);
    record.PageSize.Set(ePDLPageSize_Custom);
    record.CustomPageSizeWidth.Set(210000);
    record.CustomPageSizeHeight.Set(297000);
    // With the default of 0, JXOffset would be "False" and would not show that the pair still
    // reads the record when its fields are not listed.
    record.OffsetPages.Set(1);
    // Same field types at other addresses: a listed field of this record must admit nothing in the
    // other.
    const PDCoreData other = MetricDefaults();

    struct Case {
        const char* meaning;
        PDFieldFilter filter;
        PDPPDPairList expected;
    };
    // A converter is admitted through its main field and then reads its helper fields freely. So
    // PageSize alone gives the full custom size, while a custom dimension, or direction, stitch
    // and trim without Fold, admit nothing. Null entries and repeated fields do no harm.
    // Orientation and Zoom are admitted but have no keyword, so they add no pair.
    const Case cases[] = {
        {"empty filter", {}, {{"JXOffset", "True"}}},
        {"a custom dimension alone", {&record.CustomPageSizeWidth}, {{"JXOffset", "True"}}},
        {"the offset fields do not matter", {&record.OffsetCopies}, {{"JXOffset", "True"}}},
        {"stapling reads the binding side anyway",
         {&record.Staple},
         {{"JXStaple", "1Staple(Right)"}, {"JXOffset", "True"}}},
        {"walk order, not filter order; repeats count once",
         {&record.Punch, &record.Staple, &record.Punch, &record.PageSize},
         {{"PageSize", "Custom.595.2756x841.8898"},
          {"JXStaple", "1Staple(Right)"},
          {"JXPunch", "None"},
          {"JXOffset", "True"}}},
        {"fold finishing without the fold",
         {&record.FoldDirection, &record.Stitch, &record.Trim},
         {{"JXOffset", "True"}}},
        {"the fold itself", {&record.Fold}, {{"JXFold", "None"}, {"JXOffset", "True"}}},
        {"fields of another record and no field", {&other.Staple, nullptr}, {{"JXOffset", "True"}}},
        {"a feature without keyword", {&record.Orientation, &record.Zoom}, {{"JXOffset", "True"}}},
    };
    for (const Case& c : cases) {
        // The address of an empty filter is not the same as no filter: empty admits no field, and
        // just the offset pair remains, while null admits them all.
        EXPECT_EQ(Convert(record, &c.filter), c.expected) << c.meaning;
    }
}

TEST(PDFieldFilterAdmits, AbsentFilterAdmitsEveryField) {
    const PDCoreData record = MetricDefaults();
    const PDFieldFilter filter = {&record.Duplex};
    // A null filter admits Staple, which the filter in the last line refuses.
    EXPECT_TRUE(PDFieldFilterAdmits(nullptr, record.Staple));
    EXPECT_TRUE(PDFieldFilterAdmits(&filter, record.Duplex));
    EXPECT_FALSE(PDFieldFilterAdmits(&filter, record.Staple));
}

// ---------------------------------------------------------------------------
// Numeric features
// ---------------------------------------------------------------------------

TEST(ConvertRangeToPPD, SnapsToTheNearestAllowedValue) {
    // The list must ascend, since the value is placed between neighbours.
    const unsigned long list[] = {10, 20, 30};
    struct Case {
        unsigned int value;
        unsigned long expected;
    };
    // A value halfway between two neighbours goes to the upper one: 15 gives 20 and 25 gives 30,
    // but 14 gives 10. Values outside the list take the nearest end, so 5 gives 10 and 0xFFFFFFFF
    // gives 30 without an overflow in the distance.
    const Case cases[] = {{15, 20}, {14, 10}, {16, 20}, {5, 10},  {10, 10},
                          {20, 20}, {25, 30}, {30, 30}, {35, 30}, {0xFFFFFFFFu, 30}};
    for (const Case& c : cases) {
        // The extra parentheses keep the comma between the template arguments from splitting the
        // macro's arguments.
        EXPECT_EQ((ConvertRangeToPPD<unsigned long, unsigned int>(list, 3, c.value)), c.expected) << c.value;
    }
}

TEST(ConvertRangeToPPD, SignedListComparesSigned) {
    const long list[] = {-10, 0, 10};
    struct Case {
        int value;
        long expected;
    };
    // Halfway still means up, toward the larger number: -5 gives 0, not -10. In unsigned
    // arithmetic -10 would be larger than 10, and the list would no longer ascend.
    const Case cases[] = {{-20, -10}, {-6, -10}, {-5, 0}, {-4, 0}, {5, 10}, {4, 0}, {11, 10}};
    for (const Case& c : cases) {
        EXPECT_EQ((ConvertRangeToPPD<long, int>(list, 3, c.value)), c.expected) << c.value;
    }
}

TEST(ConvertRangeToPPD, FewerThanTwoValuesGiveZero) {
    // Zero is the answer for an unusable list, even though 7 is in the list and equals the value.
    // A null list gives zero too, whatever count comes with it.
    const unsigned long one[] = {7};
    EXPECT_EQ((ConvertRangeToPPD<unsigned long, unsigned short>(one, 1, static_cast<unsigned short>(7))), 0u);
    EXPECT_EQ((ConvertRangeToPPD<unsigned long, unsigned char>(one, 0, static_cast<unsigned char>(7))), 0u);
    EXPECT_EQ((ConvertRangeToPPD<unsigned long, unsigned char>(nullptr, 2, static_cast<unsigned char>(7))),
              0u);
}

// A descriptor like the record's but with a PPD keyword, to see the whole
// conversion that no descriptor of the record reaches.
template <class T>
PDLRange<T> RangeWithKeyword(uint32_t imperialDivisor) {
    // The values are positional and must follow the member order of PDLRange. The keyword is what
    // makes the conversion add a pair at all; the divisor is the one value that the cases vary.
    return {"JXTestRange", 0, 0, kPDLNoText, 1, imperialDivisor, 0, 0, 0};
}

TEST(ConvertToPPDCodeRange, ScalesSnapsAndWritesTheValue) {
    // The lambdas below share this record and run in the loop at the end, not while the table is
    // built. Each one therefore sets the field it converts right before the call.
    PDCoreData record = MetricDefaults();
    const unsigned long thousands[] = {1000, 2000};
    const unsigned long wide[] = {30000, 90000};
    const long signedList[] = {-1000, 0, 1000};
    // The value lists are chosen so that a quotient cut to the field's width and an uncut one
    // would snap to different entries.
    const unsigned long byteList[] = {200, 2000};

    struct Case {
        const char* meaning;
        std::function<void(PDPPDPairList&)> convert;
        const char* option;
    };
    // The last argument of each conversion is a factor: field * factor / divisor is cut to the
    // field's width and then snapped to the list.
    const Case cases[] = {
        {"16-bit field, halfway goes up",
         [&](PDPPDPairList& p) {
             // 150 * 10 / 1 = 1500 lies exactly between 1000 and 2000 and goes up.
             record.Zoom.Set(150);
             ConvertToPPDCodeRange(record.Zoom, record, RangeWithKeyword<unsigned long>(1), p, nullptr,
                                   thousands, 2, 10);
         },
         "2000"},
        {"16-bit quotient cut to 16 bits: 100000 becomes 34464",
         [&](PDPPDPairList& p) {
             // 1000 * 100 = 100000 leaves 100000 - 65536 = 34464 in 16 bits, which is nearest to
             // 30000. Uncut it would have given 90000.
             record.Zoom.Set(1000);
             ConvertToPPDCodeRange(record.Zoom, record, RangeWithKeyword<unsigned long>(1), p, nullptr, wide,
                                   2, 100);
         },
         "30000"},
        {"divisor 0 counts as 1",
         [&](PDPPDPairList& p) {
             // Divided by 1 in place of 0, 120 * 10 = 1200 snaps down to 1000.
             record.Zoom.Set(120);
             ConvertToPPDCodeRange(record.Zoom, record, RangeWithKeyword<unsigned long>(0), p, nullptr,
                                   thousands, 2, 10);
         },
         "1000"},
        {"signed field in inches",
         [&](PDPPDPairList& p) {
             // -2540 * 1000 / 2540 = -1000. The product has to be signed, or the sign would be
             // lost before the division.
             record.Gutter.Set(-2540);
             ConvertToPPDCodeRange(record.Gutter, record, RangeWithKeyword<long>(2540), p, nullptr,
                                   signedList, 3, 1000);
         },
         "-1000"},
        {"8-bit quotient cut to 8 bits: 2000 becomes 208",
         [&](PDPPDPairList& p) {
             // 2 * 1000 = 2000 leaves 2000 - 7 * 256 = 208 in 8 bits, so the nearest entry is 200.
             // Uncut it would have matched 2000 exactly.
             record.PIFrontSheets.Set(2);
             ConvertToPPDCodeRange(record.PIFrontSheets, record, RangeWithKeyword<unsigned long>(1), p,
                                   nullptr, byteList, 2, 1000);
         },
         "200"},
    };
    for (const Case& c : cases) {
        PDPPDPairList pairs;
        c.convert(pairs);
        // The braces sit inside parentheses because the preprocessor would otherwise split them at
        // the comma.
        EXPECT_EQ(pairs, PDPPDPairList({{"JXTestRange", c.option}})) << c.meaning;
    }
}

TEST(ConvertToPPDCodeRange, AddsNothingWithoutKeywordListOrAdmission) {
    const PDCoreData record = MetricDefaults();
    // Two entries are the fewest that can be snapped to, so where this list is passed whole, just
    // the condition under test keeps the pair away.
    const unsigned long list[] = {0, 100};
    const PDFieldFilter others = {&record.Creep};
    PDPPDPairList pairs;
    // The four calls each miss one requirement: sPDLZoom has no PPD keyword, the second passes a
    // count of 1, the third a null list, and the last a filter that admits another field.
    ConvertToPPDCodeRange(record.Zoom, record, sPDLZoom, pairs, nullptr, list, 2, 1);
    ConvertToPPDCodeRange(record.Zoom, record, RangeWithKeyword<unsigned long>(1), pairs, nullptr, list, 1,
                          1);
    // The cast gives the null list its element type, which a bare nullptr does not carry.
    ConvertToPPDCodeRange(record.Zoom, record, RangeWithKeyword<unsigned long>(1), pairs, nullptr,
                          static_cast<const unsigned long*>(nullptr), 2, 1);
    ConvertToPPDCodeRange(record.Zoom, record, RangeWithKeyword<unsigned long>(1), pairs, &others, list, 2,
                          1);
    EXPECT_TRUE(pairs.empty());
}

}  // namespace
