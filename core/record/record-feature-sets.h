// Sets of features that several walks single out, declared once.
#pragma once

#include <type_traits>

#include "record/record-layout.h"

// True when feature type T is one of List.
template <class T, class... List>
constexpr bool kPDIsOneOf = (std::is_same_v<T, List> || ...);

// The media fields of trays 1 to 8 (not the automatic tray's), the only
// fields that may also say "any media".
#define TAVEL_TRAY_MEDIA_FIELDS(N) \
    tCDMediaTypeTray##N, tCDMediaWeightTray##N, tCDMediaColorTray##N, tCDMediaPrepunchedTray##N
template <class T>
constexpr bool kPDIsTrayMedia =
    kPDIsOneOf<T, TAVEL_TRAY_MEDIA_FIELDS(1), TAVEL_TRAY_MEDIA_FIELDS(2), TAVEL_TRAY_MEDIA_FIELDS(3),
               TAVEL_TRAY_MEDIA_FIELDS(4), TAVEL_TRAY_MEDIA_FIELDS(5), TAVEL_TRAY_MEDIA_FIELDS(6),
               TAVEL_TRAY_MEDIA_FIELDS(7), TAVEL_TRAY_MEDIA_FIELDS(8)>;
#undef TAVEL_TRAY_MEDIA_FIELDS
