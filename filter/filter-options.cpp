// The scan of the job options.
#include "filter/filter-options.h"

#include <cstdlib>
#include <cstring>

#include "record/record-ticket.h"

namespace {

// Local types

// How an option's name is compared with a kind's name.
enum class NameTest { Whole, Prefix, Contains };

// The kinds of option the filter reads, in the order they are tested.
enum class OptionKind {
    Version,
    SealedPasswords,
    Chunk,
    PMOrientation,
    OrientationRequested,
    Owner,
    JobName,
    Media,
    Landscape
};

// One row of the option table.
struct OptionRule {
    const char* name;
    NameTest test;
    OptionKind kind;
};

constexpr OptionRule kOptionRules[] = {
    {kTicketVersionKey, NameTest::Whole, OptionKind::Version},
    {kTicketSealedPasswordsKey, NameTest::Whole, OptionKind::SealedPasswords},
    {kTicketChunkPrefix, NameTest::Prefix, OptionKind::Chunk},
    {"PMOrientation", NameTest::Contains, OptionKind::PMOrientation},
    {"orientation-requested", NameTest::Whole, OptionKind::OrientationRequested},
    {"PMJobOwner", NameTest::Contains, OptionKind::Owner},
    {"PMJobName", NameTest::Contains, OptionKind::JobName},
    {"media", NameTest::Whole, OptionKind::Media},
    {"landscape", NameTest::Whole, OptionKind::Landscape},
};

// Local functions

// True when the option name passes the rule's name test.
bool NameMatches(const char* name, const OptionRule& rule) {
    switch (rule.test) {
        case NameTest::Whole:
            return std::strcmp(name, rule.name) == 0;
        case NameTest::Prefix:
            return std::strncmp(name, rule.name, std::strlen(rule.name)) == 0;
        case NameTest::Contains:
            return std::strstr(name, rule.name) != nullptr;
    }
    return false;
}

// Landscape when the value, read as a number, is one of the two given.
eFilterOrientation OrientationOf(const char* value, int landscape1, int landscape2) {
    const int number = std::atoi(value);
    return number == landscape1 || number == landscape2 ? eFilterOrientation_Landscape
                                                        : eFilterOrientation_Portrait;
}

// Keeps what an option of the given kind says.
void Apply(OptionKind kind, const cups_option_t& option, FilterJobOptions& result) {
    switch (kind) {
        case OptionKind::Version:
            result.versionAccepted = std::strcmp(option.value, kTicketVersion) == 0;
            break;
        case OptionKind::SealedPasswords:
            result.sealedPasswords = option.value;
            result.sealedPasswordsGiven = true;
            break;
        case OptionKind::Chunk:
            result.chunks.emplace_back(option.name, option.value);
            break;
        case OptionKind::PMOrientation:
            result.orientation = OrientationOf(option.value, 2, 4);
            break;
        case OptionKind::OrientationRequested:
            result.orientation = OrientationOf(option.value, 4, 5);
            break;
        case OptionKind::Owner:
            result.owner = option.value;
            break;
        case OptionKind::JobName:
            result.jobName = option.value;
            result.jobNameGiven = true;
            break;
        case OptionKind::Media:
            result.media = option.value;
            break;
        case OptionKind::Landscape:
            result.orientation = eFilterOrientation_Landscape;
            break;
    }
}

}  // namespace

FilterJobOptions ScanJobOptions(int count, const cups_option_t* options) {
    FilterJobOptions result;
    for (int i = 0; options != nullptr && i < count; ++i) {
        const cups_option_t& option = options[i];
        if (option.name == nullptr || option.value == nullptr) continue;
        for (const OptionRule& rule : kOptionRules) {
            // Once a layout version is accepted, later version options are
            // no longer tested and fall through to the other rows.
            if (rule.kind == OptionKind::Version && result.versionAccepted) continue;
            if (!NameMatches(option.name, rule)) continue;
            Apply(rule.kind, option, result);
            break;
        }
    }
    return result;
}
