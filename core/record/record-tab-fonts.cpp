// The tab font table and the lookups on it.
#include "record/record-tab-fonts.h"

#include <array>
#include <cstring>

#include "record/record-language.h"

namespace {

// Local constants

// Rows 0 and 1 are the printer's two Japanese fonts, the only ones that
// print vertical text and take UTF-8 text.
constexpr std::array<TabSettingsFont, 62> kTabFonts = {{
    // Rows 0 to 9
    {2, 0, L"L リュウミン L-KL", "Ryumin-Light", "", "", ""},
    {2, 0, L"M 中ゴシック BBB", "GothicBBB-Medium", "", "", ""},
    {0, 1, L"Albertus MT", "AlbertusMT", "", "AlbertusMT-Italic", ""},
    {0, 1, L"Albertus MT Lt", "AlbertusMT-Light", "", "", ""},
    {0, 1, L"Antique Olive Compact", "AntiqueOlive-Compact", "", "", ""},
    {0, 1, L"Antique Olive Roman", "AntiqueOlive-Roman", "AntiqueOlive-Bold", "AntiqueOlive-Italic", ""},
    {0, 1, L"Apple Chancery", "Apple-Chancery", "", "", ""},
    {0, 1, L"Arial", "ArialMT", "Arial-BoldMT", "Arial-ItalicMT", "Arial-BoldItalicMT"},
    {0, 1, L"AvantGarde", "AvantGarde-Book", "AvantGarde-Demi", "AvantGarde-BookOblique",
     "AvantGarde-DemiOblique"},
    {0, 1, L"Bodoni", "Bodoni", "Bodoni-Bold", "Bodoni-Italic", "Bodoni-BoldItalic"},
    // Rows 10 to 19
    {0, 1, L"Bodoni Poster", "Bodoni-Poster", "", "", ""},
    {0, 1, L"Bodoni PosterCompressed", "Bodoni-PosterCompressed", "", "", ""},
    {0, 1, L"Bookman", "Bookman-Light", "Bookman-Demi", "Bookman-LightItalic", "Bookman-DemiItalic"},
    {0, 1, L"Carta", "Carta", "", "", ""},
    {0, 1, L"Chicago", "Chicago", "", "", ""},
    {0, 1, L"Clarendon", "Clarendon", "Clarendon-Bold", "", ""},
    {0, 1, L"Clarendon Light", "Clarendon-Light", "", "", ""},
    {0, 1, L"Cooper Black", "CooperBlack", "", "CooperBlack-Italic", ""},
    {0, 1, L"Copperplate32bc", "Copperplate-ThirtyTwoBC", "", "", ""},
    {0, 1, L"Copperplate33bc", "Copperplate-ThirtyThreeBC", "", "", ""},
    // Rows 20 to 29
    {0, 1, L"Coronet", "Coronet-Regular", "", "", ""},
    {0, 1, L"Courier", "Courier", "Courier-Bold", "Courier-Oblique", "Courier-BoldOblique"},
    {0, 1, L"Eurostile", "Eurostile", "Eurostile-Bold", "", ""},
    {0, 1, L"Eurostile ExtendedTwo", "Eurostile-ExtendedTwo", "Eurostile-BoldExtendedTwo", "", ""},
    {0, 1, L"Geneva", "Geneva", "", "", ""},
    {0, 1, L"GillSans", "GillSans", "GillSans-Bold", "GillSans-Italic", "GillSans-BoldItalic"},
    {0, 1, L"GillSans Condensed", "GillSans-Condensed", "GillSans-BoldCondensed", "", ""},
    {0, 1, L"GillSans ExtraBold", "GillSans-ExtraBold", "", "", ""},
    {0, 1, L"GillSans Light", "GillSans-Light", "", "GillSans-LightItalic", ""},
    {0, 1, L"Goudy", "Goudy", "Goudy-Bold", "Goudy-Italic", "Goudy-BoldItalic"},
    // Rows 30 to 39
    {0, 1, L"Goudy ExtraBold", "Goudy-ExtraBold", "", "", ""},
    {0, 1, L"Helvetica", "Helvetica", "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique"},
    {0, 1, L"Helvetica Condensed", "Helvetica-Condensed", "Helvetica-Condensed-Bold",
     "Helvetica-Condensed-Oblique", "Helvetica-Condensed-BoldObl"},
    {0, 1, L"Helvetica-Narrow", "Helvetica-Narrow", "Helvetica-Narrow-Bold", "Helvetica-Narrow-Oblique",
     "Helvetica-Narrow-BoldOblique"},
    {0, 1, L"Hoefler Text Black", "HoeflerText-Black", "", "HoeflerText-BlackItalic", ""},
    {0, 1, L"Hoefler Text Ornaments", "HoeflerText-Ornaments", "", "", ""},
    {0, 1, L"Hoefler Text", "HoeflerText-Regular", "", "HoeflerText-Italic", ""},
    {0, 1, L"Joanna MT", "JoannaMT", "JoannaMT-Bold", "JoannaMT-Italic", "JoannaMT-BoldItalic"},
    {0, 1, L"Letter Gothic", "LetterGothic", "LetterGothic-Bold", "LetterGothic-Slanted",
     "LetterGothic-BoldSlanted"},
    {0, 1, L"Lubalin Graph", "LubalinGraph-Book", "LubalinGraph-Demi", "LubalinGraph-BookOblique",
     "LubalinGraph-DemiOblique"},
    // Rows 40 to 49
    {0, 1, L"Marigold", "Marigold", "", "", ""},
    {0, 1, L"Mona Lisa Recut", "MonaLisa-Recut", "", "", ""},
    {0, 1, L"Monaco", "Monaco", "", "", ""},
    {0, 1, L"NewCenturySchlbk", "NewCenturySchlbk-Roman", "NewCenturySchlbk-Bold", "NewCenturySchlbk-Italic",
     "NewCenturySchlbk-BoldItalic"},
    {0, 1, L"New York", "NewYork", "", "", ""},
    {0, 1, L"Optima", "Optima", "Optima-Bold", "Optima-Italic", "Optima-BoldItalic"},
    {0, 1, L"Oxford", "Oxford", "", "", ""},
    {0, 1, L"Palatino", "Palatino-Roman", "Palatino-Bold", "Palatino-Italic", "Palatino-BoldItalic"},
    {0, 1, L"StempelGaramond Roman", "StempelGaramond-Roman", "StempelGaramond-Bold",
     "StempelGaramond-Italic", "StempelGaramond-BoldItalic"},
    {0, 1, L"Symbol", "Symbol", "", "", ""},
    // Rows 50 to 59
    {0, 1, L"Tekton", "Tekton", "", "", ""},
    {0, 1, L"Times", "Times-Roman", "Times-Bold", "Times-Italic", "Times-BoldItalic"},
    {0, 1, L"Times New Roman", "TimesNewRomanPSMT", "TimesNewRomanPS-BoldMT", "TimesNewRomanPS-ItalicMT",
     "TimesNewRomanPS-BoldItalicMT"},
    {0, 1, L"Univers 45 Light", "Univers-Light", "Univers-Bold", "Univers-LightOblique",
     "Univers-BoldOblique"},
    {0, 1, L"Univers 47 CondensedLight", "Univers-CondensedBold", "", "Univers-CondensedBoldOblique", ""},
    {0, 1, L"Univers 55", "Univers", "", "Univers-Oblique", ""},
    {0, 1, L"Univers 57 Condensed", "Univers-Condensed", "", "Univers-CondensedOblique", ""},
    {0, 1, L"Univers Extended", "Univers-Extended", "Univers-BoldExt", "Univers-ExtendedObl",
     "Univers-BoldExtObl"},
    {0, 1, L"Wingdings", "Wingdings", "", "", ""},
    {0, 1, L"Wingdings Regular", "Wingdings-Regular", "", "", ""},
    // Rows 60 to 61
    {0, 1, L"ZapfChancery", "ZapfChancery-MediumItalic", "", "", ""},
    {0, 1, L"ZapfDingbats", "ZapfDingbats", "", "", ""},
}};

// Both defaults are regular names from kTabFonts, rows 0 and 7. They must match their rows byte
// for byte, or the capability tests below would not find them and would answer false.
constexpr const char* kJapaneseTabFont = "Ryumin-Light";
constexpr const char* kOtherTabFont = "ArialMT";

// Local helpers

// True when the entry has both a display name and a regular name.
bool HasNames(const TabSettingsFont& font) {
    // Each pointer is tested before its first character is read, so an entry may leave a name out
    // as null or as an empty text.
    return font.displayName != nullptr && font.displayName[0] != L'\0' && font.regularName != nullptr &&
           font.regularName[0] != '\0';
}

// True when the entry's regular name is name, byte for byte.
bool HasRegularName(const TabSettingsFont& font, const char* name) {
    // The comparison is case-sensitive and looks at the regular name alone. "Arial-BoldMT"
    // therefore matches nothing, although it stands in row 7 as the bold name.
    return font.regularName != nullptr && std::strcmp(font.regularName, name) == 0;
}

// True when the entry can print vertical text.
bool IsVertical(const TabSettingsFont& font) {
    // Both 1 and 2 count as vertical. The table uses 2 for the two Japanese rows and 0 for the
    // others.
    return font.verticalSupport == 1 || font.verticalSupport == 2;
}

// The first entry with both names whose regular name is name, or null; the
// capability tests look fonts up this way.
const TabSettingsFont* FindNamedFont(const char* name) {
    // A null name must be turned away here, because strcmp in HasRegularName cannot take one.
    if (name == nullptr) {
        return nullptr;
    }
    for (const TabSettingsFont& font : kTabFonts) {
        if (HasNames(font) && HasRegularName(font, name)) {
            return &font;
        }
    }
    return nullptr;
}

}  // namespace

const TabSettingsFont* GetTabSettingsFontList(unsigned long& count) {
    // The caller gets a pointer to the static table itself, so it stays valid for the whole run
    // and must not be freed. The count is needed because no end marker follows the last row.
    count = kTabFonts.size();
    return kTabFonts.data();
}

// Unlike FindNamedFont, this lookup does not ask for a display name. Every row now has both names,
// so the two agree, but a row added without a display name would be found here and still fail the
// capability tests.
const TabSettingsFont* GetTabSettingsFont(const char* name) {
    if (name == nullptr) {
        return nullptr;
    }
    for (const TabSettingsFont& font : kTabFonts) {
        if (HasRegularName(font, name)) {
            return &font;
        }
    }
    return nullptr;
}

// A null or unknown name gives false, just like a known font without vertical support.
// "GothicBBB-Medium" gives true, "ArialMT" false.
bool CanHandleVerticalOrientation(const char* name) {
    const TabSettingsFont* font = FindNamedFont(name);
    return font != nullptr && IsVertical(*font);
}

bool CanHandleUTF8(const char* name) {
    const TabSettingsFont* font = FindNamedFont(name);
    // The flag works in reverse: 0 means that the font takes UTF-8 and 1 that it does not. The
    // null test must come first, as an unknown font has no flag to read.
    return font != nullptr && font->utf8Flag == 0;
}

// Chooses from its two arguments alone, without asking the system, so the same input gives the
// same font. The result is a string constant and never null.
const char* PDGetDefaultTabFontFor(ePDLLanguage language, ePDLLanguage detectedLanguage) {
    // The detected language takes over only for the automatic setting; an explicit choice wins
    // over it. With language Japanese and detectedLanguage English the result is "Ryumin-Light".
    if (language == ePDLLanguage_AutoDetect) {
        language = detectedLanguage;
    }
    // Every language but Japanese shares "ArialMT". That includes the automatic value itself,
    // should detectedLanguage hold it too.
    return language == ePDLLanguage_Japanese ? kJapaneseTabFont : kOtherTabFont;
}

const char* PDGetDefaultTabFont(ePDLLanguage language) {
    // Only the automatic language needs the system's answer.
    if (language != ePDLLanguage_AutoDetect) {
        // The second argument only fills the place: language is not automatic here, so
        // PDGetDefaultTabFontFor never looks at it.
        return PDGetDefaultTabFontFor(language, ePDLLanguage_USEnglish);
    }
    return PDGetDefaultTabFontFor(language, PDGetAutoDetectedLanguage());
}

// Prefers the default font of the detected language and falls back to the table when that font
// cannot print vertical text. The result is a regular name that can be passed back to the lookups
// above.
const char* GetValidVerticalFontFor(ePDLLanguage detectedLanguage) {
    // Passing the automatic language makes detectedLanguage decide the default.
    const char* defaultFont =
        PDGetDefaultTabFontFor(static_cast<ePDLLanguage>(ePDLLanguage_AutoDetect), detectedLanguage);
    // For Japanese the default is "Ryumin-Light", which passes at once. For English it is
    // "ArialMT", whose vertical support is 0, so the search below runs.
    if (CanHandleVerticalOrientation(defaultFont)) {
        return defaultFont;
    }
    // Table order decides: the first vertical row wins, which is row 0, "Ryumin-Light". Reordering
    // or inserting rows at the top can therefore change the font that other languages get for
    // vertical text.
    for (const TabSettingsFont& font : kTabFonts) {
        if (HasNames(font) && IsVertical(font)) {
            return font.regularName;
        }
    }
    // Reached only if the table holds no vertical font at all. The caller then still gets a usable
    // name instead of null, but one that fails CanHandleVerticalOrientation.
    return defaultFont;
}

// Takes no language setting from the caller: the detected language counts even when the user has
// chosen another one explicitly.
const char* GetValidVerticalFont() { return GetValidVerticalFontFor(PDGetAutoDetectedLanguage()); }
