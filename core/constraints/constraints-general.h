// Whether a record allows page-specific settings and tab sheets at all.
//
// Both tests read only two fields of the record, so they live here as inline
// functions: the record's own page-list code can ask them without linking
// against the constraint engine.
#pragma once

#include "record/record-layout.h"

// True when the record allows settings per page: output collated by sets
// (Collate Sort) and no fold that turns sheets into one folded unit
// (CenterFold, LetterFold, ZigZag, DoubleParallel, GateFold).
inline bool ArePerPageSettingsGenerallyAllowed(const PDCoreData& record) {
    if (record.Collate.Get() != ePDLCollate_Sort) return false;
    switch (record.Fold.Get()) {
        case ePDLFold_CenterFold:
        case ePDLFold_LetterFold:
        case ePDLFold_ZigZag:
        case ePDLFold_DoubleParallel:
        case ePDLFold_GateFold:
            return false;
        default:
            return true;
    }
}

// True when the record allows tab sheets: the same test as
// ArePerPageSettingsGenerallyAllowed.
inline bool AreTabsGenerallyAllowed(const PDCoreData& record) {
    return ArePerPageSettingsGenerallyAllowed(record);
}
