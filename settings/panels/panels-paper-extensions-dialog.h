// PaperExtensionsDialog: the small modal dialog in which a user names a new
// custom paper size and gives its width and height, read in millimetres,
// centimetres, inches or points. It stores nothing: the caller reads the
// results after OK. Every dialog of a run opens with the unit and the size
// the user last left (see Memory).
//
// The paper page runs it:
//     PaperExtensionsDialog dialog(this, app, CustomPaperMillimetre);
//     if (dialog.created && dialog.ShowModal() == wxID_OK) ...dialog.width...
#pragma once

#include <cstdint>

#include <wx/dialog.h>

#include "settings/panels/panels-custom-paper-sizes.h"

class PrinterDriverApp;
class PDVSpinCtrl;
class PDVTextCtrl;
class PDVRadioButton;
class wxButton;
class wxStaticText;

class PaperExtensionsDialog : public wxDialog {
public:
    // What every dialog of the run shares: set up by the first construction
    // (the locale's default page size, the first caller's unit), then kept.
    struct Memory {
        bool initialised = false;
        uint32_t defaultWidth = 0;  // the fields' fallback when their text is no number
        uint32_t defaultHeight = 0;
        uint32_t lastWidth = 0;  // the size last confirmed with OK
        uint32_t lastHeight = 0;
        int32_t currentUnit = CustomPaperMillimetre;  // the unit last chosen, also in a cancelled dialog
    };
    static Memory memory;

    // By class name: no parent, no application; the dialog stays inert.
    PaperExtensionsDialog();
    // Builds the dialog over parent; unit counts only for the first dialog
    // of the run. created tells whether it was built.
    PaperExtensionsDialog(wxWindow* parent, PrinterDriverApp* app, int32_t unit);

    // wxID_CANCEL at once without an application; otherwise the dialog's
    // modal result, wxID_OK or wxID_CANCEL.
    int ShowModal() override;

    // The results, in dialog units (1/5,000 mm), valid after OK.
    uint32_t width = 0;
    uint32_t height = 0;
    wxString paperName;
    // True once the dialog was built; it is run only then.
    bool created = false;

    // Whether OK may be pressed now: the name field holds a name allowed
    // for a new custom paper (IsCustomPaperNameAllowed).
    bool IsNameAllowed() const;

private:
    void Init(PrinterDriverApp* app, int32_t unit);
    bool Create(wxWindow* parent, int32_t unit);
    void FindControls(wxWindow* panel);
    void ConnectHandlers();

    void UpdateControls(bool unitChanged);
    void UpdateRangeLabels();
    void ShowUnitButtons();

    void OnControlChanged(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxEvent& event);
    void OnLanguageChanged();
    static void LanguageChanged(void* target, const wxString& text, class PDVCallbackData* data);

    PrinterDriverApp* app = nullptr;
    wxStaticText* widthUnitLabel = nullptr;
    wxStaticText* heightUnitLabel = nullptr;
    wxStaticText* currentInMmLabel = nullptr;
    wxStaticText* currentInCmLabel = nullptr;
    wxStaticText* currentInInchLabel = nullptr;
    wxStaticText* currentInPtLabel = nullptr;
    PDVRadioButton* mmRadio = nullptr;
    PDVRadioButton* cmRadio = nullptr;
    PDVRadioButton* inchRadio = nullptr;
    PDVRadioButton* ptRadio = nullptr;
    PDVSpinCtrl* widthSpin = nullptr;
    PDVSpinCtrl* heightSpin = nullptr;
    PDVTextCtrl* paperNameText = nullptr;
    wxButton* okButton = nullptr;
    wxButton* cancelButton = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PaperExtensionsDialog);
};
