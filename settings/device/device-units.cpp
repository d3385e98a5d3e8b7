// The installed units from the printer.
#include "settings/device/device-units.h"

#include "record/record-paper.h"
#include "settings/device/device-oids.h"
#include "settings/device/device-snmp.h"

namespace {

// Configuration word bits.
constexpr uint32_t kFeederFirst = 0x2;
// Two bits stand for a second feeder; PaperSourcesOf treats either alone alike and both together
// as a case of its own.
constexpr uint32_t kFeederSecondA = 0x4;
constexpr uint32_t kFeederSecondB = 0x8;
constexpr uint32_t kFolder = 0x100;
constexpr uint32_t kStackerOne = 0x200;
constexpr uint32_t kStackerTwoA = 0x400;
constexpr uint32_t kStackerTwoB = 0x2000;
constexpr uint32_t kSaddleStitcher = 0x800;
constexpr uint32_t kStapler = 0x1000;
constexpr uint32_t kBinder = 0x4000;
constexpr uint32_t kMultiHolePunch = 0x8000;
constexpr uint32_t kPostInserter = 0x10000;

// Folder word bits of the two variants.
constexpr uint32_t kFolderFirst = 0x20;
// Tested against the folder word, whereas kFolder belongs to the configuration word.
constexpr uint32_t kFolderSecond = 0x40;

// The unit bytes in record order, the order their setters run in.
uint8_t PDInstallableOptions::*const kUnitBytes[] = {
    &PDInstallableOptions::PaperSources,   &PDInstallableOptions::MultiFolder, &PDInstallableOptions::Stacker,
    &PDInstallableOptions::SaddleStitcher, &PDInstallableOptions::Binder,      &PDInstallableOptions::Stapler,
    &PDInstallableOptions::MultiHolePunch, &PDInstallableOptions::PostInserter,
};

bool Has(uint32_t word, uint32_t bit) { return (word & bit) != 0; }

// Both second bits give 4 whatever the first bit says, so that test comes first. Examples: 0x2
// gives 1, 0x8 gives 2, 0x6 gives 3 and 0xC gives 4.
uint8_t PaperSourcesOf(uint32_t w) {
    const bool second = Has(w, kFeederSecondA) || Has(w, kFeederSecondB);
    if (Has(w, kFeederSecondA) && Has(w, kFeederSecondB)) return 4;
    if (Has(w, kFeederFirst)) return second ? 3 : 1;
    return second ? 2 : 0;
}

// The folder word counts only when the configuration word reports a folder. Then 0x20 gives 1 and
// 0x40 gives 2; with neither or both bits set the word decides nothing, and inches picks 1, other
// units 2.
uint8_t MultiFolderOf(uint32_t w, uint32_t f, bool inches) {
    if (!Has(w, kFolder)) return 0;
    const bool first = Has(f, kFolderFirst);
    const bool second = Has(f, kFolderSecond);
    if (first != second) return first ? 1 : 2;
    return inches ? 1 : 2;
}

// The larger stacker wins: 0x600 has the bits of both and gives 2.
uint8_t StackerOf(uint32_t w) {
    if (Has(w, kStackerTwoA) || Has(w, kStackerTwoB)) return 2;
    return Has(w, kStackerOne) ? 1 : 0;
}

}  // namespace

// Every unit byte is assigned, so a unit whose bit is gone is reset to 0. For example, 0x1906
// gives PaperSources 3, SaddleStitcher 1 and Stapler 1, a MultiFolder that depends on the folder
// word, and 0 for the rest.
void DeriveInstalledUnits(uint32_t configWord, uint32_t folderWord, bool inches, PDInstallableOptions& units) {
    units.PaperSources = PaperSourcesOf(configWord);
    units.MultiFolder = MultiFolderOf(configWord, folderWord, inches);
    units.Stacker = StackerOf(configWord);
    units.SaddleStitcher = Has(configWord, kSaddleStitcher) ? 1 : 0;
    units.Binder = Has(configWord, kBinder) ? 1 : 0;
    units.Stapler = Has(configWord, kStapler) ? 1 : 0;
    units.MultiHolePunch = Has(configWord, kMultiHolePunch) ? 1 : 0;
    units.PostInserter = Has(configWord, kPostInserter) ? 1 : 0;
}

bool QueryInstallableOptions(const std::string& host, int32_t queryMode, const std::string& /*printerName*/,
                             DeviceSettingsSink* app, PDInstallableOptions* units, const std::string& community) {
    if ((!app && !units) || host.empty()) return false;
    // When both are given, units wins and the application is not changed. Starting from the
    // present values keeps the fields that DeriveInstalledUnits does not set.
    PDInstallableOptions working = units ? *units : app->InstalledUnits();

    // The two words; the folder word is optional.
    int32_t configWord = 0;
    if (!SnmpGetInt(host, kOidConfigurationWord, configWord, community)) return false;
    int32_t folderWord = 0;
    // A failed read also sets the word back to 0, so the measuring unit then decides the folder
    // variant.
    if (queryMode == kQueryModeWithoutFolder || !SnmpGetInt(host, kOidFolderWord, folderWord, community)) folderWord = 0;
    const bool inches = PDGetDefaultMeasuringUnit(ePDLDefaultRequester_Core) == ePDLMeasureUnit_Imperial;
    DeriveInstalledUnits(static_cast<uint32_t>(configWord), static_cast<uint32_t>(folderWord), inches, working);
    if (units) {
        *units = working;
        return true;
    }

    // Through the application: the answer makes the units known, and every
    // unit that changed goes through its setter with the printer's value,
    // compared with the units before.
    const PDInstallableOptions before = app->InstalledUnits();
    // Only this path marks the units as known; a caller passing units keeps its own configured
    // value.
    working.configured = 1;
    // The whole set goes in before the first setter runs, so before has to be copied ahead of this
    // call: afterwards there would be no old values to compare with.
    app->ReplaceInstalledUnits(working);
    for (uint8_t PDInstallableOptions::*unit : kUnitBytes) {
        if (working.*unit != before.*unit) app->SetInstallableUnit(unit, working.*unit);
    }
    return true;
}
