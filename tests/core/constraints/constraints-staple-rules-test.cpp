// Stapling and punching: what each change drops, the binding edge a staple
// asks for, and the paper and media checks that follow.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "constraints-sweep.h"
#include "constraints/constraints-private.h"
#include "constraints/constraints-setters.h"

namespace {

using namespace constraints_detail;

// Where the whole change began: the feature being set, or a field whose
// own change led to it.
enum class From { Self, Binding, InputSlot };

template <class T>
void Apply(PDCoreData& r, uint8_t value, From from, ConstrainedChanges* changes) {
    const CDTrait* origin = &T::In(r);
    if (from == From::Binding) origin = &r.Binding;
    if (from == From::InputSlot) origin = &r.InputSlot;
    ConstrainedSetEx<T>(r, value, *origin, changes, nullptr);
}

struct Expect {
    const FieldRef* field;
    int64_t value;
};

struct Case {
    const char* what;
    void (*prepare)(PDCoreData&);
    void (*set)(PDCoreData&, uint8_t, From, ConstrainedChanges*);
    uint8_t value;
    From from;
    std::vector<Expect> expect;
    // The whole change list in order; empty when only its head matters.
    std::vector<const FieldRef*> changes;
};

constexpr auto kStaple = &Apply<tCDStaple>;
constexpr auto kPunch = &Apply<tCDPunch>;
constexpr const FieldRef* kStapleField = &kField<tCDStaple>;
constexpr const FieldRef* kPunchField = &kField<tCDPunch>;

void RunCase(const Case& c) {
    SCOPED_TRACE(c.what);
    PDCoreData r = SweepDefaults();
    c.prepare(r);
    ConstrainedChanges changes;
    c.set(r, c.value, c.from, &changes);

    for (const Expect& e : c.expect) EXPECT_EQ(e.field->get(r), e.value) << e.field->name;

    ASSERT_FALSE(changes.empty());
    if (c.changes.empty()) return;
    std::vector<const CDTrait*> expected, actual;
    for (const FieldRef* f : c.changes) expected.push_back(&f->field(r));
    for (const ConstrainedData& d : changes) actual.push_back(d.field);
    EXPECT_EQ(actual, expected);
}

TEST(StapleAndPunchRules, Table) {
    const Case cases[] = {
        // Binding edge of a staple.
        {"a corner staple turns a left binding to the top",
         [](PDCoreData& r) { r.Binding.Set(ePDLBinding_Left); },
         kStaple,
         ePDLStaple_1StapleLeft,
         From::Self,
         {{&kField<tCDBinding>, ePDLBinding_Top}},
         {kStapleField, &kField<tCDBinding>}},
        {"a corner staple leaves the binding that started the change",
         [](PDCoreData& r) { r.Binding.Set(ePDLBinding_Left); },
         kStaple,
         ePDLStaple_1StapleLeft,
         From::Binding,
         {{&kField<tCDBinding>, ePDLBinding_Left}},
         {kStapleField}},
        {"a right corner staple turns a right binding to the top",
         [](PDCoreData& r) { r.Binding.Set(ePDLBinding_Right); },
         kStaple,
         ePDLStaple_1StapleRight,
         From::Self,
         {{&kField<tCDBinding>, ePDLBinding_Top}},
         {}},
        {"a single staple at the top goes right after a right corner staple",
         [](PDCoreData& r) {
             r.Binding.Set(ePDLBinding_Top);
             r.Staple.Set(ePDLStaple_1StapleRight);
         },
         kStaple,
         ePDLStaple_1Staple,
         From::Self,
         {{&kField<tCDBinding>, ePDLBinding_Right}},
         {}},
        {"a single staple at the top goes left after no staple",
         [](PDCoreData& r) { r.Binding.Set(ePDLBinding_Top); },
         kStaple,
         ePDLStaple_1Staple,
         From::Self,
         {{&kField<tCDBinding>, ePDLBinding_Left}},
         {}},
        {"a single staple at the top goes left after a left corner staple",
         [](PDCoreData& r) {
             r.Binding.Set(ePDLBinding_Top);
             r.Staple.Set(ePDLStaple_1StapleLeft);
         },
         kStaple,
         ePDLStaple_1Staple,
         From::Self,
         {{&kField<tCDBinding>, ePDLBinding_Left}},
         {}},
        {"a single staple at the top goes left after itself",
         [](PDCoreData& r) {
             r.Binding.Set(ePDLBinding_Top);
             r.Staple.Set(ePDLStaple_1Staple);
         },
         kStaple,
         ePDLStaple_1Staple,
         From::Self,
         {{&kField<tCDBinding>, ePDLBinding_Left}},
         {}},
        {"a single staple at the top goes left after two staples",
         [](PDCoreData& r) {
             r.Binding.Set(ePDLBinding_Top);
             r.Staple.Set(ePDLStaple_2Staple);
         },
         kStaple,
         ePDLStaple_1Staple,
         From::Self,
         {{&kField<tCDBinding>, ePDLBinding_Left}},
         {}},
        {"a single staple keeps a top binding that started the change",
         [](PDCoreData& r) {
             r.Binding.Set(ePDLBinding_Top);
             r.Staple.Set(ePDLStaple_1StapleRight);
         },
         kStaple,
         ePDLStaple_1Staple,
         From::Binding,
         {{&kField<tCDBinding>, ePDLBinding_Top}},
         {}},

        // No stapling ends divided output.
        {"no staple ends divided output and resets its page count",
         [](PDCoreData& r) {
             r.Staple.Set(ePDLStaple_2Staple);
             r.DivideOutput.Set(ePDLDivideOutput_True);
             r.DivideOutputPages.Set(25);
         },
         kStaple,
         ePDLStaple_None,
         From::Self,
         {{&kField<tCDDivideOutput>, ePDLDivideOutput_False}, {&kField<tCDDivideOutputPages>, 1}},
         {kStapleField, &kField<tCDDivideOutput>, &kField<tCDDivideOutputPages>}},
        {"no staple leaves a page count of one alone",
         [](PDCoreData& r) {
             r.DivideOutput.Set(ePDLDivideOutput_True);
             r.DivideOutputPages.Set(1);
         },
         kStaple,
         ePDLStaple_None,
         From::Self,
         {{&kField<tCDDivideOutput>, ePDLDivideOutput_False}, {&kField<tCDDivideOutputPages>, 1}},
         {kStapleField, &kField<tCDDivideOutput>}},

        // What stapling drops.
        {"stapling keeps the stapler's main tray",
         [](PDCoreData& r) { r.OutputBin.Set(ePDLOutputBin_StaplerMain); },
         kStaple,
         ePDLStaple_2Staple,
         From::Self,
         {{&kField<tCDOutputBin>, ePDLOutputBin_StaplerMain}},
         {kStapleField}},
        {"stapling leaves the stapler's sub tray",
         [](PDCoreData& r) { r.OutputBin.Set(ePDLOutputBin_StaplerSub); },
         kStaple,
         ePDLStaple_2Staple,
         From::Self,
         {{&kField<tCDOutputBin>, ePDLOutputBin_Auto}},
         {}},
        {"a left corner staple keeps a Z-fold",
         [](PDCoreData& r) { r.Fold.Set(ePDLFold_ZFold1); },
         kStaple,
         ePDLStaple_1StapleLeft,
         From::Self,
         {{&kField<tCDFold>, ePDLFold_ZFold1}},
         {}},
        {"a right corner staple keeps a Z-fold",
         [](PDCoreData& r) { r.Fold.Set(ePDLFold_ZFold1); },
         kStaple,
         ePDLStaple_1StapleRight,
         From::Self,
         {{&kField<tCDFold>, ePDLFold_ZFold1}},
         {}},
        {"a single staple keeps a Z-fold",
         [](PDCoreData& r) { r.Fold.Set(ePDLFold_ZFold1); },
         kStaple,
         ePDLStaple_1Staple,
         From::Self,
         {{&kField<tCDFold>, ePDLFold_ZFold1}},
         {kStapleField}},
        {"two staples keep a Z-fold",
         [](PDCoreData& r) { r.Fold.Set(ePDLFold_ZFold1); },
         kStaple,
         ePDLStaple_2Staple,
         From::Self,
         {{&kField<tCDFold>, ePDLFold_ZFold1}},
         {kStapleField}},
        {"stapling drops a centre fold",
         [](PDCoreData& r) { r.Fold.Set(ePDLFold_CenterFold); },
         kStaple,
         ePDLStaple_1Staple,
         From::Self,
         {{&kField<tCDFold>, ePDLFold_None}},
         {kStapleField, &kField<tCDFold>}},
        {"stapling drops stream punching, saddle finishing and a booklet",
         [](PDCoreData& r) {
             r.Punch.Set(ePDLPunch_GBCStreampunch);
             r.Stitch.Set(ePDLStitch_True);
             r.Trim.Set(ePDLTrim_True);
             r.Layout.Set(ePDLLayout_Booklet);
             r.FaceUp.Set(ePDLFaceUp_True);
             r.PerfectBindMode.Set(ePDLPerfectBindMode_Blank);
         },
         kStaple,
         ePDLStaple_1StapleLeft,
         From::Self,
         {{&kField<tCDPunch>, ePDLPunch_None},
          {&kField<tCDStitch>, ePDLStitch_False},
          {&kField<tCDTrim>, ePDLTrim_False},
          {&kField<tCDLayout>, ePDLLayout_None},
          {&kField<tCDFaceUp>, ePDLFaceUp_False},
          {&kField<tCDPerfectBindMode>, ePDLPerfectBindMode_None}},
         {}},
        {"stapling keeps hole punching",
         [](PDCoreData& r) { r.Punch.Set(ePDLPunch_2holes); },
         kStaple,
         ePDLStaple_2Staple,
         From::Self,
         {{&kField<tCDPunch>, ePDLPunch_2holes}},
         {kStapleField}},

        // Punching against stapling and folds.
        {"hole punching keeps stapling",
         [](PDCoreData& r) { r.Staple.Set(ePDLStaple_2Staple); },
         kPunch,
         ePDLPunch_2holes,
         From::Self,
         {{&kField<tCDStaple>, ePDLStaple_2Staple}},
         {kPunchField}},
        {"stream punching drops stapling",
         [](PDCoreData& r) { r.Staple.Set(ePDLStaple_2Staple); },
         kPunch,
         ePDLPunch_GBCStreampunch,
         From::Self,
         {{&kField<tCDStaple>, ePDLStaple_None}},
         {kPunchField, &kField<tCDStaple>}},
        {"stream punching drops a Z-fold",
         [](PDCoreData& r) { r.Fold.Set(ePDLFold_ZFold2); },
         kPunch,
         ePDLPunch_GBCStreampunch,
         From::Self,
         {{&kField<tCDFold>, ePDLFold_None}},
         {}},
        {"four holes keep a Z-fold",
         [](PDCoreData& r) { r.Fold.Set(ePDLFold_ZFold2); },
         kPunch,
         ePDLPunch_4holes,
         From::Self,
         {{&kField<tCDFold>, ePDLFold_ZFold2}},
         {kPunchField}},
        {"hole punching drops a letter fold and reverse order",
         [](PDCoreData& r) {
             r.Fold.Set(ePDLFold_LetterFold);
             r.Nto1.Set(ePDLNto1_True);
             r.FaceUp.Set(ePDLFaceUp_True);
         },
         kPunch,
         ePDLPunch_3holes,
         From::Self,
         {{&kField<tCDFold>, ePDLFold_None}, {&kField<tCDNto1>, ePDLNto1_False}},
         {}},
        {"no punching runs nothing",
         [](PDCoreData& r) { r.Fold.Set(ePDLFold_CenterFold); },
         kPunch,
         ePDLPunch_None,
         From::Self,
         {{&kField<tCDFold>, ePDLFold_CenterFold}},
         {kPunchField}},

        // Paper-size checks: three holes cannot be punched along the feed of
        // a top-bound portrait sheet, two holes can.
        {"three holes turn a top binding to the side",
         [](PDCoreData& r) {
             r.PageSize.Set(ePDLPageSize_A4);
             r.Binding.Set(ePDLBinding_Top);
         },
         kPunch,
         ePDLPunch_3holes,
         From::Self,
         {{&kField<tCDBinding>, ePDLBinding_Left}, {&kField<tCDTargetPaperSize>, ePDLTargetPaperSize_Auto}},
         {kPunchField, &kField<tCDBinding>}},
        {"two holes keep a top binding",
         [](PDCoreData& r) {
             r.PageSize.Set(ePDLPageSize_A4);
             r.Binding.Set(ePDLBinding_Top);
         },
         kPunch,
         ePDLPunch_2holes,
         From::Self,
         {{&kField<tCDBinding>, ePDLBinding_Top}},
         {kPunchField}},

        // Tray media checks: heavy paper in the chosen tray.
        {"punching on heavy paper from a newly chosen tray falls back to none",
         [](PDCoreData& r) {
             r.InputSlot.Set(ePDLInputSlot_Tray1);
             r.MediaWeightTray1.Set(ePDLMediaWeight_Thick5);
         },
         kPunch,
         ePDLPunch_2holes,
         From::InputSlot,
         {{&kField<tCDPunch>, ePDLPunch_None}, {&kField<tCDInputSlot>, ePDLInputSlot_Tray1}},
         {kPunchField, kPunchField}},
        {"punching on heavy paper moves the job to the automatic tray",
         [](PDCoreData& r) {
             r.InputSlot.Set(ePDLInputSlot_Tray1);
             r.MediaWeightTray1.Set(ePDLMediaWeight_Thick5);
         },
         kPunch,
         ePDLPunch_2holes,
         From::Self,
         {{&kField<tCDPunch>, ePDLPunch_2holes}, {&kField<tCDInputSlot>, ePDLInputSlot_Auto}},
         {}},
        {"stapling takes the fifth thick weight",
         [](PDCoreData& r) {
             r.InputSlot.Set(ePDLInputSlot_Tray1);
             r.MediaWeightTray1.Set(ePDLMediaWeight_Thick5);
         },
         kStaple,
         ePDLStaple_2Staple,
         From::InputSlot,
         {{&kField<tCDStaple>, ePDLStaple_2Staple}, {&kField<tCDInputSlot>, ePDLInputSlot_Tray1}},
         {kStapleField}},
    };
    for (const Case& c : cases) RunCase(c);
}

}  // namespace
