// What the settings application holds and decides, apart from its windows.
//
// PrinterDriverState is the display-free half of the application object: the
// settings record, page setup and installed units, the four one-byte
// user-interface settings, the listener registry with its notification pass,
// the feature setters, the unit switch, the paper and device lists. The
// wxWidgets application (PrinterDriverApp) derives from it and adds windows;
// tests drive this half alone. The few places where a decision reaches a
// window or an outside service are virtual hooks.
#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <wx/string.h>

#include "settings/model/model-custom-papers.h"
#include "settings/model/model-listeners.h"
#include "constraints/constraints-page-setup.h"
#include "constraints/constraints-setters.h"
#include "settings/device/device-queries.h"
#include "record/record-layout.h"
#include "settings/rules/rules-app-setters.h"
#include "settings/rules/rules-ui-constraints.h"

class UnitControl;

// One length control that shows metric or imperial values (see model-units.h).
struct UnitControlEntry {
    int32_t unitShown;  // 0 metric, 1 imperial
    int32_t baseScale;  // the control's scale in metric units
    int32_t metricTextId;
    int32_t metricParameters[3];
    int32_t imperialTextId;
    int32_t imperialParameters[3];
    UnitControl* control;
};

class PrinterDriverState {
public:
    // Defaults throughout: the default record, the reset page setup, no
    // installed units, all four settings 0. queries must outlive the state.
    explicit PrinterDriverState(PrinterQueries& queries);
    virtual ~PrinterDriverState();

    PrinterDriverState(const PrinterDriverState&) = delete;
    PrinterDriverState& operator=(const PrinterDriverState&) = delete;

    // ---- Setters and notification (model-setters.cpp, model-notify.cpp) -------

    // Sets feature T through the constraint engine and notifies every
    // listener of a changed field. A value the installed units forbid leaves
    // the record alone and reports T's field only, so its control shows the
    // stored value again; the page-setup features are never changed, only
    // reported.
    template <class T>
    void SetFeature(typename T::tConstParameter value);

    // Reports PageSize (which the application never changes).
    void NotifyPageSizeChanged(uint8_t pageSize);

    // Each stores one unit byte of the installed units, brings the others to
    // an accepted combination and re-runs every feature under them.
    void SetInstallablePaperSources(uint8_t value);
    void SetInstallableMultiFolder(uint8_t value);
    void SetInstallableStacker(uint8_t value);
    void SetInstallableSaddleStitcher(uint8_t value);
    void SetInstallableBinder(uint8_t value);
    void SetInstallableStapler(uint8_t value);
    void SetInstallableMultiHolePunch(uint8_t value);
    void SetInstallablePostInserter(uint8_t value);

    // Runs every feature's setter with its current value under the installed
    // units, appends the changes of each that changed more than its own
    // field, stores the units and notifies.
    void ReapplyInstallableOptions(ConstrainedChanges& changes);

    // Loads the installed units of the printer (from the configuration, else
    // asking the printer once) and, once they are known, returns what they
    // do not provide to its default and notifies. Unknown units change
    // nothing.
    void LoadInstalledUnits();
    // Takes units as the installed units; units that make unknown ones known
    // return what they do not provide to its default and notify.
    void ReplaceInstalledUnits(const PDInstallableOptions& units);

    // The notification pass: collects what the rules enable, disable, show
    // and hide, then calls the listeners (shown, enabled, changed, disabled,
    // hidden; then every group listener once).
    void ApplyChangeList(const ConstrainedChanges& changes);

    // What the notification pass in progress (the innermost one) disables or
    // hides of the feature at field as single values; false outside a pass.
    // A listener that hears the whole feature enabled or shown leaves alone
    // what the same pass takes away again, so a control is not changed twice.
    bool IsValueDisabledInPass(const void* field, uint32_t value) const;
    bool IsAnyValueDisabledInPass(const void* field) const;
    bool IsValueHiddenInPass(const void* field, uint32_t value) const;

    // Replaces the whole record: copy, verify, apply the installed units
    // when they are known; with notify, reports every feature field.
    void SetCoreData(const PDCoreData& record, bool notify);

    // The page setup takes paper (the record is not changed) and the five
    // page-size fields are reported; nothing for a null paper.
    void SetPageSizeFromPaper(const PDPageSizeData* paper);

    // Sets the target paper from paper, or Auto for none.
    void SetTargetPaperFromPaper(const PDPageSizeData* paper);

    // Listener registration. Ignored when the callback's target is null or
    // going, or it has no handler; the data object is cloned.
    void AddFieldListener(const void* field, const ListenerCallback& callback);
    void AddGroupListener(const std::vector<const void*>& fields, const ListenerCallback& callback);
    void AddGroupListenerForField(const void* field, const ListenerCallback& callback);

    // ---- Language (model-language.cpp) ---------------------------------------

    // The text of id in the current language.
    wxString GetText(int32_t textId) const;

    // Sets the C library locale of language; nothing for a language without
    // a locale.
    static void SetLocale(uint8_t language);

    // The run-time language switch: stores the language (9 and up give
    // English), sets the locale, writes or deletes "Language", retranslates
    // every registered text, the unit controls, and notifies Language.
    void SetLanguage(uint8_t language);

    // ---- Units (model-units.cpp) ----------------------------------------------

    void SetMeasuringUnit(uint8_t unit);
    void SetWeightUnit(uint8_t unit);
    void SetKeyChain(uint8_t flag);

    // Registers a length control for the measuring-unit switch (see
    // model-units.h); a control already registered is left as it is.
    void RegisterUnitControl(UnitControl* control, bool metric, int32_t baseScale, int32_t metricTextId,
                             const int32_t metricParameters[3], int32_t imperialTextId,
                             const int32_t imperialParameters[3]);
    // Brings the control of entry index (or of every entry when index is
    // -1) to the current unit.
    void UpdateUnitControls(int index = -1);
    // Forgets every entry of control.
    void RemoveUnitControl(const UnitControl* control);

    // ---- Paper and device lists (model-paper-lists.cpp) -----------------------

    const std::list<PDPageSizeData>& GetPaperList();
    void BuildDefaultPaperList(std::list<PDPageSizeData>& list) const;
    void ReloadPaperList();
    // Makes the paper list again at once, its standard papers named in the
    // current language; a page setup that named a standard paper names it
    // again by its new name.
    void RebuildPaperList();
    // The first paper of the list with page-size index pageSize, or null.
    const PDPageSizeData* FindPaperOfPageSize(uint32_t pageSize);
    // The page setup takes the paper of the list that stands for the
    // record's standard page size, as choosing it would; a custom size
    // leaves it alone. Run alone, the page setup otherwise names no paper,
    // and the page-size choices could not find the record's.
    void SetPageSetupFromRecord();
    // kind 0: name and size on two lines, 1 name, 2 size; record null = own.
    wxString GetPageSizeText(const PDCoreData* record, int kind);
    static void GetPageSizeFeatures(const PDCoreData& record, std::vector<const void*>& fields);

    // The files of the user's custom papers that the paper list reads and
    // the paper page writes: the user's list in the home folder unless set
    // (tests keep theirs in a scratch folder).
    const CustomPaperFiles& GetCustomPaperFiles();
    void SetCustomPaperFiles(const CustomPaperFiles& files) { customPaperFiles_ = files; }

    const std::vector<ToneCurveName>& GetToneCurves();
    bool QueryToneCurves();
    const std::vector<DevicePaperName>& GetPaperNames();
    bool QueryPaperNames();
    void SetPaperNameEnabled(const char* name, bool enabled);

    // ---- Access -------------------------------------------------------------

    PDCoreData& CoreData() { return record_; }
    const PDCoreData& CoreData() const { return record_; }
    PDPlatformData& PlatformData() { return pageSetup_; }
    PDInstallableOptions& InstalledUnits() { return units_; }
    // The units the pages offer and the setters test: the installed ones,
    // or every unit while they are unknown.
    PDInstallableOptions OfferedUnits() const;
    // The units that may strip the record of what they do not provide: none
    // while they are unknown.
    const PDInstallableOptions* UnitsInForce() const;
    const wxString& PrinterName() const { return printerName_; }
    const wxString& PrinterHost() const { return printerHost_; }
    bool IsConnected() const { return connected_; }
    // The read-only flag: the panels then disable what would change the
    // settings and ask the printer nothing. No operation sets it.
    bool IsReadOnly() const { return readOnly_ != 0; }
    // The printer queries' mode, 0 from construction and never changed.
    int QueryMode() const { return queryMode_; }
    std::size_t FieldListenerCount() const { return fieldListeners_.size(); }
    std::size_t UnitControlCount() const { return unitControls_.size(); }

    // The four user-interface settings, next to each other and addressed
    // like record fields in change lists and listener registrations.
    uint8_t Language = 0;
    uint8_t Metric = 0;
    uint8_t Weight = 0;
    uint8_t KeyChain = 0;

protected:
    // Reads "Language", "Metric", "Weight" and "KeyChain" and sets the
    // locale of the language (the application's construction).
    void ReadUserInterfaceSettings();

    // ---- Hooks to windows and outside services -----------------------------

    // Fills the four lists from the rules (the disabled list arrives holding
    // the page-setup features).
    virtual void EvaluateRules(UIConstraintList& enabled, UIConstraintList& disabled, UIConstraintList& shown,
                               UIConstraintList& hidden);
    // True when the listener's target window is being destroyed.
    virtual bool IsTargetGoing(void* /*target*/) const { return false; }
    // Around notifications that touch many controls.
    virtual void FreezeTopWindow() {}
    virtual void ThawTopWindow() {}
    // Around the retranslation of a language switch: scroll back, freeze;
    // retranslate every registered window and callback; lay out, thaw.
    virtual void BeginLanguageSwitch() {}
    virtual void RetranslateRegistered() {}
    virtual void EndLanguageSwitch() {}
    // A length control was registered: forget it when its window goes.
    virtual void WatchUnitControl(UnitControl* /*control*/) {}
    // A listener of target was registered: the owner of target calls
    // ForgetListenerTarget when target goes.
    virtual void WatchListenerTarget(void* /*target*/) {}
    // Every listener of target stops being called; its entries stay, so the
    // indices of the others hold.
    void ForgetListenerTarget(const void* target);
    // The print-dialog side's paper list (true when it answered); the
    // application asks over its connection, the model alone has none.
    virtual bool FetchPrintDialogPapers(std::list<PDPageSizeData>& papers);
    // The user's custom papers, appended.
    virtual void ReadUserCustomPapers(std::list<PDPageSizeData>& papers);

    bool connected_ = false;
    uint8_t readOnly_ = 0;
    int queryMode_ = 0;
    PDCoreData record_;
    PDPlatformData pageSetup_;
    PDInstallableOptions units_{};
    wxString printerName_;
    wxString printerHost_;
    PrinterQueries& queries_;

private:
    void SetInstallableUnit(uint8_t PDInstallableOptions::*unit, uint8_t value);
    void ReportOnly(const CDTrait& field);
    bool IsLive(void* target, ListenerFunction function, ListenerFunction member) const;
    void NotifyField(const void* field, uint32_t bits, uint32_t value);
    void NotifyConstraints(const UIConstraintList& list, uint32_t wholeBit, uint32_t valueBit,
                           std::unordered_map<const void*, uint32_t>& gathered);
    void AddListener(SettingListener&& listener, const ListenerCallback& callback);
    void WritePaperNames();
    void NotifyPaperNameFields();

    // The disabled and hidden lists of each pass in progress, innermost last.
    struct PassNews {
        const UIConstraintList* disabled;
        const UIConstraintList* hidden;
    };
    std::vector<PassNews> passes_;
    std::vector<SettingListener> fieldListeners_;
    std::unordered_map<const void*, std::vector<std::size_t>> fieldListenerIndex_;
    std::vector<SettingListener> groupListeners_;
    std::vector<UnitControlEntry> unitControls_;
    std::list<PDPageSizeData> paperList_;
    std::optional<CustomPaperFiles> customPaperFiles_;
    std::vector<DevicePaperName> devicePaperNames_;
    std::vector<ToneCurveName> toneCurves_;
};

template <class T>
void PrinterDriverState::SetFeature(typename T::tConstParameter value) {
    ConstrainedChanges changes;
    SetFeatureUnderUnits<T>(record_, OfferedUnits(), value, changes);
    ApplyChangeList(changes);
}
