// The cover, forms and perfect-binding previews.
#include "settings/preview/preview-cover.h"

#include <algorithm>

#include "settings/preview/preview-cache.h"
#include "settings/preview/preview-catalogue.h"
#include "settings/preview/preview-image.h"

namespace {

// Turns the cover, forms and perfect-binding settings of a record into pictures. The plan
// functions only map stored fields to resource names, without drawing. Forms and perfect binding
// then show one catalogue picture as it is, while the cover picture is joined from two. The
// renderers hand this work to RenderCached, which runs it only when the kind's cache has no
// picture for the record's key. A plan may therefore read only fields of that key, or a change of
// another field would keep showing the old picture.
const std::string kCover = "COVER_IMG_";

// One cover's name: off, blank or printed; inserted or not; front or back.
std::string CoverName(uint8_t tray, uint8_t printed, uint8_t inserterTray, const char* side) {
    std::string name = kCover;
    // With tray 0 the printed flag has no effect. A printed front cover from tray 2 without
    // inserter gives COVER_IMG_PRINTEDF; tray 0 with an inserter tray gives COVER_IMG_OFFPIF.
    name += tray == 0 ? "OFF" : printed == ePDLFrontCoverPrinted_True ? "PRINTED" : "BLANK";
    if (inserterTray != 0) name += "PI";
    return name + side;
}

}  // namespace

std::string PlanFormsPreview(const PDCoreData& r) {
    // Tested first, so pattern and page count do not matter without a form.
    if (r.JobForm.Get() == 0xFFFFFFFFu) return "FORMS_IMG_NONE";
    const uint32_t count = r.JobFormPageCount.Get();
    if (r.FormPrintPattern.Get() == ePDLFormPrintPattern_Once) {
        if (count <= 1) return "FORMS_IMG_ONCE1";
        if (count == 2) return "FORMS_IMG_ONCE2";
        if (count == 3) return "FORMS_IMG_ONCE3";
        return "FORMS_IMG_ONCEN";
    }
    // A count of 0 shows the same picture as 1, here and for the once pattern.
    return count <= 1 ? "FORMS_IMG_REPEAT1" : "FORMS_IMG_REPEAT2";
}

CoverPreviewPlan PlanCoverPreview(const PDCoreData& r) {
    return {CoverName(r.FrontCoverTray.Get(), r.FrontCoverPrinted.Get(), r.PIFrontCoverTray.Get(), "F"),
            CoverName(r.BackCoverTray.Get(), r.BackCoverPrinted.Get(), r.PIBackCoverTray.Get(), "B")};
}

wxImage PaintCoverPreview(const CoverPreviewPlan& plan) {
    // Loaded directly, not through the catalogue: only the joined picture is kept, in the cover
    // cache.
    const wxImage front = LoadXrcImage(wxString::FromUTF8(plan.front));
    const wxImage back = LoadXrcImage(wxString::FromUTF8(plan.back));
    if (!front.IsOk() || !back.IsOk()) {
        // A valid image, so the cache stores this opaque pixel instead of its own transparent one.
        wxImage white(1, 1, false);
        white.SetRGB(0, 0, 255, 255, 255);
        return white;
    }
    const int height = std::max(front.GetHeight(), back.GetHeight());
    wxImage picture(front.GetWidth() + back.GetWidth(), height, true);
    // Makes the new picture transparent, so the strips above and below the shorter cover stay
    // clear instead of black. With heights 40 and 30 the lower one starts at y = 5.
    EnsureImageAlpha(picture);
    BlendImage(front, picture, 0, (height - front.GetHeight()) / 2, false);
    BlendImage(back, picture, front.GetWidth(), (height - back.GetHeight()) / 2, false);
    return picture;
}

std::string PlanPerfectBindingPreview(const PDCoreData& r) {
    const bool duplex = r.PerfectBindDuplex.Get() == ePDLPerfectBindDuplex_True;
    const std::string prefix = "PERFECTBINDINGPREVIEW_IMG_";
    // Duplex counts only for the three printed modes: 2In1 with duplex ends in 2IN1DPLX.
    switch (r.PerfectBindMode.Get()) {
        case ePDLPerfectBindMode_Blank: return prefix + "UNPRINTET";
        case ePDLPerfectBindMode_1In1: return prefix + (duplex ? "1IN1DPLX" : "1IN1SIMPL");
        case ePDLPerfectBindMode_2In1: return prefix + (duplex ? "2IN1DPLX" : "2IN1SIMPL");
        case ePDLPerfectBindMode_3In1: return prefix + (duplex ? "3IN1DPLX" : "3IN1SIMPL");
        default: return prefix + "EMPTY";
    }
}

wxImage RenderFormsPreview(const PDCoreData& record, const wxSize& area) {
    return RenderCached(TheFormsPreviewCache(), record, area,
                        [&record] { return CataloguePicture(PlanFormsPreview(record)); });
}

wxImage RenderCoverPreview(const PDCoreData& record, const wxSize& area) {
    return RenderCached(TheCoverPreviewCache(), record, area,
                        [&record] { return PaintCoverPreview(PlanCoverPreview(record)); });
}

wxImage RenderPerfectBindingPreview(const PDCoreData& record, const wxSize& area) {
    return RenderCached(ThePerfectBindingPreviewCache(), record, area,
                        [&record] { return CataloguePicture(PlanPerfectBindingPreview(record)); });
}
