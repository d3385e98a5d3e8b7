// Paper sources, the media of an input slot, and the binding-side helpers.
#include "record/record-trays.h"

#include <cstddef>
#include <iterator>

#include "record/record-groups.h"
#include "record/record-layout.h"

namespace {

// Tray codes of each tray setting's values, in list order. Settings whose
// value lists are equal share one table.

constexpr ePDLTrayCode kInputSlotTrays[] = {
    ePDLTrayCode_Auto,  ePDLTrayCode_Tray1, ePDLTrayCode_Tray2, ePDLTrayCode_Tray3, ePDLTrayCode_Tray4,
    ePDLTrayCode_Tray5, ePDLTrayCode_Tray6, ePDLTrayCode_Tray7, ePDLTrayCode_Tray8,
};
// The check compares sizes only. Two swapped codes would still compile, so the entries must stay
// in the order of the setting's values, which serve as the index.
static_assert(std::size(kInputSlotTrays) == ePDLInputSlot_Count, "one code per input slot");

// Position and code agree throughout: value 9 gives PITray1 (9) and value 13 gives PFUTray3 (13).
constexpr ePDLTrayCode kPPSSourceTrays[] = {
    ePDLTrayCode_Auto,     ePDLTrayCode_Tray1,    ePDLTrayCode_Tray2,   ePDLTrayCode_Tray3,
    ePDLTrayCode_Tray4,    ePDLTrayCode_Tray5,    ePDLTrayCode_Tray6,   ePDLTrayCode_Tray7,
    ePDLTrayCode_Tray8,    ePDLTrayCode_PITray1,  ePDLTrayCode_PITray2, ePDLTrayCode_PFUTray1,
    ePDLTrayCode_PFUTray2, ePDLTrayCode_PFUTray3,
};
static_assert(std::size(kPPSSourceTrays) == ePDLPPSSource_Count, "one code per page-specific source");

// With no Auto entry, everything sits one place lower than its code: value 0 gives Tray1 (1),
// value 13 gives PBTray (14), and 14 is already past the end.
constexpr ePDLTrayCode kPerfectBindTrays[] = {
    ePDLTrayCode_Tray1,    ePDLTrayCode_Tray2,   ePDLTrayCode_Tray3,    ePDLTrayCode_Tray4,
    ePDLTrayCode_Tray5,    ePDLTrayCode_Tray6,   ePDLTrayCode_Tray7,    ePDLTrayCode_Tray8,
    ePDLTrayCode_PITray1,  ePDLTrayCode_PITray2, ePDLTrayCode_PFUTray1, ePDLTrayCode_PFUTray2,
    ePDLTrayCode_PFUTray3, ePDLTrayCode_PBTray,
};
static_assert(std::size(kPerfectBindTrays) == ePDLPerfectBindTray_Count, "one code per binder tray");

// None comes before Auto here, so value 0 gives None (15), 1 gives Auto (0) and 2 gives Tray1 (1).
constexpr ePDLTrayCode kHeaderPageTrays[] = {
    ePDLTrayCode_None,  ePDLTrayCode_Auto,  ePDLTrayCode_Tray1, ePDLTrayCode_Tray2, ePDLTrayCode_Tray3,
    ePDLTrayCode_Tray4, ePDLTrayCode_Tray5, ePDLTrayCode_Tray6, ePDLTrayCode_Tray7, ePDLTrayCode_Tray8,
};
static_assert(std::size(kHeaderPageTrays) == ePDLHeaderPage_Count, "one code per header page tray");

// Tray1 to Tray8 keep their number, but value 0 means no tray (15), not automatic selection as in
// the input slot table.
constexpr ePDLTrayCode kCoverTrays[] = {
    ePDLTrayCode_None,  ePDLTrayCode_Tray1, ePDLTrayCode_Tray2, ePDLTrayCode_Tray3, ePDLTrayCode_Tray4,
    ePDLTrayCode_Tray5, ePDLTrayCode_Tray6, ePDLTrayCode_Tray7, ePDLTrayCode_Tray8,
};
static_assert(std::size(kCoverTrays) == ePDLFrontCoverTray_Count, "one code per front cover tray");
// Front and back covers share the table only while their value lists are equal; if one list
// changes, it needs a table of its own.
static_assert(std::size(kCoverTrays) == ePDLBackCoverTray_Count, "one code per back cover tray");

// After None, a code is the value plus 8: 1 gives PITray1 (9), 5 gives PFUTray3 (13).
constexpr ePDLTrayCode kPostInserterCoverTrays[] = {
    ePDLTrayCode_None,     ePDLTrayCode_PITray1,  ePDLTrayCode_PITray2,
    ePDLTrayCode_PFUTray1, ePDLTrayCode_PFUTray2, ePDLTrayCode_PFUTray3,
};
static_assert(std::size(kPostInserterCoverTrays) == ePDLPIFrontCoverTray_Count, "one code per PI front tray");
static_assert(std::size(kPostInserterCoverTrays) == ePDLPIBackCoverTray_Count, "one code per PI back tray");

constexpr ePDLTrayCode kTabTrays[] = {
    ePDLTrayCode_Tray1, ePDLTrayCode_Tray2, ePDLTrayCode_Tray3, ePDLTrayCode_Tray4,
    ePDLTrayCode_Tray5, ePDLTrayCode_Tray6, ePDLTrayCode_Tray7, ePDLTrayCode_Tray8,
};
static_assert(std::size(kTabTrays) == ePDLTabTray_Count, "one code per tab tray");

// The code of value in table, or None for a value beyond it.
template <std::size_t N>
ePDLTrayCode TrayCodeOf(const ePDLTrayCode (&table)[N], unsigned int value) {
    // N is deduced from the table passed in, so the bound follows its length; value is unsigned,
    // so one comparison is enough. In the nine-entry input slot table, 8 gives Tray8 and 9 gives
    // None.
    return value < N ? table[value] : ePDLTrayCode_None;
}

// The media of one tray, read from its four fields.
template <class Tray>
PDMediaData MediaOf(const PDCoreData& record) {
    // The order must match the members of PDMediaData: all four are uint32_t, so their types would
    // not reveal a swapped pair.
    return {Tray::Type::In(record).Get(), Tray::Weight::In(record).Get(), Tray::Color::In(record).Get(),
            Tray::Prepunched::In(record).Get()};
}

}  // namespace

// ---- Tray codes -------------------------------------------------------------

ePDLTrayCode PDConvertTray(ePDLInputSlot slot) { return TrayCodeOf(kInputSlotTrays, slot); }

// The argument's enum type selects the table, so equal numbers can give different codes: 1 is
// Tray1 here, Tray2 for the perfect binder and Auto for the header page. A plain integer converts
// to none of these types and does not compile.
ePDLTrayCode PDConvertTray(ePDLPPSSource source) { return TrayCodeOf(kPPSSourceTrays, source); }

ePDLTrayCode PDConvertTray(ePDLPerfectBindTray tray) { return TrayCodeOf(kPerfectBindTrays, tray); }

ePDLTrayCode PDConvertTray(ePDLHeaderPage tray) { return TrayCodeOf(kHeaderPageTrays, tray); }

ePDLTrayCode PDConvertTray(ePDLFrontCoverTray tray) { return TrayCodeOf(kCoverTrays, tray); }

ePDLTrayCode PDConvertTray(ePDLBackCoverTray tray) { return TrayCodeOf(kCoverTrays, tray); }

ePDLTrayCode PDConvertTray(ePDLPIFrontCoverTray tray) { return TrayCodeOf(kPostInserterCoverTrays, tray); }

ePDLTrayCode PDConvertTray(ePDLPIBackCoverTray tray) { return TrayCodeOf(kPostInserterCoverTrays, tray); }

ePDLTrayCode PDConvertTray(ePDLTabTray tray) { return TrayCodeOf(kTabTrays, tray); }

// ---- Media ------------------------------------------------------------------

PDMediaData PDGetMediaData(ePDLInputSlot slot, const PDCoreData& record) {
    PDMediaData media;
    // A slot beyond the media trays reads the automatic tray's media, although PDConvertTray gives
    // None for the same value.
    const unsigned tray = slot < kPDMediaTrayCount ? slot : ePDLInputSlot_Auto;
    // Turns the run-time tray number into a compile-time type: only the type of group is used, to
    // choose the four fields MediaOf reads.
    PDVisitMediaTray(tray, [&](auto group) { media = MediaOf<decltype(group)>(record); });
    return media;
}

// ---- Binding side -----------------------------------------------------------

ePDLBinding PDGetBestOtherBindingSide(ePDLBinding binding, ePDLStaple staple, ePDLImposDir imposDir) {
    // Tested before the stapling, so Left with 1StapleLeft still gives Top.
    if (binding == ePDLBinding_Left || binding == ePDLBinding_Right) {
        return ePDLBinding_Top;
    }
    // A one-sided staple outranks the imposition: 1StapleLeft with Reverse gives Left.
    if (staple == ePDLStaple_1StapleLeft) {
        return ePDLBinding_Left;
    }
    if (staple == ePDLStaple_1StapleRight) {
        return ePDLBinding_Right;
    }
    return imposDir == ePDLImposDir_Reverse ? ePDLBinding_Right : ePDLBinding_Left;
}

bool PDGetBindingRelevance(ePDLStaple staple, ePDLPunch punch) {
    // Punching counts whatever the stapling: 1StapleLeft gives true with a punch and false
    // without.
    return staple == ePDLStaple_2Staple || punch != ePDLPunch_None;
}

bool CountCompare(bool /*flag*/, unsigned int count) { return count == 2; }
