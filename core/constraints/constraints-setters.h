// The constrained setters: every change of a single feature goes through
// ConstrainedSet<T>, which stores the value and runs the feature's rules.
//
// A rule that finds another feature in conflict sets it through that
// feature's own setter body, ConstrainedSetEx<Y>, so one change cascades.
// The field at which the change began (the origin) is never changed by any
// rule of its cascade, and every field a setter stores into is appended to
// the caller's change list, the origin's entry first.
#pragma once

#include <cstdint>
#include <list>
#include <type_traits>

#include "record/record-layout.h"

// The printer's installed units: a configured word, then one byte per unit
// kind, 0 meaning not installed. 12 bytes, host byte order.
struct PDInstallableOptions {
    uint32_t configured;
    uint8_t PaperSources;
    uint8_t MultiFolder;
    uint8_t Stacker;
    uint8_t SaddleStitcher;
    uint8_t Binder;
    uint8_t Stapler;
    uint8_t MultiHolePunch;
    uint8_t PostInserter;
};
static_assert(sizeof(PDInstallableOptions) == 12, "PDInstallableOptions travels as 12 bytes");

// True once the units are known (configured is 1): read from the settings
// application's configuration, answered by the printer or set by the user.
// Units never learned are unknown, not absent, and limit nothing.
inline bool PDAreInstallableOptionsKnown(const PDInstallableOptions& units) { return units.configured == 1; }

// One entry of a change list: a field that a setter stored into.
struct ConstrainedData {
    const CDTrait* field;
};

using ConstrainedChanges = std::list<ConstrainedData>;

// Passed by callers of ConstrainedSet; never read.
enum eConstrainedSetDebug { eConstrainedSetDebug_Off = 0, eConstrainedSetDebug_PageSetup = 1 };

// A field of no record: as origin it protects nothing.
extern const CDTrait EmptyCDTrait;

// True for the features some of whose values need an installed unit, those
// of constraints-unit-limited-features.def.
template <class T>
inline constexpr bool kIsUnitLimited = false;
#define TAVEL_UNIT_LIMITED(Name) \
    template <>                  \
    inline constexpr bool kIsUnitLimited<tCD##Name> = true;
#include "constraints/constraints-unit-limited-features.def"
#undef TAVEL_UNIT_LIMITED

// True when value v of feature T needs a unit that opts says is not
// installed. Only the limited features have a body; every other feature is
// never limited.
template <class T>
bool IsConstrainedToInstallableOptions(typename T::tConstParameter v, const PDInstallableOptions& opts) {
    static_assert(!kIsUnitLimited<T>, "a limited feature's test is declared below and defined in "
                                      "constraints-unit-limits.cpp");
    (void)v;
    (void)opts;
    return false;
}
#define TAVEL_UNIT_LIMITED(Name) \
    template <>                  \
    bool IsConstrainedToInstallableOptions<tCD##Name>(tCD##Name::tConstParameter, const PDInstallableOptions&);
#include "constraints/constraints-unit-limited-features.def"
#undef TAVEL_UNIT_LIMITED

// The setter body of feature T: appends T's field to changes (when given),
// stores value and runs T's rules with origin protected. Defined for every
// feature of the record.
template <class T>
void ConstrainedSetEx(PDCoreData& record, typename T::tConstParameter value, const CDTrait& origin,
                      ConstrainedChanges* changes, const PDInstallableOptions* opts);

// The public setter of feature T: does nothing when opts is given and
// forbids value; otherwise runs ConstrainedSetEx<T> with T's own field as
// the origin of the whole change.
template <class T>
void ConstrainedSet(PDCoreData& record, typename T::tConstParameter value, ConstrainedChanges* changes,
                    const PDInstallableOptions* opts, eConstrainedSetDebug debug = eConstrainedSetDebug_Off) {
    (void)debug;
    if (opts && IsConstrainedToInstallableOptions<T>(value, *opts)) return;
    ConstrainedSetEx<T>(record, value, T::In(record), changes, opts);
}
