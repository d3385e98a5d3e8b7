// The plug-in's window description (its "nib") and the placement of its
// controls in the print dialog's user pane.
#pragma once

#include <memory>

#include "platform/panel-controls.h"

// Signature of the plug-in's control IDs and the "Settings" button's command.
constexpr FourCharCode kPanelSignature = MakeFourCharCode("jxt1");

// Control numbers of the window "Panel".
constexpr int32_t kControlLogo = 1000;
constexpr int32_t kControlLegal = 1001;
constexpr int32_t kControlVersion = 1003;
constexpr int32_t kControlSettings = 1004;

// The window named window of the plug-in's window description named nib
// ("PDE", "Panel"): 0 and the window, or kPrintNoSuchItem for other names.
OSStatus CreateWindowFromNib(const char* nib, const char* window, std::unique_ptr<Window>& out);

enum eAdjustControlAlignment { eAdjustControlAlignment_Center = 0, eAdjustControlAlignment_Left = 1, eAdjustControlAlignment_Right = 2 };

// Moves control id of nibWindow into userPane, shifted by the pane's
// top-left corner so it keeps its place relative to the pane; stores it in
// out. Returns the status of finding and embedding it.
OSStatus AddControl(int32_t id, Control* userPane, Window* nibWindow, Control** out);

// Moves control horizontally, keeping its width: its left edge on the
// reference's (left), its right edge on the reference's (right), or
// centred on the reference (the halving rounds toward zero).
void AdjustControl(const Control& reference, Control& control, eAdjustControlAlignment alignment);
