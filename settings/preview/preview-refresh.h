// Refresh listeners of preview windows: a preview repaints when one of the
// fields its picture depends on changes.
#pragma once

#include "settings/model/model-state.h"
#include "settings/preview/preview-cache.h"

class wxWindow;

// True when a notification's bits ask a preview to repaint: a field changed.
bool PreviewNeedsRepaint(uint32_t bits);

// Registers window with state as a group listener of the fields collect
// names in state's record; a pass that changes any of them refreshes the
// window (handler: refresh, by default RefreshPreviewWindow).
void AddPreviewRefreshListener(PrinterDriverState& state, PreviewFieldCollector collect, void* window,
                               ListenerFunction refresh = nullptr);

// The default handler: repaints the wxWindow target when bits ask for it.
void RefreshPreviewWindow(void* target, PDVCallbackData* data, uint32_t bits, uint32_t value);
