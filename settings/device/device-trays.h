// Tray media from the printer: the media of trays 1 to 8 go into the record
// through the application's setters; the paper size and media name of each
// tray come back for the paper panel to show.
#pragma once

#include <cstdint>

#include "settings/device/device-sink.h"
#include "settings/device/device-snmp.h"

// What the printer reports for one tray.
struct DeviceTrayInfo {
    uint32_t pageSize;   // ePDLPageSize index, 35 when the size code is missing or unknown
    char sizeText[128];  // the printer's size text, only for index 35
    char mediaName[128]; // left as it was when the printer names none
};

// Reads the tray table of the application's printer host into the record
// (types of all trays before any weight, then colours, then prepunched)
// and into trays[0..7]. True when any value was used. Without an answer to
// the configuration word the host is recorded as failed and nothing is
// touched.
bool SyncTrayMediaFromDevice(DeviceSettingsSink* app, DeviceTrayInfo* trays,
                             const std::string& community = kDefaultSnmpReadCommunity);

// What the sync makes of the printer's answers: the media setters of every
// known code, and the trays' sizes and names. Each is true when a value was
// used.
bool TrayMediaFromResults(const SnmpResultList& results, DeviceSettingsSink& app);
bool TrayPapersFromResults(const SnmpResultList& results, DeviceTrayInfo* trays);
