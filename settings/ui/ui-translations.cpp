// The registry of texts that a language switch retranslates, and the window
// side of the switch.
#include <algorithm>

#include <wx/arrstr.h>
#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

#include "settings/ui/ui-app.h"
#include "settings/ui/ui-window-utils.h"
#include "settings/ui/ui-titled-list.h"

namespace {

// Keeps a list of entries, each tying a text id to a label, a list column, a new-row line or a
// callback, and writes the texts again when the language changes. The Register methods show the
// text in the current language where one is to be shown at once, and pass an entry to
// AddTranslation, which checks it, watches its windows and stores it. RetranslateRegistered later
// walks the entries in the order they were stored, between the freeze and the thaw of the top
// window. A destroyed window takes its entries along, so the walk does not meet its pointer.
void Deliver(const TranslationEntry& entry, const wxString& text) {
    const TextCallback& callback = entry.callback;
    if (callback.function) callback.function(callback.target, text, entry.data.get());
    if (callback.target && callback.member) callback.member(callback.target, text, entry.data.get());
}

// Compares the caller's data pointer, not the clone, which differs for each stored entry. The text
// id and column index are left out; AddTranslation weighs those itself.
bool SameTarget(const TranslationEntry& a, const TranslationEntry& b) {
    return a.kind == b.kind && a.window == b.window && a.callback.target == b.callback.target &&
           a.callback.function == b.callback.function && a.callback.member == b.callback.member &&
           a.callback.data == b.callback.data;
}

// The list an entry of a list text names, when it still lives.
TitledList* LiveList(const TranslationEntry& entry) {
    // The deletion check comes before the cast, as a window can still be registered while it is
    // being torn down.
    if (!entry.window || entry.window->IsBeingDeleted()) return nullptr;
    return dynamic_cast<TitledList*>(entry.window);
}

}  // namespace

bool MoreColumnTitlesFollow(const std::vector<TranslationEntry>& entries, std::size_t at) {
    // The last entry has no successor to read. Only the direct neighbour counts, so another entry
    // between two titles of a list splits them into two runs.
    if (at + 1 >= entries.size()) return false;
    const TranslationEntry& entry = entries[at];
    const TranslationEntry& next = entries[at + 1];
    return entry.kind == TranslationEntry::kColumnTitle && next.kind == TranslationEntry::kColumnTitle &&
           entry.window && next.window == entry.window;
}

// Decides both what may be stored and whether a stored callback may still run. A plain handler
// needs no target, while a member handler is nothing without one.
bool PrinterDriverApp::IsValid(const TranslationEntry& entry) {
    switch (entry.kind) {
        case TranslationEntry::kLabel:
            return entry.window && !entry.window->IsBeingDeleted();
        case TranslationEntry::kNewRowText:
            return dynamic_cast<TitledList*>(entry.window) && !entry.window->IsBeingDeleted();
        case TranslationEntry::kColumnTitle:
            return entry.index != -1 && dynamic_cast<TitledList*>(entry.window) && !entry.window->IsBeingDeleted();
        case TranslationEntry::kCallback:
            return entry.callback.function || (entry.callback.target && entry.callback.member);
        default:
            return false;
    }
}

// Bound once per window for its whole life: binding again (even after an
// unbind) leaves holes in its event table, and a nested event on that window
// can then run one of its handlers twice.
void PrinterDriverApp::WatchDestruction(wxWindow* window) {
    // A failed insert means the window is already bound. Null is normal here, since AddTranslation
    // passes both of an entry's windows and either may be missing.
    if (!window || !translatedWindows_.insert(window).second) return;
    window->Bind(wxEVT_DESTROY, &PrinterDriverApp::OnTranslatedWindowDestroy, this);
}

void PrinterDriverApp::AddTranslation(const TranslationEntry& entry) {
    if (!IsValid(entry)) return;
    WatchDestruction(entry.window);
    WatchDestruction(entry.callback.window);

    // One entry per target: the same text is kept, a new text id replaces.
    for (TranslationEntry& known : translations_) {
        if (!SameTarget(known, entry)) continue;
        if (known.textId == entry.textId) return;
        // Columns of one list count as the same target, so the index keeps them apart: a new text
        // for column 1 must not overwrite the entry of column 0.
        if (known.index != entry.index) continue;
        known.textId = entry.textId;
        return;
    }
    TranslationEntry stored = entry;
    // The registry holds its own clone for later deliveries. Copies of the entry share it through
    // the shared pointer, so copying the vector's elements does not clone again.
    if (entry.callback.data) stored.data.reset(entry.callback.data->Clone());
    translations_.push_back(stored);
}

namespace {

// A label or button the layout gave a width of its own grows to its text
// when the text is wider, so that no language cuts it. Labels that keep the
// layout's width by style are left to their page.
void WidenToText(wxWindow* window) {
    // The language's own casts: wxDynamicCast static-casts before it checks.
    const bool label = dynamic_cast<wxStaticText*>(window) != nullptr;
    if (!label && !dynamic_cast<wxButton*>(window)) return;
    if (label && window->HasFlag(wxST_NO_AUTORESIZE)) return;
    const wxSize min = window->GetMinSize();
    if (min.x <= 0) return;  // the sizer asks the text's size already
    // Drops the size cached for the former text, or the measurement below could be that of the old
    // label.
    window->InvalidateBestSize();
    int needed = window->GetBestSize().x;
    if (label) {
        needed = 0;
        // A label of several lines needs the width of its widest line: lines of 40, 95 and 60
        // pixels need 95.
        for (const wxString& line : wxSplit(window->GetLabel(), '\n', 0))
            needed = std::max(needed, window->GetTextExtent(line).x);
    }
    // The width only grows. A minimum of 80 becomes 95 for a text of 95 and stays 95 when the next
    // language needs 60; the height is kept.
    if (needed > min.x) window->SetMinSize(wxSize(needed, min.y));
}

}  // namespace

wxWindow* PrinterDriverApp::RegisterLabel(wxWindow* window, int32_t textId) {
    if (!window) return nullptr;
    SetLabelIfChanged(window, GetText(textId));
    // Has to follow the label change, because it measures the text the window now shows.
    WidenToText(window);
    TranslationEntry entry;
    entry.kind = TranslationEntry::kLabel;
    entry.window = window;
    entry.textId = textId;
    AddTranslation(entry);
    return window;
}

void PrinterDriverApp::SetOwnLabel(wxWindow* window, const wxString& text) {
    if (!window) return;
    // Only label entries go; callbacks for the same window stay. The window also remains in
    // translatedWindows_, so registering it again later does not bind the destroy handler twice.
    translations_.erase(std::remove_if(translations_.begin(), translations_.end(),
                                       [window](const TranslationEntry& e) {
                                           return e.kind == TranslationEntry::kLabel && e.window == window;
                                       }),
                        translations_.end());
    SetLabelIfChanged(window, text);
}

wxString PrinterDriverApp::RegisterTextCallback(const TextCallback& callback, bool deliverNow, int32_t textId) {
    TranslationEntry entry;
    entry.kind = TranslationEntry::kCallback;
    entry.callback = callback;
    entry.textId = textId;
    if (!IsValid(entry)) return wxString();
    AddTranslation(entry);
    const wxString text = GetText(textId);
    if (deliverNow) {
        // AddTranslation put its clone into the stored copy, so this entry still has no data. The
        // handler gets a separate clone that the registry does not keep.
        TranslationEntry now = entry;
        if (callback.data) now.data.reset(callback.data->Clone());
        Deliver(now, text);
    }
    return text;
}

int PrinterDriverApp::RegisterListCtrlColumn(TitledList* list, int32_t textId, int alignment) {
    if (!list) return -1;
    TranslationEntry entry;
    entry.kind = TranslationEntry::kColumnTitle;
    entry.window = list->ListWindow();
    // The column is appended first because the entry needs its index. If the list answers -1,
    // AddTranslation drops the entry and the caller receives the -1.
    entry.index = list->AppendColumn(GetText(textId), alignment, -1);
    entry.textId = textId;
    AddTranslation(entry);
    return entry.index;
}

void PrinterDriverApp::RegisterListCtrlText(TitledList* list, int32_t textId, int newRowMode) {
    if (!list) return;
    list->SetNewRowMode(newRowMode, GetText(textId));
    TranslationEntry entry;
    entry.kind = TranslationEntry::kNewRowText;
    entry.window = list->ListWindow();
    entry.textId = textId;
    AddTranslation(entry);
}

// The event also reaches the parents of the window that goes.
void PrinterDriverApp::OnTranslatedWindowDestroy(wxWindowDestroyEvent& event) {
    event.Skip();
    wxWindow* gone = event.GetWindow();
    // Forgetting the address matters: a later window may be created at the same one and must then
    // be bound afresh.
    translatedWindows_.erase(gone);
    // The window is only compared by address here. Checking target as well catches callbacks
    // registered with a plain pointer, for which callback.window is null.
    translations_.erase(std::remove_if(translations_.begin(), translations_.end(),
                                       [gone](const TranslationEntry& e) {
                                           const TextCallback& c = e.callback;
                                           return e.window == gone || (e.kind == TranslationEntry::kCallback &&
                                                                       (c.target == gone || c.window == gone));
                                       }),
                        translations_.end());
}

void PrinterDriverApp::RetranslateRegistered() {
    bool titledColumns = false;  // in the run of column titles of one list
    for (std::size_t i = 0; i < translations_.size(); ++i) {
        // A copy, because a handler may register or remove texts and so move the vector's
        // elements. It also keeps the cloned data alive during the call.
        const TranslationEntry entry = translations_[i];
        const wxString text = GetText(entry.textId);
        switch (entry.kind) {
            case TranslationEntry::kLabel:
                if (!entry.window || entry.window->IsBeingDeleted()) break;
                SetLabelIfChanged(entry.window, text);
                WidenToText(entry.window);
                // Falls back to laying out the window's own children when RelayoutWindow reports
                // false.
                if (!RelayoutWindow(entry.window)) entry.window->Layout();
                entry.window->Refresh(true);
                break;
            case TranslationEntry::kCallback:
                if (IsValid(entry)) Deliver(entry, text);
                break;
            case TranslationEntry::kColumnTitle:
                if (auto* list = LiveList(entry)) {
                    // The list may have fewer columns now than when the title was registered.
                    if (entry.index < list->GetColumnCount()) {
                        list->SetColumnTitle(entry.index, text);
                        titledColumns = true;
                    }
                    // With titles 0, 1 and 2 registered but two columns left, 0 and 1 are set and
                    // 2 is skipped; the sizing still happens at 2, since titledColumns remembers
                    // the earlier ones.
                    if (titledColumns && !MoreColumnTitlesFollow(translations_, i)) list->AutoSizeColumns();
                }
                // Stands outside the check for a live list, so that a run ending on a dying list
                // does not leave the flag set for the next list.
                if (!MoreColumnTitlesFollow(translations_, i)) titledColumns = false;
                break;
            case TranslationEntry::kNewRowText:
                if (auto* list = LiveList(entry)) list->SetNewRowText(text);
                break;
            default:
                break;
        }
    }
}

void PrinterDriverApp::BeginLanguageSwitch() {
    if (wxWindow* top = GetTopWindow()) top->Freeze();
}

void PrinterDriverApp::EndLanguageSwitch() {
    wxWindow* top = GetTopWindow();
    if (!top) return;
    // Layout runs while the window is still frozen, so the new texts and positions appear
    // together. The thaw pairs with the freeze of BeginLanguageSwitch, as wxWidgets counts nested
    // freezes.
    top->Layout();
    top->Thaw();
}
