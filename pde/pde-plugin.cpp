// PDEplugin and PanelHeader.
#include "pde/pde-plugin.h"

#include <memory>
#include <new>

#include "pde/pde-address.h"
#include "pde/pde-bundle.h"
#include "pde/pde-controls.h"
#include "pde/pde-printer-info.h"
#include "pde/pde-ticket.h"
#include "platform/system-version.h"

// Keeps the print panel's base object in step with the print session and its ticket. Objects that
// find the bundle share one string table, which the last of them clears. Initialize checks the
// system, reads the page setup and the printer, fills the pane and lets Sync fetch the record.
// Sync also remembers the ticket's PPD dictionary, through which Open and GetSummaryText refresh
// the record later without being given a session. InitHostName works from the URI parts that
// ReadPrinterInfo stored.
std::string PDEplugin::sBundleRef;
std::map<std::string, std::string> PDEplugin::sBundleResourceMap;
int PDEplugin::sPluginInstances = 0;

namespace {

// The system versions the plug-in runs on: 10.4.0 to 10.5.0.
constexpr int32_t kOldestSystem = 0x1040;
constexpr int32_t kNewestSystem = 0x1050;

// A function of this library: where the loader found it tells the bundle.
void BundleAnchor() {}

}  // namespace

PDEplugin::PDEplugin(const char* title) {
    // The bundle and its strings, looked up by the first live object.
    if (sPluginInstances == 0) {
        // When the lookup fails the count stays 0, so the next object constructed tries again.
        sBundleRef = FindBundleOf(reinterpret_cast<const void*>(&BundleAnchor));
        sBundleResourceMap = LoadLocalizedStrings(sBundleRef);
    }
    if (!sBundleRef.empty()) {
        bundle_ = sBundleRef;
        resourceMap_ = &sBundleResourceMap;
        title_ = title;
        // Counts this object only because it found the bundle; the destructor knows counted
        // objects by their non-empty bundle_, so the two tests must stay matched.
        ++sPluginInstances;
    }
}

PDEplugin::~PDEplugin() {
    if (bundle_.empty()) return;
    // At 1 this is the last counted object, so no other one still needs the strings. The count
    // then drops to 0, which makes the next constructor load them afresh.
    if (sPluginInstances == 1) sBundleResourceMap.clear();
    --sPluginInstances;
}

OSStatus PDEplugin::Terminate() { return kPrintNoError; }

std::string PDEplugin::CopyLocalizedStringFromPlugin(const std::string& key) {
    if (resourceMap_ == nullptr) return key;
    auto it = resourceMap_->find(key);
    return it == resourceMap_->end() ? key : it->second;
}

OSStatus PDEplugin::ReadPrinterInfo(PMPrintSession session) {
    if (session == nullptr) return kPrintRefused;
    const PrintPrinter* printer = nullptr;
    OSStatus status = session->GetCurrentPrinter(printer);
    if (status != kPrintNoError) return status;

    // How the printer is reached.
    const DeviceURIParts uri = SplitDeviceURI(printer->deviceURI);
    // A URI without a scheme leaves the four fields as they were, and the PPD check still decides
    // the result.
    if (uri.valid) {
        uriScheme_ = URISchemeCode(uri.scheme);
        uriNetLocation_ = uri.netLocation;
        uriPath_ = uri.path;
        uriHostName_ = uri.hostName;
    }

    // Whether its PPD is this driver's.
    PrintTicket* info = nullptr;
    status = GetTicketFromSession(*session, kPrinterInfoTicket, &info);
    if (status != kPrintNoError) return status;
    const std::string* ppd = info->Get<std::string>(kPrinterPPDFileItem);
    if (ppd == nullptr) return kPrintNoSuchItem;
    return CheckPrinterPPD(*ppd);
}

OSStatus PDEplugin::ReadOrientation(PMPrintSession session, uint32_t& orientation) {
    return ReadOrientationFromSession(session, orientation);
}

OSStatus PDEplugin::ReadPDPlatformDataFromSession(PMPrintSession session, PDPlatformData& pageSetup) {
    return ReadPageSetupFromSession(session, pageSetup);
}

void PDEplugin::InstallHandler() {}

void PDEplugin::RemoveHandler() {}

OSStatus PDEplugin::OpenPDialog() { return kPrintNoError; }

OSStatus PDEplugin::ClosePDialog() { return kPrintNoError; }

OSStatus PDEplugin::Initialize(PMPDEFlags*, PMPDERef, ControlRef userPane, PMPrintSession session) {
    if (session == nullptr || userPane == nullptr) return kPrintRefused;

    // Only the systems the driver was made for.
    systemVersion_ = PlatformSystemVersion();
    // Just the low 16 bits count, taken as a signed number: 0x1049 passes, 0x1051 is above the
    // upper bound and refused, and values from 0x8000 turn negative and fail the lower bound.
    const auto version = static_cast<int16_t>(systemVersion_ & 0xFFFF);
    if (version < kOldestSystem || version > kNewestSystem) return kPrintRefused;

    userPane_ = userPane;
    window_ = userPane->owner;
    session_ = session;

    // The page setup and the printer, which must be one of this driver's.
    OSStatus status = ReadPDPlatformDataFromSession(session, pageSetup_);
    if (status != kPrintNoError) return status;
    status = ReadPrinterInfo(session);
    if (status != kPrintNoError) return status;
    if (bundle_.empty()) return kPrintRefused;

    // The panel's controls move from the window description into the pane.
    std::unique_ptr<Window> nib;
    status = CreateWindowFromNib("PDE", "Panel", nib);
    if (status != kPrintNoError) return status;
    // InitDialog gets a bare pointer while nib owns the window. The reset destroys the window
    // before Sync runs, so nothing Sync touches may still belong to it.
    OSStatus result = InitDialog(nib.get(), userPane);
    nib.reset();

    if (result == kPrintNoError) result = Sync(session, true);
    state_ = kStateInitialized;
    return result;
}

OSStatus PDEplugin::Sync(PMPrintSession session, bool reinitialize) {
    if (session == nullptr) return kPrintNoSuchItem;
    session_ = session;
    PrintTicket* settings = session->GetTicket(kPrintSettingsTicket);
    if (settings == nullptr) return kPrintRefused;
    OSStatus status = kPrintNoError;
    PPDDictionary* dictionary = PrintTicketPPDDictionary(*settings, status);
    if (dictionary == nullptr) return status;

    // Set only after both lookups succeed. Open and GetSummaryText use this bare pointer later, so
    // the dictionary must live until another Sync replaces it.
    ppdDictionary_ = dictionary;
    if (reinitialize) {
        SyncFromTicket(dictionary);
    } else {
        SyncToTicket(dictionary);
    }
    return kPrintNoError;
}

OSStatus PDEplugin::GetSummaryText(TextArray** titles, TextArray** values) {
    *titles = nullptr;
    *values = nullptr;
    // The arrays stay owned here until everything has succeeded, so an early return frees them and
    // the caller sees two null pointers.
    std::unique_ptr<TextArray> titleArray(new (std::nothrow) TextArray);
    std::unique_ptr<TextArray> valueArray(new (std::nothrow) TextArray);
    if (!titleArray || !valueArray) return kPrintOutOfMemory;

    // The summary shows what the ticket holds.
    if (ppdDictionary_ != nullptr) SyncFromTicket(ppdDictionary_);
    const OSStatus status = GetSummaries(*titleArray, *valueArray);
    if (status != kPrintNoError) return status;
    *titles = titleArray.release();
    *values = valueArray.release();
    return kPrintNoError;
}

OSStatus PDEplugin::Open() {
    InstallHandler();
    if (ppdDictionary_ != nullptr) SyncFromTicket(ppdDictionary_);
    return OpenPDialog();
}

OSStatus PDEplugin::Close() {
    // The dialog closes before its handler goes, the reverse of Open, and a failure to close does
    // not keep the handler installed.
    const OSStatus status = ClosePDialog();
    RemoveHandler();
    return status;
}

uint32_t PDEplugin::GetPaperFeed() {
    return ReadPaperFeed(session_ ? session_->GetTicket(kPrintSettingsTicket) : nullptr);
}

OSStatus PDEplugin::WritePaperFeed() {
    if (session_ == nullptr) return kPrintNoSuchItem;
    // The leading :: picks the free function, which this method's own name would hide. Unless
    // state_ is kStateOpen, the input slot is ignored and the feed's second element stays.
    return ::WritePaperFeed(session_->GetTicket(kPrintSettingsTicket), state_ == kStateOpen, record_.InputSlot.Get());
}

std::string PDEplugin::InitHostName() {
    host_.clear();
    const std::unique_ptr<ServiceResolver> services = MakeAvahiServiceResolver();
    // rip is handed *services, so services is declared first and destroyed after it.
    RIP rip(SystemNameResolver(), *services, SystemAppleTalkTransport());
    DeviceURIParts uri;
    uri.netLocation = uriNetLocation_;
    uri.path = uriPath_;
    uri.hostName = uriHostName_;
    host_ = FindControllerHost(static_cast<PDURIScheme>(uriScheme_), uri, rip);
    return host_;
}

OSStatus PanelHeader::Prologue(OSType* creator, const char** kind, const char** title, uint32_t* maxWidth,
                               uint32_t* maxHeight) {
    // A null pointer marks a value the caller does not want. The texts are constants of the
    // plug-in, so the caller must not free them.
    if (creator) *creator = kPanelCreator;
    if (kind) *kind = kPanelKind;
    if (title) *title = kPanelTitle;
    if (maxWidth) *maxWidth = kPanelWidth;
    if (maxHeight) *maxHeight = kPanelHeight;
    return kPrintNoError;
}
