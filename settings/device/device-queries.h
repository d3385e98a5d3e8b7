// The questions the settings application asks the printer, and the records
// the answers fill.
//
// The queries go through this interface so that the application and its
// tests never depend on a printer on the network: SnmpPrinterQueries asks
// the printer, NoAnswerPrinterQueries answers every question as a printer
// that does not reply.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <wx/string.h>

#include "constraints/constraints-setters.h"

#pragma pack(push, 1)
// One named paper of the printer: 147 packed bytes, numbers in host order.
struct DevicePaperName {
    uint16_t id;
    char name[128];     // UTF-8, zero-terminated
    uint32_t media[4];  // PDMediaData: type, weight, colour, prepunched
    uint8_t hidden;     // 1 when the user has hidden this paper name
};
#pragma pack(pop)
static_assert(sizeof(DevicePaperName) == 147, "DevicePaperName travels as 147 bytes");

// One tone-curve name of the printer: 512 bytes, zero-terminated UTF-8.
struct ToneCurveName {
    char name[512];
};
static_assert(sizeof(ToneCurveName) == 512, "ToneCurveName travels as 512 bytes");

// The printer queries the settings application makes. Each returns true when
// the printer answered; a query that gets no answer leaves its output as it
// was.
class PrinterQueries {
public:
    virtual ~PrinterQueries() = default;

    // The printer's installed units into units (query mode 0 from the
    // application).
    virtual bool QueryInstallableOptions(const wxString& host, int queryMode, const wxString& printerName,
                                         PDInstallableOptions& units) = 0;
    // On an answer, empties names and appends every non-empty tone curve.
    virtual bool QueryToneCurveNames(const wxString& host, std::vector<ToneCurveName>& names) = 0;
    // On an answer, empties papers and appends one record per named paper.
    virtual bool QueryDevicePaperTable(const wxString& host, std::vector<DevicePaperName>& papers) = 0;
};

// The printer at the host over SNMP (device-printer-queries.cpp), asked
// with the read community the given source names at each question (the
// application's configuration; the default community without one).
class SnmpPrinterQueries : public PrinterQueries {
public:
    using CommunitySource = std::function<std::string()>;
    SnmpPrinterQueries() = default;
    explicit SnmpPrinterQueries(CommunitySource community) : community_(std::move(community)) {}

    bool QueryInstallableOptions(const wxString& host, int queryMode, const wxString& printerName,
                                 PDInstallableOptions& units) override;
    bool QueryToneCurveNames(const wxString& host, std::vector<ToneCurveName>& names) override;
    bool QueryDevicePaperTable(const wxString& host, std::vector<DevicePaperName>& papers) override;

private:
    std::string Community() const;

    CommunitySource community_;
};

// A printer that never answers.
class NoAnswerPrinterQueries : public PrinterQueries {
public:
    bool QueryInstallableOptions(const wxString&, int, const wxString&, PDInstallableOptions&) override {
        return false;
    }
    bool QueryToneCurveNames(const wxString&, std::vector<ToneCurveName>&) override { return false; }
    bool QueryDevicePaperTable(const wxString&, std::vector<DevicePaperName>&) override { return false; }
};
