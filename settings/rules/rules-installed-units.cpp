// Storing, reading and applying the installed units.
#include "settings/rules/rules-installed-units.h"

#include "settings/rules/rules-config-keys.h"

#include <cstring>

#include "constraints/constraints-unit-combinations.h"
#include "record/record-defaults.h"
#include "record/record-encoding.h"
#include "record/record-groups.h"
#include "record/record-paper.h"

namespace {

// The row a search without a full match last settled on; the next search
// starts after it, so that repeated changes walk the table.
int gLastRow = 0;

// Built once on first use and then shared, so every reset compares against the same default
// values.
const PDCoreData& DefaultRecord() {
    static const PDCoreData defaults = [] {
        PDCoreData made;
        PDGetCoreDefaults(made);
        return made;
    }();
    return defaults;
}

}  // namespace

// ---------------------------------------------------------------------------
// Storage.
// ---------------------------------------------------------------------------

void StoreInstallableOptions(const PDInstallableOptions& units, UnitsConfig* config) {
    // A null config means there is nowhere to store, and the call does nothing.
    if (!config) return;
    // The whole struct is stored as raw bytes, configured flag included, so its layout is the file
    // format: 12 bytes become 16 base64 characters. Moving or resizing a member would change the
    // meaning of records already saved.
    config->Write(kConfigKeyInstallableOptions,
                  PDBase64Encode(reinterpret_cast<const unsigned char*>(&units), sizeof units));
    config->Flush();
}

// Tries the stored record first and the printer second. With current null it returns all zeros and
// touches neither the configuration nor the printer.
PDInstallableOptions GetInstallableOptions(const PDInstallableOptions* current, UnitsConfig& config,
                                           const UnitsQuery& query) {
    PDInstallableOptions units{};
    if (!current) return units;

    // The stored record, over what the application holds.
    units = *current;
    // The caller's flag must not count. Only a decoded record can set it back to 1, so the check
    // below tells a stored configuration from values that were merely held in memory.
    units.configured = 0;
    std::string text;
    if (config.Read(kConfigKeyInstallableOptions, text))
        PDBase64Decode(text, reinterpret_cast<unsigned char*>(&units), sizeof units);
    // Only exactly 1 ends the search here. A stored record with another flag still leaves its unit
    // bytes in place as the starting point for the query.
    if (units.configured == 1) return units;

    // Not known yet: ask the printer, and remember only an answer.
    if (!query || !query(units)) return units;
    // Must be set before storing, because the flag is saved with the record; otherwise the next
    // call would ask the printer again. A missing or failed query returns earlier and stores
    // nothing.
    units.configured = 1;
    StoreInstallableOptions(units, &config);
    return units;
}

// The struct starts zeroed and configured is not set, so the result does not claim to be a known
// configuration. The measure only decides the folder model.
PDInstallableOptions EveryInstallableOption(ePDLMeasureUnit measure) {
    PDInstallableOptions units{};
    units.PaperSources = ePDLPaperSources_TG_523_523;
    units.MultiFolder = measure == ePDLMeasureUnit_Imperial ? ePDLMultiFolder_ZH_313_3 : ePDLMultiFolder_ZH_313_4;
    units.Stacker = ePDLStacker_QT_315_315;
    units.SaddleStitcher = ePDLSaddleStitcher_YE_316;
    units.Binder = ePDLBinder_VC_312;
    units.Stapler = ePDLStapler_WT_331;
    units.MultiHolePunch = ePDLMultiHolePunch_HM_311;
    units.PostInserter = ePDLPostInserter_RN_523;
    return units;
}

// ---------------------------------------------------------------------------
// Returning what the units forbid to its default.
// ---------------------------------------------------------------------------

namespace {

// T back to its default when the units forbid its current value.
template <class T>
void ResetWhenForbidden(const PDInstallableOptions& units, PDCoreData& record, ConstrainedChanges* changes) {
    const auto& current = T::In(record);
    const auto& fallback = T::In(DefaultRecord());
    if constexpr (std::is_arithmetic_v<typename T::tConstParameter>) {
        // A value that already equals the default is left alone even if the units forbid it, so no
        // change is reported for a field that would not move.
        if (!IsConstrainedToInstallableOptions<T>(current.Get(), units) || current.Get() == fallback.Get()) return;
        // The units are passed as null, so the setter is not given them when it writes the
        // default.
        ConstrainedSet<T>(record, fallback.Get(), changes, nullptr);
    } else {
        if (!IsConstrainedToInstallableOptions<T>(current.text, units)) return;
        // The comparison is bounded by the field's size, so it cannot run past a text that fills
        // the field without a terminator.
        if (std::strncmp(current.text, fallback.text, sizeof(T)) == 0) return;
        ConstrainedSet<T>(record, fallback.text, changes, nullptr);
    }
}

// One media field of a tray: "any" when the tray is missing, else its
// value when within the list, else the first value.
template <class T>
void ResetTrayMedia(bool missing, uint8_t any, PDCoreData& record, ConstrainedChanges* changes) {
    const uint8_t value = T::In(record).Get();
    // A missing tray takes "any" even when its stored value is within range. For a present tray
    // with count 5, value 3 stays and value 7 becomes 0.
    const uint8_t target = missing ? any : (value < T::Descriptor().count ? value : 0);
    if (target != value) ConstrainedSet<T>(record, target, changes, nullptr);
}

}  // namespace

// Each reset reads the record as the earlier ones left it, and a setter may change further fields,
// so moving a line can change the outcome. The tray media come last and use the same units.
void ApplyInstallableOptions(const PDInstallableOptions& units, PDCoreData& record, ConstrainedChanges* changes) {
    ConstrainedChanges own;
    // With no list from the caller, a local one collects the changes and is dropped on return, so
    // the setters get a valid list either way.
    if (!changes) changes = &own;

    // The features in the order their resets must run.
    ResetWhenForbidden<tCDInputSlot>(units, record, changes);
    ResetWhenForbidden<tCDBookletSplitting>(units, record, changes);
    ResetWhenForbidden<tCDBookletSplittingPages>(units, record, changes);
    ResetWhenForbidden<tCDStaple>(units, record, changes);
    ResetWhenForbidden<tCDPunch>(units, record, changes);
    ResetWhenForbidden<tCDFold>(units, record, changes);
    ResetWhenForbidden<tCDFoldDirection>(units, record, changes);
    ResetWhenForbidden<tCDStitch>(units, record, changes);
    ResetWhenForbidden<tCDTrim>(units, record, changes);
    ResetWhenForbidden<tCDDivideOutput>(units, record, changes);
    ResetWhenForbidden<tCDDivideOutputPages>(units, record, changes);
    ResetWhenForbidden<tCDMediaWeightAuto>(units, record, changes);
    ResetWhenForbidden<tCDFrontCoverTray>(units, record, changes);
    ResetWhenForbidden<tCDBackCoverTray>(units, record, changes);
    ResetWhenForbidden<tCDOutputBin>(units, record, changes);
    ResetWhenForbidden<tCDPile>(units, record, changes);
    ResetWhenForbidden<tCDHeaderPage>(units, record, changes);
    ResetWhenForbidden<tCDPerfectBindMode>(units, record, changes);
    ResetWhenForbidden<tCDPerfectBindTrim>(units, record, changes);
    ResetWhenForbidden<tCDPerfectBindTrimSpine>(units, record, changes);
    ResetWhenForbidden<tCDPerfectBindDuplex>(units, record, changes);
    ResetWhenForbidden<tCDPerfectBindTray>(units, record, changes);
    ResetWhenForbidden<tCDPerfectBindPaperName>(units, record, changes);
    ResetWhenForbidden<tCDPIFrontCoverTray>(units, record, changes);
    ResetWhenForbidden<tCDPIBackCoverTray>(units, record, changes);
    ResetWhenForbidden<tCDPIFrontSheets>(units, record, changes);
    ResetWhenForbidden<tCDPIBackSheets>(units, record, changes);
    ResetWhenForbidden<tCDTab1Tray>(units, record, changes);
    ResetWhenForbidden<tCDTab2Tray>(units, record, changes);

    // The media of each paper tray, type, weight, colour, prepunched.
#define TAVEL_TRAY_MEDIA(Tray)                                                                                  \
    {                                                                                                           \
        const bool missing = IsConstrainedToInstallableOptions<tCDInputSlot>(ePDLInputSlot_##Tray, units);     \
        ResetTrayMedia<tCDMediaType##Tray>(missing, ePDLMediaType_Any, record, changes);                        \
        ResetTrayMedia<tCDMediaWeight##Tray>(missing, ePDLMediaWeight_Any, record, changes);                    \
        ResetTrayMedia<tCDMediaColor##Tray>(missing, ePDLMediaColor_Any, record, changes);                      \
        ResetTrayMedia<tCDMediaPrepunched##Tray>(missing, ePDLMediaPrepunched_Any, record, changes);            \
    }
    // Expands the block once per paper tray. A tray counts as missing when the units forbid it as
    // an input slot, so both decisions rest on one rule.
    TAVEL_PAPER_TRAYS(TAVEL_TRAY_MEDIA)
#undef TAVEL_TRAY_MEDIA
}

// ---------------------------------------------------------------------------
// Keeping the finisher units within an accepted combination.
// ---------------------------------------------------------------------------

int LastInstallableOptionsRow() { return gLastRow; }
// After this the next search begins at row 1 and reaches row 0 last.
void ResetLastInstallableOptionsRow() { gLastRow = 0; }

namespace {

// True when the row's field for the changed unit byte equals that byte, so
// that taking the row keeps the user's change; false for a byte that is no
// finisher byte.
bool KeepsChange(const PDInstallableOptionsCombination& row, const PDInstallableOptions& units,
                 const uint8_t* changed) {
    // The table knows only folder or no folder, while the unit byte holds a model, so models 1 and
    // 2 both compare as 1. The tests compare addresses: changed must point into this very units
    // object, not into a copy.
    if (changed == &units.MultiFolder) return row.MultiFolder == (units.MultiFolder != 0 ? 1u : 0u);
    if (changed == &units.Stacker) return row.Stacker == units.Stacker;
    if (changed == &units.SaddleStitcher) return row.SaddleStitcher == units.SaddleStitcher;
    if (changed == &units.Binder) return row.Binder == units.Binder;
    if (changed == &units.Stapler) return row.Stapler == units.Stapler;
    if (changed == &units.MultiHolePunch) return row.MultiHolePunch == units.MultiHolePunch;
    return false;
}

void SetUnit(uint8_t& unit, uint32_t value, ConstrainedChanges* changes) {
    // An unchanged unit adds no entry, so the list names only bytes that really moved.
    if (unit == value) return;
    unit = static_cast<uint8_t>(value);
    // The entry is the byte's address in units, not a field of the record, so units must outlive
    // any use of the list.
    if (changes) changes->push_back({static_cast<const CDTrait*>(static_cast<const void*>(&unit))});
}

}  // namespace

void CheckInstallableOptionsConstraints(PDCoreData& record, PDInstallableOptions& units, const uint8_t* changedUnit,
                                        ConstrainedChanges* changes) {
    CheckInstallableOptionsConstraints(record, units, changedUnit, changes,
                                       PDGetDefaultMeasuringUnit(ePDLDefaultRequester_Core));
}

// Looks for a combination that fits the units; failing that, it moves the other finisher bytes to
// the closest row that keeps the user's change. If no row keeps it, as when changedUnit is no
// finisher byte, the units stay as they are and only the record is adjusted.
void CheckInstallableOptionsConstraints(PDCoreData& record, PDInstallableOptions& units, const uint8_t* changedUnit,
                                        ConstrainedChanges* changes, ePDLMeasureUnit measure) {
    // The best row that keeps the change, from the row after the last one.
    int candidate = -1, best = -1;
    bool full = false;
    for (int step = 1; step <= kInstallableOptionsCombinationCount; ++step) {
        // Visits each row once and the last used row at the end. With 10 rows and gLastRow 8 the
        // order is 9, 0, 1 and so on up to 8.
        const int row = (gLastRow + step) % kInstallableOptionsCombinationCount;
        const PDInstallableOptionsCombination& c = sInstallableOptionsCombinations[row];
        const int score = PDCombinationScore(c, units);
        // A score of 6 is a full match, so the units are already acceptable and any candidate
        // found so far is ignored.
        if (score == 6) {
            full = true;
            break;
        }
        // The strict comparison keeps the first of equally good rows, the one nearest after the
        // last used row. As best starts at -1, even a row that scores 0 can be chosen.
        if (KeepsChange(c, units, changedUnit) && score > best) {
            candidate = row;
            best = score;
        }
    }

    if (full) {
        // A full match ends the walk, so the next conflict starts from the top of the table again.
        gLastRow = 0;
    } else if (candidate >= 0) {
        gLastRow = candidate;
        // A folder that is already present keeps its model when the row wants one. Only a missing
        // folder is filled in: model 1 for imperial, 2 otherwise.
        const PDInstallableOptionsCombination& c = sInstallableOptionsCombinations[candidate];
        // A folder the row needs comes in the model of the user's measure.
        if (c.MultiFolder != 0 && units.MultiFolder == 0)
            SetUnit(units.MultiFolder, measure == ePDLMeasureUnit_Imperial ? 1 : 2, changes);
        else if (c.MultiFolder == 0)
            SetUnit(units.MultiFolder, 0, changes);
        // The byte the user changed already equals the row's value, because KeepsChange required
        // it, so these calls alter only the other units.
        SetUnit(units.Binder, c.Binder, changes);
        SetUnit(units.MultiHolePunch, c.MultiHolePunch, changes);
        SetUnit(units.SaddleStitcher, c.SaddleStitcher, changes);
        SetUnit(units.Stacker, c.Stacker, changes);
        SetUnit(units.Stapler, c.Stapler, changes);
    }
    // Runs in every case and only after the units have settled, so the features are checked
    // against the final combination. Unit changes therefore come before feature changes in the
    // list.
    ApplyInstallableOptions(units, record, changes);
}
