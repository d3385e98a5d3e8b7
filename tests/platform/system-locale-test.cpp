/*
 * Checks how locale settings become the languages and the measurement system the program works
 * with. The conversions take their input as arguments, so tables of cases can drive them without
 * touching the environment. Language codes are also passed on to the language matcher, to show
 * that both sides agree on their spelling. The last test compares the process-wide answers with
 * the same conversions applied to the real environment, and checks that repeated calls return the
 * same object.
 */
#include "platform/system-locale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "record/record-language.h"
#include "record/record-system.h"

namespace {

using Codes = std::vector<std::string>;

// ---- Preferred languages -------------------------------------------------------

// The four variables as the environment would hold them; null = unset.
struct LanguagesCase {
    const char* name;
    // A colon-separated list in order of preference, unlike the other three, which hold one locale
    // name each.
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Codes expected;
};

// Only LANG is set in these rows, so each shows how a single name is reduced. For example,
// ca_ES.UTF-8@valencia loses modifier, codeset and territory and leaves ca. Chinese is the
// exception: its territory selects the script, so zh_SG gives zh-Hans and zh_HK gives zh-Hant,
// while a bare zh stays as it is.
TEST(PlatformLanguagesFrom, TurnsLocaleNamesIntoLanguageCodes) {
    const LanguagesCase cases[] = {
        {"nothing set", nullptr, nullptr, nullptr, nullptr, {}},
        {"codeset dropped", nullptr, nullptr, nullptr, "ja_JP.UTF-8", {"ja"}},
        {"territory dropped", nullptr, nullptr, nullptr, "de_DE", {"de"}},
        {"US English", nullptr, nullptr, nullptr, "en_US", {"en"}},
        {"language alone", nullptr, nullptr, nullptr, "fr", {"fr"}},
        {"modifier dropped", nullptr, nullptr, nullptr, "ca_ES.UTF-8@valencia", {"ca"}},
        {"modifier without codeset", nullptr, nullptr, nullptr, "sr_RS@latin", {"sr"}},
        {"three-letter language", nullptr, nullptr, nullptr, "ast_ES.UTF-8", {"ast"}},
        {"mainland China", nullptr, nullptr, nullptr, "zh_CN.UTF-8", {"zh-Hans"}},
        {"Singapore", nullptr, nullptr, nullptr, "zh_SG", {"zh-Hans"}},
        {"Taiwan", nullptr, nullptr, nullptr, "zh_TW.Big5", {"zh-Hant"}},
        {"Hong Kong", nullptr, nullptr, nullptr, "zh_HK.UTF-8", {"zh-Hant"}},
        {"Macau", nullptr, nullptr, nullptr, "zh_MO", {"zh-Hant"}},
        {"Chinese without territory", nullptr, nullptr, nullptr, "zh", {"zh"}},
        {"C locale", nullptr, nullptr, nullptr, "C", {}},
        {"POSIX locale", nullptr, nullptr, nullptr, "POSIX", {}},
        {"C with codeset", nullptr, nullptr, nullptr, "C.UTF-8", {}},
        {"path is no language", nullptr, nullptr, nullptr, "/usr/lib/locale/de_DE", {}},
        {"upper case is no language", nullptr, nullptr, nullptr, "DE_DE", {}},
        {"too long for a language", nullptr, nullptr, nullptr, "german", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlatformLanguagesFrom(c.language, c.lcAll, c.lcMessages, c.lang), c.expected) << c.name;
    }
}

// The list comes first, followed by one locale name: the first non-empty one of LC_ALL,
// LC_MESSAGES and LANG. An LC_ALL of C still counts as set, so it ends the search although it adds
// no language.
TEST(PlatformLanguagesFrom, TakesLanguageListFirstThenFirstSetLocaleVariable) {
    // Duplicates are judged after the reduction: de_AT, de, de_DE and de_CH all become de, which
    // is kept once, whereas zh_TW and zh_CN remain two different codes.
    const LanguagesCase cases[] = {
        {"list in its order, then LANG",
         "fr:de_DE:en_GB",
         nullptr,
         nullptr,
         "ja_JP.UTF-8",
         {"fr", "de", "en", "ja"}},
        {"empty list entries skipped", "::it::", nullptr, nullptr, nullptr, {"it"}},
        {"empty list ignored", "", nullptr, nullptr, "ko_KR.UTF-8", {"ko"}},
        {"repeated language kept once", "de_AT:de:de_DE", nullptr, nullptr, "de_CH", {"de"}},
        {"both Chinese scripts kept", "zh_TW:zh_CN", nullptr, nullptr, nullptr, {"zh-Hant", "zh-Hans"}},
        {"C in the list names nothing", "C:es", nullptr, nullptr, nullptr, {"es"}},
        {"LC_ALL before LC_MESSAGES and LANG", nullptr, "fr_FR", "de_DE", "ja_JP", {"fr"}},
        {"empty LC_ALL passed over", nullptr, "", "de_DE", "ja_JP", {"de"}},
        {"LC_MESSAGES before LANG", nullptr, nullptr, "it_IT", "ja_JP", {"it"}},
        {"LC_ALL of C hides LANG", nullptr, "C", nullptr, "ja_JP", {}},
        {"list survives C locale", "pt_BR", "C", nullptr, nullptr, {"pt"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlatformLanguagesFrom(c.language, c.lcAll, c.lcMessages, c.lang), c.expected) << c.name;
    }
}

// The codes must be ones the core's language matcher reads as meant.
TEST(PlatformLanguagesFrom, GivesCodesTheLanguageMatcherUnderstands) {
    // The rows for fr_CA and es_MX show that a dropped territory does no harm here, while both
    // Chinese scripts have to survive as far as the matcher.
    const struct {
        const char* locale;
        ePDLLanguage expected;
    } cases[] = {
        {"en_US.UTF-8", ePDLLanguage_USEnglish},
        {"ja_JP.UTF-8", ePDLLanguage_Japanese},
        {"de_DE.UTF-8", ePDLLanguage_German},
        {"fr_CA.UTF-8", ePDLLanguage_French},
        {"it_IT.UTF-8", ePDLLanguage_Italian},
        {"es_MX.UTF-8", ePDLLanguage_Spanish},
        {"zh_TW.UTF-8", ePDLLanguage_TraditionalChinese},
        {"zh_HK.UTF-8", ePDLLanguage_TraditionalChinese},
        {"zh_CN.UTF-8", ePDLLanguage_SimplifiedChinese},
        {"zh_SG.UTF-8", ePDLLanguage_SimplifiedChinese},
        {"ko_KR.UTF-8", ePDLLanguage_Korean},
    };
    for (const auto& c : cases) {
        const Codes codes = PlatformLanguagesFrom(nullptr, nullptr, nullptr, c.locale);
        EXPECT_EQ(PDDetectLanguageFrom(codes), c.expected) << c.locale;
    }
}

// ---- Measurement system -------------------------------------------------------

TEST(PlatformMeasurementFrom, NamesMetricOnlyWhenTheLibrarySaysMetric) {
    // Only 1 and 2 have a name. Any other number listed gives an empty text, so an unknown system
    // is not mistaken for either.
    const struct {
        int value;
        const char* expected;
    } cases[] = {
        {1, "Metric"}, {2, "U.S."}, {0, ""}, {3, ""}, {-1, ""}, {255, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlatformMeasurementFrom(c.value), c.expected) << c.value;
    }
}

TEST(PlatformMeasurementValueOf, AnswersForInstalledLocalesOnly) {
    // The C library's own locales are always there and are metric.
    EXPECT_EQ(PlatformMeasurementValueOf("C"), 1);
    EXPECT_EQ(PlatformMeasurementValueOf("POSIX"), 1);
    // A locale that is not installed gives 0, as does null, and PlatformMeasurementFrom turns 0
    // into the empty text.
    EXPECT_EQ(PlatformMeasurementValueOf("xx_YY.NOSUCHSET"), 0);
    EXPECT_EQ(PlatformMeasurementValueOf(nullptr), 0);
}

// ---- Cached answers of the running process --------------------------------------

TEST(SystemLocale, AnswersFromTheEnvironmentOnceAndKeepsThem) {
    // Worked out from whatever environment the test runs in, so the check holds on machines with
    // different locales.
    const Codes expected = PlatformLanguagesFrom(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                                 std::getenv("LC_MESSAGES"), std::getenv("LANG"));
    EXPECT_EQ(PDSystemPreferredLanguages(), expected);
    // Comparing addresses shows that both calls refer to one stored list; equal values alone would
    // also pass if it were built anew each time.
    EXPECT_EQ(&PDSystemPreferredLanguages(), &PDSystemPreferredLanguages());

    EXPECT_EQ(PDSystemMeasurementSystem(), PlatformMeasurementFrom(PlatformMeasurementValueOf("")));
    EXPECT_EQ(&PDSystemMeasurementSystem(), &PDSystemMeasurementSystem());
}

}  // namespace
