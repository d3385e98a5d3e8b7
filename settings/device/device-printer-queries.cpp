// The application's printer questions over SNMP.
#include "settings/device/device-queries.h"
#include "settings/device/device-tables.h"
#include "settings/device/device-units.h"
#include "settings/rules/rules-config-keys.h"

namespace {

// Passes each question of the interface on to the free function of the same name, with texts
// converted to UTF-8 and the read community added, and returns its result unchanged.
std::string Utf8(const wxString& text) { return std::string(text.utf8_str()); }

}  // namespace

// The source is called at each query, so a changed community applies from the next one. Calling an
// empty std::function would throw, hence the test.
std::string SnmpPrinterQueries::Community() const { return community_ ? community_() : kDefaultSnmpReadCommunity; }

bool SnmpPrinterQueries::QueryInstallableOptions(const wxString& host, int queryMode, const wxString& printerName,
                                                 PDInstallableOptions& units) {
    // Without the leading :: the name would find this member instead of the free function.
    return ::QueryInstallableOptions(Utf8(host), queryMode, Utf8(printerName), nullptr, &units, Community());
}

bool SnmpPrinterQueries::QueryToneCurveNames(const wxString& host, std::vector<ToneCurveName>& names) {
    return ::QueryToneCurveNames(Utf8(host), names, Community());
}

bool SnmpPrinterQueries::QueryDevicePaperTable(const wxString& host, std::vector<DevicePaperName>& papers) {
    return ::QueryDevicePaperTable(Utf8(host), papers, Community());
}
