// The forms page: archived jobs of the printer controller as the job's form,
// prepended or appended job, and the page-specific forms, with a preview of
// the chosen job's pages fetched page by page, a copy of a page to the
// clipboard and the deletion of a job from the archive.
//
// The page binds when the dialog is created, so its choices follow the
// record (and a change of resolution) before it is first shown; it reads
// the archive each time it is shown. A job is known everywhere by its
// number; a stored number whose job the controller no longer lists, or the
// filter hides, goes from the record at the next refill, but only once the
// archive was read: an unreachable controller loses nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/image.h>

#include "settings/panels/panels-base.h"
#include "settings/device/device-archive.h"

class PDVChoice;
class PDVListCtrlEx;
class PDVListCtrlExEvent;
class PDVParentDrawnPanel;
class PDVRadioButton;
class PDVSlider;
class PDVTextCtrl;
class wxButton;
class wxChoice;
class wxScrolledWindow;

// What the preview shows: the job (a copy; none when no job is shown), its
// current page picture, and the control the job was chosen from (compared
// only, never reached through).
struct FormPreviewState {
    std::unique_ptr<ArchiveJobInfo> job;
    wxImage picture;
    const wxWindow* source = nullptr;

    // A job with pages is shown.
    bool HasJob() const { return job && job->pageCount != 0; }
};

class FormsPanel : public Base4Panels {
public:
    FormsPanel() = default;
    ~FormsPanel() override;

    const wxString& GetPrefix() const override;
    void BindControls(PrinterDriverApp& app) override;
    // Reads the archive again and refills the page.
    void OnShowPanel() override;
    // Back to the all-jobs filter, showing the job of the first job choice
    // that has one.
    void RefreshControls() override;
    bool WantsEarlyBind() const override { return true; }
    // Sizes the page picture to the fetched page (hidden without one) and
    // the preview area's scroll range to it.
    virtual void UpdatePreviewSize();

    // ---- Jobs (panels-forms.cpp) -------------------------------------------

    // Refills the job choices and the forms list from the job list, reading
    // it from the controller first when reread.
    void ReloadForms(bool reread);
    // Fills choice (a job choice or the list's choice editor) with "None"
    // and the jobs the filter offers, then selects jobNumber's item.
    void FillJobChoice(wxChoice* choice, uint32_t jobNumber);
    // Selects jobNumber's item of choice without an event; when the job is
    // not offered and the archive was read, selects "None" with an event, so
    // the stored number goes.
    void SelectJobInChoice(wxChoice* choice, uint32_t jobNumber);
    // Whether the filter offers job at resolution.
    bool JobFitsFilter(const ArchiveJobInfo* job, uint32_t resolution) const;
    // The job of item index of choice; null for "None", an item out of range
    // and an unavailable item.
    const ArchiveJobInfo* GetChoiceItemJob(const wxChoice* choice, int index) const;
    const ArchiveJobInfo* GetChoiceSelectedJob(const wxChoice* choice) const;
    // The listed job numbered id; null for no job or when it is not listed.
    const ArchiveJobInfo* FindJob(uint32_t id) const;

    // ---- Preview (panels-forms-preview.cpp) --------------------------------

    // Shows job (none: nothing) chosen from source in the preview; nothing
    // while the page refills itself.
    void ShowForm(const ArchiveJobInfo* job, const wxWindow* source);
    // Fetches page (from 1) of the shown job into the page picture.
    void LoadPreviewPage(int page);
    // The page slider moved to page: that page, and its number in the label.
    void OnPageSlider(int page);
    // Enabled exactly with a shown job and a typed password.
    void UpdateDeleteButton();

    // ---- Page-specific forms list (panels-forms-list.cpp) ------------------

    // Rebuilds the rows from PageSpecificForms; stores the list again when
    // the filter hid one of its entries.
    void FillFormList();
    // Writes the rows into PageSpecificForms; false, storing nothing, when
    // they do not fit into it whole.
    bool StoreFormList();
    // Every row red when the stored list is not accepted, else normal.
    void ColourFormRows();

    // ---- What the tests look at --------------------------------------------

    const std::vector<ArchiveJobInfo>& Jobs() const { return jobs_; }
    bool JobsRead() const { return jobsRead_; }
    int GetFilter() const { return filter_; }
    const FormPreviewState& Preview() const { return preview_; }
    int FormColumn() const { return formColumn_; }
    int PagesColumn() const { return pagesColumn_; }

private:
    // Binding steps.
    void BindJobChoices(PrinterDriverApp& app);
    void BindFilter(PrinterDriverApp& app);
    void BindPreview(PrinterDriverApp& app);
    void BindPassword();
    void BindFormList(PrinterDriverApp& app);

    // Job choices and filter.
    void OnFilter(wxCommandEvent& event);
    void OnJobChoiceFocus(wxFocusEvent& event);
    void OnResolution(PDVCallbackData* data, uint32_t bits, uint32_t value);
    bool IsJobChoice(const wxWindow* window) const;
    bool IsItemUnavailable(const wxChoice* choice, int value) const;
    void ShowAgain(const wxWindow* source);

    // Preview.
    void OnCopyToClipboard(wxCommandEvent& event);
    void OnDeleteForm(wxCommandEvent& event);
    void OnPassword(wxCommandEvent& event);
    void OnPreviewErase(wxEraseEvent& event);
    void OnPagePicturePaint(wxPaintEvent& event);
    void OnPatternPaint(wxPaintEvent& event);
    std::string Host() const;

    // Forms list.
    void OnListLeftDown(wxMouseEvent& event);
    void OnListKeyDown(wxKeyEvent& event);
    void OnFormEditBegin(PDVListCtrlExEvent& event);
    void OnFormEditDone(PDVListCtrlExEvent& event);
    void OnPagesEditBegin(PDVListCtrlExEvent& event);
    void OnPagesEditUpdate(PDVListCtrlExEvent& event);
    void OnPagesEditDone(PDVListCtrlExEvent& event);
    bool IsFormEdit(const PDVListCtrlExEvent& event) const;
    bool IsPagesEdit(const PDVListCtrlExEvent& event) const;
    uint32_t RowJobNumber(int row) const;
    void ColourRowsAgainst(int edited, const wxString& pages);
    void TakePagesOf(int& edited);
    void RefuseEdit();

    PDVChoice* formChoice_ = nullptr;
    PDVChoice* prependChoice_ = nullptr;
    PDVChoice* appendChoice_ = nullptr;
    wxScrolledWindow* previewArea_ = nullptr;
    PDVParentDrawnPanel* pagePicture_ = nullptr;
    PDVSlider* pageSlider_ = nullptr;
    wxStaticText* formNameLabel_ = nullptr;
    wxStaticText* pageNumberLabel_ = nullptr;
    wxStaticText* pageSizeLabel_ = nullptr;
    wxStaticText* resolutionLabel_ = nullptr;
    wxButton* copyButton_ = nullptr;
    wxButton* deleteButton_ = nullptr;
    PDVRadioButton* currentResolutionRadio_ = nullptr;
    PDVRadioButton* allRadio_ = nullptr;
    PDVTextCtrl* passwordText_ = nullptr;
    wxStaticText* passwordLabel_ = nullptr;
    PDVListCtrlEx* formList_ = nullptr;
    int formColumn_ = -1;
    int pagesColumn_ = -1;
    int filter_ = 0;
    std::vector<ArchiveJobInfo> jobs_;
    FormPreviewState preview_;
    int busy_ = 0;

    // Whether the job list was read from the controller at least once.
    bool jobsRead_ = false;
    // The items of the open choice editor that other rows use (a plain
    // choice cannot mark them itself).
    const wxChoice* editorChoice_ = nullptr;
    std::vector<int> editorUnavailable_;
    wxWindow* patternPicture_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(FormsPanel);
};
