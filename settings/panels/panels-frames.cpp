/*
 * Gives each settings panel its wxWidgets class information, so it can be created by class name,
 * and its fixed answer on early binding.
 */
#include "settings/panels/panels-frames.h"

// Panels whose lists bind while the dialog is created, before any is shown.
#define TAVEL_EARLY(Name)                                  \
    wxIMPLEMENT_DYNAMIC_CLASS(Name, Base4Panels);          \
    bool Name::WantsEarlyBind() const { return true; }
#define TAVEL_LATE(Name)                                   \
    wxIMPLEMENT_DYNAMIC_CLASS(Name, Base4Panels);          \
    bool Name::WantsEarlyBind() const { return false; }

// The name must be that of a class declared in the header, because the macro defines that class's
// WantsEarlyBind.
TAVEL_LATE(LayoutPanel)
TAVEL_LATE(FinishingPanel)
TAVEL_LATE(PaperPanel)
TAVEL_LATE(CoverPanel)
TAVEL_EARLY(TraysPPSPanel)
TAVEL_LATE(TabsPPSPanel)
TAVEL_LATE(TabSettingsPanel)
TAVEL_LATE(ScreenPanel)
TAVEL_EARLY(FormsPanel)
TAVEL_LATE(ShiftingPanel)
TAVEL_LATE(PostProcessingPanel)
TAVEL_LATE(WorkflowPanel)
TAVEL_LATE(OptionsPanel)
TAVEL_LATE(AboutPanel)

wxIMPLEMENT_DYNAMIC_CLASS(GenericPanel, Base4Panels);

void GenericPanel::FocusMatchingQuickPrintButton() {}
