// Text lookup, the locale of a language and the language switch.
#include "settings/model/model-language.h"

#include <clocale>
#include <string>

#include "settings/model/model-state.h"
#include "settings/model/model-units.h"
#include "ppd/ppd-texts.h"
#include "record/record-language.h"
#include "settings/model/model-config-file.h"

namespace {

constexpr int32_t kLastTextId = 863;

// Locale of each language, in the order the search runs.
struct LocaleRow {
    uint8_t language;
    const char* locale;
};
constexpr LocaleRow kLocales[] = {
    {0, "en_US"}, {1, "ja_JP"}, {2, "de_DE"}, {3, "fr_FR"}, {4, "it_IT"},
    {5, "es_ES"}, {7, "zh_CN"}, {6, "zh_TW"}, {8, "ko_KR"},
};

// The weight texts: row 0 ("No Setting") is 128 in every column; row r of
// column c is 635 + 18 c + (r - 1).
constexpr int kWeightRows = 11;
constexpr int kWeightColumns = 11;
int32_t WeightTextId(int row, int column) { return row == 0 ? 128 : 635 + 18 * column + (row - 1); }

}  // namespace

wxString GetLocalizedText(uint8_t language, int32_t textId) {
    if (textId < 0 || textId > kLastTextId) return wxString();
    const wchar_t* text =
        LocalizePDLFeature(static_cast<ePDLLanguage>(language > 8 ? 0 : language), static_cast<unsigned long>(textId));
    return text ? wxString(text) : wxString();
}

const char* LocaleNameOfLanguage(uint8_t language) {
    for (const LocaleRow& row : kLocales)
        if (row.language == language) return row.locale;
    return nullptr;
}

int32_t ConvertWeightTextId(int32_t textId, int column) {
    if (column < 0 || column >= kWeightColumns) return -1;
    for (int searched : {0, 1})
        for (int row = 0; row < kWeightRows; ++row)
            if (WeightTextId(row, searched) == textId) return WeightTextId(row, column);
    return -1;
}

int32_t WeightTextIdInUnit(int32_t textId, int column) {
    const int32_t converted = ConvertWeightTextId(textId, column);
    return converted == -1 ? textId : converted;
}

wxString PrinterDriverState::GetText(int32_t textId) const { return GetLocalizedText(Language, textId); }

void PrinterDriverState::SetLocale(uint8_t language) {
    const char* name = LocaleNameOfLanguage(language);
    if (!name) return;
    // Locales here name their character set; the texts are UTF-8.
    const std::string withCharset = std::string(name) + ".UTF-8";
    std::setlocale(LC_ALL, withCharset.c_str());
}

void PrinterDriverState::SetLanguage(uint8_t language) {
    // Store, set the locale, remember unless it is the detected language.
    Language = language >= 9 ? 0 : language;
    SetLocale(Language);
    wxConfigBase* config = GetAppConfig();
    if (Language == PDGetAutoDetectedLanguage())
        config->DeleteEntry("Language", false);
    else
        config->Write("Language", static_cast<long>(Language));

    // Retranslate what is on screen, drawn once. The standard papers carry
    // their names in the language: the paper list is made again first, so
    // that every list and choice refilled below reads the new names.
    BeginLanguageSwitch();
    RebuildPaperList();
    RetranslateRegistered();
    UpdateUnitControls();
    ApplyChangeList({{AsField(&Language)}});
    EndLanguageSwitch();
}
