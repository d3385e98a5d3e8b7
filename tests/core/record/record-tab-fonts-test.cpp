/*
 * Checks the table of tab fonts and the lookups that read it. The table tests walk the rows
 * through a pointer and a count, the lookup tests go in by regular PostScript name and expect a
 * pointer to a row of that same table or null, and the last group checks which font name is chosen
 * for a language. Where a choice depends on the detected language, the listed cases pass that
 * language in as an argument, so their outcome does not vary with the machine. An added or moved
 * row needs the count and the row numbers used here changed with it.
 */
#include "record/record-tab-fonts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "record/record-language.h"

namespace {

// The whole table as the lookups see it.
struct Table {
    const TabSettingsFont* fonts;
    unsigned long count;
};

// The count comes back through the reference argument, so it starts at 0 and means something only
// after the call has returned the pointer.
Table FontTable() {
    Table table{nullptr, 0};
    table.fonts = GetTabSettingsFontList(table.count);
    return table;
}

// ---- The table ----------------------------------------------------------------

TEST(TabSettingsFontList, HoldsSixtyTwoFontsWithUniqueRegularNames) {
    const Table table = FontTable();
    // Both checks are fatal because the loop below indexes the pointer up to this count.
    ASSERT_EQ(table.count, 62u);
    ASSERT_NE(table.fonts, nullptr);

    std::set<std::string> regularNames;
    for (unsigned long i = 0; i < table.count; ++i) {
        const TabSettingsFont& font = table.fonts[i];
        // A variant the font lacks is an empty string, not a null pointer. The checks are fatal
        // because the lines after them read the first character of displayName and build a
        // std::string from regularName, and neither may be null there.
        ASSERT_NE(font.displayName, nullptr) << i;
        ASSERT_NE(font.regularName, nullptr) << i;
        ASSERT_NE(font.boldName, nullptr) << i;
        ASSERT_NE(font.italicName, nullptr) << i;
        ASSERT_NE(font.boldItalicName, nullptr) << i;
        EXPECT_NE(font.displayName[0], L'\0') << i;
        // insert gives second as false for a name already in the set. With a repeat, a lookup by
        // name, which returns a single row, could not reach both rows.
        EXPECT_TRUE(regularNames.insert(font.regularName).second) << "repeated " << font.regularName;
    }
}

TEST(TabSettingsFontList, OnlyTheTwoJapaneseFontsPrintVerticallyAndTakeUTF8) {
    const Table table = FontTable();
    for (unsigned long i = 0; i < table.count; ++i) {
        const bool japanese = i < 2;
        EXPECT_EQ(table.fonts[i].verticalSupport, japanese ? 2u : 0u) << i;
        // The flag runs against its name: 0 marks a row for which CanHandleUTF8 answers true, as
        // the capability cases show for Ryumin-Light, and 1 marks one for which it answers false,
        // such as ArialMT.
        EXPECT_EQ(table.fonts[i].utf8Flag, japanese ? 0u : 1u) << i;
    }
    EXPECT_STREQ(table.fonts[0].displayName, L"L リュウミン L-KL");
    EXPECT_STREQ(table.fonts[1].displayName, L"M 中ゴシック BBB");
}

TEST(TabSettingsFontList, RowsKeepTheirPlaceAndVariants) {
    // Samples from row 0 to row 61, the last one, so that an inserted or removed row shows as a
    // shift in the samples behind it.
    const struct {
        unsigned long row;
        const wchar_t* display;
        const char* regular;
        const char* bold;
        const char* italic;
        const char* boldItalic;
    } cases[] = {
        {0, L"L リュウミン L-KL", "Ryumin-Light", "", "", ""},
        {2, L"Albertus MT", "AlbertusMT", "", "AlbertusMT-Italic", ""},
        {7, L"Arial", "ArialMT", "Arial-BoldMT", "Arial-ItalicMT", "Arial-BoldItalicMT"},
        {15, L"Clarendon", "Clarendon", "Clarendon-Bold", "", ""},
        {32, L"Helvetica Condensed", "Helvetica-Condensed", "Helvetica-Condensed-Bold",
         "Helvetica-Condensed-Oblique", "Helvetica-Condensed-BoldObl"},
        {36, L"Hoefler Text", "HoeflerText-Regular", "", "HoeflerText-Italic", ""},
        {51, L"Times", "Times-Roman", "Times-Bold", "Times-Italic", "Times-BoldItalic"},
        {54, L"Univers 47 CondensedLight", "Univers-CondensedBold", "", "Univers-CondensedBoldOblique", ""},
        {57, L"Univers Extended", "Univers-Extended", "Univers-BoldExt", "Univers-ExtendedObl",
         "Univers-BoldExtObl"},
        {61, L"ZapfDingbats", "ZapfDingbats", "", "", ""},
    };
    const Table table = FontTable();
    for (const auto& c : cases) {
        const TabSettingsFont& font = table.fonts[c.row];
        EXPECT_STREQ(font.displayName, c.display) << c.row;
        EXPECT_STREQ(font.regularName, c.regular) << c.row;
        EXPECT_STREQ(font.boldName, c.bold) << c.row;
        EXPECT_STREQ(font.italicName, c.italic) << c.row;
        EXPECT_STREQ(font.boldItalicName, c.boldItalic) << c.row;
    }
}

// ---- Lookups by PostScript name ----------------------------------------------------

TEST(GetTabSettingsFont, FindsEveryRowByItsRegularName) {
    const Table table = FontTable();
    for (unsigned long i = 0; i < table.count; ++i) {
        // Compares addresses, not text: the lookup must hand back the row inside the table. A row
        // whose name was already taken by another row would fail here too.
        EXPECT_EQ(GetTabSettingsFont(table.fonts[i].regularName), &table.fonts[i]) << i;
    }
}

TEST(GetTabSettingsFont, MatchesOnlyTheExactRegularName) {
    const char* const misses[] = {
        "Arial-BoldMT",        // bold variant
        "Arial-ItalicMT",      // italic variant
        "Arial-BoldItalicMT",  // bold italic variant
        "arialmt",             // case differs
        "ArialMT ",            // trailing blank
        "Arial",               // display name
        "",                    // empty
        "NoSuchFont",
        nullptr,
    };
    for (const char* name : misses) {
        // Only the failure message replaces a null name; the lookup itself is given the null
        // pointer and must answer null.
        EXPECT_EQ(GetTabSettingsFont(name), nullptr) << (name ? name : "(null)");
    }
}

struct CapabilityCase {
    const char* name;
    bool vertical;
    bool utf8;
};

TEST(TabFontCapabilities, ComeFromTheRowOfTheRegularName) {
    // Times-Bold is the bold name in the Times row, so it matches no regular name and gets false
    // twice. ryumin-light gets false twice as well, because its case differs, although
    // Ryumin-Light has both abilities.
    const CapabilityCase cases[] = {
        {"Ryumin-Light", true, true},   {"GothicBBB-Medium", true, true}, {"ArialMT", false, false},
        {"Times-Roman", false, false},  {"ZapfDingbats", false, false},   {"Times-Bold", false, false},
        {"ryumin-light", false, false}, {"NoSuchFont", false, false},     {nullptr, false, false},
    };
    for (const auto& c : cases) {
        const char* shown = c.name ? c.name : "(null)";
        EXPECT_EQ(CanHandleVerticalOrientation(c.name), c.vertical) << shown;
        EXPECT_EQ(CanHandleUTF8(c.name), c.utf8) << shown;
    }
}

// ---- Default and vertical fonts ------------------------------------------------------

TEST(DefaultTabFont, JapaneseGetsRyuminEveryOtherLanguageArial) {
    const auto automatic = static_cast<ePDLLanguage>(ePDLLanguage_AutoDetect);
    // The detected language is set against the chosen one, so that using the wrong argument shows:
    // Japanese chosen with English detected must still give Ryumin-Light. The detected language
    // counts only for the automatic value; 10 is not taken for it and gives ArialMT even with
    // Japanese detected.
    const struct {
        const char* name;
        ePDLLanguage language;
        ePDLLanguage detected;
        const char* expected;
    } cases[] = {
        {"English", ePDLLanguage_USEnglish, ePDLLanguage_Japanese, "ArialMT"},
        {"Japanese", ePDLLanguage_Japanese, ePDLLanguage_USEnglish, "Ryumin-Light"},
        {"German", ePDLLanguage_German, ePDLLanguage_Japanese, "ArialMT"},
        {"Traditional Chinese", ePDLLanguage_TraditionalChinese, ePDLLanguage_Japanese, "ArialMT"},
        {"Simplified Chinese", ePDLLanguage_SimplifiedChinese, ePDLLanguage_Japanese, "ArialMT"},
        {"Korean", ePDLLanguage_Korean, ePDLLanguage_Japanese, "ArialMT"},
        {"automatic, Japanese detected", automatic, ePDLLanguage_Japanese, "Ryumin-Light"},
        {"automatic, English detected", automatic, ePDLLanguage_USEnglish, "ArialMT"},
        {"automatic, Korean detected", automatic, ePDLLanguage_Korean, "ArialMT"},
        {"value past automatic", static_cast<ePDLLanguage>(10), ePDLLanguage_Japanese, "ArialMT"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(PDGetDefaultTabFontFor(c.language, c.detected), c.expected) << c.name;
    }
}

TEST(DefaultTabFont, AutomaticLanguageFollowsTheDetectedOne) {
    const auto automatic = static_cast<ePDLLanguage>(ePDLLanguage_AutoDetect);
    // The detected language is known only at run time, so no fixed name can be expected. The short
    // form is compared with the explicit form given the same language.
    EXPECT_STREQ(PDGetDefaultTabFont(automatic),
                 PDGetDefaultTabFontFor(automatic, PDGetAutoDetectedLanguage()));
    EXPECT_STREQ(PDGetDefaultTabFont(ePDLLanguage_USEnglish), "ArialMT");
    EXPECT_STREQ(PDGetDefaultTabFont(ePDLLanguage_Japanese), "Ryumin-Light");
}

TEST(ValidVerticalFont, IsRyuminWhateverTheDetectedLanguage) {
    // The loop includes the automatic value itself, which must not upset the answer when it
    // arrives as the detected language.
    for (int language = 0; language <= ePDLLanguage_AutoDetect; ++language) {
        const char* font = GetValidVerticalFontFor(static_cast<ePDLLanguage>(language));
        EXPECT_STREQ(font, "Ryumin-Light") << language;
        // Ties the fixed answer to the table: the font must be one whose row allows vertical
        // printing.
        EXPECT_TRUE(CanHandleVerticalOrientation(font)) << language;
    }
    EXPECT_STREQ(GetValidVerticalFont(), "Ryumin-Light");
}

}  // namespace
