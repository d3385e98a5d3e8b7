/*
 * Checks the readable summary of a job record, a list of title and value texts in a chosen
 * language and measuring unit. Lines flattens the entries to "Title: Value" strings, and most
 * tests change a few fields of the metric default record and compare the result with the default
 * summary. Enumerated features keep their place with a new value, numeric ones appear when they
 * leave their default, and custom paper sizes are spelled out with name and extent. Tables of
 * cases drive the numeric and custom size tests.
 */
#include "ppd/ppd-summary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "ppd/ppd-texts.h"
#include "record/record-defaults.h"
#include "record/record-language.h"
#include "record/record-paper.h"
#include "record/record-utf8.h"

namespace {

constexpr ePDLLanguage kEnglish = ePDLLanguage_USEnglish;
constexpr ePDLMeasureUnit kMetric = ePDLMeasureUnit_Metric;
constexpr ePDLMeasureUnit kImperial = ePDLMeasureUnit_Imperial;

// The defaults of a metric host: page size A4, everything at its default.
PDCoreData MetricDefaults() { return PDMakeCoreDefaults(kMetric, kEnglish); }

// The metric defaults with a custom page size of width x height um named name.
PDCoreData WithCustomPageSize(const char* name, uint32_t width, uint32_t height,
                              unsigned char value = ePDLPageSize_Custom) {
    PDCoreData record = MetricDefaults();
    // The index is a parameter so that a case can also pass one beyond Custom, such as 40.
    record.PageSize.Set(value);
    record.CustomPageSizeWidth.Set(width);
    record.CustomPageSizeHeight.Set(height);
    record.PageSizeName.Set(name);
    return record;
}

// The summary as "Title: Value" lines, as tavelcore prints it.
std::vector<std::string> Lines(const PDCoreData& record, ePDLLanguage language = kEnglish,
                               ePDLMeasureUnit unit = kMetric) {
    PDSummary summary;
    PDConvertToSummary(record, summary, language, unit);
    std::vector<std::string> lines;
    for (const PDSummaryEntry& entry : summary) lines.push_back(entry.first + ": " + entry.second);
    return lines;
}

// The line whose title is title, if there is one.
std::optional<std::string> LineTitled(const std::vector<std::string>& lines, const std::string& title) {
    // Some titles occur more than once, such as "Paper Tray" and "Mode", and the first line wins;
    // later ones can't be reached this way. The ": " belongs to the comparison, so that a title
    // does not match a longer one that starts with it.
    for (const std::string& line : lines) {
        if (line.compare(0, title.size() + 2, title + ": ") == 0) return line;
    }
    return std::nullopt;
}

// UTF-8 form of text id in language.
std::string Text(ePDLLanguage language, unsigned long id) {
    // The text is copied into the returned string while the converter object still exists. A
    // missing text becomes the empty string, which the caller sees as a mismatch.
    const NarrowWideString text(LocalizePDLFeature(language, id));
    return text.narrow != nullptr ? text.narrow : "";
}

// ---- The whole summary --------------------------------------------------------

TEST(Summary, DefaultRecordInEnglishAndMetric) {
    // The 53 lines are compared in order because repeated titles such as "Mode" can be told apart
    // by their place alone. No Zoom or Page Interval line is here, since numeric features at their
    // default are left out.
    const std::vector<std::string> expected = {
        "Original Size: A4",
        "Original Orientation: Portrait",
        "Paper Tray: Auto",
        "Imposition: Off",
        "Imposition Direction: Forward",
        "Collate: Sort",
        "Binding Position: Left Bind",
        "Reversed Side for 2RR: Left",
        "Combination: 1",
        "Staple: Off",
        "Punch: Off",
        "Fold: Off",
        "Folding Direction: Inside",
        "Paper Size: Default",
        "Front Cover Tray: Off",
        "Back Cover Tray: Off",
        "Output Tray: Default",
        "Resolution: 1200 dpi",
        "Screening Method: Photo",
        "Screen Frequency: 120 lpi",
        "Screen Angle: 45°",
        "Dot Shape: Round",
        "Print Quality: Normal",
        "Density: Normal",
        "Smoothing: Off",
        "Fine Line Precision: Off",
        "Object: Text",
        "Print Position Settings: Left",
        "Date/Time: Off",
        "Autoprint: Print",
        "Pile Permission: Off",
        "Header Page Tray: Off",
        "Cover Print Mode: Off",
        "Cover Tray: Tray 1",
        "PI Front Cover Tray: Off",
        "PI Back Cover Tray: Off",
        "Image Shift Type: Off",
        "Forms Print Mode: Repeated",
        "Back Pattern: Cherry",
        "Preset Stamp: Copy",
        "Mode: Off",
        "Mode: Off",
        "Send Windows Message: Off",
        "Send E-Mail: Off",
        "Output Method: Print",
        "Paper Tray: Tray 1",
        "Paper Tray: Tray 1",
        "Page Size: A4 Tab",
        "Page Size: A4 Tab",
        "Orientation: Normal",
        "Orientation: Normal",
        "Vertical Position: Center",
        "Vertical Position: Center",
    };
    EXPECT_EQ(Lines(MetricDefaults()), expected);
}

TEST(Summary, EveryLanguageShowsTheSameFeaturesWithTexts) {
    // The features shown depend on the record and not on the language, so the English count serves
    // as the measure for the others.
    const std::size_t english = Lines(MetricDefaults()).size();
    for (unsigned value = 0; value < ePDLLanguage_Count; ++value) {
        const auto language = static_cast<ePDLLanguage>(value);
        PDSummary summary;
        PDConvertToSummary(MetricDefaults(), summary, language, kMetric);
        EXPECT_EQ(summary.size(), english) << "language " << value;
        for (const PDSummaryEntry& entry : summary) {
            EXPECT_FALSE(entry.first.empty() || entry.second.empty()) << "language " << value;
        }
    }
}

TEST(Summary, TextsComeFromTheLanguagesColumn) {
    const PDCoreData record = MetricDefaults();
    // German reads another column than its number, French too.
    EXPECT_TRUE(LineTitled(Lines(record, ePDLLanguage_German), "Heften").has_value());
    EXPECT_TRUE(LineTitled(Lines(record, ePDLLanguage_French), "Agrafer").has_value());
    // Languages without their own column read English.
    EXPECT_EQ(Lines(record, static_cast<ePDLLanguage>(ePDLLanguage_AutoDetect)), Lines(record));

    // The expected Japanese texts are looked up by id and not written out here: 75 is the title
    // and 78 the value of the line that reads "Original Size: A4" in English.
    const std::vector<std::string> japanese = Lines(record, ePDLLanguage_Japanese);
    ASSERT_FALSE(japanese.empty());
    EXPECT_EQ(japanese.front(), Text(ePDLLanguage_Japanese, 75) + ": " + Text(ePDLLanguage_Japanese, 78));
    // If the summary and the lookup both fell back to English, the comparison above would still
    // hold; this one would not.
    EXPECT_NE(japanese.front(), "Original Size: A4");
}

TEST(Summary, EmptiesTheVectorFirst) {
    // Leftover entries would lengthen the list or shift it, and the comparison with a fresh one
    // would fail.
    PDSummary summary = {{"stale", "entry"}, {"another", "one"}};
    PDConvertToSummary(MetricDefaults(), summary, kEnglish, kMetric);
    PDSummary fresh;
    PDConvertToSummary(MetricDefaults(), fresh, kEnglish, kMetric);
    EXPECT_EQ(summary, fresh);
}

TEST(Summary, EveryNumberAwayFromItsDefaultShowsTheLongestSummary) {
    // Each numeric field moved off its descriptor default, members or not.
    PDCoreData record = MetricDefaults();
    // The generic lambda is compiled once per feature, with the feature's class as T.
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        // This must be decided at compile time: descriptors of other kinds, such as the enumerated
        // ones, need not have a default, minimum and maximum, and a plain if would still have to
        // compile the branch for them.
        if constexpr (T::kKind == PDFieldKind::Range) {
            const auto& descriptor = T::Descriptor();
            // The maximum serves unless it is itself the default; then the minimum is taken, so
            // the value differs from the default wherever the range has more than one number.
            const auto other =
                descriptor.defaultValue == descriptor.maximum ? descriptor.minimum : descriptor.maximum;
            T::In(record).Set(static_cast<typename T::tCoreData>(other));
        }
    });
    // That is 27 lines more than the 53 of the default record.
    EXPECT_EQ(Lines(record).size(), 80u);
}

TEST(Summary, ThePlainEntryUsesTheUsersLanguageAndUnit) {
    // A custom size makes the unit visible in the text; with A4 a wrong unit would go unnoticed.
    const PDCoreData record = WithCustomPageSize("Poster", 300000, 450000);
    PDSummary plain;
    PDConvertToSummary(record, plain);
    // Language and unit depend on the host, so the expected result is computed here and not
    // written out.
    PDSummary explicitly;
    PDConvertToSummary(record, explicitly, PDGetAutoDetectedLanguage(),
                       PDGetDefaultMeasuringUnit(ePDLDefaultRequester_Core));
    EXPECT_EQ(plain, explicitly);
}

// ---- Enumerated features --------------------------------------------------------

// Every value of T from 0 to its value count leaves the summary as it is.
template <class T>
void ExpectNeverShown() {
    const std::vector<std::string> reference = Lines(MetricDefaults());
    // The loop includes the count itself, one past the last valid index, so an invalid value must
    // not bring the feature into the summary either.
    for (unsigned value = 0; value <= T::Descriptor().count; ++value) {
        PDCoreData record = MetricDefaults();
        T::In(record).Set(static_cast<uint8_t>(value));
        // Comparing all lines also catches a change in another feature's line.
        EXPECT_EQ(Lines(record), reference) << T::kName << " = " << value;
    }
}

TEST(SummaryFeature, TwoSidedAndMediaAreNeverShown) {
    ExpectNeverShown<tCDDuplex>();
    ExpectNeverShown<tCDFaceUp>();
    ExpectNeverShown<tCDPageSizeType>();
    ExpectNeverShown<tCDMediaTypeAuto>();
    ExpectNeverShown<tCDMediaWeightTray3>();
    ExpectNeverShown<tCDMediaPrepunchedTray8>();
    ExpectNeverShown<tCDChapterMode>();
}

TEST(SummaryFeature, ShownWithEveryValueInPlace) {
    PDCoreData record = MetricDefaults();
    record.Staple.Set(ePDLStaple_1StapleLeft);
    record.NUpCount.Set(ePDLNUpCount_4);
    const std::vector<std::string> lines = Lines(record);
    const std::vector<std::string> defaults = Lines(MetricDefaults());
    // The lines below are read by index, so the test stops here if a line was added or lost.
    ASSERT_EQ(lines.size(), defaults.size());
    // Index 8 and 9 are where the default summary has "Combination: 1" and "Staple: Off".
    EXPECT_EQ(lines[8], "Combination: 4");
    EXPECT_EQ(lines[9], "Staple: " + Text(kEnglish, sPDLStaple.values[ePDLStaple_1StapleLeft].text));
}

TEST(SummaryFeature, ValueBeyondItsListIsLeftOut) {
    PDCoreData record = MetricDefaults();
    // The summary drops the line of an invalid value and does not show the default. The PPD
    // conversion differs: there an invalid staple gives "None".
    record.Staple.Set(200);
    const std::vector<std::string> lines = Lines(record);
    EXPECT_EQ(lines.size(), Lines(MetricDefaults()).size() - 1);
    EXPECT_FALSE(LineTitled(lines, "Staple").has_value());
}

// ---- Numeric features -----------------------------------------------------------

struct RangeCase {
    // This becomes part of the test's name, so it must be unique in the table and made of letters
    // and digits.
    const char* name;
    // A function pointer is enough because the lambdas capture nothing.
    void (*set)(PDCoreData&);
    const char* title;
    std::optional<std::string> expected;  // the whole line, none when left out
};

// Lengths are stored in micrometres and shown in whole tenths of an inch, 2540 each, cut toward
// zero: -5080 gives -2, -635000 gives -250, and -2539 gives 0 without a sign. The stored number,
// not the shown one, decides whether the line appears, so a gutter of 2539 is listed as 0. Tab
// line spacing is divided by 10, so 15 shows 1. Zoom and page count are shown as stored, and 65535
// must not turn negative.
const RangeCase kRangeCases[] = {
    {"ZoomAboveItsDefault", [](PDCoreData& r) { r.Zoom.Set(150); }, "Zoom", "Zoom: 150"},
    {"ZoomAtItsDefault", [](PDCoreData& r) { r.Zoom.Set(100); }, "Zoom", std::nullopt},
    {"GutterMinusTwoTenthsOfAnInch", [](PDCoreData& r) { r.Gutter.Set(-5080); }, "Page Interval",
     "Page Interval: -2"},
    {"GutterJustShortOfATenthTruncates", [](PDCoreData& r) { r.Gutter.Set(2539); }, "Page Interval",
     "Page Interval: 0"},
    {"NegativeShiftTruncatesTowardZero", [](PDCoreData& r) { r.HorizontalShift.Set(-2539); }, "Right",
     "Right: 0"},
    {"LargestShift", [](PDCoreData& r) { r.VerticalShiftBack.Set(-635000); }, "Bottom (Back Side)",
     "Bottom (Back Side): -250"},
    {"TabLineSpacingInTenths", [](PDCoreData& r) { r.Tab1LineSpacing.Set(15); }, "Line Spacing",
     "Line Spacing: 1"},
    {"TabLineSpacingAtItsDefault", [](PDCoreData& r) { r.Tab2LineSpacing.Set(12); }, "Line Spacing",
     std::nullopt},
    {"SpineWidthUnsigned32Bits", [](PDCoreData& r) { r.PerfectBindTrimSpine.Set(76200); }, "Spine Width",
     "Spine Width: 30"},
    {"PageCountUses16Bits", [](PDCoreData& r) { r.OffsetPagesCount.Set(65535); }, "Number of pages",
     "Number of pages: 65535"},
};

class SummaryRange : public testing::TestWithParam<RangeCase> {};

TEST_P(SummaryRange, ShownOnlyAwayFromItsDefault) {
    PDCoreData record = MetricDefaults();
    GetParam().set(record);
    // Both sides are optional strings, so a missing line equals std::nullopt and needs no branch
    // of its own.
    EXPECT_EQ(LineTitled(Lines(record), GetParam().title), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SummaryRange, testing::ValuesIn(kRangeCases),
                         [](const testing::TestParamInfo<RangeCase>& tested) { return tested.param.name; });

TEST(SummaryRangeOrder, ZoomFollowsTheCombination) {
    PDCoreData record = MetricDefaults();
    record.Zoom.Set(150);
    const std::vector<std::string> lines = Lines(record);
    const auto combination = std::find(lines.begin(), lines.end(), "Combination: 1");
    // The iterator has to be valid before it is advanced, and the next position before it is read.
    ASSERT_NE(combination, lines.end());
    ASSERT_NE(combination + 1, lines.end());
    EXPECT_EQ(*(combination + 1), "Zoom: 150");
}

// ---- Custom sizes ---------------------------------------------------------------

struct CustomCase {
    const char* name;
    bool target;             // the target paper size, else the page size
    // The custom size is 35 in the page size list and 36 in the target list.
    unsigned char value;     // the size's index
    uint32_t width, height;  // micrometres
    const char* sizeName;
    ePDLMeasureUnit unit;
    const char* expected;
};

// Extents are rounded and not cut: 215900 um is 21.59 cm and shows 21.6, and 450000 / 25400 =
// 17.7165 shows 17.72. Centimetres get one decimal, inches two. An empty name leaves two spaces
// after the colon, one from the separator and one from before the bracket. Index 40 is shown as a
// custom size, while the PPD conversion sends the default A4 for a page size beyond its list.
const CustomCase kCustomCases[] = {
    {"PosterMetric", false, 35, 300000, 450000, "Poster", kMetric, "Original Size: Poster (30.0x45.0 cm)"},
    {"PosterImperial", false, 35, 300000, 450000, "Poster", kImperial,
     "Original Size: Poster (11.81x17.72 Inch)"},
    {"LetterExtentMetric", false, 35, 215900, 279400, "L", kMetric, "Original Size: L (21.6x27.9 cm)"},
    {"LetterExtentImperial", false, 35, 215900, 279400, "L", kImperial, "Original Size: L (8.50x11.00 Inch)"},
    {"EmptyName", false, 35, 300000, 450000, "", kMetric, "Original Size:  (30.0x45.0 cm)"},
    {"UTF8Name", false, 35, 300000, 450000, "Plakat Größe", kMetric,
     "Original Size: Plakat Größe (30.0x45.0 cm)"},
    {"BeyondTheCustomIndex", false, 40, 300000, 450000, "Poster", kMetric,
     "Original Size: Poster (30.0x45.0 cm)"},
    {"TargetMetric", true, 36, 300000, 450000, "Poster", kMetric, "Paper Size: Poster (30.0x45.0 cm)"},
    {"TargetImperial", true, 36, 215900, 279400, "Poster", kImperial, "Paper Size: Poster (8.50x11.00 Inch)"},
};

class SummaryCustomSize : public testing::TestWithParam<CustomCase> {};

TEST_P(SummaryCustomSize, ShowsNameExtentAndUnit) {
    const CustomCase& c = GetParam();
    PDCoreData record = MetricDefaults();
    // The target has its own name and dimension fields; the page size stays A4 in these cases.
    if (c.target) {
        record.TargetPaperSize.Set(c.value);
        record.CustomTargetPaperSizeWidth.Set(c.width);
        record.CustomTargetPaperSizeHeight.Set(c.height);
        record.TargetPaperSizeName.Set(c.sizeName);
    } else {
        record = WithCustomPageSize(c.sizeName, c.width, c.height, c.value);
    }
    const std::vector<std::string> lines = Lines(record, kEnglish, c.unit);
    // The std::string makes this a comparison of contents and not of a pointer, and a missing line
    // counts as a failure.
    EXPECT_EQ(LineTitled(lines, c.target ? "Paper Size" : "Original Size"), std::string(c.expected));
    // A custom size changes the text of its line but adds none for the width, height or name.
    EXPECT_EQ(lines.size(), Lines(MetricDefaults()).size());
}

INSTANTIATE_TEST_SUITE_P(Cases, SummaryCustomSize, testing::ValuesIn(kCustomCases),
                         [](const testing::TestParamInfo<CustomCase>& tested) { return tested.param.name; });

TEST(SummaryCustomSizeText, NameWithoutZeroByteStopsAtItsField) {
    PDCoreData record = WithCustomPageSize("", 300000, 450000);
    // Filling the whole field leaves no zero byte to end the name, so the reader has to stop at
    // the field's size. The expected text therefore has exactly 128 letters and nothing from the
    // memory behind them.
    std::memset(record.PageSizeName.text, 'N', sizeof(record.PageSizeName.text));
    EXPECT_EQ(Lines(record).front(), "Original Size: " + std::string(128, 'N') + " (30.0x45.0 cm)");
}

TEST(SummaryCustomSizeText, UnitWordsInJapanese) {
    const PDCoreData record = WithCustomPageSize("Poster", 300000, 450000);
    const std::string title = Text(ePDLLanguage_Japanese, 75) + ": ";
    // The metric unit is "cm" in Japanese too, whereas the word for inch comes from the language's
    // texts, here id 376.
    EXPECT_EQ(Lines(record, ePDLLanguage_Japanese, kMetric).front(), title + "Poster (30.0x45.0 cm)");
    EXPECT_EQ(Lines(record, ePDLLanguage_Japanese, kImperial).front(),
              title + "Poster (11.81x17.72 " + Text(ePDLLanguage_Japanese, 376) + ")");
}

}  // namespace
