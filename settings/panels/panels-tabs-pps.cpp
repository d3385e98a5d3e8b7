// The page-specific tabs page (see panels-tabs-pps.h).
#include "settings/panels/panels-tabs-pps.h"

#include <algorithm>
#include <cstring>

#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "record/record-groups.h"
#include "record/record-paper.h"
#include "record/record-tab-fonts.h"
#include "settings/ui/ui-app.h"
#include "settings/ui/ui-validators.h"
#include "settings/ui/ui-window-utils.h"
#include "settings/controls/controls-choice.h"
#include "settings/controls/controls-containers.h"
#include "settings/controls/controls-spin.h"
#include "settings/controls/controls-text.h"
#include "settings/panels/panels-tabs-tree.h"
#include "settings/panels/panels-trays-entry-rules.h"
#include "settings/preview/preview-tabs.h"
#include "settings/ui/ui-page-texts.h"

// Edits the record's page-specific tabs as a tree of pages and their inserted tabs, shown in a
// list beside controls for the selected row. ReloadTree decodes the record into tree_ and
// hiddenTabs_, SyncDrawn copies what the list paints into drawn_, and SelectRow shows one item in
// the controls and enables those that apply to it. A change handler works the other way: it edits
// the selected item in tree_, StoreTree merges the tree into the record, and most handlers then
// select a row again. StoreTree can rebuild tree_, so pointers to entries and items must not be
// used after it; the handlers carry a row or page number across the call instead.
wxIMPLEMENT_DYNAMIC_CLASS(TabsPPSPanel, Base4Panels);

// ---- Local types and functions -------------------------------------------------------

namespace {

// Texts of the page.
constexpr int32_t kGroupText = 556;
constexpr int32_t kSectionsText = 475;
constexpr int32_t kUpdateText = 559;
constexpr int32_t kPageText = 445;
constexpr int32_t kTab1Text = 476;
constexpr int32_t kTab2Text = 477;
constexpr int32_t kTabTextTitle = 484;
constexpr int32_t kDeleteText = 485;
constexpr int32_t kSampleText = 555;

// The sections: at most 100 pages, typed as "9999," each at the longest.
constexpr uint32_t kMaxSections = 100;

// The tab column without its header.
constexpr int kDefaultColumnX = 20;
constexpr int kDefaultColumnWidth = 30;

// Tab lengths are stored in 2,540 units to the millimetre; the preview
// takes micrometres.
constexpr unsigned long kStoredUnitsPerMillimetre = 2540;
constexpr unsigned long kMicrometresPerMillimetre = 1000;

// Brings a stored length to the unit the preview takes: 25,400 stored units are 10 mm and so come
// out as 10,000.
long Micrometres(long stored) {
    return PDConvertFactor(stored, kStoredUnitsPerMillimetre, kMicrometresPerMillimetre);
}

// The text as the control shows it once typed: line breaks as "\n".
wxString WithNewlines(wxString text) {
    // The pairs go first: if lone "\r" were replaced before them, each "\r\n" would turn into two
    // line breaks.
    text.Replace("\r\n", "\n");
    text.Replace("\r", "\n");
    return text;
}

}  // namespace

// ---- The page -------------------------------------------------------------------------

const wxString& TabsPPSPanel::GetPrefix() const {
    // Static because the caller gets a reference, which must outlive the call.
    static const wxString prefix = "TABSPPS";
    return prefix;
}

// Without an app the page counts as editable.
bool TabsPPSPanel::IsReadOnly() const {
    const PrinterDriverApp* app = GetApp();
    return app && app->IsReadOnly();
}

// Turns a member function without parameters into a plain callback of the kind the controls take.
// Each handler named as the template argument gives a function of its own, so the callback data
// can stay unused.
template <void (TabsPPSPanel::*Handler)()>
void TabsPPSPanel::Forward(wxEvtHandler* receiver, wxEvent& event, PDVCallbackData* /*data*/) {
    // Skipped before the handler runs, so the event also goes on to other handlers. A receiver
    // that is not this page is ignored.
    event.Skip();
    if (auto* page = dynamic_cast<TabsPPSPanel*>(receiver)) (page->*Handler)();
}

namespace {

// The spin control called name of the selected item's editors (not bound to
// the record: it edits the selected row), with descriptor's range, default
// value and title, and handler for its changes; null when missing.
PDVSpinCtrl* FindItemSpin(TabsPPSPanel& panel, PrinterDriverApp& app, const char* name,
                          const PDLRange<unsigned long>& descriptor,
                          BindingEventFunction handler) {
    // The cast relies on the class info given to the search, so the two must name the same class.
    auto* spin = static_cast<PDVSpinCtrl*>(
        FindChildWindow(panel.MakeControlName(name, "SPIN"), &panel, wxCLASSINFO(PDVSpinCtrl)));
    if (!spin) return nullptr;
    wxStaticText* label = panel.FindLabel(name);
    spin->SetRange(static_cast<int>(descriptor.minimum), static_cast<int>(descriptor.maximum));
    spin->SetDisplayParameters(1, static_cast<int>(descriptor.defaultValue), 1, 1, 0, 0, 0);
    spin->SetValue(static_cast<int>(descriptor.defaultValue), false);
    spin->SetCompanions(label, nullptr);
    app.RegisterLabel(label, static_cast<int32_t>(descriptor.title));
    spin->SetLabel(app.GetText(static_cast<int32_t>(descriptor.title)));
    // Connected last, so that setting the range and the default value above cannot reach a handler
    // that edits the selected row.
    spin->ConnectChanged(handler, nullptr, &panel);
    return spin;
}

}  // namespace

// Looks up each control by name and connects it. A control the layout lacks leaves its pointer
// null, and the code that uses it later has to allow for that. The base binds first, and the tree
// is loaded before the sections field because the field's text is derived from it.
void TabsPPSPanel::BindControls(PrinterDriverApp& app) {
    Base4Panels::BindControls(app);

    // Current page
    currentPage_ =
        FindItemSpin(*this, app, "CURRENTPAGE", sPDLTPPSCurrentPage, &Forward<&TabsPPSPanel::OnCurrentPageChanged>);

    // The tab list and the tree
    list_ = static_cast<PDVTabListBox*>(
        FindChildWindow(MakeControlName("TABTREE", "LIST"), this, wxCLASSINFO(PDVTabListBox)));
    if (list_) {
        list_->Bind(wxEVT_LEFT_DOWN, &TabsPPSPanel::OnListMouseDown, this);
        list_->Bind(wxEVT_KEY_DOWN, &TabsPPSPanel::OnListKey, this);
    }
    // The sections field is looked up after this call, so its text is set separately below rather
    // than left to the ShowSections inside ReloadTree.
    ReloadTree();

    // Sections and the update button
    sections_ = static_cast<PDVTextCtrl*>(
        FindChildWindow(MakeControlName("SECTIONS", "TXT"), this, wxCLASSINFO(PDVTextCtrl)));
    if (sections_) {
        sections_->SetValidator(GetTextValidator(kTextValidatorPageRanges));
        // Room for 100 sections of five characters each, four digits and a comma: 500 characters.
        sections_->SetMaxLength((std::strlen("9999") + std::strlen(",")) * kMaxSections);
        sections_->SetValue(PDRangesToWxString(TabSectionPages(tree_)), false);
    }
    app.RegisterLabel(FindLabel("SECTIONS"), kSectionsText);
    update_ = static_cast<wxButton*>(
        FindChildWindow(MakeControlName("UPDATE", "BTN"), this, wxCLASSINFO(wxButton)));
    if (update_) {
        app.RegisterLabel(update_, kUpdateText);
        update_->Bind(wxEVT_BUTTON, &TabsPPSPanel::OnUpdate, this);
    }

    // The choices of the selected item
    struct ChoiceRow {
        PDVChoice** member;
        const char* name;
        const PDLFeature& descriptor;
        BindingEventFunction handler;
    };
    // One row for each choice, so that the four share the same lookup and connection. The member
    // is held by address because the loop fills it in.
    const ChoiceRow choices[] = {
        {&pageMode_, "PAGEMODE", sPDLTPPSPageMode, &Forward<&TabsPPSPanel::OnPageModeChanged>},
        {&insert_, "INSERT", sPDLTPPSInsert, &Forward<&TabsPPSPanel::OnInsertChanged>},
        {&tabType_, "TABTYPE", sPDLTPPSTabType, &Forward<&TabsPPSPanel::OnTabTypeChanged>},
        {&tabPosition_, "TABPOSITION", sPDLTPPSTabPosition, &Forward<&TabsPPSPanel::OnTabPositionChanged>},
    };
    for (const ChoiceRow& row : choices) {
        auto* choice = static_cast<PDVChoice*>(
            FindChildWindow(MakeControlName(row.name, "CH"), this, wxCLASSINFO(PDVChoice)));
        *row.member = choice;
        // The member has been set by now, also to null, which is what the handlers and SelectRow
        // test for.
        if (!choice) continue;
        choice->ConnectChanged(row.handler, nullptr, this);
        choice->SetCompanion(FindLabel(row.name), &app, row.descriptor.title);
        // For the tab position this is a first filling: SelectRow replaces it with one line per
        // tab of the item's tab set.
        choice->FillFromFeature(row.descriptor, &app, 0);
    }

    // Insertions
    insertions_ =
        FindItemSpin(*this, app, "INSERTIONS", sPDLTPPSInsertions, &Forward<&TabsPPSPanel::OnInsertionsChanged>);

    // Tab text
    tabText_ = static_cast<PDVTextCtrl*>(
        FindChildWindow(MakeControlName("TABTEXT", "TXT"), this, wxCLASSINFO(PDVTextCtrl)));
    if (tabText_) {
        tabText_->ConnectChanged(&Forward<&TabsPPSPanel::OnTabTextChanged>, nullptr, this);
    }
    app.RegisterLabel(FindLabel("TABTEXT"), kTabTextTitle);

    // Delete, the preview and the texts of the box and the header
    delete_ = static_cast<wxButton*>(
        FindChildWindow(MakeControlName("DELETE", "BTN"), this, wxCLASSINFO(wxButton)));
    if (delete_) {
        app.RegisterLabel(delete_, kDeleteText);
        delete_->Bind(wxEVT_BUTTON, &TabsPPSPanel::OnDelete, this);
    }
    preview_ = FindChildWindow(MakeControlName("TABPREVIEW", "IMG"), this);
    if (preview_) {
        // wxAutoBufferedPaintDC needs this style: the paint handler then draws the whole
        // background itself and the system does not erase it first, which would flicker.
        preview_->SetBackgroundStyle(wxBG_STYLE_PAINT);
        preview_->Bind(wxEVT_PAINT, &TabsPPSPanel::OnPaintPreview, this);
    }
    app.RegisterLabel(FindChildWindow(MakeControlName("TABSPERPAGESETTINGS", "GRP"), this), kGroupText);
    pageLabel_ = FindLabel("PAGE");
    app.RegisterLabel(pageLabel_, kPageText);
    app.RegisterLabel(FindLabel("TAB2"), kTab2Text);
    tabLabel_ = FindLabel("TAB1");
    app.RegisterLabel(tabLabel_, kTab1Text);
}

// Reads the record again, then passes the list's selection through SelectRow, which brings the
// controls in line with the new tree and treats a row that no longer exists as no selection.
void TabsPPSPanel::OnShowPanel() {
    Base4Panels::OnShowPanel();
    ReloadTree();
    const PrinterDriverApp* app = GetApp();
    if (list_ && app) {
        // Where the record does not allow tabs, row -1 clears the selection and disables the
        // controls of the item.
        SelectRow(AreTabsGenerallyAllowed(app->CoreData()) ? list_->GetSelection() : -1);
        list_->Refresh();
    }
    RefreshPreview();
    UpdateReadOnlyState();
}

// Unlike showing the page, this drops the selection: the item's controls go back to their empty
// state, with page 1, no insertions and no text.
void TabsPPSPanel::RefreshControls() {
    Base4Panels::RefreshControls();
    ReloadTree();
    SelectRow(-1);
    RefreshPreview();
    UpdateReadOnlyState();
}

// Covers just the two controls that work without a selected row; those of the item are enabled in
// SelectRow.
void TabsPPSPanel::UpdateReadOnlyState() {
    SetWindowEnabled(update_, !IsReadOnly());
    SetWindowEnabled(sections_, !IsReadOnly());
}

void TabsPPSPanel::RefreshPreview() {
    // No background erase is asked for, as the paint handler clears the picture itself.
    if (preview_) preview_->Refresh(false);
}

// ---- What the tab list draws ------------------------------------------------------------

void TabsPPSPanel::SyncDrawn() {
    // Builds drawn_ anew with one element per tree entry in the same order. GetRowEntry and
    // GetRowItem look up by position in the tree, so this has to run after each change to tree_
    // and before the list paints; SetRowCount takes care of that.
    drawn_.clear();
    drawn_.reserve(tree_.size());
    for (const PDTraysEntry& entry : tree_) {
        PDVTabEntry drawn;
        drawn.firstPage = TabEntryPage(entry);
        drawn.kind = entry.Data.TabSub.Insert;
        drawn.item = PDVTabItem{entry.Data.TabSub.PageMode, entry.Data.TabSub.TabType};
        for (const PDTabSubData& tab : entry.Data.Insertions)
            drawn.children.push_back(PDVTabItem{tab.PageMode, tab.TabType});
        drawn_.push_back(drawn);
    }
}

// Finds the entry's position by comparing addresses along the tree and returns the element of
// drawn_ at that position. A row without an entry, or a drawn_ shorter than the tree, gives null.
const PDVTabEntry* TabsPPSPanel::GetRowEntry(int row) const {
    const PDTraysEntry* entry = TabRowEntry(tree_, row);
    if (!entry) return nullptr;
    std::size_t index = 0;
    for (const PDTraysEntry& each : tree_) {
        if (&each == entry) break;
        ++index;
    }
    return index < drawn_.size() ? &drawn_[index] : nullptr;
}

const PDVTabItem* TabsPPSPanel::GetRowItem(int row) const {
    const TabRowRef ref = FindTabRow(tree_, row);
    if (!ref.item || ref.entryIndex >= drawn_.size()) return nullptr;
    const PDVTabEntry& entry = drawn_[ref.entryIndex];
    // A negative tab index means the page's own row; from 0 on it counts the inserted tabs, so
    // index 0 is the first child.
    if (ref.tabIndex < 0) return &entry.item;
    const auto tab = static_cast<std::size_t>(ref.tabIndex);
    return tab < entry.children.size() ? &entry.children[tab] : nullptr;
}

int TabsPPSPanel::GetColumnX() const {
    // Follows the header label so that the column lines up with it; a label that is missing or in
    // no sizer gives the fixed default.
    if (!tabLabel_ || !tabLabel_->GetContainingSizer()) return kDefaultColumnX;
    return tabLabel_->GetPosition().x;
}

int TabsPPSPanel::GetColumnWidth() const {
    if (!tabLabel_ || !tabLabel_->GetContainingSizer()) return kDefaultColumnWidth;
    return tabLabel_->GetContainingSizer()->GetSize().GetWidth();
}

// ---- The tree ----------------------------------------------------------------------------

std::size_t TabsPPSPanel::GetTreeRowCount() const { return TabTreeRowCount(tree_); }

// The number of inserted tabs to make, kept between 1 and the descriptor's maximum. SelectRow
// shows 0 for a page without insertions, so switching insertion on from there asks for one tab.
std::size_t TabsPPSPanel::GetInsertionsValue() const {
    if (!insertions_) return 1;
    const int value = insertions_->GetValue();
    if (value < 1) return 1;
    return static_cast<std::size_t>(std::min<int>(value, static_cast<int>(sPDLTPPSInsertions.maximum)));
}

void TabsPPSPanel::SetRowCount(std::size_t count) {
    // Comes before the early returns, since an edit can change what a row shows without changing
    // the number of rows.
    SyncDrawn();
    const PrinterDriverApp* app = GetApp();
    if (!list_ || !app) return;
    // With the same number of rows a repaint is enough, and the scroll position is left alone.
    if (count == list_->GetItemCount()) {
        list_->Refresh();
        return;
    }

    // The selected item stays in view under its new row
    list_->Freeze();
    // Read before the item count is set, because a smaller count can change the list's selection.
    const long selected = list_->GetSelection();
    const PDTabSubData* item = FindTabRow(tree_, selected).item;
    list_->SetItemCount(count);
    list_->Enable(AreTabsGenerallyAllowed(app->CoreData()));
    const long moved = item ? TabItemRow(tree_, item) : selected;
    if (count > 0) {
        long shown = moved >= 0 && moved <= static_cast<long>(count) ? moved : selected;
        // Keeps the row within the list: with 5 rows left and row 7 selected before, row 4 is
        // shown. An empty list skips this, as it has no last row to clamp to.
        shown = std::min(std::max(shown, 0L), static_cast<long>(count) - 1);
        // The end of the visible rows is one past the last visible one, hence the "not less than"
        // in the second test. A row already in view causes no scrolling.
        if (shown < static_cast<long>(list_->GetVisibleRowsBegin()) ||
            shown >= static_cast<long>(list_->GetVisibleRowsEnd()))
            list_->ScrollToRow(static_cast<size_t>(shown));
    }
    list_->Thaw();
    list_->Refresh();
}

// Throws away tree_ and makes it again from the record, so edits not yet stored are lost and
// pointers into the old tree become invalid.
void TabsPPSPanel::ReloadTree() {
    const PrinterDriverApp* app = GetApp();
    if (!list_ || !app) return;
    tree_.clear();
    SyncDrawn();
    // The list is emptied together with the tree, so that it has no rows to paint while the tree
    // is being filled.
    list_->SetItemCount(0);
    const bool shifted = app->CoreData().TabImageShift.Get() == ePDLTabImageShift_True;
    // tree_ and hiddenTabs_ are filled by the same call and StoreTree puts them together again, so
    // they must stay a pair from one load.
    ShowTabTree(DecodeStoredList(app->CoreData()), shifted, tree_, hiddenTabs_);
    SetRowCount(GetTreeRowCount());
    RefreshPreview();
    ShowSections();
}

void TabsPPSPanel::ShowSections() {
    if (!sections_) return;
    const wxString pages = wxString::FromUTF8(TabSectionsText(tree_).c_str());
    // Shown without the limit of 100 sections, which applies when the user's text is read in
    // OnUpdate.
    sections_->ChangeValueChecked(PDValidatePagesWxString(pages, nullptr, kPDNoPageLimit), false);
}

// Writes the tree to the record, or on failure puts the tree back to what the record holds.
// Callers cannot tell the two apart from a result, so they select afterwards by row or page, and
// SelectRow copes with one that is gone.
void TabsPPSPanel::StoreTree() {
    PrinterDriverApp* app = GetApp();
    if (!list_ || !app) return;
    // Starts from the list now in the record and merges the tree into it, with the hidden tabs put
    // back first, so the record is not simply overwritten with what the page shows.
    const PDTraysList merged = MergeTabTree(DecodeStoredList(app->CoreData()), UnhiddenTabTree(tree_, hiddenTabs_));
    // The record field has a fixed width; starting from zeros gives bytes the encoder does not
    // write a defined value.
    std::vector<unsigned char> bytes(tCDPageSpecificTrays::kWidth, 0);
    if (PDEncodeFromList(merged, bytes.data(), tCDPageSpecificTrays::kWidth, nullptr)) {
        app->SetFeature<tCDPageSpecificTrays>(bytes.data());
    } else {
        // An edit whose list the record cannot hold is undone: the record
        // keeps its list rather than take a cut one
        const long row = list_->GetSelection();
        wxBell();
        ReloadTree();
        SelectRow(row >= 0 && static_cast<std::size_t>(row) < GetTreeRowCount() ? row : -1);
    }
    list_->Enable(AreTabsGenerallyAllowed(app->CoreData()));
    // Needed even when no row came or went, because it also rebuilds what the list draws.
    SetRowCount(GetTreeRowCount());
}

// ---- Selection -----------------------------------------------------------------------------

bool TabsPPSPanel::SelectedItem(long& row, PDTraysEntry*& entry, PDTabSubData*& item) {
    // Gives the selected row with its entry and item for editing, or false when there is none.
    // Without a selection entry and item are not written, so callers set them to null first. The
    // pointers lead into tree_ and hold until it is rebuilt.
    row = list_ ? list_->GetSelection() : -1;
    if (row < 0) return false;
    // The lookups return const pointers, but tree_ is not const here, so its elements may be
    // changed through the cast.
    entry = const_cast<PDTraysEntry*>(TabRowEntry(tree_, row));
    item = const_cast<PDTabSubData*>(FindTabRow(tree_, row).item);
    return entry && item;
}

// Lists the tab positions for the item's tab type. The feature's first line stays at index 0 and
// the others give way to one line per tab, so that the index equals the tab number: with 5 tabs,
// "3 / 5" is at index 3. The handler stores that index directly.
void TabsPPSPanel::FillTabPositions(const PDTabSubData* item) {
    PrinterDriverApp* app = GetApp();
    if (!tabPosition_ || !app) return;
    const PDCoreData& record = app->CoreData();
    const uint8_t kind = item ? item->TabType : static_cast<uint8_t>(ePDLTPPSTabType_Tab1);
    // A tab type that is neither of the two sets gets a single position.
    unsigned tabs = 1;
    if (kind == ePDLTPPSTabType_Tab1) tabs = record.Tab1NumOfTabs.Get();
    if (kind == ePDLTPPSTabType_Tab2) tabs = record.Tab2NumOfTabs.Get();

    tabPosition_->Freeze();
    tabPosition_->FillFromFeature(sPDLTPPSTabPosition, app, 0);
    while (tabPosition_->GetCount() > 1) tabPosition_->Delete(tabPosition_->GetCount() - 1);
    for (unsigned i = 1; i <= tabs; ++i)
        tabPosition_->AppendItem(
            wxString::Format("%u / %u", i, tabs),
            CreatePDVChoiceItemData(static_cast<int>(i), static_cast<const char*>(nullptr), nullptr));
    tabPosition_->Thaw();
}

// Makes row the selected one and brings the controls in line with it. A row outside the tree, such
// as -1, means no selection. Handlers also call it for an unchanged row, because an edit can
// change which controls apply.
void TabsPPSPanel::SelectRow(long row) {
    const PrinterDriverApp* app = GetApp();
    if (!app) return;
    const TabRowRef ref = FindTabRow(tree_, row);
    const PDTraysEntry* entry = TabRowEntry(tree_, row);
    const PDTabSubData* item = ref.item;
    const bool valid = row >= 0 && static_cast<std::size_t>(row) < GetTreeRowCount() && entry && item;
    // Tells a page's own row from one of its inserted tabs by address: the page row's item is the
    // TabSub inside the entry.
    const bool pageRow = valid && item == &entry->Data.TabSub;
    const bool shifted = app->CoreData().TabImageShift.Get() == ePDLTabImageShift_True;
    // A page in the mode without a tab has no use for type, position and text, so those are
    // disabled below.
    const bool bodyPage = pageRow && entry->Data.TabSub.PageMode == ePDLTPPSPageMode_NoTab;

    // Which controls the item takes
    SetWindowEnabled(currentPage_, pageRow);
    // While the tab image shift is on, of the item's controls just the current page, the tab type
    // and delete can be enabled.
    SetWindowEnabled(pageMode_, pageRow && !shifted);
    SetWindowEnabled(insert_, pageRow && !shifted);
    SetWindowEnabled(insertions_, pageRow && !shifted && entry->Data.TabSub.Insert != ePDLTPPSInsert_Off);
    SetWindowEnabled(tabType_, valid && !bodyPage);
    SetWindowEnabled(tabPosition_, valid && !shifted && !bodyPage);
    SetWindowEnabled(tabText_, valid && !shifted && !bodyPage);
    SetWindowEnabled(delete_, valid);
    if (list_) list_->SetSelection(valid ? static_cast<int>(row) : wxNOT_FOUND);

    // What they show
    FillTabPositions(item);
    if (currentPage_) {
        // A page number of 0 leaves the control as it is; without an item it shows 1.
        const uint16_t page = TabItemPage(tree_, item);
        if (!item)
            currentPage_->SetValue(1, false);
        else if (page != 0)
            currentPage_->SetValue(page, false);
    }
    const struct {
        PDVChoice* choice;
        int value;
    } shown[] = {
        {pageMode_, item ? item->PageMode : 0},
        {insert_, item ? item->Insert : 0},
        {tabType_, item ? item->TabType : 0},
        {tabPosition_, item ? item->TabPosition : 0},
    };
    // A stored value beyond the lines of its choice is not selected, for instance position 7 after
    // the set went down to 5 tabs.
    for (const auto& each : shown)
        if (each.choice && each.value < static_cast<int>(each.choice->GetCount()))
            each.choice->SetSelection(each.value);
    if (insertions_)
        insertions_->SetValue(entry ? static_cast<int>(entry->Data.Insertions.size()) : 0, false);
    if (tabText_)
        tabText_->ChangeValueChecked(item ? wxString::FromUTF8(item->GetText().c_str()) : wxString(), false);
}

// ---- Changes from the controls ---------------------------------------------------------------

void TabsPPSPanel::OnCurrentPageChanged() {
    long row = -1;
    PDTraysEntry* entry = nullptr;
    PDTabSubData* item = nullptr;
    if (!currentPage_ || !SelectedItem(row, entry, item)) return;
    const int page = currentPage_->GetValue();
    // A page that is not free leaves the tree and the record unchanged.
    if (page < 0 || !IsTabPageFree(tree_, static_cast<uint32_t>(page))) return;
    SetTabEntryPage(*entry, static_cast<uint16_t>(page));
    // Sorting can move the entry to another row, so the row is looked up again by page number
    // after storing.
    tree_.sort();
    StoreTree();
    SelectRow(TabPageRow(tree_, static_cast<uint32_t>(page)));
    ShowSections();
}

void TabsPPSPanel::OnPageModeChanged() {
    long row = -1;
    PDTraysEntry* entry = nullptr;
    PDTabSubData* item = nullptr;
    if (!pageMode_ || !SelectedItem(row, entry, item)) return;
    // A choice without a selection returns -1, which is taken as the first line.
    SetTabPageMode(*entry, static_cast<uint8_t>(std::max(pageMode_->GetSelection(), 0)));
    StoreTree();
    SelectRow(row);
    RefreshPreview();
}

void TabsPPSPanel::OnInsertChanged() {
    long row = -1;
    PDTraysEntry* entry = nullptr;
    PDTabSubData* item = nullptr;
    if (!insert_ || !SelectedItem(row, entry, item)) return;
    // Kept by value, since entry may no longer exist after StoreTree.
    const uint16_t page = TabEntryPage(*entry);
    SetTabInsert(*entry, static_cast<uint8_t>(std::max(insert_->GetSelection(), 0)), GetInsertionsValue());
    StoreTree();
    SelectRow(TabPageRow(tree_, page));
}

void TabsPPSPanel::OnInsertionsChanged() {
    long row = -1;
    PDTraysEntry* entry = nullptr;
    PDTabSubData* item = nullptr;
    if (!SelectedItem(row, entry, item)) return;
    const uint16_t page = TabEntryPage(*entry);
    // No selection, -1, counts as off here too, and then the inserted tabs are removed.
    if (insert_ && insert_->GetSelection() > ePDLTPPSInsert_Off)
        ResizeTabItems(*entry, GetInsertionsValue());
    else
        entry->Data.Insertions.clear();
    StoreTree();
    SelectRow(TabPageRow(tree_, page));
}

void TabsPPSPanel::OnTabTypeChanged() {
    long row = -1;
    PDTraysEntry* entry = nullptr;
    PDTabSubData* item = nullptr;
    if (!tabType_ || !SelectedItem(row, entry, item)) return;
    item->TabType = static_cast<uint8_t>(std::max(tabType_->GetSelection(), 0));
    StoreTree();
    // Selecting again also refills the positions, as the two tab sets can have different numbers
    // of tabs.
    SelectRow(row);
    RefreshPreview();
}

void TabsPPSPanel::OnTabPositionChanged() {
    long row = -1;
    PDTraysEntry* entry = nullptr;
    PDTabSubData* item = nullptr;
    if (!tabPosition_ || !SelectedItem(row, entry, item)) return;
    // The index is the tab number, as FillTabPositions builds the list. The preview is not redrawn
    // because its drawing does not take the position.
    item->TabPosition = static_cast<uint8_t>(std::max(tabPosition_->GetSelection(), 0));
    StoreTree();
    SelectRow(row);
}

// At most three lines reach the tab, in the control too.
void TabsPPSPanel::OnTabTextChanged() {
    // A text control can still report changes while it is being destroyed.
    if (!tabText_ || tabText_->IsBeingDeleted()) return;
    long row = -1;
    PDTraysEntry* entry = nullptr;
    PDTabSubData* item = nullptr;
    const bool selected = SelectedItem(row, entry, item);
    // A multi-line field takes no length limit of its own: the longest tab
    // text is cut here, in whole characters.
    const wxString typed = tabText_->GetValue().Left(sPDLTPPSTabText.maxLength);
    const std::string cut = CutTabText(std::string(typed.utf8_str()));
    const wxString shown = wxString::FromUTF8(cut.c_str());
    // Compared with line breaks made equal, so that a mere difference in their form does not
    // rewrite the field and disturb the cursor while the user types.
    if (WithNewlines(tabText_->GetValue()) != shown) {
        const long at = tabText_->GetInsertionPoint();
        tabText_->SetValue(shown, false);
        // The text may have become shorter than the old cursor position.
        tabText_->SetInsertionPoint(std::min(at, tabText_->GetLastPosition()));
    }
    // The test for a selection comes first because item is null without one.
    const bool changed = !selected || item->GetText() != cut;
    if (selected) item->SetText(cut.c_str());
    // No row is selected again after a successful store, which would write the text back into the
    // field during typing.
    if (changed) StoreTree();
    RefreshPreview();
}

// Applies the typed page ranges to the tree, reading at most 100 sections, and then shows the
// sections as the tree now has them. The selected row is kept where there still is one; otherwise
// the first is taken, which on an empty tree means none.
void TabsPPSPanel::OnUpdate(wxCommandEvent& event) {
    event.Skip();
    if (!sections_) return;
    PDPageRangeList pages;
    PDValidatePagesWxString(sections_->GetValue(), &pages, kMaxSections);
    ApplyTabSections(tree_, pages);
    StoreTree();
    ShowSections();
    long row = -1;
    PDTraysEntry* entry = nullptr;
    PDTabSubData* item = nullptr;
    SelectRow(SelectedItem(row, entry, item) ? row : 0);
    RefreshPreview();
}

// Removes the item, after which its pointer is no longer valid, and selects the row before it:
// deleting row 4 selects row 3, deleting row 0 selects the new row 0.
void TabsPPSPanel::DeleteItem(const PDTabSubData* item, long row) {
    if (!item) return;
    DeleteTabItem(tree_, item);
    StoreTree();
    ShowSections();
    if (GetTreeRowCount() > 0)
        SelectRow(row > 0 ? row - 1 : 0);
    else
        SelectRow(-1);
}

void TabsPPSPanel::OnDelete(wxCommandEvent& event) {
    event.Skip();
    const long row = list_ ? list_->GetSelection() : -1;
    if (row >= 0) DeleteItem(FindTabRow(tree_, row).item, row);
}

// The list's own keys first; the event goes no further.
void TabsPPSPanel::OnListKey(wxKeyEvent& event) {
    if (!list_) return;
    list_->HandleKeyDown(event);
    const long row = list_->GetSelection();
    if (row >= 0 && event.GetKeyCode() == WXK_DELETE) DeleteItem(FindTabRow(tree_, row).item, row);
}

void TabsPPSPanel::OnListMouseDown(wxMouseEvent& event) {
    event.Skip();
    if (!list_) return;
    const int row = list_->VirtualHitTest(event.GetPosition().y);
    // This just marks the picture for repainting; it is painted later, when the clicked row has
    // been selected.
    RefreshPreview();
    // A click below the last row keeps the current selection.
    if (row != wxNOT_FOUND) SelectRow(row);
}

// ---- The preview ------------------------------------------------------------------------

void TabsPPSPanel::OnPaintPreview(wxPaintEvent& event) {
    auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (!window) return;
    // Created before the early return for a missing app, because a paint handler has to make a
    // paint DC; on Windows the area would otherwise stay invalid and be asked for again and again.
    wxAutoBufferedPaintDC dc(window);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    PrinterDriverApp* app = GetApp();
    if (!list_ || !app) return;
    const PDCoreData& record = app->CoreData();
    const wxRect area(wxPoint(0, 0), window->GetClientSize());

    // The selected item's text as its tab kind prints it
    const long row = list_->GetSelection();
    const TabRowRef ref = FindTabRow(tree_, row);
    if (row >= 0 && ref.item) {
        const PDTabSubData& item = *ref.item;
        const int mode = item.PageMode == ePDLTPPSPageMode_NoTab ? 2 : 0;
        const wxString text = wxString::FromUTF8(item.GetText().c_str());
        // Any type other than the second set is drawn with the settings of the first.
        const unsigned kind =
            item.TabType == ePDLTPPSTabType_Tab2 ? ePDLTPPSTabType_Tab2 : ePDLTPPSTabType_Tab1;
        // The set arrives as a value whose type names its record fields, so one body serves both
        // tab sets.
        PDVisitTabSet(kind, [&](auto set) {
            using Set = decltype(set);
            // Lengths go in as micrometres, matching the 1,000 units to the millimetre passed
            // along. Line spacing and font size are stored in tenths, so 125 becomes 12.5.
            DrawTabTextPreview(
                dc, area, Set::Orientation::In(record).Get(), Set::Position::In(record).Get(),
                PDTabPageSizeToPageSize(static_cast<ePDLTabPageSize>(Set::PageSize::In(record).Get())),
                kMicrometresPerMillimetre, Micrometres(Set::Height::In(record).Get()),
                Micrometres(Set::TextPosition::In(record).Get()), Set::LineSpacing::In(record).Get() / 10.0,
                Set::FontBold::In(record).Get() != 0, Set::FontItalic::In(record).Get() != 0,
                Set::FontSize::In(record).Get() / 10.0, Set::FontName::In(record).Get(), text, mode);
        });
        return;
    }

    // Without an item: a sample in the language's tab font and the defaults
    DrawTabTextPreview(
        dc, area, static_cast<int>(sPDLTab1Orientation.defaultIndex & 0xFF),
        static_cast<int>(sPDLTab1Position.defaultIndex & 0xFF),
        PDTabPageSizeToPageSize(static_cast<ePDLTabPageSize>(sPDLTab1PageSize.defaultIndex & 0xFF)),
        kMicrometresPerMillimetre, Micrometres(static_cast<long>(sPDLTab1Height.defaultValue)),
        Micrometres(sPDLTab1TextPosition.defaultValue),
        static_cast<double>(sPDLTab1LineSpacing.defaultValue) / 10.0,
        (sPDLTab1FontBold.defaultIndex & 0xFF) != 0, (sPDLTab1FontItalic.defaultIndex & 0xFF) != 0,
        static_cast<double>(sPDLTab1FontSize.defaultValue) / 10.0,
        PDGetDefaultTabFont(static_cast<ePDLLanguage>(app->Language)), app->GetText(kSampleText), 0);
}
