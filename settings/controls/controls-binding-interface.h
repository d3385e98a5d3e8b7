// The binding interface of the bound controls: how a binder or a panel ties
// a control to a field of the settings record without knowing the
// control's class, and the ordered dispatch of a control's handlers.
//
// The toolkit runs handlers connected at run time last-connected-first; the
// settings dialog relies on the opposite (a control's own bookkeeping runs
// before the binder's change handler, a panel's handler after it). So each
// control connects one dispatcher per event type, which calls its handlers
// in the order they were connected.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <wx/event.h>
#include <wx/window.h>

#include "settings/model/model-listeners.h"
#include "settings/model/model-callback-data.h"

class PrinterDriverApp;

// A handler of a control's event: the receiver (the sink given at
// connection, else the control), the event, and the data connected with it.
using BindingEventFunction = void (*)(wxEvtHandler* receiver, wxEvent& event, PDVCallbackData* data);

// Whether control shows the value of the field its binder (the data the
// control was bound with) names.
using FieldShownCheck = bool (*)(wxWindow& control, const PDVCallbackData& binder);

// The handlers of one window's events, per event type in connection order.
class OrderedEventDispatcher : public wxEvtHandler {
public:
    explicit OrderedEventDispatcher(wxWindow* window) : window_(window) {}
    ~OrderedEventDispatcher() override;

    // Appends handler for type; the dispatcher owns data.
    void Add(wxEventType type, BindingEventFunction handler, PDVCallbackData* data, wxEvtHandler* sink);
    std::size_t Count(wxEventType type) const;

private:
    struct Entry {
        BindingEventFunction handler;
        std::unique_ptr<PDVCallbackData> data;
        wxEvtHandler* sink;
    };
    // Runs the handlers of the event's type in order until one does not skip
    // the event on; the event stays skipped when all of them did.
    void Dispatch(wxEvent& event);

    wxWindow* window_;
    std::map<wxEventType, std::vector<Entry>> entries_;
};

// The binding interface, the second base of every bindable control, with
// the control's companion (its title label).
class PDVBinding {
public:
    virtual ~PDVBinding() = default;

    // Connects handler for type on the control, after the handlers connected
    // before; takes data. Without a control or handler, deletes data.
    virtual void ConnectEvent(wxEventType type, BindingEventFunction handler, PDVCallbackData* data,
                              wxEvtHandler* sink) = 0;
    // Connects the control's own change event (or events) the same way.
    virtual void ConnectChanged(BindingEventFunction handler, PDVCallbackData* data, wxEvtHandler* sink) = 0;
    // Registers notify as the control's listener of field (with a clone of
    // binder) when app and notify are given, then connects changed with the
    // binder as its data; without changed the binder is deleted.
    virtual void Bind(PrinterDriverApp* app, const void* field, wxWindow* control, ListenerFunction notify,
                      BindingEventFunction changed, PDVCallbackData* binder);

    wxWindow* GetCompanion() const { return companion_; }

    // Keeps check and a copy of binder for ShowsBoundField; a later call
    // (a subclass binding in its own way) replaces both.
    void SetShownCheck(FieldShownCheck check, const PDVCallbackData& binder);
    // The check's answer for control, or nothing without a check.
    std::optional<bool> ShowsField(wxWindow& control) const;

protected:
    wxWindow* companion_ = nullptr;

private:
    FieldShownCheck shownCheck_ = nullptr;
    std::unique_ptr<PDVCallbackData> shownBinder_;
};

// Whether window, a bound control, shows what its field holds: the check
// its binding registered; nothing for a window bound without one or not
// bound at all.
std::optional<bool> ShowsBoundField(wxWindow& window);

// The binding interface of control class Ctrl (and its subclasses): casts
// itself back to the control to connect handlers.
template <class Ctrl>
class PDVBindingImpl : public PDVBinding {
public:
    void ConnectEvent(wxEventType type, BindingEventFunction handler, PDVCallbackData* data,
                      wxEvtHandler* sink) override {
        auto* control = dynamic_cast<Ctrl*>(this);
        if (!control || !handler) {
            delete data;
            return;
        }
        if (!dispatcher_) dispatcher_ = std::make_unique<OrderedEventDispatcher>(control);
        dispatcher_->Add(type, handler, data, sink);
    }
    std::size_t HandlerCount(wxEventType type) const { return dispatcher_ ? dispatcher_->Count(type) : 0; }

private:
    std::unique_ptr<OrderedEventDispatcher> dispatcher_;
};

// The control a listener's target stands for, or null.
template <class Ctrl>
Ctrl* ListenerControl(void* target) {
    return dynamic_cast<Ctrl*>(static_cast<wxWindow*>(target));
}

// Shows or hides window and its companions, laying them out again when the
// visibility changed.
void ShowAndRelayout(wxWindow* window, bool show, std::initializer_list<wxWindow*> companions);
