#include "settings/panels/panels-texts.h"

#include "settings/app/app-main.h"
#include "settings/app/app-window-utils.h"
#include "settings/controls/controls-panel-base.h"

void RegisterPanelTexts(Base4Panels& panel, PrinterDriverApp& app, std::initializer_list<PanelText> texts) {
    for (const PanelText& text : texts) app.RegisterLabel(FindChildWindow(text.window, &panel), text.textId);
}
