// Tray media from the printer.
#include "settings/device/device-trays.h"

#include <cstring>
#include <string>
#include <vector>

#include "record/record-descriptors.h"
#include "record/record-utf8.h"
#include "settings/device/device-codes.h"
#include "settings/device/device-oids.h"

namespace {

// One media feature: its column and its code table.
struct MediaColumn {
    // The table column alone; Cell adds the tray number as the row.
    const char* column;
    TrayMedia feature;
    // Returns false for a code without a counterpart, and that tray's feature is then left as it
    // is.
    bool (*valueFor)(int32_t code, uint8_t& value);
};

// In the order the setters run: every tray's type before any weight.
const MediaColumn kMediaColumns[] = {
    {kOidTrayMediaType, TrayMedia::Type, MediaTypeForCode},
    {kOidTrayMediaWeight, TrayMedia::Weight, MediaWeightForCode},
    {kOidTrayMediaColor, TrayMedia::Color, MediaColorForCode},
    {kOidTrayPrepunched, TrayMedia::Prepunched, MediaPrepunchedForCode},
};

// The name an answer is looked up by in the results, so a cell the printer left out is simply not
// found.
std::string Cell(const char* column, unsigned row) { return MakeIndexedOid(column, std::to_string(row)); }

// The media cells of every tray, feature by feature.
std::vector<SnmpRequestItem> TrayMediaItems() {
    // Four columns of eight trays give 32 items. Their order here does not decide the setters'
    // order, as TrayMediaFromResults walks the table again itself.
    std::vector<SnmpRequestItem> items;
    for (const MediaColumn& media : kMediaColumns) {
        for (unsigned tray = 1; tray <= kDeviceTrayRows; ++tray) {
            items.push_back(MakeColumnItem(media.column, tray, kIntegerCellLength));
        }
    }
    return items;
}

// Each tray's size code and size text, then every tray's media name.
std::vector<SnmpRequestItem> TrayPaperItems() {
    std::vector<SnmpRequestItem> items;
    for (unsigned tray = 1; tray <= kDeviceTrayRows; ++tray) {
        items.push_back(MakeColumnItem(kOidTraySizeCode, tray, kIntegerCellLength));
        items.push_back(MakeColumnItem(kOidTraySizeText, tray, kShortTextCellLength));
    }
    for (unsigned tray = 1; tray <= kDeviceTrayRows; ++tray) {
        items.push_back(MakeColumnItem(kOidTrayMediaName, tray, kShortTextCellLength));
    }
    return items;
}

}  // namespace

bool TrayMediaFromResults(const SnmpResultList& results, DeviceSettingsSink& app) {
    bool used = false;
    // The feature loop must stay the outer one: with the loops swapped, tray 1 would get its
    // weight before tray 2 had its type.
    for (const MediaColumn& media : kMediaColumns) {
        for (unsigned tray = 1; tray <= kDeviceTrayRows; ++tray) {
            int32_t code = 0;
            uint8_t value = 0;
            // The code is translated only when its cell was found; otherwise the setter is not
            // called and the record keeps its value.
            if (!FindVbInt(Cell(media.column, tray), results, code) || !media.valueFor(code, value)) continue;
            app.SetTrayMedia(tray, media.feature, value);
            used = true;
        }
    }
    return used;
}

// trays must hold kDeviceTrayRows entries; tray 1 is at index 0.
bool TrayPapersFromResults(const SnmpResultList& results, DeviceTrayInfo* trays) {
    bool used = false;
    for (unsigned tray = 1; tray <= kDeviceTrayRows; ++tray) {
        DeviceTrayInfo& info = trays[tray - 1];
        // Cleared on every run, so that a text from an earlier sync does not stay beside a size
        // that now has its own index.
        std::memset(info.sizeText, 0, sizeof info.sizeText);
        int32_t code = 0;
        // Starting from custom lets a tray without a size code still take its size text below.
        info.pageSize = ePDLPageSize_Custom;
        if (FindVbInt(Cell(kOidTraySizeCode, tray), results, code)) {
            info.pageSize = PageSizeForCode(code);
            used = true;
        }
        std::string text;
        // The text counts only when the code gave no standard size; a tray with a known code keeps
        // the empty text.
        if (info.pageSize == ePDLPageSize_Custom &&
            FindVbString(Cell(kOidTraySizeText, tray), results, kShortTextCellLength, text)) {
            PDutf8cpy_s(info.sizeText, text.c_str(), sizeof info.sizeText);
            used = true;
        }
    }
    for (unsigned tray = 1; tray <= kDeviceTrayRows; ++tray) {
        DeviceTrayInfo& info = trays[tray - 1];
        std::string text;
        // Unlike the size text, the name is not cleared first, so the caller has to set it up
        // before the first sync.
        if (!FindVbString(Cell(kOidTrayMediaName, tray), results, kShortTextCellLength, text)) continue;
        PDutf8cpy_s(info.mediaName, text.c_str(), sizeof info.mediaName);
        used = true;
    }
    return used;
}

bool SyncTrayMediaFromDevice(DeviceSettingsSink* app, DeviceTrayInfo* trays, const std::string& community) {
    if (!app || !trays) return false;
    const std::string host = app->PrinterHost();
    if (host.empty()) return false;

    // The configuration word tells whether the printer is there at all.
    int32_t configWord = 0;
    // Only whether an answer comes matters here; the word's value is not used.
    if (!SnmpGetInt(host, kOidConfigurationWord, configWord, community)) {
        MarkHostResult(host, false);
        return false;
    }

    // The media first, through the setters; then the papers for the panel.
    SnmpResultList media;
    // The batch's own result is not checked: cells that did not arrive are passed over one by one
    // when the results are read.
    SnmpGetBatched(host, TrayMediaItems(), media, community);
    const bool mediaUsed = TrayMediaFromResults(media, *app);
    SnmpResultList papers;
    SnmpGetBatched(host, TrayPaperItems(), papers, community);
    const bool papersUsed = TrayPapersFromResults(papers, trays);
    // Both parts have already run at this point. Calling them inside this expression would skip
    // the papers whenever some media was used.
    return mediaUsed || papersUsed;
}
