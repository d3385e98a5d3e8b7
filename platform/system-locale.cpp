// The user's preferred languages and measurement system, read from the
// environment and the C library's locale data.
#include "platform/system-locale.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "record/record-system.h"

namespace {

// Local helpers

// True when text is two or three lower-case ASCII letters: the shape of a
// language code in a locale name. "C" and "POSIX" fail it.
bool IsLanguageCode(std::string_view text) {
    if (text.size() < 2 || text.size() > 3) {
        return false;
    }
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The Chinese code for a territory: the script its users read.
std::string ChineseCodeFor(std::string_view territory) {
    if (territory == "CN" || territory == "SG") {
        return "zh-Hans";
    }
    if (territory == "TW" || territory == "HK" || territory == "MO") {
        return "zh-Hant";
    }
    return "zh";
}

// The language code of one locale name language[_territory][.codeset]
// [@modifier], or the empty text when the name names no language.
std::string LanguageCodeOf(std::string_view localeName) {
    // Drop the codeset and the modifier; they say nothing of the language.
    const std::size_t end = localeName.find_first_of(".@");
    const std::string_view name = localeName.substr(0, end);

    // Split off the territory.
    const std::size_t underscore = name.find('_');
    const std::string_view language = name.substr(0, underscore);
    const std::string_view territory =
        underscore == std::string_view::npos ? std::string_view() : name.substr(underscore + 1);

    if (!IsLanguageCode(language)) {
        return {};
    }
    if (language == "zh") {
        return ChineseCodeFor(territory);
    }
    return std::string(language);
}

// Appends the code of localeName to codes unless it is empty or already there.
void AddLanguageOf(std::string_view localeName, std::vector<std::string>& codes) {
    std::string code = LanguageCodeOf(localeName);
    if (code.empty() || std::find(codes.begin(), codes.end(), code) != codes.end()) {
        return;
    }
    codes.push_back(std::move(code));
}

// True when text is neither null nor empty.
bool HasText(const char* text) { return text != nullptr && text[0] != '\0'; }

}  // namespace

std::vector<std::string> PlatformLanguagesFrom(const char* language, const char* lcAll,
                                               const char* lcMessages, const char* lang) {
    std::vector<std::string> codes;

    // The LANGUAGE list, in its own order; empty entries name nothing.
    if (HasText(language)) {
        std::string_view rest(language);
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            AddLanguageOf(rest.substr(0, colon), codes);
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }

    // Then the messages locale: the first set variable decides, even when it
    // names "C", as the C library decides.
    for (const char* locale : {lcAll, lcMessages, lang}) {
        if (HasText(locale)) {
            AddLanguageOf(locale, codes);
            break;
        }
    }
    return codes;
}

std::string PlatformMeasurementFrom(int nlValue) {
    switch (nlValue) {
        case 1:
            return "Metric";
        case 2:
            return "U.S.";
        default:
            return {};
    }
}

int PlatformMeasurementValueOf(const char* localeName) {
    if (localeName == nullptr) {
        return 0;
    }
#ifdef __GLIBC__
    // A locale object of its own, so the process locale stays untouched.
    // A locale that is not installed gives no answer rather than the C
    // locale's: the platform has then said nothing about the user.
    locale_t locale = newlocale(LC_MEASUREMENT_MASK, localeName, nullptr);
    if (locale == nullptr) {
        return 0;
    }
    const char* value = nl_langinfo_l(_NL_MEASUREMENT_MEASUREMENT, locale);
    const int result = value != nullptr ? static_cast<unsigned char>(value[0]) : 0;
    freelocale(locale);
    return result;
#else
    return 0;
#endif
}

// The environment is read once; the C and POSIX locales give no language.
const std::vector<std::string>& PDSystemPreferredLanguages() {
    static const std::vector<std::string> languages = PlatformLanguagesFrom(
        std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
    return languages;
}

// Read once. With no locale variable set the C library's C locale answers,
// and it says metric, so that user gets "Metric"; a named locale that is not
// installed gives the empty text.
const std::string& PDSystemMeasurementSystem() {
    static const std::string system = PlatformMeasurementFrom(PlatformMeasurementValueOf(""));
    return system;
}
