// Base4Panels: the base of every settings panel of the main dialog.
//
// The dialog creates each panel by class name, tells it its dialog, loads
// the panel's XRC content into it and binds its controls on first showing.
// The base finds controls by the names the layout gives them (the panel's
// prefix, the control kind and the feature in capitals), binds them to the
// record (controls-binders.h), and registers plain windows (labels, boxes,
// pictures) as listeners of fields, so that the news of each notification
// pass enables, disables, shows, hides or repaints them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/panel.h>
#include <wx/window.h>

#include "record/record-layout.h"
#include "settings/model/model-listeners.h"
#include "settings/model/model-callback-data.h"
#include "settings/controls/controls-spin-faces.h"
#include "settings/panels/panels-owner.h"

class PrinterDriverApp;
class PDVChoice;
class PDVCheckBox;
class PDVRadioPanel;
class PDVSpinCtrl;
class PDVPasswordCtrl;
class PDVSlider;
class PDVTextCtrl;
class wxStaticText;
class wxValidator;

// A panel's own rule: turns the bits a group of fields heard into the bits
// applied to the panel's windows.
class PanelRule {
public:
    virtual ~PanelRule() = default;
    virtual PanelRule* Clone() const = 0;
    virtual uint32_t Evaluate(const PDCoreData& record, const PDInstallableOptions& units, PrinterDriverApp* app,
                              uint32_t bits) const = 0;
};

// The data of a panel-level listener: the windows to act on (not owned)
// and, for a rule listener, its rule (owned).
class PanelCallbackData : public PDVCallbackData {
public:
    explicit PanelCallbackData(wxWindow* window, PanelRule* rule = nullptr);
    explicit PanelCallbackData(const wxWindowList& windows, PanelRule* rule = nullptr);
    PDVCallbackData* Clone() const override;

    wxWindowList controls;
    std::unique_ptr<PanelRule> rule;
};

// Applies the decision of bits (controls-state-bits.h) to every window of
// data: a window already in the decided state is left alone; one whose
// visibility changes is laid out again; null windows and windows being
// deleted are skipped.
void ApplyControlFlags(const PanelCallbackData* data, uint32_t bits);

// Appends every descendant of root that is of classInfo, depth first in
// child order (the descendants of a match are searched too).
void FindControlsByClass(wxWindow* root, const wxClassInfo* classInfo, wxWindowList& found);

// Adds to a gather's failed result label why the printer at host could not
// be asked when the SNMP library cannot be loaded: "Failure (SNMP library
// ... cannot be loaded)". Without a host nothing was asked, and nothing is
// loaded to find out. Null labels are skipped.
void ExplainGatherFailure(wxWindow* label, const wxString& host);

class Base4Panels : public wxPanel, public SpinFaceOwner {
public:
    Base4Panels();

    // The spin controls of the panel share the faces of their buttons.
    SpinFaceCache& SpinFaces() override { return spinFaces_; }

    void SetOwner(PanelOwner* owner) { owner_ = owner; }
    PanelOwner* GetOwner() const { return owner_; }
    // The application, through the owner; null without one.
    PrinterDriverApp* GetApp() const;

    // The prefix of the panel's control names ("COVER"); empty in the base.
    virtual const wxString& GetPrefix() const;
    // Finds the panel's controls and binds them to the settings record.
    virtual void BindControls(PrinterDriverApp& app);
    // The panel stops being the shown one (or the dialog ends): a focused
    // text field inside it gives up the focus, so it commits its text.
    virtual void DeactivatePanel();
    // After the panel was shown and laid out.
    virtual void OnShowPanel();
    // The panels that show lists of the record read them again.
    virtual void RefreshControls();
    virtual void OnDialogEnd();
    // True for the panels that bind when the dialog is created.
    virtual bool WantsEarlyBind() const { return false; }
    // What the first showing would otherwise do before drawing and what
    // needs neither the record nor a listener (texts of the language,
    // fonts, pictures, the layout at the parent's size), done in idle time
    // once the panel's windows exist, one idle time after they were made.
    // A panel shown or bound by then has nothing to do. Nothing in the base.
    virtual void PrepareWhileHidden() {}
    // Ends the in-place edit of every list control inside the panel, each
    // the editor's default way (a text commits what was typed, a choice is
    // cancelled), so that no editor outlives the panel being left.
    void EndListEdits();

    // ---- Names ----------------------------------------------------------
    wxString MakeControlName(const wxString& feature, const wxString& kind) const;
    wxString MakeLabelName(const wxString& feature) const;
    wxString MakeUnitLabelName(const wxString& feature) const;
    wxStaticText* FindLabel(const wxString& feature);
    wxStaticText* FindUnitLabel(const wxString& feature);

    // ---- Panel-level listeners ------------------------------------------
    // Repaints the windows on every pass in which a field changed.
    void RegisterRefreshListener(const std::vector<const void*>& fields, wxWindow* window);
    void RegisterRefreshListener(const std::vector<const void*>& fields, const wxWindowList& windows);
    // Collects the fields with collector, then as above.
    void RegisterRefreshListenerForFields(void (*collector)(PDCoreData*, std::vector<const void*>&),
                                          wxWindow* window);
    // Enables, disables, shows and hides the windows as the group's bits say.
    void RegisterStateListener(const std::vector<const void*>& fields, wxWindow* window);
    void RegisterStateListener(const std::vector<const void*>& fields, const wxWindowList& windows);
    // The same with the bits the rule (taken over) makes of the group's bits;
    // a null rule registers nothing.
    void RegisterRuleListener(const std::vector<const void*>& fields, wxWindow* window, PanelRule* rule);
    void RegisterRuleListener(const std::vector<const void*>& fields, const wxWindowList& windows,
                              PanelRule* rule);

    // Connects paint (and click, for presses and double clicks) of window to
    // the panel; the background is never erased. Null, connecting nothing,
    // without a window or paint handler.
    wxWindow* ConnectPaintHandlers(wxWindow* window, wxObjectEventFunction paint,
                                   wxObjectEventFunction click = nullptr);

    // ---- Find and bind (panels-find-and-bind.h) --------------------------
    // Each finds the control named for feature T (its name in capitals
    // unless given) and its labels, binds it, and returns it; null, binding
    // nothing, without a control of that name and class.
    template <class T>
    PDVChoice* FindAndBindChoice(const wxString& feature = wxString());
    // A text feature, through validator (the control keeps a copy).
    template <class T>
    PDVTextCtrl* FindAndBindTextCtrl(const wxValidator& validator, const wxString& feature = wxString());
    // A password feature; the confirmation field's caption is the text of
    // confirmationTextId.
    template <class T>
    PDVPasswordCtrl* FindAndBindPasswordCtrl(int32_t confirmationTextId, const wxValidator& validator,
                                             const wxString& feature = wxString());
    template <class T>
    PDVCheckBox* FindAndBindCheckBox(const wxString& feature = wxString());
    template <class T>
    PDVSpinCtrl* FindAndBindSpinCtrl(int32_t unitTextId, int32_t stepDivisor, int32_t minDecimals,
                                     int32_t maxDecimals, const wxString& feature = wxString());
    // A length: bound in the metric set, then switched by the measuring
    // unit between the two sets {text id, step divisor, min, max decimals}.
    template <class T>
    PDVSpinCtrl* FindAndBindLengthSpinCtrl(const int32_t metric[4], const int32_t imperial[4],
                                           const wxString& feature = wxString());
    // One radio button per value of T, made inside the radio panel.
    template <class T>
    PDVRadioPanel* FindAndBindRadioPanel(const wxString& feature = wxString());
    // A slider over the values of T, with its label and its value label
    // (the label's name followed by "UNIT") showing the current value.
    template <class T>
    PDVSlider* FindAndBindSlider(const wxString& feature = wxString());
    // Gives the caption of T's control of kind ("CH", "CHK", "SPIN"), named
    // as the members above name it, the title its binding gives it: its
    // label, or a check box without one. For a panel preparing while hidden;
    // the binding then finds the text in place.
    template <class T>
    void PretranslateCaption(const wxString& kind, const wxString& feature = wxString());

protected:
    // Lays the hidden panel out as its showing will, filling its parent.
    // False, doing nothing, when it is shown or has no parent.
    bool LayOutHiddenAtParentSize();

private:
    void RegisterPanelListener(const std::vector<const void*>& fields, const PanelCallbackData& data,
                               ListenerFunction handler);
    void OnRefresh(PDVCallbackData* data, uint32_t bits, uint32_t value);
    void OnState(PDVCallbackData* data, uint32_t bits, uint32_t value);
    void OnRule(PDVCallbackData* data, uint32_t bits, uint32_t value);
    void OnEraseNothing(wxEraseEvent& event);
    void OnIdlePrepare(wxIdleEvent& event);

    PanelOwner* owner_ = nullptr;
    bool madeSeen_ = false;
    SpinFaceCache spinFaces_;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(Base4Panels);
};

// The feature name of T in capitals, as control names carry it.
wxString FeatureControlName(const char* featureName);
