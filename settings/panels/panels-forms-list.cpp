// The forms page's page-specific forms: a list of rows, each an archived
// job and the pages it is laid over, edited in place and written back to
// PageSpecificForms after every edit. A row's pages are its own: pages
// typed into one row leave the others, and while they are typed the rows
// that would lose pages show it in their colour.
#include <algorithm>
#include <vector>

#include <wx/settings.h>
#include <wx/utils.h>

#include "record/record-page-lists.h"
#include "settings/ui/ui-app.h"
#include "settings/ui/ui-validators.h"
#include "settings/ui/ui-window-utils.h"
#include "settings/controls/controls-choice.h"
#include "settings/controls/controls-list-ctrl.h"
#include "settings/panels/panels-forms-rules.h"
#include "settings/panels/panels-forms.h"
#include "settings/ui/ui-page-texts.h"

namespace {

// Text ids.
constexpr int32_t kTextFormsColumn = 327;
constexpr int32_t kTextPageNumberColumn = 542;
constexpr int32_t kTextNewRowHint = 451;

// The validator kind of a typed page list.
constexpr int kPagesValidator = 3;

// The colour of a row that would lose some of its pages.
const wxColour& OrangeRowColour() {
    static const wxColour orange(255, 128, 0);
    return orange;
}

wxColour NormalRowColour() { return wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW); }

const ArchiveJobInfo* RowJob(const PDVListCtrlEx& list, int row) {
    return static_cast<const ArchiveJobInfo*>(list.GetRowData(row));
}

PDPageRangeList ParsePages(const wxString& text) {
    PDPageRangeList pages;
    PDValidatePagesWxString(text, &pages, kPDNoPageLimit);
    return pages;
}

}  // namespace

// ---------------------------------------------------------------------------
// Setup, filling, storing and colouring.
// ---------------------------------------------------------------------------

void FormsPanel::BindFormList(PrinterDriverApp& app) {
    formList_ = static_cast<PDVListCtrlEx*>(
        FindChildWindow("FORMS_LIST_FORMSPERPAGESETTINGS", this, wxCLASSINFO(PDVListCtrlEx)));
    if (!formList_) return;
    formColumn_ = app.RegisterListCtrlColumn(formList_, kTextFormsColumn, 0);
    pagesColumn_ = app.RegisterListCtrlColumn(formList_, kTextPageNumberColumn, 0);
    formList_->SetColumnCellType(formColumn_, kListCellChoice);
    formList_->SetColumnCellType(pagesColumn_, kListCellText);
    formList_->SetColumnSortType(pagesColumn_, kListSortPages, nullptr);

    formList_->Bind(wxEVT_KEY_DOWN, &FormsPanel::OnListKeyDown, this);
    formList_->Bind(wxEVT_PDVLISTCTRLEX_CHOICE_EDIT_BEGIN, &FormsPanel::OnFormEditBegin, this);
    formList_->Bind(wxEVT_PDVLISTCTRLEX_CHOICE_EDIT_DONE, &FormsPanel::OnFormEditDone, this);
    formList_->Bind(wxEVT_PDVLISTCTRLEX_TEXT_EDIT_BEGIN, &FormsPanel::OnPagesEditBegin, this);
    formList_->Bind(wxEVT_PDVLISTCTRLEX_TEXT_EDIT_UPDATE, &FormsPanel::OnPagesEditUpdate, this);
    formList_->Bind(wxEVT_PDVLISTCTRLEX_TEXT_EDIT_CANCEL, &FormsPanel::OnPagesEditUpdate, this);
    formList_->Bind(wxEVT_PDVLISTCTRLEX_TEXT_EDIT_DONE, &FormsPanel::OnPagesEditDone, this);
    formList_->Bind(wxEVT_LEFT_DOWN, &FormsPanel::OnListLeftDown, this);
}

void FormsPanel::FillFormList() {
    PrinterDriverApp* app = GetApp();
    if (!formList_ || !app) return;
    bool hidden = false;
    {
        PDVListCtrlExUpdateLock lock(formList_);
        formList_->DeleteAllRows();

        // One row per stored entry whose job is listed and offered.
        const PDCoreData& record = app->CoreData();
        const uint32_t resolution = tCDResolution::In(record).Get();
        PDFormsList entries;
        if (PDDecodeToList(record.PageSpecificForms.bytes, tCDPageSpecificForms::kWidth, entries)) {
            for (const PDFormsEntry& entry : entries) {
                const ArchiveJobInfo* job = FindJob(entry.Data);
                if (!job) continue;
                if (!JobFitsFilter(job, resolution)) {
                    hidden = true;
                    continue;
                }
                const int row = formList_->AppendTextRow(job->name, const_cast<ArchiveJobInfo*>(job));
                formList_->SetCellText(row, formColumn_, job->name);
                formList_->SetCellText(row, pagesColumn_, PDRangesToWxString(entry.Pages));
            }
        }
        app->RegisterListCtrlText(formList_, kTextNewRowHint, kListNewRowChoiceDoubleClick);
        formList_->AutoSizeColumns();
    }

    // The record keeps only the rows shown (which drops unlisted jobs too).
    if (hidden)
        StoreFormList();
    else
        ColourFormRows();
    formList_->Resort();
}

bool FormsPanel::StoreFormList() {
    PrinterDriverApp* app = GetApp();
    if (!formList_ || !app) return false;
    formList_->EndEdit(kListEndDefault);

    PDFormsList entries;
    for (int row = 0; row < formList_->GetRowCount(false); ++row) {
        const ArchiveJobInfo* job = RowJob(*formList_, row);
        if (!job) continue;
        PDFormsEntry entry;
        entry.Data = job->id;
        entry.Pages = ParsePages(formList_->GetCellText(row, pagesColumn_));
        entries.push_back(entry);
    }

    // The record keeps its list rather than take a cut one.
    if (!FitsFormsField(entries)) return false;
    unsigned char field[tCDPageSpecificForms::kWidth] = {};
    PDEncodeFromList(entries, field, sizeof field, nullptr);
    app->SetFeature<tCDPageSpecificForms>(field);
    ColourFormRows();
    return true;
}

// An edit whose rows the record cannot hold is undone: a beep, and the rows
// as the record holds them.
void FormsPanel::RefuseEdit() {
    wxBell();
    FillFormList();
}

void FormsPanel::ColourFormRows() {
    PrinterDriverApp* app = GetApp();
    if (!formList_ || !app) return;
    const wxColour colour = IsStoredFormsListAccepted(app->CoreData()) ? NormalRowColour() : *wxRED;
    for (int row = 0; row < formList_->GetRowCount(false); ++row) formList_->SetRowColour(row, colour);
    formList_->Refresh();
}

uint32_t FormsPanel::RowJobNumber(int row) const {
    const ArchiveJobInfo* job = formList_ ? RowJob(*formList_, row) : nullptr;
    return job ? job->id : kNoArchiveJob;
}

// ---------------------------------------------------------------------------
// Mouse and keys.
// ---------------------------------------------------------------------------

// A press on a row shows its job.
void FormsPanel::OnListLeftDown(wxMouseEvent& event) {
    event.Skip();
    if (!formList_) return;
    const PDVListHit hit = formList_->HitTest(event.GetPosition());
    if (hit.row < 0 || hit.row >= formList_->GetRowCount(false) || hit.column < 0) return;
    ShowForm(RowJob(*formList_, hit.row), formList_);
}

// Delete removes the selected rows.
void FormsPanel::OnListKeyDown(wxKeyEvent& event) {
    event.Skip();
    if (!formList_ || event.GetKeyCode() != WXK_DELETE) return;
    std::vector<int> rows;
    formList_->GetSelectedRows(rows);
    std::sort(rows.begin(), rows.end());
    const int before = formList_->GetRowCount(false);
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        if (*row >= 0 && *row < formList_->GetRowCount(false)) formList_->DeleteRow(*row);
    if (formList_->GetRowCount(false) == before) return;
    StoreFormList();
    formList_->Refresh();
}

// ---------------------------------------------------------------------------
// A row's form.
// ---------------------------------------------------------------------------

bool FormsPanel::IsFormEdit(const PDVListCtrlExEvent& event) const {
    if (!formList_ || !event.GetChoice()) return false;
    return formList_->IsNewRow(event.GetRow()) || event.GetColumn() == formColumn_;
}

// The editor offers what a job choice offers, with the jobs of the other
// rows unavailable, so no job serves two rows.
void FormsPanel::OnFormEditBegin(PDVListCtrlExEvent& event) {
    event.Skip();
    if (!IsFormEdit(event)) return;
    wxChoice* editor = event.GetChoice();
    const int edited = event.GetRow();
    const bool newRow = formList_->IsNewRow(edited);
    editorChoice_ = editor;
    editorUnavailable_.clear();
    FillJobChoice(editor, newRow ? kNoArchiveJob : RowJobNumber(edited));

    for (int row = 0; row < formList_->GetRowCount(false); ++row) {
        const ArchiveJobInfo* used = row == edited ? nullptr : RowJob(*formList_, row);
        if (!used) continue;
        for (unsigned i = 0; i < editor->GetCount(); ++i) {
            auto* data = dynamic_cast<PDVChoiceItemData*>(editor->GetClientObject(i));
            if (!data || data->data != used) continue;
            if (auto* bound = dynamic_cast<PDVChoice*>(editor)) {
                bound->DisableValue(data->value);
                continue;
            }
            editorUnavailable_.push_back(data->value);
            editor->SetString(i, UnavailableItemText(data->text));
        }
    }
}

void FormsPanel::OnFormEditDone(PDVListCtrlExEvent& event) {
    event.Skip();
    if (!IsFormEdit(event)) return;
    wxChoice* editor = event.GetChoice();
    int row = event.GetRow();
    const bool newRow = formList_->IsNewRow(row);

    // An unavailable job (another row's) cannot be picked: nothing changes.
    const int selected = editor->GetSelection();
    const auto* item = selected >= 0 && editor->HasClientObjectData()
                           ? dynamic_cast<PDVChoiceItemData*>(editor->GetClientObject(static_cast<unsigned>(selected)))
                           : nullptr;
    if (item && IsItemUnavailable(editor, item->value)) return;
    const ArchiveJobInfo* job = GetChoiceSelectedJob(editor);

    // The row takes the job, or goes without one; the new-row line adds a
    // row for a job.
    if (newRow) {
        if (!job) return;
        row = formList_->AppendTextRow(wxString(), const_cast<ArchiveJobInfo*>(job));
    }
    if (job) {
        formList_->SetRowData(row, const_cast<ArchiveJobInfo*>(job));
        formList_->SetCellText(row, formColumn_, job->name);
    } else {
        formList_->DeleteRow(row);
    }
    if (formList_->GetRowCount(false) == 1) formList_->AutoSizeColumns();
    if (!StoreFormList()) {
        RefuseEdit();
        return;
    }

    formList_->SelectRow(row, kListSelect, true);
    formList_->ClearSortColumn();
    formList_->EnsureVisible(formList_->GetCurrentRow());
    if (newRow) formList_->ClickCell(row, pagesColumn_);
    ShowForm(job, editor);
}

// ---------------------------------------------------------------------------
// A row's pages.
// ---------------------------------------------------------------------------

bool FormsPanel::IsPagesEdit(const PDVListCtrlExEvent& event) const {
    return formList_ && event.GetTextCtrl() && !formList_->IsNewRow(event.GetRow()) &&
           event.GetRow() < formList_->GetRowCount(false) && event.GetColumn() == pagesColumn_;
}

void FormsPanel::OnPagesEditBegin(PDVListCtrlExEvent& event) {
    event.Skip();
    if (!IsPagesEdit(event)) return;
    wxTextCtrl* editor = event.GetTextCtrl();
    editor->SetValidator(GetTextValidator(kPagesValidator));
    editor->SetMaxLength(sPDLPageSpecificForms.maxLength);
    editor->SelectAll();
}

// While pages are typed (and when the typing is cancelled, from the row's
// pages as they stay), the visible rows show what they would lose.
void FormsPanel::OnPagesEditUpdate(PDVListCtrlExEvent& event) {
    event.Skip();
    if (!IsPagesEdit(event)) return;
    const bool typing = event.GetEventType() == wxEVT_PDVLISTCTRLEX_TEXT_EDIT_UPDATE;
    ColourRowsAgainst(event.GetRow(), typing ? event.GetTextCtrl()->GetValue()
                                             : formList_->GetCellText(event.GetRow(), pagesColumn_));
}

void FormsPanel::ColourRowsAgainst(int edited, const wxString& pages) {
    const PDPageRangeList editedPages = ParsePages(pages);
    const int last = std::min(formList_->GetLastVisibleRow(), formList_->GetRowCount(false) - 1);
    for (int row = std::max(formList_->GetFirstVisibleRow(), 0); row <= last; ++row) {
        if (row == edited) continue;
        switch (FormRowLossOf(ParsePages(formList_->GetCellText(row, pagesColumn_)), editedPages)) {
            case FormRowLoss::kAll: formList_->SetRowColour(row, *wxRED); break;
            case FormRowLoss::kSome: formList_->SetRowColour(row, OrangeRowColour()); break;
            case FormRowLoss::kNone: formList_->SetRowColour(row, NormalRowColour()); break;
        }
    }
    formList_->Refresh();
}

void FormsPanel::OnPagesEditDone(PDVListCtrlExEvent& event) {
    event.Skip();
    if (!IsPagesEdit(event)) return;
    int row = event.GetRow();
    {
        PDVListCtrlExUpdateLock lock(formList_);
        formList_->SetCellText(row, pagesColumn_,
                               PDValidatePagesWxString(event.GetTextCtrl()->GetValue(), nullptr, kPDNoPageLimit));
        formList_->SelectRow(row, kListSelect, true);
    }
    TakePagesOf(row);
    formList_->ClearSortColumn();
    if (!StoreFormList()) RefuseEdit();
}

// The other rows give up the pages of row edited; a row left without pages
// goes (and edited moves up when it stood above).
void FormsPanel::TakePagesOf(int& edited) {
    std::vector<PDPageRangeList> rows;
    for (int row = 0; row < formList_->GetRowCount(false); ++row)
        rows.push_back(ParsePages(formList_->GetCellText(row, pagesColumn_)));
    const std::vector<FormRowOutcome> outcomes = TakePagesFromOtherRows(rows, static_cast<std::size_t>(edited));
    const int original = edited;
    for (int row = static_cast<int>(outcomes.size()) - 1; row >= 0; --row) {
        if (outcomes[row].loss == FormRowLoss::kSome)
            formList_->SetCellText(row, pagesColumn_, PDRangesToWxString(outcomes[row].pages));
        if (outcomes[row].loss != FormRowLoss::kAll) continue;
        formList_->DeleteRow(row);
        if (row < original) --edited;
    }
}
