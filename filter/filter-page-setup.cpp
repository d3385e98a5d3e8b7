// The page setup from the record and the job options.
#include "filter/filter-page-setup.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "record/record-descriptors.h"
#include "record/record-paper.h"
#include "record/record-utf8.h"

namespace {

// Local types

// The custom size pattern, compiled once per process and freed at exit.
class CustomSizePattern {
public:
    CustomSizePattern() { compiled_ = regcomp(&expression_, kPattern, REG_EXTENDED | REG_ICASE) == 0; }
    ~CustomSizePattern() {
        if (compiled_) regfree(&expression_);
    }
    CustomSizePattern(const CustomSizePattern&) = delete;
    CustomSizePattern& operator=(const CustomSizePattern&) = delete;

    // The compiled expression, or null when it could not be compiled.
    const regex_t* Expression() const { return compiled_ ? &expression_ : nullptr; }

private:
    // Group 1 is the width, group 4 the height, group 7 the unit.
    static constexpr const char* kPattern =
        "^Custom\\.((\\+|-)?[0-9]+(\\.[0-9]+)?)x((\\+|-)?[0-9]+(\\.[0-9]+)?)(in|cm|mm)?$";

    regex_t expression_{};
    bool compiled_ = false;
};

// Local constants

constexpr std::size_t kWidthGroup = 1;
constexpr std::size_t kHeightGroup = 4;
constexpr std::size_t kUnitGroup = 7;

// Micrometres per unit of a custom size; the unit is compared exactly, so
// an upper-case unit matches the pattern but names no paper.
struct CustomUnit {
    const char* name;
    double micrometres;
};
constexpr CustomUnit kCustomUnits[] = {
    {"", 25400.0 / 72.0},
    {"in", 25400.0},
    {"mm", 1000.0},
    {"cm", 10.0 * 1000.0},
};

// Local functions

const regex_t* CustomSizeExpression() {
    static const CustomSizePattern pattern;
    return pattern.Expression();
}

// Micrometres per unit of the unit text, or 0 when it is none of the four.
double MicrometresPer(const std::string& unit) {
    for (const CustomUnit& u : kCustomUnits) {
        if (unit == u.name) return u.micrometres;
    }
    return 0.0;
}

// True when micrometres is a custom length the record holds: not 0 and
// within the range of descriptor, in whose unit it is compared.
bool IsCustomLength(unsigned long micrometres, const PDLRange<unsigned long>& descriptor) {
    const unsigned long length =
        PDConvertFactor(micrometres, 1000ul, static_cast<unsigned long>(descriptor.divisor));
    return length != 0 && descriptor.Contains(length);
}

// Applies a page size's PPD option keyword; false when token names none.
bool ApplyPageSizeKeyword(const std::string& token, PDPlatformData& setup) {
    for (uint32_t i = 0; i < sPDLPageSize.count; ++i) {
        const char* option = sPDLPageSize.Option(i);
        if (option == nullptr || token != option) continue;
        setup.pageSize = i;
        PDutf8cpy_s(setup.name, option, sizeof(setup.name));
        return true;
    }
    return false;
}

// Applies a custom size; false when token is none in a known unit.
bool ApplyCustomSize(const std::string& token, PDPlatformData& setup) {
    const regex_t* expression = CustomSizeExpression();
    if (expression == nullptr) return false;
    const std::vector<std::string> groups = RegexMatch(*expression, token.c_str(), 0);
    if (groups.size() <= kUnitGroup) return false;
    const double perUnit = MicrometresPer(groups[kUnitGroup]);
    if (perUnit == 0.0) return false;

    // A size the record cannot hold is no paper: a length of 0 or past the
    // record's limit would leave a record that verification has to repair.
    const unsigned long width = PDRound<unsigned long>(std::atof(groups[kWidthGroup].c_str()) * perUnit);
    const unsigned long height = PDRound<unsigned long>(std::atof(groups[kHeightGroup].c_str()) * perUnit);
    if (!IsCustomLength(width, sPDLCustomPageSizeWidth) ||
        !IsCustomLength(height, sPDLCustomPageSizeHeight)) {
        return false;
    }
    setup.width = static_cast<uint32_t>(width);
    setup.height = static_cast<uint32_t>(height);
    setup.pageSize = ePDLPageSize_Custom;
    return true;
}

// Applies the first token of the media text that names a paper.
void ApplyMedia(const std::string& media, PDPlatformData& setup) {
    if (media.empty()) return;
    std::string_view rest(media);
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string token(rest.substr(0, comma));
        if (ApplyPageSizeKeyword(token, setup) || ApplyCustomSize(token, setup)) return;
        if (comma == std::string_view::npos) return;
        rest.remove_prefix(comma + 1);
    }
}

}  // namespace

std::vector<std::string> RegexMatch(const regex_t& expression, const char* text, int flags) {
    std::vector<regmatch_t> matches(expression.re_nsub + 1);
    if (text == nullptr || regexec(&expression, text, matches.size(), matches.data(), flags) != 0) return {};

    std::vector<std::string> groups;
    groups.reserve(matches.size());
    for (const regmatch_t& m : matches) {
        if (m.rm_so < 0 || m.rm_eo < m.rm_so) {
            groups.emplace_back();
            continue;
        }
        groups.emplace_back(text + m.rm_so, static_cast<std::size_t>(m.rm_eo - m.rm_so));
    }
    return groups;
}

PDPlatformData BuildPageSetup(const PDCoreData& record, eFilterOrientation orientation,
                              const std::string& media) {
    PDPlatformData setup;

    // The record's own paper; its custom lengths are kept in the units of
    // their descriptors and become micrometres here.
    setup.pageSize = record.PageSize.Get();
    if (setup.pageSize == ePDLPageSize_Custom) {
        setup.width = static_cast<uint32_t>(
            PDConvertFactor(static_cast<unsigned long>(record.CustomPageSizeWidth.Get()),
                            sPDLCustomPageSizeWidth.divisor, 1000ul));
        setup.height = static_cast<uint32_t>(
            PDConvertFactor(static_cast<unsigned long>(record.CustomPageSizeHeight.Get()),
                            sPDLCustomPageSizeHeight.divisor, 1000ul));
    }
    PDutf8cpy_s(setup.name, record.PageSizeName.Get(), sizeof(setup.name));

    // The job's orientation and the record's input slot, which the caller
    // does not apply.
    setup.orientation = orientation;
    setup.paperFeed = record.InputSlot.Get();

    // The job's media option names the paper that is really printed on.
    ApplyMedia(media, setup);
    return setup;
}
