// The paper page: its binding, the tray rows and the gather. The two lists
// and the adding of a custom size are in panels-paper-lists.cpp.
#include "settings/panels/panels-paper.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <wx/button.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "record/record-groups.h"
#include "settings/model/model-config-file.h"
#include "settings/model/model-custom-papers.h"
#include "settings/model/model-device-sink.h"
#include "settings/panels/panels-find-and-bind.h"
#include "settings/controls/controls-weight-choice.h"
#include "settings/device/device-tables.h"
#include "settings/device/device-trays.h"
#include "settings/panels/panels-paper-rules.h"

// Registers the class with wxWidgets' run-time type information, so that the panel can be created
// by its class name; this needs a default constructor.
wxIMPLEMENT_DYNAMIC_CLASS(PaperPanel, Base4Panels);

namespace {

// Text ids of the page.
constexpr int32_t kTextAutoRow = 140;  // 140 "Auto", 141 "Tray 1" ... 148 "Tray 8"
constexpr int32_t kTextSuccess = 357;
constexpr int32_t kTextFailure = 358;
constexpr int32_t kTextCustomSize = 518;
constexpr int32_t kTextAddCustomSize = 517;
constexpr int32_t kTextGather = 452;

// The labels of the page with their texts, in the order they are set.
struct LabelText {
    const char* name;
    int32_t textId;
};
// A label whose text never depends on the printer belongs in this table; BindControls walks it and
// registers each entry by its control name.
constexpr LabelText kLabels[] = {
    {"PAPER_LBL_MEDIASIZE", 453},  {"PAPER_LBL_MEDIANAME", 392},      {"PAPER_LBL_MEDIATYPE", 116},
    {"PAPER_LBL_MEDIAWEIGHT", 126}, {"PAPER_LBL_MEDIACOLOR", 127},    {"PAPER_LBL_MEDIAPREPUNCHED", 135},
    {"PAPER_LBL_PAPERNAMES", 519},  {"PAPER_LBL_PAPERSIZES", 516},    {"PAPER_GRP_PAPER", 320},
};

// The colour of a gather that reached the printer.
const wxColour kSuccessColour(0, 211, 0, 255);

// The tray word of input slot n in control names: "AUTO", "TRAY1" ...
template <class Tray>
wxString TrayWord() {
    // The upper-case form has to match the control names exactly, since the tray controls are
    // looked up by names built from it.
    return wxString(Tray::kName).Upper();
}

wxString TrayWord(unsigned inputSlot) {
    wxString word;
    // Turns a slot number known only at run time into the tray type that carries the name. The
    // word stays empty if the visitor is not called.
    PDVisitMediaTray(inputSlot, [&](auto tray) { word = TrayWord<decltype(tray)>(); });
    return word;
}

// The input-slot listener's entry: the panel behind the target.
void TrayRowsNews(void* target, PDVCallbackData* /*data*/, uint32_t bits, uint32_t /*value*/) {
    // The bits are passed on unfiltered; UpdateTrayRows decides whether they concern it.
    if (auto* panel = ListenerControl<PaperPanel>(target)) panel->UpdateTrayRows(bits);
}

// A text field of the printer's as text.
wxString DeviceText(const char (&field)[128]) { return wxString::FromUTF8(field, strnlen(field, sizeof field)); }

wxButton* FindButton(wxWindow* panel, const char* name) {
    // The class information restricts the search to buttons, which is what makes the static cast
    // valid.
    return static_cast<wxButton*>(FindChildWindow(name, panel, wxCLASSINFO(wxButton)));
}

wxStaticText* FindStaticText(wxWindow* panel, const wxString& name) {
    return static_cast<wxStaticText*>(FindChildWindow(name, panel, wxCLASSINFO(wxStaticText)));
}

}  // namespace

const wxString& PaperPanel::GetPrefix() const {
    static const wxString prefix("PAPER");
    return prefix;
}

// ---------------------------------------------------------------------------
// Binding.
// ---------------------------------------------------------------------------

void PaperPanel::BindControls(PrinterDriverApp& app) {
    // The base class binds first. The tray rows follow before their listener is registered, so
    // that news finds rows with their labels already looked up.
    Base4Panels::BindControls(app);
    BindTrayRows(app);
    CreatePaperLists(app);
    // Listens to the group that holds the input-slot field: when slot values are shown or hidden
    // there, the rows here have to follow.
    app.AddGroupListenerForField(&tCDInputSlot::In(app.CoreData()),
                                 ListenerCallback{static_cast<wxWindow*>(this), &TrayRowsNews, nullptr, nullptr});

    for (const LabelText& label : kLabels) app.RegisterLabel(FindChildWindow(label.name, this), label.textId);

    addCustomSizeButton_ = FindButton(this, "PAPER_BTN_ADDCUSTOMSIZE");
    if (addCustomSizeButton_) {
        app.RegisterLabel(addCustomSizeButton_, kTextAddCustomSize);
        addCustomSizeButton_->Bind(wxEVT_BUTTON, &PaperPanel::OnAddCustomSize, this);
        addCustomSizeButton_->Enable(true);
    }
    gatherButton_ = FindButton(this, "PAPER_BTN_GATHER");
    if (gatherButton_) {
        app.RegisterLabel(gatherButton_, kTextGather);
        gatherButton_->Bind(wxEVT_BUTTON, &PaperPanel::OnGather, this);
        gatherButton_->Enable(true);
    }
    resultLabel_ = FindStaticText(this, "PAPER_LBL_RESULT");
    // Set once here, as ShowGatherResult changes only the text and colour of the label.
    SetWindowFontBold(resultLabel_, true);
}

void PaperPanel::BindTrayRows(PrinterDriverApp& app) {
    PDForEachMediaTray([&](auto tray) {
        using Tray = decltype(tray);
        const wxString word = TrayWord<Tray>();
        // Rows are indexed by the tray's number, the same number that UpdateTrayRows and
        // ShowTrayPapers use as the input slot.
        PaperTrayRow& row = trayRows_[Tray::kNumber];
        row.label = FindStaticText(this, "PAPER_LBL_" + word);
        // The row texts have consecutive ids, so the tray number is the offset: tray 3 takes 140 +
        // 3 = 143.
        app.RegisterLabel(row.label, kTextAutoRow + static_cast<int32_t>(Tray::kNumber));

        row.mediaType = FindAndBindChoice<typename Tray::Type>(word + "MEDIATYPE");
        // The cast gives null when the control is absent or is not a weight choice, and the
        // removal below is then skipped.
        row.mediaWeight = dynamic_cast<PDVWeightChoice*>(FindAndBindChoice<typename Tray::Weight>(word + "MEDIAWEIGHT"));
        row.mediaColor = FindAndBindChoice<typename Tray::Color>(word + "MEDIACOLOR");
        row.mediaPrepunched = FindAndBindCheckBox<typename Tray::Prepunched>(word + "MEDIAPREPUNCHED");
        // Takes out the weights the tray cannot feed; the choice of tray 1, for example, loses
        // Thick6 and Thick7.
        if (row.mediaWeight)
            for (int value : TrayWeightValuesRemoved(Tray::kNumber)) row.mediaWeight->RemoveValue(value);

        // Either bit passes the test in UpdateTrayRows, which then works out the visibility of the
        // rows by itself. Rows without a label are passed over there.
        UpdateTrayRows(IsTrayRowShown(Tray::kNumber, app.OfferedUnits()) ? kSettingValueShown
                                                                           : kSettingValueHidden);
    });
}

void PaperPanel::OnShowPanel() {
    Base4Panels::OnShowPanel();
    // Empty, also after a language switch, until the next gather.
    if (PrinterDriverApp* app = GetApp()) app->RegisterLabel(resultLabel_, -1);
}

// ---------------------------------------------------------------------------
// Tray rows.
// ---------------------------------------------------------------------------

void PaperPanel::UpdateTrayRows(uint32_t bits) {
    PrinterDriverApp* app = GetApp();
    // The bits only say that some slot was shown or hidden, not which one, so all tray rows are
    // decided afresh from the offered units.
    if (!app || !(bits & (kSettingValueShown | kSettingValueHidden))) return;
    // Starts at tray 1 because the Auto row is shown under any set of units.
    for (unsigned slot = ePDLInputSlot_Tray1; slot < trayRows_.size(); ++slot) {
        wxStaticText* label = trayRows_[slot].label;
        if (!label) continue;
        // The label stands for its row: the sizer that contains it is shown or hidden as a whole,
        // so the row's controls must share that sizer.
        ShowSizerItems(label->GetContainingSizer(), IsTrayRowShown(slot, app->OfferedUnits()), false);
    }
}

// ---------------------------------------------------------------------------
// The gather.
// ---------------------------------------------------------------------------

void PaperPanel::OnGather(wxCommandEvent& /*event*/) {
    PrinterDriverApp* app = GetApp();
    if (!app) return;
    // The queries run within this handler, so the button stays disabled and the wait cursor stays
    // on until the results have been applied.
    SetWindowEnabled(gatherButton_, false);
    SetCursor(wxCursor(wxCURSOR_WAIT));

    // Ask the printer; each answer counts on its own.
    DeviceTrayInfo trays[8] = {};
    AppDeviceSink sink(*app);
    // The three queries are separate statements and not operands of one ||, which would stop at
    // the first success and leave the others unasked.
    const bool traysRead = SyncTrayMediaFromDevice(&sink, trays, SnmpReadCommunity());
    const bool namesRead = app->QueryPaperNames();
    std::list<PDPageSizeData> customPapers;
    const bool customRead = QueryDeviceCustomPapers(sink.PrinterHost(), customPapers, SnmpReadCommunity());

    // One answer out of three is enough for success. Each part of the page is then updated only if
    // its own query succeeded; otherwise it keeps what it showed before.
    ShowGatherResult(*app, traysRead || namesRead || customRead);
    if (traysRead) ShowTrayPapers(*app, trays);
    if (namesRead) FillPaperNameList(app->GetPaperNames());
    if (customRead) StorePrinterCustomPapers(*app, customPapers);

    // No path returns between disabling the button and this line. An early return added above
    // would leave the button disabled and the wait cursor on.
    SetWindowEnabled(gatherButton_, true);
    SetCursor(wxNullCursor);
}

void PaperPanel::ShowGatherResult(PrinterDriverApp& app, bool answered) {
    if (!resultLabel_) return;
    // The plain result text is registered first; on failure the explanation is then applied to the
    // same label.
    app.RegisterLabel(resultLabel_, answered ? kTextSuccess : kTextFailure);
    if (!answered) ExplainGatherFailure(resultLabel_, app.PrinterHost());
    resultLabel_->SetForegroundColour(answered ? kSuccessColour : *wxStockGDI::GetColour(wxStockGDI::COLOUR_RED));
    // The new text may need more room than the old one, so the layout is redone once text and
    // colour are set.
    RelayoutWindow(resultLabel_);
}

void PaperPanel::ShowTrayPapers(PrinterDriverApp& app, const DeviceTrayInfo* trays) {
    for (unsigned slot = ePDLInputSlot_Tray1; slot < trayRows_.size(); ++slot) {
        // The printer's array has no Auto entry, so it is shifted by one against the rows: slot 3
        // reads trays[2]. The caller must pass as many entries as there are tray rows.
        const DeviceTrayInfo& tray = trays[slot - ePDLInputSlot_Tray1];
        const wxString word = TrayWord(slot);

        // The size: the printer's own text for a size without a number.
        wxStaticText* size = FindStaticText(this, "PAPER_LBL_" + word + "MEDIASIZE");
        // Three cases: a custom size with a text of its own shows that text, a custom size without
        // one shows the general custom-size text, and a known size shows its translated name. Only
        // the last two have a text id to register.
        if (size && tray.pageSize == ePDLPageSize_Custom && tray.sizeText[0])
            app.SetOwnLabel(size, DeviceText(tray.sizeText));
        else if (size)
            app.RegisterLabel(size, tray.pageSize == ePDLPageSize_Custom
                                        ? kTextCustomSize
                                        : static_cast<int32_t>(tCDPageSize::Descriptor().ValueText(tray.pageSize)));
        SetLabelIfChanged(FindStaticText(this, "PAPER_LBL_" + word + "MEDIANAME"), DeviceText(tray.mediaName));

        // A tray loaded with a named paper keeps the media the printer gave.
        const bool editable = tray.mediaName[0] == '\0';
        // The row supplies the tray's four media controls, which are enabled only when the printer
        // reported no paper name.
        const PaperTrayRow& row = trayRows_[slot];
        for (wxWindow* control : std::initializer_list<wxWindow*>{row.mediaType, row.mediaWeight, row.mediaColor,
                                                                 row.mediaPrepunched})
            SetWindowEnabled(control, editable);
    }
    // Measured after the loop, when the size and name texts of all the trays are in place.
    FitTrayTextColumns();
}

// The rows' size and name texts stand in columns of one width, that of the
// widest text the column holds, so that no printer's text is cut and the
// rows stay aligned.
void PaperPanel::FitTrayTextColumns() {
    for (const char* column : {"MEDIASIZE", "MEDIANAME"}) {
        // The column's heading is measured with the rows: PAPER_LBL_MEDIASIZE stands above
        // PAPER_LBL_TRAY1MEDIASIZE and the others. Labels that are not found stay in the vector as
        // null and are skipped below.
        std::vector<wxStaticText*> labels{FindStaticText(this, wxString("PAPER_LBL_") + column)};
        for (unsigned slot = 0; slot < trayRows_.size(); ++slot)
            labels.push_back(FindStaticText(this, "PAPER_LBL_" + TrayWord(slot) + column));
        // The width starts from zero and is taken from the current texts, not from earlier minimum
        // sizes, so a column can become narrower again. Texts 60, 85 and 72 pixels wide give all
        // three labels a minimum of 85.
        int widest = 0;
        for (wxStaticText* label : labels)
            if (label) widest = std::max(widest, label->GetTextExtent(label->GetLabel()).x);
        // A second pass is needed because the widest text is known only after the first. The
        // minimum height is carried over unchanged.
        for (wxStaticText* label : labels)
            if (label) label->SetMinSize(wxSize(widest, label->GetMinSize().y));
    }
    // New minimum sizes take effect only when the sizers are laid out again.
    Layout();
}

void PaperPanel::StorePrinterCustomPapers(PrinterDriverApp& app, std::list<PDPageSizeData>& papers) {
    // The order matters: sizes the printer cannot take are dropped before the sync receives the
    // list, and the application's list is reloaded after it, so that the refilled list reflects
    // the result. The caller's list is changed by this.
    RemoveUnusableCustomPapers(papers);
    SyncPrinterCustomPapers(papers, std::string(app.PrinterHost().utf8_str()), app.GetCustomPaperFiles());
    app.ReloadPaperList();
    FillPaperSizeList(app.GetPaperList());
}
