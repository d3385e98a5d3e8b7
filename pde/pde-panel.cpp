// PDEPanel.
#include "pde/pde-panel.h"

#include <clocale>
#include <cstdio>
#include <vector>

#include "pde/pde-bundle.h"
#include "pde/pde-controls.h"
#include "pde/pde-ticket.h"
#include "ppd/ppd-summary.h"
#include "record/record-defaults.h"
#include "record/record-utf8.h"

namespace {

// Runs the driver's panel and carries its print record between the dialog, the settings-UI library
// and the ticket. InitDialog places the controls and fills the record with defaults; OpenPDialog
// then loads the library and starts it on the panel's window. A click on the button reaches
// ShowWxUI, which lets the library edit the record and then passes it to SyncToTicket. The
// library's functions are reached through pointers that are tested before use, so a library that
// did not load leaves a panel with its button off. Terminate ends the library's use and unloads
// it.
constexpr char kLegalLine[] = "Printer driver of the corvane VRT 4400 / 4251.";
constexpr char kSettingsKey[] = "##Settings";
constexpr char kPasswordsKey[] = "##JobPasswords";
constexpr char kPasswordsLeftOutKey[] = "##JobPasswordsLeftOut";
constexpr int32_t kNewLayoutSystem = 0x1050;

// The driver's version text, "2.0.272".
std::string VersionText() {
    char text[32];
    std::snprintf(text, sizeof(text), "%s.%s.%s", "2", "0", "272");
    return text;
}

// True when text is whole UTF-8 that the dialog can show: the core's
// bounded copy keeps it byte for byte (it replaces every byte of invalid
// UTF-8 and stops at a zero byte).
bool IsShowableText(const std::string& text) {
    // One byte more than the text, for the zero byte that ends the copy.
    std::vector<char> copy(text.size() + 1);
    PDutf8cpy_s(copy.data(), text.c_str(), static_cast<unsigned long>(copy.size()));
    // A zero byte inside the text also fails here: the copy ends at it and compares as shorter.
    return text.compare(copy.data()) == 0;
}

}  // namespace

PDEPanel::PDEPanel(const char* title) : PanelHeader(title) {}

PDEPanel::~PDEPanel() {
    // The handler carries this panel as its data, so a handler left installed would call into a
    // deleted object.
    if (controlHandler_ != nullptr) RemoveEventHandler(controlHandler_);
}

OSStatus PDEPanel::InitDialog(WindowRef nibWindow, ControlRef userPane) {
    // The window that owns the pane, not the one built from the description; OpenPDialog starts
    // the settings UI on it. The pane must not be null.
    panelWindow_ = userPane->owner;
    const bool newLayout = systemVersion_ >= kNewLayoutSystem;

    // The logo: on the pane's left edge on newer systems, centred before.
    Control* picture = nullptr;
    // The status is not looked at: on failure picture stays null, and the steps that need it are
    // skipped. The controls below follow the same pattern.
    AddControl(kControlLogo, userPane, nibWindow, &picture);
    if (picture) AdjustControl(*userPane, *picture, newLayout ? eAdjustControlAlignment_Left : eAdjustControlAlignment_Center);
    // What the version and the button line up with: the logo on newer systems, else the whole
    // pane. A logo 200 wide at 100 puts a button 120 wide at 100 + (200 - 120) / 2 = 140.
    const Control& anchor = newLayout && picture ? *picture : *userPane;

    Control* legal = nullptr;
    AddControl(kControlLegal, userPane, nibWindow, &legal);
    if (legal) {
        legal->title = kLegalLine;
        if (picture) AdjustControl(*picture, *legal, eAdjustControlAlignment_Left);
    }

    Control* version = nullptr;
    AddControl(kControlVersion, userPane, nibWindow, &version);
    if (version) {
        version->title = VersionText();
        AdjustControl(anchor, *version, eAdjustControlAlignment_Right);
    }

    AddControl(kControlSettings, userPane, nibWindow, &button_);
    if (button_) {
        button_->title = CopyLocalizedStringFromPlugin(kSettingsKey);
        AdjustControl(anchor, *button_, eAdjustControlAlignment_Center);
    }

    PDGetCoreDefaults(record_);
    // Comes after the button is placed, because without a button InstallHandler does nothing.
    InstallHandler();
    InitHostName();
    return kPrintNoError;
}

void PDEPanel::InstallHandler() {
    // A second handler would overwrite the reference to the first, which could then no longer be
    // removed, and one click would be handled twice.
    if (controlHandler_ != nullptr || button_ == nullptr) return;
    InstallEventHandler(button_->target, kEventClassControl, kEventControlHit, HandleEvent, this, &controlHandler_);
}

void PDEPanel::RemoveHandler() {
    if (controlHandler_ != nullptr) RemoveEventHandler(controlHandler_);
    controlHandler_ = nullptr;
}

void PDEPanel::InstallWindowHandler(WindowRef window) {
    if (window == nullptr) return;
    InstallEventHandler(window->target, kEventClassWindow, kEventWindowActivated, HandleWindowEvent, this,
                        &windowHandler_);
}

void PDEPanel::RemoveWindowHandler() {
    if (windowHandler_ != nullptr) RemoveEventHandler(windowHandler_);
    windowHandler_ = nullptr;
}

OSStatus PDEPanel::HandleEvent(void*, PlatformEvent* event, void* panel) {
    if (panel == nullptr) return kEventNotHandled;
    if (event == nullptr || event->eventClass != kEventClassControl || event->kind != kEventControlHit) {
        return kEventNotHandled;
    }
    // A hit with another command opens nothing, but still counts as handled.
    if (event->control != nullptr && event->control->commandID == kPanelSignature) {
        static_cast<PDEPanel*>(panel)->ShowWxUI();
    }
    return kPrintNoError;
}

OSStatus PDEPanel::HandleWindowEvent(void*, PlatformEvent* event, void* panel) {
    if (panel != nullptr && event != nullptr && event->eventClass == kEventClassWindow &&
        event->kind == kEventWindowActivated) {
        static_cast<PDEPanel*>(panel)->RaiseWxUI();
    }
    // Reported as not handled even after raising the settings dialog, so that the window's
    // activation goes on to other handlers.
    return kEventNotHandled;
}

bool PDEPanel::LoadWX() {
    if (library_.Loaded()) return true;
    // BundleResources gives the empty text for an empty bundle, so without this test the library
    // would be sought in the root folder.
    if (bundle_.empty()) return false;
    return library_.Load(BundleResources(bundle_) + "/" + kSettingsUILibraryFile);
}

OSStatus PDEPanel::OpenPDialog() {
    // The dialog's locale, whatever the settings UI does to it.
    if (const char* locale = std::setlocale(LC_ALL, nullptr)) savedLocale_ = locale;
    state_ = kStateOpen;
    // Made once and kept over later openings; the library's readConfig fills it.
    if (!installedUnits_) installedUnits_ = std::make_unique<PDInstallableOptions>();

    // A failed open turns the button off for that open only.
    if (!LoadWX() && button_) button_->enabled = false;
    if (library_.initializeWX != nullptr && library_.initializeWX(panelWindow_)) {
        if (library_.readConfig != nullptr) library_.readConfig(installedUnits_.get());
        // Turns the button back on after an earlier open that failed.
        if (button_) button_->enabled = true;
        return kPrintNoError;
    }
    if (button_) button_->enabled = false;
    return kPrintRefused;
}

OSStatus PDEPanel::ClosePDialog() {
    // The text that the query in OpenPDialog returned is valid as an argument here and brings back
    // the same locale. It was copied because a later setlocale call may overwrite the C library's
    // own string.
    if (!savedLocale_.empty()) std::setlocale(LC_ALL, savedLocale_.c_str());
    state_ = kStateClosed;
    return kPrintNoError;
}

bool PDEPanel::ShowWxUI() {
    // What the print dialog says now about the page and the tray.
    ReadPDPlatformDataFromSession(session_, pageSetup_);
    const uint32_t feed = GetPaperFeed();
    uint32_t orientation = 0;
    ReadOrientation(session_, orientation);
    // Orientation and feed are set after the session has been read into the page setup, so that
    // reading cannot overwrite them.
    pageSetup_.orientation = orientation;
    pageSetup_.paperFeed = feed;

    WindowRef window = button_ ? button_->owner : nullptr;
    // A copy of its own keeps the pointer passed to the library valid for the whole call, even if
    // host_ changes meanwhile.
    const std::string host = host_;
    // Off while the settings dialog runs, so a second click cannot start another one.
    if (button_) button_->enabled = false;
    // While the settings dialog is up, activating the print dialog's window brings the settings
    // dialog to the front through HandleWindowEvent.
    InstallWindowHandler(window);

    // The settings dialog edits the record in place.
    bool result = false;
    if (library_.showFromExtern != nullptr) {
        result = library_.showFromExtern(&record_, &pageSetup_, installedUnits_.get(), window, host.c_str(),
                                         &session_);
    }
    if (library_.readConfig != nullptr && installedUnits_) library_.readConfig(installedUnits_.get());

    RemoveWindowHandler();
    // Runs whatever the dialog returned, so the record goes to the ticket even when result is
    // false.
    SyncToTicket(ppdDictionary_);
    if (button_) button_->enabled = true;
    return result;
}

void PDEPanel::RaiseWxUI() {
    if (library_.raiseWX != nullptr) library_.raiseWX();
}

OSStatus PDEPanel::GetSummaries(TextArray& titles, TextArray& values) {
    // Loads the library if need be, so a summary does not depend on the panel having been opened.
    if (!LoadWX() || library_.convertToSummary == nullptr) return kPrintGeneralFailure;
    PDSummary pairs;
    library_.convertToSummary(record_, pairs);
    // A job that needs passwords the ticket cannot carry safely prints
    // without them: the summary says so before the job is sent.
    if (ppdDictionary_ != nullptr && TicketLacksPasswords(record_, *ppdDictionary_)) {
        const std::string& why = passwords_.Problem();
        pairs.emplace_back(CopyLocalizedStringFromPlugin(kPasswordsKey),
                           CopyLocalizedStringFromPlugin(kPasswordsLeftOutKey) + (why.empty() ? "" : " (" + why + ")"));
    }
    for (const PDSummaryEntry& pair : pairs) {
        if (pair.first.empty() || pair.second.empty()) continue;
        // A pair is left out as a whole, so titles and values keep the same length and matching
        // positions.
        if (!IsShowableText(pair.first) || !IsShowableText(pair.second)) continue;
        titles.push_back(pair.first);
        values.push_back(pair.second);
    }
    return kPrintNoError;
}

void PDEPanel::SyncFromTicket(PPDDictionary* dictionary) {
    if (dictionary == nullptr) return;
    ReadRecordFromDictionary(*dictionary, record_);
    // Must follow the reading of the record, which would otherwise overwrite the restored
    // passwords with the ticket's empty ones.
    passwords_.Restore(*dictionary, record_);
}

void PDEPanel::SyncToTicket(PPDDictionary* dictionary) {
    // The page setup as the print dialog has it now; the paper feed stays.
    uint32_t orientation = 0;
    ReadOrientation(session_, orientation);
    ReadPDPlatformDataFromSession(session_, pageSetup_);
    pageSetup_.orientation = orientation;
    if (library_.readConfig != nullptr && installedUnits_) library_.readConfig(installedUnits_.get());
    // Units the settings application never learned limit nothing: taken as
    // absent they would strip what the user set
    const bool known = installedUnits_ && PDAreInstallableOptionsKnown(*installedUnits_);
    PlatformData2CoreData(&record_, &pageSetup_, known ? installedUnits_.get() : nullptr, eInputSlotHandling_Keep,
                          nullptr);

    // Without a dictionary the record has still been brought up to date with the page setup; only
    // the writing is left out.
    if (dictionary == nullptr) return;
    passwords_.Store(record_, *dictionary);
    if (StoreRecordInDictionary(record_, *dictionary)) WritePaperFeed();
}

OSStatus PDEPanel::Terminate() {
    // The handler goes first, so no click can reach the library while it is being taken down. The
    // library's own shutdown function must run before Unload, since its code lies in the library.
    RemoveHandler();
    if (library_.uninitializeWX != nullptr) library_.uninitializeWX();
    library_.Unload();
    return kPrintNoError;
}
