// The rules of the page-specific trays list (see panels-trays-entry-rules.h).
#include "settings/panels/panels-trays-entry-rules.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>

#include "record/record-trays.h"

// ---- Local types and functions -------------------------------------------------------

namespace {

// The first inserter tray (PI Tray 1) and the last value of the tray list.
constexpr uint8_t kFirstInserterTray = ePDLPPSSource_PITray1;
constexpr uint8_t kLastTray = ePDLPPSSource_PFUTray3;
constexpr uint8_t kFirstPFUTray = ePDLPPSSource_PFUTray1;

// The sheet counts that only an inserter tray feeds.
constexpr uint8_t kFirstMultipleSheets = 2;
constexpr uint8_t kLastMultipleSheets = 21;

// The most page-range groups one job takes, and the longest text of one
// group: its ranges joined by one separator.
constexpr unsigned kMaxRangeGroups = 100;
constexpr std::size_t kMaxGroupText = 20;

// Print kinds: the entry prints its pages.
bool IsPrintKind(uint8_t type) {
    return type == ePDLPPSPrintType_SameAsBody || type == ePDLPPSPrintType_PrintSingleSided ||
           type == ePDLPPSPrintType_PrintDoubleSided;
}

// Insert kinds: the entry adds blank sheets.
bool IsInsertKind(uint8_t type) {
    return type == ePDLPPSPrintType_InsertBlankSheet || type == ePDLPPSPrintType_InsertBlankBeforeFstPage;
}

bool IsInserterTray(uint8_t tray) { return tray >= kFirstInserterTray && tray <= kLastTray; }
bool IsPrinterTray(uint8_t tray) { return tray < kFirstInserterTray; }

// The hole kinds and staple kinds of an entry (2 to 5 each).
bool IsFinishingKind(uint8_t value) { return value >= 2 && value <= 5; }

bool SheetsNeedInserter(uint8_t sheets) {
    return sheets >= kFirstMultipleSheets && sheets <= kLastMultipleSheets;
}

bool Contains(const std::vector<uint8_t>& values, uint8_t value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Sets field to value; true when that changed it.
bool Assign(uint8_t& field, uint8_t value) {
    if (field == value) return false;
    field = value;
    return true;
}

// The entry, the record and the units one correction works on, and
// whether any of its parts changed a field.
struct Correction {
    PDTraysEntry& entry;
    const PDCoreData& record;
    const PDInstallableOptions& units;
    bool changed = false;

    void Run(TraysEntryChange change);

    // Sets field to value and, when that changed it, runs the part of then.
    void Set(uint8_t& field, uint8_t value, TraysEntryChange then) {
        if (!Assign(field, value)) return;
        changed = true;
        Run(then);
    }
    // Sets field to value without running another part.
    void SetOnly(uint8_t& field, uint8_t value) { changed = Assign(field, value) || changed; }

    void Type();
    void Tray();
    void Sheets();
    void Pages();
    void PaperName();
    void Punch();
    void Staple();
};

}  // namespace

// ---- Row colours ---------------------------------------------------------------------

TraysRowColour TraysRowColourOf(TraysRowState state) {
    switch (state) {
        case TraysRowState::RowValid:
            return {true, 0, 0, 0};
        case TraysRowState::RowLosesPages:
        case TraysRowState::RowWithoutPages:
            return {false, 255, 128, 0};
        default:
            return {false, 255, 0, 0};
    }
}

// ---- What the installed units allow ------------------------------------------------

bool IsPunchAvailable(const PDInstallableOptions& units) {
    for (const ePDLPunch punch :
         {ePDLPunch_2holes, ePDLPunch_3holes, ePDLPunch_4holes, ePDLPunch_GBCStreampunch})
        if (!IsConstrainedToInstallableOptions<tCDPunch>(punch, units)) return true;
    return false;
}

bool IsStapleAvailable(const PDInstallableOptions& units) {
    for (const ePDLStaple staple :
         {ePDLStaple_1StapleLeft, ePDLStaple_1StapleRight, ePDLStaple_1Staple, ePDLStaple_2Staple})
        if (!IsConstrainedToInstallableOptions<tCDStaple>(staple, units)) return true;
    return false;
}

bool AreMultipleInsertionsAvailable(const PDInstallableOptions& units) {
    return !(IsConstrainedToInstallableOptions<tCDPIFrontSheets>(2, units) &&
             IsConstrainedToInstallableOptions<tCDPIBackSheets>(2, units));
}

void GetDisallowedTrays(const PDInstallableOptions& units, std::vector<uint8_t>& values) {
    // Without a paper-source unit only Tray 1 and 2 exist; one unit adds 3 to 5
    uint8_t first = kFirstInserterTray;
    if (units.PaperSources == 0) first = ePDLPPSSource_Tray3;
    if (units.PaperSources == 1 || units.PaperSources == 2) first = ePDLPPSSource_Tray6;
    for (uint8_t tray = first; tray < kFirstInserterTray; ++tray) values.push_back(tray);
}

uint8_t GetDisallowedInserterTrays(const PDInstallableOptions& units, std::vector<uint8_t>* values) {
    // The PI trays come with the multi folder, the PI-PFU trays with the post inserter
    const bool folder = units.MultiFolder != 0;
    const bool inserter = units.PostInserter != 0;
    if (values) {
        if (!folder)
            for (uint8_t tray = kFirstInserterTray; tray < kFirstPFUTray; ++tray) values->push_back(tray);
        if (!inserter)
            for (uint8_t tray = kFirstPFUTray; tray <= kLastTray; ++tray) values->push_back(tray);
    }
    if (folder) return ePDLPPSSource_PITray1;
    return inserter ? ePDLPPSSource_PFUTray1 : ePDLPPSSource_Auto;
}

void GetDisallowedPunches(const PDInstallableOptions& units, std::vector<uint8_t>& values) {
    // An entry's hole kind is the body's value + 1 (its 0 is "Same as Body")
    for (const ePDLPunch punch :
         {ePDLPunch_2holes, ePDLPunch_3holes, ePDLPunch_4holes, ePDLPunch_GBCStreampunch})
        if (IsConstrainedToInstallableOptions<tCDPunch>(punch, units))
            values.push_back(static_cast<uint8_t>(punch + 1));
}

void GetDisallowedStaples(const PDCoreData& record, const PDInstallableOptions& units,
                          std::vector<uint8_t>& values) {
    // What the stapler lacks, as the entry's values name it
    struct Pair {
        ePDLStaple body;
        uint8_t entry;
    };
    constexpr Pair kPairs[] = {{ePDLStaple_1Staple, ePDLPPSStaple_1Staple},
                               {ePDLStaple_1StapleLeft, ePDLPPSStaple_1StapleLeft},
                               {ePDLStaple_1StapleRight, ePDLPPSStaple_1StapleRight},
                               {ePDLStaple_2Staple, ePDLPPSStaple_2Staple}};
    for (const Pair& pair : kPairs)
        if (IsConstrainedToInstallableOptions<tCDStaple>(pair.body, units)) values.push_back(pair.entry);

    // A top edge takes the plain corner only; a side edge its own corner only
    if (record.Binding.Get() == ePDLBinding_Top) {
        values.push_back(ePDLPPSStaple_1Staple);
    } else {
        values.push_back(ePDLPPSStaple_1StapleLeft);
        values.push_back(ePDLPPSStaple_1StapleRight);
    }
}

// ---- Entries ----------------------------------------------------------------------------

void Correction::Run(TraysEntryChange change) {
    const bool all = change == TraysEntryChange::All;
    if (all || change == TraysEntryChange::Type) Type();
    if (all || change == TraysEntryChange::Tray) Tray();
    if (all || change == TraysEntryChange::Sheets) Sheets();
    if (all || change == TraysEntryChange::Pages) Pages();
    if (all || change == TraysEntryChange::PaperName) PaperName();
    if (all || change == TraysEntryChange::Punch) Punch();
    if (all || change == TraysEntryChange::Staple) Staple();
}

void Correction::Type() {
    PDTrayData& d = entry.Data;
    if (d.PrintType > ePDLPPSPrintType_Tab) SetOnly(d.PrintType, ePDLPPSPrintType_SameAsBody);

    // A printed page comes from a printer tray, one sheet at a time
    if (IsPrintKind(d.PrintType)) {
        if (IsInserterTray(d.Source)) Set(d.Source, ePDLPPSSource_Auto, TraysEntryChange::Tray);
        if (d.MultipleInsertions != 0) Set(d.MultipleInsertions, 0, TraysEntryChange::Sheets);
    }

    // Sheets before the first page have no page of their own
    if (d.PrintType == ePDLPPSPrintType_InsertBlankBeforeFstPage && !entry.Pages.empty()) {
        entry.Pages.clear();
        changed = true;
        Run(TraysEntryChange::Pages);
    }

    // Blank sheets come at least one at a time, several only from an inserter
    if (IsInsertKind(d.PrintType)) {
        if (d.MultipleInsertions == 0) Set(d.MultipleInsertions, 1, TraysEntryChange::Sheets);
        if (SheetsNeedInserter(d.MultipleInsertions) && IsPrinterTray(d.Source))
            Set(d.Source, GetDisallowedInserterTrays(units, nullptr), TraysEntryChange::Tray);
    }
}

void Correction::Tray() {
    PDTrayData& d = entry.Data;

    // A tray the units lack: the default inserter tray for an inserter tray, else Auto
    std::vector<uint8_t> excluded;
    GetDisallowedTrays(units, excluded);
    const uint8_t inserterDefault = GetDisallowedInserterTrays(units, &excluded);
    if (d.Source > kLastTray) SetOnly(d.Source, ePDLPPSSource_Auto);
    if (Contains(excluded, d.Source))
        SetOnly(d.Source, IsInserterTray(d.Source) ? inserterDefault : uint8_t{ePDLPPSSource_Auto});

    // An inserter feeds blank sheets without a paper name
    if (IsInserterTray(d.Source)) {
        if (IsPrintKind(d.PrintType))
            Set(d.PrintType, ePDLPPSPrintType_InsertBlankSheet, TraysEntryChange::Type);
        if (!d.PaperName.empty()) {
            d.PaperName.clear();
            changed = true;
            Run(TraysEntryChange::PaperName);
        }
    }
    if (IsPrinterTray(d.Source) && SheetsNeedInserter(d.MultipleInsertions))
        Set(d.MultipleInsertions, 1, TraysEntryChange::Sheets);
}

void Correction::Sheets() {
    PDTrayData& d = entry.Data;
    if (d.MultipleInsertions > kLastMultipleSheets) SetOnly(d.MultipleInsertions, 0);
    if (!AreMultipleInsertionsAvailable(units) && d.MultipleInsertions > 1) SetOnly(d.MultipleInsertions, 1);

    // Sheets make a blank-sheet entry, no sheets a printing one
    if (d.MultipleInsertions != 0 && IsPrintKind(d.PrintType))
        Set(d.PrintType, ePDLPPSPrintType_InsertBlankSheet, TraysEntryChange::Type);
    if (d.MultipleInsertions == 0 && IsInsertKind(d.PrintType))
        Set(d.PrintType, ePDLPPSPrintType_SameAsBody, TraysEntryChange::Type);

    if (SheetsNeedInserter(d.MultipleInsertions) && IsPrinterTray(d.Source))
        Set(d.Source, GetDisallowedInserterTrays(units, nullptr), TraysEntryChange::Tray);
}

void Correction::Pages() {
    PDTrayData& d = entry.Data;
    if (!entry.Pages.empty() && d.PrintType == ePDLPPSPrintType_InsertBlankBeforeFstPage)
        Set(d.PrintType, ePDLPPSPrintType_InsertBlankSheet, TraysEntryChange::Type);
}

void Correction::PaperName() {
    PDTrayData& d = entry.Data;
    if (!d.PaperName.empty() && IsInserterTray(d.Source))
        Set(d.Source, ePDLPPSSource_Auto, TraysEntryChange::Tray);
}

void Correction::Punch() {
    PDTrayData& d = entry.Data;
    if (d.Punch > ePDLPPSPunch_GBCStreampunch) SetOnly(d.Punch, ePDLPPSPunch_SameAsBody);
    if (!IsPunchAvailable(units)) {
        if (IsFinishingKind(d.Punch)) SetOnly(d.Punch, ePDLPPSPunch_SameAsBody);
        return;
    }

    // 3 and 4 holes stand in for each other; any other missing kind follows the body
    std::vector<uint8_t> excluded;
    GetDisallowedPunches(units, excluded);
    if (!Contains(excluded, d.Punch)) return;
    uint8_t nearest = ePDLPPSPunch_SameAsBody;
    if (d.Punch == ePDLPPSPunch_3holes && !Contains(excluded, ePDLPPSPunch_4holes))
        nearest = ePDLPPSPunch_4holes;
    if (d.Punch == ePDLPPSPunch_4holes && !Contains(excluded, ePDLPPSPunch_3holes))
        nearest = ePDLPPSPunch_3holes;
    SetOnly(d.Punch, nearest);
}

void Correction::Staple() {
    PDTrayData& d = entry.Data;
    if (d.Staple > ePDLPPSStaple_1Staple) SetOnly(d.Staple, ePDLPPSStaple_SameAsBody);
    if (d.FinishStapling > ePDLPPSFinishStapling_On) SetOnly(d.FinishStapling, ePDLPPSFinishStapling_Off);
    if (!IsStapleAvailable(units)) {
        if (IsFinishingKind(d.Staple)) SetOnly(d.Staple, ePDLPPSStaple_SameAsBody);
        SetOnly(d.FinishStapling, ePDLPPSFinishStapling_Off);
        return;
    }

    // A corner staple moves between the plain corner and the left corner
    std::vector<uint8_t> excluded;
    GetDisallowedStaples(record, units, excluded);
    if (!Contains(excluded, d.Staple)) return;
    uint8_t nearest = ePDLPPSStaple_SameAsBody;
    const bool sideCorner = d.Staple == ePDLPPSStaple_1StapleLeft || d.Staple == ePDLPPSStaple_1StapleRight;
    if (sideCorner && !Contains(excluded, ePDLPPSStaple_1Staple)) nearest = ePDLPPSStaple_1Staple;
    if (d.Staple == ePDLPPSStaple_1Staple && !Contains(excluded, ePDLPPSStaple_1StapleLeft))
        nearest = ePDLPPSStaple_1StapleLeft;
    SetOnly(d.Staple, nearest);
}

bool CorrectEntry(PDTraysEntry& entry, TraysEntryChange change, const PDCoreData& record,
                  const PDInstallableOptions& units) {
    Correction correction{entry, record, units};
    correction.Run(change);
    return correction.changed;
}

bool ConflictRemainder(const PDTraysEntry& edited, const PDTraysEntry& other, PDPageRangeList& remainder) {
    // A blank sheet from the inserter goes with the page another entry prints
    const auto insertsFromInserter = [](const PDTrayData& d) {
        return IsInsertKind(d.PrintType) && IsInserterTray(d.Source);
    };
    const bool share = (insertsFromInserter(edited.Data) && !IsInsertKind(other.Data.PrintType)) ||
                       (insertsFromInserter(other.Data) && !IsInsertKind(edited.Data.PrintType));
    PDCopyAll(other.Pages, remainder, true);
    if (share || !PDDoRangesIntersect(edited.Pages, other.Pages)) return true;
    PDDoRemoveFromRange(remainder, edited.Pages);
    return false;
}

// ---- Rows -------------------------------------------------------------------------------

namespace {

// The groups the job code needs for the pages of entry: each group is a run
// of range texts that, joined by one separator, takes at most 20
// characters. Counting stops above limit.
unsigned CountRangeGroups(const PDTraysEntry& entry, unsigned limit) {
    if (entry.Pages.empty()) return 1;
    std::vector<std::string> texts;
    PDPageRangeList sorted = entry.Pages;
    sorted.sort([](const PDPageRange& a, const PDPageRange& b) {
        return std::min(a.From, a.To) < std::min(b.From, b.To);
    });
    for (const PDPageRange& range : sorted) texts.push_back(PDRangeToString(range, nullptr));

    // Fill each group from the back, taking the last text that still fits
    unsigned count = 0;
    while (!texts.empty() && count <= limit) {
        std::size_t length = 0;
        bool empty = true;
        for (bool moved = true; moved && !texts.empty();) {
            moved = false;
            for (std::size_t i = texts.size(); i-- > 0;) {
                const std::size_t joined = length + (empty ? 0 : 1) + texts[i].size();
                if (joined > kMaxGroupText && !empty) continue;
                length = joined;
                empty = false;
                texts.erase(texts.begin() + static_cast<std::ptrdiff_t>(i));
                moved = true;
                break;
            }
        }
        ++count;
    }
    return count;
}

// True when the row takes part in the stored list.
bool IsStored(TraysRowState state) {
    return state == TraysRowState::RowValid || state == TraysRowState::RowLosesPages;
}

// The stored rows' copies in row order.
PDTraysList StoredCopies(const std::vector<TraysRowState>& states, const std::vector<PDTraysEntry>& copies) {
    PDTraysList list;
    for (std::size_t row = 0; row < states.size(); ++row)
        if (IsStored(states[row])) list.push_back(copies[row]);
    return list;
}

// The copies of the rows the panel would store, in row order.
PDTraysList KeptCopies(const std::vector<bool>& kept, const std::vector<PDTraysEntry>& copies) {
    PDTraysList list;
    for (std::size_t row = 0; row < kept.size(); ++row)
        if (kept[row]) list.push_back(copies[row]);
    return list;
}

}  // namespace

std::vector<TraysRowState> ValidateRows(const PDCoreData& record, const PDInstallableOptions& units,
                                        const std::vector<const PDTraysEntry*>& rows, std::size_t editedRow,
                                        PDTraysEntry* candidate) {
    const std::size_t count = rows.size();
    if (candidate && editedRow < count) CorrectEntry(*candidate, TraysEntryChange::Pages, record, units);
    const bool allowed = ArePerPageSettingsGenerallyAllowed(record);

    // Each row's state and the entry it would store; the rows the panel
    // stores are all but those the candidate replaces
    std::vector<TraysRowState> states(count, TraysRowState::RowNotAllowed);
    std::vector<PDTraysEntry> copies(count);
    std::vector<bool> kept(count, false);
    for (std::size_t row = 0; row < count; ++row) {
        kept[row] = (candidate && row == editedRow) || rows[row];
        if (candidate && row == editedRow) {
            const bool pageless = candidate->Data.PrintType != ePDLPPSPrintType_InsertBlankBeforeFstPage &&
                                  candidate->Pages.empty();
            states[row] = pageless ? TraysRowState::RowWithoutPages : TraysRowState::RowValid;
            copies[row] = *candidate;
            continue;
        }
        if (!rows[row]) continue;
        TraysRowState state = TraysRowState::RowValid;
        copies[row] = *rows[row];
        PDPageRangeList remainder;
        if (candidate && !ConflictRemainder(*candidate, *rows[row], remainder)) {
            copies[row].Pages = remainder;
            state = remainder.empty() ? TraysRowState::RowReplaced : TraysRowState::RowLosesPages;
            kept[row] = !remainder.empty();
        }
        if (state == TraysRowState::RowValid && copies[row].Pages.empty() &&
            copies[row].Data.PrintType != ePDLPPSPrintType_InsertBlankBeforeFstPage)
            state = TraysRowState::RowWithoutPages;
        states[row] = allowed ? state : TraysRowState::RowNotAllowed;
    }

    // An edit that would not fit is refused: the rows as they stay, the
    // edited one marked
    if (candidate && editedRow < count && !FitsTraysField(KeptCopies(kept, copies))) {
        std::vector<TraysRowState> stay = ValidateRows(record, units, rows, editedRow, nullptr);
        stay[editedRow] = TraysRowState::RowDoesNotFit;
        return stay;
    }

    // Rows beyond the room of the field, from the last one back
    while (!FitsTraysField(KeptCopies(kept, copies))) {
        std::size_t last = count;
        while (last-- > 0 && !kept[last]) {
        }
        if (last >= count) break;
        kept[last] = false;
        states[last] = TraysRowState::RowDoesNotFit;
    }

    // Page-range groups of the list as the job code will read it
    if (std::none_of(states.begin(), states.end(), IsStored)) return states;
    auto scratch = std::make_unique<PDCoreData>(record);
    PDEncodeFromList(StoredCopies(states, copies), scratch->PageSpecificTrays.bytes, tCDPageSpecificTrays::kWidth,
                     nullptr);
    PDTraysList corrected;
    PDDecodeToCorrectedList(*scratch, corrected, ePPSCorrectionType_OutputMerged);
    unsigned groups = 0;
    for (const PDTraysEntry& entry : corrected) {
        groups += CountRangeGroups(entry, kMaxRangeGroups - groups);
        if (groups > kMaxRangeGroups) break;
    }
    if (groups > kMaxRangeGroups)
        for (TraysRowState& state : states)
            if (IsStored(state)) state = TraysRowState::RowTooManyRanges;
    return states;
}

// ---- The stored list -------------------------------------------------------------------

bool FitsTraysField(const PDTraysList& list) {
    return PDEncodeFromList(list, nullptr, tCDPageSpecificTrays::kWidth, nullptr);
}

// The tab image shift's view is for showing and printing only: a list
// stored back from it would lose what the shift hides for good.
PDTraysList DecodeStoredList(const PDCoreData& record) {
    PDTraysList list;
    PDDecodeToList(record.PageSpecificTrays.bytes, tCDPageSpecificTrays::kWidth, list, false);
    return list;
}

namespace {

// The folds that leave no room for per-page punching or stapling.
bool FoldStripsFinishing(ePDLFold fold) {
    switch (fold) {
        case ePDLFold_CenterFold:
        case ePDLFold_LetterFold:
        case ePDLFold_ZigZag:
        case ePDLFold_DoubleParallel:
        case ePDLFold_GateFold:
        case ePDLFold_MultiLetterFold:
        case ePDLFold_MultiCenterFold:
            return true;
        default:
            return false;
    }
}

// The folds after which no post-inserter sheet can be added.
bool FoldStripsInserter(ePDLFold fold) {
    return fold != ePDLFold_None && fold != ePDLFold_ZFold1 && fold != ePDLFold_ZFold2 &&
           fold != ePDLFold_MultiCenterFold;
}

// Corrects entry for the body settings of record and then as a whole.
// Returns true when it changed.
bool CorrectForBody(PDTraysEntry& entry, const PDCoreData& record, const PDInstallableOptions& units) {
    Correction c{entry, record, units};
    PDTrayData& d = entry.Data;
    const auto fold = static_cast<ePDLFold>(record.Fold.Get());
    const bool nUp = record.Nto1.Get() == ePDLNto1_True;

    // Finishing the body's own processing rules out
    if (FoldStripsFinishing(fold) || record.Stitch.Get() == ePDLStitch_True ||
        record.Trim.Get() == ePDLTrim_True || nUp) {
        if (d.Punch != 0) c.Set(d.Punch, 0, TraysEntryChange::Punch);
        if (d.Staple != 0) c.Set(d.Staple, 0, TraysEntryChange::Staple);
        if (d.FinishStapling != 0) c.Set(d.FinishStapling, 0, TraysEntryChange::Staple);
    }
    if ((FoldStripsInserter(fold) || nUp) && IsInserterTray(d.Source))
        c.Set(d.Source, ePDLPPSSource_Auto, TraysEntryChange::Tray);

    // The perfect binder takes its cover tray and does all finishing itself
    if (record.PerfectBindMode.Get() != ePDLPerfectBindMode_None) {
        if (PDConvertTray(static_cast<ePDLPerfectBindTray>(record.PerfectBindTray.Get())) ==
            PDConvertTray(static_cast<ePDLPPSSource>(d.Source)))
            c.Set(d.Source, ePDLPPSSource_Auto, TraysEntryChange::Tray);
        const bool punchNone = d.Punch == ePDLPPSPunch_None ||
                               (d.Punch == ePDLPPSPunch_SameAsBody && record.Punch.Get() == ePDLPunch_None);
        if (!punchNone) c.Set(d.Punch, ePDLPPSPunch_None, TraysEntryChange::Punch);
        const bool stapleNone = d.Staple == ePDLPPSStaple_None || (d.Staple == ePDLPPSStaple_SameAsBody &&
                                                                   record.Staple.Get() == ePDLStaple_None);
        if (!stapleNone) c.Set(d.Staple, ePDLPPSStaple_None, TraysEntryChange::Staple);
    }

    // Face-up output cannot be punched or stapled
    if (record.FaceUp.Get() == ePDLFaceUp_True) {
        if (IsFinishingKind(d.Punch)) c.Set(d.Punch, 0, TraysEntryChange::Punch);
        if (IsFinishingKind(d.Staple)) c.Set(d.Staple, 0, TraysEntryChange::Staple);
    }

    // A page punched at all is punched as the body is
    const auto bodyPunch = static_cast<ePDLPunch>(record.Punch.Get());
    if (bodyPunch != ePDLPunch_None && IsFinishingKind(d.Punch))
        c.Set(d.Punch, static_cast<uint8_t>(bodyPunch + 1), TraysEntryChange::Punch);

    // The post inserter's front cover replaces inserter sheets before the first page
    if (record.PIFrontCoverTray.Get() != ePDLPIFrontCoverTray_None &&
        d.PrintType == ePDLPPSPrintType_InsertBlankBeforeFstPage && IsInserterTray(d.Source))
        c.Set(d.Source, ePDLPPSSource_Auto, TraysEntryChange::Tray);

    c.Run(TraysEntryChange::All);
    return c.changed;
}

}  // namespace

bool CorrectStoredList(const PDCoreData& record, const PDInstallableOptions& units, PDTraysList& list) {
    list = DecodeStoredList(record);
    if (!ArePerPageSettingsGenerallyAllowed(record)) return false;

    // Each entry in order; a front cover replaces the sheets before the first page
    const bool frontCover = record.FrontCoverTray.Get() != ePDLFrontCoverTray_None;
    bool changed = false;
    for (auto entry = list.begin(); entry != list.end();) {
        changed = CorrectForBody(*entry, record, units) || changed;
        if (frontCover && entry->Data.PrintType == ePDLPPSPrintType_InsertBlankBeforeFstPage) {
            entry = list.erase(entry);
            changed = true;
            continue;
        }
        ++entry;
    }
    return changed;
}
