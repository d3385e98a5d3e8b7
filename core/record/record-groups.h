// The feature groups of record-groups.def as types, and the walks over them.
//
// A media tray PDMediaTray<N> is the paper source of input slot N (0 the
// automatic tray, 1 to 8 Tray1 to Tray8) with its four media features; a tab
// set PDTabSet<N> is tab kind N (ePDLTPPSTabType) with its fourteen features.
// Each group type has:
//   one member type per feature, named for its member (Tray::Type,
//     Tray::Weight, Tray::Color, Tray::Prepunched; Set::Tray, Set::PageSize,
//     Set::FontName, ...)
//   kNumber  N;  kName  "Auto", "Tray1", ..., "Tab1", "Tab2"
//   kHas<T>  true when feature type T is one of the group's features
//   ForEachFeature(f)  f(PDFeatureTag<T>{}) for each feature, in record order
//
// Code that handles "a tray's media" or "a tab set's settings" takes the
// group as a template argument and walks the groups below, instead of
// naming the features of each tray or set.
#pragma once

#include <type_traits>
#include <utility>

#include "record/record-groups.def"
#include "record/record-layout.h"

namespace record_detail {

// Calls f(group) for the group whose kNumber is number among those that walk
// passes to its callback; returns whether there was one.
template <class Walk, class F>
bool VisitNumbered(Walk&& walk, unsigned number, F& f) {
    bool found = false;
    walk([&](auto group) {
        if (decltype(group)::kNumber != number) return;
        found = true;
        f(group);
    });
    return found;
}

}  // namespace record_detail

// ---- Media trays ------------------------------------------------------------

// The media features of the paper source of input slot N.
template <unsigned N>
struct PDMediaTray;

#define TAVEL_MEDIA_MEMBER_TYPE(Tray, Member) using Member = tCDMedia##Member##Tray;
#define TAVEL_MEDIA_MEMBER_IS(Tray, Member) || std::is_same_v<T, tCDMedia##Member##Tray>
#define TAVEL_MEDIA_MEMBER_CALL(Tray, Member) f(PDFeatureTag<tCDMedia##Member##Tray>{});
#define TAVEL_MEDIA_TRAY_TYPE(Tray)                                                          \
    template <>                                                                              \
    struct PDMediaTray<ePDLInputSlot_##Tray> {                                               \
        static constexpr unsigned kNumber = ePDLInputSlot_##Tray;                            \
        static constexpr const char* kName = #Tray;                                          \
        TAVEL_MEDIA_MEMBERS(TAVEL_MEDIA_MEMBER_TYPE, Tray)                                   \
        template <class T>                                                                   \
        static constexpr bool kHas = false TAVEL_MEDIA_MEMBERS(TAVEL_MEDIA_MEMBER_IS, Tray); \
        template <class F>                                                                   \
        static void ForEachFeature(F&& f) {                                                  \
            TAVEL_MEDIA_MEMBERS(TAVEL_MEDIA_MEMBER_CALL, Tray)                               \
        }                                                                                    \
    };
TAVEL_MEDIA_TRAYS(TAVEL_MEDIA_TRAY_TYPE)
#undef TAVEL_MEDIA_TRAY_TYPE
#undef TAVEL_MEDIA_MEMBER_CALL
#undef TAVEL_MEDIA_MEMBER_IS
#undef TAVEL_MEDIA_MEMBER_TYPE

// The automatic tray, whose media stand for every tray the printer picks.
using PDAutoTray = PDMediaTray<ePDLInputSlot_Auto>;

// Number of media trays (the automatic tray and the paper trays), and of
// paper trays alone.
#define TAVEL_COUNT_ONE(Name) +1
constexpr unsigned kPDMediaTrayCount = 0 TAVEL_MEDIA_TRAYS(TAVEL_COUNT_ONE);
constexpr unsigned kPDPaperTrayCount = 0 TAVEL_PAPER_TRAYS(TAVEL_COUNT_ONE);
#undef TAVEL_COUNT_ONE
static_assert(kPDMediaTrayCount == ePDLInputSlot_Count, "every input slot has its media");
static_assert(kPDPaperTrayCount + 1 == kPDMediaTrayCount, "the automatic tray and the paper trays");

// Calls f(PDMediaTray<N>{}) for the automatic tray and each paper tray, in
// input-slot order.
template <class F>
void PDForEachMediaTray(F&& f) {
#define TAVEL_MEDIA_TRAY_CALL(Tray) f(PDMediaTray<ePDLInputSlot_##Tray>{});
    TAVEL_MEDIA_TRAYS(TAVEL_MEDIA_TRAY_CALL)
#undef TAVEL_MEDIA_TRAY_CALL
}

// Calls f(PDMediaTray<N>{}) for Tray1 to Tray8 in turn.
template <class F>
void PDForEachPaperTray(F&& f) {
#define TAVEL_MEDIA_TRAY_CALL(Tray) f(PDMediaTray<ePDLInputSlot_##Tray>{});
    TAVEL_PAPER_TRAYS(TAVEL_MEDIA_TRAY_CALL)
#undef TAVEL_MEDIA_TRAY_CALL
}

// Calls f(PDMediaTray<number>{}) when number names a media tray; returns
// whether it did.
template <class F>
bool PDVisitMediaTray(unsigned number, F&& f) {
    return record_detail::VisitNumbered([](auto&& g) { PDForEachMediaTray(g); }, number, f);
}

// ---- Tab sets ---------------------------------------------------------------

// The features of tab kind N.
template <unsigned N>
struct PDTabSet;

#define TAVEL_TAB_MEMBER_TYPE(Set, Member) using Member = tCD##Set##Member;
#define TAVEL_TAB_MEMBER_IS(Set, Member) || std::is_same_v<T, tCD##Set##Member>
#define TAVEL_TAB_MEMBER_CALL(Set, Member) f(PDFeatureTag<tCD##Set##Member>{});
#define TAVEL_TAB_SET_TYPE(Set)                                                         \
    template <>                                                                         \
    struct PDTabSet<ePDLTPPSTabType_##Set> {                                            \
        static constexpr unsigned kNumber = ePDLTPPSTabType_##Set;                      \
        static constexpr const char* kName = #Set;                                      \
        TAVEL_TAB_MEMBERS(TAVEL_TAB_MEMBER_TYPE, Set)                                   \
        template <class T>                                                              \
        static constexpr bool kHas = false TAVEL_TAB_MEMBERS(TAVEL_TAB_MEMBER_IS, Set); \
        template <class F>                                                              \
        static void ForEachFeature(F&& f) {                                             \
            TAVEL_TAB_MEMBERS(TAVEL_TAB_MEMBER_CALL, Set)                               \
        }                                                                               \
    };
TAVEL_TAB_SETS(TAVEL_TAB_SET_TYPE)
#undef TAVEL_TAB_SET_TYPE
#undef TAVEL_TAB_MEMBER_CALL
#undef TAVEL_TAB_MEMBER_IS
#undef TAVEL_TAB_MEMBER_TYPE

// Number of tab sets.
#define TAVEL_COUNT_ONE(Name) +1
constexpr unsigned kPDTabSetCount = 0 TAVEL_TAB_SETS(TAVEL_COUNT_ONE);
#undef TAVEL_COUNT_ONE
static_assert(kPDTabSetCount == ePDLTPPSTabType_Count, "every tab kind has its set");

// Calls f(PDTabSet<N>{}) for each tab set, in tab-kind order.
template <class F>
void PDForEachTabSet(F&& f) {
#define TAVEL_TAB_SET_CALL(Set) f(PDTabSet<ePDLTPPSTabType_##Set>{});
    TAVEL_TAB_SETS(TAVEL_TAB_SET_CALL)
#undef TAVEL_TAB_SET_CALL
}

// Calls f(PDTabSet<kind>{}) when kind names a tab set; returns whether it did.
template <class F>
bool PDVisitTabSet(unsigned kind, F&& f) {
    return record_detail::VisitNumbered([](auto&& g) { PDForEachTabSet(g); }, kind, f);
}

// ---- Membership -------------------------------------------------------------

namespace record_detail {

template <class T, unsigned... N>
constexpr unsigned MediaTrayOf(std::integer_sequence<unsigned, N...>) {
    unsigned tray = kPDMediaTrayCount;
    ((PDMediaTray<N>::template kHas<T> ? (tray = N) : 0), ...);
    return tray;
}

template <class T, template <class> class Member, unsigned... N>
constexpr bool IsTabSetMember(std::integer_sequence<unsigned, N...>) {
    return (std::is_same_v<T, Member<PDTabSet<N>>> || ...);
}

}  // namespace record_detail

// The number of the media tray whose feature T is, or kPDMediaTrayCount
// when T is no tray's media.
template <class T>
constexpr unsigned kPDMediaTrayOf =
    record_detail::MediaTrayOf<T>(std::make_integer_sequence<unsigned, kPDMediaTrayCount>{});

// True when feature T is the member Member<Set> of one of the tab sets, for
// a Member such as `template <class Set> using PageSizeOf = typename
// Set::PageSize;`.
template <class T, template <class> class Member>
constexpr bool kPDIsTabSetMember =
    record_detail::IsTabSetMember<T, Member>(std::make_integer_sequence<unsigned, kPDTabSetCount>{});

// True when field names, by address, one of Group's features in record.
template <class Group>
bool PDIsGroupField(const PDCoreData& record, const CDTrait& field) {
    bool found = false;
    Group::ForEachFeature(
        [&](auto tag) { found = found || PDIsField<typename decltype(tag)::type>(record, field); });
    return found;
}
