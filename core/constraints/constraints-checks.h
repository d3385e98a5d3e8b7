// The checks that keep a record's finishing, media and binding in line
// with the printed page and the paper: what the rule bodies call after a
// change that alters the final page size or a tray's media.
#pragma once

#include "constraints/constraints-lists.h"
#include "constraints/constraints-setters.h"
#include "record/record-paper.h"
#include "record/record-trays.h"

// True when field is, by address, one of the record's page-size fields
// (PageSize, TargetPaperSize, Orientation and the four custom dimensions).
bool IsLikePageSize(const PDCoreData& record, const CDTrait& field);

// True when the record, with Binding set to side on a scratch copy, changes
// nothing else and its final page size passes paper-size list `list`.
bool IsBindingAllowed(ePDLBinding side, const PDCoreData& record, ePaperSizeConstraintListType list);

// The TargetPaperSize to store when the final page size fails `list`.
ePDLTargetPaperSize GetBestMatchingTargetPaperSize(const PDCoreData& record, eBestSizeFlags flags,
                                                   ePaperSizeConstraintListType list, const CDTrait& origin);

// The final page size of the record printed on target paper size target:
// the record's page, layout, pages per sheet, orientation and binding, with
// no custom target extent and no target name.
PDFinalPageSize GetFinalPageSizeForTarget(const PDCoreData& record, ePDLTargetPaperSize target);

// The first of Auto, a and b with which the final page size passes `list`,
// each also tried with the best other binding side unless origin is the
// Binding field; a when none passes.
ePDLTargetPaperSize GetBestOfTwoTargetPaperSizes(const PDCoreData& record, ePaperSizeConstraintListType list,
                                                 ePDLTargetPaperSize a, ePDLTargetPaperSize b,
                                                 const CDTrait& origin);

// The same choice among Auto, a, b, c and d; a when none passes.
ePDLTargetPaperSize GetBestOfFourTargetPaperSizes(const PDCoreData& record, ePaperSizeConstraintListType list,
                                                  ePDLTargetPaperSize a, ePDLTargetPaperSize b,
                                                  ePDLTargetPaperSize c, ePDLTargetPaperSize d,
                                                  const CDTrait& origin);

// The tray of Tray1..Tray8 whose media suit perfect binding, preferring
// `preferred`; 14 (no tray), or PBTray when PerfectBindMode is Blank.
ePDLPerfectBindTray GetBestNormalPerfectBindTray(const PDCoreData& record, const PDInstallableOptions* opts,
                                                 ePDLPerfectBindTray preferred);

// FullBleed follows the margin hint of the page and target sizes.
void CheckFullBleedConstraints(PDCoreData& record, const CDTrait& origin, ConstrainedChanges* changes,
                               const PDInstallableOptions* opts);

// Every active finishing choice against its paper-size list: turns the
// binding side when that helps (unless noBindingChange), else resets it.
void CheckPageSizeConstraints(bool noBindingChange, PDCoreData& record, const CDTrait& origin,
                              ConstrainedChanges* changes, const PDInstallableOptions* opts);

// Every active choice against its media list: moves the job to the
// automatic tray when that helps, else resets the choice.
void CheckMediaDataConstraints(PDCoreData& record, const CDTrait& origin, ConstrainedChanges* changes,
                               const PDInstallableOptions* opts);

// A vertical tab text needs a font that can print vertically: for tab 1
// and then tab 2, replaces the font when the change began at the tab's
// orientation, else turns the orientation back to Normal.
void CheckTabFontConstraint(PDCoreData& record, const CDTrait& origin, ConstrainedChanges* changes,
                            const PDInstallableOptions* opts);
