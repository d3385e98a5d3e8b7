/*
 * Binds text ids to a panel's child windows, found by name.
 */
#include "settings/panels/panels-texts.h"

#include "settings/ui/ui-app.h"
#include "settings/ui/ui-window-utils.h"
#include "settings/panels/panels-base.h"

// Names are looked up during this call, so the child windows must already exist.
void RegisterPanelTexts(Base4Panels& panel, PrinterDriverApp& app, std::initializer_list<PanelText> texts) {
    for (const PanelText& text : texts) app.RegisterLabel(FindChildWindow(text.window, &panel), text.textId);
}
