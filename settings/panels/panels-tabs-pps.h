// The page-specific tabs page: tab sheets placed at pages of the job, before
// or after them, with their kinds, positions and texts.
//
// The page keeps the tab entries of the record's PageSpecificTrays list in
// its own tab tree (panels-tabs-tree.h), read when the page is shown or
// refreshed and written back, merged with the list's other entries, after
// every change. Its tab list draws the tree's rows through the tab tree
// source interface; the controls beside it show and change the item of the
// selected row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "record/record-page-lists.h"
#include "settings/panels/panels-base.h"
#include "settings/controls/controls-tab-list-box.h"
#include "settings/panels/panels-tabs-tree.h"

class PDVChoice;
class PDVSpinCtrl;
class PDVTextCtrl;
class wxButton;
class wxStaticText;

class TabsPPSPanel : public Base4Panels, public PDVTabTreeSource {
public:
    TabsPPSPanel() = default;

    const wxString& GetPrefix() const override;
    void BindControls(PrinterDriverApp& app) override;
    void OnShowPanel() override;
    void RefreshControls() override;

    // ---- What the tab list draws (PDVTabTreeSource) -------------------------------
    // Views of the tree's entries and items in the list's own terms; the
    // tree itself is GetTabTree, its rows TabRowEntry and FindTabRow.
    bool IsTreeEmpty() const override { return drawn_.empty(); }
    const PDVTabEntry* FirstEntry() const override { return drawn_.empty() ? nullptr : &drawn_.front(); }
    const PDVTabEntry* LastEntry() const override { return drawn_.empty() ? nullptr : &drawn_.back(); }
    const PDVTabEntry* GetRowEntry(int row) const override;
    const PDVTabItem* GetRowItem(int row) const override;
    // The tab column: where the "Tab 1" header sits in its parent and how
    // wide its sizer is; 20 and 30 without the header or its sizer.
    int GetColumnX() const override;
    int GetColumnWidth() const override;

    // ---- The tree ----------------------------------------------------------------
    const PDTraysList& GetTabTree() const { return tree_; }
    std::size_t GetTreeRowCount() const;
    // The insertions spin's value within 1 to 100; 1 without the control.
    std::size_t GetInsertionsValue() const;
    // Gives the tab list count rows and keeps the selected item in view.
    void SetRowCount(std::size_t count);
    // Reads the tree from the record.
    void ReloadTree();
    // Writes the tree into the record, when the merged list fits.
    void StoreTree();
    // Selects row and shows its item in the controls (-1: none).
    void SelectRow(long row);
    // Deletes a page or tab item shown in row.
    void DeleteItem(const PDTabSubData* item, long row);
    // The update button and the sections text follow the read-only flag.
    void UpdateReadOnlyState();

    // ---- For the tests ------------------------------------------------------------
    PDVTabListBox* GetTabList() const { return list_; }
    PDVTextCtrl* GetSectionsText() const { return sections_; }
    PDVTextCtrl* GetTabText() const { return tabText_; }
    PDVSpinCtrl* GetCurrentPageSpin() const { return currentPage_; }
    PDVSpinCtrl* GetInsertionsSpin() const { return insertions_; }
    PDVChoice* GetPageModeChoice() const { return pageMode_; }
    PDVChoice* GetInsertChoice() const { return insert_; }
    PDVChoice* GetTabTypeChoice() const { return tabType_; }
    PDVChoice* GetTabPositionChoice() const { return tabPosition_; }
    wxButton* GetUpdateButton() const { return update_; }
    wxButton* GetDeleteButton() const { return delete_; }
    wxWindow* GetPreview() const { return preview_; }

private:
    // The tree's entry and item of the selected row; false without either.
    bool SelectedItem(long& row, PDTraysEntry*& entry, PDTabSubData*& item);
    // Rebuilds the list's view of the tree.
    void SyncDrawn();
    // The sections text shows the tree's pages, normalised.
    void ShowSections();
    bool IsReadOnly() const;
    void RefreshPreview();
    void FillTabPositions(const PDTabSubData* item);

    // Handlers of the controls (receiver: this page).
    template <void (TabsPPSPanel::*Handler)()>
    static void Forward(wxEvtHandler* receiver, wxEvent& event, PDVCallbackData* data);
    void OnCurrentPageChanged();
    void OnPageModeChanged();
    void OnInsertChanged();
    void OnInsertionsChanged();
    void OnTabTypeChanged();
    void OnTabPositionChanged();
    void OnTabTextChanged();
    void OnUpdate(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnListKey(wxKeyEvent& event);
    void OnListMouseDown(wxMouseEvent& event);
    void OnPaintPreview(wxPaintEvent& event);

    PDVSpinCtrl* currentPage_ = nullptr;
    PDVChoice* pageMode_ = nullptr;
    PDVChoice* insert_ = nullptr;
    PDVSpinCtrl* insertions_ = nullptr;
    PDVChoice* tabType_ = nullptr;
    PDVChoice* tabPosition_ = nullptr;
    PDVTextCtrl* tabText_ = nullptr;
    PDVTextCtrl* sections_ = nullptr;
    PDVTabListBox* list_ = nullptr;
    wxWindow* preview_ = nullptr;
    wxButton* update_ = nullptr;
    wxButton* delete_ = nullptr;
    wxStaticText* pageLabel_ = nullptr;
    wxStaticText* tabLabel_ = nullptr;
    PDTraysList tree_;
    // What the tab image shift's view leaves out of tree_, stored again
    // with it.
    HiddenTabData hiddenTabs_;
    std::vector<PDVTabEntry> drawn_;  // the tree as the list draws it

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(TabsPPSPanel);
};
