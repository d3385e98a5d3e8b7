// The unit limits known so far are those the constraint engine declares
// (IsConstrainedToInstallableOptions); the limits of the remaining features,
// the table of accepted finisher combinations and the tray media of missing
// trays come with the installed-unit rules.
#include "settings/rules/rules-installed-units.h"

#include <type_traits>

#include "record/record-defaults.h"
#include "settings/rules/rules-config.h"

namespace {

const wxString kInstallableOptionsKey = "InstallableOptions";

}  // namespace

void StoreInstallableOptions(const PDInstallableOptions& units, wxConfigBase* config) {
    if (!config) return;
    config->Write(kInstallableOptionsKey, BytesToBase64String(&units, sizeof units));
    config->Flush();
}

PDInstallableOptions GetInstallableOptions(const PDInstallableOptions* current, const wxString& host,
                                           const wxString& printerName, PrinterQueries& queries) {
    PDInstallableOptions units{};
    if (!current) return units;

    // The stored record, over what the application holds.
    units = *current;
    units.configured = 0;
    wxConfigBase* config = GetAppConfig();
    wxString text;
    if (config->Read(kInstallableOptionsKey, &text)) Base64StringToBytes(text, &units, sizeof units);
    if (units.configured == 1) return units;

    // Not known yet: ask the printer once, and remember the answer (or the
    // silence) so later starts do not ask again.
    queries.QueryInstallableOptions(host, 0, printerName, units);
    units.configured = 1;
    StoreInstallableOptions(units, config);
    return units;
}

void ApplyInstallableOptions(const PDInstallableOptions& units, PDCoreData& record, ConstrainedChanges* changes) {
    static const PDCoreData defaults = [] {
        PDCoreData made;
        PDGetCoreDefaults(made);
        return made;
    }();
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        if constexpr (std::is_arithmetic_v<typename T::tConstParameter>) {
            if (!IsConstrainedToInstallableOptions<T>(T::In(record).Get(), units)) return;
            ConstrainedSet<T>(record, T::In(defaults).Get(), changes, &units);
        }
    });
}

void CheckInstallableOptionsConstraints(PDCoreData& record, PDInstallableOptions& units,
                                        const uint8_t* /*changedUnit*/, ConstrainedChanges& changes) {
    ApplyInstallableOptions(units, record, &changes);
}
