// Rule bodies of perfect binding, and the cover-tray media test that the
// perfect-binding bodies share with the tray media weights. Declared here so
// that the setter instantiation sees every specialisation.
#pragma once

#include "constraints/constraints-private.h"

namespace constraints_detail {

// The cover-tray media test of paper tray `tray` (1 to 8): only while
// perfect binding is on and its cover comes from that tray, and the tray's
// media do not suit the cover, either asks the cover tray's setter for
// another paper tray (Tray1, or Tray2 for tray 1) or, when the user chose
// the cover tray, clears the tray's four media fields.
void CoverTrayMediaTest(const SetterContext& ctx, int tray);

// The cover mode drops the finishing, layouts, output choices and cover
// trays perfect binding excludes, resets the spine width, two-sided and
// trimmed covers where the mode has none, moves a printed cover to a paper
// tray and a blank one to the binder's tray when covers come from
// elsewhere; then the paper size, target size, tray media and the media of
// the cover tray.
void RunRules(RulesOf<tCDPerfectBindMode>, const SetterContext& ctx, const SetValues& values);

// The cover tray: a paper tray asked for by another rule becomes the best
// paper tray for the cover (PBTray when there is none), values.requested
// being the tray asked for. Inserter and feeder trays run their paper
// checks; trays other than paper trays make the cover blank and, for a
// blank cover, every other cover tray goes; a non-paper tray loses the
// cover paper name. Then the media of the cover tray.
void RunRules(RulesOf<tCDPerfectBindTray>, const SetterContext& ctx, const SetValues& values);

// A two-sided cover needs a printed cover mode.
void RunRules(RulesOf<tCDPerfectBindDuplex>, const SetterContext& ctx, const SetValues& values);

// Trimming needs perfect binding.
void RunRules(RulesOf<tCDPerfectBindTrim>, const SetterContext& ctx, const SetValues& values);

// A cover paper name needs a paper tray for the cover.
void RunRules(RulesOf<tCDPerfectBindPaperName>, const SetterContext& ctx, const SetValues& values);

}  // namespace constraints_detail
