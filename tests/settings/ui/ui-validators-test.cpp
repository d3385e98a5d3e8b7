// The text validators without a window: the filters of every kind, the two
// ASCII tables and the validator copies.
#include "settings/ui/ui-validators.h"

#include <gtest/gtest.h>
#include <wx/valtext.h>

#include <cctype>
#include <memory>
#include <string>

#include "record/record-layout.h"

namespace {

// Checks text normalisation and the filters behind the text validators without creating a window.
// Table-driven cases turn UTF-8 literals into toolkit strings with Wide, run the code and turn the
// result back with Utf8, so both sides are compared as UTF-8 bytes. Every filter case goes through
// both the wide and the UTF-8 entry point, which must agree. Later tests cover the shared
// validator instances, their copies, and the functions that fit text to a fixed-size field, with a
// real record field as the reference for where a cut falls.
std::string Utf8(const wxString& text) { return std::string(text.utf8_str()); }
wxString Wide(const char* utf8) { return wxString::FromUTF8(utf8); }

// ---------------------------------------------------------------------------
// NormalizeToAscii.
// ---------------------------------------------------------------------------

struct NormalizeCase {
    // The test name is made from this text, so its letters and digits alone must differ from those
    // of every other case.
    const char* meaning;
    const char* text;
    const char* expected;
};

const NormalizeCase kNormalizeCases[] = {
    {"full-width letters, digits and signs", "ＡＢｃ１２！～", "ABc12!~"},
    {"curly closing quotes stand for the quote and apostrophe", "\u201Dx\u2019", "\"x'"},
    {"the full-width quote and apostrophe are in neither table", "\uFF02\uFF07", "\uFF02\uFF07"},
    {"ideographic space", "a\u3000b", "a b"},
    {"Arabic-Indic digits", "\u0660\u0661\u0669", "019"},
    {"extended Arabic-Indic digits", "\u06F0\u06F5", "05"},
    {"Devanagari digits", "\u0966\u0967\u096F", "019"},
    {"Thai digits", "\u0E50\u0E53\u0E59", "039"},
    {"Mongolian and Limbu digits", "\u1810\u1819\u1946\u194F", "0909"},
    {"New Tai Lue digits", "\u19D0\u19D9", "09"},
    {"circled digits", "①②⑨", "129"},
    {"Roman numerals, capital and small", "ⅠⅨⅰⅸ", "1919"},
    {"CJK numerals one to nine", "一二三四五六七八九", "123456789"},
    {"formal numerals and the ideographic zero", "壱弐参〇", "1230"},
    {"page-range signs of Japanese input", "１ー３、５。６；", "1-3,5.6;"},
    {"dashes and half-width forms", "\u2010\u2015\uFF70\uFF64\uFF61", "---,."},
    {"other characters stay", "é十あ€", "é十あ€"},
    {"the empty text", "", ""},
};

class NormalizeToAsciiTest : public ::testing::TestWithParam<NormalizeCase> {};

TEST_P(NormalizeToAsciiTest, MapsToAscii) {
    EXPECT_EQ(Utf8(NormalizeToAscii(Wide(GetParam().text))), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, NormalizeToAsciiTest, ::testing::ValuesIn(kNormalizeCases),
                         [](const auto& tp) {
                             // GoogleTest takes only letters, digits and underscores in a
                             // parameter name, so the rest is dropped: "ideographic space" gives
                             // "ideographicspace". The cast is needed because isalnum is undefined
                             // for a negative char.
                             std::string name;
                             for (const char* c = tp.param.meaning; *c; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             }
                             return name;
                         });

// The 95 and 268 entries share the full-width digits and five signs, and
// the ASCII digits and signs of the second table map to themselves: 348
// distinct code points change, and no table maps outside ASCII.
TEST(NormalizeToAsciiTables, MapExactlyTheTabledCodePoints) {
    int mapped = 0;
    int identity = 0;
    // Covers every Unicode code point up to 0x10FFFF, so a stray mapping anywhere raises the
    // count.
    for (uint32_t cp = 0; cp < 0x110000; ++cp) {
        const char ascii = AsciiForCodePoint(cp);
        // Zero means that neither table has the code point.
        if (!ascii) continue;
        ++mapped;
        // Control characters fail here. Where char is signed, a value above 0x7F is negative and
        // fails as well.
        EXPECT_GT(ascii, 0x1F) << cp;
        if (cp == static_cast<unsigned char>(ascii)) ++identity;
    }
    // The 15 are the ten full-width digits and five signs found in both tables, which count once:
    // 95 + 268 - 15 = 348. Code points that map to themselves are part of this number.
    EXPECT_EQ(mapped, 95 + 268 - 15);
    EXPECT_EQ(identity, 10 + 5);
}

// ---------------------------------------------------------------------------
// The filters of GetTextValidator's kinds.
// ---------------------------------------------------------------------------

struct FilterCase {
    // Used unchanged as the test name, so it must be unique and hold no spaces or signs.
    const char* meaning;
    // A plain int, so that the table can also hold numbers that name no kind, such as 42 and -1.
    int kind;
    const char* text;
    const char* expected;
};

const FilterCase kFilterCases[] = {
    {"UserNameLosesEveryDoubleQuote", kTextValidatorNoDoubleQuote, "\"Jo\"\"e\"", "Joe"},
    {"UserNameIsNotNormalised", kTextValidatorNoDoubleQuote, "Ｊöe 1", "Ｊöe 1"},
    {"IdTakesFullWidthAsAscii", kTextValidatorAlphanumeric, "ＡｂＣ１２３", "AbC123"},
    {"IdDropsSpacesSignsAndDiacritics", kTextValidatorAlphanumeric, "a b-é_c!9", "abc9"},
    {"DepartmentKeepsSpaces", kTextValidatorAlphanumericSpace, "Sales Dept. ２", "Sales Dept 2"},
    {"PageRangesKeepDigitsAndSeparators", kTextValidatorPageRanges, "1-3, 5；７ x", "1-3, 5;7 "},
    {"PrintableKeepsAllPrintableAscii", kTextValidatorPrintable, " !\"#~\\az", " !\"#~\\az"},
    {"PrintableDropsControlAndNonAscii", kTextValidatorPrintable, "a\tb\u00e9", "ab"},
    {"PrintableNoQuoteDropsTheQuote", kTextValidatorPrintableNoQuote, "a \"b\\", "a b\\"},
    {"EmailDropsSpacesAndQuotes", kTextValidatorEmail, "jo e@x.org\"\\", "joe@x.org\\"},
    {"DigitsOnly", kTextValidatorDigits, "１２a-3", "123"},
    {"NumberKeepsSignAndSeparators", kTextValidatorNumber, "-1,5．0 mm", "-1,5.0"},
    {"NoSpaceNoBackslash", kTextValidatorNoSpaceNoBackslash, "a \"b\\c", "a\"bc"},
    {"UnknownKindChangesNothing", 42, "Ａ\" é", "Ａ\" é"},
    {"NegativeKindChangesNothing", -1, "\"", "\""},
};

class ValidatorFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(ValidatorFilterTest, Filters) {
    const FilterCase& c = GetParam();
    const wxValidator& v = GetTextValidator(c.kind);
    // Full-width forms must become ASCII before the filter drops anything: for the digits kind
    // "１２a-3" gives "123", while dropping first would lose the 1 and the 2.
    EXPECT_EQ(Utf8(ApplyValidatorFilter(Wide(c.text), &v)), c.expected);
    EXPECT_EQ(Utf8(ApplyValidatorFilterUtf8(c.text, &v)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ValidatorFilterTest, ::testing::ValuesIn(kFilterCases),
                         [](const auto& tp) { return std::string(tp.param.meaning); });

TEST(ValidatorFilter, OtherValidatorsAndNullTextsPassThrough) {
    // The toolkit's own validator would refuse letters while typing, but the filter function must
    // ignore its style and return the text as it came.
    const wxTextValidator plain(wxFILTER_DIGITS);
    EXPECT_EQ(Utf8(ApplyValidatorFilter(Wide("a\"Ｂ"), &plain)), "a\"Ｂ");
    EXPECT_EQ(Utf8(ApplyValidatorFilter(Wide("a\"Ｂ"), nullptr)), "a\"Ｂ");
    // A null text comes back as an empty string, even with a real validator.
    EXPECT_EQ(Utf8(ApplyValidatorFilterUtf8(nullptr, &GetTextValidator(kTextValidatorAlphanumeric))), "");
    EXPECT_EQ(Utf8(ApplyValidatorFilterUtf8("ＩＤ４２", nullptr)), "ＩＤ４２");
}

TEST(ValidatorFilter, TheSharedValidatorIsMadeOncePerKind) {
    // Addresses are compared, not contents: callers share one object per kind, so a change made to
    // it through one reference would show in all the others.
    EXPECT_EQ(&GetTextValidator(kTextValidatorDigits), &GetTextValidator(kTextValidatorDigits));
    EXPECT_NE(&GetTextValidator(kTextValidatorDigits), &GetTextValidator(kTextValidatorNumber));
    // Different numbers, one object: 10 and 99 must not each get an instance of their own.
    EXPECT_EQ(&GetTextValidator(10), &GetTextValidator(99));
}

// ---------------------------------------------------------------------------
// Copies.
// ---------------------------------------------------------------------------

TEST(ValidatorCopies, CloneKeepsTheKindCopyMakesThePlainKind) {
    const ExtendedTextValidator& id = GetTextValidator(kTextValidatorAlphanumeric);
    // The caller owns what Clone and Copy return, hence the unique pointers.
    const std::unique_ptr<wxObject> clone(id.Clone());
    auto* cloned = dynamic_cast<ExtendedTextValidator*>(clone.get());
    ASSERT_NE(cloned, nullptr);
    // The full-width letter became ASCII and the space went, so the clone still filters as its
    // kind does.
    EXPECT_EQ(Utf8(cloned->FilterText(Wide("Ａ b"))), "Ab");

    const std::unique_ptr<ExtendedTextValidator> copy(id.Copy());
    EXPECT_EQ(copy->Style(), ExtendedTextValidator::kIncludeList);
    EXPECT_EQ(copy->Includes(), id.Includes());
    // The copy carries the style and the include list, yet its FilterText returns the text
    // untouched, because the behaviour of the kind is not copied.
    EXPECT_EQ(Utf8(copy->FilterText(Wide("Ａ b"))), "Ａ b");
    // A window keeps the clone of the validator it is given, so a plain copy cannot serve as a
    // window's validator.
    EXPECT_EQ(copy->Clone(), nullptr);
}

TEST(ValidatorCopies, ClassInformationNamesTheBaseForEveryKind) {
    EXPECT_TRUE(GetTextValidator(kTextValidatorDigits).IsKindOf(wxCLASSINFO(ExtendedTextValidator)));
    EXPECT_TRUE(GetTextValidator(kTextValidatorNoDoubleQuote).IsKindOf(wxCLASSINFO(ExtendedTextValidator)));
    // Creation by name works only for a class registered with the toolkit's class information and
    // yields null for an unknown name.
    const std::unique_ptr<wxObject> made(wxCreateDynamicObject("ExtendedTextValidator"));
    auto* plain = dynamic_cast<ExtendedTextValidator*>(made.get());
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Style(), 0u);
}

// A job password read from the store or an old entry is taken as the
// workflow page's password fields take a typed one.
TEST(FitJobPasswordToField, KeepsLettersAndDigitsWithinTheField) {
    EXPECT_EQ(FitJobPasswordToField("pa@ss-word 42", 65), "password42");
    EXPECT_EQ(FitJobPasswordToField("abcdefghijk", 9), "abcdefgh") << "eight bytes of a nine-byte field";
    EXPECT_EQ(FitJobPasswordToField("\xEF\xBC\xA1\xEF\xBC\x91", 9), "A1") << "full-width forms read as ASCII";
    // When no character survives the filter the result is empty, not the original text.
    EXPECT_EQ(FitJobPasswordToField("--", 9), "");
}

// A fitted text is what the record's field stores of it: both cut between
// whole characters at the same place.
TEST(FitTextToField, CutsWhereTheFieldCutsAndCountsCharacters) {
    struct Case {
        const char* meaning;
        const char* text;
        // Counts characters, while the field size passed below counts bytes, the closing zero
        // included. Whichever limit is reached first cuts.
        std::size_t maxChars;
        const char* fitted;
    };
    // In the third case the two-byte character would take bytes 8 and 9, but a nine-byte field
    // holds eight besides the closing zero, so the whole character goes and seven bytes stay.
    const Case cases[] = {
        {"fits", "abc", 20, "abc"},
        {"cut to the field's eight bytes", "abcdefghij", 20, "abcdefgh"},
        {"a two-byte character across the end", "abcdefg\xC3\xA9", 20, "abcdefg"},
        {"a three-byte character across the end", "abcdef\xE2\x82\xAC", 20, "abcdef"},
        {"a four-byte character that fits", "abcd\xF0\x9F\x98\x80x", 20, "abcd\xF0\x9F\x98\x80"},
        {"the character count cuts first", "\xC3\xA9\xC3\xA9\xC3\xA9", 2, "\xC3\xA9\xC3\xA9"},
    };
    for (const Case& c : cases) {
        // Without a validator no character is filtered out, so only the two length limits can
        // change the text.
        const FittedText fitted = FitTextToField(wxString::FromUTF8(c.text), nullptr, c.maxChars, 9);
        EXPECT_EQ(std::string(fitted.text.utf8_str()), c.fitted) << c.meaning;
        EXPECT_EQ(fitted.changed, std::string(c.text) != c.fitted) << c.meaning;
        PDCoreData record;  // a nine-byte field
        // The already fitted text goes in, so a difference below means that the field would cut it
        // once more.
        record.WaitModePassword.Set(fitted.text.utf8_str());
        EXPECT_EQ(std::string(record.WaitModePassword.Get()), c.fitted) << c.meaning << ": the field keeps it whole";
    }
}

}  // namespace
