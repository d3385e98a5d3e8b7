// The quick-print presets of the basic page: what "Print Simplex", "Print
// Duplex" and "Print Booklet" set, in which order, and whether a record
// already holds a preset.
//
// A preset is applied either to a scratch record (for the picture on its
// button), where a value the installed units refuse is skipped, or through
// the application's setters (when its button is pressed), whose own unit
// tests refuse such a value and notify. The match test ignores a feature
// whose preset value the units refuse, so a printer without a folder still
// sees its booklet setting as the booklet preset.
#pragma once

#include "constraints/constraints-setters.h"
#include "record/record-layout.h"

class PrinterDriverState;

enum class QuickPrintPreset { Simplex, Duplex, Booklet };

// The three presets in the order their buttons are drawn.
constexpr QuickPrintPreset kQuickPrintPresets[] = {QuickPrintPreset::Simplex, QuickPrintPreset::Duplex,
                                                   QuickPrintPreset::Booklet};

// Sets the preset's features on record through their constrained setters
// under units, without a change list; a unit-tested feature whose value the
// units refuse is left as it was. The booklet preset then moves Binding to
// the edge its layout asks for, when there is a rule and the edge differs.
void ApplyQuickPrintPreset(QuickPrintPreset preset, PDCoreData& record, const PDInstallableOptions& units);

// The same through the application's setters, each with its notification
// pass; the binding edge is asked of the application's record after the
// others were set.
void ApplyQuickPrintPreset(QuickPrintPreset preset, PrinterDriverState& app);

// Whether record holds the preset (a feature whose preset value the units
// refuse, and a binding edge without a rule, count as held).
bool MatchesQuickPrintPreset(QuickPrintPreset preset, const PDCoreData& record, const PDInstallableOptions& units);

// The preset record holds, if any: at most one can (booklet needs the
// booklet layout, the others none; simplex and duplex differ in Duplex).
// Booklet is tested first, then duplex, then simplex.
bool FindMatchingQuickPrintPreset(const PDCoreData& record, const PDInstallableOptions& units,
                                  QuickPrintPreset& found);
