// Fixed answers to the core's locale questions, for programs that run
// without a user session (the CUPS filter): no preferred language, so the
// core settles on English, and the metric system, so A4 is the default paper.
#include "record/record-system.h"

// No language is preferred; the core's detection then falls back to English.
const std::vector<std::string>& PDSystemPreferredLanguages() {
    static const std::vector<std::string> languages;
    return languages;
}

// Always the metric system.
const std::string& PDSystemMeasurementSystem() {
    static const std::string system = "Metric";
    return system;
}
