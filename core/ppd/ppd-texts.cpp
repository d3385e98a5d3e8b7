// Lookup of the localised texts.
#include "ppd/ppd-texts.h"

#include <array>
#include <cstddef>

#include "ppd/ppd-texts-private.h"

namespace {

// The table's column of each language, by ePDLLanguage value. The table
// keeps French, Italian and German in another order than the enumeration.
constexpr std::array<std::size_t, 9> kColumnOfLanguage = {
    0,  // US English
    1,  // Japanese
    4,  // German
    2,  // French
    3,  // Italian
    5,  // Spanish
    6,  // Traditional Chinese
    7,  // Simplified Chinese
    8,  // Korean
};

constexpr std::size_t kEnglishColumn = 0;

// The column that language reads; English for a value without its own.
std::size_t ColumnOf(ePDLLanguage language) {
    const std::size_t value = language;
    return value < kColumnOfLanguage.size() ? kColumnOfLanguage[value] : kEnglishColumn;
}

}  // namespace

const wchar_t* LocalizePDLFeature(ePDLLanguage language, unsigned long id) {
    static const wchar_t kEmptyText[] = L"";
    if (id >= kPDLocalizedTextRows) {
        return kEmptyText;
    }
    const wchar_t* text = PDLocalizedTextCell(id, ColumnOf(language));
    return text != nullptr ? text : kEmptyText;
}
