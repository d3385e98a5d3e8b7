// The binding edge that follows a change of the page setup.
#include "settings/panels/panels-binding-edge.h"

#include <memory>

#include "record/record-paper.h"
#include "settings/model/model-binding-side.h"
#include "settings/model/model-state.h"

namespace {

// Whether the setting that trigger stands for is the same in both records.
bool KeepsSetting(const PDCoreData& before, const PDCoreData& after, BindingTrigger trigger) {
    switch (trigger) {
        case BindingTrigger::kLayout:
            return before.Layout.Get() == after.Layout.Get();
        case BindingTrigger::kReversedSide:
            return before.RevSide2RR.Get() == after.RevSide2RR.Get();
        case BindingTrigger::kPageSize:
        case BindingTrigger::kOutputSize:
            return PDGetFinalPageSize(before).pageSize == PDGetFinalPageSize(after).pageSize;
        case BindingTrigger::kPagesPerSheet:
            return before.NUpCount.Get() == after.NUpCount.Get();
        case BindingTrigger::kOrientation:
            return before.Orientation.Get() == after.Orientation.Get();
        case BindingTrigger::kImpositionDirection:
            return before.ImposDir.Get() == after.ImposDir.Get();
    }
    return false;
}

}  // namespace

int BindingLookupMode(BindingTrigger trigger) {
    switch (trigger) {
        case BindingTrigger::kPageSize:
        case BindingTrigger::kOutputSize:
            return 1;
        case BindingTrigger::kOrientation:
            return 2;
        case BindingTrigger::kPagesPerSheet:
            return 3;
        case BindingTrigger::kLayout:
            return 4;
        case BindingTrigger::kReversedSide:
        case BindingTrigger::kImpositionDirection:
            return 5;
    }
    return 0;
}

uint32_t TableBindingEdge(const PDCoreData& record, BindingTrigger trigger) {
    const uint32_t edge = GetPreviewIndex(record, BindingLookupMode(trigger));
    return record.Binding.Get() == edge ? kKeepBinding : edge;
}

uint32_t SuggestBindingEdge(const PDCoreData& record, const PDInstallableOptions& units,
                            BindingTrigger trigger) {
    const uint32_t edge = TableBindingEdge(record, trigger);
    if (edge == kKeepBinding) return kKeepBinding;

    // The edge on a trial copy (the record is too large for the stack): the
    // rules may refuse it or move the very setting the user just chose.
    auto trial = std::make_unique<PDCoreData>(record);
    ConstrainedSet<tCDBinding>(*trial, static_cast<tCDBinding::tConstParameter>(edge), nullptr, &units,
                               eConstrainedSetDebug_Off);
    if (trial->Binding.Get() != edge || !KeepsSetting(record, *trial, trigger)) return kKeepBinding;
    return edge;
}

void ApplyBindingEdge(PrinterDriverState& app, BindingTrigger trigger) {
    const uint32_t edge = SuggestBindingEdge(app.CoreData(), app.OfferedUnits(), trigger);
    if (edge != kKeepBinding) app.SetFeature<tCDBinding>(static_cast<tCDBinding::tConstParameter>(edge));
}
