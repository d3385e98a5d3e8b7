// Detection of the user's driver language from the system's preferred
// languages.
#include "record/record-language.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "record/record-system.h"

namespace {

// Local types and constants

// One language the driver speaks: the two letters a system language code
// begins with and, where two driver languages share those letters, the whole
// codes that choose this one (unused places are empty).
struct LanguageCode {
    ePDLLanguage language;
    std::string_view twoLetterCode;
    std::array<std::string_view, 6> fullCodes;
};

// Searched in this order. Of the two Chinese rows the last one takes every
// "zh" code that the first does not name.
constexpr std::array<LanguageCode, 9> kLanguageCodes = {{
    {ePDLLanguage_USEnglish, "en", {}},
    {ePDLLanguage_Japanese, "ja", {}},
    {ePDLLanguage_German, "de", {}},
    {ePDLLanguage_French, "fr", {}},
    {ePDLLanguage_Italian, "it", {}},
    {ePDLLanguage_Spanish, "es", {}},
    {ePDLLanguage_SimplifiedChinese, "zh", {"zh-Hans", "zh-SG"}},
    {ePDLLanguage_TraditionalChinese, "zh", {"zh-Hant", "zh-HK", "zh-MO", "zh-TW"}},
    {ePDLLanguage_Korean, "ko", {}},
}};

// Local helpers

// True when entry equals one of the row's whole codes.
bool IsFullCodeOf(const LanguageCode& row, std::string_view entry) {
    for (const std::string_view code : row.fullCodes) {
        if (code.empty()) {
            return false;
        }
        if (code == entry) {
            return true;
        }
    }
    return false;
}

// True when a row after index shares the two-letter code prefix.
bool LaterRowHasCode(std::size_t index, std::string_view prefix) {
    for (std::size_t i = index + 1; i < kLanguageCodes.size(); ++i) {
        if (kLanguageCodes[i].twoLetterCode == prefix) {
            return true;
        }
    }
    return false;
}

// The index of the row that claims entry, or kLanguageCodes.size() for none.
std::size_t RowOf(std::string_view entry) {
    if (entry.size() < 2) {
        return kLanguageCodes.size();
    }
    const std::string_view prefix = entry.substr(0, 2);
    for (std::size_t i = 0; i < kLanguageCodes.size(); ++i) {
        const LanguageCode& row = kLanguageCodes[i];
        if (row.twoLetterCode.size() != 2 || row.twoLetterCode != prefix) {
            continue;
        }
        // A row without whole codes takes every entry with its letters; one
        // with whole codes takes its own codes, and the rest unless a later
        // row with the same letters is left to take them.
        if (row.fullCodes[0].empty() || IsFullCodeOf(row, entry) || !LaterRowHasCode(i, prefix)) {
            return i;
        }
    }
    return kLanguageCodes.size();
}

}  // namespace

ePDLLanguage PDDetectLanguageFrom(const std::vector<std::string>& preferredLanguages) {
    for (const std::string& entry : preferredLanguages) {
        const std::size_t row = RowOf(entry);
        if (row < kLanguageCodes.size()) {
            return kLanguageCodes[row].language;
        }
    }
    return ePDLLanguage_USEnglish;
}

ePDLLanguage PDGetAutoDetectedLanguage() {
    static const ePDLLanguage detected = PDDetectLanguageFrom(PDSystemPreferredLanguages());
    return detected;
}
