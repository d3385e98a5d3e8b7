// The user's locale preferences as the C library and the environment give
// them: the answers behind PDSystemPreferredLanguages() and
// PDSystemMeasurementSystem() (record/record-system.h), split into pure
// functions over their inputs and the lookups that read the running system.
#pragma once

#include <string>
#include <vector>

// Preferred language codes ("ja", "de", "zh-Hans", "zh-Hant", ...), most
// preferred first, from the values of the environment variables LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG (each may be null). Every entry of the
// colon-separated LANGUAGE list comes first, then the locale of the first
// non-empty one of LC_ALL, LC_MESSAGES and LANG. A locale name
// language[_territory][.codeset][@modifier] gives its language; Chinese also
// keeps its script: territories CN and SG give "zh-Hans", TW, HK and MO give
// "zh-Hant", any other gives "zh". Names whose language is not two or three
// lower-case letters ("C", "POSIX", "C.UTF-8", paths) give nothing; a code
// already in the list is not repeated. Returns the codes, possibly none.
std::vector<std::string> PlatformLanguagesFrom(const char* language, const char* lcAll,
                                               const char* lcMessages, const char* lang);

// The measurement-system text for a value of the C library's LC_MEASUREMENT
// category: 1 (metric) gives "Metric", 2 (US) gives "U.S.", any other value
// (0: the locale could not be loaded) gives the empty text.
std::string PlatformMeasurementFrom(int nlValue);

// The C library's LC_MEASUREMENT value of the locale named localeName ("" is
// the user's locale from LC_ALL, LC_MEASUREMENT and LANG): 1 metric, 2 US;
// 0 when the name is null, the locale is not installed or the C library has
// no such value. Changes no locale of the process.
int PlatformMeasurementValueOf(const char* localeName);
