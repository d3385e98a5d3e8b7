/*
 * Checks how a list of preferred language codes becomes one driver language. The two table tests
 * pass prepared lists to PDDetectLanguageFrom, so their results do not depend on the machine. The
 * last test runs on the real system settings and compares the automatic detection with the same
 * function applied to the system's list.
 */
#include "record/record-language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/record-system.h"

namespace {

// One row: the codes in order of preference and the language they must give. The name is printed
// when a row fails.
struct DetectCase {
    const char* name;
    std::vector<std::string> preferred;
    ePDLLanguage expected;
};

TEST(DetectLanguageFrom, FirstEntryWithADriverLanguageDecides) {
    const DetectCase cases[] = {
        {"no preferred languages", {}, ePDLLanguage_USEnglish},
        {"each two-letter code", {"ja"}, ePDLLanguage_Japanese},
        {"German", {"de"}, ePDLLanguage_German},
        {"French", {"fr"}, ePDLLanguage_French},
        {"Italian", {"it"}, ePDLLanguage_Italian},
        {"Spanish", {"es"}, ePDLLanguage_Spanish},
        {"Korean", {"ko"}, ePDLLanguage_Korean},
        {"English", {"en"}, ePDLLanguage_USEnglish},
        {"first supported entry wins", {"fr", "en"}, ePDLLanguage_French},
        {"unsupported entry passed over", {"pt", "ja"}, ePDLLanguage_Japanese},
        {"region does not matter", {"de-AT"}, ePDLLanguage_German},
        {"underscore form", {"en_US", "ja"}, ePDLLanguage_USEnglish},
        {"only the first two letters count", {"dex"}, ePDLLanguage_German},
        {"language names are no codes", {"English", "Japanese"}, ePDLLanguage_USEnglish},
        {"comparison is case-sensitive", {"JA", "DE", "it"}, ePDLLanguage_Italian},
        {"short entries passed over", {"", "j", "ko"}, ePDLLanguage_Korean},
        {"nothing supported", {"pt", "ru", "nl"}, ePDLLanguage_USEnglish},
    };
    // The list is searched in order and US English is the fallback: {"pt", "ja"} passes over pt
    // and gives Japanese, while {"pt", "ru", "nl"} matches nothing and gives US English.
    for (const auto& c : cases) {
        EXPECT_EQ(PDDetectLanguageFrom(c.preferred), c.expected) << c.name;
    }
}

TEST(DetectLanguageFrom, ChineseScriptChosenByWholeCode) {
    // Simplified Chinese needs the entire entry to match a known code. The other zh entries here
    // give Traditional Chinese, even zh-Hans-CN, because a longer code is not shortened to a known
    // one.
    const DetectCase cases[] = {
        {"simplified script", {"zh-Hans"}, ePDLLanguage_SimplifiedChinese},
        {"Singapore", {"zh-SG"}, ePDLLanguage_SimplifiedChinese},
        {"traditional script", {"zh-Hant"}, ePDLLanguage_TraditionalChinese},
        {"Hong Kong", {"zh-HK"}, ePDLLanguage_TraditionalChinese},
        {"Macau", {"zh-MO"}, ePDLLanguage_TraditionalChinese},
        {"Taiwan", {"zh-TW"}, ePDLLanguage_TraditionalChinese},
        {"bare zh", {"zh"}, ePDLLanguage_TraditionalChinese},
        {"underscore form is no whole code", {"zh_CN"}, ePDLLanguage_TraditionalChinese},
        {"script with region is no whole code", {"zh-Hans-CN"}, ePDLLanguage_TraditionalChinese},
        {"whole codes are case-sensitive", {"zh-hans"}, ePDLLanguage_TraditionalChinese},
        {"Chinese before English", {"zh-Hans", "en"}, ePDLLanguage_SimplifiedChinese},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PDDetectLanguageFrom(c.preferred), c.expected) << c.name;
    }
}

TEST(GetAutoDetectedLanguage, DetectsFromTheSystemOnceAndKeepsIt) {
    const ePDLLanguage first = PDGetAutoDetectedLanguage();
    EXPECT_EQ(first, PDDetectLanguageFrom(PDSystemPreferredLanguages()));
    // The result must be a concrete language and not the auto-detect setting itself, which would
    // leave the caller with nothing to display. The comparison relies on the languages being
    // numbered below that setting.
    EXPECT_LT(first, ePDLLanguage_AutoDetect);
    // A second call must give the same answer as the first.
    EXPECT_EQ(PDGetAutoDetectedLanguage(), first);
}

}  // namespace
