// The default record and the verification of records from outside.
#include "record/record-defaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "record-support.h"
#include "record/record-checksum.h"
#include "record/record-paper.h"

namespace {

// A typed constant, because PDMakeCoreDefaults takes an ePDLLanguage.
constexpr auto kAutoLanguage = static_cast<ePDLLanguage>(ePDLLanguage_AutoDetect);

// ---- Defaults ---------------------------------------------------------------

struct HostCase {
    const char* meaning;
    ePDLMeasureUnit unit;
    ePDLLanguage language;
    unsigned pageSize;
    unsigned tabPageSize;
    uint32_t tabHeight;
    const char* tabFont;
};

TEST(RecordDefaults, FollowTheLocaleUnitAndTheLanguage) {
    // Crossing both units with English and Japanese shows that neither input leaks into the
    // other's fields. Korean is there because it keeps ArialMT; of the languages tried, only
    // Japanese changes the font.
    const HostCase cases[] = {
        {"metric, English", ePDLMeasureUnit_Metric, ePDLLanguage_USEnglish, ePDLPageSize_A4, 0, 102362,
         "ArialMT"},
        {"imperial, English", ePDLMeasureUnit_Imperial, ePDLLanguage_USEnglish, ePDLPageSize_Letter, 1, 87122,
         "ArialMT"},
        {"metric, Japanese", ePDLMeasureUnit_Metric, ePDLLanguage_Japanese, ePDLPageSize_A4, 0, 102362,
         "Ryumin-Light"},
        {"imperial, Japanese", ePDLMeasureUnit_Imperial, ePDLLanguage_Japanese, ePDLPageSize_Letter, 1, 87122,
         "Ryumin-Light"},
        {"metric, Korean", ePDLMeasureUnit_Metric, ePDLLanguage_Korean, ePDLPageSize_A4, 0, 102362,
         "ArialMT"},
    };
    for (const HostCase& c : cases) {
        const PDCoreData r = PDMakeCoreDefaults(c.unit, c.language);
        EXPECT_EQ(r.PageSize.Get(), c.pageSize) << c.meaning;
        EXPECT_EQ(r.Tab1PageSize.Get(), c.tabPageSize) << c.meaning;
        EXPECT_EQ(r.Tab2PageSize.Get(), c.tabPageSize) << c.meaning;
        EXPECT_EQ(r.Tab1Height.Get(), c.tabHeight) << c.meaning;
        EXPECT_EQ(r.Tab2Height.Get(), c.tabHeight) << c.meaning;
        EXPECT_STREQ(r.Tab1FontName.Get(), c.tabFont) << c.meaning;
        EXPECT_STREQ(r.Tab2FontName.Get(), c.tabFont) << c.meaning;
    }
}

// Non-zero defaults shared by every host, by feature name, as text.
const std::map<std::string, std::string>& HostIndependentDefaults() {
    // Values are kept as text so that numbers and strings can share one map and one comparison.
    // 4294967295 is the largest 32-bit unsigned value, all bits set. An entry of "0" matters for a
    // text field, because a text that is not listed is expected to be empty.
    static const std::map<std::string, std::string> values = {
        {"Resolution", "1"},
        {"ScreenFreq", "20"},
        {"OtherScreenFreq", "18"},
        {"ScreenAngle", "3"},
        {"OtherScreenAngle", "3"},
        {"ScreenDot", "10"},
        {"OtherScreenDot", "10"},
        {"ImageProcessing", "5"},
        {"Tab1Position", "1"},
        {"Tab2Position", "1"},
        {"Zoom", "100"},
        {"BookletSplittingPages", "1"},
        {"DivideOutputPages", "1"},
        {"OffsetCopiesCount", "1"},
        {"OffsetPagesCount", "1"},
        {"PIFrontSheets", "1"},
        {"PIBackSheets", "1"},
        {"PageNumberingStartPage", "1"},
        {"PageNumberingStartingNumber", "1"},
        {"SetNumberingStartingNumber", "1"},
        {"PerfectBindTrimSpine", "25400"},
        {"TabImageShiftRange", "31750"},
        {"Tab1SpaceAbove", "86360"},
        {"Tab2SpaceAbove", "86360"},
        {"Tab1SpaceBelow", "86360"},
        {"Tab2SpaceBelow", "86360"},
        {"Tab1NumOfTabs", "5"},
        {"Tab2NumOfTabs", "5"},
        {"Tab1FontSize", "120"},
        {"Tab2FontSize", "120"},
        {"Tab1LineSpacing", "12"},
        {"Tab2LineSpacing", "12"},
        {"JobForm", "4294967295"},
        {"Prepend", "4294967295"},
        {"Append", "4294967295"},
        {"UserAuthentificationUserName", "NoName"},
        {"AccountTrackDepartmentName", "NoName"},
        {"WaitModeSecurePrintID", "NoName"},
        {"OutputMethodUserboxNumber", "0"},
        {"ToneCurve", "OFF"},
        {"OtherToneCurve", "OFF"},
        {"UserAuthentificationPassword", sPDLUserAuthentificationPassword.defaultText},
        {"AccountTrackPassword", sPDLUserAuthentificationPassword.defaultText},
        {"WaitModePassword", sPDLUserAuthentificationPassword.defaultText},
    };
    return values;
}

TEST(RecordDefaults, EveryOtherFieldIsZero) {
    // German and metric are one arbitrary host; the fields that would differ on another are
    // skipped by name below.
    const PDCoreData r = PDMakeCoreDefaults(ePDLMeasureUnit_Metric, ePDLLanguage_German);
    const auto& expected = HostIndependentDefaults();
    // These names are compared with each feature's kName. A field whose default starts to depend
    // on unit or language belongs here and in the host cases above, not in the map.
    const char* const hostDependent[] = {"PageSize",   "Tab1PageSize", "Tab2PageSize", "Tab1Height",
                                         "Tab2Height", "Tab1FontName", "Tab2FontName"};
    // The walk visits the features by type, so a newly added one is checked without touching this
    // test and must be zero or empty unless the map lists it.
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        const T& field = T::In(r);
        for (const char* name : hostDependent) {
            // Leaves only the lambda, so the walk goes on with the next feature.
            if (std::strcmp(name, T::kName) == 0) return;
        }
        std::string value;
        // The branches have to be chosen at compile time: text fields have a text member, lists
        // have bytes, and code for the wrong kind would not compile.
        if constexpr (T::kKind == PDFieldKind::Text || T::kKind == PDFieldKind::NamedText) {
            value = field.Get();
            // The last byte must stay zero so that even the longest text that fits is terminated.
            EXPECT_EQ(field.text[T::kWidth - 1], '\0') << T::kName;
        } else if constexpr (T::kKind == PDFieldKind::List) {
            // A list is reduced to "0" when all its bytes are zero. Any other content becomes
            // "bytes", which matches no expected value and so fails with the field's name.
            value = std::all_of(field.bytes, field.bytes + T::kWidth, [](unsigned char b) { return b == 0; })
                        ? "0"
                        : "bytes";
        } else {
            value = std::to_string(field.Get());
        }
        const auto it = expected.find(T::kName);
        // A listed value wins; otherwise a text must be empty and a number or list must be zero.
        const std::string want = it != expected.end() ? it->second
                                 : T::kKind == PDFieldKind::Text || T::kKind == PDFieldKind::NamedText ? ""
                                                                                                       : "0";
        EXPECT_EQ(value, want) << T::kName;
    });
}

TEST(RecordDefaults, TextsAreZeroFilledBehindTheirText) {
    const PDCoreData r = PDMakeCoreDefaults(ePDLMeasureUnit_Metric, ePDLLanguage_Japanese);
    // Japanese selects "Ryumin-Light", so the check starts at index 12, the terminator, and runs
    // to the end of the field. Records are compared byte by byte in these tests, and leftovers
    // behind a text would make equal records differ.
    const std::size_t length = std::strlen(r.Tab1FontName.Get());
    for (std::size_t i = length; i < sizeof r.Tab1FontName.text; ++i) EXPECT_EQ(r.Tab1FontName.text[i], 0);
}

TEST(RecordDefaults, WordZeroHoldsTheLayoutChecksumBigEndian) {
    const PDCoreData r = PDMakeCoreDefaults(ePDLMeasureUnit_Metric, ePDLLanguage_USEnglish);
    const uint32_t v = PDGetCoreDataVersion();
    // The shifts put the highest byte first whatever the byte order of the machine; 0x40354676
    // becomes 40 35 46 76. The raw bytes are compared because reading the word back through its
    // accessor would hide a wrong order.
    const unsigned char expected[4] = {static_cast<unsigned char>(v >> 24),
                                       static_cast<unsigned char>(v >> 16),
                                       static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
    EXPECT_EQ(std::memcmp(r.Bytes(), expected, 4), 0);
}

TEST(RecordDefaults, ProcessDefaultsAreThoseOfTheLocaleAndTheDetectedLanguage) {
    const PDCoreData expected =
        PDMakeCoreDefaults(PDGetDefaultMeasuringUnit(ePDLDefaultRequester_Core), kAutoLanguage);
    EXPECT_TRUE(SameBytes(Defaults(), expected)) << FirstDifference(Defaults(), expected);
    EXPECT_EQ(Defaults().PageSize.Get(), PDGetDefaultPageSize(ePDLDefaultRequester_Core));

    PDCoreData again;
    // The record is filled with a non-zero pattern first, so any byte that PDGetCoreDefaults
    // failed to write would show up as a difference.
    std::memset(again.Bytes(), 0xA5, kPDCoreDataSize);
    PDGetCoreDefaults(again);
    EXPECT_TRUE(SameBytes(again, Defaults()));
}

// ---- Verification -----------------------------------------------------------

TEST(RecordVerify, DefaultRecordIsValidAndStaysUnchanged) {
    // Both units are tried because a record made under one must also pass on a machine whose
    // locale uses the other.
    for (const ePDLMeasureUnit unit : {ePDLMeasureUnit_Metric, ePDLMeasureUnit_Imperial}) {
        PDCoreData r = PDMakeCoreDefaults(unit, ePDLLanguage_Japanese);
        // Verification repairs the record in place, so a copy has to be taken before the call.
        const PDCoreData before = r;
        EXPECT_TRUE(PDVerifyCoreData(r)) << unit;
        EXPECT_TRUE(SameBytes(r, before)) << FirstDifference(r, before);
    }
}

TEST(RecordVerify, RecordOfAnotherLayoutBecomesTheDefaults) {
    PDCoreData r = Defaults();
    // Flipping the lowest bit gives a value that is certain to differ from the current checksum,
    // whatever that is.
    r.version.Set(PDGetCoreDataVersion() ^ 1u);
    // With a foreign checksum the record is replaced as a whole and not repaired field by field,
    // since its bytes may mean something else under the other layout. Even the valid zoom of 250
    // is lost.
    r.Zoom.Set(250);  // valid, but lost with the rest
    r.Collate.Set(200);
    EXPECT_FALSE(PDVerifyCoreData(r));
    EXPECT_TRUE(SameBytes(r, Defaults())) << FirstDifference(r, Defaults());
}

using Change = void (*)(PDCoreData&);

// Expected outcome of a case that resets what it changed.
void BackToDefaults(PDCoreData&) {}

// A case is described by edits to the default record. Leaving after null says that the change is
// legal and must survive, while BackToDefaults says that nothing of it may remain. A function of
// its own covers the cases in between, where one field is reset and others are kept.
struct VerifyCase {
    const char* meaning;
    Change change;  // applied to the default record
    Change after;   // applied to the default record gives the expected result;
                    // null: the change survives unchanged
    bool valid;
};

// Most cases sit on either side of a limit. Collate has two values, so 1 stays and 2 is reset;
// zoom runs from 1 to 1000, so 0 and 1001 become 100. A tray's media weight accepts 11 but not 12,
// while the automatic one already rejects 11, because only a tray may say any media. A rejected
// field takes its default, which need not be zero and may depend on the locale.
const VerifyCase kVerifyCases[] = {
    // Page size and custom page size
    {"page size below the custom index stays", [](PDCoreData& r) { r.PageSize.Set(34); }, nullptr, true},
    {"custom page size with both dimensions stays",
     [](PDCoreData& r) {
         // 35 is the custom entry of the page size. It is accepted only when width and height are
         // both non-zero.
         r.PageSize.Set(35);
         r.CustomPageSizeWidth.Set(210000);
         r.CustomPageSizeHeight.Set(297000);
     },
     nullptr, true},
    {"custom page size without width falls back",
     [](PDCoreData& r) {
         // The width keeps its default of 0, so the custom size is incomplete. Only the page size
         // is reset; the height that was set is valid by itself and stays, which is why the
         // expected result sets it again.
         r.PageSize.Set(35);
         r.CustomPageSizeHeight.Set(297000);
     },
     [](PDCoreData& r) { r.CustomPageSizeHeight.Set(297000); }, false},
    {"custom page size without height falls back",
     [](PDCoreData& r) {
         r.PageSize.Set(35);
         r.CustomPageSizeWidth.Set(210000);
     },
     [](PDCoreData& r) { r.CustomPageSizeWidth.Set(210000); }, false},
    {"page size past the custom index falls back even with both dimensions",
     [](PDCoreData& r) {
         // Complete dimensions do not rescue an index past 35. They are kept, but the page size
         // returns to the locale's default.
         r.PageSize.Set(36);
         r.CustomPageSizeWidth.Set(210000);
         r.CustomPageSizeHeight.Set(297000);
     },
     [](PDCoreData& r) {
         r.CustomPageSizeWidth.Set(210000);
         r.CustomPageSizeHeight.Set(297000);
     },
     false},
    {"page size 255 falls back",
     [](PDCoreData& r) {
         r.PageSize.Set(255);
         r.CustomPageSizeWidth.Set(1);
         r.CustomPageSizeHeight.Set(1);
     },
     [](PDCoreData& r) {
         r.CustomPageSizeWidth.Set(1);
         r.CustomPageSizeHeight.Set(1);
     },
     false},
    {"custom width beyond its limit is reset, and the custom size with it",
     [](PDCoreData& r) {
         // Depends on the order of the checks: the width exceeds 60000000 and is reset to 0 first,
         // and only then does the custom size lack a dimension. Checked the other way round, the
         // record would keep page size 35 with no width.
         r.PageSize.Set(35);
         r.CustomPageSizeWidth.Set(70000000);
         r.CustomPageSizeHeight.Set(297000);
     },
     [](PDCoreData& r) { r.CustomPageSizeHeight.Set(297000); }, false},
    {"custom width at its limit stays",
     [](PDCoreData& r) {
         // The limit itself is allowed, and 1 is enough for the other dimension.
         r.PageSize.Set(35);
         r.CustomPageSizeWidth.Set(60000000);
         r.CustomPageSizeHeight.Set(1);
     },
     nullptr, true},
    // Target paper size
    {"custom target size with both dimensions stays",
     [](PDCoreData& r) {
         // The custom entry is 36 here, one higher than for the page size, so the two indexes
         // cannot be used for each other.
         r.TargetPaperSize.Set(36);
         r.CustomTargetPaperSizeWidth.Set(1);
         r.CustomTargetPaperSizeHeight.Set(2);
     },
     nullptr, true},
    {"target size 35 is a standard size and stays", [](PDCoreData& r) { r.TargetPaperSize.Set(35); }, nullptr,
     true},
    {"custom target size without height becomes Auto",
     [](PDCoreData& r) {
         r.TargetPaperSize.Set(36);
         r.CustomTargetPaperSizeWidth.Set(1);
     },
     [](PDCoreData& r) { r.CustomTargetPaperSizeWidth.Set(1); }, false},
    {"target size past the custom index becomes Auto",
     [](PDCoreData& r) {
         // The fallback is Auto, the zero default, and does not depend on the locale as the page
         // size does.
         r.TargetPaperSize.Set(37);
         r.CustomTargetPaperSizeWidth.Set(1);
         r.CustomTargetPaperSizeHeight.Set(2);
     },
     [](PDCoreData& r) {
         r.CustomTargetPaperSizeWidth.Set(1);
         r.CustomTargetPaperSizeHeight.Set(2);
     },
     false},
    {"custom target height beyond its limit is reset, and the target size with it",
     [](PDCoreData& r) {
         // One above the limit of 60000000. The height is reset to 0, and the target size then
         // falls back for want of a height, in the same order as for the page size.
         r.TargetPaperSize.Set(36);
         r.CustomTargetPaperSizeWidth.Set(1);
         r.CustomTargetPaperSizeHeight.Set(60000001);
     },
     [](PDCoreData& r) { r.CustomTargetPaperSizeWidth.Set(1); }, false},
    // Enumerated fields
    {"value below the count stays", [](PDCoreData& r) { r.Collate.Set(1); }, nullptr, true},
    {"value at the count is reset", [](PDCoreData& r) { r.Collate.Set(2); }, BackToDefaults, false},
    {"non-zero default is restored", [](PDCoreData& r) { r.Resolution.Set(200); }, BackToDefaults, false},
    {"tray media may say any media", [](PDCoreData& r) { r.MediaWeightTray3.Set(11); }, nullptr, true},
    {"tray 8 media may say any media", [](PDCoreData& r) { r.MediaPrepunchedTray8.Set(2); }, nullptr, true},
    {"tray media past any media is reset", [](PDCoreData& r) { r.MediaWeightTray3.Set(12); }, BackToDefaults,
     false},
    {"automatic tray media may not say any media", [](PDCoreData& r) { r.MediaWeightAuto.Set(11); },
     BackToDefaults, false},
    {"tab page size 2 is reset to the locale's tab size", [](PDCoreData& r) { r.Tab1PageSize.Set(2); },
     BackToDefaults, false},
    {"other tab page size stays",
     [](PDCoreData& r) { r.Tab2PageSize.Set(r.Tab2PageSize.Get() == 0 ? 1 : 0); }, nullptr, true},
    // Numbers
    {"zoom 1 stays", [](PDCoreData& r) { r.Zoom.Set(1); }, nullptr, true},
    {"zoom 1000 stays", [](PDCoreData& r) { r.Zoom.Set(1000); }, nullptr, true},
    {"zoom 0 becomes 100", [](PDCoreData& r) { r.Zoom.Set(0); }, BackToDefaults, false},
    {"zoom 1001 becomes 100", [](PDCoreData& r) { r.Zoom.Set(1001); }, BackToDefaults, false},
    {"offset pages 65535 stays", [](PDCoreData& r) { r.OffsetPagesCount.Set(65535); }, nullptr, true},
    {"offset pages 0 becomes 1", [](PDCoreData& r) { r.OffsetPagesCount.Set(0); }, BackToDefaults, false},
    {"one-byte number beyond its limit", [](PDCoreData& r) { r.PIBackSheets.Set(21); }, BackToDefaults,
     false},
    {"shift at its negative limit stays", [](PDCoreData& r) { r.HorizontalShift.Set(-635000); }, nullptr,
     true},
    {"shift below its negative limit becomes 0", [](PDCoreData& r) { r.HorizontalShift.Set(-635001); },
     BackToDefaults, false},
    {"signed limit compared signed", [](PDCoreData& r) { r.Creep.Set(-1); }, BackToDefaults, false},
    {"form page count takes any value", [](PDCoreData& r) { r.JobFormPageCount.Set(0xFFFFFFFFu); }, nullptr,
     true},
    {"tab height below its limit takes the locale's tab height",
     [](PDCoreData& r) { r.Tab2Height.Set(6349); }, BackToDefaults, false},
    {"tab height at its limit stays", [](PDCoreData& r) { r.Tab2Height.Set(754380); }, nullptr, true},
    {"form numbers are not checked",
     [](PDCoreData& r) {
         // The default of these three is 4294967295. Other numbers, 0 included, pass through
         // unchanged, so code that uses a form number has to handle one that refers to no form.
         r.JobForm.Set(12345);
         r.Prepend.Set(0);
         r.Append.Set(7);
     },
     nullptr, true},
    // Texts and lists
    {"unterminated account name becomes NoName",
     [](PDCoreData& r) { std::memset(r.AccountTrackDepartmentName.text, 'x', 9); }, BackToDefaults, false},
    {"unterminated address becomes empty",
     [](PDCoreData& r) { std::memset(r.SendEMailAddress.text, 'x', 251); }, BackToDefaults, false},
    {"unterminated tone curve becomes OFF", [](PDCoreData& r) { std::memset(r.ToneCurve.text, 'x', 192); },
     BackToDefaults, false},
    {"unterminated tab font becomes the default font",
     [](PDCoreData& r) { std::memset(r.Tab1FontName.text, 'x', 51); }, BackToDefaults, false},
    {"text longer than its maximum length but terminated stays",
     [](PDCoreData& r) { r.OutputMethodFileName.Set(std::string(100, 'f').c_str()); }, nullptr, true},
    {"lists take any bytes",
     [](PDCoreData& r) {
         // A list has neither a terminator nor a range to test, so its bytes come through as they
         // are and must be interpreted with care by whoever reads them.
         std::memset(r.ChapterPages.bytes, 0xFF, sizeof r.ChapterPages.bytes);
         std::memset(r.PageSpecificTrays.bytes, 0x5A, sizeof r.PageSpecificTrays.bytes);
         std::memset(r.PageSpecificForms.bytes, 0x01, sizeof r.PageSpecificForms.bytes);
     },
     nullptr, true},
    // Several at once
    {"every check runs after one failed",
     [](PDCoreData& r) {
         // Three fields are out of range and one is valid. The zoom returns to 100, the line
         // spacing to 12 and the page size to the locale's default, while Duplex keeps its 1. A
         // check that stopped at the first failure would leave the later fields unrepaired.
         r.PageSize.Set(99);
         r.Zoom.Set(0);
         r.Tab2LineSpacing.Set(31);
         r.Duplex.Set(1);
     },
     [](PDCoreData& r) { r.Duplex.Set(1); }, false},
};

TEST(RecordVerify, ResetsWhatItsDescriptorDoesNotAllow) {
    for (const VerifyCase& c : kVerifyCases) {
        // Each case starts from a fresh default record, so repairs made in one cannot affect the
        // next.
        PDCoreData r = Defaults();
        c.change(r);
        // The expected record is also built from this machine's defaults, so the cases hold for
        // any locale. With after null, the change itself is applied here as well; the tab size
        // case reads the current value and picks the other one, and both records then get the same
        // choice.
        PDCoreData expected = Defaults();
        (c.after ? c.after : c.change)(expected);

        // This has to run before the comparison below, since the call both judges the record and
        // repairs it. A result of false means that something was reset, not that the record is
        // unusable.
        EXPECT_EQ(PDVerifyCoreData(r), c.valid) << c.meaning;
        EXPECT_TRUE(SameBytes(r, expected)) << c.meaning << ": " << FirstDifference(r, expected);
    }
}

}  // namespace
