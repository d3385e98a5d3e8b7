// The page-specific trays page: trays, papers, inserted sheets and finishing
// per page range, and chapter pages.
//
// The rows of its list are the entries of the record's PageSpecificTrays
// list, one row per entry, each row owning a copy of its entry. Every
// accepted edit, deletion and "Clear All" writes the whole list back at
// once; the rules that keep the entries possible live in
// panels-trays-entry-rules.h. The page binds when the dialog starts, so
// that its listeners correct the stored list after any change of the body
// settings or the installed units, shown or not.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "record/record-page-lists.h"
#include "settings/panels/panels-base.h"
#include "settings/panels/panels-trays-entry-rules.h"

class PDVListCtrlEx;
class PDVListCtrlExEvent;
class PDVTextCtrl;
class wxButton;
class PDVChoice;

class TraysPPSPanel : public Base4Panels {
public:
    TraysPPSPanel() = default;
    ~TraysPPSPanel() override;

    const wxString& GetPrefix() const override;
    void BindControls(PrinterDriverApp& app) override;
    void OnShowPanel() override;
    void RefreshControls() override;
    void OnDialogEnd() override;
    bool WantsEarlyBind() const override { return true; }

    // ---- Rows -------------------------------------------------------------------
    // Registers the missing columns, shows the optional ones as the
    // installed units allow and, on an empty list, sets the columns' editors
    // and sort kinds.
    void SetupColumns();
    // The record's list as this page shows it.
    PDTraysList DecodeStoredList() const;
    // The entry of row; null beyond the rows or without the list.
    PDTraysEntry* GetEntry(int row) const;
    // Writes the cells of row from its entry.
    void UpdateRowCells(int row);
    // Replaces all rows by copies of list's entries, keeping the selection.
    void FillRows(const PDTraysList& list);
    // Frees the rows' entries and removes the rows.
    void ClearRows();
    // Ends an open edit and puts a copy of every row's entry into list.
    void CollectRows(PDTraysList& list);
    // Writes list into the record; false, storing nothing, when it does not
    // fit into the field whole.
    bool StoreList(const PDTraysList& list);
    // Removes the selected rows; returns how many.
    int DeleteSelectedRows();
    void UpdateDeleteButtons();
    // Colours every row as storing would treat it, the row editedRow shown
    // as candidate when one is given.
    void ValidateRows(std::size_t editedRow = kNoRow, PDTraysEntry* candidate = nullptr);
    // Corrects the stored list for the body settings and the installed units.
    void CorrectStoredList();

    // ---- Edits ------------------------------------------------------------------
    // Finishes a change of entry (the entry of row): corrects it, makes the
    // other rows give way, stores the list and selects the row.
    void CommitEdit(PDTraysEntry& entry, TraysEntryChange change, int row, bool newRow);
    // The other rows take the punch kind of row's entry and give up the
    // pages it takes; rows left without pages go. Returns row's new index.
    int ApplyEntryToOtherRows(int row);

    // The in-place choice editors, filled for entry (the new-row line's new
    // entry, or row's).
    void FillTypeChoice(int row, const PDTraysEntry& entry, PDVChoice& editor);
    void FillTrayChoice(const PDTraysEntry& entry, PDVChoice& editor);
    void FillPaperNameChoice(const PDTraysEntry& entry, PDVChoice& editor);
    void FillSheetsChoice(const PDTraysEntry& entry, PDVChoice& editor);
    void FillPunchChoice(const PDTraysEntry& entry, PDVChoice& editor);
    void FillStapleChoice(const PDTraysEntry& entry, PDVChoice& editor);

    // ---- For the tests ------------------------------------------------------------
    PDVListCtrlEx* GetList() const { return list_; }
    PDVTextCtrl* GetChapterPagesText() const { return chapterPages_; }
    wxButton* GetDeleteSelectedButton() const { return deleteSelected_; }
    wxButton* GetDeleteAllButton() const { return deleteAll_; }
    bool IsStoring() const { return storing_; }
    int TypeColumn() const { return typeColumn_; }
    int PageColumn() const { return pageColumn_; }
    int TrayColumn() const { return trayColumn_; }
    int PaperNameColumn() const { return paperNameColumn_; }
    int SheetsColumn() const { return sheetsColumn_; }
    int PunchColumn() const { return punchColumn_; }
    int StapleColumn() const { return stapleColumn_; }
    int FinishStaplingColumn() const { return finishStaplingColumn_; }

    static constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);

    // Handlers (public: the language callback reaches them through the list).
    void OnLanguageChanged();

private:
    // Counts a span in which rows must not be rebuilt under the caller: a
    // paper-name query or a store inside it runs the listeners of the record.
    class BusyRows {
    public:
        explicit BusyRows(int& count) : count_(count) { ++count_; }
        ~BusyRows() { --count_; }
        BusyRows(const BusyRows&) = delete;
        BusyRows& operator=(const BusyRows&) = delete;

    private:
        int& count_;
    };

    void OnListKey(wxKeyEvent& event);
    void OnSelectionChanged(wxCommandEvent& event);
    void OnTextEdit(PDVListCtrlExEvent& event);
    void OnChoiceEdit(PDVListCtrlExEvent& event);
    void OnCheckToggled(PDVListCtrlExEvent& event);
    void OnDeleteSelected(wxCommandEvent& event);
    void OnDeleteAll(wxCommandEvent& event);
    static void OnChapterPagesChanged(wxEvtHandler* receiver, wxEvent& event, PDVCallbackData* data);
    void OnChapterPagesNotify(PDVCallbackData* data, uint32_t bits, uint32_t value);
    void OnInstalledUnitsChanged(PDVCallbackData* data, uint32_t bits, uint32_t value);
    void OnBodySettingsChanged(PDVCallbackData* data, uint32_t bits, uint32_t value);

    void BindChapterPages(PrinterDriverApp& app);
    // The column index members, in the order of the column table.
    using ColumnIndices = std::array<int*, 8>;
    ColumnIndices Columns();
    // Gives each column the value texts its cells can show.
    void SetColumnSamples();
    void BindList(PrinterDriverApp& app);
    // Deletes the selected rows and stores the list when any went.
    void DeleteSelectedAndStore();
    // The record's list in the rows, when this page is the one shown and is
    // not writing the list itself.
    void RefillWhenShown();
    bool IsReadOnly() const;
    void ApplyChoiceEdit(PDVListCtrlExEvent& event);

    PDVTextCtrl* chapterPages_ = nullptr;
    PDVListCtrlEx* list_ = nullptr;
    // Tab entries the tab image shift does not print: no row shows them,
    // and every store keeps them.
    PDTraysList hiddenEntries_;
    bool storing_ = false;
    int rowsBusy_ = 0;  // above 0 while rows are rebuilt or an edit is committed
    int pageColumn_ = -1;
    int typeColumn_ = -1;
    int trayColumn_ = -1;
    int paperNameColumn_ = -1;
    int sheetsColumn_ = -1;
    int punchColumn_ = -1;
    int stapleColumn_ = -1;
    int finishStaplingColumn_ = -1;
    wxButton* deleteSelected_ = nullptr;
    wxButton* deleteAll_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(TraysPPSPanel);
};
