// The plug-in's panel object: PDEplugin, the base that reads the session
// and the ticket, PanelHeader, which answers the dialog's Prologue, and
// PDEPanel (pde-panel.h), the one class that is created.
//
// The virtual operations are declared in a fixed slot order (destructor,
// deleting destructor, then Terminate ... ClosePDialog, Prologue, and the
// panel's own); every file of the plug-in adds methods to this one object.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "constraints/constraints-page-setup.h"
#include "platform/plugin-interface.h"
#include "record/record-layout.h"

// Fixed texts of the plug-in.
constexpr char kPanelKind[] = "com.tavel.jvbx.jxm4400.pde.jxm4400";
constexpr char kPanelTitle[] = "corvane VRT 4400 / 4251";
constexpr OSType kPanelCreator = 0x70646520;  // 'pde '
constexpr uint32_t kPanelWidth = 540;
constexpr uint32_t kPanelHeight = 380;

// Panel states.
enum PDEState : uint32_t { kStateConstructed = 0, kStateInitialized = 1, kStateOpen = 2, kStateClosed = 3 };

class PDEplugin {
public:
    explicit PDEplugin(const char* title);
    virtual ~PDEplugin();
    PDEplugin(const PDEplugin&) = delete;
    PDEplugin& operator=(const PDEplugin&) = delete;

    // ---- Virtual operations, in slot order ----------------------------------
    virtual OSStatus Terminate();
    // The bundle's localised text for key, key itself when there is none.
    virtual std::string CopyLocalizedStringFromPlugin(const std::string& key);
    virtual OSStatus InitDialog(WindowRef nibWindow, ControlRef userPane) = 0;
    // Reads the printer's device URI and checks that its PPD is this driver's.
    virtual OSStatus ReadPrinterInfo(PMPrintSession session);
    virtual OSStatus ReadOrientation(PMPrintSession session, uint32_t& orientation);
    virtual OSStatus ReadPDPlatformDataFromSession(PMPrintSession session, PDPlatformData& pageSetup);
    virtual void SyncFromTicket(PPDDictionary* dictionary) = 0;
    virtual void SyncToTicket(PPDDictionary* dictionary) = 0;
    virtual OSStatus GetSummaries(TextArray& titles, TextArray& values) = 0;
    virtual void InstallHandler();
    virtual void RemoveHandler();
    virtual OSStatus OpenPDialog();
    virtual OSStatus ClosePDialog();

    // ---- What the dialog's callbacks reach --------------------------------
    // Checks the system version and the printer, builds the panel in
    // userPane and reads the record from the ticket.
    OSStatus Initialize(PMPDEFlags* flags, PMPDERef ref, ControlRef userPane, PMPrintSession session);
    // Reads the record from the ticket (reinitialize) or writes it.
    OSStatus Sync(PMPrintSession session, bool reinitialize);
    // The summary of the ticket's record; the caller owns both arrays.
    OSStatus GetSummaryText(TextArray** titles, TextArray** values);
    OSStatus Open();
    OSStatus Close();

    // The paper-feed index the ticket's primary paper feed names.
    uint32_t GetPaperFeed();
    // Writes the primary paper feed from the record's input slot.
    OSStatus WritePaperFeed();
    // Finds the controller's host from the device URI, stores and returns it.
    std::string InitHostName();

    // ---- Read access for the dialog stand-in and tests --------------------
    uint32_t State() const { return state_; }
    const std::string& Host() const { return host_; }
    const PDCoreData& Record() const { return record_; }
    const PDPlatformData& PageSetup() const { return pageSetup_; }
    uint32_t URIScheme() const { return uriScheme_; }
    const std::string& Bundle() const { return bundle_; }

protected:
    const std::map<std::string, std::string>* resourceMap_ = nullptr;
    const char* title_ = nullptr;
    ControlRef userPane_ = nullptr;
    PMPrintSession session_ = nullptr;
    uint32_t state_ = kStateConstructed;
    int32_t systemVersion_ = 0;
    std::string host_;
    WindowRef window_ = nullptr;
    PPDDictionary* ppdDictionary_ = nullptr;
    std::string bundle_;
    uint32_t uriScheme_ = 5;
    std::string uriNetLocation_;
    std::string uriPath_;
    std::string uriHostName_;
    PDPlatformData pageSetup_;
    PDCoreData record_;

    // The bundle, looked up once; its localised strings; live objects that found it.
    static std::string sBundleRef;
    static std::map<std::string, std::string> sBundleResourceMap;
    static int sPluginInstances;
};

class PanelHeader : public PDEplugin {
public:
    using PDEplugin::PDEplugin;

    // Fills the creator 'pde ', the panel kind and title and the size 540 x 380.
    virtual OSStatus Prologue(OSType* creator, const char** kind, const char** title, uint32_t* maxWidth,
                              uint32_t* maxHeight);
};
