/*
 * Lists the class information of the dialog's panels in one place, so a new panel needs an entry
 * here as well as its header.
 */
#include "settings/panels/panels-registry.h"

const std::vector<const wxClassInfo*>& SettingsPanelClasses() {
    // Built on the first call and kept, so the returned reference stays valid afterwards.
    static const std::vector<const wxClassInfo*> classes = {
        wxCLASSINFO(GenericPanel),
        wxCLASSINFO(LayoutPanel),
        wxCLASSINFO(FinishingPanel),
        wxCLASSINFO(PaperPanel),
        wxCLASSINFO(CoverPanel),
        wxCLASSINFO(TraysPPSPanel),
        wxCLASSINFO(TabsPPSPanel),
        wxCLASSINFO(TabSettingsPanel),
        wxCLASSINFO(ScreenPanel),
        wxCLASSINFO(FormsPanel),
        wxCLASSINFO(ShiftingPanel),
        wxCLASSINFO(PostProcessingPanel),
        wxCLASSINFO(WorkflowPanel),
        wxCLASSINFO(OptionsPanel),
        wxCLASSINFO(AboutPanel),
    };
    return classes;
}
