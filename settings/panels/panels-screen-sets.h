// The two screen sets of the screen page, without a display: the record
// holds the set of the chosen resolution (Screening, ScreenFreq,
// ScreenAngle, ScreenDot, ToneCurve) and its twin for the other resolution
// (the Other... fields). Until the printer's own screens were fetched the
// page keeps the twins equal to the user's choice, with each resolution's
// standard frequency; after a fetch each set holds the printer's screen of
// its resolution and the page tells whether the record still matches them.
#pragma once

#include <cstdint>

#include "record/record-layout.h"
#include "settings/device/device-tables.h"

class PrinterDriverState;

// The printer's screens before any fetch, both invalid: photo screening,
// 45 degrees, round dots and the tone curve "OFF", at 100 lpi for 600 dpi
// (entry A) and 120 lpi for 1200 dpi (entry B).
DeviceScreenSettings InitialPrinterScreens();

// The standard frequency of a resolution moves with it: true, with the
// frequencies of the chosen set and of its twin, when the record's (just
// switched) resolution holds the other resolution's standard frequency.
bool FrequencyForResolution(const PDCoreData& record, uint8_t& screenFreq, uint8_t& otherScreenFreq);

// What the page says about the record and the printer's screens.
enum class ScreenDefaultsState {
    kHidden,     // nothing fetched, or the printer reported no screen
    kMatch,      // every screen the printer reported equals its set
    kDifferent,  // a reported screen differs from its set
};

// Pairs the entries with the sets by the record's resolution (A with the
// chosen set at 600 dpi, with the twins at 1200 dpi; any other resolution
// matches) and compares the five fields of each valid entry. A tone-curve
// field without its terminating zero never matches.
ScreenDefaultsState CompareWithPrinterScreens(const PDCoreData& record, const DeviceScreenSettings& screens,
                                              bool gathered);

// Through the application's setters, so the rules run and the controls
// follow:

// The frequency rule after a change of resolution.
void ApplyFrequencyForResolution(PrinterDriverState& app);
// The valid entries into their sets: at 600 dpi A into the chosen set and B
// into the twins, at 1200 dpi the other way round; nothing at any other
// resolution.
void ApplyPrinterScreens(PrinterDriverState& app, const DeviceScreenSettings& screens);

// One screen field into its twin: ScreenField's value set on TwinField.
template <class ScreenField, class TwinField>
void CopyScreenFieldToTwin(PrinterDriverState& app);
