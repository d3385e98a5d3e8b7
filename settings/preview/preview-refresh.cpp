// Refresh listeners of preview windows.
#include "settings/preview/preview-refresh.h"

#include <wx/window.h>

bool PreviewNeedsRepaint(uint32_t bits) { return (bits & kSettingChanged) != 0; }

void RefreshPreviewWindow(void* target, PDVCallbackData* /*data*/, uint32_t bits, uint32_t /*value*/) {
    // A null target is ignored; passing false asks for a repaint without erasing the background
    // first.
    if (target && PreviewNeedsRepaint(bits)) static_cast<wxWindow*>(target)->Refresh(false);
}

void AddPreviewRefreshListener(PrinterDriverState& state, PreviewFieldCollector collect, void* window,
                               ListenerFunction refresh) {
    // The collector yields addresses inside state's own record, so the listener group is tied to
    // that record's fields, not to their values.
    std::vector<const void*> fields;
    collect(&state.CoreData(), fields);
    ListenerCallback callback;
    callback.target = window;
    callback.function = refresh ? refresh : RefreshPreviewWindow;
    state.AddGroupListener(fields, callback);
}
