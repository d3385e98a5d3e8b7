// What the printer queries need of the settings application: its printer
// host, its installed units and the setters through which the printer's
// answers enter the record, so that the rules run and every control and
// picture follows.
//
// The application implements it (settings/model/model-device-sink.h); the
// queries never see the application itself.
#pragma once

#include <cstdint>
#include <string>

#include "constraints/constraints-setters.h"

// The four media features of a paper tray.
enum class TrayMedia { Type, Weight, Color, Prepunched };

class DeviceSettingsSink {
public:
    virtual ~DeviceSettingsSink() = default;

    // The printer host (UTF-8), empty when no printer is known.
    virtual std::string PrinterHost() const = 0;

    // The application's installed units, read and replaced whole.
    virtual PDInstallableOptions InstalledUnits() const = 0;
    virtual void ReplaceInstalledUnits(const PDInstallableOptions& units) = 0;

    // The per-unit setter of the unit byte (one of the eight unit members).
    virtual void SetInstallableUnit(uint8_t PDInstallableOptions::*unit, uint8_t value) = 0;

    // The setter of one media feature of paper tray 1 to 8.
    virtual void SetTrayMedia(unsigned tray, TrayMedia feature, uint8_t value) = 0;
};
