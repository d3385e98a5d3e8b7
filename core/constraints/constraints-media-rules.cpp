// Rule bodies of the media type and media weight of every paper source.
//
// The eighteen bodies form one family: a tray's type and weight keep each
// other off the heaviest book and rough paper, after the finishing check of
// the current tray's media; only the weight of a paper tray tests the
// perfect-binding cover, and only the automatic tray's weight moves the
// input slot.
#include "constraints/constraints-checks-private.h"
#include "constraints/constraints-media-rules-private.h"
#include "constraints/constraints-perfect-bind-rules-private.h"
#include "record/record-groups.h"

namespace constraints_detail {

namespace {

// ---------------------------------------------------------------------------
// The tables.
// ---------------------------------------------------------------------------

// The weights that book and rough paper cannot have.
constexpr ValueSet kHeaviestWeights =
    Is({ePDLMediaWeight_Thick5, ePDLMediaWeight_Thick6, ePDLMediaWeight_Thick7});
constexpr ValueSet kBookOrRough = Is({ePDLMediaType_Book, ePDLMediaType_Rough});

// A type's rows: book or rough paper clears the heaviest weights of the
// tray's weight field `Weight`.
template <class Weight>
constexpr RuleRow kTypeRows[] = {
    Row(kBookOrRough, kField<Weight>, OneOf(kHeaviestWeights), ePDLMediaWeight_NoSet),
};

// A weight's rows: the heaviest weights clear book or rough paper of the
// tray's type field `Type`.
template <class Type>
constexpr RuleRow kWeightRows[] = {
    Row(kHeaviestWeights, kField<Type>, OneOf(kBookOrRough), ePDLMediaType_NoSet),
};

// Only Tray4 feeds the two heaviest weights from the automatic tray, and
// only Tray4 and Tray7 the very heaviest.
constexpr RuleRow kWeightAutoRows[] = {
    Row(kHeaviestWeights, kField<tCDMediaTypeAuto>, OneOf(kBookOrRough), ePDLMediaType_NoSet),
    Row(Is({ePDLMediaWeight_Thick6, ePDLMediaWeight_Thick7}), kField<tCDInputSlot>,
        OneOf(Is({ePDLInputSlot_Tray1, ePDLInputSlot_Tray2})), ePDLInputSlot_Tray4),
    Row(Is({ePDLMediaWeight_Thick7}), kField<tCDInputSlot>,
        OneOf(Is({ePDLInputSlot_Tray3, ePDLInputSlot_Tray5, ePDLInputSlot_Tray6, ePDLInputSlot_Tray8})),
        ePDLInputSlot_Tray4),
};

// ---------------------------------------------------------------------------
// The family's two shapes.
// ---------------------------------------------------------------------------

// The body of the media type of tray `Tray` (a PDMediaTray).
template <class Tray>
void MediaTypeRules(const SetterContext& ctx) {
    CheckMediaDataConstraints(ctx);
    RunRows(ctx, kField<typename Tray::Type>, kTypeRows<typename Tray::Weight>);
}

// The body of the media weight of paper tray `Tray`.
template <class Tray>
void MediaWeightRules(const SetterContext& ctx) {
    CheckMediaDataConstraints(ctx);
    RunRows(ctx, kField<typename Tray::Weight>, kWeightRows<typename Tray::Type>);
    CoverTrayMediaTest(ctx, Tray::kNumber);
}

}  // namespace

// ---------------------------------------------------------------------------
// The automatic tray.
// ---------------------------------------------------------------------------

void RunRules(RulesOf<tCDMediaTypeAuto>, const SetterContext& ctx, const SetValues&) {
    MediaTypeRules<PDAutoTray>(ctx);
}

void RunRules(RulesOf<tCDMediaWeightAuto>, const SetterContext& ctx, const SetValues&) {
    CheckMediaDataConstraints(ctx);
    RunRows(ctx, kField<tCDMediaWeightAuto>, kWeightAutoRows);
}

// ---------------------------------------------------------------------------
// The paper trays.
// ---------------------------------------------------------------------------

#define TAVEL_PAPER_TRAY_MEDIA_RULES(Tray)                                                     \
    void RunRules(RulesOf<tCDMediaType##Tray>, const SetterContext& ctx, const SetValues&) {   \
        MediaTypeRules<PDMediaTray<ePDLInputSlot_##Tray>>(ctx);                                \
    }                                                                                          \
    void RunRules(RulesOf<tCDMediaWeight##Tray>, const SetterContext& ctx, const SetValues&) { \
        MediaWeightRules<PDMediaTray<ePDLInputSlot_##Tray>>(ctx);                              \
    }
TAVEL_PAPER_TRAYS(TAVEL_PAPER_TRAY_MEDIA_RULES)
#undef TAVEL_PAPER_TRAY_MEDIA_RULES

}  // namespace constraints_detail
