// The paper list of the page-size and target-paper choices, the page-size
// text beside the previews, and the printer's paper names and tone curves.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "settings/model/model-language.h"
#include "settings/model/model-state.h"
#include "settings/model/model-paper-order.h"
#include "record/record-paper.h"
#include "record/record-utf8.h"
#include "settings/model/model-config-file.h"

namespace {

const wxString kLastPaperNamesKey = kConfigKeyLastPaperNames;
const wxString kLastToneCurvesKey = kConfigKeyLastToneCurves;

constexpr int32_t kTextCustom = 518;
constexpr int32_t kTextCentimetre = 538;
constexpr int32_t kTextInch = 376;

// The records remembered under key, when the entry exists and decodes to a
// whole number of records; each record's last name byte is forced to 0.
// False when there is no entry.
template <class Record>
bool ReadRememberedRecords(const wxString& key, std::size_t nameEnd, std::vector<Record>& records) {
    // The nameEnd argument is the offset of the name's last byte within the record.
    wxString text;
    if (!GetAppConfig()->Read(key, &text)) return false;
    std::vector<unsigned char> bytes(text.length() + 1);
    const std::size_t count = Base64StringToBytes(text, bytes.data(), bytes.size());
    // A broken entry still answers true and leaves the list empty, so the getters below return an
    // empty list and do not query the printer.
    if (count % sizeof(Record) != 0) return true;
    for (std::size_t at = 0; at < count; at += sizeof(Record)) {
        Record record;
        // Copied out byte by byte, since the decoded buffer need not be aligned for Record.
        std::memcpy(&record, bytes.data() + at, sizeof record);
        reinterpret_cast<unsigned char*>(&record)[nameEnd] = 0;
        records.push_back(record);
    }
    return true;
}

template <class Record>
void RememberRecords(const wxString& key, const std::vector<Record>& records) {
    // The raw bytes of the records are the stored format. Changing the layout of a record type
    // changes how existing entries are read, and only a size that no longer divides evenly is
    // noticed on reading.
    GetAppConfig()->Write(key, BytesToBase64String(records.data(), records.size() * sizeof(Record)));
}

}  // namespace

// ---------------------------------------------------------------------------
// The paper list.
// ---------------------------------------------------------------------------

const std::list<PDPageSizeData>& PrinterDriverState::GetPaperList() {
    // The list is built on first use and kept until ReloadPaperList or RebuildPaperList clears it.
    // Clearing also ends the pointers that FindPaperOfPageSize has given out.
    if (!paperList_.empty()) return paperList_;
    const bool supplied = connected_ && FetchPrintDialogPapers(paperList_);
    ReadUserCustomPapers(paperList_);
    // The default papers come in only when the print dialog supplied none, either because there is
    // no connection or because the fetch failed.
    if (!supplied) BuildDefaultPaperList(paperList_);
    // Being stable, the sort leaves papers that PaperListLess ranks equal in the order they were
    // put in.
    paperList_.sort(PaperListLess);  // std::list::sort is stable
    return paperList_;
}

void PrinterDriverState::BuildDefaultPaperList(std::list<PDPageSizeData>& list) const {
    for (uint32_t i = 0; i < sPDLPageSize.count; ++i) {
        PDPageSizeData paper;
        std::memset(&paper, 0, sizeof paper);
        // The position in the page-size table is itself the page-size value, which is how
        // FindPaperOfPageSize and RebuildPaperList find the paper again.
        paper.pageSize = i;
        unsigned int width = 0, height = 0;
        PDGetPaperSizeExtensions(static_cast<ePDLPageSize>(i), width, height, 1000);
        paper.width = width;
        paper.height = height;
        PDutf8cpy_s(paper.name, GetText(static_cast<int32_t>(sPDLPageSize.ValueText(i))).utf8_str(),
                    sizeof paper.name);
        list.push_back(paper);
    }
}

void PrinterDriverState::ReloadPaperList() {
    // Only cleared here: the next GetPaperList call, for instance from a listener told below,
    // builds the list anew.
    paperList_.clear();
    ApplyChangeList({{&record_.PageSize}, {&record_.TargetPaperSize}});
}

void PrinterDriverState::RebuildPaperList() {
    // The paper the page setup names, by what stays across languages: the
    // standard size's index, or the custom paper's own name.
    const PDPageSizeData* named = nullptr;
    // This search must run before the list is cleared, while the old names still match the one in
    // pageSetup_. When several papers share the name, the last one counts.
    for (const PDPageSizeData& paper : paperList_)
        if (std::strncmp(paper.name, pageSetup_.name, sizeof paper.name) == 0) named = &paper;
    const bool standard = named && named->pageSize != ePDLPageSize_Custom;
    // The index is copied because named points into the list that is cleared next.
    const uint32_t pageSize = standard ? named->pageSize : 0;

    paperList_.clear();
    if (standard)
        for (const PDPageSizeData& paper : GetPaperList())
            if (paper.pageSize == pageSize) {
                // Takes over the same size under its new name. A custom paper skips this step, as
                // its name does not depend on the language.
                pageSetup_.Convert(&paper);
                break;
            }
    ApplyChangeList({{&record_.PageSize}, {&record_.TargetPaperSize}});
}

const PDPageSizeData* PrinterDriverState::FindPaperOfPageSize(uint32_t pageSize) {
    const std::list<PDPageSizeData>& papers = GetPaperList();
    auto paper = std::find_if(papers.begin(), papers.end(),
                              [&](const PDPageSizeData& p) { return p.pageSize == pageSize; });
    // The pointer leads into paperList_ and lasts only until that list is cleared. When several
    // papers share a page size, the first in sorted order is found.
    return paper == papers.end() ? nullptr : &*paper;
}

void PrinterDriverState::SetPageSetupFromRecord() {
    const uint8_t pageSize = record_.PageSize.Get();
    // The custom page size does not single out one paper, since every custom paper may share it,
    // so the page setup is left alone.
    if (pageSize == ePDLPageSize_Custom) return;
    pageSetup_.Convert(FindPaperOfPageSize(pageSize));
}

// ---------------------------------------------------------------------------
// Page-size text.
// ---------------------------------------------------------------------------

wxString PrinterDriverState::GetPageSizeText(const PDCoreData* record, int kind) {
    // A null record means the application's own settings. The kind selects the parts: 0 gives name
    // and size on two lines, 1 the name alone, 2 the size alone.
    const PDCoreData& r = record ? *record : record_;
    const PDFinalPageSize final = PDGetFinalPageSize(r);
    uint32_t width = final.width;
    uint32_t height = final.height;
    wxString text;

    // The name: the paper list's for a standard size, the custom paper's own
    // where the record says it is a named one.
    if (kind == 0 || kind == 1) {
        wxString name = GetText(kTextCustom);
        if (final.pageSize == ePDLPageSize_Custom) {
            const bool namedTarget = r.TargetPaperSize.Get() == ePDLTargetPaperSize_Custom &&
                                     r.TargetPaperSizeType.Get() == 1;
            const bool namedPage = r.PageSize.Get() == ePDLPageSize_Custom && r.TargetPaperSize.Get() == 0 &&
                                   r.Layout.Get() == 0 && r.PageSizeType.Get() == 1;
            // A custom size reads as the general custom text unless the record marks the paper as
            // named (type 1) and the name is not empty. The page's own name counts only while no
            // target paper size and no layout is set.
            if (final.name[0] != 0 && (namedTarget || namedPage)) name = wxString::FromUTF8(final.name);
        } else {
            if (const PDPageSizeData* paper = FindPaperOfPageSize(final.pageSize)) {
                // The length is bounded by the field, so a name that fills it without a closing 0
                // is not read past its end. The listed paper's measures also replace those worked
                // out from the record.
                name = wxString::FromUTF8(paper->name, strnlen(paper->name, sizeof paper->name));
                width = paper->width;
                height = paper->height;
            }
        }
        text << name;
        if (kind == 0) text << "\n";
    }

    // The size, in the user's unit.
    if (kind == 0 || kind == 2) {
        char size[64] = {};
        if (Metric == 0) {
            // Widths and heights are in thousandths of a millimetre, so 10000 make a centimetre
            // and 25400 an inch. A paper of 210000 by 297000 reads 21.0x29.7 here and 8.27x11.69
            // in inches. Any other Metric value adds no size.
            std::snprintf(size, sizeof size, "%.1fx%.1f ", width / 10000.0, height / 10000.0);
            text << wxString(size) << GetText(kTextCentimetre);
        } else if (Metric == 1) {
            std::snprintf(size, sizeof size, "%.2fx%.2f ", width / 25400.0, height / 25400.0);
            text << wxString(size) << GetText(kTextInch);
        }
    }
    return text;
}

void PrinterDriverState::GetPageSizeFeatures(const PDCoreData& record, std::vector<const void*>& fields) {
    // These are addresses within the given record, appended to what fields already holds.
    // Listeners are matched by address, so for notifications the record must be the application's
    // own, not a copy.
    fields.insert(fields.end(), {&record.PageSize, &record.CustomPageSizeWidth, &record.CustomPageSizeHeight,
                                 &record.PageSizeName, &record.PageSizeType, &record.TargetPaperSize,
                                 &record.CustomTargetPaperSizeWidth, &record.CustomTargetPaperSizeHeight,
                                 &record.TargetPaperSizeName, &record.TargetPaperSizeType, &record.Layout,
                                 &record.NUpCount, &record.Orientation, &record.Binding});
}

// ---------------------------------------------------------------------------
// Device lists.
// ---------------------------------------------------------------------------

bool PrinterDriverState::QueryToneCurves() {
    const bool answered = queries_.QueryToneCurveNames(printerHost_, toneCurves_);
    // Written whether or not the printer answered, so an entry exists afterwards and GetToneCurves
    // reads that instead of querying again.
    RememberRecords(kLastToneCurvesKey, toneCurves_);
    ApplyChangeList({{&record_.ToneCurve}});
    return answered;
}

const std::vector<ToneCurveName>& PrinterDriverState::GetToneCurves() {
    // Three sources in turn: the list in memory, the remembered entry, then the printer. The
    // printer is asked only when no entry exists.
    if (toneCurves_.empty() &&
        !ReadRememberedRecords(kLastToneCurvesKey, sizeof(ToneCurveName) - 1, toneCurves_))
        QueryToneCurves();
    return toneCurves_;
}

void PrinterDriverState::WritePaperNames() { RememberRecords(kLastPaperNamesKey, devicePaperNames_); }

void PrinterDriverState::NotifyPaperNameFields() {
    ApplyChangeList({{&record_.InputSlotPaperName},
                     {&record_.PerfectBindPaperName},
                     {&record_.FrontCoverPaperName},
                     {&record_.BackCoverPaperName}});
}

bool PrinterDriverState::QueryPaperNames() {
    // Papers the user hid stay hidden across a new answer.
    const std::vector<DevicePaperName> before = devicePaperNames_;
    const bool answered = queries_.QueryDevicePaperTable(printerHost_, devicePaperNames_);
    // Names are compared over the whole field, including the bytes after the closing 0. A paper
    // that was not in the old list keeps the hidden flag it arrived with.
    for (DevicePaperName& paper : devicePaperNames_)
        for (const DevicePaperName& old : before)
            if (std::memcmp(paper.name, old.name, sizeof paper.name) == 0) paper.hidden = old.hidden;
    WritePaperNames();
    NotifyPaperNameFields();
    return answered;
}

const std::vector<DevicePaperName>& PrinterDriverState::GetPaperNames() {
    if (devicePaperNames_.empty() &&
        !ReadRememberedRecords(kLastPaperNamesKey, offsetof(DevicePaperName, name) + sizeof(DevicePaperName::name) - 1,
                               devicePaperNames_))
        QueryPaperNames();
    return devicePaperNames_;
}

void PrinterDriverState::SetPaperNameEnabled(const char* name, bool enabled) {
    // Filled with zeros because the comparison below covers the whole field. Copying at most one
    // byte less than the field keeps the closing 0, and a null name becomes the empty name.
    char wanted[sizeof(DevicePaperName::name)] = {};
    if (name) std::strncpy(wanted, name, sizeof wanted - 1);
    for (DevicePaperName& paper : devicePaperNames_) {
        if (std::memcmp(paper.name, wanted, sizeof wanted) != 0) continue;
        const uint8_t hidden = enabled ? 0 : 1;
        // An unchanged flag ends the call without writing the configuration or starting a
        // notification pass.
        if (paper.hidden == hidden) return;
        paper.hidden = hidden;
        WritePaperNames();
        NotifyPaperNameFields();
        return;
    }
}
