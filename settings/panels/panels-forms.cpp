// The forms page: binding, the job choices, the filter and the refills from
// the archive. The preview is in panels-forms-preview.cpp, the
// page-specific forms list in panels-forms-list.cpp.
#include "settings/panels/panels-forms.h"

#include <algorithm>
#include <type_traits>

#include <wx/button.h>
#include <wx/stattext.h>

#include "settings/ui/ui-app.h"
#include "settings/ui/ui-validators.h"
#include "settings/ui/ui-window-utils.h"
#include "settings/panels/panels-find-and-bind.h"
#include "settings/controls/controls-list-ctrl.h"
#include "settings/controls/controls-native-focus.h"
#include "settings/controls/controls-combo-slider-radio.h"
#include "settings/controls/controls-text.h"
#include "settings/panels/panels-forms-rules.h"

wxIMPLEMENT_DYNAMIC_CLASS(FormsPanel, Base4Panels);

namespace {

// Text ids.
constexpr int32_t kTextNone = 428;
constexpr int32_t kTextForms = 327;
constexpr int32_t kTextFilter = 447;
constexpr int32_t kTextFilterAll = 448;
constexpr int32_t kTextFilterCurrentResolution = 449;
constexpr int32_t kTextPerPageSettings = 450;
constexpr int32_t kTextPreview = 349;
constexpr int32_t kTextPage = 445;
constexpr int32_t kTextPageSize = 446;
constexpr int32_t kTextResolution = 167;
constexpr int32_t kTextPassword = 467;

// The longest job password the field takes.
constexpr unsigned long kMaxPasswordLength = 64;
// The validator kind of the password: letters and digits.
constexpr int kPasswordValidator = 1;

// Hides the deletion (button, password and its label) while enhanced
// security is on, so the archive cannot be pruned from here then.
class EnhancedSecurityHideRule : public PanelRule {
public:
    PanelRule* Clone() const override { return new EnhancedSecurityHideRule; }
    // Only the value 1 hides the controls; any other value of the field shows them.
    uint32_t Evaluate(const PDCoreData& record, const PDInstallableOptions&, PrinterDriverApp*,
                      uint32_t) const override {
        return tCDEnhancedSecurity::In(record).Get() == 1 ? kSettingFeatureHidden : kSettingFeatureShown;
    }
};

// ---------------------------------------------------------------------------
// Job choices: bound to JobForm, Prepend or Append, filled by the panel.
// ---------------------------------------------------------------------------

template <class T>
class JobChoiceBinder : public PDVCallbackData {
public:
    // Carries the panel and the app to the two free handlers below. Copies made by Clone share
    // both pointers, so the panel and the app must outlive the binding.
    JobChoiceBinder(FormsPanel* owner, PrinterDriverApp* boundApp) : panel(owner), app(boundApp) {}
    PDVCallbackData* Clone() const override { return new JobChoiceBinder(*this); }
    FormsPanel* panel;
    PrinterDriverApp* app;
};

// The field's news: its job selected, the choice and its label enabled,
// disabled, shown or hidden.
template <class T>
void OnJobChoiceNotify(void* target, PDVCallbackData* data, uint32_t bits, uint32_t /*value*/) {
    PDVChoice* choice = ListenerControl<PDVChoice>(target);
    // The binder type carries the field type T, so data made for another field fails this cast and
    // the notification is ignored.
    auto* binder = dynamic_cast<JobChoiceBinder<T>*>(data);
    if (!choice || !binder || !binder->app) return;
    switch (bits) {
        case kSettingChanged:
            // This can write back to the record: when the new job is not offered and the archive
            // was read, SelectJobInChoice picks "None" with an event, and OnJobChoiceChanged then
            // stores kNoArchiveJob.
            binder->panel->SelectJobInChoice(choice, T::In(binder->app->CoreData()).Get());
            return;
        case kSettingFeatureDisabled:
        case kSettingFeatureEnabled:
            SetWindowEnabled(choice, bits == kSettingFeatureEnabled);
            return;
        case kSettingFeatureShown:
        case kSettingFeatureHidden: {
            const bool show = bits == kSettingFeatureShown;
            choice->Show(show);
            if (wxWindow* label = choice->GetCompanion()) label->Show(show);
            ShowSizerItems(choice->GetContainingSizer(), show, true);
            return;
        }
        default:
            return;
    }
}

// The user picked an item: its job number (none for "None") into the field,
// the form's page count with it, and the job into the preview.
template <class T>
void OnJobChoiceChanged(wxEvtHandler* /*receiver*/, wxEvent& event, PDVCallbackData* data) {
    event.Skip();
    auto* choice = dynamic_cast<PDVChoice*>(event.GetEventObject());
    auto* binder = dynamic_cast<JobChoiceBinder<T>*>(data);
    if (!choice || !binder || !binder->app) return;
    // Null for "None" and also for an item marked unavailable, so both store kNoArchiveJob below.
    const ArchiveJobInfo* job = binder->panel->GetChoiceSelectedJob(choice);
    binder->app->template SetFeature<T>(job ? job->id : kNoArchiveJob);
    // Only the job form has its page count stored beside the number. "None" resets it to 0, so no
    // count of an earlier form is left behind.
    if constexpr (std::is_same_v<T, tCDJobForm>)
        binder->app->template SetFeature<tCDJobFormPageCount>(job ? static_cast<uint32_t>(job->pageCount) : 0);
    binder->panel->ShowForm(job, choice);
}

// Finds the job choice of T and binds it; null without one.
template <class T>
PDVChoice* BindJobChoice(FormsPanel& panel, PrinterDriverApp& app) {
    const wxString name = FeatureControlName(T::kName);
    auto* choice =
        static_cast<PDVChoice*>(FindChildWindow(panel.MakeControlName(name, "CH"), &panel, wxCLASSINFO(PDVChoice)));
    if (!choice) return nullptr;
    choice->SetCompanion(panel.FindLabel(name), &app, T::Descriptor().title);
    // The cast picks the Bind of PDVBinding, which ties the choice to a record field, rather than
    // the event handler's Bind. It also takes the address of T in the app's own record, the same
    // record the handlers read through the binder.
    static_cast<PDVBinding&>(*choice).Bind(&app, &T::In(app.CoreData()), choice, &OnJobChoiceNotify<T>,
                                           &OnJobChoiceChanged<T>, new JobChoiceBinder<T>(&panel, &app));
    return choice;
}

// Appends an item standing for job (none: "None") under value to choice.
void AppendJobItem(wxChoice* choice, const wxString& text, const ArchiveJobInfo* job, int value) {
    PDVChoiceItemData* data = CreatePDVChoiceItemData(value, static_cast<const void*>(job), nullptr);
    if (auto* bound = dynamic_cast<PDVChoice*>(choice)) {
        bound->AppendItem(text, data);
        return;
    }
    // A plain choice gets the text in the item data too, and as client object the data then
    // belongs to the control, which deletes it with the item.
    data->text = text;
    choice->Append(text, data);
}

// The item data of item index, null for none.
const PDVChoiceItemData* JobItemData(const wxChoice* choice, int index) {
    // GetSelection gives -1 when nothing is selected, and that index ends here as "no item".
    if (!choice || index < 0 || static_cast<unsigned>(index) >= choice->GetCount()) return nullptr;
    // The toolkit asserts when a client object is asked of a control that holds none, as an empty
    // choice does.
    if (!choice->HasClientObjectData()) return nullptr;
    return dynamic_cast<const PDVChoiceItemData*>(choice->GetClientObject(static_cast<unsigned>(index)));
}

}  // namespace

// ---------------------------------------------------------------------------
// The panel's hooks.
// ---------------------------------------------------------------------------

FormsPanel::~FormsPanel() = default;

const wxString& FormsPanel::GetPrefix() const {
    static const wxString prefix = "FORMS";
    return prefix;
}

// The order matters: the control members have to be set before the deletion rule collects its
// windows and before the choices are filled, and ShowForm comes last, when the controls it may
// touch are bound.
void FormsPanel::BindControls(PrinterDriverApp& app) {
    Base4Panels::BindControls(app);
    FindAndBindRadioPanel<tCDFormPrintPattern>();
    BindJobChoices(app);
    BindFilter(app);
    BindPreview(app);
    BindPassword();

    // The remaining texts.
    for (const auto& [name, textId] : {std::pair<const char*, int32_t>{"FORMS_LBL_CURRENTPAGENUMBER", kTextPage},
                                       {"FORMS_GRP_FORMS", kTextForms},
                                       {"FORMS_GRP_PREVIEW", kTextPreview},
                                       {"FORMS_LBL_CURRENTPAGESIZE", kTextPageSize},
                                       {"FORMS_LBL_CURRENTRESOLUTION", kTextResolution},
                                       {"FORMS_LBL_PASSWORD", kTextPassword},
                                       {"FORMS_LBL_FILTER", kTextFilter},
                                       {"FORMS_GRP_FORMSPERPAGESETTINGS", kTextPerPageSettings}})
        app.RegisterLabel(FindChildWindow(name, this), textId);
    passwordLabel_ = static_cast<wxStaticText*>(FindChildWindow("FORMS_LBL_PASSWORD", this, wxCLASSINFO(wxStaticText)));

    // A new resolution refills what the filter offers; enhanced security
    // hides the deletion.
    PDCoreData& record = app.CoreData();
    const PanelCallbackData none(static_cast<wxWindow*>(nullptr));
    // The listener hangs on the resolution field itself, so a change made elsewhere in the dialog
    // also refills this page, even before it is first shown.
    app.AddGroupListenerForField(&tCDResolution::In(record),
                                 ListenerCallback{static_cast<wxWindow*>(this), nullptr,
                                                  &ListenerMember<FormsPanel, &FormsPanel::OnResolution>, &none});
    wxWindowList deletion;
    for (wxWindow* window : {static_cast<wxWindow*>(deleteButton_), static_cast<wxWindow*>(passwordText_),
                             static_cast<wxWindow*>(passwordLabel_)})
        if (window) deletion.Append(window);
    RegisterRuleListener({&tCDEnhancedSecurity::In(record)}, deletion, new EnhancedSecurityHideRule);

    // "None" in every job choice; the list; nothing shown yet.
    for (PDVChoice* choice : {formChoice_, prependChoice_, appendChoice_}) FillJobChoice(choice, kNoArchiveJob);
    BindFormList(app);
    ShowForm(nullptr, nullptr);
}

void FormsPanel::BindJobChoices(PrinterDriverApp& app) {
    formChoice_ = BindJobChoice<tCDJobForm>(*this, app);
    prependChoice_ = BindJobChoice<tCDPrepend>(*this, app);
    appendChoice_ = BindJobChoice<tCDAppend>(*this, app);
    // The choices' own focus events: the toolkit may put the focus inside
    // a choice without telling it.
    for (PDVChoice* choice : {formChoice_, prependChoice_, appendChoice_}) {
        if (!choice) continue;
        ReportInnerFocus(choice);
        // Named through wxEvtHandler because PDVBinding brings a Bind of its own with other
        // arguments; the unqualified name would not say which is meant.
        choice->wxEvtHandler::Bind(wxEVT_SET_FOCUS, &FormsPanel::OnJobChoiceFocus, this);
    }
}

void FormsPanel::BindFilter(PrinterDriverApp& app) {
    allRadio_ = static_cast<PDVRadioButton*>(FindChildWindow("FORMS_RB_FILTER_ALL", this, wxCLASSINFO(PDVRadioButton)));
    currentResolutionRadio_ = static_cast<PDVRadioButton*>(
        FindChildWindow("FORMS_RB_FILTER_CURRENTRESOLUTION", this, wxCLASSINFO(PDVRadioButton)));
    if (allRadio_) {
        app.RegisterLabel(allRadio_, kTextFilterAll);
        // The button follows filter_, not the other way round; the handler is attached only after
        // this first setting.
        if (filter_ == kFormsFilterAll) allRadio_->SetValue(true, false);
        allRadio_->wxEvtHandler::Bind(wxEVT_RADIOBUTTON, &FormsPanel::OnFilter, this);
    }
    if (currentResolutionRadio_) {
        app.RegisterLabel(currentResolutionRadio_, kTextFilterCurrentResolution);
        if (filter_ == kFormsFilterCurrentResolution) currentResolutionRadio_->SetValue(true, false);
        currentResolutionRadio_->wxEvtHandler::Bind(wxEVT_RADIOBUTTON, &FormsPanel::OnFilter, this);
    }
}

void FormsPanel::BindPassword() {
    passwordText_ = static_cast<PDVTextCtrl*>(FindChildWindow("FORMS_TXT_PASSWORD", this, wxCLASSINFO(PDVTextCtrl)));
    if (!passwordText_) return;
    // Typing and Enter both reach the same handler, so it must cope with being called twice for
    // one unchanged password.
    passwordText_->wxEvtHandler::Bind(wxEVT_TEXT, &FormsPanel::OnPassword, this);
    passwordText_->wxEvtHandler::Bind(wxEVT_TEXT_ENTER, &FormsPanel::OnPassword, this);
    passwordText_->SetMaxLength(kMaxPasswordLength);
    passwordText_->SetValidator(GetTextValidator(kPasswordValidator));
}

void FormsPanel::OnShowPanel() {
    Base4Panels::OnShowPanel();
    // Reading the archive replaces jobs_, so job pointers kept from an earlier showing must not be
    // used after this call.
    ReloadForms(true);
}

void FormsPanel::RefreshControls() {
    Base4Panels::RefreshControls();
    if (allRadio_ && filter_ != kFormsFilterAll) {
        filter_ = kFormsFilterAll;
        allRadio_->SetValue(true, false);
    }
    // The preview is emptied before the choices are searched, so the former job, picture and
    // source are gone whichever way the search ends.
    preview_.job.reset();
    preview_.picture = wxImage();
    preview_.source = nullptr;
    // The first choice with a job wins, in the order form, prepend, append. With "None" as form,
    // job 12 prepended and job 15 appended, job 12 is shown with the prepend choice as its source.
    // A missing choice counts as one without a job.
    for (PDVChoice* choice : {formChoice_, prependChoice_, appendChoice_}) {
        if (const ArchiveJobInfo* job = GetChoiceSelectedJob(choice)) {
            ShowForm(job, choice);
            return;
        }
    }
    ShowForm(nullptr, nullptr);
}

// ---------------------------------------------------------------------------
// Jobs.
// ---------------------------------------------------------------------------

bool FormsPanel::JobFitsFilter(const ArchiveJobInfo* job, uint32_t resolution) const {
    // The leading :: is needed: inside the class the plain name finds this two-argument member and
    // hides the free function.
    return ::JobFitsFilter(job, filter_, resolution);
}

const ArchiveJobInfo* FormsPanel::FindJob(uint32_t id) const { return FindArchiveJob(jobs_, id); }

bool FormsPanel::IsItemUnavailable(const wxChoice* choice, int value) const {
    // A bound choice knows its own disabled values. For the list's plain editor the panel keeps
    // them in editorUnavailable_, which counts for editorChoice_ alone; in any other plain choice
    // each item is available.
    if (auto* bound = dynamic_cast<const PDVChoice*>(choice)) return bound->IsValueDisabled(value);
    return choice == editorChoice_ &&
           std::find(editorUnavailable_.begin(), editorUnavailable_.end(), value) != editorUnavailable_.end();
}

const ArchiveJobInfo* FormsPanel::GetChoiceItemJob(const wxChoice* choice, int index) const {
    const PDVChoiceItemData* data = JobItemData(choice, index);
    // Three cases give null here: no item data at all, "None" with its null job, and an item
    // marked unavailable.
    if (!data || !data->data || IsItemUnavailable(choice, data->value)) return nullptr;
    return static_cast<const ArchiveJobInfo*>(data->data);
}

const ArchiveJobInfo* FormsPanel::GetChoiceSelectedJob(const wxChoice* choice) const {
    return choice ? GetChoiceItemJob(choice, choice->GetSelection()) : nullptr;
}

void FormsPanel::FillJobChoice(wxChoice* choice, uint32_t jobNumber) {
    PrinterDriverApp* app = GetApp();
    if (!choice || !app) return;
    choice->Freeze();
    // Handlers stay silent while the items are cleared and added, so a passing state of the choice
    // cannot be taken for a user's pick and written into the record.
    choice->SetEvtHandlerEnabled(false);

    // "None", then the offered jobs in the order of the archive; an item's
    // value is its job's place in the list, counted from 1.
    choice->Clear();
    AppendJobItem(choice, app->GetText(kTextNone), nullptr, 0);
    const uint32_t resolution = tCDResolution::In(app->CoreData()).Get();
    // Values follow the place in jobs_, not in the choice. If the filter hides the second of three
    // jobs, the items have the values 0, 1 and 3, and the third job sits at index 2. A job thus
    // keeps its value when the filter changes, as long as jobs_ is the same.
    for (std::size_t i = 0; i < jobs_.size(); ++i)
        if (JobFitsFilter(&jobs_[i], resolution)) AppendJobItem(choice, jobs_[i].name, &jobs_[i], static_cast<int>(i + 1));

    // Events must be on again before the selection: for a job that is no longer offered,
    // SelectJobInChoice relies on the change event to take its number out of the record.
    choice->SetEvtHandlerEnabled(true);
    SelectJobInChoice(choice, jobNumber);
    choice->Thaw();
}

void FormsPanel::SelectJobInChoice(wxChoice* choice, uint32_t jobNumber) {
    PrinterDriverApp* app = GetApp();
    if (!choice || !app) return;
    const uint32_t resolution = tCDResolution::In(app->CoreData()).Get();
    const ArchiveJobInfo* selected = GetChoiceSelectedJob(choice);
    // Nothing to do when the right job is already selected. This also ends the round trip after a
    // user's pick, where storing the number notifies the choice that made it. The filter is
    // checked again because the items may still date from before a change of resolution.
    if (selected && selected->id == jobNumber && JobFitsFilter(selected, resolution)) return;

    auto* bound = dynamic_cast<PDVChoice*>(choice);
    for (unsigned i = 0; i < choice->GetCount(); ++i) {
        // The item data is read directly instead of through GetChoiceItemJob, so an item marked
        // unavailable can still match by its number.
        const PDVChoiceItemData* data = JobItemData(choice, static_cast<int>(i));
        const auto* job = data ? static_cast<const ArchiveJobInfo*>(data->data) : nullptr;
        // An item without a job matches only kNoArchiveJob, which is how "None" is found; a job
        // item needs both the right number and a pass through the current filter.
        const bool match = job ? job->id == jobNumber && JobFitsFilter(job, resolution) : jobNumber == kNoArchiveJob;
        if (!match) continue;
        if (bound)
            bound->SelectItem(static_cast<int>(i), false);
        else
            choice->SetSelection(static_cast<int>(i));
        return;
    }

    // The job is not offered. Once the archive was read, the record drops
    // it through the choice's own change; before that the choice can only
    // show "None", and the record keeps the number.
    if (choice->GetCount() == 0) return;
    // The event leads to OnJobChoiceChanged, which finds no job on item 0, stores kNoArchiveJob
    // and, for the job form, sets the page count to 0. A plain choice has no bound field, so only
    // its selection moves.
    if (bound && jobsRead_)
        bound->SelectItem(0, true);
    else if (bound)
        bound->SelectItem(0, false);
    else
        choice->SetSelection(0);
}

void FormsPanel::ReloadForms(bool reread) {
    PrinterDriverApp* app = GetApp();
    if (!app) return;
    // ShowForm does nothing while this count is above 0, so the selections made during the refill
    // do not each start a preview. Being a count, it also holds when one refill runs inside
    // another.
    ++busy_;
    // Kept only for the comparison in ShowAgain, which finds the job afresh from that control.
    const wxWindow* source = preview_.source;
    if (reread) {
        // An open choice editor may hold items that point into jobs_, so the edit is ended before
        // the list is read anew.
        if (formList_) formList_->EndEdit(kListEndDefault);
        // A failed read leaves jobsRead_ as it was: false before the first success, so stored
        // numbers are kept, and true from then on.
        if (GetArchiveJobs(Host(), &jobs_)) jobsRead_ = true;
    }
    const PDCoreData& record = app->CoreData();
    // The numbers are taken from the record and not from the choices, whose items may still point
    // into the replaced list. FillJobChoice clears them before any job is looked up.
    FillJobChoice(formChoice_, tCDJobForm::In(record).Get());
    FillJobChoice(prependChoice_, tCDPrepend::In(record).Get());
    FillJobChoice(appendChoice_, tCDAppend::In(record).Get());
    FillFormList();
    --busy_;
    // Has to follow the decrement, since ShowForm would otherwise still be held back by busy_.
    ShowAgain(source);
}

// Shows again what was shown before a refill, as the control it came from
// now offers it.
void FormsPanel::ShowAgain(const wxWindow* source) {
    for (PDVChoice* choice : {formChoice_, prependChoice_, appendChoice_}) {
        // Without the null test a missing choice would equal a null source and be taken for the
        // control last used.
        if (!choice || source != choice) continue;
        // The job is looked up again because the old one may be gone, hidden by the filter or
        // replaced by "None"; a null job then clears the preview.
        ShowForm(GetChoiceSelectedJob(choice), choice);
        return;
    }
    if (formList_ && source == formList_) {
        const int row = formList_->GetCurrentRow();
        // The refill may have left fewer rows than before, or no current row, so the index is
        // checked before the row's data is read.
        if (row < 0 || row >= formList_->GetRowCount(false)) return;
        ShowForm(static_cast<const ArchiveJobInfo*>(formList_->GetRowData(row)), formList_);
        return;
    }
    ShowForm(nullptr, nullptr);
}

bool FormsPanel::IsJobChoice(const wxWindow* window) const {
    // Choices that the layout lacks are null members, so a null window must be refused first or it
    // would match one of them.
    return window && (window == formChoice_ || window == prependChoice_ || window == appendChoice_);
}

// ---------------------------------------------------------------------------
// Handlers.
// ---------------------------------------------------------------------------

void FormsPanel::OnFilter(wxCommandEvent& event) {
    event.Skip();
    // The buttons are asked, not the event, so either one's event gives the same result. If
    // neither is set, filter_ keeps its value.
    if (allRadio_ && allRadio_->GetValue())
        filter_ = kFormsFilterAll;
    else if (currentResolutionRadio_ && currentResolutionRadio_->GetValue())
        filter_ = kFormsFilterCurrentResolution;
    // The job list itself has not changed, so it is not fetched again. The refill can still alter
    // the record: once the archive was read, a stored 600 dpi job is dropped when the filter turns
    // to the current resolution at 1200 dpi.
    ReloadForms(false);
}

void FormsPanel::OnJobChoiceFocus(wxFocusEvent& event) {
    event.Skip();
    auto* choice = dynamic_cast<wxChoice*>(event.GetEventObject());
    // IsJobChoice also refuses the null left by a failed cast. Moving the focus to a choice on
    // "None" passes a null job, which empties the preview.
    if (IsJobChoice(choice)) ShowForm(GetChoiceSelectedJob(choice), choice);
}

void FormsPanel::OnResolution(PDVCallbackData* /*data*/, uint32_t bits, uint32_t /*value*/) {
    // Other notifications, such as the field being enabled or shown, need no refill. The new
    // resolution is not passed on, as FillJobChoice reads it from the record.
    if (bits & kSettingChanged) ReloadForms(false);
}

// The printer's host name as UTF-8 bytes, copied into a string of its own; empty while the panel
// has no app.
std::string FormsPanel::Host() const {
    PrinterDriverApp* app = GetApp();
    return app ? std::string(app->PrinterHost().utf8_str()) : std::string();
}
