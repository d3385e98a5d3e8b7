// The rules of the page-specific trays list driven by bytes: the installed
// units, the body settings that the rules read, a list of entries with any
// byte values, an edited row and its candidate. After the rules every
// corrected entry must be allowed for the units and the body, the candidate
// must share no page with a row that keeps its pages, the rows that stay
// must fit into the field, and nothing may crash.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fuzz-support.h"
#include "settings/panels/panels-trays-entry-rules.h"

namespace {

// The most entries one input makes, and the most ranges of one entry.
constexpr std::size_t kMaxEntries = 24;
constexpr std::size_t kMaxRanges = 24;

bool Contains(const std::vector<uint8_t>& values, uint8_t value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Units with bytes near the values the printer reports (and now and then
// any byte).
PDInstallableOptions Units(FuzzedDataProvider& input) {
    const auto unit = [&input](uint8_t highest) {
        const uint8_t byte = input.ConsumeIntegral<uint8_t>();
        return byte > 0xF0 ? byte : static_cast<uint8_t>(byte % (highest + 1));
    };
    PDInstallableOptions units{};
    units.configured = 1;
    units.PaperSources = unit(4);
    units.MultiFolder = unit(2);
    units.Stacker = unit(1);
    units.SaddleStitcher = unit(1);
    units.Binder = unit(1);
    units.Stapler = unit(1);
    units.MultiHolePunch = unit(1);
    units.PostInserter = unit(1);
    return units;
}

// A value of the enumerated feature T picked by the input.
template <class T>
void Pick(PDCoreData& record, FuzzedDataProvider& input) {
    const uint32_t count = T::Descriptor().count;
    T::In(record).Set(static_cast<typename T::tCoreData>(input.ConsumeIntegral<uint8_t>() % count));
}

// The default record with the body settings that the rules read picked by
// the input, written directly: the rules must hold whatever the record says.
std::unique_ptr<PDCoreData> Record(FuzzedDataProvider& input) {
    auto record = std::make_unique<PDCoreData>();
    PDGetCoreDefaults(*record);
    Pick<tCDCollate>(*record, input);
    Pick<tCDFold>(*record, input);
    Pick<tCDBinding>(*record, input);
    Pick<tCDStitch>(*record, input);
    Pick<tCDTrim>(*record, input);
    Pick<tCDNto1>(*record, input);
    Pick<tCDPerfectBindMode>(*record, input);
    Pick<tCDPerfectBindTray>(*record, input);
    Pick<tCDFaceUp>(*record, input);
    Pick<tCDPunch>(*record, input);
    Pick<tCDStaple>(*record, input);
    Pick<tCDPIFrontCoverTray>(*record, input);
    Pick<tCDFrontCoverTray>(*record, input);
    Pick<tCDTabImageShift>(*record, input);
    return record;
}

// An entry with any byte values and a few page ranges.
PDTraysEntry Entry(FuzzedDataProvider& input) {
    PDTraysEntry entry;
    PDTrayData& d = entry.Data;
    d.PrintType = input.ConsumeIntegral<uint8_t>() % 7;
    d.Source = input.ConsumeIntegral<uint8_t>() % 16;
    d.MultipleInsertions = input.ConsumeIntegral<uint8_t>() % 24;
    d.Punch = input.ConsumeIntegral<uint8_t>() % 7;
    d.Staple = input.ConsumeIntegral<uint8_t>() % 7;
    d.FinishStapling = input.ConsumeIntegral<uint8_t>() % 3;
    d.PaperName = input.ConsumeRandomLengthString(input.ConsumeBool() ? 8 : 4000);
    const std::size_t ranges = input.ConsumeIntegralInRange<std::size_t>(0, kMaxRanges);
    for (std::size_t i = 0; i < ranges; ++i) {
        const uint16_t from = input.ConsumeIntegralInRange<uint16_t>(1, kPDMaxPage);
        const uint16_t span = input.ConsumeIntegralInRange<uint16_t>(0, input.ConsumeBool() ? 0 : 50);
        entry.Pages.emplace_back(from, static_cast<uint16_t>(std::min<unsigned>(from + span, kPDMaxPage)));
    }
    return entry;
}

// Stops the run unless entry keeps every rule of the units and of record.
void CheckAllowed(const PDTraysEntry& entry, const PDCoreData& record, const PDInstallableOptions& units) {
    const PDTrayData& d = entry.Data;
    const bool printKind = d.PrintType == 0 || d.PrintType == 3 || d.PrintType == 4;
    const bool insertKind = d.PrintType == 1 || d.PrintType == 2;
    const bool inserterTray = d.Source >= 9 && d.Source <= 13;
    TAVEL_FUZZ_CHECK(d.PrintType <= 5 && d.Source <= 13 && d.MultipleInsertions <= 21 && d.Punch <= 5 &&
                         d.Staple <= 5 && d.FinishStapling <= 1,
                     "every field holds a value of its list");

    // The units
    std::vector<uint8_t> trays;
    GetDisallowedTrays(units, trays);
    GetDisallowedInserterTrays(units, &trays);
    TAVEL_FUZZ_CHECK(!Contains(trays, d.Source), "the tray is installed");
    const bool holes = d.Punch >= 2;
    std::vector<uint8_t> punches;
    GetDisallowedPunches(units, punches);
    TAVEL_FUZZ_CHECK(!holes || (IsPunchAvailable(units) && !Contains(punches, d.Punch)),
                     "the punch is installed");
    const bool staple = d.Staple >= 2;
    std::vector<uint8_t> staples;
    GetDisallowedStaples(record, units, staples);
    TAVEL_FUZZ_CHECK(!staple || (IsStapleAvailable(units) && !Contains(staples, d.Staple)),
                     "the staple is installed and suits the binding");
    TAVEL_FUZZ_CHECK(IsStapleAvailable(units) || d.FinishStapling == 0,
                     "no finish stapling without a stapler");
    TAVEL_FUZZ_CHECK(AreMultipleInsertionsAvailable(units) || d.MultipleInsertions <= 1,
                     "several sheets only with an inserter");

    // The entry's own fields agree
    TAVEL_FUZZ_CHECK(!(inserterTray && printKind), "an inserter tray feeds blank sheets");
    TAVEL_FUZZ_CHECK(!(inserterTray && !d.PaperName.empty()), "an inserter tray has no paper name");
    TAVEL_FUZZ_CHECK(!printKind || d.MultipleInsertions == 0, "a printed page has no sheet count");
    TAVEL_FUZZ_CHECK(!insertKind || d.MultipleInsertions != 0, "a blank-sheet entry has sheets");
    TAVEL_FUZZ_CHECK(d.PrintType != 2 || entry.Pages.empty(), "sheets before the first page have no pages");
    TAVEL_FUZZ_CHECK(d.MultipleInsertions < 2 || d.Source >= 9 || d.PrintType == 5,
                     "several sheets come from an inserter tray");
}

// Every entry corrected as a whole keeps every rule, and a second
// correction finds nothing; a correction of one field never crashes.
void FuzzEntries(std::vector<PDTraysEntry>& entries, const PDCoreData& record,
                 const PDInstallableOptions& units, FuzzedDataProvider& input) {
    for (PDTraysEntry& entry : entries) {
        PDTraysEntry single = entry;
        const auto change = static_cast<TraysEntryChange>(input.ConsumeIntegralInRange<uint8_t>(1, 8));
        CorrectEntry(single, change, record, units);
        CorrectEntry(entry, TraysEntryChange::All, record, units);
        CheckAllowed(entry, record, units);
        PDTraysEntry again = entry;
        TAVEL_FUZZ_CHECK(!CorrectEntry(again, TraysEntryChange::All, record, units),
                         "a corrected entry needs no second correction");
    }
}

// The rows with an edited row and a candidate: the candidate shares no page
// it may not share with a row that stays, and the rows that stay fit.
void FuzzRows(const std::vector<PDTraysEntry>& entries, const PDCoreData& record,
              const PDInstallableOptions& units, FuzzedDataProvider& input) {
    std::vector<const PDTraysEntry*> rows;
    for (const PDTraysEntry& entry : entries)
        rows.push_back(input.ConsumeIntegral<uint8_t>() < 16 ? nullptr : &entry);
    const std::size_t edited = input.ConsumeIntegralInRange<std::size_t>(0, rows.size());
    const bool withCandidate = input.ConsumeBool();
    PDTraysEntry candidate = Entry(input);
    const std::vector<TraysRowState> states =
        ValidateRows(record, units, rows, edited, withCandidate ? &candidate : nullptr);
    TAVEL_FUZZ_CHECK(states.size() == rows.size(), "every row has a state");

    // What each row would store
    PDTraysList stored;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const TraysRowState state = states[row];
        const bool stays = state == TraysRowState::RowValid || state == TraysRowState::RowLosesPages ||
                           state == TraysRowState::RowTooManyRanges;
        if (!stays) continue;
        TAVEL_FUZZ_CHECK(rows[row] || (withCandidate && row == edited),
                         "a row without an entry is not stored");
        if (withCandidate && row == edited) {
            stored.push_back(candidate);
            continue;
        }
        PDTraysEntry copy = *rows[row];
        if (withCandidate) {
            const bool apart = ConflictRemainder(candidate, *rows[row], copy.Pages);
            TAVEL_FUZZ_CHECK(state != TraysRowState::RowLosesPages || !apart,
                             "a row loses pages only in a conflict");
            TAVEL_FUZZ_CHECK(state != TraysRowState::RowValid || apart, "a valid row keeps its pages");
            PDPageRangeList left;
            TAVEL_FUZZ_CHECK(ConflictRemainder(candidate, copy, left), "no page is claimed twice");
        }
        stored.push_back(copy);
    }
    auto field = std::make_unique<unsigned char[]>(tCDPageSpecificTrays::kWidth);
    std::memset(field.get(), 0, tCDPageSpecificTrays::kWidth);
    TAVEL_FUZZ_CHECK(PDEncodeFromList(stored, field.get(), tCDPageSpecificTrays::kWidth, nullptr),
                     "the rows that stay fit into the field");
}

// The stored list corrected for the body and the units: every entry keeps
// every rule, and no front cover leaves sheets before the first page.
void FuzzStoredList(const std::vector<PDTraysEntry>& entries, PDCoreData& record,
                    const PDInstallableOptions& units) {
    PDTraysList list(entries.begin(), entries.end());
    std::memset(record.PageSpecificTrays.bytes, 0, tCDPageSpecificTrays::kWidth);
    PDEncodeFromList(list, record.PageSpecificTrays.bytes, tCDPageSpecificTrays::kWidth, nullptr);

    PDTraysList corrected;
    const bool changed = CorrectStoredList(record, units, corrected);
    if (!ArePerPageSettingsGenerallyAllowed(record)) {
        TAVEL_FUZZ_CHECK(!changed, "a record without per-page settings keeps its list");
        return;
    }
    for (const PDTraysEntry& entry : corrected) {
        CheckAllowed(entry, record, units);
        TAVEL_FUZZ_CHECK(record.FrontCoverTray.Get() == ePDLFrontCoverTray_None || entry.Data.PrintType != 2,
                         "a front cover replaces the sheets before the first page");
        if (record.FaceUp.Get() == ePDLFaceUp_True)
            TAVEL_FUZZ_CHECK(entry.Data.Punch < 2 && entry.Data.Staple < 2, "face-up output is not finished");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const PDInstallableOptions units = Units(input);
    std::unique_ptr<PDCoreData> record = Record(input);

    std::vector<PDTraysEntry> entries;
    const std::size_t count = input.ConsumeIntegralInRange<std::size_t>(0, kMaxEntries);
    for (std::size_t i = 0; i < count && input.remaining_bytes() > 0; ++i) entries.push_back(Entry(input));

    FuzzStoredList(entries, *record, units);
    FuzzRows(entries, *record, units, input);
    FuzzEntries(entries, *record, units, input);
    FuzzRows(entries, *record, units, input);
    return 0;
}
