// The printer's tables of tone curves, paper names, custom papers and
// screens.
#include "settings/device/device-tables.h"

#include <cstring>

#include "record/record-descriptors.h"
#include "record/record-paper.h"
#include "record/record-utf8.h"
#include "settings/device/device-codes.h"
#include "settings/device/device-oids.h"
#include "settings/device/device-snmp.h"

namespace {

// ---- Local helpers ------------------------------------------------------------

std::string Cell(const char* column, unsigned row) { return MakeIndexedOid(column, std::to_string(row)); }

// The common start of the list queries: a host that answers its
// configuration word; a silent one is recorded as failed.
bool PrinterAnswers(const std::string& host, const std::string& community) {
    if (host.empty()) return false;
    int32_t configWord = 0;
    if (SnmpGetInt(host, kOidConfigurationWord, configWord, community)) return true;
    // SnmpGetInt also fails when the answer is no INTEGER, yet records such a host as reachable.
    // This call comes after its guard has gone, so the failure recorded here is the one that
    // stays.
    MarkHostResult(host, false);
    return false;
}

// Reads one text column for rows 1 to rows into results.
void ReadTextColumn(const std::string& host, const char* column, unsigned rows, uint32_t maxLength,
                    SnmpResultList& results, const std::string& community) {
    std::vector<SnmpRequestItem> items;
    for (unsigned row = 1; row <= rows; ++row) items.push_back(MakeColumnItem(column, row, maxLength));
    // The outcome is not passed on: whatever arrived is in results, and a row that got no answer
    // later reads as an empty text.
    SnmpGetBatched(host, items, results, community);
}

// The text of a row, empty when it has none.
std::string RowText(const char* column, unsigned row, const SnmpResultList& results, uint32_t maxLength) {
    // A missing cell and one that is not an octet string both come back as empty, so callers need
    // only test for an empty text.
    std::string text;
    if (!FindVbString(Cell(column, row), results, maxLength, text)) text.clear();
    return text;
}

// Reads the integer columns of every row whose name (in results) is not
// empty into results, the columns in the given order per row.
void ReadIntegerColumnsOfNamedRows(const std::string& host, const char* nameColumn, unsigned rows,
                                   const std::vector<const char*>& columns, SnmpResultList& results,
                                   const std::string& community) {
    // The names must be in results before this runs. The list is read in full to build the items
    // and only then appended to by the request.
    std::vector<SnmpRequestItem> items;
    for (unsigned row = 1; row <= rows; ++row) {
        // Unnamed rows cost no traffic: with names in rows 1 and 4 and five columns, ten items are
        // requested. With no names at all the item list is empty and nothing is sent.
        if (RowText(nameColumn, row, results, kShortTextCellLength).empty()) continue;
        for (const char* column : columns) items.push_back(MakeColumnItem(column, row, kIntegerCellLength));
    }
    SnmpGetBatched(host, items, results, community);
}

// ---- Paper names ----------------------------------------------------------------

// Starting values of a paper's media: "not reported", which become NoSet.
constexpr int32_t kTypeUnreported = 8;
constexpr int32_t kWeightUnreported = 11;
constexpr int32_t kColorUnreported = 7;
constexpr int32_t kPrepunchedUnreported = 2;

// The media of one named paper from its cells.
void ReadPaperMedia(unsigned row, const SnmpResultList& results, DevicePaperName& paper) {
    // The slots are type, weight, color and prepunched, in the same order as paper.media and the
    // unreported array below.
    int32_t media[4] = {kTypeUnreported, kWeightUnreported, kColorUnreported, kPrepunchedUnreported};
    int32_t code = 0;
    uint8_t value = 0;
    // Only the low 16 bits are kept, so 70000 becomes 4464 and -1 becomes 65535. Without the cell
    // the id stays as the caller set it, which is 0 for a fresh entry.
    if (FindVbInt(Cell(kOidPaperId, row), results, code)) paper.id = static_cast<uint16_t>(code & 0xFFFF);
    if (FindVbInt(Cell(kOidPaperMediaType, row), results, code)) {
        // A code without a mapping is treated like a missing cell: the slot goes back to its
        // starting value and ends as 0. The three slots below follow the same rule.
        media[0] = MediaTypeForCode(code, value) ? value : kTypeUnreported;
    }
    if (FindVbInt(Cell(kOidPaperWeight, row), results, code)) {
        media[1] = MediaWeightForCode(code, value) ? value : kWeightUnreported;
    }
    if (FindVbInt(Cell(kOidPaperColor, row), results, code)) {
        media[2] = MediaColorForCode(code, value) ? value : kColorUnreported;
    }
    if (FindVbInt(Cell(kOidPaperPrepunched, row), results, code)) {
        media[3] = MediaPrepunchedForCode(code, value) ? value : kPrepunchedUnreported;
    }
    const int32_t unreported[4] = {kTypeUnreported, kWeightUnreported, kColorUnreported, kPrepunchedUnreported};
    // Each slot is compared with its own starting value only. A weight still at 11 becomes 0,
    // while a weight of 8 stays 8 although 8 is the starting value for the type.
    for (int i = 0; i < 4; ++i) paper.media[i] = static_cast<uint32_t>(media[i] == unreported[i] ? 0 : media[i]);
}

bool HasPaperNamed(const std::vector<DevicePaperName>& papers, const char* name) {
    for (const DevicePaperName& paper : papers) {
        // The comparison is bounded by the field's size, so it stays inside the array even if a
        // name fills it without a terminator.
        if (std::strncmp(paper.name, name, sizeof paper.name) == 0) return true;
    }
    return false;
}

// ---- Screens ------------------------------------------------------------------------

// Reads one screen row into the entry its kind selects.
void ReadScreenRow(unsigned row, const SnmpResultList& results, DeviceScreenSettings& screens) {
    int32_t entryKind = 0;
    // Without an entry kind there is no telling which entry the row belongs to, so its other cells
    // are ignored.
    if (!FindVbInt(Cell(kOidScreenEntryKind, row), results, entryKind)) return;
    DeviceScreenEntry* entry = nullptr;
    uint8_t* valid = nullptr;
    // Kind 6 selects a and kind 8 selects b; a row of any other kind changes nothing. If two rows
    // share a kind, the later one writes over the same entry.
    if (entryKind == 6) {
        entry = &screens.a;
        valid = &screens.aValid;
    } else if (entryKind == 8) {
        entry = &screens.b;
        valid = &screens.bValid;
    } else {
        return;
    }
    *valid = 1;

    int32_t kind = 0;
    int32_t subKind = 0;
    // Presence is passed along with each code, so that ScreeningForCodes can tell a missing cell
    // from one that holds 0.
    const bool hasKind = FindVbInt(Cell(kOidScreenKind, row), results, kind);
    const bool hasSubKind = FindVbInt(Cell(kOidScreenSubKind, row), results, subKind);
    uint8_t value = 0;
    if (ScreeningForCodes(hasKind, kind, hasSubKind, subKind, value)) entry->screening = value;
    int32_t number = 0;
    if (FindVbInt(Cell(kOidScreenFrequency, row), results, number)) entry->frequency = NearestScreenFreq(number);
    // The lookup runs only once the cell was found; otherwise number would still hold the
    // frequency read just before. An unknown code leaves dot as it was.
    if (FindVbInt(Cell(kOidScreenDot, row), results, number) && ScreenDotForCode(number, value)) entry->dot = value;
    if (FindVbInt(Cell(kOidScreenAngle, row), results, number)) entry->angle = NearestScreenAngle(number);
    const std::string curve = RowText(kOidScreenToneCurve, row, results, kLongTextCellLength);
    // An empty or missing name leaves the entry's tone curve untouched instead of clearing it.
    if (!curve.empty()) PDutf8cpy_s(entry->toneCurve, curve.c_str(), sizeof entry->toneCurve);
}

}  // namespace

// ---- Queries --------------------------------------------------------------------------

bool QueryToneCurveNames(const std::string& host, std::vector<ToneCurveName>& names, const std::string& community) {
    // One small GET comes first, so a silent printer costs a single request and not a whole column
    // of cells.
    if (!PrinterAnswers(host, community)) return false;
    SnmpResultList results;
    ReadTextColumn(host, kOidToneCurveName, kToneCurveRows, kLongTextCellLength, results, community);
    ToneCurvesFromResults(results, names);
    // True means that the printer answered the first query; the list may still be empty when no
    // names could be read.
    return true;
}

void ToneCurvesFromResults(const SnmpResultList& results, std::vector<ToneCurveName>& names) {
    names.clear();
    for (unsigned row = 1; row <= kToneCurveRows; ++row) {
        ToneCurveName name{};
        const std::string text = RowText(kOidToneCurveName, row, results, kLongTextCellLength);
        PDutf8cpy_s(name.name, text.c_str(), sizeof name.name);
        // The test is on the stored copy, after the conversion. Empty rows leave no gap, so a
        // position in names does not give the table row.
        if (name.name[0] != '\0') names.push_back(name);
    }
}

bool QueryDevicePaperTable(const std::string& host, std::vector<DevicePaperName>& papers, const std::string& community) {
    if (!PrinterAnswers(host, community)) return false;
    SnmpResultList results;
    ReadTextColumn(host, kOidPaperName, kPaperNameRows, kShortTextCellLength, results, community);
    // This has to follow the name column, because it picks its rows by the names already in
    // results. Both reads append to the one list, which is then evaluated as a whole.
    ReadIntegerColumnsOfNamedRows(host, kOidPaperName, kPaperNameRows,
                                  {kOidPaperId, kOidPaperMediaType, kOidPaperWeight, kOidPaperColor, kOidPaperPrepunched},
                                  results, community);
    PaperNamesFromResults(results, papers);
    return true;
}

void PaperNamesFromResults(const SnmpResultList& results, std::vector<DevicePaperName>& papers) {
    papers.clear();
    for (unsigned row = 1; row <= kPaperNameRows; ++row) {
        DevicePaperName paper{};
        const std::string name = RowText(kOidPaperName, row, results, kShortTextCellLength);
        PDutf8cpy_s(paper.name, name.c_str(), sizeof paper.name);
        // Skipped before the media are read, since the integer columns were requested for named
        // rows only.
        if (paper.name[0] == '\0') continue;
        ReadPaperMedia(row, results, paper);
        // The first row with a given name wins; a later row of that name is dropped together with
        // its id and media.
        if (!HasPaperNamed(papers, paper.name)) papers.push_back(paper);
    }
}

bool QueryDeviceCustomPapers(const std::string& host, std::list<PDPageSizeData>& papers, const std::string& community) {
    if (!PrinterAnswers(host, community)) return false;
    SnmpResultList results;
    ReadTextColumn(host, kOidCustomPaperName, kCustomPaperRows, kShortTextCellLength, results, community);
    ReadIntegerColumnsOfNamedRows(host, kOidCustomPaperName, kCustomPaperRows,
                                  {kOidCustomPaperHeight, kOidCustomPaperWidth}, results, community);
    CustomPapersFromResults(results, papers);
    return true;
}

void CustomPapersFromResults(const SnmpResultList& results, std::list<PDPageSizeData>& papers) {
    papers.clear();
    for (unsigned row = 1; row <= kCustomPaperRows; ++row) {
        PDPageSizeData paper{};
        paper.fromEngine = 1;
        paper.pageSize = ePDLPageSize_Custom;
        const std::string name = RowText(kOidCustomPaperName, row, results, kShortTextCellLength);
        PDutf8cpy_s(paper.name, name.c_str(), sizeof paper.name);
        if (paper.name[0] == '\0') continue;

        // Sizes in micrometres; a negative size counts as none.
        int32_t height = 0;
        int32_t width = 0;
        // FindVbInt may have stored a negative number, so both cases reset to 0. Cast to unsigned
        // long as it is, -1 would turn into a huge size.
        if (!FindVbInt(Cell(kOidCustomPaperHeight, row), results, height) || height < 0) height = 0;
        if (!FindVbInt(Cell(kOidCustomPaperWidth, row), results, width) || width < 0) width = 0;
        paper.height = static_cast<uint32_t>(PDConvertFactor(static_cast<unsigned long>(height), 1000, 1000));
        paper.width = static_cast<uint32_t>(PDConvertFactor(static_cast<unsigned long>(width), 1000, 1000));
        // Both sizes are needed: a row with a height of 297000 but no width cell is left out.
        // Papers of equal name are all kept here, unlike in PaperNamesFromResults.
        if (paper.height != 0 && paper.width != 0) papers.push_back(paper);
    }
}

bool QueryDeviceScreenTable(const std::string& host, DeviceScreenSettings& screens, const std::string& community) {
    // No configuration word is asked for first, unlike in the other queries; SnmpGetBatched itself
    // skips a host that failed recently.
    if (host.empty()) return false;
    std::vector<SnmpRequestItem> items;
    for (unsigned row = 1; row <= kScreenRows; ++row) {
        // Six integer cells and one text per row make seven items for each row, whether or not the
        // printer uses that row.
        for (const char* column : {kOidScreenEntryKind, kOidScreenKind, kOidScreenSubKind, kOidScreenFrequency,
                                   kOidScreenDot, kOidScreenAngle}) {
            items.push_back(MakeColumnItem(column, row, kIntegerCellLength));
        }
        items.push_back(MakeColumnItem(kOidScreenToneCurve, row, kLongTextCellLength));
    }
    SnmpResultList results;
    // The result is left aside on purpose of partial answers: batches that came back before a
    // timeout are still in results, and the rows found there decide the return value.
    SnmpGetBatched(host, items, results, community);
    return ScreensFromResults(results, screens);
}

bool ScreensFromResults(const SnmpResultList& results, DeviceScreenSettings& screens) {
    // Only the flags are reset. The entries keep the caller's values wherever no usable cell
    // arrives, so an entry should be read only when its flag is set.
    screens.aValid = 0;
    screens.bValid = 0;
    for (unsigned row = 1; row <= kScreenRows; ++row) ReadScreenRow(row, results, screens);
    return screens.aValid || screens.bValid;
}
