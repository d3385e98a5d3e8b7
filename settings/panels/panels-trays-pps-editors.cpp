// The page-specific trays page's in-place edits: the choice editors and
// what their choices, a typed page list and a ticked finish-stapling cell do
// to the entries.
#include <vector>

#include <wx/choice.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "settings/ui/ui-app.h"
#include "settings/ui/ui-validators.h"
#include "settings/controls/controls-choice.h"
#include "settings/controls/controls-device-choices.h"
#include "settings/controls/controls-list-ctrl.h"
#include "settings/panels/panels-trays-pps.h"
#include "settings/ui/ui-page-texts.h"

// ---- Local functions ------------------------------------------------------------------

namespace {

// Turns in-place edits of list cells into changes of the entries behind the rows, and then into a
// store of the whole list. A begin event fills the choice editor from the row's entry; a finished
// choice, typed pages or a toggled box writes one field and goes on to CommitEdit. CommitEdit
// corrects that entry, takes its pages away from the other rows and stores, or refills the rows
// from the record when the list does not fit. The rows own their entries as raw pointers, so a
// pointer to an entry is dead once its row is deleted or the rows are refilled.
bool IsHoleKind(uint8_t punch) { return punch >= ePDLPPSPunch_2holes && punch <= ePDLPPSPunch_GBCStreampunch; }

template <class T>
bool Contains(const std::vector<T>& values, int value) {
    for (const T& v : values)
        if (static_cast<int>(v) == value) return true;
    return false;
}

// Fills editor with one item per value of descriptor but the removed ones,
// each carrying its value and option key; a refused value is offered as
// unavailable. The item of current is selected.
void FillEditor(PDVChoice& editor, const PrinterDriverApp& app, const PDLFeature& descriptor, uint32_t current,
                const std::vector<uint8_t>& removed, const std::vector<uint8_t>& refused) {
    // The same editor may still hold the items of an earlier cell, so it is emptied before it is
    // filled.
    editor.Clear();
    for (uint32_t value = 0; value < descriptor.count; ++value) {
        if (Contains(removed, static_cast<int>(value))) continue;
        const wxString text = app.GetText(static_cast<int32_t>(descriptor.ValueText(value)));
        // The item's position can differ from its value because removed values are skipped: with
        // value 1 removed, value 2 becomes item 1. The selection below therefore uses the returned
        // position.
        const int item =
            editor.AppendItem(text, CreatePDVChoiceItemData(static_cast<int>(value), descriptor.Option(value), nullptr));
        // A refused value stays visible, but ApplyChoiceEdit drops it if it is picked.
        if (Contains(refused, static_cast<int>(value))) editor.DisableValue(static_cast<int>(value));
        if (value == current) editor.SetSelection(item);
    }
}

}  // namespace

// ---- Committing an edit ---------------------------------------------------------------

void TraysPPSPanel::CommitEdit(PDTraysEntry& entry, TraysEntryChange change, int row, bool newRow) {
    PrinterDriverApp* app = GetApp();
    if (!list_ || !app) return;
    // RefillWhenShown leaves the rows alone while rowsBusy_ is above zero, so a notification
    // during the commit cannot delete the entry that the reference points to.
    BusyRows busy(rowsBusy_);
    ::CorrectEntry(entry, change, app->CoreData(), app->OfferedUnits());
    UpdateRowCells(row);
    // Rows above this one may be deleted here, so the row number is taken anew from the result.
    row = ApplyEntryToOtherRows(row);
    if (newRow && list_->GetRowCount() == 1) list_->AutoSizeColumns();

    // An edit whose list the record cannot hold is undone: a beep, and the
    // rows as the record holds them (typed pages show their row red first)
    PDTraysList list;
    // The collected list also holds the entries hidden by the tab image shift, so they count
    // towards the room in the field.
    CollectRows(list);
    if (!StoreList(list)) {
        wxBell();
        // This deletes every row's entry, the edited one included, so neither entry nor row may be
        // used after it.
        FillRows(DecodeStoredList());
        return;
    }

    list_->SelectRow(row, kListSelect, true);
    list_->EnsureVisible(newRow ? list_->GetRowCount(true) - 1 : row);
    ValidateRows();
}

// Gives the edited entry precedence over the other rows and returns its row number after any
// deletions. With the edited entry in row 3 and rows 0 and 2 losing all their pages, deleting row
// 0 moves it to 2, deleting the former row 2 moves it to 1, and 1 is returned.
int TraysPPSPanel::ApplyEntryToOtherRows(int row) {
    const PDTraysEntry* own = GetEntry(row);
    if (!list_ || !own) return row;
    const PDTraysEntry edited = *own;

    // The loop has no step of its own: after a deletion the next row has moved to the same index
    // and must still be looked at.
    for (int other = 0; other < list_->GetRowCount();) {
        PDTraysEntry* entry = other == row ? nullptr : GetEntry(other);
        if (!entry) {
            ++other;
            continue;
        }

        // Every row that punches uses one punch kind
        const bool punchChanged = IsHoleKind(entry->Data.Punch) && IsHoleKind(edited.Data.Punch);
        // Both entries must punch for this to apply; a row without holes stays without them, and
        // an edited entry without holes changes no other row's punch.
        if (punchChanged) entry->Data.Punch = edited.Data.Punch;

        // The other row gives up the pages the edited one takes
        PDPageRangeList remainder;
        // Without a conflict the pages stay, yet the punch cell may still need its new text.
        if (::ConflictRemainder(edited, *entry, remainder)) {
            if (punchChanged) UpdateRowCells(other);
            ++other;
            continue;
        }
        // An empty remainder means that the edited entry took everything. If it claims 1-10 and
        // they cannot share, a row with 3-5 is deleted, while a row with 8-12 keeps 11-12.
        if (remainder.empty()) {
            delete entry;
            list_->SetRowData(other, nullptr);
            list_->DeleteRow(other);
            if (other < row) --row;
            continue;
        }
        entry->Pages = remainder;
        UpdateRowCells(other);
        ++other;
    }
    return row;
}

// ---- Choice editors -------------------------------------------------------------------

void TraysPPSPanel::FillTypeChoice(int row, const PDTraysEntry& entry, PDVChoice& editor) {
    const PrinterDriverApp* app = GetApp();
    // A tab entry keeps its type, so its editor is left unfilled; UpdateRowCells makes the cell
    // read-only as well.
    if (!app || entry.Data.PrintType == ePDLPPSPrintType_Tab) return;

    // One entry at most inserts before the first page
    std::vector<uint8_t> refused;
    // The row being edited is skipped, so an entry that already has this type can keep it.
    for (int other = 0; list_ && other < list_->GetRowCount(); ++other) {
        const PDTraysEntry* otherEntry = other == row ? nullptr : GetEntry(other);
        if (otherEntry && otherEntry->Data.PrintType == ePDLPPSPrintType_InsertBlankBeforeFstPage)
            refused = {ePDLPPSPrintType_InsertBlankBeforeFstPage};
    }
    // Tab is removed, so no entry can be turned into a tab sheet from this list.
    FillEditor(editor, *app, sPDLPPSPrintType, entry.Data.PrintType, {ePDLPPSPrintType_Tab}, refused);
}

void TraysPPSPanel::FillTrayChoice(const PDTraysEntry& entry, PDVChoice& editor) {
    PrinterDriverApp* app = GetApp();
    if (!app || entry.Data.PrintType == ePDLPPSPrintType_Tab) return;
    // Both calls append, so removed ends up with printer trays and inserter trays together.
    std::vector<uint8_t> removed;
    ::GetDisallowedTrays(app->OfferedUnits(), removed);
    ::GetDisallowedInserterTrays(app->OfferedUnits(), &removed);
    FillEditor(editor, *app, sPDLPPSSource, entry.Data.Source, removed, {});
}

void TraysPPSPanel::FillSheetsChoice(const PDTraysEntry& entry, PDVChoice& editor) {
    const PrinterDriverApp* app = GetApp();
    if (!app || entry.Data.PrintType == ePDLPPSPrintType_Tab) return;
    // Nothing is removed here: when the units rule out multiple sheets, SetupColumns hides the
    // whole column.
    FillEditor(editor, *app, sPDLPPSMultipleInsertions, entry.Data.MultipleInsertions, {}, {});
}

void TraysPPSPanel::FillPunchChoice(const PDTraysEntry& entry, PDVChoice& editor) {
    PrinterDriverApp* app = GetApp();
    if (!app) return;
    std::vector<uint8_t> removed;
    ::GetDisallowedPunches(app->OfferedUnits(), removed);
    FillEditor(editor, *app, sPDLPPSPunch, entry.Data.Punch, removed, {});
}

void TraysPPSPanel::FillStapleChoice(const PDTraysEntry& entry, PDVChoice& editor) {
    PrinterDriverApp* app = GetApp();
    if (!app) return;
    // The binding edge in the record matters as well as the units, so the values are worked out
    // afresh for each edit.
    std::vector<uint8_t> removed;
    ::GetDisallowedStaples(app->CoreData(), app->OfferedUnits(), removed);
    FillEditor(editor, *app, sPDLPPSStaple, entry.Data.Staple, removed, {});
}

// "No Setting", then the printer's paper names the user shows; the last
// item of the entry's name is selected.
void TraysPPSPanel::FillPaperNameChoice(const PDTraysEntry& entry, PDVChoice& editor) {
    PrinterDriverApp* app = GetApp();
    if (!app) return;
    editor.Clear();
    editor.AppendItem(app->GetText(static_cast<int32_t>(sPDLPPSPaperName.ValueText(0))),
                      CreatePDVChoiceItemData(0, sPDLPPSPaperName.Option(0), nullptr));
    // "No Setting" stays selected when the entry's name is empty, hidden or no longer among the
    // printer's names.
    editor.SetSelection(0);
    for (const DevicePaperName& paper : app->GetPaperNames()) {
        if (paper.hidden) continue;
        const wxString description = FormatPaperNameDescription(&paper, app);
        // The value is only the position in this editor. With names A, B (hidden) and C, C gets 2,
        // so ApplyChoiceEdit stores the item's key for this column and not its value.
        const int value = static_cast<int>(editor.GetCount());
        const int item = editor.AppendItem(wxString::FromUTF8(paper.name),
                                           CreatePDVChoiceItemData(value, paper.name, &description));
        if (entry.Data.PaperName == paper.name) editor.SetSelection(item);
    }
}

void TraysPPSPanel::OnChoiceEdit(PDVListCtrlExEvent& event) {
    event.Skip();
    auto* editor = dynamic_cast<PDVChoice*>(event.GetChoice());
    if (!list_ || event.GetEventObject() != list_ || !editor) return;
    // The handler is bound to the begin and done events alone, so whatever is not a begin is a
    // finished choice.
    if (event.GetEventType() != wxEVT_PDVLISTCTRLEX_CHOICE_EDIT_BEGIN) {
        ApplyChoiceEdit(event);
        return;
    }

    // Fill the editor for the row's entry, or a new one on the new-row line
    const int row = event.GetRow();
    const int column = event.GetColumn();
    const bool newRow = list_->IsNewRow(row);
    // Lends its default values to the editor only. No row or entry is made until a choice is
    // applied, so leaving the editor without one changes nothing.
    const PDTraysEntry fresh;
    const PDTraysEntry* entry = newRow ? nullptr : GetEntry(row);
    if (!entry) entry = &fresh;
    // The new-row line offers the types whichever column was clicked, and ApplyChoiceEdit reads
    // its choice as a type in the same way.
    if (newRow || column == typeColumn_)
        FillTypeChoice(row, *entry, *editor);
    else if (column == punchColumn_)
        FillPunchChoice(*entry, *editor);
    else if (column == trayColumn_)
        FillTrayChoice(*entry, *editor);
    else if (column == paperNameColumn_)
        FillPaperNameChoice(*entry, *editor);
    else if (column == sheetsColumn_)
        FillSheetsChoice(*entry, *editor);
    else if (column == stapleColumn_)
        FillStapleChoice(*entry, *editor);
}

void TraysPPSPanel::ApplyChoiceEdit(PDVListCtrlExEvent& event) {
    auto* editor = dynamic_cast<PDVChoice*>(event.GetChoice());
    const PDVChoiceItemData* item = editor ? editor->ItemData(editor->GetSelection()) : nullptr;
    // Tested before a row is made, so a missing or refused choice cannot leave an empty row
    // behind.
    if (!item || editor->IsValueDisabled(item->value)) return;

    // The new-row line makes a row; a row without an entry gets one
    int row = event.GetRow();
    const int column = event.GetColumn();
    const bool newRow = list_->IsNewRow(row);
    if (newRow) row = list_->AppendTextRow(wxString(), nullptr);
    PDTraysEntry* entry = GetEntry(row);
    if (!entry) {
        entry = new PDTraysEntry;
        // From here the row owns the entry; whoever deletes the row must free it first.
        list_->SetRowData(row, entry);
    }

    // The column names the field
    const auto value = static_cast<uint8_t>(item->value);
    TraysEntryChange change;
    if (newRow || column == typeColumn_) {
        entry->Data.PrintType = value;
        change = TraysEntryChange::Type;
    } else if (column == trayColumn_) {
        entry->Data.Source = value;
        change = TraysEntryChange::Tray;
    } else if (column == paperNameColumn_) {
        entry->Data.PaperName = item->key;
        change = TraysEntryChange::PaperName;
    } else if (column == sheetsColumn_) {
        entry->Data.MultipleInsertions = value;
        change = TraysEntryChange::Sheets;
    } else if (column == punchColumn_) {
        entry->Data.Punch = value;
        change = TraysEntryChange::Punch;
    } else if (column == stapleColumn_) {
        entry->Data.Staple = value;
        change = TraysEntryChange::Staple;
    } else {
        return;
    }
    PDVListCtrlExUpdateLock lock(list_);
    // The edit can put the rows out of their sorted order, so the list stops showing a sort
    // column.
    list_->ClearSortColumn();
    CommitEdit(*entry, change, row, newRow);
}

// ---- The page-number editor and the finish-stapling box --------------------------------

void TraysPPSPanel::OnTextEdit(PDVListCtrlExEvent& event) {
    event.Skip();
    wxTextCtrl* editor = event.GetTextCtrl();
    const int row = event.GetRow();
    PDTraysEntry* entry = GetEntry(row);
    if (!list_ || event.GetEventObject() != list_ || !editor || !entry || event.GetColumn() != pageColumn_)
        return;

    // A tab sheet stands at one page
    const uint32_t limit = entry->Data.PrintType == ePDLPPSPrintType_Tab ? 1 : kPDNoPageLimit;
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_PDVLISTCTRLEX_TEXT_EDIT_BEGIN) {
        editor->SetValidator(GetTextValidator(kTextValidatorPageRanges));
        editor->SelectAll();
    } else if (type == wxEVT_PDVLISTCTRLEX_TEXT_EDIT_UPDATE) {
        // Typing works on a copy: it only recolours the rows, and ValidateRows may correct the
        // candidate. The entry itself changes when the edit is done.
        PDTraysEntry candidate = *entry;
        PDValidatePagesWxString(editor->GetValue(), &candidate.Pages, limit);
        ValidateRows(static_cast<std::size_t>(row), &candidate);
    } else if (type == wxEVT_PDVLISTCTRLEX_TEXT_EDIT_CANCEL) {
        // Validating the entry against itself brings back the colours it had before the typing.
        PDTraysEntry unchanged = *entry;
        ValidateRows(static_cast<std::size_t>(row), &unchanged);
    } else if (type == wxEVT_PDVLISTCTRLEX_TEXT_EDIT_DONE) {
        PDValidatePagesWxString(editor->GetValue(), &entry->Pages, limit);
        PDVListCtrlExUpdateLock lock(list_);
        list_->ClearSortColumn();
        CommitEdit(*entry, TraysEntryChange::Pages, row, false);
    }
}

void TraysPPSPanel::OnCheckToggled(PDVListCtrlExEvent& event) {
    event.Skip();
    const int row = event.GetRow();
    PDTraysEntry* entry = GetEntry(row);
    // Choice and text edits carry an editor; a toggled box has none, which is one of the tests
    // that let only the finish-stapling cell through.
    if (!list_ || event.GetEventObject() != list_ || event.GetChoice() || event.GetTextCtrl() || !entry ||
        event.GetColumn() != finishStaplingColumn_)
        return;
    // The list has already changed the box, so the new state is read from the cell. CommitEdit
    // redraws it from the entry, which unticks it again if the rules do not allow it.
    entry->Data.FinishStapling = list_->IsCellChecked(row, finishStaplingColumn_) ? 1 : 0;
    CommitEdit(*entry, TraysEntryChange::Staple, row, false);
}
