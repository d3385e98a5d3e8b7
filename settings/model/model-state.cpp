// Construction of the application's state and the user-interface settings
// it reads from the configuration.
#include "settings/model/model-state.h"

#include "settings/model/model-units.h"
#include "constraints/constraints-custom-papers.h"
#include "record/record-defaults.h"
#include "record/record-language.h"
#include "record/record-paper.h"
#include "settings/model/model-config-file.h"

PrinterDriverState::PrinterDriverState(PrinterQueries& queries) : queries_(queries) {
    PDGetCoreDefaults(record_);
}

PrinterDriverState::~PrinterDriverState() = default;

namespace {

// The low byte of the number stored under key, or fallback when there is no
// such entry.
uint8_t ReadSettingByte(const wxString& key, long fallback) {
    long value = fallback;
    GetAppConfig()->Read(key, &value, fallback);
    return static_cast<uint8_t>(value & 0xFF);
}

}  // namespace

void PrinterDriverState::ReadUserInterfaceSettings() {
    Language = ReadSettingByte(kConfigKeyLanguage, ePDLLanguage_AutoDetect);
    if (Language > 8) Language = PDGetAutoDetectedLanguage();
    SetLocale(Language);
    Metric = ReadSettingByte(kConfigKeyMetric, PDGetDefaultMeasuringUnit(ePDLDefaultRequester_Core));
    Weight = ReadSettingByte(kConfigKeyWeight, 0);
    KeyChain = ReadSettingByte(kConfigKeyKeyChain, 0);
}

bool PrinterDriverState::FetchPrintDialogPapers(std::list<PDPageSizeData>& /*papers*/) { return false; }

void PrinterDriverState::ReadUserCustomPapers(std::list<PDPageSizeData>& papers) {
    ReadCustomPaperSizes(GetCustomPaperFiles().user, papers);
}

const CustomPaperFiles& PrinterDriverState::GetCustomPaperFiles() {
    if (!customPaperFiles_) customPaperFiles_ = UserCustomPaperFiles();
    return *customPaperFiles_;
}
