/*
 * Builds a dialog from its layout, keeps its texts and number fields in step with the chosen unit,
 * and hands back a size and a name on OK. Construction runs Init, which fills the shared memory
 * once, and then Create, which finds the controls, sets limits, connects the handlers and only
 * then sets created. Each change of a control ends in UpdateControls, which redoes the
 * unit-dependent parts only when the unit has changed. Values stay in dialog units throughout; a
 * unit alters only how they are shown and typed. The shared memory is written at once for the
 * unit, but only on OK for the size.
 */
#include "settings/panels/panels-paper-extensions-dialog.h"

#include <algorithm>
#include <utility>

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "settings/ui/ui-app.h"
#include "settings/ui/ui-resources.h"
#include "settings/ui/ui-window-utils.h"
#include "settings/controls/controls-combo-slider-radio.h"
#include "settings/controls/controls-spin.h"
#include "settings/controls/controls-text.h"

wxIMPLEMENT_DYNAMIC_CLASS(PaperExtensionsDialog, wxDialog);

PaperExtensionsDialog::Memory PaperExtensionsDialog::memory;

namespace {

// Text ids.
constexpr int32_t kTextTitle = 534;
constexpr int32_t kTextPaperName = 535;
constexpr int32_t kTextWidth = 536;
constexpr int32_t kTextHeight = 537;
constexpr int32_t kTextOk = 581;
constexpr int32_t kTextCancel = 580;

// The longest name a custom paper may have, in characters.
constexpr unsigned long kPaperNameLength = 127;

// The static_cast relies on the lookup being asked for a window of class T; a control that is not
// found comes back as null.
template <class T>
T* FindControl(wxWindow* panel, const char* name) {
    return static_cast<T*>(FindChildWindow(name, panel, wxCLASSINFO(T)));
}

void SetRadioIfChanged(PDVRadioButton* button, bool on) {
    if (button && button->GetValue() != on) button->SetValue(on, false);
}

// The spin control's unit: scale, steps and decimals of format, the
// fallback kept; the unchanged value is shown again.
void SetSpinFormat(PDVSpinCtrl* spin, const CustomPaperUnitFormat& format) {
    if (!spin) return;
    int scale = 0, fallback = 0, up = 0, down = 0, minDecimals = 0, tag = 0;
    // The getter delivers all its values together, but only fallback and tag are passed on; the
    // rest is replaced by the new format.
    spin->GetDisplayParameters(scale, fallback, up, down, minDecimals, tag);
    const int steps = static_cast<int>(format.stepsPerShownUnit);
    // With 5,000 dialog units to the millimetre, a held value of 1,050,000 reads as 210 in
    // millimetres and, at 50,000 to the centimetre, as 21 in centimetres.
    spin->SetDisplayParameters(static_cast<int>(format.unitsPerShownUnit), fallback, steps, steps,
                               static_cast<int>(format.minDecimals), static_cast<int>(format.maxDecimals), tag);
    spin->ShowValue(spin->GetValue());
}

void SetSpinLimits(PDVSpinCtrl* spin, uint32_t minimum, uint32_t maximum, uint32_t fallback, uint32_t value) {
    if (!spin) return;
    // The range comes before the value, so that the value is measured against the new limits and
    // not against those the control had before.
    spin->SetRange(static_cast<int>(minimum), static_cast<int>(maximum));
    // A plain one-to-one display for the time being. The fallback set here is what SetSpinFormat
    // later reads back and keeps, so this function has to run before the first
    // UpdateControls(true).
    spin->SetDisplayParameters(1, static_cast<int>(fallback), 1, 1, 0, 0, 0);
    spin->SetValue(static_cast<int>(value), false);
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction.
// ---------------------------------------------------------------------------

PaperExtensionsDialog::PaperExtensionsDialog() { Init(nullptr, CustomPaperMillimetre); }

PaperExtensionsDialog::PaperExtensionsDialog(wxWindow* parent, PrinterDriverApp* application, int32_t unit) {
    Init(application, unit);
    // The remembered unit is passed, not the caller's: if an earlier dialog was left in inches,
    // this one opens in inches even when millimetres are asked for.
    Create(parent, memory.currentUnit);
}

void PaperExtensionsDialog::Init(PrinterDriverApp* application, int32_t unit) {
    // The first dialog of the run sets up what all of them share.
    if (!memory.initialised) {
        const PDExtent size = CustomPaperDefaultSize();
        // Both pairs start out equal. Afterwards OK moves only the last size, so the fallback
        // stays at the default size for the whole run.
        memory.defaultWidth = memory.lastWidth = size.width;
        memory.defaultHeight = memory.lastHeight = size.height;
        memory.currentUnit = unit;
        memory.initialised = true;
    }
    app = application;
    created = false;
}

bool PaperExtensionsDialog::Create(wxWindow* parent, int32_t unit) {
    // Every early return here leaves created false, which is how the caller learns that the dialog
    // must not be run.
    if (!app) return false;
    if (!wxDialog::Create(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE))
        return false;

    // The layout.
    if (!LoadWindowLayout("PaperExtensionsDialog")) return false;
    // The resource must be loaded by the line before, or there is no panel of that name to build.
    wxPanel* panel = wxXmlResource::Get()->LoadPanel(this, "PaperExtensionsDialog");
    if (!panel) return false;
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(panel, 1, wxEXPAND);  // expanding fills the height: no centring left to ask for
    SetSizer(sizer);

    // Texts that follow the language.
    const std::pair<const char*, int32_t> labels[] = {
        {"CUSTOMPAPER_LBL_WIDTH", kTextWidth},
        {"CUSTOMPAPER_LBL_HEIGHT", kTextHeight},
        {"CUSTOMPAPER_RB_MM", CustomPaperUnitTextId(CustomPaperMillimetre)},
        {"CUSTOMPAPER_RB_CM", CustomPaperUnitTextId(CustomPaperCentimetre)},
        {"CUSTOMPAPER_RB_INCH", CustomPaperUnitTextId(CustomPaperInch)},
        {"CUSTOMPAPER_RB_PT", CustomPaperUnitTextId(CustomPaperPoint)},
        {"CUSTOMPAPER_LBL_PAPERNAME", kTextPaperName},
    };
    for (const auto& [name, textId] : labels) RelayoutWindow(app->RegisterLabel(FindChildWindow(name, panel), textId));

    FindControls(panel);
    if (paperNameText) paperNameText->SetMaxLength(kPaperNameLength);

    // The fields' limits, fallbacks and the size last confirmed.
    const PDExtent minimum = PDGetMinimumCustomPaperSize(kCustomPaperUnitsPerMm);
    // Both limits are asked for in dialog units, the scale of the remembered size and of the
    // results, so nothing is converted on the way into the fields.
    const PDExtent maximum = PDGetMaximumCustomPaperSize(kCustomPaperUnitsPerMm);
    SetSpinLimits(widthSpin, minimum.width, maximum.width, memory.defaultWidth, memory.lastWidth);
    SetSpinLimits(heightSpin, minimum.height, maximum.height, memory.defaultHeight, memory.lastHeight);

    memory.currentUnit = unit;  // the unit the dialog opens in
    ConnectHandlers();
    ShowUnitButtons();
    // True forces the range labels and field formats to be set up, although no unit has changed
    // yet. As created is still false, the dialog does not try to grow during this call.
    UpdateControls(true);

    // The title and the unit labels now and after every language switch.
    // The entry must go with the dialog: the application forgets the
    // callbacks of a window whose destruction it hears.
    Bind(wxEVT_DESTROY, &PrinterDriverApp::OnTranslatedWindowDestroy, app);
    app->RegisterTextCallback(TextCallback{this, nullptr, &PaperExtensionsDialog::LanguageChanged, nullptr}, true,
                              kTextTitle);

    // Centred last, because registering the text callback fits the dialog to its texts and so
    // changes its size.
    Centre(wxBOTH);
    created = true;
    return true;
}

void PaperExtensionsDialog::FindControls(wxWindow* panel) {
    widthUnitLabel = FindControl<wxStaticText>(panel, "CUSTOMPAPER_LBL_WIDTHUNIT");
    heightUnitLabel = FindControl<wxStaticText>(panel, "CUSTOMPAPER_LBL_HEIGHTUNIT");
    currentInMmLabel = FindControl<wxStaticText>(panel, "CUSTOMPAPER_LBL_CURRENTINMM");
    currentInCmLabel = FindControl<wxStaticText>(panel, "CUSTOMPAPER_LBL_CURRENTINCM");
    currentInInchLabel = FindControl<wxStaticText>(panel, "CUSTOMPAPER_LBL_CURRENTININCH");
    currentInPtLabel = FindControl<wxStaticText>(panel, "CUSTOMPAPER_LBL_CURRENTINPT");
    mmRadio = FindControl<PDVRadioButton>(panel, "CUSTOMPAPER_RB_MM");
    cmRadio = FindControl<PDVRadioButton>(panel, "CUSTOMPAPER_RB_CM");
    inchRadio = FindControl<PDVRadioButton>(panel, "CUSTOMPAPER_RB_INCH");
    ptRadio = FindControl<PDVRadioButton>(panel, "CUSTOMPAPER_RB_PT");
    widthSpin = FindControl<PDVSpinCtrl>(panel, "CUSTOMPAPER_SPIN_WIDTH");
    heightSpin = FindControl<PDVSpinCtrl>(panel, "CUSTOMPAPER_SPIN_HEIGHT");
    paperNameText = FindControl<PDVTextCtrl>(panel, "CUSTOMPAPER_TXT_PAPERNAME");
    // The layout names its stock buttons after their ids.
    okButton = FindControl<wxButton>(this, "wxID_OK");
    cancelButton = FindControl<wxButton>(this, "wxID_CANCEL");
}

void PaperExtensionsDialog::ConnectHandlers() {
    // Every change refreshes the dialog; Enter anywhere confirms.
    for (PDVSpinCtrl* spin : {widthSpin, heightSpin}) {
        if (!spin) continue;
        // The qualified name calls wxEvtHandler's own Bind, whatever Bind the control's class may
        // declare itself.
        spin->wxEvtHandler::Bind(wxEVT_SPINCTRL, &PaperExtensionsDialog::OnControlChanged, this);
        spin->wxEvtHandler::Bind(wxEVT_TEXT_ENTER, &PaperExtensionsDialog::OnOK, this);
    }
    for (PDVRadioButton* button : {mmRadio, cmRadio, inchRadio, ptRadio})
        if (button) button->wxEvtHandler::Bind(wxEVT_RADIOBUTTON, &PaperExtensionsDialog::OnControlChanged, this);
    if (paperNameText) {
        paperNameText->wxEvtHandler::Bind(wxEVT_TEXT, &PaperExtensionsDialog::OnControlChanged, this);
        // Without wxTE_PROCESS_ENTER a text control sends no wxEVT_TEXT_ENTER, and the binding
        // below would not be reached. The flag is added to the existing style so the others are
        // kept.
        paperNameText->SetWindowStyleFlag(paperNameText->GetWindowStyleFlag() | wxTE_PROCESS_ENTER);
        paperNameText->wxEvtHandler::Bind(wxEVT_TEXT_ENTER, &PaperExtensionsDialog::OnOK, this);
    }

    if (okButton) {
        okButton->Bind(wxEVT_BUTTON, &PaperExtensionsDialog::OnOK, this);
        app->RegisterLabel(okButton, kTextOk);
    }
    if (cancelButton) {
        cancelButton->Bind(wxEVT_BUTTON, &PaperExtensionsDialog::OnCancel, this);
        app->RegisterLabel(cancelButton, kTextCancel);
    }
    // The window's close box counts as Cancel. OnCancel takes a plain wxEvent so that it can serve
    // both this close event and the button's command event.
    Bind(wxEVT_CLOSE_WINDOW, &PaperExtensionsDialog::OnCancel, this);
}

// ---------------------------------------------------------------------------
// Showing the state.
// ---------------------------------------------------------------------------

// The four buttons are one group in the layout, since this toolkit cannot
// turn off a button that is alone in its group: turning one on turns the
// others off.
void PaperExtensionsDialog::ShowUnitButtons() {
    SetRadioIfChanged(mmRadio, memory.currentUnit == CustomPaperMillimetre);
    SetRadioIfChanged(cmRadio, memory.currentUnit == CustomPaperCentimetre);
    SetRadioIfChanged(inchRadio, memory.currentUnit == CustomPaperInch);
    SetRadioIfChanged(ptRadio, memory.currentUnit == CustomPaperPoint);
}

bool PaperExtensionsDialog::IsNameAllowed() const {
    // Without a name field there is nothing to allow. Without an application there is no paper
    // list to check against, so any name that is not empty passes.
    if (!paperNameText) return false;
    const wxString name = paperNameText->GetValue();
    if (!app) return !name.empty();
    return IsCustomPaperNameAllowed(name, app->GetPaperList());
}

void PaperExtensionsDialog::UpdateControls(bool unitChanged) {
    // A new unit: buttons, range labels and the fields' format.
    if (unitChanged) {
        ShowUnitButtons();
        UpdateRangeLabels();
        const CustomPaperUnitFormat& format = GetCustomPaperUnitFormat(memory.currentUnit);
        // Only the format changes here; the value in dialog units is kept, so switching units back
        // and forth does not round the size.
        SetSpinFormat(widthSpin, format);
        SetSpinFormat(heightSpin, format);
    }

    // OK only for a name a new custom paper may take.
    if (okButton && paperNameText) SetWindowEnabled(okButton, IsNameAllowed());

    // The size in every unit.
    const uint32_t w = widthSpin ? static_cast<uint32_t>(widthSpin->GetValue()) : memory.lastWidth;
    // When a spin control is missing, the size last confirmed is shown in its place.
    const uint32_t h = heightSpin ? static_cast<uint32_t>(heightSpin->GetValue()) : memory.lastHeight;
    const std::pair<wxStaticText*, int32_t> sizes[] = {
        {currentInCmLabel, CustomPaperCentimetre},
        {currentInMmLabel, CustomPaperMillimetre},
        {currentInInchLabel, CustomPaperInch},
        {currentInPtLabel, CustomPaperPoint},
    };
    bool grown = false;
    for (const auto& [label, unit] : sizes) {
        // Labels whose text stays the same are passed over, so they neither redraw nor count
        // towards growth.
        if (!label || !SetLabelIfChanged(label, FormatCustomPaperSize(w, h, GetCustomPaperUnitFormat(unit))))
            continue;
        grown = grown || label->GetBestSize().x > label->GetSize().x;
    }
    // A longer text gets its room: the dialog grows, it never shrinks
    // while it is open.
    if (grown && created) {
        // Skipped while the dialog is being built, since OnLanguageChanged then gives it its size.
        Layout();
        const wxSize best = GetBestSize();
        if (best.x > GetSize().x || best.y > GetSize().y) {
            wxSize size = GetSize();
            // IncTo takes the larger value in each direction: a dialog of 400 by 300 with a best
            // size of 420 by 280 becomes 420 by 300.
            size.IncTo(best);
            SetMinSize(best);
            SetSize(size);
        }
        // The first Layout ran at the old size; this one spreads the controls over the new one.
        Layout();
    }
}

void PaperExtensionsDialog::UpdateRangeLabels() {
    if (!app) return;
    const PDExtent minimum = PDGetMinimumCustomPaperSize(kCustomPaperUnitsPerMm);
    const PDExtent maximum = PDGetMaximumCustomPaperSize(kCustomPaperUnitsPerMm);
    const CustomPaperUnitFormat& format = GetCustomPaperUnitFormat(memory.currentUnit);
    const wxString unitText = app->GetText(CustomPaperUnitTextId(memory.currentUnit));
    // The label is the unit's name in the current language followed by the allowed range in that
    // unit, so it must be rebuilt after a change of either the unit or the language.
    if (SetLabelIfChanged(widthUnitLabel, unitText + FormatCustomPaperRange(minimum.width, maximum.width, format)))
        RelayoutWindow(widthUnitLabel);
    if (SetLabelIfChanged(heightUnitLabel, unitText + FormatCustomPaperRange(minimum.height, maximum.height, format)))
        RelayoutWindow(heightUnitLabel);
}

// ---------------------------------------------------------------------------
// Handlers.
// ---------------------------------------------------------------------------

void PaperExtensionsDialog::OnControlChanged(wxCommandEvent& event) {
    // Kept before the event is handled, so that the last line can tell whether the unit really
    // changed.
    const int32_t remembered = memory.currentUnit;
    if (event.GetEventType() == wxEVT_RADIOBUTTON) {
        const auto* sender = dynamic_cast<const wxWindow*>(event.GetEventObject());
        // Millimetres are the starting value and need no test of their own: a sender that matches
        // none of the other three buttons ends up here.
        int32_t unit = CustomPaperMillimetre;
        if (MatchesControl(sender, cmRadio))
            unit = CustomPaperCentimetre;
        else if (MatchesControl(sender, inchRadio))
            unit = CustomPaperInch;
        else if (MatchesControl(sender, ptRadio))
            unit = CustomPaperPoint;
        memory.currentUnit = unit;
    }
    // Typing a size or name passes false, which leaves the field formats alone; setting them would
    // show the value again and overwrite the text being typed.
    UpdateControls(memory.currentUnit != remembered);
}

void PaperExtensionsDialog::OnOK(wxCommandEvent& event) {
    // Enter with a name OK does not allow does nothing.
    if (okButton && !okButton->IsEnabled()) return;
    // The result and the remembered size are set together, and only here, so a cancelled dialog
    // leaves the size for the next one unchanged. Without the field, the result stays 0.
    if (widthSpin) width = memory.lastWidth = static_cast<uint32_t>(widthSpin->GetValue());
    if (heightSpin) height = memory.lastHeight = static_cast<uint32_t>(heightSpin->GetValue());
    if (paperNameText) paperName = paperNameText->GetValue();
    event.Skip();
    // EndModal is allowed only while a modal loop runs, so a dialog shown in another way skips it.
    if (IsModal()) EndModal(wxID_OK);
}

void PaperExtensionsDialog::OnCancel(wxEvent& event) {
    event.Skip();
    // The result fields are not touched, so they mean nothing after Cancel.
    if (IsModal()) EndModal(wxID_CANCEL);
}

// A static function because the callback is held as a plain function pointer with a target. The
// text passed in is not needed: the title is fetched again by its id.
void PaperExtensionsDialog::LanguageChanged(void* target, const wxString& /*text*/, PDVCallbackData* /*data*/) {
    static_cast<PaperExtensionsDialog*>(target)->OnLanguageChanged();
}

void PaperExtensionsDialog::OnLanguageChanged() {
    if (!app) return;
    SetLabelIfChanged(this, app->GetText(kTextTitle));
    UpdateRangeLabels();

    // The unit labels keep the room of the unit buttons and size texts, so
    // the dialog does not jump when they change.
    wxWindow* spinLabels = FindChildWindow("CUSTOMPAPER_PNL_SPINLABELS", this);
    wxWindow* radioButtons = FindChildWindow("CUSTOMPAPER_PNL_RADIOBUTTONS", this);
    wxWindow* details = FindChildWindow("CUSTOMPAPER_PNL_DETAILS", this);
    wxSizer* spinSizer = spinLabels ? spinLabels->GetContainingSizer() : nullptr;
    wxSizer* radioSizer = radioButtons ? radioButtons->GetContainingSizer() : nullptr;
    wxSizer* detailsSizer = details ? details->GetContainingSizer() : nullptr;
    // All three panels are needed for the sum below; if one is missing, the unit labels keep the
    // size the layout gives them.
    if (spinSizer && radioSizer && detailsSizer) {
        const wxSize radio = radioSizer->GetItem(radioButtons)->GetMinSizeWithBorder();
        const wxSize detail = detailsSizer->GetItem(details)->GetMinSizeWithBorder();
        // The widths add up and the taller height counts: button and size panels of 80 by 90 and
        // 160 by 100 reserve 240 by 100.
        spinSizer->GetItem(spinLabels)->SetMinSize(radio.x + detail.x, std::max(radio.y, detail.y));
    }

    // Fit the dialog to its texts.
    SetMinSize(wxDefaultSize);
    // The best size is cached, so it is thrown away before being asked for with the new texts.
    InvalidateBestSize();
    const wxSize best = GetBestSize();
    SetMinSize(best);
    // Set outright, unlike the growth in UpdateControls, so a language with shorter texts can also
    // make the dialog smaller.
    SetSize(best);
    Layout();
}

int PaperExtensionsDialog::ShowModal() {
    if (!app) return wxID_CANCEL;
    if (wxDialog* main = app->GetMainDialog()) CopyWindowGroup(this, main);
    // Grouping and raising have to come before the base call, which returns only once the dialog
    // has ended.
    Raise();
    return wxDialog::ShowModal();
}
