// The setters of the application's own share: installed units, the whole
// record, and the page and target paper taken from a paper of the list.
#include "settings/model/model-state.h"
#include "record/record-defaults.h"
#include "record/record-paper.h"
#include "settings/model/model-config-file.h"
#include "settings/rules/rules-installed-units.h"

// The field goes into the change list without being set, so its listeners run against the stored
// value and a control that had moved away can show it again.
void PrinterDriverState::ReportOnly(const CDTrait& field) {
    ConstrainedChanges changes;
    changes.push_back({&field});
    ApplyChangeList(changes);
}

// The argument is ignored: listeners find the size in the record or the page setup, not in this
// call.
void PrinterDriverState::NotifyPageSizeChanged(uint8_t /*pageSize*/) { ReportOnly(record_.PageSize); }

// ---------------------------------------------------------------------------
// Installed units.
// ---------------------------------------------------------------------------

PDInstallableOptions PrinterDriverState::OfferedUnits() const {
    if (PDAreInstallableOptionsKnown(units_)) return units_;
    // The full set depends on the measuring unit, so it is built afresh on each call and units_
    // stays unknown.
    return EveryInstallableOption(static_cast<ePDLMeasureUnit>(Metric));
}

const PDInstallableOptions* PrinterDriverState::UnitsInForce() const {
    // The pointer refers to units_ itself, so a later assignment to the units shows through it.
    return PDAreInstallableOptionsKnown(units_) ? &units_ : nullptr;
}

void PrinterDriverState::SetInstallableUnit(uint8_t PDInstallableOptions::*unit, uint8_t value) {
    ConstrainedChanges changes;
    // The address of the byte inside units_ identifies the unit to its listeners, as a field's
    // address does for the record.
    changes.push_back({AsField(&(units_.*unit))});
    units_.*unit = value;
    // The new value must already be stored here, because the check works on units_ as a whole and
    // is told which byte was just set. Other units it adjusts join the same change list.
    CheckInstallableOptionsConstraints(record_, units_, &(units_.*unit), &changes);
    units_.configured = 1;
    ReapplyInstallableOptions(changes);
}

void PrinterDriverState::SetInstallablePaperSources(uint8_t value) {
    SetInstallableUnit(&PDInstallableOptions::PaperSources, value);
}
void PrinterDriverState::SetInstallableMultiFolder(uint8_t value) {
    SetInstallableUnit(&PDInstallableOptions::MultiFolder, value);
}
void PrinterDriverState::SetInstallableStacker(uint8_t value) {
    SetInstallableUnit(&PDInstallableOptions::Stacker, value);
}
void PrinterDriverState::SetInstallableSaddleStitcher(uint8_t value) {
    SetInstallableUnit(&PDInstallableOptions::SaddleStitcher, value);
}
void PrinterDriverState::SetInstallableBinder(uint8_t value) {
    SetInstallableUnit(&PDInstallableOptions::Binder, value);
}
void PrinterDriverState::SetInstallableStapler(uint8_t value) {
    SetInstallableUnit(&PDInstallableOptions::Stapler, value);
}
void PrinterDriverState::SetInstallableMultiHolePunch(uint8_t value) {
    SetInstallableUnit(&PDInstallableOptions::MultiHolePunch, value);
}
void PrinterDriverState::SetInstallablePostInserter(uint8_t value) {
    SetInstallableUnit(&PDInstallableOptions::PostInserter, value);
}

// The caller's list is extended rather than replaced, so the unit bytes and the features that
// follow from them are reported in one pass. Storing comes before notifying, so a listener that
// reads the configuration finds the new units.
void PrinterDriverState::ReapplyInstallableOptions(ConstrainedChanges& changes) {
    ReapplyFeatures(record_, units_, changes);
    StoreInstallableOptions(units_, GetAppConfig());
    ApplyChangeList(changes);
}

// Units never learned strip nothing: the printer can be asked again, and the
// user can set them on the options page.
void PrinterDriverState::LoadInstalledUnits() {
    // The result replaces units_ even when it is still unknown, so the test that follows judges
    // the new state, not the previous one.
    units_ = GetInstallableOptions(&units_, printerHost_, printerName_, queries_);
    const PDInstallableOptions* units = UnitsInForce();
    if (!units) return;
    ConstrainedChanges changes;
    ApplyInstallableOptions(*units, record_, &changes);
    ApplyChangeList(changes);
}

void PrinterDriverState::ReplaceInstalledUnits(const PDInstallableOptions& units) {
    // This has to be worked out before the assignment, which overwrites the old state. Replacing
    // known units with other known ones stores them without touching the record or calling a
    // listener.
    const bool learned = !PDAreInstallableOptionsKnown(units_) && PDAreInstallableOptionsKnown(units);
    units_ = units;
    if (!learned) return;
    ConstrainedChanges changes;
    ApplyInstallableOptions(units_, record_, &changes);
    ApplyChangeList(changes);
}

// ---------------------------------------------------------------------------
// The whole record.
// ---------------------------------------------------------------------------

void PrinterDriverState::SetCoreData(const PDCoreData& record, bool notify) {
    record_ = record;
    PDVerifyCoreData(record_);
    // No changes are gathered here, since with notify every feature field is reported below
    // whether it changed or not.
    if (const PDInstallableOptions* units = UnitsInForce()) ApplyInstallableOptions(*units, record_, nullptr);
    if (!notify) return;

    ConstrainedChanges changes;
    // The visitor gets a tag carrying only the feature's type, from which T::In finds the field in
    // record_.
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        changes.push_back({&T::In(record_)});
    });
    FreezeTopWindow();
    ApplyChangeList(changes);
    ThawTopWindow();
}

// ---------------------------------------------------------------------------
// Page and target paper from a paper of the list.
// ---------------------------------------------------------------------------

void PrinterDriverState::SetPageSizeFromPaper(const PDPageSizeData* paper) {
    if (!paper) return;
    // The page setup is converted first because each call below runs its own notification pass,
    // and listeners must already find the new paper there.
    pageSetup_.Convert(paper);
    // The values are not used: the page setup is the print dialog's.
    SetFeature<tCDPageSizeName>(paper->name);
    SetFeature<tCDPageSizeType>(paper->fromEngine);
    if (paper->pageSize == ePDLPageSize_Custom) {
        SetFeature<tCDCustomPageSizeWidth>(paper->width);
        SetFeature<tCDCustomPageSizeHeight>(paper->height);
        NotifyPageSizeChanged(static_cast<uint8_t>(paper->pageSize));
        return;
    }
    NotifyPageSizeChanged(static_cast<uint8_t>(paper->pageSize));
    // The zeros are not stored anywhere; both calls only make the width and height listeners run,
    // after those of the page size.
    SetFeature<tCDCustomPageSizeWidth>(0);
    SetFeature<tCDCustomPageSizeHeight>(0);
}

void PrinterDriverState::SetTargetPaperFromPaper(const PDPageSizeData* paper) {
    // A null paper counts as not custom and takes the lower path: empty name, type 0, size 0, then
    // width and height 0.
    const bool custom = paper && paper->pageSize == ePDLPageSize_Custom;
    SetFeature<tCDTargetPaperSizeName>(custom ? paper->name : "");
    SetFeature<tCDTargetPaperSizeType>(custom && paper->fromEngine ? 1 : 0);
    if (custom) {
        // The dimensions are set before the size becomes custom, so listeners of the size find
        // this paper's width and height rather than the previous ones.
        SetFeature<tCDCustomTargetPaperSizeWidth>(paper->width);
        SetFeature<tCDCustomTargetPaperSizeHeight>(paper->height);
        SetFeature<tCDTargetPaperSize>(ePDLTargetPaperSize_Custom);
        return;
    }
    // Here the size is set before the dimensions are cleared, the reverse of the custom case, so
    // that a custom size is not reported with zero width or height on the way.
    SetFeature<tCDTargetPaperSize>(
        paper ? PDPageSizeToTargetPaperSize(static_cast<ePDLPageSize>(paper->pageSize)) : 0);
    SetFeature<tCDCustomTargetPaperSizeWidth>(0);
    SetFeature<tCDCustomTargetPaperSizeHeight>(0);
}
