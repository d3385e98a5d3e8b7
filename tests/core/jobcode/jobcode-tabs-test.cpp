/*
 * Checks the PostScript that PDGetTabSheetCode makes from the tab sheets and tab settings of a
 * record, and the text helpers PDPSDefLine and PDReplaceAll. A typical tab code test starts from
 * the metric defaults, stores sheets in the page-specific list, changes settings, makes the code
 * and reads single arrays back with TabValue. The settings arrays hold two values, kind 0 first
 * and kind 1 second, while the sheet arrays hold one element per sheet. Both sorts are compared as
 * exact text, so a change in number format or spacing shows up here as well.
 */
#include "jobcode/jobcode-tabs.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ps-test-support.h"

namespace {

using ps_test::Lines;
using ps_test::TabSheet;
using ps_test::TabValue;

// The metric defaults with the tab sheets stored.
PDCoreData WithTabs(const PDTraysList& sheets) {
    PDCoreData record = MetricDefaults();
    // StoreTrays returns false when not all sheets fitted. The check marks the test failed at this
    // point, but the test runs on with the sheets that were stored.
    EXPECT_TRUE(ps_test::StoreTrays(record, sheets));
    return record;
}

// The tab code of one tab sheet of kind 0 with text on a record changed by edit.
template <class Edit>
std::string CodeWith(Edit edit, const std::string& text = "A") {
    // The sheet is stored before edit runs, so edit sees the complete record. One sheet of kind 0
    // is enough to get the settings of both kinds into the code, which is why cases below can
    // change Tab2 settings and still read them back.
    PDCoreData record = WithTabs({TabSheet(1, ePDLTPPSTabType_Tab1, 1, text)});
    edit(record);
    return PDGetTabSheetCode(record);
}

// ---- Line helpers ---------------------------------------------------------------------

TEST(PSDefLine, ValuesGoIntoOneArray) {
    // The two values are joined by one space, and an empty value drops out together with its
    // separator, so "0 1" and "" give [ 0 1 ]. With both empty the array is still written, but an
    // empty or null key gives no line at all.
    const struct {
        const char* key;
        std::string first;
        std::string second;
        std::string expected;
    } cases[] = {
        {"TABsets_tabs", "5", "5", "/TABsets_tabs [ 5 5 ] def\r\n"},
        {"TABsets", "0 1", "", "/TABsets [ 0 1 ] def\r\n"},
        {"K", "", "2", "/K [ 2 ] def\r\n"},
        {"K", "", "", "/K [ ] def\r\n"},
        {"", "1", "2", ""},
        {nullptr, "1", "2", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PDPSDefLine(c.key, c.first, c.second), c.expected) << c.expected;
}

// The leftmost occurrence replaced again and again, searching from the start.
std::string NaiveReplaceAll(const std::string& pattern, std::string text, const std::string& replacement) {
    // This ends only when the pattern is not empty and the replacement does not bring the pattern
    // back: an empty pattern is found at 0 for ever. Keep both conditions in mind when adding
    // rules to the test that calls it.
    for (std::size_t at; (at = text.find(pattern)) != std::string::npos;)
        text.replace(at, pattern.size(), replacement);
    return text;
}

// A replacement can join with the text before it to form a new match, and that match must be
// replaced too. In CR CR LF the last two characters become LF, which leaves CR LF, and this
// becomes LF. Likewise "aabb" loses its inner "ab", then the "ab" that closes up around the gap.
// An empty pattern leaves the text as it is.
TEST(ReplaceAll, ReplacesUntilNoneIsLeft) {
    const struct {
        const char* pattern;
        const char* text;
        const char* replacement;
        const char* expected;
    } cases[] = {
        {"\r\n", "\r\r\n", "\n", "\n"}, {"\r\n", "a\r\nb\r\nc", "\n", "a\nb\nc"},
        {"\n\r", "\n\r\r", "\n", "\n"}, {"\r", "\r\r", "\n", "\n\n"},
        {"\r\n", "none", "\n", "none"}, {"", "text", "x", "text"},
        {"ab", "aabb", "", ""},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        PDReplaceAll(c.pattern, text, c.replacement);
        EXPECT_EQ(text, c.expected) << "pattern of " << std::string(c.pattern).size() << " in " << c.text;
    }
}

TEST(ReplaceAll, AgreesWithSearchingFromTheStartEveryTime) {
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(42);
    const struct {
        // These rules can overlap or build new matches: with "aab" to "b", "aaaab" becomes "aab"
        // and then "b". No replacement contains its own pattern, as NaiveReplaceAll needs in order
        // to end.
        std::string pattern;
        std::string replacement;
    } rules[] = {{"\r\n", "\n"}, {"\n\r", "\n"}, {"\r", "\n"}, {"aab", "b"}, {"aba", "a"}};
    const char alphabet[] = {'\r', '\n', 'a', 'b'};
    for (int run = 0; run < 2000; ++run) {
        std::string text;
        // Lengths run from 0 to 11, so the empty text is covered too. Four letters in such short
        // texts make matches and chains of matches frequent.
        for (int n = static_cast<int>(random() % 12); n > 0; --n) text += alphabet[random() % 4];
        for (const auto& rule : rules) {
            std::string fast = text;
            PDReplaceAll(rule.pattern, fast, rule.replacement);
            ASSERT_EQ(fast, NaiveReplaceAll(rule.pattern, text, rule.replacement));
        }
    }
}

// ---- When code is made -------------------------------------------------------------------

TEST(TabSheetCode, NothingWithoutTabSheets) {
    EXPECT_EQ(PDGetTabSheetCode(MetricDefaults()), "");
    // A page-specific entry that is not a tab sheet must not bring out the code either, so a
    // filled list alone is not the condition.
    EXPECT_EQ(PDGetTabSheetCode(WithTabs({ps_test::Entry(ePDLPPSPrintType_PrintDoubleSided,
                                                         ePDLPPSSource_Tray1, ps_test::Pages({{2, 3}}))})),
              "");
}

TEST(TabSheetCode, NothingWithTheTabImageShift) {
    PDCoreData record = WithTabs({TabSheet(1, ePDLTPPSTabType_Tab1, 1, "A")});
    // The sheet is stored and would give code by itself; this one setting suppresses all of it.
    record.TabImageShift.Set(ePDLTabImageShift_True);
    EXPECT_EQ(PDGetTabSheetCode(record), "");
}

TEST(TabSheetCode, DictionaryFrameAndOrderOfKeys) {
    const std::string code = PDGetTabSheetCode(WithTabs({TabSheet(1, ePDLTPPSTabType_Tab1, 1, "A")}));
    // Searching backwards from position 0 can only match at the start, so the result is 0 exactly
    // when the code begins with this text. The text itself starts with a line break, and it
    // creates the dictionary only if it is not known yet.
    EXPECT_EQ(code.rfind("\r\nuserdict /TavelTABdict known not { userdict /TavelTABdict 100 dict put } if "
                         "TavelTABdict begin\r\n",
                         0),
              0u);
    EXPECT_TRUE(ps_test::OnlyCrLfLineEnds(code));

    std::vector<std::string> keys;
    for (const std::string& line : Lines(code)) {
        // The length leaves out the slash: in "/TABsets [ 0 ] def" the space is at 8, so 7
        // characters from position 1 give "TABsets". The frame lines do not start with a slash and
        // are skipped.
        if (line.size() > 1 && line[0] == '/') keys.push_back(line.substr(1, line.find(' ') - 1));
    }
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "TABsets_pagex",    "TABsets_pagey",       "TABsets_width",    "TABsets_tabs",
                        "TABsets_topspace", "TABsets_bottomspace", "TABsets_height",   "TABsets_orient",
                        "TABsets_direct",   "TABsets_pos",         "TABsets_textpos",  "TABsets_fontsize",
                        "TABsets_fontbold", "TABsets_fontitalic",  "TABsets_fontname", "TABsets_linespace",
                        "TABpagenumbers",   "TABinsertflags",      "TABposnumbers",    "TABsets",
                        "TABtexts"}));
    // Closes the dictionary opened by "begin" in the first lines. Lines adds no empty element for
    // the final CR LF, so this really is the last line of code.
    EXPECT_EQ(Lines(code).back(), "end");
}

// ---- Settings ------------------------------------------------------------------------------

TEST(TabSheetCode, DefaultSettingsOfBothKinds) {
    const std::string code = PDGetTabSheetCode(WithTabs({TabSheet(1, ePDLTPPSTabType_Tab1, 1, "A")}));
    // Both values of a pair agree because the two tab kinds share the same defaults. The default
    // line spacing of 14.4000 is 1.2 times the font size of 12.
    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"TABsets_pagex", "631 631"},
        {"TABsets_pagey", "842 842"},
        {"TABsets_width", "35.4331 35.4331"},
        {"TABsets_tabs", "5 5"},
        {"TABsets_topspace", "96.3780 96.3780"},
        {"TABsets_bottomspace", "96.3780 96.3780"},
        {"TABsets_height", "114.2362 114.2362"},
        {"TABsets_orient", "-90 -90"},
        {"TABsets_direct", "(LR) (LR)"},
        {"TABsets_pos", "(Center) (Center)"},
        {"TABsets_textpos", "0.0000 0.0000"},
        {"TABsets_fontsize", "12.0000 12.0000"},
        {"TABsets_fontbold", "false false"},
        {"TABsets_fontitalic", "false false"},
        {"TABsets_fontname", "/ArialMT /ArialMT"},
        {"TABsets_linespace", "14.4000 14.4000"},
    };
    for (const auto& c : cases) EXPECT_EQ(TabValue(code, c.key), c.value) << c.key;
}

TEST(TabSheetCode, SettingsFollowEachKind) {
    const struct {
        const char* name;
        // A plain function pointer, so the lambdas in the table must not capture anything; one
        // that does would not convert.
        void (*edit)(PDCoreData&);
        const char* key;
        const char* value;
    } cases[] = {
        {"letter tab paper", [](PDCoreData& r) { r.Tab2PageSize.Set(ePDLTabPageSize_JVLetterTab); },
         "TABsets_pagex", "631 647"},
        {"letter tab protrusion", [](PDCoreData& r) { r.Tab2PageSize.Set(ePDLTabPageSize_JVLetterTab); },
         "TABsets_width", "35.4331 35.4331"},
        {"letter tab height", [](PDCoreData& r) { r.Tab1PageSize.Set(ePDLTabPageSize_JVLetterTab); },
         "TABsets_pagey", "792 842"},
        {"text position to the left", [](PDCoreData& r) { r.Tab1TextPosition.Set(-25400); },
         "TABsets_textpos", "-28.3465 0.0000"},
        {"tabs per set", [](PDCoreData& r) { r.Tab2NumOfTabs.Set(12); }, "TABsets_tabs", "5 12"},
        {"flipped and horizontal",
         [](PDCoreData& r) {
             // Flipped gives 90 and horizontal 0, against the default of -90. Vertical keeps -90
             // as well, so only TABsets_direct, with (TB) in place of (LR), tells it from the
             // default.
             r.Tab1Orientation.Set(ePDLTabOrientation_Flipped);
             r.Tab2Orientation.Set(ePDLTabOrientation_Horizontal);
         },
         "TABsets_orient", "90 0"},
        {"vertical writes top to bottom",
         [](PDCoreData& r) { r.Tab2Orientation.Set(ePDLTabOrientation_Vertical); }, "TABsets_direct",
         "(LR) (TB)"},
        {"vertical angle", [](PDCoreData& r) { r.Tab2Orientation.Set(ePDLTabOrientation_Vertical); },
         "TABsets_orient", "-90 -90"},
        {"positions",
         [](PDCoreData& r) {
             r.Tab1Position.Set(ePDLTabPosition_Top);
             r.Tab2Position.Set(ePDLTabPosition_Bottom);
         },
         "TABsets_pos", "(Top) (Bottom)"},
        {"font size and spacing",
         [](PDCoreData& r) {
             // Both settings are in tenths: 95 is 9.5 points and 15 is 1.5 times the size, so the
             // spacing is 9.5 x 1.5 = 14.25. Kind 1 keeps its 14.4.
             r.Tab1FontSize.Set(95);
             r.Tab1LineSpacing.Set(15);
         },
         "TABsets_linespace", "14.2500 14.4000"},
        {"font size in points", [](PDCoreData& r) { r.Tab1FontSize.Set(95); }, "TABsets_fontsize",
         "9.5000 12.0000"},
    };
    for (const auto& c : cases) EXPECT_EQ(TabValue(CodeWith(c.edit), c.key), c.value) << c.name;
}

TEST(TabSheetCode, FontFacesAndImitatedStyles) {
    // A style is met by a real face where the font has one, and then the flags stay false because
    // the name already carries the style. Without such a face the name stays and the flag asks for
    // the style: AlbertusMT-Light in bold gives "true false". An unknown font leaves only the
    // slash as its name.
    const struct {
        const char* name;
        const char* font;
        bool bold;
        bool italic;
        const char* fontname;
        const char* flags;  // bold then italic, kind 1
    } cases[] = {
        {"regular", "ArialMT", false, false, "/ArialMT", "false false"},
        {"bold face", "ArialMT", true, false, "/Arial-BoldMT", "false false"},
        {"italic face", "ArialMT", false, true, "/Arial-ItalicMT", "false false"},
        {"bold italic face", "ArialMT", true, true, "/Arial-BoldItalicMT", "false false"},
        {"bold imitated", "AlbertusMT-Light", true, false, "/AlbertusMT-Light", "true false"},
        {"italic imitated", "AlbertusMT-Light", false, true, "/AlbertusMT-Light", "false true"},
        {"bold italic imitated", "AlbertusMT", true, true, "/AlbertusMT", "true true"},
        {"unknown font", "NoSuchFont", true, false, "/", "true false"},
    };
    for (const auto& c : cases) {
        const std::string code = CodeWith([&c](PDCoreData& r) {
            r.Tab1FontName.Set(c.font);
            r.Tab1FontBold.Set(c.bold ? ePDLTabFontBold_True : ePDLTabFontBold_False);
            r.Tab1FontItalic.Set(c.italic ? ePDLTabFontItalic_True : ePDLTabFontItalic_False);
        });
        const std::string name = TabValue(code, "TABsets_fontname");
        // Cutting at the first space keeps the value of kind 0, the only kind changed here. For
        // the unknown font, "/ /ArialMT" is cut to "/".
        EXPECT_EQ(name.substr(0, name.find(' ')), c.fontname) << c.name;
        const std::string bold = TabValue(code, "TABsets_fontbold");
        const std::string italic = TabValue(code, "TABsets_fontitalic");
        EXPECT_EQ(bold.substr(0, bold.find(' ')) + " " + italic.substr(0, italic.find(' ')), c.flags)
            << c.name;
    }
}

// ---- Tab sheets ------------------------------------------------------------------------------

TEST(TabSheetCode, ArraysStayParallel) {
    PDTraysEntry inserted = TabSheet(7, ePDLTPPSTabType_Tab1, 2, "C");
    // Set before the copy in the next step, so that the inserted sheet carries the mark as well.
    inserted.Data.TabSub.Insert = ePDLTPPSInsert_Before;
    inserted.Data.Insertions.push_back(inserted.Data.TabSub);
    const std::string code = PDGetTabSheetCode(WithTabs({
        TabSheet(2, ePDLTPPSTabType_Tab1, 1, "A"),
        TabSheet(4, ePDLTPPSTabType_Tab2, 3, "B"),
        inserted,
    }));
    // The five arrays are read by index, so each must have four elements. The entry on page 7
    // counts twice, once for itself and once for its insertion, and the two differ only in the
    // insert flag. Stored positions 1, 3, 2 and 2 come out as 0, 2, 1 and 1.
    EXPECT_EQ(TabValue(code, "TABpagenumbers"), "2 4 7 7");
    EXPECT_EQ(TabValue(code, "TABinsertflags"), "0 0 1 0");
    EXPECT_EQ(TabValue(code, "TABposnumbers"), "0 2 1 1");
    EXPECT_EQ(TabValue(code, "TABsets"), "0 1 0 0");
    EXPECT_EQ(TabValue(code, "TABtexts"), "[<41>] [<42>] [<43>] [<43>]");
}

TEST(TabSheetCode, PositionsCountFromOne) {
    // Position 15 lies beyond the default of 5 tabs per set, yet it is written as 14 and not
    // wrapped to the set.
    const std::string code = PDGetTabSheetCode(
        WithTabs({TabSheet(1, ePDLTPPSTabType_Tab1, 1, "A"), TabSheet(2, ePDLTPPSTabType_Tab1, 15, "B")}));
    EXPECT_EQ(TabValue(code, "TABposnumbers"), "0 14");
}

TEST(TabSheetCode, TextLinesInHexadecimal) {
    // Each text line becomes one hexadecimal string, so parentheses and backslashes need no
    // escapes. A break separates two lines even when one is empty: "A" and LF give <41> <>, and an
    // empty text still gives one <>. For a Latin-1 font, C3 A9 becomes E9, but text with a
    // character outside Latin-1, such as E2 82 AC, keeps its UTF-8 bytes.
    const struct {
        const char* name;
        const char* font;
        std::string text;
        const char* expected;
    } cases[] = {
        {"two lines", "ArialMT", "AB\r\nC", "[<4142> <43>]"},
        {"empty", "ArialMT", "", "[<>]"},
        {"CR CR LF is one break", "ArialMT", "\r\r\n", "[<> <>]"},
        {"LF CR is one break", "ArialMT", "A\n\rB", "[<41> <42>]"},
        {"lone CR and LF", "ArialMT", "A\rB\nC", "[<41> <42> <43>]"},
        {"trailing break", "ArialMT", "A\n", "[<41> <>]"},
        {"parentheses stay inside the string", "ArialMT", "(x)\\", "[<2878295C>]"},
        {"Latin-1 for a Latin-1 font", "ArialMT", "\xc3\xa9", "[<E9>]"},
        {"UTF-8 kept beyond Latin-1", "ArialMT", "\xe2\x82\xac", "[<E282AC>]"},
        {"UTF-8 for a Japanese font", "Ryumin-Light", "\xc3\xa9", "[<C3A9>]"},
        {"UTF-8 for an unknown font", "NoSuchFont", "\xc3\xa9", "[<C3A9>]"},
    };
    for (const auto& c : cases) {
        const std::string code = CodeWith([&c](PDCoreData& r) { r.Tab1FontName.Set(c.font); }, c.text);
        EXPECT_EQ(TabValue(code, "TABtexts"), c.expected) << c.name;
    }
}

TEST(TabSheetCode, EachKindConvertsWithItsOwnFont) {
    PDCoreData record = WithTabs(
        {TabSheet(1, ePDLTPPSTabType_Tab1, 1, "\xc3\xa9"), TabSheet(2, ePDLTPPSTabType_Tab2, 1, "\xc3\xa9")});
    // Set after the sheets are stored and still effective, since the conversion depends on the
    // font in the record when the code is made. Kind 1 keeps ArialMT, so the same text gives E9
    // there.
    record.Tab1FontName.Set("Ryumin-Light");
    EXPECT_EQ(TabValue(PDGetTabSheetCode(record), "TABtexts"), "[<C3A9>] [<E9>]");
}

}  // namespace
