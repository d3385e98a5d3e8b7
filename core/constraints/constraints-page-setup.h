// The print system's page setup and how it enters the settings record.
//
// The print system describes the page in its own small host-order record,
// PDPlatformData: a paper name, a page-size index, a custom size, an
// orientation and a paper feed. PlatformData2CoreData carries it into the
// settings record through the constrained setters, so every rule runs and
// every field it touches lands in the change list. Papers travel between the
// deliverables as PDPageSizeData entries (see constraints-custom-papers.h for
// the user's file of custom papers).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "constraints/constraints-setters.h"

// Size in bytes of the name fields of both records, terminator included.
constexpr std::size_t kPDPaperNameSize = 128;

// One paper of a paper list or of the custom papers: 161 packed bytes, every
// number in host byte order. Height comes before width, unlike in the
// settings record and the page setup.
#pragma pack(push, 1)
struct PDPageSizeData {
    uint8_t fromEngine;           // 1 for one of the printer engine's own custom papers
    uint32_t pageSize;            // ePDLPageSize index; 35 for every custom paper
    uint32_t height;              // micrometres
    uint32_t width;               // micrometres
    char name[kPDPaperNameSize];  // UTF-8, zero-terminated
    int32_t left;                 // margins, micrometres
    int32_t right;
    int32_t top;
    int32_t bottom;
    int32_t paperNumber;  // the settings application's number of the paper
};
#pragma pack(pop)
static_assert(sizeof(PDPageSizeData) == 161, "PDPageSizeData travels as 161 bytes");
static_assert(offsetof(PDPageSizeData, name) == 13, "PDPageSizeData::name must start at 13");
static_assert(offsetof(PDPageSizeData, paperNumber) == 157, "PDPageSizeData::paperNumber must be last");

// The page setup: 148 bytes, every number in host byte order.
struct PDPlatformData {
    char name[kPDPaperNameSize];  // paper name, UTF-8, zero-terminated
    uint32_t pageSize;            // ePDLPageSize index; 35 for a custom size
    uint32_t height;              // micrometres (read only for a custom size)
    uint32_t width;               // micrometres (likewise)
    uint32_t orientation;         // 0 portrait, 1 landscape, 2 not given
    uint32_t paperFeed;           // ePDLInputSlot 0 ... 8; 9 when no slot of the driver matches

    // A page setup in its starting state (see Init).
    PDPlatformData();

    // Init, then Convert with paper.
    explicit PDPlatformData(const PDPageSizeData* paper);

    // Resets every byte to zero, then the page size to the locale's default
    // (PDGetDefaultPageSize), portrait and the automatic input slot.
    void Init();

    // Takes the name and page-size index of paper, and its width and height
    // when it is a custom size or an engine paper (both 0 otherwise);
    // orientation and paper feed stay. Returns false, changing nothing, for
    // a null paper.
    bool Convert(const PDPageSizeData* paper);

    // The custom width, resp. height, in unit (subdivisions per millimetre).
    unsigned long GetCustomWidth(unsigned long unit) const;
    unsigned long GetCustomHeight(unsigned long unit) const;

    // True when the UTF-32 text paperName, converted to UTF-8, equals name
    // byte for byte. A null or empty paperName never matches.
    bool IsPageSizeEqual(const wchar_t* paperName) const;

    // True when paper's name equals name (as above); a null paper or one
    // with an empty name never matches.
    bool IsPageSizeEqual(const PDPageSizeData* paper) const;

    // True when width x height (in unit) lies within tolerance of the custom
    // size converted to unit on both sides. A zero given or converted length
    // never matches.
    bool IsPageSizeEqual(unsigned long width, unsigned long height, unsigned long unit,
                         unsigned long tolerance) const;
};
static_assert(sizeof(PDPlatformData) == 148, "PDPlatformData travels as 148 bytes");
static_assert(offsetof(PDPlatformData, pageSize) == 128, "PDPlatformData::pageSize must start at 128");
static_assert(offsetof(PDPlatformData, paperFeed) == 144, "PDPlatformData::paperFeed must be last");
static_assert(std::is_standard_layout_v<PDPlatformData>, "PDPlatformData travels as bytes");
static_assert(std::is_trivially_copyable_v<PDPlatformData>, "PDPlatformData travels as bytes");

// What PlatformData2CoreData does with the page setup's paper feed. Any
// value but Apply leaves the record's input slot alone.
enum eInputSlotHandling : int { eInputSlotHandling_Keep = 0, eInputSlotHandling_Apply = 1 };

// Carries the page setup into record through the constrained setters with
// opts (may be null) and appends every changed field to changes (may be
// null): the paper feed (only with eInputSlotHandling_Apply, and not 9), the
// orientation (unless 2), then the standard or custom page size, its name
// and whether it is an engine paper, which the user's custom-papers file
// tells. When that file cannot be read the record keeps its PageSizeType.
// Does nothing when record or pageSetup is null.
void PlatformData2CoreData(PDCoreData* record, const PDPlatformData* pageSetup,
                           const PDInstallableOptions* opts, eInputSlotHandling handling,
                           ConstrainedChanges* changes);

// The same, with the custom-papers file at customPapersPath (empty: no
// file) instead of the user's.
void PlatformData2CoreData(PDCoreData* record, const PDPlatformData* pageSetup,
                           const PDInstallableOptions* opts, eInputSlotHandling handling,
                           ConstrainedChanges* changes, const std::string& customPapersPath);
