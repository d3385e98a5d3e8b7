/*
 * Holds the paper page's decisions as free functions that keep no state beyond constant tables, so
 * the panel only has to apply them. Column tables give the order, titles and sort types of both
 * lists, while the cell functions turn a paper record into a text or a text id. Lengths are kept
 * in micrometres and converted only for display or when the dialog's answer comes in. Tray
 * functions decide which rows appear and which weights their choices lose, and the custom-paper
 * functions filter the printer's sizes and build new records.
 */
#include "settings/panels/panels-paper-rules.h"

#include <cstring>

#include "record/record-paper.h"
#include "record/record-utf8.h"
#include "settings/model/model-language.h"
#include "settings/controls/controls-numbers.h"

namespace {

// Text ids of the lists.
constexpr int32_t kTextOn = 24;
constexpr int32_t kTextOff = 136;

// Micrometres per shown unit, and the most decimals the sizes show.
constexpr uint32_t kMicrometresPerCentimetre = 10000;
// An inch is exactly 25.4 mm.
constexpr uint32_t kMicrometresPerInch = 25400;
constexpr uint32_t kSizeDecimals = 2;

// The custom-size dialog's length unit, per millimetre.
constexpr unsigned long kDialogUnitsPerMillimetre = 5000;
constexpr unsigned long kMicrometresPerMillimetre = 1000;

// The media descriptors of the paper-name list's columns, by media member.
const PDLFeature* MediaDescriptor(int member) {
    // The member numbers here must match those PaperMediaValue takes, as PaperNameMediaTextId uses
    // the same number for both. Member 3, pre-punched, has no descriptor because it reads as on or
    // off.
    switch (member) {
        case 0: return &tCDMediaTypeAuto::Descriptor();
        case 1: return &tCDMediaWeightAuto::Descriptor();
        case 2: return &tCDMediaColorAuto::Descriptor();
        default: return nullptr;
    }
}

// The text id of entry value of descriptor, entry 0 when value is not one.
int32_t EntryTextId(const PDLFeature& descriptor, uint32_t value) {
    // The value comes from a record the printer filled, so it is checked against the entry count
    // before it is used as an index.
    return static_cast<int32_t>(descriptor.ValueText(value < descriptor.count ? value : 0));
}

}  // namespace

// ---------------------------------------------------------------------------
// Tray rows.
// ---------------------------------------------------------------------------

bool IsTrayRowShown(unsigned inputSlot, const PDInstallableOptions& units) {
    // Decided before the constraint check, so the Auto row stays whatever units are installed.
    if (inputSlot == ePDLInputSlot_Auto) return true;
    return !IsConstrainedToInstallableOptions<tCDInputSlot>(static_cast<tCDInputSlot::tConstParameter>(inputSlot),
                                                            units);
}

const std::vector<int>& TrayWeightValuesRemoved(unsigned inputSlot) {
    // Per input slot: trays 1 and 2 feed up to Thick5, trays 3, 5, 6 and 8
    // up to Thick6, the others every weight.
    static const std::vector<int> kNone;
    static const std::vector<int> kUpToThick5 = {ePDLMediaWeight_Thick6, ePDLMediaWeight_Thick7};
    static const std::vector<int> kUpToThick6 = {ePDLMediaWeight_Thick7};
    // Indexed by input slot with Auto at 0: slot 2 finds kUpToThick5 and loses Thick6 and Thick7,
    // slot 3 loses Thick7 alone, and slot 4 loses nothing. The entries point to function-local
    // statics, so the returned reference stays valid.
    static const std::vector<int>* const kByTray[] = {&kNone,       &kUpToThick5, &kUpToThick5,
                                                      &kUpToThick6, &kNone,       &kUpToThick6,
                                                      &kUpToThick6, &kNone,       &kUpToThick6};
    // Stops the build when an input slot is added without an entry, which would otherwise let the
    // lookup below run past the table.
    static_assert(sizeof kByTray / sizeof kByTray[0] == ePDLInputSlot_Count, "one entry per input slot");
    // A slot number outside the table loses no weights.
    return inputSlot < ePDLInputSlot_Count ? *kByTray[inputSlot] : kNone;
}

// ---------------------------------------------------------------------------
// Paper-size list.
// ---------------------------------------------------------------------------

const std::array<PaperSizeColumnSpec, 6>& PaperSizeColumns(uint8_t metric) {
    using C = PaperSizeColumn;
    // Each specification is defined once and used in both orders, so the two tables can differ in
    // sequence only. The third value is the alignment, which sets the four size columns apart from
    // the texts.
    static const PaperSizeColumnSpec kName = {C::Name, 520, 0, kListSortText};
    static const PaperSizeColumnSpec kWidthCm = {C::WidthCm, 521, 2, kListSortNumeric};
    static const PaperSizeColumnSpec kHeightCm = {C::HeightCm, 522, 2, kListSortNumeric};
    static const PaperSizeColumnSpec kWidthInch = {C::WidthInch, 523, 2, kListSortNumeric};
    static const PaperSizeColumnSpec kHeightInch = {C::HeightInch, 524, 2, kListSortNumeric};
    static const PaperSizeColumnSpec kOrigin = {C::Origin, 525, 0, kListSortText};
    static const std::array<PaperSizeColumnSpec, 6> kMetric = {kName,      kWidthCm,    kHeightCm,
                                                               kWidthInch, kHeightInch, kOrigin};
    static const std::array<PaperSizeColumnSpec, 6> kImperial = {kName,    kWidthInch, kHeightInch,
                                                                 kWidthCm, kHeightCm,  kOrigin};
    // Only 1 selects the imperial order; other values fall back to metric.
    return metric == 1 ? kImperial : kMetric;
}

PaperOrigin OriginOfPaper(const PDPageSizeData& paper) {
    // Tested first, so a paper from the engine counts as Engine even when its page size is the
    // custom one.
    if (paper.fromEngine) return PaperOrigin::Engine;
    const uint32_t pageSize = paper.pageSize;
    return pageSize == ePDLPageSize_Custom ? PaperOrigin::Custom : PaperOrigin::Standard;
}

int32_t OriginTextId(PaperOrigin origin) {
    switch (origin) {
        case PaperOrigin::Engine: return 526;
        case PaperOrigin::Custom: return 527;
        default: return 528;
    }
}

wxString PaperSizeCellText(const PDPageSizeData& paper, PaperSizeColumn column) {
    // The fields are copied to locals before use. A height of 297000 micrometres reads 29.7 in
    // centimetres (divided by 10000) and 11.69 in inches (divided by 25400).
    const uint32_t width = paper.width, height = paper.height;
    auto length = [](uint32_t micrometres, uint32_t divisor) {
        return FormatScaledNumber(ClampToInt32(micrometres), 1, divisor, 0, kSizeDecimals);
    };
    switch (column) {
        case PaperSizeColumn::Name: return wxString::FromUTF8(paper.name, strnlen(paper.name, sizeof paper.name));
        case PaperSizeColumn::WidthCm: return length(width, kMicrometresPerCentimetre);
        case PaperSizeColumn::HeightCm: return length(height, kMicrometresPerCentimetre);
        case PaperSizeColumn::WidthInch: return length(width, kMicrometresPerInch);
        case PaperSizeColumn::HeightInch: return length(height, kMicrometresPerInch);
        default: return wxString();
    }
}

// ---------------------------------------------------------------------------
// Paper-name list.
// ---------------------------------------------------------------------------

const std::array<PaperNameColumnSpec, 7>& PaperNameColumns() {
    using C = PaperNameColumn;
    // This is the order of the enum as well as the one on screen. Type, Weight and Color name the
    // comparator sort, so MediaComparator must have a case for each of them.
    static const std::array<PaperNameColumnSpec, 7> kColumns = {{
        {C::Number, 529, 0, kListSortNumeric},
        {C::Name, 392, 0, kListSortText},
        {C::Type, 116, 0, kListSortComparator},
        {C::Weight, 126, 0, kListSortComparator},
        {C::Color, 127, 0, kListSortComparator},
        {C::Prepunched, 135, 0, kListSortText},
        {C::Show, 576, 1, kListSortText},
    }};
    return kColumns;
}

uint32_t PaperMediaValue(const DevicePaperName& paper, int member) {
    uint32_t value = 0;
    // A member outside 0 to 3 reads as 0 and never touches the bytes beyond the four media values.
    if (member < 0 || member > 3) return value;
    // The bytes are copied because the packed record may leave the value misaligned for a direct
    // read. Member 2, the colour, starts 8 bytes after the start of media.
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(&paper) + offsetof(DevicePaperName, media) +
                            static_cast<std::size_t>(member) * sizeof value,
                sizeof value);
    return value;
}

int32_t PaperNameMediaTextId(const DevicePaperName& paper, PaperNameColumn column, uint8_t weightUnit) {
    switch (column) {
        case PaperNameColumn::Type: return EntryTextId(*MediaDescriptor(0), PaperMediaValue(paper, 0));
        case PaperNameColumn::Weight:
            // The entry's text id is found first and then exchanged for the one of the weight
            // unit, so the fallback to entry 0 holds for weights too.
            return WeightTextIdInUnit(EntryTextId(*MediaDescriptor(1), PaperMediaValue(paper, 1)), weightUnit);
        case PaperNameColumn::Color: return EntryTextId(*MediaDescriptor(2), PaperMediaValue(paper, 2));
        // Only the value 1 counts as pre-punched; anything else reads as off.
        case PaperNameColumn::Prepunched: return PaperMediaValue(paper, 3) == 1 ? kTextOn : kTextOff;
        default: return -1;
    }
}

// ---------------------------------------------------------------------------
// Custom papers.
// ---------------------------------------------------------------------------

bool IsCustomPaperSizeAllowed(const PDPageSizeData& paper) {
    // Both limits are requested in micrometres, 1000 to the millimetre, to compare directly with
    // the record's fields.
    const PDExtent smallest = PDGetMinimumCustomPaperSize(kMicrometresPerMillimetre);
    const PDExtent largest = PDGetMaximumCustomPaperSize(kMicrometresPerMillimetre);
    const uint32_t width = paper.width, height = paper.height;
    // Width and height are each held against their own range; the paper is not turned to make it
    // fit.
    return width >= smallest.width && width <= largest.width && height >= smallest.height &&
           height <= largest.height;
}

void RemoveUnusableCustomPapers(std::list<PDPageSizeData>& papers) {
    // The list is changed in place, and the papers that stay keep their order.
    papers.remove_if([](const PDPageSizeData& paper) { return !IsCustomPaperSizeAllowed(paper); });
}

PDPageSizeData CustomPaperFromDialog(const std::string& name, uint32_t width, uint32_t height) {
    PDPageSizeData paper;
    // Zeroing the whole record leaves fromEngine at 0, so together with the page size set next
    // OriginOfPaper reports the paper as Custom.
    std::memset(&paper, 0, sizeof paper);
    paper.pageSize = ePDLPageSize_Custom;
    PDutf8cpy_s(paper.name, name.c_str(), sizeof paper.name);
    // Converts from 5000 units to the millimetre to 1000: a width of 210 mm arrives as 1050000 and
    // is stored as 210000 micrometres. The size is not checked against the custom limits here.
    paper.width = static_cast<uint32_t>(PDConvertFactor(static_cast<unsigned long>(width), kDialogUnitsPerMillimetre,
                                                        kMicrometresPerMillimetre));
    paper.height = static_cast<uint32_t>(PDConvertFactor(static_cast<unsigned long>(height),
                                                         kDialogUnitsPerMillimetre, kMicrometresPerMillimetre));
    return paper;
}
