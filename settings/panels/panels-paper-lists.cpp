// The paper page's two lists, the printer's paper names shown or hidden,
// and the adding of a custom size.
#include "settings/panels/panels-paper.h"

#include "settings/panels/panels-paper-extensions-dialog.h"

#include <wx/button.h>
#include <wx/utils.h>

#include "settings/model/model-custom-papers.h"
#include "settings/ui/ui-app.h"
#include "settings/ui/ui-window-utils.h"
#include "settings/controls/controls-binding-interface.h"
#include "settings/controls/controls-list-ctrl.h"
#include "settings/panels/panels-paper-rules.h"

namespace {

// The custom-size dialog, modal over parent; its sizes in its own units.
bool RunCustomPaperDialog(wxWindow* parent, PrinterDriverApp& app, int unit, CustomPaperAnswer& answer) {
    // The dialog exists only for the modal run, so its name and sizes are copied out before it is
    // destroyed. False comes back when the dialog was not created or was closed with anything but
    // OK; answer is then left as it was, and the caller must not use it.
    PaperExtensionsDialog dialog(parent, &app, unit);
    if (!dialog.created || dialog.ShowModal() != wxID_OK) return false;
    answer.name = dialog.paperName;
    answer.width = dialog.width;
    answer.height = dialog.height;
    return true;
}

// The runner is a function-local static: it is set up on first use and serves the whole process,
// not one panel. Handing out a reference lets SetCustomPaperDialogRunner replace it in place.
CustomPaperDialogRunner& DialogRunner() {
    static CustomPaperDialogRunner runner = &RunCustomPaperDialog;
    return runner;
}

// The dialog's unit by the measuring unit: millimetres or inches.
constexpr int kDialogMillimetres = 1;
constexpr int kDialogInches = 3;

// The entries of the panel's text callback and listener.
void OriginTexts(void* target, const wxString& /*text*/, PDVCallbackData* /*data*/) {
    // The target arrives untyped; when ListenerControl gives no panel for it, the news is dropped.
    if (auto* panel = ListenerControl<PaperPanel>(target)) panel->UpdateOriginTexts();
}

void PaperNameTexts(void* target, PDVCallbackData* /*data*/, uint32_t bits, uint32_t /*value*/) {
    if (auto* panel = ListenerControl<PaperPanel>(target)) panel->OnPaperNameTextsChanged(bits);
}

// The comparator of a paper-name column sorted by a media value.
PDVListCtrlExComparator* MediaComparator(PaperNameColumn column) {
    // These comparators order rows by the media value in the paper record, not by the cell's text,
    // so weights sort by their place in the value list and not alphabetically. Each call allocates
    // a new object, and a column without a media order gets nullptr.
    switch (column) {
        case PaperNameColumn::Type: return new PaperNameTypeLess;
        case PaperNameColumn::Weight: return new PaperNameWeightLess;
        case PaperNameColumn::Color: return new PaperNameColorLess;
        default: return nullptr;
    }
}

}  // namespace

void PaperPanel::SetCustomPaperDialogRunner(CustomPaperDialogRunner runner) {
    // A null runner restores the built-in dialog, so OnAddCustomSize can call the runner without
    // testing it.
    DialogRunner() = runner ? runner : &RunCustomPaperDialog;
}

// ---------------------------------------------------------------------------
// Set-up.
// ---------------------------------------------------------------------------

void PaperPanel::CreatePaperLists(PrinterDriverApp& app) {
    // Paper sizes: the sizes of the measuring unit first.
    paperSizeList_ = static_cast<PDVListCtrlEx*>(
        FindChildWindow("PAPER_LIST_PAPERSIZES", this, wxCLASSINFO(PDVListCtrlEx)));
    // Column indexes are stored under the column's enum value, not its place on screen. With
    // imperial units WidthInch is registered second but still stored at index 3, so the fills find
    // their column whichever order was chosen here.
    for (const PaperSizeColumnSpec& spec : PaperSizeColumns(app.Metric))
        paperSizeColumns_[static_cast<std::size_t>(spec.column)] =
            app.RegisterListCtrlColumn(paperSizeList_, spec.titleTextId, spec.alignment);
    if (paperSizeList_) {
        paperSizeList_->SetSelectionMode(kListSelectNone);
        for (const PaperSizeColumnSpec& spec : PaperSizeColumns(app.Metric))
            if (spec.sortType == kListSortNumeric)
                paperSizeList_->SetColumnSortType(paperSizeColumns_[static_cast<std::size_t>(spec.column)],
                                                  kListSortNumeric, nullptr);
    }

    // Paper names, with their "Show" boxes.
    paperNameList_ = static_cast<PDVListCtrlEx*>(
        FindChildWindow("PAPER_LIST_PAPERNAMES", this, wxCLASSINFO(PDVListCtrlEx)));
    for (const PaperNameColumnSpec& spec : PaperNameColumns())
        paperNameColumns_[static_cast<std::size_t>(spec.column)] =
            app.RegisterListCtrlColumn(paperNameList_, spec.titleTextId, spec.alignment);
    if (paperNameList_) {
        paperNameList_->SetSelectionMode(kListSelectNone);
        for (const PaperNameColumnSpec& spec : PaperNameColumns()) {
            const int index = paperNameColumns_[static_cast<std::size_t>(spec.column)];
            // Numeric order puts paper number 9 before 10; text order would turn them round.
            if (spec.sortType == kListSortNumeric) paperNameList_->SetColumnSortType(index, kListSortNumeric, nullptr);
            if (spec.sortType == kListSortComparator)
                paperNameList_->SetColumnSortType(index, kListSortComparator, MediaComparator(spec.column));
        }
        // Box cells carry the shown state both ways: FillPaperNameList sets them, and
        // OnPaperNameCheckToggled reads them back.
        paperNameList_->SetColumnCellType(paperNameColumns_[static_cast<std::size_t>(PaperNameColumn::Show)],
                                          kListCellCheck);
        paperNameList_->Bind(wxEVT_PDVLISTCTRLEX_CHECK_TOGGLED, &PaperPanel::OnPaperNameCheckToggled, this);
    }

    // Texts that follow the language and the weight unit.
    // (The panel's destruction takes the callback along.)
    TranslationEntry originTexts;
    originTexts.kind = TranslationEntry::kCallback;
    originTexts.window = this;
    // The cast to wxWindow* fixes which pointer becomes the untyped target, because
    // ListenerControl has to find the panel again from it.
    originTexts.callback = TextCallback{static_cast<wxWindow*>(this), &OriginTexts, nullptr, nullptr};
    app.AddTranslation(originTexts);
    ReadOriginTexts(app);
    // Type, weight, colour and pre-punched cells are translated texts, and the weight cell also
    // depends on the weight unit, hence one listener on both settings.
    app.AddGroupListener({&app.Language, &app.Weight},
                         ListenerCallback{static_cast<wxWindow*>(this), &PaperNameTexts, nullptr, nullptr});

    // The fills come last: they need the column indexes registered above and, for the sizes, the
    // origin texts just read.
    FillPaperSizeList(app.GetPaperList());
    FillPaperNameList(app.GetPaperNames());
}

void PaperPanel::ReadOriginTexts(const PrinterDriverApp& app) {
    // Kept per origin so that the fill does not look up the same text for every row. The copies go
    // stale on a language switch until this runs again.
    for (PaperOrigin origin : {PaperOrigin::Engine, PaperOrigin::Custom, PaperOrigin::Standard})
        originTexts_[static_cast<std::size_t>(origin)] = app.GetText(OriginTextId(origin));
}

void PaperPanel::UpdateOriginTexts() {
    PrinterDriverApp* app = GetApp();
    if (!app) return;
    // Read before filling, or the origin cells would repeat the old language's texts.
    ReadOriginTexts(*app);
    FillPaperSizeList(app->GetPaperList());
}

void PaperPanel::OnPaperNameTextsChanged(uint32_t bits) {
    PrinterDriverApp* app = GetApp();
    // Other news bits carry no change of text, so they do not cost a refill.
    if (!app || !(bits & kSettingChanged)) return;
    FillPaperNameList(app->GetPaperNames());
    // A new language also changes the width of translated tray texts, so their columns are
    // measured again.
    FitTrayTextColumns();
}

// ---------------------------------------------------------------------------
// Fills.
// ---------------------------------------------------------------------------

void PaperPanel::FillPaperSizeList(const std::list<PDPageSizeData>& papers) {
    if (!paperSizeList_) return;
    // The lock lives until the function returns and so spans the clearing, the filling, the sizing
    // and the sorting.
    PDVListCtrlExUpdateLock lock(paperSizeList_);
    paperSizeList_->DeleteAllRows();
    for (const PDPageSizeData& paper : papers) {
        const int row = paperSizeList_->AppendTextRow(wxString());
        // Either column order would do here, since each cell is placed by its stored index; 0
        // merely picks one of the two.
        for (const PaperSizeColumnSpec& spec : PaperSizeColumns(0)) {
            const wxString text = spec.column == PaperSizeColumn::Origin
                                      ? originTexts_[static_cast<std::size_t>(OriginOfPaper(paper))]
                                      : PaperSizeCellText(paper, spec.column);
            paperSizeList_->SetCellText(row, paperSizeColumns_[static_cast<std::size_t>(spec.column)], text);
        }
    }
    paperSizeList_->AutoSizeColumns();
    // Rows were appended in the order of papers, so the list's sort has to be applied again.
    paperSizeList_->Resort();
}

void PaperPanel::FillPaperNameList(const std::vector<DevicePaperName>& papers) {
    PrinterDriverApp* app = GetApp();
    if (!paperNameList_ || !app) return;
    auto column = [this](PaperNameColumn c) { return paperNameColumns_[static_cast<std::size_t>(c)]; };
    PDVListCtrlExUpdateLock lock(paperNameList_);
    paperNameList_->DeleteAllRows();
    for (const DevicePaperName& paper : papers) {
        // The name field may be filled to its last byte without a terminator, so its length is
        // bounded by the field. Entries with an empty name get no row.
        const std::size_t length = strnlen(paper.name, sizeof paper.name);
        if (length == 0) continue;
        // The row data is the address of the element itself, which the media comparators read
        // later. The elements must therefore stay in place as long as the rows do, and nothing may
        // write through this pointer.
        const int row = paperNameList_->AppendTextRow(wxString(), const_cast<DevicePaperName*>(&paper));
        // Copied to a local because the record is packed: no reference may be bound to a field
        // that could be misaligned.
        const uint16_t id = paper.id;
        paperNameList_->SetCellText(row, column(PaperNameColumn::Number), wxString::Format("%d", id));
        paperNameList_->SetCellText(row, column(PaperNameColumn::Name), wxString::FromUTF8(paper.name, length));
        for (PaperNameColumn media : {PaperNameColumn::Type, PaperNameColumn::Weight, PaperNameColumn::Color,
                                      PaperNameColumn::Prepunched})
            paperNameList_->SetCellText(row, column(media),
                                        app->GetText(PaperNameMediaTextId(paper, media, app->Weight)));
        // The box means shown while the record stores hidden, so the value is inverted: hidden 0
        // gives a ticked box.
        paperNameList_->SetCellChecked(row, column(PaperNameColumn::Show), paper.hidden == 0);
    }
    paperNameList_->AutoSizeColumns();
    paperNameList_->Resort();
}

// ---------------------------------------------------------------------------
// Showing a paper name, adding a custom size.
// ---------------------------------------------------------------------------

void PaperPanel::OnPaperNameCheckToggled(PDVListCtrlExEvent& event) {
    // Skipping lets further handlers of the event run, also when this one returns early.
    event.Skip();
    PrinterDriverApp* app = GetApp();
    if (!paperNameList_ || !app) return;
    const int row = event.GetRow();
    // The paper is identified by the name in its cell, so that cell must hold the plain name with
    // nothing added to it.
    const wxString name =
        paperNameList_->GetCellText(row, paperNameColumns_[static_cast<std::size_t>(PaperNameColumn::Name)]);
    const bool shown =
        paperNameList_->IsCellChecked(row, paperNameColumns_[static_cast<std::size_t>(PaperNameColumn::Show)]);
    app->SetPaperNameEnabled(name.utf8_str(), shown);
}

void PaperPanel::OnAddCustomSize(wxCommandEvent& /*event*/) {
    PrinterDriverApp* app = GetApp();
    if (!app) return;
    // Disabled while the dialog runs, so that no second one starts.
    SetWindowEnabled(addCustomSizeButton_, false);
    CustomPaperAnswer answer;
    // Only a Metric of 1 opens the dialog in inches; other values mean millimetres. A cancelled
    // dialog skips the adding, and the button is enabled again either way.
    if (DialogRunner()(this, *app, app->Metric == 1 ? kDialogInches : kDialogMillimetres, answer))
        AddCustomPaper(answer);
    SetWindowEnabled(addCustomSizeButton_, true);
}

void PaperPanel::AddCustomPaper(const CustomPaperAnswer& answer) {
    PrinterDriverApp* app = GetApp();
    if (!app) return;
    // A paper that could not be added only sounds the bell. The list is reloaded and refilled in
    // both cases, so it shows what the reload found and not what the user typed.
    if (!AddCustomPaperToPlist(CustomPaperFromDialog(std::string(answer.name.utf8_str()), answer.width,
                                                     answer.height),
                               false, app->GetCustomPaperFiles()))
        wxBell();
    app->ReloadPaperList();
    FillPaperSizeList(app->GetPaperList());
}
