// The printer's installed units: their storage in the configuration, their
// first reading at start, keeping them within an accepted finisher
// combination, and returning what they no longer allow to its default.
//
// Nothing here knows the configuration file or the printer: both are
// reached through the small interfaces below, which the application
// implements over its configuration and its printer queries.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "constraints/constraints-setters.h"
#include "record/record-descriptors.h"

// Text values kept under keys: the part of the configuration the installed
// units need.
class UnitsConfig {
public:
    virtual ~UnitsConfig() = default;
    // True and the text when key is present.
    virtual bool Read(const std::string& key, std::string& text) = 0;
    virtual void Write(const std::string& key, const std::string& text) = 0;
    virtual void Flush() = 0;
};

// Asks the printer for its installed units: true and units filled when it
// answered, false and units untouched when it did not.
using UnitsQuery = std::function<bool(PDInstallableOptions& units)>;

// Writes the base64 text of the 12 bytes under "InstallableOptions" and
// flushes; nothing without a configuration.
void StoreInstallableOptions(const PDInstallableOptions& units, UnitsConfig* config);

// The installed units at start: current with its configured word cleared,
// overwritten (as far as it reaches) by the stored text. When the configured
// word is then not 1, the printer is asked: an answer is marked configured
// and stored; silence leaves the units as they were, not configured and not
// stored, so the next start asks again. A null current gives all zeros and
// reads and asks nothing.
PDInstallableOptions GetInstallableOptions(const PDInstallableOptions* current, UnitsConfig& config,
                                           const UnitsQuery& query);

// What the pages offer and the setters test while the units are unknown:
// every unit installed, the folder in the model of the measure (the 3-hole
// model for imperial, the 4-hole model for metric). Not marked configured.
PDInstallableOptions EveryInstallableOption(ePDLMeasureUnit measure);

// Resets to its default, through its setter without units, every feature
// whose current value the units forbid, and returns the media of a tray the
// units do not provide to "any" (and of a provided tray from "any" to the
// first value). Appends every changed field to changes (may be null).
void ApplyInstallableOptions(const PDInstallableOptions& units, PDCoreData& record, ConstrainedChanges* changes);

// After the unit byte changedUnit of units changed: brings the finisher
// bytes back to the accepted combination closest to them that keeps the
// change (appending each other byte it changes to changes, which may be
// null), then ApplyInstallableOptions.
void CheckInstallableOptionsConstraints(PDCoreData& record, PDInstallableOptions& units,
                                        const uint8_t* changedUnit, ConstrainedChanges* changes);
// The same with the measuring unit given: a folder the row brings is the
// 3-hole model for imperial measure, the 4-hole model for metric.
void CheckInstallableOptionsConstraints(PDCoreData& record, PDInstallableOptions& units,
                                        const uint8_t* changedUnit, ConstrainedChanges* changes,
                                        ePDLMeasureUnit measure);

// The combination row the last search without a full match settled on
// (process-wide, 0 at start), and its reset for tests.
int LastInstallableOptionsRow();
void ResetLastInstallableOptionsRow();
