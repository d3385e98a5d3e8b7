// The plug-in's window description and control placement.
#include "pde/pde-controls.h"

#include <cstring>

namespace {

// Builds the panel's window from a fixed table of controls, then moves those controls one by one
// into the print dialog's user pane and lines them up. The window must exist before AddControl,
// which finds a control in it by number. AdjustControl compares plain coordinates, so it belongs
// after AddControl has shifted the control to the pane's place.
constexpr char kNibName[] = "PDE";
constexpr char kWindowName[] = "Panel";

// One control of the window "Panel".
struct NibControl {
    int32_t id;
    ControlKind kind;
    ControlRect bounds;
    uint32_t command;
};

constexpr NibControl kPanelControls[] = {
    {kControlLogo, ControlKind::Picture, {16, 20, 136, 220}, 0},
    {kControlLegal, ControlKind::StaticText, {146, 20, 162, 420}, 0},
    {kControlVersion, ControlKind::StaticText, {166, 20, 182, 120}, 0},
    {kControlSettings, ControlKind::PushButton, {196, 20, 216, 140}, kPanelSignature},
};

}  // namespace

OSStatus CreateWindowFromNib(const char* nib, const char* window, std::unique_ptr<Window>& out) {
    if (nib == nullptr || window == nullptr || std::strcmp(nib, kNibName) != 0 || std::strcmp(window, kWindowName) != 0) {
        return kPrintNoSuchItem;
    }
    out = std::make_unique<Window>(kWindowName);
    for (const NibControl& c : kPanelControls) {
        out->AddControl(c.kind, ControlID{kPanelSignature, c.id}, c.bounds)->commandID = c.command;
    }
    return kPrintNoError;
}

OSStatus AddControl(int32_t id, Control* userPane, Window* nibWindow, Control** out) {
    *out = nullptr;
    Control* control = nullptr;
    const OSStatus found = GetControlByID(nibWindow, ControlID{kPanelSignature, id}, &control);
    if (found != kPrintNoError) return found;
    if (userPane == nullptr) return kPrintRefused;
    // Both edges move by the same amount, so the size stays: in a pane whose top is 50, a control
    // from 196 to 216 goes to 246 to 266.
    control->bounds.top += userPane->bounds.top;
    control->bounds.bottom += userPane->bounds.top;
    control->bounds.left += userPane->bounds.left;
    control->bounds.right += userPane->bounds.left;
    *out = control;
    // The caller already has the control at this point, so a failed embedding still leaves it in
    // out beside the error status.
    return EmbedControl(control, userPane);
}

void AdjustControl(const Control& reference, Control& control, eAdjustControlAlignment alignment) {
    const int width = control.bounds.right - control.bounds.left;
    int left = control.bounds.left;
    switch (alignment) {
        case eAdjustControlAlignment_Left:
            left = reference.bounds.left;
            break;
        case eAdjustControlAlignment_Right:
            left = reference.bounds.right - width;
            break;
        case eAdjustControlAlignment_Center:
            // For a reference from 100 to 500 and a width of 120, left becomes 100 + (400 - 120) /
            // 2 = 240 and right 360.
            left = reference.bounds.left + (reference.bounds.right - reference.bounds.left - width) / 2;
            break;
    }
    control.bounds.left = left;
    control.bounds.right = left + width;
}
