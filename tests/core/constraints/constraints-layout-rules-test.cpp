// The rules of page layout and imposition, as one table of cases: a start
// record, one feature set to one value, and what the record and the change
// list must look like afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "constraints/constraints-setters.h"
#include "record/record-defaults.h"
#include "record/record-layout.h"
#include "record/record-paper.h"

namespace {

// ---------------------------------------------------------------------------
// Fields as the table names them.
// ---------------------------------------------------------------------------

// One numeric or enumerated field: read it, write it without rules, find it
// by address, and set it through the public setter or a setter body.
struct Field {
    // Taken from T::kName. Failure messages print it, since a bare field address would tell the
    // reader nothing.
    const char* name;
    // Reads are widened to int64_t so that signed and unsigned fields share one table type: a
    // gutter of -300 stays -300, while an unsigned 32-bit 0xFFFFFFFF reads as 4294967295.
    int64_t (*get)(const PDCoreData&);
    // Because no rules run, a start record can hold pairs that a setter would undo, such as a
    // booklet with chapter mode on.
    void (*poke)(PDCoreData&, int64_t);
    // Gives the field's address inside the record passed in. Change lists identify fields by that
    // address, so it matches just the record the setter worked on and not a copy of it.
    const CDTrait* (*at)(const PDCoreData&);
    // The public path can refuse a value that the installed units do not support, as with Tray6 on
    // two paper sources; the record then stays as it was.
    void (*set)(PDCoreData&, int64_t, ConstrainedChanges*, const PDInstallableOptions*);
    // Runs the setter body as a step of a change begun at the origin field. The rules may not move
    // the origin, so a rule that would do so is skipped, or the value being set falls back
    // instead.
    void (*setEx)(PDCoreData&, int64_t, const CDTrait&, ConstrainedChanges*, const PDInstallableOptions*);
};

template <class T>
int64_t Get(const PDCoreData& r) {
    return static_cast<int64_t>(T::In(r).Get());
}
template <class T>
void Poke(PDCoreData& r, int64_t v) {
    // The cast goes to the stored type, so a table value outside that type's range would be
    // narrowed without notice.
    T::In(r).Set(static_cast<typename T::tCoreData>(v));
}
template <class T>
const CDTrait* At(const PDCoreData& r) {
    return &T::In(r);
}
template <class T>
void Set(PDCoreData& r, int64_t v, ConstrainedChanges* changes, const PDInstallableOptions* opts) {
    // The cast goes to the setter's parameter type here, which need not be the stored type that
    // Poke uses.
    ConstrainedSet<T>(r, static_cast<typename T::tConstParameter>(v), changes, opts);
}
template <class T>
void SetEx(PDCoreData& r, int64_t v, const CDTrait& origin, ConstrainedChanges* changes,
           const PDInstallableOptions* opts) {
    ConstrainedSetEx<T>(r, static_cast<typename T::tConstParameter>(v), origin, changes, opts);
}

// One constant per field type turns five function templates into plain pointers, so fields of
// different types fit in one table. Naming kF<T> twice gives the same object, which is why the
// table can refer to a field by address.
template <class T>
const Field kF{T::kName, &Get<T>, &Poke<T>, &At<T>, &Set<T>, &SetEx<T>};

// These short names keep the table readable. A field needs a line here before a case can start
// from it, set it or expect it.
const Field* const Layout = &kF<tCDLayout>;
// Turning this off drops a booklet, which needs two sides, but keeps 2in1. The booklet's loss then
// cascades: the gutter goes next, so Gutter follows Layout in the expected change list.
const Field* const Duplex = &kF<tCDDuplex>;
// A count of 1 runs no rule and leaves 2in1 in place, while 2 or 9 pages per sheet end the
// imposition.
const Field* const NUpCount = &kF<tCDNUpCount>;
const Field* const BookletSplitting = &kF<tCDBookletSplitting>;
// The resting value is 1, not 0: a record that starts with 5 pages must end at 1 once splitting is
// off.
const Field* const BookletSplittingPages = &kF<tCDBookletSplittingPages>;
const Field* const Orientation = &kF<tCDOrientation>;
// Tied to Orientation in both directions. Landscape turns Right into Bottom and portrait turns Top
// into Left; in reverse, setting Bottom makes the job landscape and setting Right makes it
// portrait.
const Field* const RevSide2RR = &kF<tCDRevSide2RR>;
// Lives with 2Repeat but not with a booklet or 2in1. Setting it makes the job two-sided and drops
// a gate fold, while a first Z-fold survives.
const Field* const ChapterMode = &kF<tCDChapterMode>;
// On, it forces two-sided output. Off, it zeroes both back shifts, so 100 and -200 become 0, and
// leaves Duplex alone.
const Field* const ShiftFrontBack = &kF<tCDShiftFrontBack>;
const Field* const HorizontalShiftBack = &kF<tCDHorizontalShiftBack>;
const Field* const VerticalShiftBack = &kF<tCDVerticalShiftBack>;
const Field* const InputSlot = &kF<tCDInputSlot>;
// The edge bound before the change matters: moving from Right to Top turns a single staple into
// 1StapleRight, while moving from Left, or from Top itself, gives 1StapleLeft.
const Field* const Binding = &kF<tCDBinding>;
const Field* const Staple = &kF<tCDStaple>;
const Field* const Punch = &kF<tCDPunch>;
// Whether a fold survives depends on the feature set: a centre fold outlives a booklet, its
// splitting and 2in1, but splitting drops a letter fold and 2in1 a multi letter fold.
const Field* const Fold = &kF<tCDFold>;
const Field* const Stitch = &kF<tCDStitch>;
const Field* const Trim = &kF<tCDTrim>;
const Field* const PerfectBindMode = &kF<tCDPerfectBindMode>;
// Kept by a booklet and by 2Repeat, cleared by adhesive binding together with the other three
// cover trays.
const Field* const FrontCoverTray = &kF<tCDFrontCoverTray>;
const Field* const BackCoverTray = &kF<tCDBackCoverTray>;
const Field* const PIFrontCoverTray = &kF<tCDPIFrontCoverTray>;
const Field* const PIBackCoverTray = &kF<tCDPIBackCoverTray>;
// Judged against the tray being chosen. Tray4 keeps Thick7, Tray3 keeps Thick6 but clears Thick7,
// and Tray2 clears Thick6 already; a cleared weight becomes NoSet.
const Field* const MediaWeightAuto = &kF<tCDMediaWeightAuto>;
// A tray's own weight is never rewritten to make a feature fit. With Thick7 here, a booklet moves
// the job to the automatic tray; if InputSlot is the origin, the tray stays and adhesive binding
// falls back to no layout.
const Field* const MediaWeightTray1 = &kF<tCDMediaWeightTray1>;
const Field* const MediaWeightTray2 = &kF<tCDMediaWeightTray2>;
// Outlives more layouts than Creep does: a booklet keeps both, adhesive binding and 2in1 keep just
// the gutter, and no layout clears both.
const Field* const Gutter = &kF<tCDGutter>;
const Field* const Creep = &kF<tCDCreep>;
// An imposing layout such as 2Repeat detaches the stored jobs, so 7 here and 9 in Append both
// become kNone32; going back to no layout leaves them as they are.
const Field* const Prepend = &kF<tCDPrepend>;
const Field* const Append = &kF<tCDAppend>;
const Field* const PageSize = &kF<tCDPageSize>;
const Field* const CustomPageSizeWidth = &kF<tCDCustomPageSizeWidth>;
const Field* const CustomPageSizeHeight = &kF<tCDCustomPageSizeHeight>;
// Refitted when the page cannot name a target itself: tab paper JVA4Tab gives A4 once the job is
// two-sided, and a custom page on the automatic tray gives LocaleTarget().
const Field* const TargetPaperSize = &kF<tCDTargetPaperSize>;

// As an int64_t this is 4294967295, not -1, so it equals a field's value when Get widens that
// value from an unsigned type.
constexpr int64_t kNone32 = 0xFFFFFFFF;

// Installed units: two paper sources cannot feed Tray6, three can.
constexpr PDInstallableOptions kTwoPaperSources{1, 2, 0, 0, 0, 0, 0, 0, 0};
// Differs from kTwoPaperSources in the second number alone, 3 against 2, so the two Tray6 cases
// isolate that one condition.
constexpr PDInstallableOptions kThreePaperSources{1, 3, 0, 0, 0, 0, 0, 0, 0};

// ---------------------------------------------------------------------------
// The table.
// ---------------------------------------------------------------------------

struct Value {
    // Points at one of the constants above, which live as long as the program; nothing is owned
    // here.
    const Field* field;
    int64_t value;
};

// An aggregate filled by position, so the order of members is part of the table's format and a new
// one belongs at the end with a default. Here opts comes before origin: a case with an origin and
// no units has to write nullptr first.
struct Case {
    const char* name;
    std::vector<Value> start;                // written into an A4 default record without rules
    Value set;                               // the feature set and its value
    std::vector<Value> expect;               // values after the change
    // An empty list means that the cascade is not checked, not that nothing changed. Order and
    // repeats count: a two-sided setting that falls back is expected as Duplex, Duplex, once for
    // each write.
    std::vector<const Field*> changes = {};  // when given: the whole change list, in order
    // Null stands for no record of installed units; Tray6 is then stored instead of refused.
    const PDInstallableOptions* opts = nullptr;
    const Field* origin = nullptr;  // when given: the setter body runs with this origin
    // Such a case ends after the byte comparison, before expect and changes are read.
    bool refused = false;           // the installed units refuse the value
};

// Failures name the case, not its bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// The target size a refit picks for a page of no paper region: the first
// candidate of the locale's region.
int64_t LocaleTarget() {
    // Computed at run time because the default page size follows the locale; a fixed size here
    // would make the custom-page case depend on the machine running it.
    return PDPageSizeToTargetPaperSize(PDGetDefaultPageSize(ePDLDefaultRequester_Core));
}

// Called while gtest expands the suite, before the first test runs, so LocaleTarget() is evaluated
// at that point too. Cases are grouped by the feature they set, and most groups pair a value that
// triggers rules with one that leaves the record alone.
std::vector<Case> Cases() {
    // The origin cases show how rules give way. A booklet in landscape moves the binding from Left
    // to Top, but with Binding as the origin it stays Left and Layout is the whole change list.
    // The last case has Layout as its origin for another reason: on landscape A5 with two staples,
    // Right binding leaves stapling that cannot stand. The failure resets Staple to None and keeps
    // the new binding, which gives the list Binding, Staple.
    return {
        // ---- Layout ----
        {"BookletForcesDuplexSingleUpAndNoStapling",
         {{Duplex, ePDLDuplex_False}, {NUpCount, ePDLNUpCount_4}, {Staple, ePDLStaple_2Staple}},
         {Layout, ePDLLayout_Booklet},
         {{Duplex, ePDLDuplex_True},
          {NUpCount, ePDLNUpCount_1},
          {Staple, ePDLStaple_None},
          {Binding, ePDLBinding_Left},
          {Orientation, ePDLOrientation_Port}}},
        {"BookletClearsPunchFoldAndPerfectBinding",
         {{Punch, ePDLPunch_GBCStreampunch},
          {Fold, ePDLFold_ZFold2},
          {PerfectBindMode, ePDLPerfectBindMode_2In1}},
         {Layout, ePDLLayout_Booklet},
         {{Punch, ePDLPunch_None}, {Fold, ePDLFold_None}, {PerfectBindMode, ePDLPerfectBindMode_None}}},
        {"BookletKeepsCenterFoldCreepGutterAndCovers",
         {{Fold, ePDLFold_CenterFold},
          {Creep, 500},
          {Gutter, 300},
          {FrontCoverTray, ePDLFrontCoverTray_Tray2}},
         {Layout, ePDLLayout_Booklet},
         {{Fold, ePDLFold_CenterFold},
          {Creep, 500},
          {Gutter, 300},
          {FrontCoverTray, ePDLFrontCoverTray_Tray2}}},
        {"BookletClearsChapterModeAndStaysBooklet",
         {{ChapterMode, ePDLChapterMode_True}, {Duplex, ePDLDuplex_True}},
         {Layout, ePDLLayout_Booklet},
         {{Layout, ePDLLayout_Booklet}, {ChapterMode, ePDLChapterMode_False}},
         {Layout, ChapterMode}},
        {"BookletInLandscapeMovesBindingToTop",
         {{Orientation, ePDLOrientation_Land}, {Duplex, ePDLDuplex_True}},
         {Layout, ePDLLayout_Booklet},
         {{Binding, ePDLBinding_Top}, {Orientation, ePDLOrientation_Land}}},
        {"BookletInPortraitKeepsLeftBinding",
         {{Duplex, ePDLDuplex_True}},
         {Layout, ePDLLayout_Booklet},
         {{Binding, ePDLBinding_Left}, {Orientation, ePDLOrientation_Port}},
         {Layout}},
        {"BookletBodyNeverMovesBindingThatIsTheOrigin",
         {{Orientation, ePDLOrientation_Land}, {Duplex, ePDLDuplex_True}},
         {Layout, ePDLLayout_Booklet},
         {{Layout, ePDLLayout_Booklet}, {Binding, ePDLBinding_Left}},
         {Layout},
         nullptr,
         Binding},
        {"AdhBindingClearsCoversFinishingAndCreep",
         {{FrontCoverTray, ePDLFrontCoverTray_Tray3},
          {BackCoverTray, ePDLBackCoverTray_Tray8},
          {PIFrontCoverTray, ePDLPIFrontCoverTray_PITray1},
          {PIBackCoverTray, ePDLPIBackCoverTray_PFUTray3},
          {Stitch, ePDLStitch_True},
          {Trim, ePDLTrim_True},
          {Creep, 500},
          {Gutter, 300}},
         {Layout, ePDLLayout_AdhBinding},
         {{Duplex, ePDLDuplex_True},
          {FrontCoverTray, ePDLFrontCoverTray_None},
          {BackCoverTray, ePDLBackCoverTray_None},
          {PIFrontCoverTray, ePDLPIFrontCoverTray_None},
          {PIBackCoverTray, ePDLPIBackCoverTray_None},
          {Stitch, ePDLStitch_False},
          {Trim, ePDLTrim_False},
          {Creep, 0},
          {Gutter, 300}}},
        {"AdhBindingClearsMultiCenterFoldAndBookletSplitting",
         {{Fold, ePDLFold_MultiCenterFold}, {BookletSplitting, ePDLBookletSplitting_True}},
         {Layout, ePDLLayout_AdhBinding},
         {{Fold, ePDLFold_None}, {BookletSplitting, ePDLBookletSplitting_False}}},
        {"TwoInOneClearsCreepKeepsGutterAndCenterFold",
         {{Creep, 500}, {Gutter, 300}, {Fold, ePDLFold_CenterFold}, {BackCoverTray, ePDLBackCoverTray_Tray1}},
         {Layout, ePDLLayout_2in1},
         {{Creep, 0},
          {Gutter, 300},
          {Fold, ePDLFold_CenterFold},
          {BackCoverTray, ePDLBackCoverTray_None},
          {Duplex, ePDLDuplex_False}}},
        {"TwoInOneClearsMultiLetterFoldAndChapters",
         {{Fold, ePDLFold_MultiLetterFold}, {ChapterMode, ePDLChapterMode_True}},
         {Layout, ePDLLayout_2in1},
         {{Fold, ePDLFold_None}, {ChapterMode, ePDLChapterMode_False}}},
        {"TwoRepeatKeepsChaptersAndCovers",
         {{ChapterMode, ePDLChapterMode_True}, {FrontCoverTray, ePDLFrontCoverTray_Tray2}, {Creep, 500}},
         {Layout, ePDLLayout_2Repeat},
         {{ChapterMode, ePDLChapterMode_True}, {FrontCoverTray, ePDLFrontCoverTray_Tray2}, {Creep, 0}}},
        {"TwoRepeatReverseResetsNUp",
         {{NUpCount, ePDLNUpCount_16}},
         {Layout, ePDLLayout_2RepeatReverse},
         {{NUpCount, ePDLNUpCount_1}}},
        {"NoneClearsGutterCreepAndSplitting",
         {{Layout, ePDLLayout_Booklet},
          {Duplex, ePDLDuplex_True},
          {Gutter, -300},
          {Creep, 500},
          {BookletSplitting, ePDLBookletSplitting_True},
          {BookletSplittingPages, 5}},
         {Layout, ePDLLayout_None},
         {{Gutter, 0},
          {Creep, 0},
          {BookletSplitting, ePDLBookletSplitting_False},
          {BookletSplittingPages, 1},
          {Duplex, ePDLDuplex_True}}},
        {"ImposingLayoutDetachesStoredJobs",
         {{Prepend, 7}, {Append, 9}},
         {Layout, ePDLLayout_2Repeat},
         {{Prepend, kNone32}, {Append, kNone32}}},
        {"NoLayoutKeepsStoredJobs",
         {{Layout, ePDLLayout_2in1}, {Prepend, 7}, {Append, 9}},
         {Layout, ePDLLayout_None},
         {{Prepend, 7}, {Append, 9}},
         {Layout}},

        {"BookletOnHeavyTrayMovesJobToAutoTray",
         {{InputSlot, ePDLInputSlot_Tray1},
          {MediaWeightTray1, ePDLMediaWeight_Thick7},
          {Duplex, ePDLDuplex_True}},
         {Layout, ePDLLayout_Booklet},
         {{InputSlot, ePDLInputSlot_Auto}, {MediaWeightTray1, ePDLMediaWeight_Thick7}}},

        {"AdhBindingFallsBackWhenTheHeavyTrayIsTheOrigin",
         {{InputSlot, ePDLInputSlot_Tray1},
          {MediaWeightTray1, ePDLMediaWeight_Thick7},
          {Duplex, ePDLDuplex_True}},
         {Layout, ePDLLayout_AdhBinding},
         {{Layout, ePDLLayout_None}, {InputSlot, ePDLInputSlot_Tray1}},
         {},
         nullptr,
         InputSlot},

        // ---- Duplex ----
        {"OneSidedDropsBookletChaptersAndBackShift",
         {{Layout, ePDLLayout_Booklet},
          {Duplex, ePDLDuplex_True},
          {ChapterMode, ePDLChapterMode_True},
          {ShiftFrontBack, ePDLShiftFrontBack_True},
          {Gutter, 300}},
         {Duplex, ePDLDuplex_False},
         {{Layout, ePDLLayout_None},
          {Gutter, 0},
          {ChapterMode, ePDLChapterMode_False},
          {ShiftFrontBack, ePDLShiftFrontBack_False}},
         {Duplex, Layout, Gutter, ShiftFrontBack, ChapterMode}},
        {"OneSidedKeepsTwoInOne",
         {{Layout, ePDLLayout_2in1}, {Duplex, ePDLDuplex_True}},
         {Duplex, ePDLDuplex_False},
         {{Layout, ePDLLayout_2in1}},
         {Duplex}},
        {"TwoSidedOnTabPaperRefitsTheTarget",
         {{PageSize, ePDLPageSize_JVA4Tab}},
         {Duplex, ePDLDuplex_True},
         {{Duplex, ePDLDuplex_True}, {TargetPaperSize, ePDLTargetPaperSize_A4}, {Binding, ePDLBinding_Left}}},

        {"TwoSidedFallsBackWhenTheHeavyTrayIsTheOrigin",
         {{InputSlot, ePDLInputSlot_Tray1}, {MediaWeightTray1, ePDLMediaWeight_Thick6}},
         {Duplex, ePDLDuplex_True},
         {{Duplex, ePDLDuplex_False}, {InputSlot, ePDLInputSlot_Tray1}},
         {Duplex, Duplex},
         nullptr,
         InputSlot},

        // ---- NUpCount ----
        {"SingleUpRunsNoRow",
         {{Layout, ePDLLayout_2in1}},
         {NUpCount, ePDLNUpCount_1},
         {{Layout, ePDLLayout_2in1}},
         {NUpCount}},
        {"TwoUpClearsImposition",
         {{Layout, ePDLLayout_2RepeatReverse}},
         {NUpCount, ePDLNUpCount_2},
         {{Layout, ePDLLayout_None}}},
        {"NineUpClearsBookletAndItsSplitting",
         {{Layout, ePDLLayout_Booklet},
          {Duplex, ePDLDuplex_True},
          {BookletSplitting, ePDLBookletSplitting_True}},
         {NUpCount, ePDLNUpCount_9},
         {{Layout, ePDLLayout_None},
          {BookletSplitting, ePDLBookletSplitting_False},
          {NUpCount, ePDLNUpCount_9}}},

        // ---- BookletSplitting ----
        {"SplittingTurnsLayoutIntoBooklet",
         {{Fold, ePDLFold_LetterFold}},
         {BookletSplitting, ePDLBookletSplitting_True},
         {{Layout, ePDLLayout_Booklet}, {Duplex, ePDLDuplex_True}, {Fold, ePDLFold_None}}},
        {"SplittingKeepsCenterFold",
         {{Fold, ePDLFold_CenterFold}, {Layout, ePDLLayout_Booklet}, {Duplex, ePDLDuplex_True}},
         {BookletSplitting, ePDLBookletSplitting_True},
         {{Fold, ePDLFold_CenterFold}},
         {BookletSplitting}},
        {"NoSplittingResetsItsPageCount",
         {{BookletSplittingPages, 5}},
         {BookletSplitting, ePDLBookletSplitting_False},
         {{BookletSplittingPages, 1}},
         {BookletSplitting, BookletSplittingPages}},

        // ---- Orientation and RevSide2RR ----
        {"LandscapeTurnsRightEdgeToBottom",
         {{RevSide2RR, ePDLRevSide2RR_Right}},
         {Orientation, ePDLOrientation_Land},
         {{RevSide2RR, ePDLRevSide2RR_Bottom}},
         {Orientation, RevSide2RR}},
        {"PortraitTurnsTopEdgeToLeft",
         {{Orientation, ePDLOrientation_Land}, {RevSide2RR, ePDLRevSide2RR_Top}},
         {Orientation, ePDLOrientation_Port},
         {{RevSide2RR, ePDLRevSide2RR_Left}},
         {Orientation, RevSide2RR}},
        {"LandscapeBookletMovesBindingToTop",
         {{Layout, ePDLLayout_Booklet}, {Duplex, ePDLDuplex_True}},
         {Orientation, ePDLOrientation_Land},
         {{Binding, ePDLBinding_Top}, {RevSide2RR, ePDLRevSide2RR_Top}}},
        {"PortraitBookletMovesTopBindingToSide",
         {{Layout, ePDLLayout_Booklet},
          {Duplex, ePDLDuplex_True},
          {Orientation, ePDLOrientation_Land},
          {Binding, ePDLBinding_Top},
          {RevSide2RR, ePDLRevSide2RR_Top}},
         {Orientation, ePDLOrientation_Port},
         {{Binding, ePDLBinding_Left}, {RevSide2RR, ePDLRevSide2RR_Left}}},
        {"LandscapeWithoutBookletKeepsBinding",
         {},
         {Orientation, ePDLOrientation_Land},
         {{Binding, ePDLBinding_Left}, {RevSide2RR, ePDLRevSide2RR_Top}}},
        {"BottomEdgeTurnsPortraitToLandscape",
         {},
         {RevSide2RR, ePDLRevSide2RR_Bottom},
         {{Orientation, ePDLOrientation_Land}},
         {RevSide2RR, Orientation}},
        {"RightEdgeTurnsLandscapeToPortrait",
         {{Orientation, ePDLOrientation_Land}, {RevSide2RR, ePDLRevSide2RR_Top}},
         {RevSide2RR, ePDLRevSide2RR_Right},
         {{Orientation, ePDLOrientation_Port}},
         {RevSide2RR, Orientation}},
        {"EdgeRowSkipsOrientationThatIsTheOrigin",
         {},
         {RevSide2RR, ePDLRevSide2RR_Top},
         {{RevSide2RR, ePDLRevSide2RR_Top}, {Orientation, ePDLOrientation_Port}},
         {RevSide2RR},
         nullptr,
         Orientation},

        // ---- ChapterMode and ShiftFrontBack ----
        {"ChaptersNeedTwoSidedWithoutImpositionOrFold",
         {{Layout, ePDLLayout_2in1}, {Fold, ePDLFold_GateFold}},
         {ChapterMode, ePDLChapterMode_True},
         {{Layout, ePDLLayout_None}, {Duplex, ePDLDuplex_True}, {Fold, ePDLFold_None}}},
        {"ChaptersKeepRepeatLayoutAndZFold",
         {{Layout, ePDLLayout_2Repeat}, {Duplex, ePDLDuplex_True}, {Fold, ePDLFold_ZFold1}},
         {ChapterMode, ePDLChapterMode_True},
         {{Layout, ePDLLayout_2Repeat}, {Fold, ePDLFold_ZFold1}},
         {ChapterMode}},
        {"BackShiftNeedsTwoSided",
         {},
         {ShiftFrontBack, ePDLShiftFrontBack_True},
         {{Duplex, ePDLDuplex_True}},
         {ShiftFrontBack, Duplex}},
        {"NoBackShiftClearsTheShift",
         {{ShiftFrontBack, ePDLShiftFrontBack_True}, {HorizontalShiftBack, 100}, {VerticalShiftBack, -200}},
         {ShiftFrontBack, ePDLShiftFrontBack_False},
         {{HorizontalShiftBack, 0}, {VerticalShiftBack, 0}, {Duplex, ePDLDuplex_False}},
         {ShiftFrontBack, HorizontalShiftBack, VerticalShiftBack}},

        // ---- InputSlot ----
        {"Tray4KeepsHeaviestAutoWeight",
         {{MediaWeightAuto, ePDLMediaWeight_Thick7}},
         {InputSlot, ePDLInputSlot_Tray4},
         {{MediaWeightAuto, ePDLMediaWeight_Thick7}},
         {InputSlot}},
        {"Tray3ClearsHeaviestAutoWeight",
         {{MediaWeightAuto, ePDLMediaWeight_Thick7}},
         {InputSlot, ePDLInputSlot_Tray3},
         {{MediaWeightAuto, ePDLMediaWeight_NoSet}}},
        {"Tray3KeepsThick6",
         {{MediaWeightAuto, ePDLMediaWeight_Thick6}},
         {InputSlot, ePDLInputSlot_Tray3},
         {{MediaWeightAuto, ePDLMediaWeight_Thick6}},
         {InputSlot}},
        {"Tray2ClearsThick6",
         {{MediaWeightAuto, ePDLMediaWeight_Thick6}},
         {InputSlot, ePDLInputSlot_Tray2},
         {{MediaWeightAuto, ePDLMediaWeight_NoSet}}},
        {"Tray8ClearsHeaviestAutoWeight",
         {{MediaWeightAuto, ePDLMediaWeight_Thick7}},
         {InputSlot, ePDLInputSlot_Tray8},
         {{MediaWeightAuto, ePDLMediaWeight_NoSet}}},
        {"AutoTrayRefitsCustomPageToTarget",
         {{InputSlot, ePDLInputSlot_Tray1},
          {PageSize, ePDLPageSize_Custom},
          {CustomPageSizeWidth, 250000},
          {CustomPageSizeHeight, 250000}},
         {InputSlot, ePDLInputSlot_Auto},
         {{TargetPaperSize, LocaleTarget()}, {PageSize, ePDLPageSize_Custom}}},
        {"HeavyTrayDropsTwoSided",
         {{Duplex, ePDLDuplex_True}, {MediaWeightTray2, ePDLMediaWeight_Thick7}},
         {InputSlot, ePDLInputSlot_Tray2},
         {{Duplex, ePDLDuplex_False}, {MediaWeightTray2, ePDLMediaWeight_Thick7}}},
        {"Tray6RefusedWithTwoPaperSources",
         {},
         {InputSlot, ePDLInputSlot_Tray6},
         {{InputSlot, ePDLInputSlot_Auto}},
         {},
         &kTwoPaperSources,
         nullptr,
         true},
        {"Tray6StoredWithThreePaperSources",
         {},
         {InputSlot, ePDLInputSlot_Tray6},
         {{InputSlot, ePDLInputSlot_Tray6}},
         {InputSlot},
         &kThreePaperSources},
        {"Tray6StoredWithoutInstalledUnits",
         {},
         {InputSlot, ePDLInputSlot_Tray6},
         {{InputSlot, ePDLInputSlot_Tray6}},
         {InputSlot}},

        // ---- Binding ----
        {"TopFromRightTurnsSingleStapleRight",
         {{Binding, ePDLBinding_Right}, {Staple, ePDLStaple_1Staple}},
         {Binding, ePDLBinding_Top},
         {{Staple, ePDLStaple_1StapleRight}, {Binding, ePDLBinding_Top}}},
        {"TopFromLeftTurnsSingleStapleLeft",
         {{Staple, ePDLStaple_1Staple}},
         {Binding, ePDLBinding_Top},
         {{Staple, ePDLStaple_1StapleLeft}, {Binding, ePDLBinding_Top}}},
        {"TopFromTopTurnsSingleStapleLeft",
         {{Binding, ePDLBinding_Top}, {Staple, ePDLStaple_1Staple}},
         {Binding, ePDLBinding_Top},
         {{Staple, ePDLStaple_1StapleLeft}}},
        {"TopKeepsSingleStapleThatIsTheOrigin",
         {{Binding, ePDLBinding_Right}, {Staple, ePDLStaple_1Staple}},
         {Binding, ePDLBinding_Top},
         {{Staple, ePDLStaple_1Staple}, {Binding, ePDLBinding_Top}},
         {Binding},
         nullptr,
         Staple},
        {"LeftTurnsCornerStapleToSingle",
         {{Binding, ePDLBinding_Top}, {Staple, ePDLStaple_1StapleRight}},
         {Binding, ePDLBinding_Left},
         {{Staple, ePDLStaple_1Staple}}},
        {"RightTurnsCornerStapleToSingle",
         {{Binding, ePDLBinding_Top}, {Staple, ePDLStaple_1StapleLeft}},
         {Binding, ePDLBinding_Right},
         {{Staple, ePDLStaple_1Staple}}},
        {"TopTurnsBookletToLandscape",
         {{Layout, ePDLLayout_Booklet}, {Duplex, ePDLDuplex_True}},
         {Binding, ePDLBinding_Top},
         {{Orientation, ePDLOrientation_Land}, {RevSide2RR, ePDLRevSide2RR_Top}, {Binding, ePDLBinding_Top}}},
        {"LeftTurnsAdhBindingToPortrait",
         {{Layout, ePDLLayout_AdhBinding},
          {Duplex, ePDLDuplex_True},
          {Orientation, ePDLOrientation_Land},
          {Binding, ePDLBinding_Top},
          {RevSide2RR, ePDLRevSide2RR_Top}},
         {Binding, ePDLBinding_Left},
         {{Orientation, ePDLOrientation_Port},
          {RevSide2RR, ePDLRevSide2RR_Left},
          {Binding, ePDLBinding_Left}}},
        {"TopWithoutBookletKeepsOrientation",
         {},
         {Binding, ePDLBinding_Top},
         {{Orientation, ePDLOrientation_Port}},
         {Binding}},
        {"FailingStaplingInCascadeResetsInsteadOfMovingBindingBack",
         {{PageSize, ePDLPageSize_A5},
          {Orientation, ePDLOrientation_Land},
          {RevSide2RR, ePDLRevSide2RR_Top},
          {Staple, ePDLStaple_2Staple}},
         {Binding, ePDLBinding_Right},
         {{Binding, ePDLBinding_Right}, {Staple, ePDLStaple_None}},
         {Binding, Staple},
         nullptr,
         Layout},
    };
}

// The default record on A4 paper, with the case's start values written
// directly.
PDCoreData StartRecord(const Case& c) {
    PDCoreData r;
    PDGetCoreDefaults(r);
    // Fixes the paper so that the locale's default size does not decide the outcome. It comes
    // before the start values so that a case can still choose its own page, as the A5 and tab
    // paper cases do.
    PageSize->poke(r, ePDLPageSize_A4);
    // Values are written in table order, so for a field named twice the last value stands.
    for (const Value& v : c.start) v.field->poke(r, v.value);
    return r;
}

// Compares addresses, so field has to come from the same record that the setter changed.
bool Lists(const ConstrainedChanges& changes, const CDTrait* field) {
    return std::any_of(changes.begin(), changes.end(),
                       [field](const ConstrainedData& d) { return d.field == field; });
}

// Turns a change list into text for a failure message. The names come from the fields the case
// expected, so r must be the changed record for the addresses to match.
std::string Names(const ConstrainedChanges& changes, const PDCoreData& r,
                  const std::vector<const Field*>& known) {
    std::string out;
    for (const ConstrainedData& d : changes) {
        const auto it =
            std::find_if(known.begin(), known.end(), [&](const Field* f) { return f->at(r) == d.field; });
        // A field outside the expected list shows as a question mark, which marks a change the
        // case did not foresee.
        out += it == known.end() ? std::string("?") : std::string((*it)->name);
        out += ' ';
    }
    return out;
}

class LayoutRules : public ::testing::TestWithParam<Case> {};

TEST_P(LayoutRules, LeavesTheRecordConsistent) {
    const Case& c = GetParam();
    // The change list will hold addresses of fields in r, so r must stay in place until the last
    // comparison.
    PDCoreData r = StartRecord(c);
    // Taken after the start values are written, so that differences come from the setter alone.
    // Its fields lie at other addresses, so it serves for values and bytes, never for lookups in
    // the change list.
    const PDCoreData before = r;
    ConstrainedChanges changes;

    // Set the value: through the public setter, or a body with another origin.
    if (c.origin)
        c.set.field->setEx(r, c.set.value, *c.origin->at(r), &changes, c.opts);
    else
        c.set.field->set(r, c.set.value, &changes, c.opts);

    // A refused value leaves every byte and reports nothing.
    if (c.refused) {
        EXPECT_TRUE(changes.empty());
        // Comparing the whole object also catches a change in a field that the table has no name
        // for.
        EXPECT_EQ(0, std::memcmp(before.Bytes(), r.Bytes(), sizeof r));
        return;
    }

    // The set field comes first; the origin keeps the value it was given.
    ASSERT_FALSE(changes.empty());
    // The assertion above ends the test on an empty list, since front() needs an element. The set
    // field leads the list even when its value falls back later, as its first write comes before
    // the rules run.
    EXPECT_EQ(changes.front().field, c.set.field->at(r));
    // With an origin elsewhere, the set field may itself give way: adhesive binding ends as no
    // layout when the heavy tray began the change. Such a case states the final value in expect.
    if (!c.origin) {
        EXPECT_EQ(c.set.field->get(r), c.set.value);
    }

    // Every expected value, and every changed field in the change list.
    for (const Value& v : c.expect) {
        EXPECT_EQ(v.field->get(r), v.value) << v.field->name;
        // A field that already held the expected value need not be listed. When two-sided printing
        // is turned off on a 2in1 job, Layout is 2in1 before and after, so no entry is demanded.
        if (v.field->get(before) != v.value) {
            EXPECT_TRUE(Lists(changes, v.field->at(r))) << v.field->name;
        }
    }

    // Where the case knows the whole cascade, nothing else was touched.
    if (c.changes.empty()) return;
    // Both sides are reduced to addresses in r, so the comparison covers which fields changed and
    // in what order, but not their values; those were checked above.
    std::vector<const CDTrait*> expected;
    for (const Field* f : c.changes) expected.push_back(f->at(r));
    std::vector<const CDTrait*> actual;
    for (const ConstrainedData& d : changes) actual.push_back(d.field);
    // Vector equality also fails on an extra or repeated entry, so a new rule that touches one
    // more field shows up here.
    EXPECT_EQ(actual, expected) << Names(changes, r, c.changes);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutRules, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             // The case name becomes the test name unchanged, so it must consist
                             // of letters, digits and underscores and be unique in the table;
                             // gtest stops the run otherwise.
                             return std::string(param.param.name);
                         });

}  // namespace
