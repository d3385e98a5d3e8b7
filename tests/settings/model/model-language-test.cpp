// Texts by id, the locale of a language, the weight texts of the weight
// units, and what the language switch remembers.
#include <gtest/gtest.h>

#include <clocale>

#include "record/record-language.h"
#include "settings-support.h"
#include "settings/model/model-language.h"

namespace {

using settings_test::FakePrinter;
using settings_test::TestState;

// The id picks the row and the language the column. Out-of-range values are treated differently: a
// language past the last column falls back to English, while an id below 0 or past the last row
// gives the empty text.
TEST(GetLocalizedText, IdsOutsideTheTableGiveTheEmptyText) {
    struct Case {
        const char* what;
        uint8_t language;
        int32_t id;
        const char* text;
    } cases[] = {
        {"English", 0, 317, "Basic"},
        {"German reads its own column", 2, 317, "Basis"},
        {"a language beyond the nine reads English", 9, 317, "Basic"},
        {"no text", 0, -1, ""},
        {"the last row has no text", 0, 863, ""},
        {"beyond the table", 0, 864, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(GetLocalizedText(c.language, c.id), wxString::FromUTF8(c.text)) << c.what;
}

// The id is looked up in the first two columns only, then the id of the same class in the asked
// column is returned. In these cases a column is 18 ids further on: 636 + 5 * 18 = 726, and 654 in
// column 1 goes back to 636. 672 is 636 + 2 * 18, so it stands in the third column and is not
// found.
TEST(ConvertWeightTextId, FindsTheClassInColumnZeroOrOne) {
    struct Case {
        const char* what;
        int32_t id;
        int column;
        int32_t expected;
    } cases[] = {
        {"second class to the sixth unit", 636, 5, 726},
        {"from the second column back to the first", 654, 0, 636},
        {"no setting is the same in every unit", 128, 7, 128},
        {"an id only the third column holds", 672, 3, -1},
        {"a column beyond the table", 636, 11, -1},
        {"the last class of the last unit", 644, 10, 644 + 180},
    };
    for (const Case& c : cases) EXPECT_EQ(ConvertWeightTextId(c.id, c.column), c.expected) << c.what;
}

TEST(LocaleNameOfLanguage, ChineseRowsAreCrossed) {
    EXPECT_STREQ(LocaleNameOfLanguage(0), "en_US");
    EXPECT_STREQ(LocaleNameOfLanguage(6), "zh_TW");
    EXPECT_STREQ(LocaleNameOfLanguage(7), "zh_CN");
    // No locale here, although the text lookup reads the same language number as English.
    EXPECT_EQ(LocaleNameOfLanguage(9), nullptr);
}

TEST(SetLanguage, RemembersOnlyALanguageOtherThanTheDetectedOne) {
    const uint8_t detected = PDGetAutoDetectedLanguage();
    // Picks a language that differs from the detected one on whatever system the test runs: 2, or
    // 3 when 2 is the detected one.
    const uint8_t other = detected == 2 ? 3 : 2;
    struct Case {
        const char* what;
        uint8_t asked;
        uint8_t stored;
        bool entry;
    } cases[] = {
        {"another language is written", other, other, true},
        {"the detected language deletes the entry", detected, detected, false},
        {"9 and up become English", 9, 0, detected != 0},
    };
    for (const Case& c : cases) {
        wxConfigBase* config = settings_test::FreshConfig();
        FakePrinter printer;
        TestState state(printer);
        state.SetLanguage(c.asked);
        EXPECT_EQ(state.Language, c.stored) << c.what;
        // For a language of 9 the entry depends on the system: 0 is stored, and it is written only
        // if English is not what was detected.
        EXPECT_EQ(config->Exists("Language"), c.entry) << c.what;
        // Each switch retranslates once, also when it ends at the detected language and leaves no
        // entry.
        EXPECT_EQ(state.retranslations, 1) << c.what;
    }
    std::setlocale(LC_ALL, "C");  // the switch set the process's locale
}

// The stored number is cut to its low byte before it is judged: 264 = 256 + 8 gives 8. A 9 is
// replaced by the detected language, unlike in SetLanguage, where it becomes English.
TEST(ReadUserInterfaceSettings, TheLowByteCountsAndNineMeansDetected) {
    struct Case {
        const char* what;
        long stored;
        uint8_t language;
    } cases[] = {
        {"264 has the low byte of Korean", 264, 8},
        {"9 is the detected language", 9, PDGetAutoDetectedLanguage()},
        {"Japanese", 1, 1},
    };
    for (const Case& c : cases) {
        wxConfigBase* config = settings_test::FreshConfig();
        config->Write("Language", c.stored);
        // The long suffix selects the integer overload of Write.
        config->Write("Weight", 3L);
        FakePrinter printer;
        TestState state(printer);
        state.ReadUserInterfaceSettings();
        EXPECT_EQ(state.Language, c.language) << c.what;
        EXPECT_EQ(state.Weight, 3) << c.what;
        // Nothing was stored for this one, so it reads as 0 beside the two values that were.
        EXPECT_EQ(state.KeyChain, 0) << c.what;
    }
}

}  // namespace
