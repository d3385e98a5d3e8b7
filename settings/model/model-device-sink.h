// The application as the printer queries see it: its printer host, its
// installed units and the setters the printer's answers go through.
#pragma once

#include "settings/model/model-state.h"
#include "settings/device/device-sink.h"

class AppDeviceSink : public DeviceSettingsSink {
public:
    // app must outlive the sink.
    explicit AppDeviceSink(PrinterDriverState& app) : app_(app) {}

    std::string PrinterHost() const override;
    PDInstallableOptions InstalledUnits() const override;
    void ReplaceInstalledUnits(const PDInstallableOptions& units) override;
    void SetInstallableUnit(uint8_t PDInstallableOptions::*unit, uint8_t value) override;
    void SetTrayMedia(unsigned tray, TrayMedia feature, uint8_t value) override;

private:
    PrinterDriverState& app_;
};
