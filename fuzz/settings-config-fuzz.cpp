// The configuration the settings application reads at start-up, as a user
// (or anyone who can write the user's file) may have left it: first the
// file's raw text, read as the application reads its file, then entries of
// the interface settings, the installed units, the remembered paper names
// and tone curves, the global job settings with their password entries, and
// the saved settings. Whatever the file and the entries hold, reading them
// reaches no toolkit assertion (each one stops the run), keeps the record
// valid, every byte setting within its table, and everything shown from
// them (texts, weights, the page-size caption) is computed without a fault;
// the text the file is written back as reads back without an assertion too.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include <wx/init.h>

#include "fuzz-support.h"
#include "platform/config-file.h"
#include "settings/model/model-saved-settings.h"
#include "settings/model/model-language.h"
#include "settings/model/model-state.h"
#include "settings/model/model-config-file.h"
#include "settings/rules/rules-config-keys.h"
#include "settings/rules/rules-installed-units.h"

namespace {

// A printer that never answers: start-up reads only what is stored.
class SilentPrinter : public PrinterQueries {
public:
    bool QueryInstallableOptions(const wxString&, int, const wxString&, PDInstallableOptions&) override {
        return false;
    }
    bool QueryToneCurveNames(const wxString&, std::vector<ToneCurveName>&) override { return false; }
    bool QueryDevicePaperTable(const wxString&, std::vector<DevicePaperName>&) override { return false; }
};

// The state as the application constructs it: reading its interface
// settings first.
class StartedState : public PrinterDriverState {
public:
    explicit StartedState(PrinterQueries& queries) : PrinterDriverState(queries) { ReadUserInterfaceSettings(); }
};

// Every key start-up reads.
const char* const* const kKeys = kConfigKeysReadAtStart;

// The toolkit's assertions are findings: in a program without a window
// they would only be printed, and the application dies on them.
void StopOnAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                     const wxString& message) {
    std::fprintf(stderr, "toolkit assertion at %s:%d in %s: %s %s\n", static_cast<const char*>(file.utf8_str()),
                 line, static_cast<const char*>(function.utf8_str()), static_cast<const char*>(condition.utf8_str()),
                 static_cast<const char*>(message.utf8_str()));
    std::abort();
}

// A fresh home folder for the configuration file, so nothing of the
// fuzzing machine's own is read or written.
bool UseScratchHome() {
    char folder[] = "/tmp/tavel-config-fuzz-XXXXXX";
    if (!mkdtemp(folder)) return false;
    return setenv("HOME", folder, 1) == 0;
}

// The entries the input gives: a key of the table (or a saved-settings key)
// and a value as text or as a number.
void WriteEntries(FuzzedDataProvider& input, wxConfigBase& config) {
    constexpr std::size_t kKeyCount = kConfigKeysReadAtStartCount;
    while (input.remaining_bytes() > 0) {
        const std::size_t which = input.ConsumeIntegralInRange<std::size_t>(0, kKeyCount + 1);
        wxString key;
        if (which < kKeyCount)
            key = kKeys[which];
        else
            key = MakeSettingsConfigPath(which == kKeyCount ? "PData" : "CData", input.ConsumeIntegralInRange(0, 3));
        if (input.ConsumeBool())
            config.Write(key, input.ConsumeIntegral<long>());
        else
            config.Write(key, wxString::FromUTF8(input.ConsumeRandomLengthString(40000)));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool ready = UseScratchHome();
    static wxInitializer wx;
    if (!ready || !wx.IsOk()) return 0;

    static const wxAssertHandler_t previous = wxSetAssertHandler(StopOnAssertion);
    (void)previous;

    // The file as it lies on disk, then the entries written over it.
    FuzzedDataProvider input(data, size);
    auto& config = static_cast<UserConfigFile&>(*GetAppConfig());
    config.DeleteAll();
    ConfigFillFromText(config, input.ConsumeRandomLengthString(65536));
    WriteEntries(input, config);
    wxFileConfig writtenBack(wxEmptyString, wxEmptyString, wxEmptyString, wxEmptyString, 0, wxConvUTF8);
    ConfigFillFromText(writtenBack, config.Text());

    SilentPrinter printer;
    StartedState state(printer);
    TAVEL_FUZZ_CHECK(state.Language <= 8, "language outside the table");
    // The installed units as the application loads them for a printer.
    const PDInstallableOptions units = GetInstallableOptions(nullptr, wxString(), "fuzz", printer);
    TAVEL_FUZZ_CHECK(units.PaperSources <= 4 && units.MultiFolder <= 2 && units.Stacker <= 2 &&
                         units.SaddleStitcher <= 1 && units.Binder <= 1 && units.Stapler <= 1 &&
                         units.MultiHolePunch <= 1 && units.PostInserter <= 1,
                     "an installed unit outside its range");
    PDCoreData applied = state.CoreData();
    ApplyInstallableOptions(units, applied, nullptr);
    state.SetCoreData(applied, false);
    (void)state.GetToneCurves();
    for (const DevicePaperName& paper : state.GetPaperNames())
        TAVEL_FUZZ_CHECK(paper.name[sizeof paper.name - 1] == 0, "paper name without its end");
    MemorySecretStore secrets;
    TransferGlobalSettings(TransferDirection::Read, &state, secrets);

    PDCoreData checked = state.CoreData();
    PDVerifyCoreData(checked);
    TAVEL_FUZZ_CHECK(FuzzSameRecord(checked, state.CoreData()), "start-up left the record invalid");
    for (int n = 0; n < 4; ++n) {
        PDCoreData saved;
        PDPlatformData pageSetup;
        if (!ReadSavedSetting(n, saved, pageSetup)) continue;
        checked = saved;
        PDVerifyCoreData(checked);
        TAVEL_FUZZ_CHECK(FuzzSameRecord(checked, saved), "a saved setting read as an invalid record");
    }

    // What is shown from the interface settings.
    (void)state.GetText(140);
    (void)ConvertWeightTextId(636, state.Weight);
    (void)state.GetPageSizeText(nullptr, 0);
    return 0;
}
