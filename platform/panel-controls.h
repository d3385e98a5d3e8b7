// Windows, controls and their events, without a display.
//
// A print dialog hands its plug-in a user pane inside the dialog's window;
// the plug-in moves the controls of its own window description into that
// pane, reads and sets their bounds, titles and enabled state, and installs
// handlers for a control's hit and the window's activation. This model keeps
// exactly that state, so the panel logic runs and is tested headless; the
// dialog stand-in presses a button by sending the event a click would send.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/print-status.h"

using FourCharCode = uint32_t;

// The four characters of code as one number, first character highest.
constexpr FourCharCode MakeFourCharCode(const char (&code)[5]) {
    return (static_cast<FourCharCode>(static_cast<unsigned char>(code[0])) << 24) |
           (static_cast<FourCharCode>(static_cast<unsigned char>(code[1])) << 16) |
           (static_cast<FourCharCode>(static_cast<unsigned char>(code[2])) << 8) |
           static_cast<FourCharCode>(static_cast<unsigned char>(code[3]));
}

// Event classes and kinds.
constexpr FourCharCode kEventClassControl = MakeFourCharCode("cntl");
constexpr uint32_t kEventControlHit = 1;
constexpr FourCharCode kEventClassWindow = MakeFourCharCode("wind");
constexpr uint32_t kEventWindowActivated = 5;

// A rectangle in pixels; right and bottom lie outside it.
struct ControlRect {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

enum class ControlKind { UserPane, Picture, StaticText, PushButton };

struct ControlID {
    FourCharCode signature = 0;
    int32_t id = 0;
};

class Control;
class Window;
struct EventHandler;
using EventHandlerRef = EventHandler*;

// What an event carries: its class and kind and the control or window it
// happened to.
struct PlatformEvent {
    FourCharCode eventClass = 0;
    uint32_t kind = 0;
    Control* control = nullptr;
    Window* window = nullptr;
};

// A handler's function: the event and the user data given at installation.
// It returns 0 when it handled the event, kEventNotHandled to pass it on.
using EventHandlerProc = OSStatus (*)(void* callRef, PlatformEvent* event, void* userData);

// The handlers of one control or window.
class EventTarget {
public:
    EventTarget();
    ~EventTarget();
    EventTarget(const EventTarget&) = delete;
    EventTarget& operator=(const EventTarget&) = delete;

    // Offers event to every handler installed for its class and kind, the
    // latest first, until one does not return kEventNotHandled; returns that
    // status, or kEventNotHandled when none took it.
    OSStatus Send(PlatformEvent& event);

    std::size_t HandlerCount() const { return handlers_.size(); }

private:
    friend OSStatus InstallEventHandler(EventTarget&, FourCharCode, uint32_t, EventHandlerProc, void*,
                                        EventHandlerRef*);
    friend OSStatus RemoveEventHandler(EventHandlerRef);
    std::vector<std::unique_ptr<EventHandler>> handlers_;
};

// Installs proc for events of eventClass and kind on target with userData;
// stores the handler in out (may be null). Returns 0, or kPrintRefused for
// a null proc.
OSStatus InstallEventHandler(EventTarget& target, FourCharCode eventClass, uint32_t kind, EventHandlerProc proc,
                             void* userData, EventHandlerRef* out);

// Removes handler from its target. Returns 0, or kPrintRefused for null.
OSStatus RemoveEventHandler(EventHandlerRef handler);

class Control {
public:
    Control(ControlKind kind, ControlID id, ControlRect bounds, std::string title = "");

    ControlKind kind;
    ControlID id;
    ControlRect bounds;
    std::string title;  // a button's title or a static text's text
    bool enabled = true;
    uint32_t commandID = 0;
    Window* owner = nullptr;      // the window that holds the control
    Control* container = nullptr;  // the user pane it is embedded in, or null
    EventTarget target;
};

class Window {
public:
    explicit Window(std::string title = "");

    // Creates a control in this window and returns it.
    Control* AddControl(ControlKind kind, ControlID id, ControlRect bounds, std::string title = "");

    // The control with id, or null.
    Control* FindControl(ControlID id) const;

    const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

    std::string title;
    EventTarget target;

private:
    friend OSStatus EmbedControl(Control*, Control*);
    std::vector<std::unique_ptr<Control>> controls_;
};

// The control with id in window: 0, or kPrintNoSuchItem (out null).
OSStatus GetControlByID(const Window* window, ControlID id, Control** out);

// Moves control into the user pane container: the control passes to the
// pane's window, keeping its bounds. Returns 0, or kPrintRefused when
// either is null or the container is no user pane.
OSStatus EmbedControl(Control* control, Control* container);

// A user's click on control: a control-hit event to the control's handlers
// when it is enabled. Returns the handlers' status; kEventNotHandled for a
// disabled control.
OSStatus ClickControl(Control& control);

// The window coming to the front: an activation event to its handlers.
OSStatus ActivateWindow(Window& window);
