// The settings panels of the main dialog. Each is created by its class name
// and loads its own XRC panel; until its controls are built, a panel is an
// empty frame.
#pragma once

#include "settings/controls/controls-panel-base.h"

#define TAVEL_DECLARE_PANEL(Name)                       \
    class Name : public Base4Panels {                   \
    public:                                             \
        Name() = default;                               \
        bool WantsEarlyBind() const override;           \
                                                        \
    private:                                            \
        wxDECLARE_DYNAMIC_CLASS_NO_COPY(Name);          \
    };

TAVEL_DECLARE_PANEL(LayoutPanel)
TAVEL_DECLARE_PANEL(FinishingPanel)
TAVEL_DECLARE_PANEL(PaperPanel)
TAVEL_DECLARE_PANEL(CoverPanel)
TAVEL_DECLARE_PANEL(TraysPPSPanel)
TAVEL_DECLARE_PANEL(TabsPPSPanel)
TAVEL_DECLARE_PANEL(TabSettingsPanel)
TAVEL_DECLARE_PANEL(ScreenPanel)
TAVEL_DECLARE_PANEL(FormsPanel)
TAVEL_DECLARE_PANEL(ShiftingPanel)
TAVEL_DECLARE_PANEL(PostProcessingPanel)
TAVEL_DECLARE_PANEL(WorkflowPanel)
TAVEL_DECLARE_PANEL(OptionsPanel)
TAVEL_DECLARE_PANEL(AboutPanel)
#undef TAVEL_DECLARE_PANEL

// The basic panel; its quick-print buttons come with its controls.
class GenericPanel : public Base4Panels {
public:
    GenericPanel() = default;
    // Gives the focus to the quick-print button whose preset the settings
    // match.
    void FocusMatchingQuickPrintButton();

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(GenericPanel);
};
