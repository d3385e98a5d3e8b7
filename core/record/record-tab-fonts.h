// The printer fonts a tab sheet's text can be set in: the fixed tab font
// table, lookups on it by PostScript name, and the default tab font of a
// language.
#pragma once

#include <cstdint>

#include "record/record-descriptors.h"

// One printer font of the tab font table. Every name is a text, never null;
// a variant the font does not have is the empty text.
struct TabSettingsFont {
    uint32_t verticalSupport;    // 1 or 2: prints vertical text; 0: cannot
    uint32_t utf8Flag;           // 0: takes UTF-8 text; 1: does not
    const wchar_t* displayName;  // shown to the user, UTF-32
    const char* regularName;     // PostScript names of the variants
    const char* boldName;
    const char* italicName;
    const char* boldItalicName;
};

// Sets count to the number of entries of the tab font table (62) and returns
// its first entry. The table is constant and lives as long as the program.
const TabSettingsFont* GetTabSettingsFontList(unsigned long& count);

// The first entry of the table whose regular PostScript name equals name
// exactly (case-sensitive; bold and italic names never match), or null for
// a name not in the table or a null name.
const TabSettingsFont* GetTabSettingsFont(const char* name);

// True when the font with the regular PostScript name can print vertical
// text; false for a name not in the table or a null name.
bool CanHandleVerticalOrientation(const char* name);

// True when the font with the regular PostScript name takes UTF-8 text;
// false for a name not in the table or a null name.
bool CanHandleUTF8(const char* name);

// The default tab font for language, with detectedLanguage standing for the
// automatic language (9): "Ryumin-Light" for Japanese, "ArialMT" for every
// other language. Never null; points to constant text.
const char* PDGetDefaultTabFontFor(ePDLLanguage language, ePDLLanguage detectedLanguage);

// The default tab font for language; the automatic language (9) takes the
// language detected from the system (PDGetAutoDetectedLanguage). Never null;
// points to constant text.
const char* PDGetDefaultTabFont(ePDLLanguage language);

// A font that can print vertical text, with detectedLanguage standing for the
// system's language: the automatic language's default tab font when it can,
// else the first such font of the table. Never null; points to constant text.
const char* GetValidVerticalFontFor(ePDLLanguage detectedLanguage);

// A font that can print vertical text: GetValidVerticalFontFor the language
// detected from the system. Never null; points to constant text.
const char* GetValidVerticalFont();
