// The forms page's preview: the chosen job's pages, fetched one at a time
// from the archive as the page slider moves, drawn over a grid in a
// scrolled area; the copy of a page to the clipboard; the deletion of the
// shown job; and the print-pattern picture.
#include <algorithm>
#include <memory>

#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>

#include "settings/ui/ui-app.h"
#include "settings/ui/ui-window-utils.h"
#include "settings/controls/controls-containers.h"
#include "settings/controls/controls-combo-slider-radio.h"
#include "settings/controls/controls-text.h"
#include "settings/panels/panels-forms-rules.h"
#include "settings/panels/panels-forms.h"
#include "settings/preview/preview-cache.h"
#include "settings/preview/preview-cover.h"

namespace {

// Text ids.
constexpr int32_t kTextCopyToClipboard = 431;
constexpr int32_t kTextDeleteForm = 444;

// The preview area's grid.
constexpr int kGridStep = 20;

// Every scroll event of the page slider: the page at its position.
void OnPageSliderEvent(wxEvtHandler* receiver, wxEvent& event, PDVCallbackData* /*data*/) {
    event.Skip();
    auto* panel = dynamic_cast<FormsPanel*>(receiver);
    auto* slider = dynamic_cast<PDVSlider*>(event.GetEventObject());
    if (panel && slider) panel->OnPageSlider(slider->GetValue());
}

}  // namespace

// ---------------------------------------------------------------------------
// Binding.
// ---------------------------------------------------------------------------

void FormsPanel::BindPreview(PrinterDriverApp& app) {
    // The page slider, the four value labels and the two buttons.
    pageSlider_ = static_cast<PDVSlider*>(FindChildWindow("FORMS_SLID_CURRENTPAGE", this, wxCLASSINFO(PDVSlider)));
    if (pageSlider_) pageSlider_->ConnectChanged(&OnPageSliderEvent, nullptr, this);
    const auto label = [this](const char* name) {
        return static_cast<wxStaticText*>(FindChildWindow(name, this, wxCLASSINFO(wxStaticText)));
    };
    formNameLabel_ = label("FORMS_LBL_CURRENTFORMNAME");
    pageNumberLabel_ = label("FORMS_LBL_CURRENTPAGENUMBERVALUE");
    pageSizeLabel_ = label("FORMS_LBL_CURRENTPAGESIZEVALUE");
    resolutionLabel_ = label("FORMS_LBL_CURRENTRESOLUTIONVALUE");
    copyButton_ = static_cast<wxButton*>(FindChildWindow("FORMS_BTN_COPYTOCLIPBOARD", this, wxCLASSINFO(wxButton)));
    deleteButton_ = static_cast<wxButton*>(FindChildWindow("FORMS_BTN_DELETEFORM", this, wxCLASSINFO(wxButton)));
    if (copyButton_) {
        app.RegisterLabel(copyButton_, kTextCopyToClipboard);
        copyButton_->Bind(wxEVT_BUTTON, &FormsPanel::OnCopyToClipboard, this);
    }
    if (deleteButton_) {
        app.RegisterLabel(deleteButton_, kTextDeleteForm);
        deleteButton_->Bind(wxEVT_BUTTON, &FormsPanel::OnDeleteForm, this);
    }

    // The preview area and its page picture, which repaints when a job
    // field changes.
    previewArea_ =
        static_cast<wxScrolledWindow*>(FindChildWindow("FORMS_SCROLL_PREVIEW", this, wxCLASSINFO(wxScrolledWindow)));
    pagePicture_ =
        static_cast<PDVParentDrawnPanel*>(FindChildWindow("FORMS_IMG_PREVIEW", this, wxCLASSINFO(PDVParentDrawnPanel)));
    if (previewArea_) previewArea_->SetScrollRate(1, 1);
    if (pagePicture_) {
        ConnectPaintHandlers(pagePicture_, wxPaintEventHandler(FormsPanel::OnPagePicturePaint));
        pagePicture_->Hide();
        PDCoreData& record = app.CoreData();
        RegisterRefreshListener({&tCDJobForm::In(record), &tCDPrepend::In(record), &tCDAppend::In(record)},
                                pagePicture_);
    }
    if (previewArea_) previewArea_->Bind(wxEVT_ERASE_BACKGROUND, &FormsPanel::OnPreviewErase, this);

    // The print-pattern picture.
    patternPicture_ = FindChildWindow("FORMS_IMG_PRINTPATTERNPREVIEW", this);
    if (ConnectPaintHandlers(patternPicture_, wxPaintEventHandler(FormsPanel::OnPatternPaint))) {
        std::vector<const void*> fields;
        CollectFormsPreviewFields(&app.CoreData(), fields);
        RegisterRefreshListener(fields, patternPicture_);
    }
}

// ---------------------------------------------------------------------------
// Showing a job.
// ---------------------------------------------------------------------------

void FormsPanel::ShowForm(const ArchiveJobInfo* job, const wxWindow* source) {
    PrinterDriverApp* app = GetApp();
    if (busy_ != 0 || !app) return;
    ColourFormRows();
    if (!formNameLabel_) return;
    if (preview_.HasJob() && job && preview_.job->id == job->id && preview_.source == source) return;

    // The shown job: the same job keeps its copy and page picture.
    preview_.source = source;
    if (!job || !preview_.job || preview_.job->id != job->id) {
        preview_.job.reset(job ? new ArchiveJobInfo(*job) : nullptr);
        preview_.picture = wxImage();
    }
    const bool shown = preview_.HasJob();
    const ArchiveJobInfo* showing = shown ? preview_.job.get() : nullptr;
    SetLabelIfChanged(formNameLabel_, showing ? showing->name : wxString());
    SetWindowEnabled(copyButton_, shown);

    // The slider over the job's pages, and the job's size and resolution.
    const int pages = showing ? std::max(showing->pageCount, 1) : 1;
    if (pageSlider_) {
        pageSlider_->SetRange(1, pages);
        pageSlider_->SetPageSize(showing ? PreviewPageStep(pages) : 1);
        SetWindowEnabled(pageSlider_, pages > 1);
    }
    SetLabelIfChanged(pageSizeLabel_, showing ? showing->pageSize : wxString());
    if (resolutionLabel_) app->RegisterLabel(resolutionLabel_, showing ? JobResolutionTextId(*showing) : -1);

    if (pageSlider_) pageSlider_->SetValue(1, true);
    UpdateDeleteButton();
}

void FormsPanel::LoadPreviewPage(int page) {
    if (preview_.HasJob()) {
        wxImage picture;
        GetArchiveJobBitmap(Host(), preview_.job->id, static_cast<uint32_t>(std::max(page, 1)), false, &picture);
        preview_.picture = picture;
    }
    UpdatePreviewSize();
    if (!pagePicture_) return;
    pagePicture_->Refresh();
    pagePicture_->Update();
}

// The count is the shown job's own: this toolkit's slider cannot have equal
// ends, so a job of one page has a slider maximum of 2.
void FormsPanel::OnPageSlider(int page) {
    LoadPreviewPage(page);
    SetLabelIfChanged(pageNumberLabel_, PreviewPageText(page, preview_.HasJob() ? std::max(preview_.job->pageCount, 1) : 1));
}

void FormsPanel::UpdatePreviewSize() {
    if (!pagePicture_ || !previewArea_) return;
    if (preview_.HasJob() && preview_.picture.IsOk()) {
        pagePicture_->SetMinSize(preview_.picture.GetSize());
        if (!pagePicture_->IsShown()) pagePicture_->Show();
    } else {
        pagePicture_->Hide();
        pagePicture_->SetMinSize(wxSize(0, 0));
    }
    previewArea_->Layout();
    previewArea_->FitInside();
    previewArea_->Refresh();
}

void FormsPanel::UpdateDeleteButton() {
    if (!deleteButton_) return;
    SetWindowEnabled(deleteButton_, preview_.HasJob() && passwordText_ && !passwordText_->GetValue().empty());
}

// ---------------------------------------------------------------------------
// Handlers.
// ---------------------------------------------------------------------------

void FormsPanel::OnCopyToClipboard(wxCommandEvent& /*event*/) {
    if (!preview_.HasJob()) return;
    const int page = pageSlider_ ? pageSlider_->GetValue() : 1;
    wxImage image;
    if (GetArchiveJobBitmap(Host(), preview_.job->id, static_cast<uint32_t>(std::max(page, 1)), true, &image))
        CopyImageToClipboard(image);
}

// Deletes the shown job with the typed password, without asking: the
// password goes into the request alone, and the field keeps it as typed.
void FormsPanel::OnDeleteForm(wxCommandEvent& /*event*/) {
    if (!preview_.HasJob() || !passwordText_ || passwordText_->GetValue().empty()) return;
    DeleteArchiveJob(Host(), preview_.job->id, std::string(passwordText_->GetValue().utf8_str()));
    ReloadForms(true);
}

void FormsPanel::OnPassword(wxCommandEvent& event) {
    event.Skip();
    UpdateDeleteButton();
}

// ---------------------------------------------------------------------------
// Drawing.
// ---------------------------------------------------------------------------

// White with a light grey grid, and the page picture where its window is.
// The toolkit hands the area's own drawing context to the erase event; a
// buffer over it would leave it in a state that spoils the drawing of the
// windows after it, so the drawing goes to it directly.
void FormsPanel::OnPreviewErase(wxEraseEvent& event) {
    if (!previewArea_) return;
    wxDC* target = event.GetDC();
    std::unique_ptr<wxClientDC> client;
    if (!target) {
        client = std::make_unique<wxClientDC>(previewArea_);
        target = client.get();
    }
    wxDC& dc = *target;
    const wxSize size = previewArea_->GetClientSize();
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(*wxLIGHT_GREY_PEN);
    for (int x = kGridStep; x < size.x; x += kGridStep) dc.DrawLine(x, 0, x, size.y);
    for (int y = kGridStep; y < size.y; y += kGridStep) dc.DrawLine(0, y, size.x, y);
    if (preview_.picture.IsOk() && pagePicture_)
        dc.DrawBitmap(wxBitmap(preview_.picture), GetPositionRelativeTo(pagePicture_, previewArea_), true);
}

void FormsPanel::OnPagePicturePaint(wxPaintEvent& /*event*/) {
    if (!pagePicture_) return;
    wxBufferedPaintDC dc(pagePicture_);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    if (preview_.picture.IsOk()) dc.DrawBitmap(wxBitmap(preview_.picture), 0, 0, true);
}

void FormsPanel::OnPatternPaint(wxPaintEvent& event) {
    PrinterDriverApp* app = GetApp();
    if (app) PaintPreview(event, &RenderFormsPreview, app->CoreData());
}
