// MainDialog: the one window of the settings application. A bar of 15 page
// buttons on top, one settings panel at a time below it, OK and Cancel at
// the bottom.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "settings/panels/panels-owner.h"

class Base4Panels;
class PDVBitmapButton;
class PDVCallbackData;
class PDVToolsScroller;
class PrinterDriverApp;
class wxIdleEvent;
class wxPaintEvent;
class wxUpdateUIEvent;

// One row of the panel table.
struct PanelTableEntry {
    wxString toolButton;  // XRC name of the page button in the tool bar
    wxString xrcPanel;    // XRC panel object loaded into the panel
    wxString className;   // class of the panel, created by name
    int32_t textId;       // text of the page button
    Base4Panels* panel = nullptr;  // null until made (in idle time once the dialog shows, on a first showing
                                   // before then, or with the dialog when it binds early)
    wxSizerItem* sizerItem = nullptr;
    bool bound = false;
    bool tried = false;  // making the panel was tried: a layout that failed is not loaded again
};

// The 15 rows, in tool-bar order.
const std::vector<PanelTableEntry>& MainDialogPanelTable();

// The index of the next row to make in idle time: the first in table order
// that is neither made nor tried; the row count when none is left.
std::size_t NextPanelToMake(const std::vector<PanelTableEntry>& rows);

// The size the dialog always asks for.
constexpr int kMainDialogWidth = 826;
constexpr int kMainDialogHeight = 650;

class MainDialog : public wxDialog, public PanelOwner {
public:
    MainDialog() = default;
    MainDialog(PrinterDriverApp* app, wxWindow* parent);

    bool Create(wxWindow* parent);
    int ShowModal() override;
    void EndModal(int code) override;

    PrinterDriverApp* GetApp() const override { return app_; }
    Base4Panels* GetActivePanel() const override;
    const std::vector<PanelTableEntry>& PanelTable() const { return panels_; }
    PDVToolsScroller* GetToolBar() const { return tools_; }

    // Accepts and closes as OK when the windows validate and transfer.
    void CloseDialog() override;

    // The panel of the class called className, made (hidden, and bound
    // only when it binds early) unless it is made; null for a class no row
    // names or a panel that cannot be made.
    Base4Panels* MakePanel(const wxString& className);
    bool SelectPanel(PanelTableEntry* entry);
    bool SelectFirstPanel();
    void ScrollToolsTo(int x);
    void ScrollToolsBy(int units);
    void UpdateScrollButtons();

    void OnToolButton(wxCommandEvent& event);
    void OnPrevButton(wxCommandEvent& event);
    void OnNextButton(wxCommandEvent& event);
    void OnUpdatePrevButton(wxUpdateUIEvent& event);
    void OnUpdateNextButton(wxUpdateUIEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void ConnectMouseWheel(wxWindow* window);
    bool IsToolBarWindow(const wxWindow* window) const;

protected:
    wxSize DoGetBestSize() const override;

private:
    void CreatePanels();
    // Makes one panel not made yet per idle event once the dialog was
    // first drawn, so that a first showing only binds it.
    void OnFirstPaint(wxPaintEvent& event);
    void OnIdleMakePanel(wxIdleEvent& event);
    // Makes row's panel unless it is made: loaded into the client area,
    // hidden, and bound when it binds early. False when it cannot be made.
    bool CreatePanel(PanelTableEntry& row);
    void UpdateLoadButton();
    void StoreGlobalSettings(int result);
    std::vector<PDVBitmapButton*> PageButtons() const;
    void FitPageButtons();
    // Listener of the language: the captions of the page buttons changed.
    static void PageCaptionsChanged(void* target, PDVCallbackData* data, uint32_t bits, uint32_t value);

    PrinterDriverApp* app_ = nullptr;
    PDVToolsScroller* tools_ = nullptr;
    wxPanel* client_ = nullptr;
    PDVBitmapButton* prev_ = nullptr;
    PDVBitmapButton* next_ = nullptr;
    std::vector<PanelTableEntry> panels_;
    PanelTableEntry* current_ = nullptr;
    int pageButtonLayoutWidth_ = 0;  // the widest page button of the layout, made wider
    // The windows whose wheel events reach OnMouseWheel; shared with their
    // destroy handlers, which may run after the dialog's own members went.
    std::shared_ptr<std::unordered_set<const wxWindow*>> wheelWindows_ =
        std::make_shared<std::unordered_set<const wxWindow*>>();

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(MainDialog);
};
