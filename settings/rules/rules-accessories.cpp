// The media rules and the visibility of what the installed units provide.
#include "settings/rules/rules-accessories.h"

#include "constraints/constraints-lists.h"
#include "constraints/constraints-unit-combinations.h"
#include "record/record-trays.h"
#include "settings/rules/rules-tables-private.h"

namespace {

using namespace rules_detail;

// ---------------------------------------------------------------------------
// Media: "value of feature is disabled while feature holds `off`, when
// neither tray's media pass list".
// ---------------------------------------------------------------------------

struct MediaRule {
    // The feature this row guards. Several rows may name the same one, since each value can depend
    // on a different media list.
    Feature feature;
    uint8_t value;
    // The value at which the feature counts as switched off. It is the feature's own neutral
    // choice, not a fixed number: Collate uses Sort and FaceUp uses True.
    uint8_t off;
    // The media list that the paper of at least one of the two trays must pass for value to stay
    // enabled.
    eMediaDataConstraintListType list;
};

// One row per value that depends on the paper. No row names its own off value, so this step cannot
// disable the way back to "none". A value without a row is not touched here, so a new finishing
// value needs its own row to be checked against the paper.
constexpr MediaRule kMediaRules[] = {
    {kFeature<tCDDuplex>, ePDLDuplex_True, ePDLDuplex_False, eMediaDataConstraintList_TwoSided},
    {kFeature<tCDLayout>, ePDLLayout_Booklet, ePDLLayout_None, eMediaDataConstraintList_TwoSided},
    {kFeature<tCDLayout>, ePDLLayout_AdhBinding, ePDLLayout_None, eMediaDataConstraintList_TwoSided},
    {kFeature<tCDStaple>, ePDLStaple_1Staple, ePDLStaple_None, eMediaDataConstraintList_Staple},
    {kFeature<tCDStaple>, ePDLStaple_2Staple, ePDLStaple_None, eMediaDataConstraintList_Staple},
    {kFeature<tCDStaple>, ePDLStaple_1StapleLeft, ePDLStaple_None, eMediaDataConstraintList_Staple},
    {kFeature<tCDStaple>, ePDLStaple_1StapleRight, ePDLStaple_None, eMediaDataConstraintList_Staple},
    {kFeature<tCDPunch>, ePDLPunch_2holes, ePDLPunch_None, eMediaDataConstraintList_Punch},
    {kFeature<tCDPunch>, ePDLPunch_3holes, ePDLPunch_None, eMediaDataConstraintList_Punch},
    {kFeature<tCDPunch>, ePDLPunch_4holes, ePDLPunch_None, eMediaDataConstraintList_Punch},
    {kFeature<tCDPunch>, ePDLPunch_GBCStreampunch, ePDLPunch_None, eMediaDataConstraintList_StreamPunch},
    {kFeature<tCDCollate>, ePDLCollate_Group, ePDLCollate_Sort, eMediaDataConstraintList_OffsetOutput},
    {kFeature<tCDOffsetCopies>, ePDLOffsetCopies_True, ePDLOffsetCopies_False, eMediaDataConstraintList_OffsetOutput},
    {kFeature<tCDOffsetPages>, ePDLOffsetPages_True, ePDLOffsetPages_False, eMediaDataConstraintList_OffsetOutput},
    {kFeature<tCDFold>, ePDLFold_ZFold1, ePDLFold_None, eMediaDataConstraintList_ZFold},
    {kFeature<tCDFold>, ePDLFold_ZFold2, ePDLFold_None, eMediaDataConstraintList_ZFold},
    {kFeature<tCDFold>, ePDLFold_CenterFold, ePDLFold_None, eMediaDataConstraintList_CenterLetterZigZag},
    {kFeature<tCDFold>, ePDLFold_LetterFold, ePDLFold_None, eMediaDataConstraintList_CenterLetterZigZag},
    {kFeature<tCDFold>, ePDLFold_ZigZag, ePDLFold_None, eMediaDataConstraintList_CenterLetterZigZag},
    {kFeature<tCDFold>, ePDLFold_DoubleParallel, ePDLFold_None, eMediaDataConstraintList_DoubleParallelFold},
    {kFeature<tCDFold>, ePDLFold_GateFold, ePDLFold_None, eMediaDataConstraintList_GateFold},
    {kFeature<tCDFold>, ePDLFold_MultiLetterFold, ePDLFold_None, eMediaDataConstraintList_MultiLetterFold},
    {kFeature<tCDFold>, ePDLFold_MultiCenterFold, ePDLFold_None, eMediaDataConstraintList_SaddleFinishing},
    {kFeature<tCDStitch>, ePDLStitch_True, ePDLStitch_False, eMediaDataConstraintList_SaddleFinishing},
    {kFeature<tCDTrim>, ePDLTrim_True, ePDLTrim_False, eMediaDataConstraintList_SaddleFinishing},
    {kFeature<tCDPerfectBindMode>, ePDLPerfectBindMode_Blank, ePDLPerfectBindMode_None,
     eMediaDataConstraintList_PerfectBinding},
    {kFeature<tCDPerfectBindMode>, ePDLPerfectBindMode_1In1, ePDLPerfectBindMode_None,
     eMediaDataConstraintList_PerfectBinding},
    {kFeature<tCDPerfectBindMode>, ePDLPerfectBindMode_2In1, ePDLPerfectBindMode_None,
     eMediaDataConstraintList_PerfectBinding},
    {kFeature<tCDPerfectBindMode>, ePDLPerfectBindMode_3In1, ePDLPerfectBindMode_None,
     eMediaDataConstraintList_PerfectBinding},
    {kFeature<tCDFaceUp>, ePDLFaceUp_False, ePDLFaceUp_True, eMediaDataConstraintList_FaceDown},
};

// ---------------------------------------------------------------------------
// Visibility: "hide the target's values (or the whole target) while the
// unit test holds".
// ---------------------------------------------------------------------------

using UnitTest = bool (*)(const PDInstallableOptions&);

// One visibility row: when missing returns true for the units, the named values of target go to
// the hidden side, otherwise to the shown side. Both outcomes are reported, so a row also brings
// values back once the unit is there.
struct UnitRule {
    // A plain function pointer, which lets the tables be constexpr. It sees the units only, so a
    // row cannot depend on the record's settings.
    UnitTest missing;
    Feature target;
    // Either a set of values or kWhole, which stands for the feature itself rather than for its
    // single values.
    Values values;
};

// MultiFolder holds a model number, not a flag. Zero means no folder, and the tests for 1 and 2
// further down tell the models apart.
bool NoFolder(const PDInstallableOptions& u) { return u.MultiFolder == 0; }
bool NoSaddle(const PDInstallableOptions& u) { return u.SaddleStitcher == 0; }
// Used for features that either unit can provide, so one of the two is enough to keep the whole
// feature visible.
bool NoFolderNorSaddle(const PDInstallableOptions& u) { return u.MultiFolder == 0 && u.SaddleStitcher == 0; }
// The three PaperSources tests drive the feed-tray rows. At 0 the values from tray3 to tray3 + 5
// are hidden, at 1 or 2 those from tray3 + 3 to tray3 + 5, and at any other value these rows hide
// nothing.
bool NoPaperSources(const PDInstallableOptions& u) { return u.PaperSources == 0; }
bool OneFeedUnitOfFirstKind(const PDInstallableOptions& u) { return u.PaperSources == 1; }
bool OneFeedUnitOfSecondKind(const PDInstallableOptions& u) { return u.PaperSources == 2; }
// The folder and the inserter bring different cover trays. A folder alone hides values 3, 4 and 5
// of an inserter cover feature, an inserter alone hides 1 and 2, and with neither the whole
// feature goes, along with its sheet count.
bool FolderButNoInserter(const PDInstallableOptions& u) { return u.MultiFolder != 0 && u.PostInserter == 0; }
// This compares PostInserter with exactly 1, while its neighbours compare with 0.
bool InserterButNoFolder(const PDInstallableOptions& u) { return u.MultiFolder == 0 && u.PostInserter == 1; }
bool NoFolderNorInserter(const PDInstallableOptions& u) { return u.MultiFolder == 0 && u.PostInserter == 0; }
bool NoBinder(const PDInstallableOptions& u) { return u.Binder == 0; }
bool NoStacker(const PDInstallableOptions& u) { return u.Stacker == 0; }
// Model 2 punches four holes, so this test hides the 3-hole value. ThreeHoleFolder is its mirror
// image: model 1 hides the 4-hole value.
bool FourHoleFolder(const PDInstallableOptions& u) { return u.MultiFolder == 2; }
bool ThreeHoleFolder(const PDInstallableOptions& u) { return u.MultiFolder == 1; }
bool NoMultiHolePunch(const PDInstallableOptions& u) { return u.MultiHolePunch == 0; }
// Hole punching comes from the folder and stream punching from the multi-hole punch, so the punch
// feature disappears as a whole only when both are absent.
bool NoFolderNorPunch(const PDInstallableOptions& u) { return u.MultiFolder == 0 && u.MultiHolePunch == 0; }
bool NoStapler(const PDInstallableOptions& u) { return u.Stapler == 0; }
// Ignores the units, so a row that uses it hides its target under every configuration.
bool Always(const PDInstallableOptions&) { return true; }

// The trays a feed-unit count hides, for a list whose Tray3 has index tray3.
#define TAVEL_FEED_TRAY_RULES(Feature, tray3)                                        \
    {NoPaperSources, kFeature<Feature>, Values::Range((tray3), (tray3) + 5)},        \
        {OneFeedUnitOfFirstKind, kFeature<Feature>, Values::Range((tray3) + 3, (tray3) + 5)}, \
        {OneFeedUnitOfSecondKind, kFeature<Feature>, Values::Range((tray3) + 3, (tray3) + 5)}

// The inserter cover trays of one side, then the whole feature and its
// sheet count when neither unit is there.
#define TAVEL_INSERTER_COVER_RULES(Tray, Sheets)                                                \
    {FolderButNoInserter, kFeature<Tray>, Values{3, 4, 5}}, {InserterButNoFolder, kFeature<Tray>, Values{1, 2}}, \
        {NoFolderNorInserter, kFeature<Tray>, Values::Range(1, 5)},                           \
        {NoFolderNorInserter, kFeature<Tray>, kWhole}, {NoFolderNorInserter, kFeature<Sheets>, kWhole}

// The rows run before the output trays are marked. The fold rows split the values by unit: with
// MultiFolder 0 and a saddle stitcher present, the folder's folds are hidden while MultiCenterFold
// and MultiLetterFold stay, and the kWhole row does not apply.
constexpr UnitRule kFoldToPunchRules[] = {
    {NoFolder, kFeature<tCDFold>,
     Values{ePDLFold_CenterFold, ePDLFold_DoubleParallel, ePDLFold_GateFold, ePDLFold_LetterFold}},
    {NoSaddle, kFeature<tCDFold>, Values{ePDLFold_MultiCenterFold, ePDLFold_MultiLetterFold}},
    {NoFolder, kFeature<tCDFold>, Values{ePDLFold_ZFold1, ePDLFold_ZFold2, ePDLFold_ZigZag}},
    {NoFolderNorSaddle, kFeature<tCDFold>, kWhole},
    {NoSaddle, kFeature<tCDStitch>, kWhole},
    {NoSaddle, kFeature<tCDTrim>, kWhole},
    {NoFolderNorSaddle, kFeature<tCDFoldDirection>, kWhole},
    {NoPaperSources, kFeature<tCDMediaWeightAuto>, Values{ePDLMediaWeight_Thick6, ePDLMediaWeight_Thick7}},
    TAVEL_FEED_TRAY_RULES(tCDInputSlot, ePDLInputSlot_Tray3),
    TAVEL_FEED_TRAY_RULES(tCDTab1Tray, ePDLTabTray_Tray3),
    TAVEL_FEED_TRAY_RULES(tCDTab2Tray, ePDLTabTray_Tray3),
};

// The rows that run after the output trays. A value may stand in more than one row: 3-hole
// punching is hidden by a missing folder as well as by model 2, so only MultiFolder 1 makes both
// tests false. Change such rows together.
constexpr UnitRule kHeaderToPunchRules[] = {
    TAVEL_FEED_TRAY_RULES(tCDHeaderPage, ePDLHeaderPage_Tray3),
    {FolderButNoInserter, kFeature<tCDPerfectBindTray>,
     Values{ePDLPerfectBindTray_PFUTray1, ePDLPerfectBindTray_PFUTray2, ePDLPerfectBindTray_PFUTray3}},
    {InserterButNoFolder, kFeature<tCDPerfectBindTray>, Values{ePDLPerfectBindTray_PITray1, ePDLPerfectBindTray_PITray2}},
    {NoFolderNorInserter, kFeature<tCDPerfectBindTray>,
     Values::Range(ePDLPerfectBindTray_PITray1, ePDLPerfectBindTray_PFUTray3)},
    TAVEL_FEED_TRAY_RULES(tCDPerfectBindTray, ePDLPerfectBindTray_Tray3),
    {NoBinder, kFeature<tCDPerfectBindTray>, kWhole},
    TAVEL_FEED_TRAY_RULES(tCDBackCoverTray, ePDLBackCoverTray_Tray3),
    TAVEL_INSERTER_COVER_RULES(tCDPIBackCoverTray, tCDPIBackSheets),
    TAVEL_FEED_TRAY_RULES(tCDFrontCoverTray, ePDLFrontCoverTray_Tray3),
    TAVEL_INSERTER_COVER_RULES(tCDPIFrontCoverTray, tCDPIFrontSheets),
    {NoStacker, kFeature<tCDPile>, kWhole},
    {NoFolder, kFeature<tCDPunch>, Values{ePDLPunch_2holes}},
    {NoFolder, kFeature<tCDPunch>, Values{ePDLPunch_3holes}},
    {FourHoleFolder, kFeature<tCDPunch>, Values{ePDLPunch_3holes}},
    {NoFolder, kFeature<tCDPunch>, Values{ePDLPunch_4holes}},
    {ThreeHoleFolder, kFeature<tCDPunch>, Values{ePDLPunch_4holes}},
    {NoMultiHolePunch, kFeature<tCDPunch>, Values{ePDLPunch_GBCStreampunch}},
    {NoFolderNorPunch, kFeature<tCDPunch>, kWhole},
    {NoStapler, kFeature<tCDStaple>, kWhole},
    {NoStapler, kFeature<tCDDivideOutput>, kWhole},
    {NoStapler, kFeature<tCDDivideOutputPages>, kWhole},
    {NoBinder, kFeature<tCDPerfectBindMode>, kWhole},
    {NoBinder, kFeature<tCDPerfectBindTrim>, kWhole},
    {NoBinder, kFeature<tCDPerfectBindTrimSpine>, kWhole},
    {NoBinder, kFeature<tCDPerfectBindDuplex>, kWhole},
    {NoBinder, kFeature<tCDPerfectBindPaperName>, kWhole},
    {Always, kFeature<tCDBookletSplitting>, kWhole},
    {Always, kFeature<tCDBookletSplittingPages>, kWhole},
};

#undef TAVEL_FEED_TRAY_RULES
#undef TAVEL_INSERTER_COVER_RULES

// Taking the table by reference to an array keeps its length N, so both tables share this loop
// without a separate count.
template <std::size_t N>
void RunUnitRules(const PDInstallableOptions& units, const UnitRule (&rows)[N], UIConstraintList& shown,
                  UIConstraintList& hidden, const PDCoreData& record) {
    // Rows run in table order, and every row calls Mark whether its test holds or not. The record
    // supplies just the field's place; its value is not read here.
    for (const UnitRule& row : rows) Mark(row.target.field(record), row.values, row.missing(units), shown, hidden);
}

// The output trays the finisher combination does not offer; with no
// finisher at all the whole feature.
void MarkOutputBins(const PDInstallableOptions& units, UIConstraintList& shown, UIConstraintList& hidden,
                    const PDCoreData& record) {
    // The row of the accepted finisher combinations that matches the units. It decides each output
    // tray below.
    const int row = PDFindInstallableOptionsCombination(units);
    // The trays in the order in which they are marked. A tray left out of this list is never
    // marked on its own, whatever the units are.
    constexpr uint8_t kOrder[] = {ePDLOutputBin_MultiFoldMain, ePDLOutputBin_PunchFoldSub, ePDLOutputBin_Stacker1Main,
                                  ePDLOutputBin_StackerAuto,   ePDLOutputBin_Stacker1Sub,  ePDLOutputBin_Stacker2Main,
                                  ePDLOutputBin_Stacker2Sub,   ePDLOutputBin_SaddleSub,    ePDLOutputBin_StaplerMain,
                                  ePDLOutputBin_StaplerSub,    ePDLOutputBin_BinderSub};
    for (uint8_t bin : kOrder) {
        // Only a row above 0 can hide single trays. For row 0 or a negative result the test stops
        // early, PDCombinationOffersOutputBin is not called, and every listed tray is marked as
        // shown.
        const bool hide = row > 0 && !PDCombinationOffersOutputBin(row, bin);
        MarkFeatureValueConstraint(&record.OutputBin, hide, bin, shown, hidden);
    }
    // All six finisher bytes must be 0. PaperSources and PostInserter do not count, because they
    // bring no output tray.
    const bool noFinisher = units.MultiFolder == 0 && units.Stacker == 0 && units.SaddleStitcher == 0 &&
                            units.Binder == 0 && units.Stapler == 0 && units.MultiHolePunch == 0;
    // This marks the feature itself, separately from the single trays above, so it still hides the
    // output choice when the row lookup hid no tray.
    MarkFeatureConstraint(&record.OutputBin, noFinisher, shown, hidden);
}

}  // namespace

void EvaluateMediaUIConstraints(const PDCoreData& record, UIConstraintList& enabled, UIConstraintList& disabled) {
    // The media is looked up once per tray before the loop, since the rows differ only in the list
    // they test. When the slot is already Auto, both lookups describe the same tray.
    const PDMediaData current = PDGetMediaData(static_cast<ePDLInputSlot>(record.InputSlot.Get()), record);
    const PDMediaData automatic = PDGetMediaData(ePDLInputSlot_Auto, record);
    for (const MediaRule& rule : kMediaRules) {
        // A feature that is already on keeps all its values enabled in this step. With Staple at
        // 1Staple, for example, 2Staple is not disabled even if the paper fails the staple list.
        const bool off = rule.feature.get(record) == rule.off;
        // One tray that passes is enough. With Duplex at False, True is disabled only if both the
        // current and the automatic tray fail the two-sided list; if either passes, it is enabled.
        const bool refused = off && !IsMediaDataAllowed(current, rule.list) && !IsMediaDataAllowed(automatic, rule.list);
        // Called for refused and accepted values alike, so a value disabled earlier is enabled
        // again once the paper changes.
        MarkFeatureValueConstraint(&rule.feature.field(record), refused, rule.value, enabled, disabled);
    }
}

void EvaluateAccessoryVisibility(const PDCoreData& record, const PDInstallableOptions& units,
                                 UIConstraintList& shown, UIConstraintList& hidden) {
    // The two tables and the output trays are marked in this fixed sequence, which is also the
    // sequence in which the results reach the lists. The tables are separate so that the output
    // trays can come between them.
    RunUnitRules(units, kFoldToPunchRules, shown, hidden, record);
    MarkOutputBins(units, shown, hidden, record);
    RunUnitRules(units, kHeaderToPunchRules, shown, hidden, record);
}
