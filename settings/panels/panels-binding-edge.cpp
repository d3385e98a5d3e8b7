// The binding edge that follows a layout change.
#include "settings/panels/panels-binding-edge.h"

#include "record/record-paper.h"
#include "settings/app/app-paper-lists.h"

namespace {

// What GetPreviewIndex answers when no rule applies.
constexpr uint32_t kNoBindingRule = 3;

}  // namespace

bool SuggestedBindingEdge(const PDCoreData& record, int mode, uint32_t& edge) {
    const uint32_t suggested = GetPreviewIndex(record, mode);
    if (suggested == kNoBindingRule || suggested == tCDBinding::In(record).Get()) return false;
    edge = suggested;
    return true;
}

bool FinalPageSizeSurvives(const PDCoreData& before, const PDCoreData& after) {
    return PDGetFinalPageSize(before).pageSize == PDGetFinalPageSize(after).pageSize;
}

bool OrientationSurvives(const PDCoreData& before, const PDCoreData& after) {
    return tCDOrientation::In(before).Get() == tCDOrientation::In(after).Get();
}

bool BindingEdgeToSet(const PDCoreData& record, const PDInstallableOptions& units, int mode,
                      ChangeSurvives survives, uint32_t& edge) {
    uint32_t suggested = 0;
    if (!SuggestedBindingEdge(record, mode, suggested)) return false;

    // Tried on a copy first: the rules may refuse the edge or move the very
    // setting the user just chose.
    PDCoreData trial(record);
    const auto value = static_cast<tCDBinding::tConstParameter>(suggested);
    ConstrainedSet<tCDBinding>(trial, value, nullptr, &units);
    if (tCDBinding::In(trial).Get() != value || !survives || !survives(record, trial)) return false;
    edge = suggested;
    return true;
}
