// What the running system says about its user. The core only asks; the
// platform layer linked into each program answers (platform/system-locale).
#pragma once

#include <string>
#include <vector>

// The user's preferred languages, most preferred first, as language codes
// such as "ja", "en", "de", "zh-Hans" and "zh-Hant"; empty when the system
// names none. Worked out once per process.
const std::vector<std::string>& PDSystemPreferredLanguages();

// The measurement system of the user's locale: "Metric" for the metric
// system, another text (such as "U.S.") or an empty one otherwise. Worked
// out once per process.
const std::string& PDSystemMeasurementSystem();
