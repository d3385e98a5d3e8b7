// Sets of features that several walks single out, declared once.
#pragma once

#include <type_traits>

#include "record/record-groups.h"
#include "record/record-layout.h"

// True when feature type T is one of List.
template <class T, class... List>
constexpr bool kPDIsOneOf = (std::is_same_v<T, List> || ...);

// The media fields of trays 1 to 8 (not the automatic tray's), the only
// fields that may also say "any media".
template <class T>
constexpr bool kPDIsTrayMedia = (kPDMediaTrayOf<T> != ePDLInputSlot_Auto) &&
                                (kPDMediaTrayOf<T> < kPDMediaTrayCount);

// The job passwords: the fields that leave the print dialog only sealed to
// the filter, never among the record's chunks.
template <class T>
constexpr bool kPDIsJobPassword =
    kPDIsOneOf<T, tCDUserAuthentificationPassword, tCDAccountTrackPassword, tCDWaitModePassword>;
