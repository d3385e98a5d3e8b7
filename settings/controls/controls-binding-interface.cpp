/*
 * Runs a control's event handlers in the order they were added and ties the control to its
 * settings field. Bind registers the field listener first, then hands the binder to
 * ConnectChanged, through which a control reaches its dispatcher's Add. The toolkit later calls
 * Dispatch, which walks the list stored for that event type.
 */
#include "settings/controls/controls-binding-interface.h"

#include "settings/ui/ui-app.h"
#include "settings/ui/ui-window-utils.h"

// The binding is the control's second base and so is destroyed before the window base, which keeps
// window_ usable here.
OrderedEventDispatcher::~OrderedEventDispatcher() {
    for (const auto& typeEntries : entries_)
        window_->Disconnect(wxID_ANY, typeEntries.first, wxEventHandler(OrderedEventDispatcher::Dispatch), nullptr,
                            this);
}

void OrderedEventDispatcher::Add(wxEventType type, BindingEventFunction handler, PDVCallbackData* data,
                                 wxEvtHandler* sink) {
    std::vector<Entry>& list = entries_[type];
    // Connects once per type, while the list is still empty; a second connection would run the
    // whole list again for a skipped event.
    if (list.empty())
        window_->Connect(wxID_ANY, type, wxEventHandler(OrderedEventDispatcher::Dispatch), nullptr, this);
    list.push_back(Entry{handler, std::unique_ptr<PDVCallbackData>(data), sink});
}

std::size_t OrderedEventDispatcher::Count(wxEventType type) const {
    auto found = entries_.find(type);
    return found == entries_.end() ? 0 : found->second.size();
}

void OrderedEventDispatcher::Dispatch(wxEvent& event) {
    auto found = entries_.find(event.GetEventType());
    if (found == entries_.end()) {
        event.Skip();
        return;
    }
    // A handler may connect further handlers: walk by index over the
    // entries present at the start.
    const std::size_t count = found->second.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Looked up anew each pass: a handler that adds another may reallocate the vector, so
        // entry must not be used after the call.
        const Entry& entry = entries_[event.GetEventType()][i];
        // Clears the previous handler's skip, so the test below reads this handler's own answer.
        // If the second of three does not skip, the third never runs.
        event.Skip(false);
        entry.handler(entry.sink ? entry.sink : window_, event, entry.data.get());
        if (!event.GetSkipped()) return;
    }
    event.Skip();
}

void PDVBinding::Bind(PrinterDriverApp* app, const void* field, wxWindow* control, ListenerFunction notify,
                      BindingEventFunction changed, PDVCallbackData* binder) {
    // Must precede ConnectChanged, which takes ownership of binder and may delete it.
    if (app && notify) app->AddFieldListener(field, ListenerCallback{control, nullptr, notify, binder});
    if (changed) {
        ConnectChanged(changed, binder, nullptr);
        return;
    }
    delete binder;
}

void PDVBinding::SetShownCheck(FieldShownCheck check, const PDVCallbackData& binder) {
    shownCheck_ = check;
    shownBinder_.reset(binder.Clone());
}

std::optional<bool> PDVBinding::ShowsField(wxWindow& control) const {
    if (!shownCheck_ || !shownBinder_) return std::nullopt;
    return shownCheck_(control, *shownBinder_);
}

std::optional<bool> ShowsBoundField(wxWindow& window) {
    // A cross-cast between unrelated bases, resolved at run time; null for a window without a
    // binding.
    const auto* binding = dynamic_cast<const PDVBinding*>(&window);
    if (!binding) return std::nullopt;
    return binding->ShowsField(window);
}

void ShowAndRelayout(wxWindow* window, bool show, std::initializer_list<wxWindow*> companions) {
    // Show returns false when the visibility was already as asked, so nothing is laid out again.
    if (!window || !window->Show(show)) return;
    RelayoutWindow(window);
    for (wxWindow* companion : companions)
        if (companion) RelayoutWindow(companion);
}
