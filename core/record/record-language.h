// The driver language the user prefers, chosen from the system's list of
// preferred languages.
#pragma once

#include <string>
#include <vector>

#include "record/record-descriptors.h"

// The driver language (0 English to 8 Korean) of the first entry of
// preferredLanguages, most preferred first, that begins with one of the
// driver's two-letter codes ("en", "ja", "de", "fr", "it", "es", "zh", "ko",
// compared case-sensitively). For "zh" the whole entry decides: "zh-Hans" and
// "zh-SG" give Simplified Chinese, every other "zh..." Traditional Chinese.
// Entries shorter than two characters are passed over. English when no entry
// matches or the list is empty.
ePDLLanguage PDDetectLanguageFrom(const std::vector<std::string>& preferredLanguages);

// The user's driver language: PDDetectLanguageFrom over the system's
// preferred languages (PDSystemPreferredLanguages), worked out on the first
// call and kept for the life of the process.
ePDLLanguage PDGetAutoDetectedLanguage();
