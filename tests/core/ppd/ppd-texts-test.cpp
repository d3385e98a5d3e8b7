/*
 * Checks the table of localized texts and the lookup built on it. The table tests read cells by
 * row and column and hold them against fixed lists: the column codes, the empty rows, the null row
 * and the rows that do not vary by language. The lookup tests go in by language and text id and
 * expect the same cells, with English for a language value that has no column and an empty text
 * for an id that has none. A row that becomes empty, or starts or stops varying by language, has
 * to be changed in the row lists here too.
 */
#include "ppd/ppd-texts.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <set>
#include <string>

#include "ppd/ppd-texts-private.h"

namespace {

// Text of a cell for comparisons; a null cell is told apart by its caller.
std::wstring Cell(std::size_t row, std::size_t column) {
    const wchar_t* text = PDLocalizedTextCell(row, column);
    return text != nullptr ? std::wstring(text) : std::wstring();
}

// The cast lets a test pass plain numbers such as 10 or 255 where the lookup takes the
// enumeration.
ePDLLanguage Language(unsigned value) { return static_cast<ePDLLanguage>(value); }

// The second maker's legal line and link are empty: this build names no
// maker but its own.
bool IsEmptyRow(std::size_t row) { return row == 345 || row == 347 || row == 528 || row == 592; }

// This row holds null pointers, not empty strings. The lookup still answers its id with an empty
// text, and 862 is the highest id with a text of its own.
constexpr std::size_t kNullRow = 863;

// The rows whose text is the same in all nine languages: paper-size names,
// numbers, density steps, screen frequencies and angles, units, paper
// weights, device option model codes, ownership notices and SNMP labels.
std::set<std::size_t> RowsAlikeInAllLanguages() {
    // Both ends belong to a range, so {168, 168} is one row and {77, 98} is 22 rows. The four
    // empty rows and the null row are covered too, because nine empty or nine null cells count as
    // alike.
    const std::pair<std::size_t, std::size_t> ranges[] = {
        {77, 98},   {103, 106}, {113, 114}, {168, 168}, {180, 184}, {186, 186}, {212, 213},
        {220, 220}, {223, 223}, {226, 226}, {228, 228}, {230, 231}, {233, 233}, {237, 237},
        {239, 239}, {245, 246}, {250, 295}, {343, 347}, {366, 372}, {377, 377}, {498, 498},
        {527, 528}, {538, 539}, {592, 632}, {635, 833}, {852, 852}, {854, 861}, {863, 863},
    };
    std::set<std::size_t> rows;
    for (const auto& range : ranges) {
        for (std::size_t row = range.first; row <= range.second; ++row) {
            rows.insert(row);
        }
    }
    return rows;
}

// True when every column of row holds the same text, or every one is null.
bool IsAlikeInAllLanguages(std::size_t row) {
    // Column 0 is the yardstick: if the other columns equal it, they also equal each other.
    const wchar_t* first = PDLocalizedTextCell(row, 0);
    for (std::size_t column = 1; column < kPDLocalizedTextColumns; ++column) {
        const wchar_t* text = PDLocalizedTextCell(row, column);
        // Null against text is a difference. Past this point both cells are null or neither is, so
        // the comparison below cannot read a null text.
        if ((first == nullptr) != (text == nullptr)) {
            return false;
        }
        // Building a string makes this compare characters. Two bare pointers would compare
        // addresses, and equal texts may lie at different ones.
        if (first != nullptr && std::wstring(first) != text) {
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// The table itself
// ---------------------------------------------------------------------------

TEST(LocalizedTextTable, RowZeroHoldsEachColumnsCode) {
    // These codes pin the column order that other tests use by number, such as 3 for Italian and 8
    // for Korean.
    const wchar_t* const codes[kPDLocalizedTextColumns] = {
        L"US - 129", L"JA - 129", L"FR - 129", L"IT - 129", L"DE - 129",
        L"ES - 129", L"TW - 129", L"CN - 129", L"KO - 129",
    };
    for (std::size_t column = 0; column < kPDLocalizedTextColumns; ++column) {
        EXPECT_EQ(Cell(0, column), codes[column]) << "column " << column;
    }
}

TEST(LocalizedTextTable, OnlyTheEmptyRowsAreEmptyAndOnlyTheLastRowIsNull) {
    for (std::size_t row = 0; row < kPDLocalizedTextRows; ++row) {
        for (std::size_t column = 0; column < kPDLocalizedTextColumns; ++column) {
            const wchar_t* text = PDLocalizedTextCell(row, column);
            if (row == kNullRow) {
                EXPECT_EQ(text, nullptr) << "row " << row << " column " << column;
                // A null cell has no first character, so it must not reach the checks below.
                continue;
            }
            ASSERT_NE(text, nullptr) << "row " << row << " column " << column;
            // This checks both directions at once: a listed row must be empty, and a row that is
            // not listed must have text.
            EXPECT_EQ(text[0] == 0, IsEmptyRow(row)) << "row " << row << " column " << column;
        }
    }
}

TEST(LocalizedTextTable, ExactlyTheListedRowsAreAlikeInAllLanguages) {
    const std::set<std::size_t> alike = RowsAlikeInAllLanguages();
    // The ranges add up to 362 rows. A set drops duplicates, so an overlap or a mistyped bound
    // changes the size and stops the test before the table is compared.
    ASSERT_EQ(alike.size(), 362u);
    for (std::size_t row = 0; row < kPDLocalizedTextRows; ++row) {
        // Fails for a listed row whose columns differ and also for an unlisted row whose columns
        // agree, so a row that gains a translation has to leave the list.
        EXPECT_EQ(IsAlikeInAllLanguages(row), alike.count(row) == 1)
            << "row " << row << " " << testing::PrintToString(Cell(row, 0));
    }
}

TEST(LocalizedTextTable, TextsHoldNoLineBreaksOrOtherControlCharacters) {
    for (std::size_t row = 0; row < kPDLocalizedTextRows; ++row) {
        for (std::size_t column = 0; column < kPDLocalizedTextColumns; ++column) {
            for (const wchar_t c : Cell(row, column)) {
                // wchar_t may be signed, and it has 16 bits on Windows but usually 32 elsewhere.
                // The unsigned value lets the same range checks work for both.
                const auto code = static_cast<unsigned long>(c);
                // Covers 0x00 to 0x1F, 0x7F to 0x9F and the Unicode line and paragraph separators.
                // The no-break space, 0xA0, lies just outside and is allowed.
                const bool control =
                    code < 0x20 || (code >= 0x7F && code < 0xA0) || code == 0x2028 || code == 0x2029;
                // 0xD800 to 0xDFFF are surrogates. Where wchar_t has 16 bits, a character above
                // 0xFFFF is stored as two of them and would fail here.
                const bool notACharacter = (code >= 0xD800 && code < 0xE000) || code > 0x10FFFF;
                EXPECT_FALSE(control || notACharacter)
                    << "row " << row << " column " << column << " U+" << std::hex << code;
            }
        }
    }
}

// Trimming the texts would break this test. Rows 89, 180 and 186 are alike in all languages and
// are checked in each column; 419 and 432 are not, so only their English cell is compared.
TEST(LocalizedTextTable, BlanksAtEitherEndArePartOfTheText) {
    for (std::size_t column = 0; column < kPDLocalizedTextColumns; ++column) {
        EXPECT_EQ(Cell(180, column), L" -5") << "column " << column;
        EXPECT_EQ(Cell(186, column), L" +1") << "column " << column;
        EXPECT_EQ(Cell(89, column), L"Tabloid Extra ") << "column " << column;
    }
    EXPECT_EQ(Cell(432, 0), L"Copy Protect ");
    EXPECT_EQ(Cell(419, 0), L"Shift Front/Back Separately ");
}

TEST(LocalizedTextTable, GivenCellsAreExact) {
    struct GivenRow {
        std::size_t id;
        const wchar_t* cells[kPDLocalizedTextColumns];  // in the table's column order
    };
    // Spelling out whole rows catches a translation that landed in the wrong column, which a check
    // for empty or equal cells would miss.
    const GivenRow rows[] = {
        {1,
         {L"US English", L"英語", L"Anglais (E.U.)", L"Inglese (U.S.)", L"US-Englisch", L"Inglés (U.S.)",
          L"英語", L"英语", L"영어"}},
        {2,
         {L"French", L"フランス語", L"Français", L"Francese", L"Französisch", L"Francés", L"法國語", L"法文",
          L"프랑스어"}},
        {3,
         {L"German", L"ドイツ語", L"Allemand", L"Tedesco", L"Deutsch", L"Alemán", L"德國語", L"德语",
          L"독일어"}},
        {4,
         {L"Italian", L"イタリア語", L"Italien", L"Italiano", L"Italienisch", L"Italiano", L"意大利語",
          L"意大利语", L"이탈리아어"}},
        {5,
         {L"Japanese", L"日本語", L"Japonais", L"Giapponese", L"Japanisch", L"Japonés", L"日語", L"日语",
          L"일본어"}},
        {6,
         {L"Spanish", L"スペイン語", L"Espagnol", L"Español", L"Spanisch", L"Español", L"西班牙語",
          L"西班牙语", L"스페인어"}},
        {7,
         {L"Portuguese", L"ポルトガル語", L"Portugais", L"Português", L"Portugiesisch", L"Portugués", L"葡文",
          L"葡文", L"포르투갈어"}},
        {8,
         {L"Traditional Chinese", L"繁体字中国語", L"Chinois traditionnel", L"Cinese tradizionale",
          L"Traditionelles Chinesisch", L"Chinés tradicional", L"中國傳統", L"中国传统", L"중국어(번체자)"}},
        {9,
         {L"Simplified Chinese", L"簡体字中国語", L"Chinois simplifié", L"Cinese semplificato",
          L"Vereinfachtes Chinesisch", L"Chinés simplificado", L"簡體中文", L"简体中文", L"중국어(간체자)"}},
        {10,
         {L"Korean", L"韓国語", L"Coréen", L"Coreano", L"Koreanisch", L"Coreano", L"韓國語", L"韩语",
          L"한국어"}},
    };
    for (const GivenRow& given : rows) {
        for (std::size_t column = 0; column < kPDLocalizedTextColumns; ++column) {
            EXPECT_EQ(Cell(given.id, column), given.cells[column])
                << "row " << given.id << " column " << column;
        }
    }
}

// ---------------------------------------------------------------------------
// LocalizePDLFeature
// ---------------------------------------------------------------------------

TEST(LocalizePDLFeature, EachLanguageReadsItsOwnColumn) {
    struct LanguageCase {
        unsigned language;
        const wchar_t* rowZero;
    };
    // Row 0 is the probe because its text names the column it came from. AutoDetect, 10, 128 and
    // 255 have no column of their own and must fall back to column 0.
    const LanguageCase cases[] = {
        {ePDLLanguage_USEnglish, L"US - 129"},
        {ePDLLanguage_Japanese, L"JA - 129"},
        {ePDLLanguage_German, L"DE - 129"},
        {ePDLLanguage_French, L"FR - 129"},
        {ePDLLanguage_Italian, L"IT - 129"},
        {ePDLLanguage_Spanish, L"ES - 129"},
        {ePDLLanguage_TraditionalChinese, L"TW - 129"},
        {ePDLLanguage_SimplifiedChinese, L"CN - 129"},
        {ePDLLanguage_Korean, L"KO - 129"},
        {ePDLLanguage_AutoDetect, L"US - 129"},
        {10, L"US - 129"},
        {128, L"US - 129"},
        {255, L"US - 129"},
    };
    for (const LanguageCase& c : cases) {
        EXPECT_EQ(std::wstring(LocalizePDLFeature(Language(c.language), 0)), c.rowZero)
            << "language " << c.language;
    }
}

TEST(LocalizePDLFeature, StapleTitleInSeveralLanguages) {
    EXPECT_EQ(std::wstring(LocalizePDLFeature(ePDLLanguage_French, 36)), L"Agrafer");
    EXPECT_EQ(std::wstring(LocalizePDLFeature(ePDLLanguage_German, 36)), L"Heften");
    EXPECT_EQ(std::wstring(LocalizePDLFeature(Language(ePDLLanguage_AutoDetect), 36)), L"Staple");
    EXPECT_EQ(std::wstring(LocalizePDLFeature(ePDLLanguage_USEnglish, 36)), L"Staple");
}

// Comparing pointers instead of characters shows that the lookup hands out the table's own storage
// and not a copy, so a caller has nothing to free.
TEST(LocalizePDLFeature, ReturnsTheTablesOwnText) {
    EXPECT_EQ(LocalizePDLFeature(ePDLLanguage_Italian, 36), PDLocalizedTextCell(36, 3));
    EXPECT_EQ(LocalizePDLFeature(ePDLLanguage_Korean, 862), PDLocalizedTextCell(862, 8));
}

TEST(LocalizePDLFeature, IdsWithoutTextGiveTheEmptyText) {
    // The ids differ in why they have no text: rows 345, 347, 528 and 592 are empty, the cells of
    // 863 are null, and 864, 1000 and ULONG_MAX lie past the table.
    const unsigned long ids[] = {345, 347, 528, 592, 863, 864, 1000, kPDLNoText, ULONG_MAX};
    const unsigned languages[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, ePDLLanguage_AutoDetect, 255};
    for (const unsigned long id : ids) {
        for (const unsigned language : languages) {
            const wchar_t* text = LocalizePDLFeature(Language(language), id);
            // Callers may read the result without a null check, even for the null row. The assert
            // stops the test before the read below if that ceases to hold.
            ASSERT_NE(text, nullptr) << "id " << id << " language " << language;
            EXPECT_EQ(text[0], L'\0') << "id " << id << " language " << language;
        }
    }
}

}  // namespace
