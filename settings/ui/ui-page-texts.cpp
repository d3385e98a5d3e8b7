// Page lists to and from the text of a text field. The texts are ASCII
// once filtered, so the narrow form is the same bytes.
#include "settings/ui/ui-page-texts.h"

#include <string>

#include "settings/ui/ui-validators.h"

namespace {

// The validator kind of page-list fields.
constexpr int kPageListValidator = 3;

}  // namespace

wxString PDRangesToWxString(const PDPageRangeList& list) {
    return wxString::FromUTF8(PDRangesToString(list, nullptr, nullptr).c_str());
}

wxString PDValidatePagesWxString(const wxString& text, PDPageRangeList* ranges, uint32_t maxPage) {
    const wxString kept = GetTextValidator(kPageListValidator).FilterText(text);
    const std::string narrow(kept.ToUTF8());
    return wxString::FromUTF8(PDValidatePagesString(narrow, ranges, maxPage).c_str());
}
