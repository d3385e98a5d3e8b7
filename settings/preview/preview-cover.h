// The cover, forms and perfect-binding previews: fixed-size pictures of
// the cover and forms panels, each planned (Plan*), then rendered through
// its cache (Render*).
#pragma once

#include <string>

#include <wx/gdicmn.h>
#include <wx/image.h>

#include "record/record-layout.h"

// The forms picture's name for FormPrintPattern, JobForm, JobFormPageCount.
std::string PlanFormsPreview(const PDCoreData& record);

// The front and the back cover pictures' names.
struct CoverPreviewPlan {
    std::string front, back;
};
CoverPreviewPlan PlanCoverPreview(const PDCoreData& record);
// Front and back side by side, front on the left, centred vertically; a
// single white pixel when either picture is missing.
wxImage PaintCoverPreview(const CoverPreviewPlan& plan);

// The perfect-binding picture's name for PerfectBindMode and -Duplex.
std::string PlanPerfectBindingPreview(const PDCoreData& record);

// The renderers (the area is not used: these pictures have a fixed size).
wxImage RenderFormsPreview(const PDCoreData& record, const wxSize& area);
wxImage RenderCoverPreview(const PDCoreData& record, const wxSize& area);
wxImage RenderPerfectBindingPreview(const PDCoreData& record, const wxSize& area);
