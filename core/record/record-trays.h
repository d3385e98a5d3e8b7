// Paper sources, the media of an input slot, and the binding-side helpers.
//
// Ten settings name a paper source, each with its own numbering of the same
// physical trays (Tray1 is 1 in InputSlot, 0 in PerfectBindTray, 2 in
// HeaderPage). PDConvertTray maps every one of them onto one tray code, so
// that settings can be compared and the job code can name the tray.
#pragma once

#include <cstdint>

#include "record/record-descriptors.h"

struct PDCoreData;

// One number per physical paper source, shared by every tray setting.
enum ePDLTrayCode : uint32_t {
    ePDLTrayCode_Auto = 0,  // automatic tray selection
    ePDLTrayCode_Tray1 = 1,
    ePDLTrayCode_Tray2 = 2,
    ePDLTrayCode_Tray3 = 3,
    ePDLTrayCode_Tray4 = 4,
    ePDLTrayCode_Tray5 = 5,
    ePDLTrayCode_Tray6 = 6,
    ePDLTrayCode_Tray7 = 7,
    ePDLTrayCode_Tray8 = 8,
    ePDLTrayCode_PITray1 = 9,
    ePDLTrayCode_PITray2 = 10,
    ePDLTrayCode_PFUTray1 = 11,
    ePDLTrayCode_PFUTray2 = 12,
    ePDLTrayCode_PFUTray3 = 13,
    ePDLTrayCode_PBTray = 14,  // the perfect binder's tray
    ePDLTrayCode_None = 15,    // no tray, or a value outside the setting's list
};

// Media attributes of one paper source, each the index into its media list.
// A member equal to its list's count (the _Any value) matches every media;
// a PDMediaData made without values holds the four of them.
struct PDMediaData {
    uint32_t type = ePDLMediaType_Any;              // 8 = any
    uint32_t weight = ePDLMediaWeight_Any;          // 11 = any
    uint32_t color = ePDLMediaColor_Any;            // 7 = any
    uint32_t prepunched = ePDLMediaPrepunched_Any;  // 2 = any
};

// ---- Tray codes -------------------------------------------------------------

// Tray code of an input slot: Auto and Tray1 ... Tray8 keep their number.
ePDLTrayCode PDConvertTray(ePDLInputSlot slot);

// Tray code of a page-specific tray source: every value keeps its number.
ePDLTrayCode PDConvertTray(ePDLPPSSource source);

// Tray code of a perfect-binder cover tray: its value + 1 (PBTray gives 14).
ePDLTrayCode PDConvertTray(ePDLPerfectBindTray tray);

// Tray code of the header page's tray: Off gives None, Auto gives Auto.
ePDLTrayCode PDConvertTray(ePDLHeaderPage tray);

// Tray code of the front cover tray: None gives None.
ePDLTrayCode PDConvertTray(ePDLFrontCoverTray tray);

// Tray code of the back cover tray: None gives None.
ePDLTrayCode PDConvertTray(ePDLBackCoverTray tray);

// Tray code of the post-inserter front cover tray: None gives None.
ePDLTrayCode PDConvertTray(ePDLPIFrontCoverTray tray);

// Tray code of the post-inserter back cover tray: None gives None.
ePDLTrayCode PDConvertTray(ePDLPIBackCoverTray tray);

// Tray code of a tab-sheet tray (either tab set: their lists are one type).
ePDLTrayCode PDConvertTray(ePDLTabTray tray);

// ---- Media ------------------------------------------------------------------

// Media of the input slot in record: the four media fields of Tray1 ...
// Tray8, or of the automatic tray for Auto and any value beyond Tray8.
// Values are returned as stored, an "any" value included.
PDMediaData PDGetMediaData(ePDLInputSlot slot, const PDCoreData& record);

// ---- Binding side -----------------------------------------------------------

// The binding side to try when the paper does not allow binding: Top for
// Left or Right; otherwise the stapling's side (1StapleLeft gives Left,
// 1StapleRight Right), else Right for Reverse imposition and Left otherwise.
ePDLBinding PDGetBestOtherBindingSide(ePDLBinding binding, ePDLStaple staple, ePDLImposDir imposDir);

// True when the binding side matters for the finishing: two staples or any
// punching. A single staple alone does not make it matter.
bool PDGetBindingRelevance(ePDLStaple staple, ePDLPunch punch);

// True exactly when count is 2; flag does not change the answer.
bool CountCompare(bool flag, unsigned int count);
