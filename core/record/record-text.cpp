// The text form of the settings record, written and read by one table of the
// 185 features built from the feature list.
#include "record/record-text.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

#include "record/record-defaults.h"
#include "record/record-encoding.h"
#include "record/record-numbers.h"

namespace {

// ---- Local types ------------------------------------------------------------

// One feature of the text form: its name, the text of its value in a record
// and the store of a value text into a record.
struct TextFeature {
    std::string_view name;
    std::string (*write)(const PDCoreData& record);
    void (*read)(const std::string& value, PDCoreData& record);
};

// ---- Values to text ---------------------------------------------------------

// The value text of feature T in record.
template <class T>
std::string WriteValue(const PDCoreData& record) {
    const T& field = T::In(record);
    if constexpr (T::kKind == PDFieldKind::List) {
        return PDHexEncode(field.bytes, T::kWidth);
    } else if constexpr (T::kKind == PDFieldKind::Text || T::kKind == PDFieldKind::NamedText) {
        return PDtoString(field.text, T::kWidth);
    } else if constexpr (std::is_signed_v<typename T::tCoreData>) {
        return PDtoString(static_cast<int>(field.Get()));
    } else {
        return PDtoString(static_cast<unsigned int>(field.Get()));
    }
}

// ---- Text to values ---------------------------------------------------------

// Stores the value text into feature T of record. Numbers keep their low
// bits and a missing number stores 0; texts are cut to the field; a list of
// odd length stays all zero. Verification judges the result afterwards.
template <class T>
void ReadValue(const std::string& value, PDCoreData& record) {
    T& field = T::In(record);
    if constexpr (T::kKind == PDFieldKind::List) {
        std::memset(field.bytes, 0, T::kWidth);
        if (value.size() % 2 == 0) PDHexDecode(value, field.bytes, T::kWidth);
    } else if constexpr (T::kKind == PDFieldKind::Text || T::kKind == PDFieldKind::NamedText) {
        field.Set(value.c_str());
    } else if constexpr (std::is_signed_v<typename T::tCoreData>) {
        const auto number = PDFromStringS(value);
        const auto low = static_cast<uint32_t>(static_cast<unsigned long long>(number.first));
        field.Set(number.second ? static_cast<int32_t>(low) : 0);
    } else {
        const auto number = PDFromStringU(value);
        field.Set(static_cast<typename T::tCoreData>(number.second ? number.first : 0ull));
    }
}

// ---- The feature table ------------------------------------------------------

// The 185 features in record order, built once.
const std::vector<TextFeature>& TextFeatures() {
    static const std::vector<TextFeature> features = [] {
        std::vector<TextFeature> list;
        list.reserve(kPDFeatureCount);
        PDForEachFeature([&list](auto tag) {
            using T = typename decltype(tag)::type;
            list.push_back({T::kName, &WriteValue<T>, &ReadValue<T>});
        });
        return list;
    }();
    return features;
}

// The feature named exactly key, or null.
const TextFeature* FindFeature(std::string_view key) {
    for (const TextFeature& feature : TextFeatures()) {
        if (feature.name == key) return &feature;
    }
    return nullptr;
}

}  // namespace

std::string PDCoreData2String(const PDCoreData& record) {
    std::string text;
    text.reserve(50100);
    for (const TextFeature& feature : TextFeatures()) {
        // A value with a line feed would end its line early: leave it out.
        const std::string value = feature.write(record);
        if (value.find('\n') != std::string::npos) continue;
        text.append(feature.name).append(1, '=').append(value).append(1, '\n');
    }
    return text;
}

bool PDString2CoreData(const std::string& text, PDCoreData& record) {
    PDGetCoreDefaults(record);

    // Apply every complete line; a key is all before the first "=", so a line
    // without one joins the next line's key and matches nothing.
    std::string_view rest = text;
    bool complete = false;
    while (!complete) {
        const std::size_t equals = rest.find('=');
        if (equals == std::string_view::npos) break;
        const std::string_view key = rest.substr(0, equals);
        rest.remove_prefix(equals + 1);

        const std::size_t lineFeed = rest.find('\n');
        if (lineFeed == std::string_view::npos) break;
        const std::string value(rest.substr(0, lineFeed));
        rest.remove_prefix(lineFeed + 1);

        if (const TextFeature* feature = FindFeature(key)) feature->read(value, record);
        complete = rest.empty();
    }

    // Repair what the text gave; the result says whether anything went wrong.
    const bool allFieldsValid = PDVerifyCoreData(record);
    const bool incompleteOrRepaired = !complete || !allFieldsValid;
    return incompleteOrRepaired;
}
