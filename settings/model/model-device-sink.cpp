// The application's side of the printer queries.
#include "settings/model/model-device-sink.h"

#include "record/record-groups.h"

namespace {

// The application's setter of each unit byte.
struct UnitSetter {
    // The position of the byte within the record identifies the unit, so callers name a unit by
    // member pointer and need no separate numbering kept in step.
    uint8_t PDInstallableOptions::*unit;
    void (PrinterDriverState::*set)(uint8_t);
};

// A unit byte without a row here is ignored by SetInstallableUnit, so a new unit needs its own
// row. Each byte appears once, so one call reaches at most one setter.
const UnitSetter kUnitSetters[] = {
    {&PDInstallableOptions::PaperSources, &PrinterDriverState::SetInstallablePaperSources},
    {&PDInstallableOptions::MultiFolder, &PrinterDriverState::SetInstallableMultiFolder},
    {&PDInstallableOptions::Stacker, &PrinterDriverState::SetInstallableStacker},
    {&PDInstallableOptions::SaddleStitcher, &PrinterDriverState::SetInstallableSaddleStitcher},
    {&PDInstallableOptions::Binder, &PrinterDriverState::SetInstallableBinder},
    {&PDInstallableOptions::Stapler, &PrinterDriverState::SetInstallableStapler},
    {&PDInstallableOptions::MultiHolePunch, &PrinterDriverState::SetInstallableMultiHolePunch},
    {&PDInstallableOptions::PostInserter, &PrinterDriverState::SetInstallablePostInserter},
};

}  // namespace

// The std::string takes its own copy, because the buffer from utf8_str ends with this statement.
std::string AppDeviceSink::PrinterHost() const { return std::string(app_.PrinterHost().utf8_str()); }

PDInstallableOptions AppDeviceSink::InstalledUnits() const { return app_.InstalledUnits(); }

void AppDeviceSink::ReplaceInstalledUnits(const PDInstallableOptions& units) { app_.ReplaceInstalledUnits(units); }

void AppDeviceSink::SetInstallableUnit(uint8_t PDInstallableOptions::*unit, uint8_t value) {
    for (const UnitSetter& setter : kUnitSetters) {
        if (setter.unit == unit) (app_.*setter.set)(value);
    }
}

void AppDeviceSink::SetTrayMedia(unsigned tray, TrayMedia feature, uint8_t value) {
    if (tray == 0) return;  // the automatic tray is no paper tray
    // The group object is chosen by the tray number at run time, and only its type is used here:
    // it turns the number into the compile-time feature types that SetFeature takes as template
    // argument.
    PDVisitMediaTray(tray, [&](auto group) {
        using Tray = decltype(group);
        switch (feature) {
            case TrayMedia::Type:
                app_.SetFeature<typename Tray::Type>(value);
                break;
            case TrayMedia::Weight:
                app_.SetFeature<typename Tray::Weight>(value);
                break;
            case TrayMedia::Color:
                app_.SetFeature<typename Tray::Color>(value);
                break;
            case TrayMedia::Prepunched:
                app_.SetFeature<typename Tray::Prepunched>(value);
                break;
        }
    });
}
