// The page setup record and its application to the settings record.
#include "constraints/constraints-page-setup.h"

#include <cstring>
#include <list>
#include <optional>

#include "constraints/constraints-custom-papers.h"
#include "record/record-paper.h"
#include "record/record-utf8.h"

namespace {

// The custom size's index, which has no table row.
constexpr uint32_t kCustomPageSize = ePDLPageSize_Custom;

// The page setup's paper feed when no input slot of the driver matches.
constexpr uint32_t kNoPaperFeed = 9;

// The page setup's orientation when the print system gives none.
constexpr uint32_t kNoOrientation = 2;

// A fixed name field as text, up to its first zero byte; nothing beyond the
// field is read even when it holds no zero byte.
std::string NameOf(const char* field) { return std::string(field, ::strnlen(field, kPDPaperNameSize)); }

// The low byte of a page-setup number, as the record's 8-bit fields take it.
uint8_t LowByte(uint32_t v) { return static_cast<uint8_t>(v & 0xFFu); }

// Distance between two lengths.
unsigned long Distance(unsigned long a, unsigned long b) { return a > b ? a - b : b - a; }

// ---- Steps of PlatformData2CoreData -----------------------------------------

// Each step calls the public setters with the page setup's own debug
// selector, so every rule runs and every change is reported.
struct PageSetupTarget {
    PDCoreData& record;
    const PDInstallableOptions* opts;
    ConstrainedChanges* changes;

    template <class T>
    void Set(typename T::tConstParameter value) const {
        ConstrainedSet<T>(record, value, changes, opts, eConstrainedSetDebug_PageSetup);
    }
};

void ApplyInputSlot(const PageSetupTarget& t, const PDPlatformData& setup, eInputSlotHandling handling) {
    if (handling != eInputSlotHandling_Apply || setup.paperFeed == kNoPaperFeed) return;
    const uint8_t slot = LowByte(setup.paperFeed);
    if (t.record.InputSlot.Get() != slot) t.Set<tCDInputSlot>(slot);
}

void ApplyOrientation(const PageSetupTarget& t, const PDPlatformData& setup) {
    if (setup.orientation == kNoOrientation) return;
    const uint8_t orientation = LowByte(setup.orientation);
    if (t.record.Orientation.Get() != orientation) t.Set<tCDOrientation>(orientation);
}

// A standard paper: the size without custom lengths, no name, no engine paper.
void ApplyStandardPaper(const PageSetupTarget& t, const PDPlatformData& setup) {
    const uint8_t pageSize = LowByte(setup.pageSize);
    const PDCoreData& r = t.record;
    if (r.CustomPageSizeWidth.Get() != 0 || r.CustomPageSizeHeight.Get() != 0 ||
        r.PageSize.Get() != pageSize) {
        t.Set<tCDPageSize>(pageSize);
        t.Set<tCDCustomPageSizeWidth>(0);
        t.Set<tCDCustomPageSizeHeight>(0);
    }
    t.Set<tCDPageSizeName>("");
    t.Set<tCDPageSizeType>(ePDLPageSizeType_NotFromEngine);
}

// Whether the custom papers in the file at path list the page setup's paper
// as an engine paper; nothing when the file cannot be read.
std::optional<ePDLPageSizeType> CustomPaperType(const PDPlatformData& setup, const std::string& path) {
    const std::optional<PDPlistValue> root = CreateCustomPaperListDictionary(path);
    const auto* dict = root ? root->As<PDPlistDict>() : nullptr;
    if (!dict) return std::nullopt;

    std::list<PDPageSizeData> papers;
    AppendCustomPaperSizes(*dict, papers);
    for (const PDPageSizeData& paper : papers) {
        if (!setup.IsPageSizeEqual(&paper)) continue;
        return paper.fromEngine ? ePDLPageSizeType_FromEngine : ePDLPageSizeType_NotFromEngine;
    }
    return ePDLPageSizeType_NotFromEngine;
}

// A custom paper: its lengths and name, and whether the printer engine owns
// it. The filter runs as a user without custom papers; there the record's
// own answer is kept instead of being overwritten with "not from engine".
void ApplyCustomPaper(const PageSetupTarget& t, const PDPlatformData& setup,
                      const std::string& customPapersPath) {
    // Lengths in the record's unit.
    const auto width =
        static_cast<uint32_t>(PDConvertFactor(static_cast<unsigned long>(setup.width), 1000ul,
                                              static_cast<unsigned long>(sPDLCustomPageSizeWidth.divisor)));
    const auto height =
        static_cast<uint32_t>(PDConvertFactor(static_cast<unsigned long>(setup.height), 1000ul,
                                              static_cast<unsigned long>(sPDLCustomPageSizeHeight.divisor)));

    // The size, unless the record holds it already.
    const PDCoreData& r = t.record;
    if (r.CustomPageSizeWidth.Get() != width || r.CustomPageSizeHeight.Get() != height ||
        r.PageSize.Get() != kCustomPageSize) {
        t.Set<tCDCustomPageSizeWidth>(width);
        t.Set<tCDCustomPageSizeHeight>(height);
        t.Set<tCDPageSize>(static_cast<uint8_t>(kCustomPageSize));
    }

    // The name, cut only between whole characters.
    char name[kPDPaperNameSize];
    PDutf8cpy_s(name, NameOf(setup.name).c_str(), sizeof name);
    t.Set<tCDPageSizeName>(name);

    // Engine paper or not, as far as the custom papers tell.
    const std::optional<ePDLPageSizeType> type = CustomPaperType(setup, customPapersPath);
    if (type) t.Set<tCDPageSizeType>(static_cast<uint8_t>(*type));
}

}  // namespace

// ---------------------------------------------------------------------------
// PDPlatformData.
// ---------------------------------------------------------------------------

PDPlatformData::PDPlatformData() { Init(); }

PDPlatformData::PDPlatformData(const PDPageSizeData* paper) {
    Init();
    Convert(paper);
}

void PDPlatformData::Init() {
    std::memset(name, 0, sizeof name);
    pageSize = PDGetDefaultPageSize(ePDLDefaultRequester_PlatformData);
    height = 0;
    width = 0;
    orientation = 0;
    paperFeed = 0;
}

bool PDPlatformData::Convert(const PDPageSizeData* paper) {
    if (!paper) return false;
    std::memset(name, 0, sizeof name);
    PDutf8cpy_s(name, NameOf(paper->name).c_str(), sizeof name);
    pageSize = paper->pageSize;
    const bool hasLengths = paper->fromEngine != 0 || paper->pageSize == kCustomPageSize;
    height = hasLengths ? static_cast<uint32_t>(
                              PDConvertFactor(static_cast<unsigned long>(paper->height), 1000ul, 1000ul))
                        : 0;
    width =
        hasLengths
            ? static_cast<uint32_t>(PDConvertFactor(static_cast<unsigned long>(paper->width), 1000ul, 1000ul))
            : 0;
    return true;
}

unsigned long PDPlatformData::GetCustomWidth(unsigned long unit) const {
    return PDConvertFactor(static_cast<unsigned long>(width), 1000ul, unit);
}

unsigned long PDPlatformData::GetCustomHeight(unsigned long unit) const {
    return PDConvertFactor(static_cast<unsigned long>(height), 1000ul, unit);
}

bool PDPlatformData::IsPageSizeEqual(const wchar_t* paperName) const {
    if (!paperName || paperName[0] == L'\0') return false;
    const NarrowWideString text(paperName);
    return NameOf(name) == (text.narrow ? text.narrow : "");
}

bool PDPlatformData::IsPageSizeEqual(const PDPageSizeData* paper) const {
    if (!paper) return false;
    const NarrowWideString text(NameOf(paper->name).c_str());
    return IsPageSizeEqual(text.wide);
}

bool PDPlatformData::IsPageSizeEqual(unsigned long givenWidth, unsigned long givenHeight, unsigned long unit,
                                     unsigned long tolerance) const {
    if (givenWidth == 0 || givenHeight == 0) return false;
    const unsigned long ownWidth = GetCustomWidth(unit);
    const unsigned long ownHeight = GetCustomHeight(unit);
    if (ownWidth == 0 || ownHeight == 0) return false;
    return Distance(givenWidth, ownWidth) <= tolerance && Distance(givenHeight, ownHeight) <= tolerance;
}

// ---------------------------------------------------------------------------
// PlatformData2CoreData.
// ---------------------------------------------------------------------------

void PlatformData2CoreData(PDCoreData* record, const PDPlatformData* pageSetup,
                           const PDInstallableOptions* opts, eInputSlotHandling handling,
                           ConstrainedChanges* changes) {
    // Only a custom paper needs the file; its path is not looked up otherwise.
    const bool custom = pageSetup && pageSetup->pageSize == kCustomPageSize;
    PlatformData2CoreData(record, pageSetup, opts, handling, changes,
                          custom ? CreateCustomPapersPlistPath() : std::string());
}

void PlatformData2CoreData(PDCoreData* record, const PDPlatformData* pageSetup,
                           const PDInstallableOptions* opts, eInputSlotHandling handling,
                           ConstrainedChanges* changes, const std::string& customPapersPath) {
    if (!record || !pageSetup) return;
    const PageSetupTarget target{*record, opts, changes};

    // Later steps compare with what the earlier ones left, so the order holds.
    ApplyInputSlot(target, *pageSetup, handling);
    ApplyOrientation(target, *pageSetup);
    if (pageSetup->pageSize != kCustomPageSize) {
        ApplyStandardPaper(target, *pageSetup);
    } else {
        ApplyCustomPaper(target, *pageSetup, customPapersPath);
    }
}
