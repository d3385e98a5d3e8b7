// The page-size, media, full-bleed and tab-font checks, the small setters
// built on them, and the binding-side, target-size and cover-tray choices.
#include "constraints/constraints-checks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "constraints-cases.h"
#include "record/record-defaults.h"
#include "record/record-tab-fonts.h"

namespace {

using namespace constraints_test;

// A custom page that lies near no standard size: 100 mm x 200 mm.
const std::vector<Value> kCustomPage = {
    {PageSize, ePDLPageSize_Custom}, {CustomPageSizeWidth, 100000}, {CustomPageSizeHeight, 200000}};

// A5 printed landscape and bound left is fed in direction 1.
const std::vector<Value> kA5FedInDirection1 = {
    {PageSize, ePDLPageSize_A5}, {Orientation, ePDLOrientation_Land}, {Binding, ePDLBinding_Left}};

// The first list is taken by value, so the caller's list is untouched and the result can be built
// inside a case table, as in Join(kA5FedInDirection1, {{Staple, ...}}).
std::vector<Value> Join(std::vector<Value> a, const std::vector<Value>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The metric default record (A4, no target), with the given fields written
// directly, without rules.
PDCoreData Record(const std::vector<Value>& fields = {}) { return RecordWith(MetricDefaults(), fields); }

// The field of origin in r, or no field when origin is null.
const CDTrait& OriginIn(const PDCoreData& r, const Field* origin) {
    // The result refers into r itself, so it lives no longer than r. It has to be taken from the
    // very record handed to the check: a field is recognised by its address, and the same field of
    // an equal copy does not count, as the IsLikePageSize test shows.
    return origin ? origin->at(r) : EmptyCDTrait;
}

// The media fields of tray n (1..8) hold type, weight, colour, prepunched
// at four consecutive bytes.
void SetTrayMedia(PDCoreData& r, unsigned n, uint8_t type, uint8_t weight, uint8_t color, uint8_t punched) {
    // Tray 1 starts at the offset of MediaTypeTray1 and each further tray lies 4 bytes on, so tray
    // 3 starts 8 bytes after it. n must be at least 1, since n - 1 is unsigned and would wrap at
    // 0.
    const std::size_t at = PDFieldOffset<tCDMediaTypeTray1>() + 4 * (n - 1);
    // The bytes are written straight into the record. No setter runs, so no rule can react to the
    // media and move a tray or reset a choice before the test begins.
    r.Bytes()[at] = type;
    r.Bytes()[at + 1] = weight;
    r.Bytes()[at + 2] = color;
    r.Bytes()[at + 3] = punched;
}

// Covers the same range of trays that SetTrayMedia accepts, so no tray keeps the media of the
// default record.
void SetAllTraysMedia(PDCoreData& r, uint8_t type, uint8_t weight, uint8_t color, uint8_t punched) {
    for (unsigned n = 1; n <= 8; ++n) SetTrayMedia(r, n, type, weight, color, punched);
}

// A tray perfect binding takes, and one it refuses (Normal weight).
void UsableTray(PDCoreData& r, unsigned n) {
    // Differs from RefusedTray in the weight alone (Thick against Normal), so a different answer
    // for the two trays can come from nothing but the weight.
    SetTrayMedia(r, n, ePDLMediaType_Plain, ePDLMediaWeight_Thick, 1, 0);
}
void RefusedTray(PDCoreData& r, unsigned n) {
    SetTrayMedia(r, n, ePDLMediaType_Plain, ePDLMediaWeight_Normal, 1, 0);
}

// ---------------------------------------------------------------------------
// Cases of the checks: a start record, one check, the values afterwards.
// ---------------------------------------------------------------------------

struct CheckCase {
    const char* what;
    // Written over the metric default record without rules, so a case can start from a combination
    // that the setters would not leave standing.
    std::vector<Value> start;
    // Fields left out here are not compared. A case therefore also names the fields that must keep
    // their value, such as the binding when a staple is reset.
    std::vector<Value> expect;
    const Field* origin = nullptr;  // null: a change of no field
    // Handed to the page-size check as its first argument. The media and full-bleed tables run
    // through lambdas that ignore it, so there it is just a place holder before unchanged.
    bool noBindingChange = false;   // page-size check only
    // Stronger than expect: the change list must be empty, which also catches a change to a field
    // that expect does not name.
    bool unchanged = false;         // nothing may be set at all
};

// Runs check(c, record, origin, changes) on each case's start record and
// expects its values, an untouched origin and, where the case says so, an
// empty change list.
template <std::size_t N, class Check>
void ExpectCheckCases(const CheckCase (&cases)[N], Check check) {
    // Each case gets its own record and its own change list, so the cases do not depend on their
    // order and one failure does not disturb the next.
    for (const CheckCase& c : cases) {
        PDCoreData r = Record(c.start);
        ConstrainedChanges changes;
        // The origin is looked up in r after r is built, because the check must see the address of
        // the field inside the record it works on.
        check(c, r, OriginIn(r, c.origin), &changes);
        ExpectValues(r, c.expect, c.what);
        if (c.unchanged) {
            EXPECT_TRUE(changes.empty()) << c.what;
        }
        if (c.origin) {
            // r has already been through the check, so the value to compare with comes from a
            // second record built from the same start list. For the case with two staples just
            // set, this means Staple must still be 2Staple.
            EXPECT_EQ(c.origin->get(r), c.origin->get(Record(c.start))) << c.what << ": origin kept";
        }
    }
}

// ---------------------------------------------------------------------------
// The page-size check
// ---------------------------------------------------------------------------

TEST(CheckPageSizeConstraints, TurnsTheBindingOrResetsTheChoice) {
    // After the expected values come origin, noBindingChange and unchanged, in that order.
    // Left-bound A5 landscape with two staples shows how they interact. With no origin the binding
    // turns to Top and the staples stay. With noBindingChange the staples go and the binding stays
    // Left. With Binding as the origin the result is the same, though the flag is off. With Staple
    // as the origin and the flag on, neither may give way, so nothing is set.
    const CheckCase cases[] = {
        {"a custom page leaves the automatic tray", kCustomPage, {{InputSlot, ePDLInputSlot_Tray1}}},
        {"a custom page keeps the automatic tray it was set to",
         kCustomPage,
         {{InputSlot, ePDLInputSlot_Auto}},
         InputSlot},
        {"duplex on a tab sheet is switched off",
         {{PageSize, ePDLPageSize_JVA4Tab}, {Duplex, ePDLDuplex_True}},
         {{Duplex, ePDLDuplex_False}, {Binding, ePDLBinding_Left}}},
        {"duplex on a tab sheet is switched off without binding change",
         {{PageSize, ePDLPageSize_JVA4Tab}, {Duplex, ePDLDuplex_True}},
         {{Duplex, ePDLDuplex_False}, {Binding, ePDLBinding_Left}},
         nullptr,
         true},
        {"two staples on A5 in feed 1 turn the binding",
         Join(kA5FedInDirection1, {{Staple, ePDLStaple_2Staple}}),
         {{Binding, ePDLBinding_Top}, {Staple, ePDLStaple_2Staple}}},
        {"two staples on A5 in feed 1 go when the binding may not turn",
         Join(kA5FedInDirection1, {{Staple, ePDLStaple_2Staple}}),
         {{Binding, ePDLBinding_Left}, {Staple, ePDLStaple_None}},
         nullptr,
         true},
        {"two staples just set stay",
         Join(kA5FedInDirection1, {{Staple, ePDLStaple_2Staple}}),
         {{Binding, ePDLBinding_Left}, {Staple, ePDLStaple_2Staple}},
         Staple,
         true,
         true},
        {"a binding just set is not turned back",
         Join(kA5FedInDirection1, {{Staple, ePDLStaple_2Staple}}),
         {{Binding, ePDLBinding_Left}, {Staple, ePDLStaple_None}},
         Binding},
        {"a postcard resets every finishing choice",
         {{PageSize, ePDLPageSize_Postcard},
          {Staple, ePDLStaple_1StapleLeft},
          {Collate, ePDLCollate_Group},
          {OffsetCopies, ePDLOffsetCopies_True},
          {OutputBin, ePDLOutputBin_StaplerMain},
          {PerfectBindTray, ePDLPerfectBindTray_PITray1},
          {PrintPosition, ePDLPrintPosition_Middle}},
         {{Staple, ePDLStaple_None},
          {Collate, ePDLCollate_Sort},
          {OffsetCopies, ePDLOffsetCopies_False},
          {OutputBin, ePDLOutputBin_Auto},
          {PerfectBindTray, ePDLPerfectBindTray_Tray1},
          {PrintPosition, ePDLPrintPosition_Left},
          {Binding, ePDLBinding_Left}}},
        {"three holes on A4 in feed 1 are reset",
         {{Punch, ePDLPunch_3holes}, {Binding, ePDLBinding_Top}},
         {{Punch, ePDLPunch_None}, {Binding, ePDLBinding_Top}},
         nullptr,
         true},
        {"an A4 page passes with two staples and a fold",
         {{Staple, ePDLStaple_2Staple}, {Fold, ePDLFold_CenterFold}, {Punch, ePDLPunch_2holes}},
         {{Staple, ePDLStaple_2Staple}, {Fold, ePDLFold_CenterFold}, {Punch, ePDLPunch_2holes}},
         nullptr,
         false,
         true},
    };
    // The lambda gives the check the parameter order that ExpectCheckCases calls with, and picks
    // the binding flag out of the case.
    ExpectCheckCases(
        cases, [](const CheckCase& c, PDCoreData& r, const CDTrait& origin, ConstrainedChanges* changes) {
            CheckPageSizeConstraints(c.noBindingChange, r, origin, changes, nullptr);
        });
}

// ---------------------------------------------------------------------------
// The media check
// ---------------------------------------------------------------------------

TEST(CheckMediaDataConstraints, MovesToTheAutomaticTrayOrResetsTheChoice) {
    // Tray 1 and the automatic tray both hold Thick7, so moving to the automatic tray cannot cure
    // the conflict and the check has to change the face-up choice or leave things alone.
    const std::vector<Value> thick7InTray1 = {{InputSlot, ePDLInputSlot_Tray1},
                                              {MediaWeightTray1, ePDLMediaWeight_Thick7},
                                              {MediaWeightAuto, ePDLMediaWeight_Thick7}};
    // The automatic tray keeps the media of the default record, which passes face down. A move
    // there is therefore a real way out, and the check prefers it to turning the sheets face up.
    const std::vector<Value> thick7OnlyInTray1 = {{InputSlot, ePDLInputSlot_Tray1},
                                                  {MediaWeightTray1, ePDLMediaWeight_Thick7}};
    // The first rows trace the order of choices. With Thick7 in tray 1 alone, InputSlot goes to
    // Auto and FaceUp stays False. If InputSlot is the origin, it may not move, so FaceUp becomes
    // True. If FaceUp is the origin and both trays hold Thick7, nothing is left to change. Rows
    // that give no InputSlot use the default record's automatic tray, which is why they set the
    // media of Auto. Thick2 and Thick3 mark the two sides of the Z-fold limit.
    const CheckCase cases[] = {
        {"face down on Thick7 turns face up",
         thick7InTray1,
         {{FaceUp, ePDLFaceUp_True}, {InputSlot, ePDLInputSlot_Tray1}}},
        {"face down on Thick7 moves to a passing automatic tray",
         thick7OnlyInTray1,
         {{FaceUp, ePDLFaceUp_False}, {InputSlot, ePDLInputSlot_Auto}}},
        {"a tray just chosen is kept",
         thick7OnlyInTray1,
         {{FaceUp, ePDLFaceUp_True}, {InputSlot, ePDLInputSlot_Tray1}},
         InputSlot},
        {"face down just chosen stays when no tray helps",
         thick7InTray1,
         {{FaceUp, ePDLFaceUp_False}, {InputSlot, ePDLInputSlot_Tray1}},
         FaceUp,
         false,
         true},
        {"a Z-fold on Thick3 is reset",
         {{MediaWeightAuto, ePDLMediaWeight_Thick3}, {Fold, ePDLFold_ZFold1}},
         {{Fold, ePDLFold_None}}},
        {"a Z-fold on Thick2 stays",
         {{MediaWeightAuto, ePDLMediaWeight_Thick2}, {Fold, ePDLFold_ZFold1}},
         {{Fold, ePDLFold_ZFold1}},
         nullptr,
         false,
         true},
        {"prepunched paper stops GBC punching",
         {{InputSlot, ePDLInputSlot_Tray1},
          {MediaPrepunchedTray1, ePDLMediaPrepunched_True},
          {MediaPrepunchedAuto, ePDLMediaPrepunched_True},
          {Punch, ePDLPunch_GBCStreampunch}},
         {{Punch, ePDLPunch_None}, {InputSlot, ePDLInputSlot_Tray1}}},
        {"prepunched paper allows two holes",
         {{MediaPrepunchedAuto, ePDLMediaPrepunched_True}, {Punch, ePDLPunch_2holes}},
         {{Punch, ePDLPunch_2holes}},
         nullptr,
         false,
         true},
        {"the media colour forbids nothing",
         {{MediaColorAuto, ePDLMediaColor_Pink},
          {Staple, ePDLStaple_2Staple},
          {Punch, ePDLPunch_4holes},
          {Fold, ePDLFold_GateFold},
          {Duplex, ePDLDuplex_True}},
         {{Staple, ePDLStaple_2Staple}, {Punch, ePDLPunch_4holes}, {Fold, ePDLFold_GateFold}},
         nullptr,
         false,
         true},
    };
    // The case itself is not used by this lambda, because the media check takes no binding flag.
    ExpectCheckCases(cases,
                     [](const CheckCase&, PDCoreData& r, const CDTrait& origin, ConstrainedChanges* changes) {
                         CheckMediaDataConstraints(r, origin, changes, nullptr);
                     });
}

// A reset made by the media check runs its own cascade; the field at which
// the whole change began must come out of that cascade as it was set.
TEST(CheckMediaDataConstraints, ResetCascadeLeavesTheOriginAlone) {
    // The automatic tray cannot print two-sided, and a custom page is not
    // for the automatic tray: resetting the booklet must not move the tray.
    PDCoreData r = Record(Join(kCustomPage, {{InputSlot, ePDLInputSlot_Tray1},
                                             {MediaWeightAuto, ePDLMediaWeight_Thick6},
                                             {Layout, ePDLLayout_Booklet},
                                             {Duplex, ePDLDuplex_True}}));
    ConstrainedChanges changes;
    // The setter makes InputSlot the origin. Thick6 in the automatic tray then forces duplex off
    // and the booklet away, and these resets run rules of their own. In those nested rules the
    // custom page would send the tray to Tray1, as the first page-size case shows, unless the
    // origin is passed down with them.
    ConstrainedSet<tCDInputSlot>(r, ePDLInputSlot_Auto, &changes, nullptr);
    // This is the point of the test: a cascade that lost the origin would leave Tray1 here.
    EXPECT_EQ(r.InputSlot.Get(), ePDLInputSlot_Auto);
    // Duplex and booklet must both go. If they stayed, no reset would have run and the check on
    // the tray above would prove nothing.
    EXPECT_EQ(r.Duplex.Get(), ePDLDuplex_False);
    EXPECT_EQ(r.Layout.Get(), ePDLLayout_None);
    EXPECT_TRUE(OriginFirst(r, changes, r.InputSlot));
}

// ---------------------------------------------------------------------------
// Full bleed
// ---------------------------------------------------------------------------

TEST(CheckFullBleedConstraints, FollowsTheMarginHint) {
    // The rows form three groups: sizes that force full bleed off, sizes that force it on, and A4,
    // which accepts either value. The row with the JVA4W target shows that the target counts as
    // well as the page: the page is still A4, and A4 without a target leaves False alone, yet here
    // False becomes True.
    const CheckCase cases[] = {
        {"SRA3 cannot bleed",
         {{PageSize, ePDLPageSize_SRA3}, {FullBleed, ePDLFullBleed_True}},
         {{FullBleed, ePDLFullBleed_False}}},
        {"full bleed just set on SRA3 stays",
         {{PageSize, ePDLPageSize_SRA3}, {FullBleed, ePDLFullBleed_True}},
         {{FullBleed, ePDLFullBleed_True}},
         FullBleed,
         false,
         true},
        {"a tab sheet always bleeds",
         {{PageSize, ePDLPageSize_JVA4Tab}, {FullBleed, ePDLFullBleed_False}},
         {{FullBleed, ePDLFullBleed_True}}},
        {"A4 scaled to a wide target bleeds",
         {{TargetPaperSize, ePDLTargetPaperSize_JVA4W}, {FullBleed, ePDLFullBleed_False}},
         {{FullBleed, ePDLFullBleed_True}}},
        {"A4 leaves full bleed on to the user",
         {{FullBleed, ePDLFullBleed_True}},
         {{FullBleed, ePDLFullBleed_True}},
         nullptr,
         false,
         true},
        {"A4 leaves full bleed off to the user",
         {{FullBleed, ePDLFullBleed_False}},
         {{FullBleed, ePDLFullBleed_False}},
         nullptr,
         false,
         true},
    };
    // As with the media check, the case has nothing to pass on beyond the record and the origin.
    ExpectCheckCases(cases,
                     [](const CheckCase&, PDCoreData& r, const CDTrait& origin, ConstrainedChanges* changes) {
                         CheckFullBleedConstraints(r, origin, changes, nullptr);
                     });
}

// Sets the same value on the same page twice, first with the field itself as the origin and then
// with no origin, so the origin alone accounts for the two results.
TEST(FullBleedSetter, KeepsItsOwnValueOnlyAsTheOrigin) {
    PDCoreData r = Record({{PageSize, ePDLPageSize_SRA3}});
    ConstrainedChanges changes;
    // ConstrainedSet counts the field it sets as the origin, so the full-bleed check may not undo
    // True, although SRA3 cannot bleed.
    ConstrainedSet<tCDFullBleed>(r, ePDLFullBleed_True, &changes, nullptr);
    EXPECT_EQ(r.FullBleed.Get(), ePDLFullBleed_True);
    // The entries are compared as addresses of fields in r, so this also proves that the list
    // points into the record that was passed in.
    EXPECT_EQ(ChangedFields(changes), std::vector<const CDTrait*>{&r.FullBleed});

    // Set by some other change, the hint wins at once.
    changes.clear();
    // ConstrainedSetEx takes the origin from the caller. EmptyCDTrait matches no field of the
    // record, so FullBleed loses its protection and is switched off again within the same call.
    ConstrainedSetEx<tCDFullBleed>(r, ePDLFullBleed_True, EmptyCDTrait, &changes, nullptr);
    EXPECT_EQ(r.FullBleed.Get(), ePDLFullBleed_False);
    // The field appears twice because the list does not merge repeated entries. Its length is thus
    // a number of changes, not of distinct fields.
    EXPECT_EQ(ChangedFields(changes), (std::vector<const CDTrait*>{&r.FullBleed, &r.FullBleed}));
}

// ---------------------------------------------------------------------------
// Tab fonts
// ---------------------------------------------------------------------------

// One tab kind's orientation and font, set through their public setters.
struct TabKind {
    const char* name;
    // The two set functions go through the rules, so they can change the other field of the pair
    // too. The two poke functions further down write one field and nothing else, which is how a
    // test prepares a start state.
    void (*setOrientation)(PDCoreData&, uint8_t, ConstrainedChanges*);
    void (*setFont)(PDCoreData&, const char*, ConstrainedChanges*);
    uint8_t (*orientation)(const PDCoreData&);
    // Returns a pointer to the text inside the record, so it must be read before the record is
    // assigned anew or goes away.
    const char* (*font)(const PDCoreData&);
    void (*pokeOrientation)(PDCoreData&, uint8_t);
    void (*pokeFont)(PDCoreData&, const char*);
};

// O and F are the orientation and font tags of one and the same tab. Mixing tabs here would
// compile but make the test below check the wrong pair.
template <class O, class F>
TabKind MakeTabKind(const char* name) {
    // The lambdas capture nothing, which lets them convert to the plain function pointers of
    // TabKind. Their order must follow the order of its members: swapping the two with equal
    // signatures for setting and poking would go unnoticed by the compiler.
    return {name,
            [](PDCoreData& r, uint8_t v, ConstrainedChanges* c) { ConstrainedSet<O>(r, v, c, nullptr); },
            [](PDCoreData& r, const char* v, ConstrainedChanges* c) { ConstrainedSet<F>(r, v, c, nullptr); },
            [](const PDCoreData& r) { return O::In(r).Get(); },
            [](const PDCoreData& r) { return F::In(r).Get(); },
            [](PDCoreData& r, uint8_t v) { O::In(r).Set(v); },
            [](PDCoreData& r, const char* v) { F::In(r).Set(v); }};
}

constexpr const char* kHorizontalFont = "ArialMT";
constexpr const char* kVerticalFont = "Ryumin-Light";

// Both tabs run through the same steps, and each step starts from a fresh record so that a font or
// orientation changed earlier cannot leak into it.
TEST(CheckTabFontConstraint, VerticalTextKeepsAVerticalFont) {
    // The test rests on these two facts about the font table. ASSERT stops it here if one no
    // longer holds, instead of letting the later steps fail for a misleading reason.
    ASSERT_FALSE(CanHandleVerticalOrientation(kHorizontalFont));
    ASSERT_TRUE(CanHandleVerticalOrientation(kVerticalFont));
    const TabKind kinds[] = {MakeTabKind<tCDTab1Orientation, tCDTab1FontName>("tab 1"),
                             MakeTabKind<tCDTab2Orientation, tCDTab2FontName>("tab 2")};
    for (const TabKind& k : kinds) {
        const std::string what = k.name;

        // Vertical asked for: the font gives way.
        PDCoreData r = Record();
        // Poked and not set, so that the change list below holds nothing from the preparation.
        k.pokeFont(r, kHorizontalFont);
        ConstrainedChanges changes;
        k.setOrientation(r, ePDLTabOrientation_Vertical, &changes);
        EXPECT_EQ(k.orientation(r), ePDLTabOrientation_Vertical) << what;
        // The orientation is the origin and must stand, so the font is replaced by the one
        // GetValidVerticalFont names, not merely by some font that prints vertically.
        EXPECT_STREQ(k.font(r), GetValidVerticalFont()) << what;
        // One entry is the orientation that was asked for, the other the font that followed it.
        EXPECT_EQ(changes.size(), 2u) << what;

        // A horizontal font asked for: the orientation gives way.
        r = Record();
        k.pokeFont(r, kVerticalFont);
        k.pokeOrientation(r, ePDLTabOrientation_Vertical);
        // Now the font is the origin, so the same conflict is solved the other way round. A null
        // change list is accepted: the rules still run, but nothing is recorded.
        k.setFont(r, kHorizontalFont, nullptr);
        EXPECT_STREQ(k.font(r), kHorizontalFont) << what;
        EXPECT_EQ(k.orientation(r), ePDLTabOrientation_Normal) << what;

        // A font not in the table cannot print vertically either.
        r = Record();
        k.pokeOrientation(r, ePDLTabOrientation_Vertical);
        // The unknown name is treated like a horizontal font, so Vertical falls back to Normal. No
        // replacement font is chosen, because the font is the origin.
        k.setFont(r, "NoSuchFont", nullptr);
        EXPECT_EQ(k.orientation(r), ePDLTabOrientation_Normal) << what;

        // Vertical with a vertical font, and any other orientation, are fine.
        r = Record();
        k.pokeFont(r, kVerticalFont);
        // The list still holds the two entries of the first step and has to be emptied before its
        // size means anything again.
        changes.clear();
        k.setOrientation(r, ePDLTabOrientation_Vertical, &changes);
        // A single entry is the orientation itself. A font that already fits must not be written
        // again, even with the same name.
        EXPECT_EQ(changes.size(), 1u) << what;
        r = Record();
        k.pokeFont(r, kHorizontalFont);
        changes.clear();
        // Flipped with a horizontal font shows that the check reacts to Vertical and not to every
        // orientation other than Normal.
        k.setOrientation(r, ePDLTabOrientation_Flipped, &changes);
        EXPECT_EQ(changes.size(), 1u) << what;
        EXPECT_STREQ(k.font(r), kHorizontalFont) << what;
    }
}

// Both tabs start with a font that cannot print vertically, so a check that looked at the wrong
// tab, or at both, would replace the font of tab 2.
TEST(CheckTabFontConstraint, OneTabLeavesTheOtherAlone) {
    PDCoreData r = Record();
    r.Tab1FontName.Set(kHorizontalFont);
    r.Tab2FontName.Set(kHorizontalFont);
    // Flipped is chosen because it differs from Normal: a stray reset of tab 2 to Normal would
    // show, while a start value of Normal would hide it.
    r.Tab2Orientation.Set(ePDLTabOrientation_Flipped);
    ConstrainedSet<tCDTab1Orientation>(r, ePDLTabOrientation_Vertical, nullptr, nullptr);
    EXPECT_STREQ(r.Tab2FontName.Get(), kHorizontalFont);
    EXPECT_EQ(r.Tab2Orientation.Get(), ePDLTabOrientation_Flipped);
}

TEST(TabFontSetter, StoresAtMostFiftyBytes) {
    PDCoreData r = Record();
    // Fills the whole field, so no zero byte is left over from the default record. The terminator
    // found further down must then have been written by the setter.
    std::memset(r.Tab1FontName.text, 'x', sizeof r.Tab1FontName.text);
    // Ten characters longer than the limit, so the setter has to cut the name and cannot just copy
    // it with its terminator.
    const std::string longName(60, 'F');
    ConstrainedSet<tCDTab1FontName>(r, longName.c_str(), nullptr, nullptr);
    EXPECT_EQ(std::string(r.Tab1FontName.Get()), longName.substr(0, 50));
    // Of the 60 characters the first 50 land at positions 0 to 49, and the terminator follows at
    // position 50.
    EXPECT_EQ(r.Tab1FontName.text[50], '\0');

    // The field as its own source is left as it is.
    ConstrainedSet<tCDTab1FontName>(r, r.Tab1FontName.Get(), nullptr, nullptr);
    // Source and destination are the same bytes in this call. A setter that cleared the field
    // before copying would leave an empty name.
    EXPECT_EQ(std::string(r.Tab1FontName.Get()), longName.substr(0, 50));
}

// ---------------------------------------------------------------------------
// Print position
// ---------------------------------------------------------------------------

// Each case starts from the metric default record.
std::vector<RuleCase> PrintPositionCases() {
    // The first row and the two about where the change began ask for the same thing, Middle on A4.
    // When the print position itself starts the change, the target becomes JVA4W. When the change
    // began at the page size or the target, the target stays Auto and Middle is kept, so a size
    // the user is just choosing is not overridden. Left, or a page that is already wide, needs no
    // new target in the first place.
    return {
        {"middle on A4 prints on the wide A4",
         {},
         {PrintPosition, ePDLPrintPosition_Middle},
         {{TargetPaperSize, ePDLTargetPaperSize_JVA4W}, {Binding, ePDLBinding_Left}}},
        {"right on Letter prints on the wide Letter",
         {{PageSize, ePDLPageSize_Letter}},
         {PrintPosition, ePDLPrintPosition_Right},
         {{TargetPaperSize, ePDLTargetPaperSize_JVLetterW}}},
        {"left needs nothing",
         {},
         {PrintPosition, ePDLPrintPosition_Left},
         {{TargetPaperSize, ePDLTargetPaperSize_Auto}},
         {PrintPosition}},
        {"a wide page needs nothing",
         {{PageSize, ePDLPageSize_JVA4W}},
         {PrintPosition, ePDLPrintPosition_Middle},
         {{TargetPaperSize, ePDLTargetPaperSize_Auto}},
         {PrintPosition}},
        {"no refit when the change began at the page size",
         {},
         {PrintPosition, ePDLPrintPosition_Middle},
         {{TargetPaperSize, ePDLTargetPaperSize_Auto}, {PrintPosition, ePDLPrintPosition_Middle}},
         {PrintPosition},
         PageSize},
        {"no refit when the change began at the target",
         {},
         {PrintPosition, ePDLPrintPosition_Middle},
         {{TargetPaperSize, ePDLTargetPaperSize_Auto}},
         {PrintPosition},
         TargetPaperSize},
    };
}

// Unlike the tables above, which are looped over inside one test, each row here becomes a test of
// its own and can be run or fail alone.
class PrintPositionSetter : public ::testing::TestWithParam<RuleCase> {};

TEST_P(PrintPositionSetter, MiddleAndRightNeedAWideSheet) { ExpectRuleCase(GetParam(), MetricDefaults()); }

// CaseName turns each row into a test name. GoogleTest needs these names to be valid and unique
// within the suite, so two rows must not yield the same one.
INSTANTIATE_TEST_SUITE_P(Cases, PrintPositionSetter, ::testing::ValuesIn(PrintPositionCases()), CaseName);

// ---------------------------------------------------------------------------
// Binding side
// ---------------------------------------------------------------------------

TEST(BindingSetter, MakesNoInstalledUnitsTest) {
    PDCoreData r = Record();
    // The first item marks the options as configured and every other item is zero. With a null
    // pointer there would be nothing to test against, so this record is what gives the setter a
    // chance to refuse.
    const PDInstallableOptions nothingInstalled{1, 0, 0, 0, 0, 0, 0, 0, 0};
    ConstrainedChanges changes;
    // Compare the cover-tray setter further down, which refuses a tray whose units are missing and
    // leaves the record as it was. Binding is stored in spite of the empty options.
    ConstrainedSet<tCDBinding>(r, ePDLBinding_Top, &changes, &nothingInstalled);
    EXPECT_EQ(r.Binding.Get(), ePDLBinding_Top);
    EXPECT_TRUE(OriginFirst(r, changes, r.Binding));
}

// The answer is yes when two things hold: taking the side changes no other field, and the page as
// fed with that side passes the given list. The rows fail one condition at a time.
TEST(IsBindingAllowed, TakesOnlyASideThatChangesNothingElse) {
    struct Case {
        const char* what;
        std::vector<Value> start;
        uint8_t side;
        // The number of a constraint list, cast to its enum at the call. The row with the single
        // staple is refused on the same list that the plain A4 row passes, so there the staple
        // decides and not the list.
        unsigned list;
        bool allowed;
    } cases[] = {
        {"top binding of a plain A4 page", {}, ePDLBinding_Top, 21, true},
        {"a side that turns the staple is refused, whatever the list",
         {{Staple, ePDLStaple_1StapleLeft}, {Binding, ePDLBinding_Top}},
         ePDLBinding_Left,
         21,
         false},
        {"a side whose page fails the list",
         {{PageSize, ePDLPageSize_A5}, {Orientation, ePDLOrientation_Land}, {Binding, ePDLBinding_Top}},
         ePDLBinding_Left,
         2,
         false},
        {"the side the record has, when its page passes",
         {{PageSize, ePDLPageSize_A5}, {Orientation, ePDLOrientation_Land}, {Binding, ePDLBinding_Top}},
         ePDLBinding_Top,
         2,
         true},
        {"a side whose page passes the list", Join(kA5FedInDirection1, {{Staple, ePDLStaple_2Staple}}),
         ePDLBinding_Top, 2, true},
        {"a side that turns a booklet's orientation is refused",
         {{Layout, ePDLLayout_Booklet}, {Duplex, ePDLDuplex_True}},
         ePDLBinding_Top,
         21,
         false},
    };
    // A5 landscape against list 2 shows the effect of the feed direction: Left is refused and Top
    // is allowed from the same record. The two staples do not stand in the way of Top, because
    // they can stay as they are.
    for (const Case& c : cases) {
        const PDCoreData r = Record(c.start);
        // The full copy allows a byte comparison afterwards. It would reveal a trial binding
        // written into the caller's record, or any field the trial's rules had touched.
        const PDCoreData before = r;
        EXPECT_EQ(IsBindingAllowed(static_cast<ePDLBinding>(c.side), r,
                                   static_cast<ePaperSizeConstraintListType>(c.list)),
                  c.allowed)
            << c.what;
        EXPECT_TRUE(SameBytes(r, before)) << c.what << ": the record itself is not changed";
    }
}

// The first row of the table above makes the same call on the same default record and gets true,
// so the text filled here is the sole reason for the refusal.
TEST(IsBindingAllowed, AnUnterminatedTextCountsAsAChange) {
    PDCoreData r = Record();
    // Every byte of the field is filled, which leaves no terminating zero inside it.
    std::memset(r.SendEMailAddress.text, 'n', sizeof r.SendEMailAddress.text);
    EXPECT_FALSE(IsBindingAllowed(ePDLBinding_Top, r, static_cast<ePaperSizeConstraintListType>(21)));
}

// ---------------------------------------------------------------------------
// Target paper size
// ---------------------------------------------------------------------------

TEST(GetFinalPageSizeForTarget, UsesTheGivenTargetInsteadOfTheRecords) {
    // The record's own target is a third size, JVA4W, so neither expectation below could be met by
    // reading it by mistake.
    const PDCoreData r = Record({{TargetPaperSize, ePDLTargetPaperSize_JVA4W}});
    // Auto as the argument means the page's own size, here A4. It does not mean falling back to
    // the target stored in the record.
    EXPECT_EQ(GetFinalPageSizeForTarget(r, ePDLTargetPaperSize_Auto).pageSize, uint32_t{ePDLPageSize_A4});
    EXPECT_EQ(GetFinalPageSizeForTarget(r, ePDLTargetPaperSize_A3).pageSize, uint32_t{ePDLPageSize_A3});
}

TEST(GetBestMatchingTargetPaperSize, PicksTheFirstCandidateThatPasses) {
    // A custom page gives no hint whether to prefer metric or inch sizes, so the result depends on
    // the default page size where the test runs. The expectation is worked out the same way, and
    // the test holds in both regions.
    const int64_t localeFirst = PDGetDefaultPageSize(ePDLDefaultRequester_Core) == ePDLPageSize_Letter
                                    ? ePDLTargetPaperSize_Letter
                                    : ePDLTargetPaperSize_A4;
    // The inch counterpart of kA5FedInDirection1: same orientation and binding, but a page whose
    // fallback sequence leads to Letter sizes and not to A4.
    const std::vector<Value> statementFedInDirection1 = {
        {PageSize, ePDLPageSize_Statement}, {Orientation, ePDLOrientation_Land}, {Binding, ePDLBinding_Left}};
    struct Case {
        const char* what;
        std::vector<Value> start;
        // Selects the group of candidates. In the rows 0 and 1 try standard sizes, 2 tries wide
        // sizes and 3 tab sizes; 7 belongs to no group and yields Auto even on list 9, where the
        // other groups fall back to a real size.
        unsigned flags;
        // List 9 serves as the one that no candidate passes in the standard and tab rows. The
        // result is then still a size to print on, A4 for a metric page and Letter for an inch
        // page, and not Auto.
        unsigned list;
        // Decides whether the other binding side may be tried. Left-bound A5 landscape with two
        // staples fails list 2 as it is but passes bound at the top, so Auto is enough. With
        // Binding as the origin that side is ruled out, and the search goes on to A4.
        const Field* origin;
        int64_t expected;
    } cases[] = {
        {"a passing page keeps Auto", {}, 1, 2, nullptr, ePDLTargetPaperSize_Auto},
        {"unknown flags give Auto", {}, 7, 9, nullptr, ePDLTargetPaperSize_Auto},
        {"two standard sizes, none passes, metric", {}, 0, 9, nullptr, ePDLTargetPaperSize_A4},
        {"two standard sizes, none passes, inch",
         {{PageSize, ePDLPageSize_Letter}},
         0,
         9,
         nullptr,
         ePDLTargetPaperSize_Letter},
        {"four standard sizes, none passes, inch",
         {{PageSize, ePDLPageSize_Letter}},
         1,
         9,
         nullptr,
         ePDLTargetPaperSize_Letter},
        {"the other binding side lets Auto pass", Join(kA5FedInDirection1, {{Staple, ePDLStaple_2Staple}}), 1,
         2, nullptr, ePDLTargetPaperSize_Auto},
        {"no other binding side when the change began at the binding",
         Join(kA5FedInDirection1, {{Staple, ePDLStaple_2Staple}}), 1, 2, Binding, ePDLTargetPaperSize_A4},
        {"wide A4", {}, 2, 9, nullptr, ePDLTargetPaperSize_JVA4W},
        {"wide Letter", {{PageSize, ePDLPageSize_Letter}}, 2, 9, nullptr, ePDLTargetPaperSize_JVLetterW},
        {"wide B5", {{PageSize, ePDLPageSize_B5}}, 2, 9, nullptr, ePDLTargetPaperSize_JVB5W},
        {"wide sequence after a failing wide A5, metric", kA5FedInDirection1, 2, 2, Binding,
         ePDLTargetPaperSize_JVA4W},
        {"wide sequence after a failing wide Statement, inch", statementFedInDirection1, 2, 2, Binding,
         ePDLTargetPaperSize_JVLetterW},
        {"no wide size passes: the page's own wide size",
         {{PageSize, ePDLPageSize_A5}},
         2,
         4,
         nullptr,
         ePDLTargetPaperSize_JVA5W},
        {"tab sizes, inch",
         {{PageSize, ePDLPageSize_Statement}},
         3,
         20,
         nullptr,
         ePDLTargetPaperSize_JVLetterTab},
        {"tab sizes, none passes, metric", {}, 3, 9, nullptr, ePDLTargetPaperSize_JVA4Tab},
        {"a custom page takes the locale's region", kCustomPage, 0, 10, nullptr, localeFirst},
    };
    // In the wide group the page's own wide size comes first: A5 in feed direction 1 fails with
    // JVA5W on list 2 and moves on to JVA4W. On list 4 no wide size passes, and the answer returns
    // to JVA5W.
    for (const Case& c : cases) {
        const PDCoreData r = Record(c.start);
        const PDCoreData before = r;
        const ePDLTargetPaperSize best = GetBestMatchingTargetPaperSize(
            r, static_cast<eBestSizeFlags>(c.flags), static_cast<ePaperSizeConstraintListType>(c.list),
            OriginIn(r, c.origin));
        EXPECT_EQ(best, c.expected) << c.what;
        // Trying candidates and binding sides must happen on a copy; the caller asks for a
        // suggestion and sets it, if at all, by itself.
        EXPECT_TRUE(SameBytes(r, before)) << c.what << ": the record itself is not changed";
    }
}

// ---------------------------------------------------------------------------
// Perfect-bind cover tray
// ---------------------------------------------------------------------------

TEST(IsConstrainedToInstallableOptions, PerfectBindTrayNeedsTheBinderAndItsUnit) {
    // Has the folder but not the binder. It is used twice, for the plain query in the table and
    // for the setter at the end, so both are tested with the same missing unit.
    const PDInstallableOptions folderWithoutBinder{1, 0, 1, 0, 0, 0, 0, 0, 0};
    struct Case {
        const char* what;
        uint8_t tray;
        // The sources item is not a plain number of feeders: 1 admits Tray5, 2 still refuses
        // Tray6, and 3 admits Tray8.
        PDInstallableOptions units;  // configured, sources, folder, stacker, saddle, binder, ...
        // True means the tray cannot be chosen, so the sense is the reverse of IsBindingAllowed.
        // In the PBTray row every unit except the binder is present and the tray is still refused.
        bool rejected;
    } cases[] = {
        {"Tray1 needs nothing", ePDLPerfectBindTray_Tray1, {1, 0, 0, 0, 0, 0, 0, 0, 0}, false},
        {"Tray2 needs the binder", ePDLPerfectBindTray_Tray2, {1, 0, 0, 0, 0, 0, 0, 0, 0}, true},
        {"Tray2 with the binder", ePDLPerfectBindTray_Tray2, {1, 0, 0, 0, 0, 1, 0, 0, 0}, false},
        {"Tray3 needs a feeder", ePDLPerfectBindTray_Tray3, {1, 0, 0, 0, 0, 1, 0, 0, 0}, true},
        {"Tray5 with one feeder", ePDLPerfectBindTray_Tray5, {1, 1, 0, 0, 0, 1, 0, 0, 0}, false},
        {"Tray6 needs two feeders", ePDLPerfectBindTray_Tray6, {1, 2, 0, 0, 0, 1, 0, 0, 0}, true},
        {"Tray8 with two feeders", ePDLPerfectBindTray_Tray8, {1, 3, 0, 0, 0, 1, 0, 0, 0}, false},
        {"PITray2 with folder and binder", ePDLPerfectBindTray_PITray2, {1, 0, 1, 0, 0, 1, 0, 0, 0}, false},
        {"PITray2 without binder", ePDLPerfectBindTray_PITray2, folderWithoutBinder, true},
        {"PITray1 needs the folder", ePDLPerfectBindTray_PITray1, {1, 0, 0, 0, 0, 1, 0, 0, 1}, true},
        {"PFUTray1 needs the inserter", ePDLPerfectBindTray_PFUTray1, {1, 0, 1, 0, 0, 1, 0, 0, 0}, true},
        {"PFUTray3 with inserter and binder",
         ePDLPerfectBindTray_PFUTray3,
         {1, 0, 0, 0, 0, 1, 0, 0, 1},
         false},
        {"PBTray needs the binder", ePDLPerfectBindTray_PBTray, {1, 4, 1, 1, 1, 0, 1, 1, 1}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsConstrainedToInstallableOptions<tCDPerfectBindTray>(c.tray, c.units), c.rejected)
            << c.what;
    }

    // The public setter refuses such a tray without storing anything.
    PDCoreData r = Record();
    // A refusal must leave no trace: the change list stays empty and all bytes of the record equal
    // this copy.
    const PDCoreData before = r;
    ConstrainedChanges changes;
    ConstrainedSet<tCDPerfectBindTray>(r, ePDLPerfectBindTray_PITray2, &changes, &folderWithoutBinder);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(SameBytes(r, before));
}

TEST(GetBestNormalPerfectBindTray, PrefersTheRequestedTrayThenTheFirstUsable) {
    // 14 stands for no tray in both directions: as the request it means that no tray is preferred,
    // as the result that none was found. It is cast from a number, so a switch over the named
    // trays does not cover it.
    constexpr auto kNoTray = static_cast<ePDLPerfectBindTray>(14);
    // Everything is installed except the binder, so a refused tray in the last two rows cannot be
    // blamed on a missing feeder or folder.
    const PDInstallableOptions noBinder{1, 4, 1, 1, 1, 0, 1, 1, 1};
    struct Case {
        const char* what;
        // Trays 2 and 6 with Tray5 requested give Tray2: the search starts at the lowest number
        // and does not look for the nearest tray.
        std::vector<unsigned> usable;  // trays 1..8 with suitable media; the others refuse
        // Matters when no tray is usable. A blank cover can still come from the binder's own tray,
        // while the 2In1 cover gets the no-tray value.
        uint8_t mode;
        uint8_t requested;
        // Null leaves out the test for installed units, so the trays are judged by their media
        // alone. With noBinder, suitable media in Tray2 does not help: trays 1 and 2 give Tray1,
        // trays 2 and 3 give no tray.
        const PDInstallableOptions* units;
        uint8_t expected;
    } cases[] = {
        {"the requested tray",
         {2, 5, 6},
         ePDLPerfectBindMode_1In1,
         ePDLPerfectBindTray_Tray5,
         nullptr,
         ePDLPerfectBindTray_Tray5},
        {"the first usable when the requested one is not",
         {2, 6},
         ePDLPerfectBindMode_1In1,
         ePDLPerfectBindTray_Tray5,
         nullptr,
         ePDLPerfectBindTray_Tray2},
        {"the first usable when none is requested",
         {3, 4},
         ePDLPerfectBindMode_1In1,
         kNoTray,
         nullptr,
         ePDLPerfectBindTray_Tray3},
        {"Tray8 alone",
         {8},
         ePDLPerfectBindMode_1In1,
         ePDLPerfectBindTray_Tray1,
         nullptr,
         ePDLPerfectBindTray_Tray8},
        {"no tray for a printed cover",
         {},
         ePDLPerfectBindMode_2In1,
         ePDLPerfectBindTray_Tray1,
         nullptr,
         kNoTray},
        {"the binder's tray for a blank cover",
         {},
         ePDLPerfectBindMode_Blank,
         ePDLPerfectBindTray_Tray1,
         nullptr,
         ePDLPerfectBindTray_PBTray},
        {"without a binder only Tray1 is left",
         {1, 2},
         ePDLPerfectBindMode_1In1,
         ePDLPerfectBindTray_Tray2,
         &noBinder,
         ePDLPerfectBindTray_Tray1},
        {"without a binder and Tray1",
         {2, 3},
         ePDLPerfectBindMode_1In1,
         ePDLPerfectBindTray_Tray2,
         &noBinder,
         kNoTray},
    };
    for (const Case& c : cases) {
        PDCoreData r = Record({{PerfectBindMode, c.mode}});
        // All eight trays are refused first and the usable ones opened afterwards. In the opposite
        // order the first loop would overwrite them and each row would find no tray.
        for (unsigned n = 1; n <= 8; ++n) RefusedTray(r, n);
        for (unsigned n : c.usable) UsableTray(r, n);
        EXPECT_EQ(GetBestNormalPerfectBindTray(r, c.units, static_cast<ePDLPerfectBindTray>(c.requested)),
                  c.expected)
            << c.what;
    }
}

// "Any" says that the kind of paper is not known, so such a tray cannot be relied on for a cover.
TEST(GetBestNormalPerfectBindTray, MediaOfAnyKindIsNoCoverMedia) {
    PDCoreData r = Record({{PerfectBindMode, ePDLPerfectBindMode_Blank}});
    SetAllTraysMedia(r, ePDLMediaType_Any, ePDLMediaWeight_Any, ePDLMediaColor_Any, ePDLMediaPrepunched_Any);
    // Had even one of the eight trays been accepted, it would have been returned in place of the
    // binder's tray.
    EXPECT_EQ(GetBestNormalPerfectBindTray(r, nullptr, static_cast<ePDLPerfectBindTray>(14)),
              ePDLPerfectBindTray_PBTray);
    // The media stay as they are and the mode alone changes, which takes away the binder's tray as
    // the last resort.
    r.PerfectBindMode.Set(ePDLPerfectBindMode_2In1);
    EXPECT_EQ(GetBestNormalPerfectBindTray(r, nullptr, static_cast<ePDLPerfectBindTray>(14)), 14);

    // A single "any" member is enough to refuse a tray.
    SetAllTraysMedia(r, ePDLMediaType_Plain, ePDLMediaWeight_Thick, ePDLMediaColor_White,
                     ePDLMediaPrepunched_Any);
    // The mode is still 2In1 from above, so a refused tray shows as 14. Type and weight are those
    // of UsableTray, which leaves the unknown prepunching as the ground for refusal.
    EXPECT_EQ(GetBestNormalPerfectBindTray(r, nullptr, static_cast<ePDLPerfectBindTray>(14)), 14);
}

// ---------------------------------------------------------------------------
// Page-size origins
// ---------------------------------------------------------------------------

TEST(IsLikePageSize, NamesThePageSizeFieldsOfThisRecordOnly) {
    const PDCoreData r = Record();
    // Equal to r in content but stored elsewhere. Its PageSize must not be recognised, which shows
    // that fields are told apart by address and not by kind or value.
    const PDCoreData other = Record();
    struct Case {
        // Binding and PageSizeName are counterexamples close to the subject: the binding
        // influences how a page is fed and the name belongs to the page size, yet a change that
        // began at either is not one of the page size.
        const CDTrait* field;
        bool like;
    } cases[] = {
        {&r.PageSize, true},
        {&r.TargetPaperSize, true},
        {&r.Orientation, true},
        {&r.CustomPageSizeWidth, true},
        {&r.CustomPageSizeHeight, true},
        {&r.CustomTargetPaperSizeWidth, true},
        {&r.CustomTargetPaperSizeHeight, true},
        {&r.PageSizeName, false},
        {&r.InputSlot, false},
        {&r.Binding, false},
        {&other.PageSize, false},
        {&EmptyCDTrait, false},
    };
    for (const Case& c : cases) {
        // The rows have no text of their own, so the message gives their index. The subtraction
        // works because c is a reference into the array; with a copy it would be meaningless.
        EXPECT_EQ(IsLikePageSize(r, *c.field), c.like) << "case " << (&c - cases);
    }
}

}  // namespace
