// Windows, controls and their events.
#include "platform/panel-controls.h"

#include <algorithm>
#include <utility>

// Keeps windows, their controls and the handlers of both in memory, and turns clicks and
// activations into events. Windows own their controls and targets own their handlers through
// unique_ptr, so the raw pointers handed out stay the same while a vector grows or a control
// changes windows. ClickControl and ActivateWindow build an event and give it to Send, which picks
// handlers by class and kind. A handler records its target, so that target must still exist when
// the handler is removed.
struct EventHandler {
    EventTarget* target;
    FourCharCode eventClass;
    uint32_t kind;
    EventHandlerProc proc;
    void* userData;
};

// Defined here because the header only declares EventHandler, and unique_ptr needs the complete
// type to delete it.
EventTarget::EventTarget() = default;
EventTarget::~EventTarget() = default;

OSStatus EventTarget::Send(PlatformEvent& event) {
    // A handler may remove itself: walk a copy of the list, latest first.
    std::vector<EventHandler*> order;
    for (const auto& handler : handlers_) order.push_back(handler.get());
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const EventHandler* handler = *it;
        if (handler->eventClass != event.eventClass || handler->kind != event.kind) continue;
        // The proc may have freed its own handler, so handler is not read after this call.
        const OSStatus status = handler->proc(nullptr, &event, handler->userData);
        if (status != kEventNotHandled) return status;
    }
    return kEventNotHandled;
}

OSStatus InstallEventHandler(EventTarget& target, FourCharCode eventClass, uint32_t kind, EventHandlerProc proc,
                             void* userData, EventHandlerRef* out) {
    if (proc == nullptr) return kPrintRefused;
    target.handlers_.push_back(std::make_unique<EventHandler>(EventHandler{&target, eventClass, kind, proc, userData}));
    if (out) *out = target.handlers_.back().get();
    return kPrintNoError;
}

OSStatus RemoveEventHandler(EventHandlerRef handler) {
    if (handler == nullptr) return kPrintRefused;
    auto& list = handler->target->handlers_;
    // Compares addresses, so of two identical installations only the given one goes; erasing its
    // unique_ptr frees it.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& h) { return h.get() == handler; }),
               list.end());
    return kPrintNoError;
}

Control::Control(ControlKind k, ControlID i, ControlRect b, std::string t)
    : kind(k), id(i), bounds(b), title(std::move(t)) {}

Window::Window(std::string t) : title(std::move(t)) {}

Control* Window::AddControl(ControlKind kind, ControlID id, ControlRect bounds, std::string text) {
    controls_.push_back(std::make_unique<Control>(kind, id, bounds, std::move(text)));
    controls_.back()->owner = this;
    return controls_.back().get();
}

Control* Window::FindControl(ControlID id) const {
    // With duplicate ids, the control added to this window first wins.
    for (const auto& control : controls_) {
        if (control->id.signature == id.signature && control->id.id == id.id) return control.get();
    }
    return nullptr;
}

OSStatus GetControlByID(const Window* window, ControlID id, Control** out) {
    *out = window ? window->FindControl(id) : nullptr;
    return *out ? kPrintNoError : kPrintNoSuchItem;
}

OSStatus EmbedControl(Control* control, Control* container) {
    if (control == nullptr || container == nullptr || container->kind != ControlKind::UserPane) return kPrintRefused;
    if (container->owner == nullptr || control->owner == nullptr) return kPrintRefused;
    auto& from = control->owner->controls_;
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& c) { return c.get() == control; });
    if (it == from.end()) return kPrintRefused;
    // Within one window only container changes. Between windows the unique_ptr moves across and
    // its emptied slot is erased; the iterator stays valid because push_back grows the other
    // window's vector.
    if (control->owner != container->owner) {
        container->owner->controls_.push_back(std::move(*it));
        from.erase(it);
    }
    control->owner = container->owner;
    control->container = container;
    return kPrintNoError;
}

OSStatus ClickControl(Control& control) {
    if (!control.enabled) return kEventNotHandled;
    PlatformEvent event{kEventClassControl, kEventControlHit, &control, control.owner};
    return control.target.Send(event);
}

OSStatus ActivateWindow(Window& window) {
    PlatformEvent event{kEventClassWindow, kEventWindowActivated, nullptr, &window};
    return window.target.Send(event);
}
