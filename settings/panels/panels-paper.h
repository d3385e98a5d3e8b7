// The paper page: the media of every tray, the paper sizes and the printer's
// paper names.
//
// One row per paper source (Auto, Tray 1 to Tray 8) binds the tray's media
// type, weight, colour and pre-punched state; rows of trays the installed
// paper sources lack are hidden. The gather reads the printer's trays,
// paper names and custom papers. Below, the paper-name list decides which
// of the printer's named papers the other pages offer, and the paper-size
// list shows every size the application knows, with a button that adds a
// custom size.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "settings/panels/panels-base.h"
#include "settings/device/device-queries.h"

class PDVChoice;
class PDVCheckBox;
class PDVListCtrlEx;
class PDVListCtrlExEvent;
class PDVWeightChoice;
class wxButton;
class wxCommandEvent;
class wxStaticText;
struct DeviceTrayInfo;
struct PDPageSizeData;

// The controls of one tray row (null where the layout lacks one).
struct PaperTrayRow {
    wxStaticText* label = nullptr;
    PDVChoice* mediaType = nullptr;
    PDVWeightChoice* mediaWeight = nullptr;
    PDVChoice* mediaColor = nullptr;
    PDVCheckBox* mediaPrepunched = nullptr;
};

// What the user confirmed in the custom-size dialog: the paper's name and
// its size in the dialog's unit of 1/5,000 mm.
struct CustomPaperAnswer {
    wxString name;
    uint32_t width = 0;
    uint32_t height = 0;
};

// Runs the custom-size dialog over parent in unit (1 millimetres, 3
// inches); true with answer filled when the user confirmed a size.
using CustomPaperDialogRunner = bool (*)(wxWindow* parent, PrinterDriverApp& app, int unit,
                                         CustomPaperAnswer& answer);

class PaperPanel : public Base4Panels {
public:
    PaperPanel() = default;

    const wxString& GetPrefix() const override;
    void BindControls(PrinterDriverApp& app) override;
    void OnShowPanel() override;

    // The gather: the printer's tray media, paper names and custom papers.
    void OnGather(wxCommandEvent& event);
    // Shows the tray rows the installed paper sources have; acts on the
    // shown and hidden news of the input slot only.
    void UpdateTrayRows(uint32_t bits);

    // ---- The lists --------------------------------------------------------
    void FillPaperSizeList(const std::list<PDPageSizeData>& papers);
    void FillPaperNameList(const std::vector<DevicePaperName>& papers);
    void OnPaperNameCheckToggled(PDVListCtrlExEvent& event);
    void OnAddCustomSize(wxCommandEvent& event);
    // Stores answer as the user's custom size and lists it.
    void AddCustomPaper(const CustomPaperAnswer& answer);

    // Replaces the runner of the custom-size dialog (tests answer without a
    // user); null restores the real dialog.
    static void SetCustomPaperDialogRunner(CustomPaperDialogRunner runner);

    // Reading the page (tests).
    const PaperTrayRow& TrayRow(unsigned inputSlot) const { return trayRows_.at(inputSlot); }
    int PaperSizeColumnIndex(unsigned column) const { return paperSizeColumns_.at(column); }
    int PaperNameColumnIndex(unsigned column) const { return paperNameColumns_.at(column); }

private:
    // Binds the four media controls of every tray row, in input-slot order.
    void BindTrayRows(PrinterDriverApp& app);
    void CreatePaperLists(PrinterDriverApp& app);
    void ShowGatherResult(PrinterDriverApp& app, bool answered);
    void ShowTrayPapers(PrinterDriverApp& app, const DeviceTrayInfo* trays);
    void FitTrayTextColumns();
    void StorePrinterCustomPapers(PrinterDriverApp& app, std::list<PDPageSizeData>& papers);
    void ReadOriginTexts(const PrinterDriverApp& app);

public:
    // Text callback of every language switch: the origin texts again, and
    // the paper-size list with them.
    void UpdateOriginTexts();
    // Language or weight-unit listener: the paper-name list in the new texts.
    void OnPaperNameTextsChanged(uint32_t bits);

private:

    std::array<PaperTrayRow, 9> trayRows_{};
    wxStaticText* resultLabel_ = nullptr;
    wxButton* gatherButton_ = nullptr;
    wxButton* addCustomSizeButton_ = nullptr;
    PDVListCtrlEx* paperSizeList_ = nullptr;
    std::array<int, 6> paperSizeColumns_{-1, -1, -1, -1, -1, -1};  // by PaperSizeColumn
    PDVListCtrlEx* paperNameList_ = nullptr;
    std::array<int, 7> paperNameColumns_{-1, -1, -1, -1, -1, -1, -1};  // by PaperNameColumn
    std::array<wxString, 3> originTexts_;  // by PaperOrigin

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PaperPanel);
};
