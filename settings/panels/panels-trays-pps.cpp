// The page-specific trays page (see panels-trays-pps.h): binding, the rows
// and the stored list, deleting, the chapter pages and the listeners.
#include "settings/panels/panels-trays-pps.h"

#include <cstring>
#include <vector>

#include <wx/button.h>
#include <wx/settings.h>
#include <wx/statbox.h>

#include "settings/ui/ui-app.h"
#include "settings/ui/ui-validators.h"
#include "settings/ui/ui-window-utils.h"
#include "settings/panels/panels-find-and-bind.h"
#include "settings/controls/controls-list-ctrl.h"
#include "settings/controls/controls-text.h"
#include "settings/ui/ui-page-texts.h"

// Keeps a list control in step with the page-specific trays field of the record, and a text field
// in step with the chapter pages. Stored entries go through DecodeStoredList into FillRows, which
// gives each visible row its own heap entry; changes go back through CollectRows and StoreList,
// which writes the list as a whole. Entries kept out of sight wait in hiddenEntries_ and are added
// again on collecting, so the rows and that vector must come from the same list. Changes of body
// settings or units correct the stored list first and then refill the page if it is the active
// one. While storing_ or rowsBusy_ is set, such refills are held off, because they would delete
// entries still in use.
wxIMPLEMENT_DYNAMIC_CLASS(TraysPPSPanel, Base4Panels);

// ---- Local types and functions -------------------------------------------------------

namespace {

// Texts of the page.
constexpr int32_t kDeleteText = 546;
constexpr int32_t kClearAllText = 547;
constexpr int32_t kGroupText = 474;
constexpr int32_t kNewRowHint = 554;
constexpr int32_t kNoPaperNameText = 393;

// The chapter pages: at most 30, typed as "9999," each at the longest.
constexpr uint32_t kMaxChapterPages = 30;
// Size in bytes of the record's field, used for both reading and writing it.
constexpr unsigned long kChapterPagesWidth = tCDChapterPages::kWidth;

// When an optional column shows.
enum class ColumnShown { Always, Sheets, Punch, Staple };

// One column of the list, in the order of registration; values: the
// descriptor whose value texts its cells show (null: none).
struct ColumnSpec {
    int32_t title;
    int cellType;
    int sortType;
    ColumnShown shown;
    const PDLFeature* values;
};

// The order must match Columns(), because the two are paired by position. The assertion there
// checks only the number of columns: two swapped lines would still compile and give a column
// another one's title and editor.
constexpr ColumnSpec kColumns[] = {
    {117, kListCellChoice, kListSortText, ColumnShown::Always, &sPDLPPSPrintType},              // Type
    {542, kListCellText, kListSortPages, ColumnShown::Always, nullptr},                         // Page Number
    {543, kListCellChoice, kListSortText, ColumnShown::Always, &sPDLPPSSource},                 // Paper Tray
    {392, kListCellChoice, kListSortText, ColumnShown::Always, &sPDLPPSPaperName},              // Paper Name
    {544, kListCellChoice, kListSortNumeric, ColumnShown::Sheets, &sPDLPPSMultipleInsertions},  // Number of Sheets
    {41, kListCellChoice, kListSortText, ColumnShown::Punch, &sPDLPPSPunch},                    // Punch
    {36, kListCellChoice, kListSortText, ColumnShown::Staple, &sPDLPPSStaple},                  // Staple
    {545, kListCellCheck, kListSortText, ColumnShown::Staple, nullptr},                         // Finish Stapling
};

// The text of value in descriptor; a value outside it takes the default's.
wxString ValueText(const PrinterDriverApp& app, const PDLFeature& descriptor, uint32_t value) {
    // Only the low byte of defaultIndex is used as the position of the default. With a count of 5,
    // a stored 9 shows the default's text instead of reading past the values.
    const uint32_t shown = value < descriptor.count ? value : (descriptor.defaultIndex & 0xFF);
    return app.GetText(static_cast<int32_t>(descriptor.ValueText(shown)));
}

// The page that owns window (the list the language callback names).
TraysPPSPanel* OwningPanel(wxWindow* window) {
    // The search starts with window itself and goes up through its parents; null means that no
    // such page lies above it.
    for (; window; window = window->GetParent())
        if (auto* panel = dynamic_cast<TraysPPSPanel*>(window)) return panel;
    return nullptr;
}

void OnListLanguage(void* target, const wxString& /*text*/, PDVCallbackData* /*data*/) {
    // The callback is a plain function that receives only the list, so the page is looked up at
    // each call.
    if (TraysPPSPanel* panel = OwningPanel(static_cast<wxWindow*>(target))) panel->OnLanguageChanged();
}

wxColour RowColour(TraysRowState state) {
    const TraysRowColour colour = TraysRowColourOf(state);
    // Asked for at each call, so a change of the system colours shows at the next validation.
    if (colour.windowColour) return wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    return wxColour(colour.red, colour.green, colour.blue);
}

}  // namespace

// ---- The page -------------------------------------------------------------------------

TraysPPSPanel::~TraysPPSPanel() { ClearRows(); }

const wxString& TraysPPSPanel::GetPrefix() const {
    // Static because a reference to it is returned.
    static const wxString prefix = "TRAYSPPS";
    return prefix;
}

bool TraysPPSPanel::IsReadOnly() const {
    const PrinterDriverApp* app = GetApp();
    return app && app->IsReadOnly();
}

void TraysPPSPanel::BindControls(PrinterDriverApp& app) {
    Base4Panels::BindControls(app);
    PDCoreData& record = app.CoreData();

    // Chapter mode and pages
    BindChapterPages(app);
    FindAndBindCheckBox<tCDChapterMode>();

    // The list and its columns
    list_ = static_cast<PDVListCtrlEx*>(
        FindChildWindow(MakeControlName("PAGES", "LIST"), this, wxCLASSINFO(PDVListCtrlEx)));
    // Must come before the first FillRows: cell and sort kinds are set only while the list has no
    // rows, and UpdateRowCells needs the column indices.
    SetupColumns();

    // Listeners of the installed units and of the body settings
    const PDInstallableOptions& units = app.InstalledUnits();
    app.AddGroupListener({&units.PaperSources, &units.MultiFolder, &units.Stacker, &units.SaddleStitcher,
                          &units.Binder, &units.Stapler, &units.MultiHolePunch, &units.PostInserter},
                         ListenerCallback{this, nullptr,
                                          &ListenerMember<TraysPPSPanel, &TraysPPSPanel::OnInstalledUnitsChanged>,
                                          nullptr});
    // These are body settings that can rule out an entry's finishing, tray or sheets, or that the
    // rows are checked against, so a change of one may call for a corrected list.
    app.AddGroupListener({&record.Fold, &record.Stitch, &record.Trim, &record.FrontCoverTray, &record.Nto1,
                          &record.Collate, &record.Punch, &record.Binding, &record.OutputBin, &record.FoldDirection},
                         ListenerCallback{this, nullptr,
                                          &ListenerMember<TraysPPSPanel, &TraysPPSPanel::OnBodySettingsChanged>,
                                          nullptr});

    BindList(app);

    // Buttons and box
    deleteSelected_ = static_cast<wxButton*>(
        FindChildWindow(MakeControlName("DELETESELECTEDPPS", "BTN"), this, wxCLASSINFO(wxButton)));
    deleteAll_ =
        static_cast<wxButton*>(FindChildWindow(MakeControlName("DELETEALLPPS", "BTN"), this, wxCLASSINFO(wxButton)));
    // Either button may be missing from the window; it is then left unbound.
    if (deleteSelected_) {
        app.RegisterLabel(deleteSelected_, kDeleteText);
        deleteSelected_->Bind(wxEVT_BUTTON, &TraysPPSPanel::OnDeleteSelected, this);
    }
    if (deleteAll_) {
        app.RegisterLabel(deleteAll_, kClearAllText);
        deleteAll_->Bind(wxEVT_BUTTON, &TraysPPSPanel::OnDeleteAll, this);
    }
    app.RegisterLabel(FindChildWindow(MakeControlName("PAGESPECIFICOPTIONS", "GRP"), this), kGroupText);

    // The new-row line, the language and the rows
    if (list_ && !IsReadOnly()) app.RegisterListCtrlText(list_, kNewRowHint, kListNewRowChoiceDoubleClick);
    if (list_) app.RegisterTextCallback(TextCallback{list_, &OnListLanguage, nullptr, nullptr}, false, 0);
    // The rows come last, when the columns, their indices and the handlers are in place; the
    // sizing after it can then take their texts into account.
    FillRows(DecodeStoredList());
    if (list_) list_->AutoSizeColumns();
    UpdateDeleteButtons();
}

void TraysPPSPanel::BindChapterPages(PrinterDriverApp& app) {
    PDCoreData& record = app.CoreData();
    chapterPages_ = static_cast<PDVTextCtrl*>(
        FindChildWindow(MakeControlName("CHAPTERPAGES", "TXT"), this, wxCLASSINFO(PDVTextCtrl)));
    if (chapterPages_) {
        chapterPages_->SetValidator(GetTextValidator(kTextValidatorPageRanges));
        // Five characters for each of 30 pages give room for 150.
        chapterPages_->SetMaxLength((std::strlen("9999") + std::strlen(",")) * kMaxChapterPages);
        PDPageRangeList pages;
        unsigned long position = 0;
        PDReadRangeFromBuffer(record.ChapterPages.bytes, kChapterPagesWidth, position, pages);
        // Set before the change handler is connected, so filling the field does not write the
        // pages back to the record.
        chapterPages_->SetValue(PDRangesToWxString(pages), false);
        chapterPages_->ConnectChanged(&TraysPPSPanel::OnChapterPagesChanged, nullptr, this);
    }
    // Registered even when the text field is missing; OnChapterPagesNotify tests for that itself.
    app.AddFieldListener(&record.ChapterPages,
                         ListenerCallback{this, nullptr,
                                          &ListenerMember<TraysPPSPanel, &TraysPPSPanel::OnChapterPagesNotify>,
                                          nullptr});
}

void TraysPPSPanel::BindList(PrinterDriverApp& /*app*/) {
    if (!list_) return;
    list_->Bind(wxEVT_KEY_DOWN, &TraysPPSPanel::OnListKey, this);
    list_->Bind(wxEVT_PDVLISTCTRLEX_SELECTION_CHANGED, &TraysPPSPanel::OnSelectionChanged, this);
    using ListEventType = wxEventTypeTag<PDVListCtrlExEvent>;
    // One handler takes all four stages of a text edit and tells them apart by event type.
    for (const ListEventType& type : {wxEVT_PDVLISTCTRLEX_TEXT_EDIT_BEGIN, wxEVT_PDVLISTCTRLEX_TEXT_EDIT_UPDATE,
                             wxEVT_PDVLISTCTRLEX_TEXT_EDIT_CANCEL, wxEVT_PDVLISTCTRLEX_TEXT_EDIT_DONE})
        list_->Bind(type, &TraysPPSPanel::OnTextEdit, this);
    for (const ListEventType& type : {wxEVT_PDVLISTCTRLEX_CHOICE_EDIT_BEGIN, wxEVT_PDVLISTCTRLEX_CHOICE_EDIT_DONE})
        list_->Bind(type, &TraysPPSPanel::OnChoiceEdit, this);
    list_->Bind(wxEVT_PDVLISTCTRLEX_CHECK_TOGGLED, &TraysPPSPanel::OnCheckToggled, this);
}

void TraysPPSPanel::OnShowPanel() {
    Base4Panels::OnShowPanel();
    PrinterDriverApp* app = GetApp();
    if (!list_ || !app) return;
    // FillRows puts the old selection back, so where per-page settings are not allowed it is
    // dropped beforehand.
    if (!ArePerPageSettingsGenerallyAllowed(app->CoreData()) && list_->GetRowCount() > 0)
        list_->SelectRange(0, list_->GetRowCount() - 1, kListDeselect);
    // Refills are skipped while another page is active, so the rows may be out of date when this
    // one is shown.
    FillRows(DecodeStoredList());
    if (!IsReadOnly()) return;
    // Has to follow FillRows, because UpdateRowCells makes cells editable again for every row it
    // draws.
    for (int row = 0; row < list_->GetRowCount(); ++row)
        for (int column = 0; column < list_->GetColumnCount(); ++column)
            list_->SetCellEditable(row, column, kListEditReadOnly);
}

void TraysPPSPanel::RefreshControls() {
    Base4Panels::RefreshControls();
    if (!list_) return;
    PDVListCtrlExUpdateLock lock(list_);
    // The record may now hold quite different entries, and FillRows restores the selection by row
    // number, so the old one is dropped first.
    if (list_->GetRowCount() > 0) list_->SelectRange(0, list_->GetRowCount() - 1, kListDeselect);
    // Noted before the refill: only a list that goes from empty to filled is resized, and one that
    // had rows keeps its column widths.
    const bool wasEmpty = list_->GetRowCount() == 0;
    FillRows(DecodeStoredList());
    if (wasEmpty) list_->AutoSizeColumns();
}

void TraysPPSPanel::OnDialogEnd() {
    Base4Panels::OnDialogEnd();
    // Frees the entries when the dialog ends, which leaves none for the destructor's ClearRows to
    // free.
    ClearRows();
}

// ---- Columns and rows -----------------------------------------------------------------

void TraysPPSPanel::SetupColumns() {
    // Runs at binding and again on each notification about the units. Columns are registered once,
    // and later calls only show, hide or enable them.
    PrinterDriverApp* app = GetApp();
    if (!list_ || !app) return;
    const PDInstallableOptions& units = app->OfferedUnits();
    const bool punch = ::IsPunchAvailable(units);
    const bool staple = ::IsStapleAvailable(units);
    const bool sheets = ::AreMultipleInsertionsAvailable(units);
    const ColumnIndices indices = Columns();

    // Register what is missing; the optional columns follow the units
    for (std::size_t i = 0; i < std::size(kColumns); ++i) {
        // A reference to the member behind the column, so the index assigned on the next line is
        // what the other methods read.
        int& index = *indices[i];
        if (index == -1) index = app->RegisterListCtrlColumn(list_, kColumns[i].title, 0);
        switch (kColumns[i].shown) {
            case ColumnShown::Always:
                break;
            case ColumnShown::Sheets:
                // An optional column is hidden and not removed, so the stored indices of the
                // others stay valid.
                list_->ShowColumn(index, sheets);
                break;
            case ColumnShown::Punch:
                list_->ShowColumn(index, punch);
                break;
            case ColumnShown::Staple:
                list_->ShowColumn(index, staple);
                break;
        }
    }
    // Finish stapling needs a staple in the body settings; UpdateRowCells applies the same rule to
    // the single cells.
    list_->EnableColumn(finishStaplingColumn_, app->CoreData().Staple.Get() != ePDLStaple_None);
    SetColumnSamples();

    // Editors and sort kinds, while no row holds cells of the old kinds
    if (list_->GetRowCount() > 0) return;
    for (std::size_t i = 0; i < std::size(kColumns); ++i) {
        list_->SetColumnCellType(*indices[i], kColumns[i].cellType);
        list_->SetColumnSortType(*indices[i], kColumns[i].sortType, nullptr);
    }
}

TraysPPSPanel::ColumnIndices TraysPPSPanel::Columns() {
    static_assert(std::size(kColumns) == std::tuple_size_v<ColumnIndices>, "one index member per column");
    // Pointers and not values, so that SetupColumns can fill in the members through the result.
    return {&typeColumn_,   &pageColumn_,  &trayColumn_,   &paperNameColumn_,
            &sheetsColumn_, &punchColumn_, &stapleColumn_, &finishStaplingColumn_};
}

// Every value text a column can show, in the current language, so that the
// columns of the empty list already have room for the first rows.
void TraysPPSPanel::SetColumnSamples() {
    const PrinterDriverApp* app = GetApp();
    if (!list_ || !app) return;
    const ColumnIndices indices = Columns();
    for (std::size_t i = 0; i < std::size(kColumns); ++i) {
        std::vector<wxString> samples;
        // Page numbers and finish stapling have no descriptor and get an empty sample list. For
        // paper names only the descriptor's own values count, not the printer's names.
        if (const PDLFeature* values = kColumns[i].values)
            for (uint32_t value = 0; value < values->count; ++value) samples.push_back(ValueText(*app, *values, value));
        list_->SetColumnSampleTexts(*indices[i], samples);
    }
}

PDTraysList TraysPPSPanel::DecodeStoredList() const {
    const PrinterDriverApp* app = GetApp();
    return app ? ::DecodeStoredList(app->CoreData()) : PDTraysList();
}

PDTraysEntry* TraysPPSPanel::GetEntry(int row) const {
    // Row numbers from events are passed in unchecked, so one outside the rows gives null. A row
    // without an entry gives null as well, and callers must expect both.
    if (!list_ || row < 0 || row >= list_->GetRowCount()) return nullptr;
    return static_cast<PDTraysEntry*>(list_->GetRowData(row));
}

void TraysPPSPanel::UpdateRowCells(int row) {
    // Redraws a whole row from its entry and the body settings, and sets which cells can be
    // edited. A caller that wants cells locked for another reason has to lock them afterwards.
    const PDTraysEntry* entry = GetEntry(row);
    PrinterDriverApp* app = GetApp();
    if (!entry || !app) return;
    const PDTrayData& data = entry->Data;
    const PDCoreData& record = app->CoreData();
    const bool tab = data.PrintType == ePDLPPSPrintType_Tab;
    const int tabLocked = tab ? kListEditReadOnly : kListEditEditable;

    // Type, tray and sheets: a tab sheet's come from the tab settings
    list_->SetCellText(row, typeColumn_, ValueText(*app, sPDLPPSPrintType, data.PrintType));
    list_->SetCellEditable(row, typeColumn_, tabLocked);
    // The entry's own Source is not shown for a tab sheet: type 1 takes its tray from Tab2Tray,
    // any other tab type from Tab1Tray.
    if (tab && data.TabSub.TabType == 1)
        list_->SetCellText(row, trayColumn_, ValueText(*app, sPDLTab2Tray, record.Tab2Tray.Get()));
    else if (tab)
        list_->SetCellText(row, trayColumn_, ValueText(*app, sPDLTab1Tray, record.Tab1Tray.Get()));
    else
        list_->SetCellText(row, trayColumn_, ValueText(*app, sPDLPPSSource, data.Source));
    list_->SetCellEditable(row, trayColumn_, tabLocked);
    list_->SetCellText(row, sheetsColumn_,
                       tab ? wxString() : ValueText(*app, sPDLPPSMultipleInsertions, data.MultipleInsertions));
    list_->SetCellEditable(row, sheetsColumn_, tabLocked);

    // Finishing
    list_->SetCellText(row, punchColumn_, ValueText(*app, sPDLPPSPunch, data.Punch));
    list_->SetCellText(row, stapleColumn_, ValueText(*app, sPDLPPSStaple, data.Staple));
    // Only an exact 1 counts as ticked.
    list_->SetCellChecked(row, finishStaplingColumn_, data.FinishStapling == 1);
    list_->SetCellEditable(row, finishStaplingColumn_,
                           record.Staple.Get() == ePDLStaple_None ? kListEditReadOnly : kListEditEditable);

    // Paper name: only a name the printer offers and the user shows
    wxString paper = app->GetText(kNoPaperNameText);
    // A name that is hidden or gone shows as no paper name, but the entry keeps it, and it is
    // stored again unchanged.
    if (!data.PaperName.empty())
        for (const DevicePaperName& name : app->GetPaperNames())
            if (!name.hidden && data.PaperName == name.name) paper = wxString::FromUTF8(name.name);
    list_->SetCellText(row, paperNameColumn_, paper);

    // Pages: none for the sheets before the first page
    list_->SetCellText(row, pageColumn_, PDRangesToWxString(entry->Pages));
    list_->SetCellEditable(row, pageColumn_,
                           data.PrintType == ePDLPPSPrintType_InsertBlankBeforeFstPage ? kListEditReadOnly
                                                                                       : kListEditEditable);
}

// Replaces all rows by those of list and gives them their colours. The selection is kept by row
// number and not by entry, so callers that load unrelated entries clear it first.
void TraysPPSPanel::FillRows(const PDTraysList& list) {
    if (!list_) return;
    // An open editor belongs to a row that is about to go, so it is closed before anything is
    // removed.
    list_->EndEdit(kListEndDefault);
    PDVListCtrlExUpdateLock lock(list_);
    // Keeps a listener from starting a second refill while this one is under way.
    BusyRows busy(rowsBusy_);

    // The selection, to be put back on the rows that take its place
    std::vector<int> selected;
    list_->GetSelectedRows(selected);
    const int current = list_->GetCurrentRow();
    const int anchor = list_->GetAnchorRow();

    // The tab entries the tab image shift does not print stay out of sight,
    // and are stored again with the rows
    ClearRows();
    // Rows and hidden entries are both rebuilt from list; entries left over from the last fill
    // would be stored twice.
    hiddenEntries_.clear();
    const PrinterDriverApp* app = GetApp();
    const bool shifted = app && app->CoreData().TabImageShift.Get() == ePDLTabImageShift_True;
    for (const PDTraysEntry& entry : list) {
        // The shift is tried on a copy because the call may change its argument. Both the hidden
        // entry and the row's entry are copies of the stored one, so storing them back does not
        // write the shift into the record.
        PDTraysEntry shown = entry;
        if (shifted && PDApplyTabImageShift(shown)) {
            hiddenEntries_.push_back(entry);
            continue;
        }
        // The new row owns this copy and gets its texts only from UpdateRowCells, which finds the
        // entry through the row.
        UpdateRowCells(list_->AppendTextRow(wxString(), new PDTraysEntry(entry)));
    }
    UpdateDeleteButtons();
    ValidateRows();

    // Sorting can move rows, so it comes before the current row and the selection are set.
    list_->Resort(&selected);
    // The new list may be shorter: when five rows become three, a former row 4 is not set again.
    if (anchor >= 0 && anchor < list_->GetRowCount()) list_->SetCurrentRow(anchor, true);
    if (current >= 0 && current < list_->GetRowCount()) list_->SetCurrentRow(current, false);
    for (int row : selected) list_->SelectRow(row, kListSelect, false);
}

// Frees the entries before the rows go, since deleting a row does not free what its pointer refers
// to. hiddenEntries_ is not touched.
void TraysPPSPanel::ClearRows() {
    if (!list_) return;
    for (int row = 0; row < list_->GetRowCount(); ++row) {
        delete GetEntry(row);
        list_->SetRowData(row, nullptr);
    }
    list_->DeleteAllRows();
}

void TraysPPSPanel::CollectRows(PDTraysList& list) {
    list.clear();
    if (!list_) return;
    // Ending an edit can still change an entry or delete rows, so it happens before the rows are
    // walked.
    list_->EndEdit(kListEndDefault);
    for (int row = 0; row < list_->GetRowCount(); ++row)
        if (const PDTraysEntry* entry = GetEntry(row)) list.push_back(*entry);
    // Hidden entries go to the end of the list, so a store can move them behind entries they used
    // to precede.
    list.insert(list.end(), hiddenEntries_.begin(), hiddenEntries_.end());
}

// Storing may nest: the setter's listeners correct and store again. The
// record keeps its list rather than take a cut one.
bool TraysPPSPanel::StoreList(const PDTraysList& list) {
    PrinterDriverApp* app = GetApp();
    // On false nothing has been written and no listener has run. CommitEdit relies on this to
    // restore the rows from the record.
    if (!app || !FitsTraysField(list)) return false;
    // The earlier value is put back and not simply false: after a nested store the outer one is
    // still under way and must keep its mark.
    const bool wasStoring = storing_;
    storing_ = true;
    // Zeroed over the whole width, so no stray bytes follow the last entry when the list is
    // shorter than the field.
    std::vector<unsigned char> buffer(tCDPageSpecificTrays::kWidth, 0);
    PDEncodeFromList(list, buffer.data(), tCDPageSpecificTrays::kWidth, nullptr);
    app->SetFeature<tCDPageSpecificTrays>(buffer.data());
    storing_ = wasStoring;
    return true;
}

int TraysPPSPanel::DeleteSelectedRows() {
    if (!list_) return 0;
    int count = 0;
    // Goes from the last row up, so a deletion does not shift rows still to be visited: with rows
    // 1 and 3 selected, removing 3 leaves 1 where it was. The record is not touched; storing is
    // left to the caller.
    for (int row = list_->GetRowCount() - 1; row >= 0; --row) {
        if (!list_->IsRowSelected(row)) continue;
        delete GetEntry(row);
        list_->SetRowData(row, nullptr);
        list_->DeleteRow(row);
        ++count;
    }
    if (count > 0) ValidateRows();
    return count;
}

void TraysPPSPanel::UpdateDeleteButtons() {
    if (!list_) return;
    const bool editable = !IsReadOnly();
    // Both buttons depend on rows and selection, so this has to run after whatever changes either
    // of them.
    SetWindowEnabled(deleteSelected_, editable && list_->GetSelectedCount() > 0);
    SetWindowEnabled(deleteAll_, editable && list_->GetRowCount() > 0);
}

void TraysPPSPanel::ValidateRows(std::size_t editedRow, PDTraysEntry* candidate) {
    PrinterDriverApp* app = GetApp();
    if (!list_ || !app) return;
    // A row without an entry is passed as null, which keeps positions in rows equal to row numbers
    // in the list.
    std::vector<const PDTraysEntry*> rows;
    for (int row = 0; row < list_->GetRowCount(); ++row) rows.push_back(GetEntry(row));
    // Only colours come from this: neither the record nor the rows' entries change, although the
    // candidate may be corrected on the way.
    const std::vector<TraysRowState> states =
        ::ValidateRows(app->CoreData(), app->OfferedUnits(), rows, editedRow, candidate);
    for (std::size_t row = 0; row < states.size(); ++row)
        list_->SetRowColour(static_cast<int>(row), RowColour(states[row]));
    list_->Refresh();
}

void TraysPPSPanel::CorrectStoredList() {
    PrinterDriverApp* app = GetApp();
    // While the body settings allow no per-page settings the stored list is left alone, so its
    // entries are still there when they are allowed again.
    if (!app || !ArePerPageSettingsGenerallyAllowed(app->CoreData())) return;
    PDTraysList list;
    const bool changed = ::CorrectStoredList(app->CoreData(), app->OfferedUnits(), list);
    ValidateRows();
    // Written only after a real change, so an unchanged list sets off no further notifications.
    // The rows still show the old entries at this point, and the listeners that call this refill
    // them next.
    if (changed) StoreList(list);
}

// ---- Deleting -------------------------------------------------------------------------

void TraysPPSPanel::DeleteSelectedAndStore() {
    if (!list_ || IsReadOnly()) return;
    PDVListCtrlExUpdateLock lock(list_);
    // Without a selected row nothing is stored, so pressing the delete key then leaves the record
    // as it is.
    if (DeleteSelectedRows() > 0) {
        PDTraysList list;
        CollectRows(list);
        StoreList(list);
    }
    UpdateDeleteButtons();
}

void TraysPPSPanel::OnListKey(wxKeyEvent& event) {
    // Skipped first, so the list still gets the key for its own handling.
    event.Skip();
    if (event.GetKeyCode() == WXK_DELETE) DeleteSelectedAndStore();
}

void TraysPPSPanel::OnDeleteSelected(wxCommandEvent& event) {
    event.Skip();
    DeleteSelectedAndStore();
}

void TraysPPSPanel::OnDeleteAll(wxCommandEvent& event) {
    event.Skip();
    if (!list_ || IsReadOnly()) return;
    PDVListCtrlExUpdateLock lock(list_);
    ClearRows();
    PDTraysList list;
    // The rows are gone, but the hidden tab entries are collected and stay in the stored list.
    CollectRows(list);
    StoreList(list);
    UpdateDeleteButtons();
}

void TraysPPSPanel::OnSelectionChanged(wxCommandEvent& event) {
    event.Skip();
    UpdateDeleteButtons();
}

// ---- Chapter pages --------------------------------------------------------------------

void TraysPPSPanel::OnChapterPagesChanged(wxEvtHandler* receiver, wxEvent& event, PDVCallbackData* /*data*/) {
    event.Skip();
    // The handler gets the page as the receiver that was given to ConnectChanged, and does nothing
    // if that is some other object.
    auto* panel = dynamic_cast<TraysPPSPanel*>(receiver);
    if (!panel || !panel->chapterPages_ || !panel->GetApp()) return;
    // The text goes through the validator's filter before it is parsed, so characters the field
    // does not accept do not reach the page parser.
    const wxString typed = ApplyValidatorFilter(panel->chapterPages_->GetValue(), panel->chapterPages_->GetValidator());
    PDPageRangeList pages;
    // Uses the same limit of 30 pages that sets the field's maximum length.
    PDValidatePagesWxString(typed, &pages, kMaxChapterPages);
    // Starts zeroed and spans the whole field, so pages from a longer earlier list do not survive
    // behind a shorter one.
    unsigned char buffer[kChapterPagesWidth] = {};
    unsigned long position = 0;
    PDWriteRangeToBuffer(pages, buffer, kChapterPagesWidth, position);
    panel->GetApp()->SetFeature<tCDChapterPages>(buffer);
}

void TraysPPSPanel::OnChapterPagesNotify(PDVCallbackData* /*data*/, uint32_t bits, uint32_t /*value*/) {
    const PrinterDriverApp* app = GetApp();
    if (!chapterPages_ || !app) return;
    // The whole of bits is compared, so a notification that combines several of these matches no
    // case; the group listeners test the single changed bit instead.
    switch (bits) {
        case kSettingChanged: {
            PDPageRangeList pages;
            unsigned long position = 0;
            PDReadRangeFromBuffer(app->CoreData().ChapterPages.bytes, kChapterPagesWidth, position, pages);
            const wxString text = PDRangesToWxString(pages);
            // While the user types, the field has the focus and the change comes from its own
            // text; rewriting it would replace something half typed, such as "3,". Equal text is
            // not set again either.
            if (wxWindow::FindFocus() != chapterPages_ && text != chapterPages_->GetValue())
                chapterPages_->ChangeValueChecked(text, false);
            return;
        }
        // A change to the one value and a change to the feature as a whole are treated alike, here
        // and in the cases below.
        case kSettingValueDisabled:
        case kSettingFeatureDisabled:
            SetWindowEnabled(chapterPages_, false);
            return;
        case kSettingValueEnabled:
        case kSettingFeatureEnabled:
            SetWindowEnabled(chapterPages_, true);
            return;
        case kSettingValueShown:
        case kSettingFeatureShown:
        case kSettingValueHidden:
        case kSettingFeatureHidden: {
            const bool show = bits == kSettingValueShown || bits == kSettingFeatureShown;
            // The layout is redone only when the visibility really changes.
            if (chapterPages_->IsShown() == show) return;
            chapterPages_->Show(show);
            RelayoutWindow(chapterPages_);
            return;
        }
        default:
            return;
    }
}

// ---- Listeners of the record ------------------------------------------------------------

void TraysPPSPanel::RefillWhenShown() {
    // A refill is skipped during a store or an edit, whose rows are still in use, and while
    // another page is active. For the latter, OnShowPanel catches up later.
    if (storing_ || rowsBusy_ > 0 || !GetOwner() || GetOwner()->GetActivePanel() != this) return;
    FillRows(DecodeStoredList());
}

// Every notification pass reaches the group listeners; only a change of a
// body setting or a unit corrects the list: a record merely shown keeps it.
void TraysPPSPanel::OnBodySettingsChanged(PDVCallbackData* /*data*/, uint32_t bits, uint32_t /*value*/) {
    // Correcting comes before refilling, so the rows show the corrected list. The refill runs
    // without a change too, since cells such as a tab sheet's tray are drawn from body settings.
    if (bits & kSettingChanged) CorrectStoredList();
    RefillWhenShown();
}

void TraysPPSPanel::OnInstalledUnitsChanged(PDVCallbackData* /*data*/, uint32_t bits, uint32_t /*value*/) {
    // Done first and for any notification, so columns that the units rule out are hidden before
    // the rows are drawn again.
    SetupColumns();
    if (bits & kSettingChanged) CorrectStoredList();
    RefillWhenShown();
}

void TraysPPSPanel::OnLanguageChanged() {
    if (!list_) return;
    PDVListCtrlExUpdateLock lock(list_);
    ClearRows();
    // Cell texts are fixed when a row is drawn, so a new language needs new rows. The samples
    // follow, and the sizing comes last because it depends on both.
    FillRows(DecodeStoredList());
    SetColumnSamples();
    list_->AutoSizeColumns();
}
