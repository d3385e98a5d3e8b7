// The printer's tone-curve names, named papers, custom papers and screens.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "constraints/constraints-page-setup.h"
#include "settings/device/device-queries.h"
#include "settings/device/device-snmp.h"

// The two screen entries the printer reports: A is its row of kind 6, B its
// row of kind 8. The caller sets the fields up; a query writes the valid
// flags and the fields the printer gave a usable value for.
struct DeviceScreenEntry {
    int32_t screening;   // tCDScreening value
    int32_t frequency;   // tCDScreenFreq value index
    int32_t angle;       // tCDScreenAngle value index
    int32_t dot;         // tCDScreenDot value index
    char toneCurve[512]; // UTF-8, zero-terminated
};
struct DeviceScreenSettings {
    DeviceScreenEntry a;
    uint8_t aValid;
    DeviceScreenEntry b;
    uint8_t bValid;
};

// Each of the three list queries returns false and leaves the list alone
// for an empty host or when the configuration word does not answer (the
// host is then recorded as failed); otherwise it replaces the list with the
// printer's table and returns true, also for an empty table.

// The non-empty tone-curve names of rows 1 to 50.
bool QueryToneCurveNames(const std::string& host, std::vector<ToneCurveName>& names,
                         const std::string& community = kDefaultSnmpReadCommunity);

// One record per named paper of rows 1 to 256, the first of equal names.
bool QueryDevicePaperTable(const std::string& host, std::vector<DevicePaperName>& papers,
                           const std::string& community = kDefaultSnmpReadCommunity);

// One custom paper per named row of 1 to 20 with height and width.
bool QueryDeviceCustomPapers(const std::string& host, std::list<PDPageSizeData>& papers,
                             const std::string& community = kDefaultSnmpReadCommunity);

// The screen table's rows 1 and 2 into screens; true when a row of kind 6
// or 8 was found. Reads no configuration word and records no failure.
bool QueryDeviceScreenTable(const std::string& host, DeviceScreenSettings& screens,
                            const std::string& community = kDefaultSnmpReadCommunity);

// ---- What the queries make of the printer's answers --------------------------

// Each replaces its output with what the cells of results say (the
// screens: sets the valid flags and the usable fields; true when an entry
// was found).
void ToneCurvesFromResults(const SnmpResultList& results, std::vector<ToneCurveName>& names);
void PaperNamesFromResults(const SnmpResultList& results, std::vector<DevicePaperName>& papers);
void CustomPapersFromResults(const SnmpResultList& results, std::list<PDPageSizeData>& papers);
bool ScreensFromResults(const SnmpResultList& results, DeviceScreenSettings& screens);
