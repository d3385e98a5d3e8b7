/*
 * Keeps a drop-down list whose items are known by value, not by position: each item carries a data
 * object, and lookups go through it. A fill runs BeginFill, FillItems and EndFill in that order,
 * with the control's event handling off in between. Item texts are registered with the application
 * by value and come back through OnItemText, which needs no index and so still works after items
 * have moved. Two tables keyed by value, disabled_ and removed_, decide how an item is shown and
 * whether it is in the list; clearing the list empties both.
 */
#include "settings/controls/controls-choice.h"
#include "settings/controls/controls-choice-fill.h"

#include <algorithm>
#include <iterator>

#include <wx/tooltip.h>

#include "settings/ui/ui-app.h"

wxIMPLEMENT_DYNAMIC_CLASS(PDVChoice, wxChoice);

wxBEGIN_EVENT_TABLE(PDVChoice, wxChoice)
    EVT_CHOICE(wxID_ANY, PDVChoice::OnOwnSelection)
wxEND_EVENT_TABLE()

// ---------------------------------------------------------------------------
// Item data and item texts.
// ---------------------------------------------------------------------------

PDVChoiceItemData* CreatePDVChoiceItemData(int value, const char* key, const wxString* description) {
    auto* data = new PDVChoiceItemData;
    data->value = value;
    if (key) {
        data->key = key;
        data->keyKind = PDVChoiceItemData::kTextKey;
    }
    if (description) data->description = *description;
    return data;
}

PDVChoiceItemData* CreatePDVChoiceItemData(int value, const void* pointer, const wxString* description) {
    auto* data = new PDVChoiceItemData;
    data->value = value;
    data->data = pointer;
    data->keyKind = PDVChoiceItemData::kDataKey;
    if (description) data->description = *description;
    return data;
}

wxString UnavailableItemText(const wxString& text) { return wxString::FromUTF8("\xE2\x8A\x98 ") + text; }

void SetItemStringIfChanged(wxItemContainer* container, int index, const wxString& text) {
    if (!container || index < 0 || static_cast<unsigned>(index) >= container->GetCount()) return;
    if (container->GetString(index) == text) return;
    container->SetString(index, text);
    if (container->GetSelection() == index) container->SetSelection(index);
}

// ---------------------------------------------------------------------------
// Window behaviour.
// ---------------------------------------------------------------------------

PDVChoice::~PDVChoice() = default;

bool PDVChoice::Show(bool show) {
    if (companion_) companion_->Show(show);
    return wxChoice::Show(show);
}

bool PDVChoice::Enable(bool enable) {
    if (companion_) companion_->Enable(enable);
    return wxChoice::Enable(enable);
}

// A one-line choice is as high whatever its items, but the toolkit measures
// every item to find the height: asked on every relayout, that grew with
// the paper list times the number of changes. It is measured once per font.
wxSize PDVChoice::DoGetBestSize() const {
    if (bestHeight_ < 0) bestHeight_ = wxChoice::DoGetBestSize().y;
    const wxSize size(40, bestHeight_);
    CacheBestSize(size);
    return size;
}

bool PDVChoice::SetFont(const wxFont& font) {
    bestHeight_ = -1;
    return wxChoice::SetFont(font);
}

// The text registrations in itemTexts_ stay, so a refill with the same values finds and reuses
// them; marks and removals do not carry over to the new list.
void PDVChoice::DoClear() {
    wxChoice::DoClear();
    disabled_.clear();
    removed_.clear();
}

void PDVChoice::SetSelection(int index) { SelectItem(index, false); }

void PDVChoice::SelectItem(int index, bool notify) {
    // Selecting the same index skips the toolkit, yet the tool tip is renewed, as a refill or an
    // insertion may have put another item there.
    if (index != GetSelection()) wxChoice::SetSelection(index);
    UpdateChoiceToolTip();
    if (!notify) return;
    wxCommandEvent event(wxEVT_CHOICE, GetId());
    event.SetEventObject(this);
    event.SetInt(GetSelection());
    GetEventHandler()->ProcessEvent(event);
}

void PDVChoice::OnOwnSelection(wxCommandEvent& event) {
    UpdateChoiceToolTip();
    event.Skip();
}

void PDVChoice::UpdateChoiceToolTip() {
    const wxString description = GetItemDescription(GetSelection());
    wxToolTip* tip = GetToolTip();
    if (description.empty()) {
        if (tip) UnsetToolTip();
        return;
    }
    if (tip && tip->GetTip() == description) return;
    SetToolTip(description);
}

// ---------------------------------------------------------------------------
// Finding items.
// ---------------------------------------------------------------------------

PDVChoiceItemData* PDVChoice::ItemData(int index) const {
    if (index < 0 || static_cast<unsigned>(index) >= GetCount()) return nullptr;
    // The cast is unchecked, so items have to be added with PDVChoiceItemData, as InsertItem does.
    // The test above lets callers pass a not-found -1 straight in and get null.
    return static_cast<PDVChoiceItemData*>(GetClientObject(index));
}

int PDVChoice::FindItemByValue(int value) const {
    if (IsValueRemoved(value)) return -1;
    // FillItems gives item i the value i, so the value is tried as an index first. Removals break
    // that match: with value 2 gone from 0 to 4, index 3 holds value 4, so a search for 3 falls
    // through to the loop and finds index 2.
    const PDVChoiceItemData* atIndex = ItemData(value);
    if (atIndex && atIndex->value == value) return value;
    for (unsigned i = 0; i < GetCount(); ++i) {
        const PDVChoiceItemData* data = ItemData(static_cast<int>(i));
        if (data && data->value == value) return static_cast<int>(i);
    }
    return -1;
}

int PDVChoice::FindItemByKey(const char* text) const {
    if (!text) return -1;
    for (unsigned i = 0; i < GetCount(); ++i) {
        const PDVChoiceItemData* data = ItemData(static_cast<int>(i));
        if (data && data->key == text) return static_cast<int>(i);
    }
    return -1;
}

int PDVChoice::GetItemValue(int index) const {
    const PDVChoiceItemData* data = ItemData(index);
    return data ? data->value : 0;
}

const void* PDVChoice::GetItemData(int index) const {
    const PDVChoiceItemData* data = ItemData(index);
    return data ? data->data : nullptr;
}

std::string PDVChoice::GetItemKey(int index) const {
    const PDVChoiceItemData* data = ItemData(index);
    return data ? data->key : std::string();
}

wxString PDVChoice::GetItemDescription(int index) const {
    const PDVChoiceItemData* data = ItemData(index);
    return data ? data->description : wxString();
}

// ---------------------------------------------------------------------------
// Adding items and filling.
// ---------------------------------------------------------------------------

int PDVChoice::AppendItem(const wxString& text, PDVChoiceItemData* data) {
    return InsertItem(text, static_cast<int>(GetCount()), data);
}

int PDVChoice::InsertItem(const wxString& text, int index, PDVChoiceItemData* data) {
    // The unmarked text is stored before the insertion, because ShowItemText builds the shown text
    // from it. From Insert on, the control owns data and deletes it with the item.
    if (data) data->text = text;
    ReadyChoiceForLongLists(*this);
    const int at = static_cast<int>(wxChoice::Insert(text, static_cast<unsigned>(index), data));
    // The value may have been disabled before its item came, as when a removed value is restored;
    // this puts the mark on.
    ShowItemText(at);
    return at;
}

void PDVChoice::ShowItemText(int index) {
    const PDVChoiceItemData* data = ItemData(index);
    if (!data) return;
    const wxString shown = IsValueDisabled(data->value) ? UnavailableItemText(data->text) : data->text;
    SetItemStringIfChanged(this, index, shown);
}

wxString PDVChoice::RegisterItemText(PrinterDriverApp& app, int value, uint32_t textId, bool deliverNow) {
    // One registration per value: registering a value again gives its
    // registration the new text id instead of adding a second one.
    auto known = std::find_if(itemTexts_.begin(), itemTexts_.end(),
                              [value](const IndexCallbackData& data) { return data.index == value; });
    if (known == itemTexts_.end()) {
        itemTexts_.emplace_back(value);
        known = std::prev(itemTexts_.end());
    }
    TranslationEntry entry;
    entry.kind = TranslationEntry::kCallback;
    // The first registration watches the choice's destruction, which takes
    // all of its registrations along; watching again for every item would
    // rebind the choice's destroy handler each time.
    entry.window = &*known == &itemTexts_.front() ? this : nullptr;
    // A void pointer has to be read back as the type it was stored as; with two base classes the
    // addresses can differ, so the cast names wxWindow.
    entry.callback.target = static_cast<wxWindow*>(this);
    entry.callback.member = [](void* target, const wxString& text, PDVCallbackData* data) {
        if (auto* choice = ListenerControl<PDVChoice>(target)) choice->OnItemText(text, data);
    };
    entry.callback.data = &*known;
    entry.textId = static_cast<int32_t>(textId);
    app.AddTranslation(entry);
    const wxString text = app.GetText(static_cast<int32_t>(textId));
    if (deliverNow) OnItemText(text, &*known);
    return text;
}

bool PDVChoice::BeginFill(bool clear) {
    // EndFill needs this former state. In a nested fill the inner BeginFill returns false, so the
    // inner EndFill leaves events off until the outer one ends.
    const bool enabled = GetEvtHandlerEnabled();
    SetEvtHandlerEnabled(false);
    BeforeClearItems();
    if (clear) Clear();
    AfterClearItems();
    return enabled;
}

int PDVChoice::FillItems(const PDLFeature& descriptor, PrinterDriverApp* app, uint32_t current) {
    if (!app) return -1;
    // Just the low byte of defaultIndex is used as the index. With count 5, current 9 and
    // defaultIndex 0x102, item 2 is selected; if that too were past the end, selected would stay
    // -1 and EndFill would take the first item.
    if (current >= descriptor.count) current = descriptor.defaultIndex & 0xFF;
    int selected = -1;
    for (uint32_t i = 0; i < descriptor.count; ++i) {
        const wxString text = RegisterItemText(*app, static_cast<int>(i), descriptor.ValueText(i));
        const int at = AppendItem(text, CreatePDVChoiceItemData(static_cast<int>(i), descriptor.Option(i), nullptr));
        if (i == current) selected = at;
    }
    return selected;
}

bool PDVChoice::EndFill(int index, bool eventsWereEnabled) {
    SelectItem(index >= 0 && static_cast<unsigned>(index) < GetCount() ? index : 0, false);
    if (eventsWereEnabled) SetEvtHandlerEnabled(true);
    return eventsWereEnabled;
}

void PDVChoice::FillFromFeature(const PDLFeature& descriptor, PrinterDriverApp* app, uint32_t current) {
    const bool enabled = BeginFill(true);
    EndFill(FillItems(descriptor, app, current), enabled);
}

void PDVChoice::FillFromFeatureByKey(const PDLFeature& descriptor, PrinterDriverApp* app, const char* text) {
    uint32_t current = descriptor.defaultIndex & 0xFF;
    for (uint32_t i = 0; text && i < descriptor.count; ++i) {
        const char* option = descriptor.Option(i);
        // Compared by content; std::string must not be made from null, so options without a text
        // are passed over. With no match, or a null text, the default stays.
        if (option && std::string(option) == text) {
            current = i;
            break;
        }
    }
    FillFromFeature(descriptor, app, current);
}

void PDVChoice::OnItemText(const wxString& text, PDVCallbackData* data) {
    auto* index = dynamic_cast<IndexCallbackData*>(data);
    if (!index) return;
    auto removed = removed_.find(index->index);
    if (removed != removed_.end()) {
        // A removed value has no item to show it, but RestoreValue inserts this text, so it comes
        // back in the latest wording.
        removed->second.text = text;
        return;
    }
    const int at = FindItemByValue(index->index);
    if (PDVChoiceItemData* item = ItemData(at)) {
        item->text = text;
        ShowItemText(at);
    }
}

// ---------------------------------------------------------------------------
// Unavailable values.
// ---------------------------------------------------------------------------

bool PDVChoice::IsValueDisabled(int value) const {
    return std::find(disabled_.begin(), disabled_.end(), value) != disabled_.end();
}

bool PDVChoice::DisableValue(int value) {
    if (IsValueDisabled(value)) return false;
    disabled_.push_back(value);
    // Shown after the list is changed, since ShowItemText reads disabled_. A value without an item
    // is still recorded and gets its mark when inserted.
    ShowItemText(FindItemByValue(value));
    return true;
}

bool PDVChoice::EnableValue(int value) {
    if (IsValueRemoved(value) || !IsValueDisabled(value)) return false;
    disabled_.erase(std::find(disabled_.begin(), disabled_.end(), value));
    ShowItemText(FindItemByValue(value));
    return true;
}

void PDVChoice::EnableAllValues(const KeepValue& keepDisabled) {
    const std::vector<int> was = disabled_;
    // Emptied first, because ShowItemText looks values up here. With 1 and 3 disabled and 3 to be
    // kept, 1 is shown plain while 3 goes back in without its item being touched.
    disabled_.clear();
    for (int value : was) {
        if (keepDisabled && keepDisabled(value))
            disabled_.push_back(value);
        else
            ShowItemText(FindItemByValue(value));
    }
}

// ---------------------------------------------------------------------------
// Removed values.
// ---------------------------------------------------------------------------

template <class F>
void PDVChoice::KeepingSelection(F change) {
    const int selected = GetSelection();
    const PDVChoiceItemData* before = ItemData(selected);
    const bool had = before != nullptr;
    // Copied now, because change may delete the item that before points to.
    const int value = had ? before->value : 0;
    change();
    if (!had) return;
    const PDVChoiceItemData* after = ItemData(GetSelection());
    if (after && after->value == value) return;
    // With 0 to 4 in the list and 3 selected, removing 1 moves it from index 3 to 2. If the
    // selected value itself was removed, the lookup gives -1 and nothing is selected. The base
    // call sends no event.
    wxChoice::SetSelection(FindItemByValue(value));
    UpdateChoiceToolTip();
}

bool PDVChoice::RemoveValue(int value, int index) {
    if (index == -1) index = FindItemByValue(value);
    PDVChoiceItemData* data = ItemData(index);
    // A caller's index is only a shortcut and has to hold the value. Removing a value twice ends
    // here, as the lookup gives -1.
    if (!data || data->value != value) return false;
    KeepingSelection([&] {
        // Delete destroys the item's data, so the text and a copy are put away before it runs;
        // data must not be used afterwards.
        RemovedItem item{data->text, std::unique_ptr<PDVChoiceItemData>(data->Clone())};
        removed_[value] = std::move(item);
        Delete(static_cast<unsigned>(index));
    });
    return true;
}

bool PDVChoice::RestoreValue(int value) {
    auto found = removed_.find(value);
    if (found == removed_.end()) return false;
    RemovedItem item = std::move(found->second);
    removed_.erase(found);
    int at = static_cast<int>(GetCount());
    // The place is before the first item with an equal or larger value, which relies on ascending
    // values: into 0, 1, 4 the value 3 goes at index 2. With no such item it goes to the end.
    for (unsigned i = 0; i < GetCount(); ++i) {
        const PDVChoiceItemData* data = ItemData(static_cast<int>(i));
        if (data && data->value >= value) {
            at = static_cast<int>(i);
            break;
        }
    }
    KeepingSelection([&] { InsertItem(item.text, at, item.data.release()); });
    return true;
}

void PDVChoice::RestoreAllValues(const KeepValue& keepRemoved) {
    // Collected first, because RestoreValue erases from removed_, which would invalidate the
    // iterator of a loop over it.
    std::vector<int> values;
    for (const auto& entry : removed_)
        if (!keepRemoved || !keepRemoved(entry.first)) values.push_back(entry.first);
    for (int value : values) RestoreValue(value);
}

// ---------------------------------------------------------------------------
// Companion, manual mode, change event.
// ---------------------------------------------------------------------------

void PDVChoice::SetCompanion(wxWindow* label, PrinterDriverApp* app, uint32_t titleTextId) {
    companion_ = label;
    // Without an app the label is still remembered and follows later Show and Enable calls, but
    // gets no title and is not brought into the present state.
    if (!label || !app) return;
    app->RegisterLabel(label, static_cast<int32_t>(titleTextId));
    label->Enable(IsEnabled());
    label->Show(IsShown());
}

void PDVChoice::SetManualState(bool manual, bool enable) {
    manual_ = manual;
    if (enable) {
        EnableAllValues();
        if (!IsEnabled()) Enable(true);
        return;
    }
    if (IsEnabled()) Enable(false);
}

void PDVChoice::ConnectChanged(BindingEventFunction handler, PDVCallbackData* data, wxEvtHandler* sink) {
    if (!handler) {
        delete data;
        return;
    }
    ConnectEvent(wxEVT_CHOICE, handler, data, sink);
}
