#include "settings/controls/controls-paper-choices.h"

#include <cstring>
#include <type_traits>

#include <wx/link.h>

#include "record/record-paper.h"
#include "settings/controls/controls-binders-choice.h"
#include "settings/controls/controls-choice-fill.h"

// The layout names the tray choice only as a subclass, which no code may
// refer to: programs that link the controls statically pull this file in
// by name.
wxFORCE_LINK_THIS_MODULE(controls_paper_choices);

wxIMPLEMENT_DYNAMIC_CLASS(PDVPageSizeChoice, PDVChoice);
wxIMPLEMENT_DYNAMIC_CLASS(PDVTargetPaperSizeChoice, PDVChoice);
wxIMPLEMENT_DYNAMIC_CLASS(PDVInputSlotChoice, PDVChoice);
wxIMPLEMENT_DYNAMIC_CLASS(PDVCustomPageSizeWidth, PDVSpinCtrl);
wxIMPLEMENT_DYNAMIC_CLASS(PDVCustomPageSizeHeight, PDVSpinCtrl);

namespace {

constexpr int32_t kTextCentimetre = 538;
constexpr int32_t kTextInch = 376;

PrinterDriverApp* AppOf(PDVCallbackData* data) {
    if (auto* page = dynamic_cast<SettingBinder<tCDPageSize>*>(data)) return page->app;
    if (auto* target = dynamic_cast<SettingBinder<tCDTargetPaperSize>*>(data)) return target->app;
    return nullptr;
}

// Appends one item per paper of the list, numbered from first. The list
// may hold thousands: the choice's menu is made once, after.
void AppendPapers(PDVChoice& choice, PrinterDriverApp& app, int first) {
    const ChoiceFillBatch batch(choice);
    int value = first;
    for (const PDPageSizeData& paper : app.GetPaperList()) {
        const wxString description = PaperSizeText(&paper, &app);
        choice.AppendItem(wxString::FromUTF8(paper.name), CreatePDVChoiceItemData(value++, &paper, &description));
    }
}

// Empties choice while it still counts its items itself: the toolkit's
// choice, destroyed with thousands of items, counts them all again for each
// item it lets go of, and its menu walks all of its items for each.
void ForgetPapers(PDVChoice& choice) {
    const ChoiceFillBatch batch(choice);
    choice.Clear();
}

bool HasPapers(PrinterDriverApp* app) { return app && !app->GetPaperList().empty(); }

// The choice selects the paper a fill selects: the one that stands for the
// page setup.
bool PageSizeChoiceShows(const PDVChoice& choice, const SettingBinder<tCDPageSize>& binder) {
    return FindPaperForPageSetup(PaperItemsOf(choice), binder.app->PlatformData()) == choice.GetSelection();
}

// The page-size choice as above; the target choice selects the paper that
// stands for the record's target paper.
template <class T>
bool PaperChoiceShowsField(wxWindow& control, const PDVCallbackData& data) {
    auto* choice = dynamic_cast<PDVChoice*>(&control);
    auto* binder = dynamic_cast<const SettingBinder<T>*>(&data);
    if (!choice || !binder || !binder->app) return false;
    if constexpr (std::is_same_v<T, tCDPageSize>)
        return PageSizeChoiceShows(*choice, *binder);
    else
        return ChooseTargetPaperItem(PaperItemsOf(*choice), choice->GetSelection(), binder->app->CoreData()) ==
               choice->GetSelection();
}

// What a binder asked of the binding.
struct AskedBinding {
    wxWindow* control;
    ListenerFunction notify;
    BindingEventFunction changed;
    PDVCallbackData* binder;
};

// Binds choice to feature T's field through the paper list (its own
// handlers, and the language and unit listener that renews the texts), or
// as asked when there is no list or the field is another.
template <class T>
void BindThroughPaperList(PDVChoice& choice, PrinterDriverApp* app, const void* field, const AskedBinding& asked,
                          ListenerFunction notify, BindingEventFunction changed) {
    PDVBinding& binding = choice;
    if (!HasPapers(app) || field != &T::In(app->CoreData())) {
        binding.PDVBinding::Bind(app, field, asked.control, asked.notify, asked.changed, asked.binder);
        return;
    }
    delete asked.binder;
    const SettingBinder<T> own(&T::In(app->CoreData()), app);
    binding.SetShownCheck(&PaperChoiceShowsField<T>, own);
    binding.PDVBinding::Bind(app, field, &choice, notify, changed, own.Clone());
    app->AddGroupListener({&app->Language, &app->Metric},
                          ListenerCallback{static_cast<wxWindow*>(&choice), nullptr, &OnPaperTextsChanged, &own});
}

}  // namespace

PaperItems PaperItemsOf(const PDVChoice& choice) {
    PaperItems items;
    for (unsigned i = 0; i < choice.GetCount(); ++i)
        items.push_back(static_cast<const PDPageSizeData*>(choice.GetItemData(static_cast<int>(i))));
    return items;
}

wxString PaperSizeText(const PDPageSizeData* paper, PrinterDriverApp* app) {
    if (!app) return wxString();
    return PaperSizeText(paper, app->Metric, app->GetText(app->Metric == 0 ? kTextCentimetre : kTextInch));
}

namespace {

// True when the items from leading on hold exactly papers, in order.
bool HoldsPapers(const PDVChoice& choice, const std::list<PDPageSizeData>& papers, int leading) {
    if (choice.GetCount() != leading + papers.size()) return false;
    const PaperItems items = PaperItemsOf(choice);
    std::size_t at = static_cast<std::size_t>(leading);
    for (const PDPageSizeData& paper : papers) {
        if (items[at++] != &paper) return false;
    }
    return true;
}

// Gives the paper items from leading on the descriptions of the current
// measuring unit. Their names stay: renaming every item of the toolkit's
// list costs as much as making it again.
void RenewPaperDescriptions(PDVChoice& choice, PrinterDriverApp& app, int leading) {
    for (int at = leading; at < static_cast<int>(choice.GetCount()); ++at) {
        PDVChoiceItemData* item = choice.ItemData(at);
        if (item) item->description = PaperSizeText(static_cast<const PDPageSizeData*>(item->data), &app);
    }
    choice.UpdateChoiceToolTip();
}

}  // namespace

void RefillPaperItems(PDVChoice& choice, PrinterDriverApp& app, int leading, bool force) {
    const int selected = choice.GetSelection();
    const wxString label = selected >= 0 ? choice.GetString(static_cast<unsigned>(selected)) : wxString();
    const std::list<PDPageSizeData>& papers = app.GetPaperList();

    // The same papers in the same places: at most their descriptions change.
    if (HoldsPapers(choice, papers, leading)) {
        if (force) RenewPaperDescriptions(choice, app, leading);
        return;
    }

    const bool events = choice.GetEvtHandlerEnabled();
    choice.SetEvtHandlerEnabled(false);
    int chosen = selected >= 0 && selected < leading ? selected : -1;
    {
        // The choice's menu is made once, from the whole new list.
        const ChoiceFillBatch batch(choice);
        while (static_cast<int>(choice.GetCount()) > leading) choice.Delete(choice.GetCount() - 1);
        int value = leading;
        for (const PDPageSizeData& paper : papers) {
            const wxString description = PaperSizeText(&paper, &app);
            const wxString name = wxString::FromUTF8(paper.name);
            const int at = choice.AppendItem(name, CreatePDVChoiceItemData(value++, &paper, &description));
            if (name == label) chosen = at;
            if (chosen < 0 && paper.pageSize == PDGetDefaultPageSize(ePDLDefaultRequester_Core)) chosen = at;
        }
    }
    if (chosen >= 0 && chosen != choice.GetSelection()) choice.SetSelection(chosen);
    choice.SetEvtHandlerEnabled(events);
}

// ---------------------------------------------------------------------------
// Page size.
// ---------------------------------------------------------------------------

PDVPageSizeChoice::~PDVPageSizeChoice() { ForgetPapers(*this); }

int PDVPageSizeChoice::FillItems(const PDLFeature& descriptor, PrinterDriverApp* app, uint32_t current) {
    if (!HasPapers(app) || &descriptor != &sPDLPageSize) return PDVChoice::FillItems(descriptor, app, current);
    AppendPapers(*this, *app, 0);
    return FindPaperForPageSetup(PaperItemsOf(*this), app->PlatformData());
}

void PDVPageSizeChoice::Bind(PrinterDriverApp* app, const void* field, wxWindow* control, ListenerFunction notify,
                             BindingEventFunction changed, PDVCallbackData* binder) {
    BindThroughPaperList<tCDPageSize>(*this, app, field, {control, notify, changed, binder}, &OnPageSizeChoiceNotify,
                                      &OnPageSizeChoiceChanged);
}

void OnPageSizeChoiceChanged(wxEvtHandler* /*receiver*/, wxEvent& event, PDVCallbackData* data) {
    event.Skip();
    auto* choice = dynamic_cast<PDVChoice*>(event.GetEventObject());
    PrinterDriverApp* app = AppOf(data);
    if (!choice || !app || choice->GetSelection() < 0) return;
    const auto* paper = static_cast<const PDPageSizeData*>(choice->GetItemData(choice->GetSelection()));
    if (paper) app->SetPageSizeFromPaper(paper);
}

void OnPageSizeChoiceNotify(void* target, PDVCallbackData* data, uint32_t bits, uint32_t /*value*/) {
    PDVChoice* choice = ListenerControl<PDVChoice>(target);
    PrinterDriverApp* app = AppOf(data);
    if (!choice || !app) return;
    if (bits == kSettingChanged) {
        RefillPaperItems(*choice, *app, 0, false);
        const int found = FindPaperForPageSetup(PaperItemsOf(*choice), app->PlatformData());
        if (found != -1) choice->SetSelection(found);
        return;
    }
    if (bits == kSettingFeatureDisabled) {
        if (choice->IsEnabled()) choice->Enable(false);
        if (wxWindow* label = choice->GetCompanion(); label && label->IsEnabled()) label->Enable(false);
    }
}

void OnPaperTextsChanged(void* target, PDVCallbackData* data, uint32_t bits, uint32_t /*value*/) {
    PDVChoice* choice = ListenerControl<PDVChoice>(target);
    PrinterDriverApp* app = AppOf(data);
    if (!choice || !app || !(bits & kSettingChanged)) return;
    RefillPaperItems(*choice, *app, dynamic_cast<PDVTargetPaperSizeChoice*>(choice) ? 1 : 0, true);
}

// ---------------------------------------------------------------------------
// Target paper.
// ---------------------------------------------------------------------------

PDVTargetPaperSizeChoice::~PDVTargetPaperSizeChoice() { ForgetPapers(*this); }

int PDVTargetPaperSizeChoice::FillItems(const PDLFeature& descriptor, PrinterDriverApp* app, uint32_t current) {
    if (!HasPapers(app) || &descriptor != &sPDLTargetPaperSize)
        return PDVChoice::FillItems(descriptor, app, current);

    // The leading Auto item keeps its text in the current language.
    TranslationEntry entry;
    entry.kind = TranslationEntry::kCallback;
    entry.window = this;
    entry.callback.target = static_cast<wxWindow*>(this);
    entry.callback.member = [](void* target, const wxString& text, PDVCallbackData* data) {
        if (auto* choice = ListenerControl<PDVTargetPaperSizeChoice>(target)) choice->OnLeadingText(text, data);
    };
    entry.textId = static_cast<int32_t>(descriptor.ValueText(0));
    app->AddTranslation(entry);
    AppendItem(app->GetText(entry.textId), CreatePDVChoiceItemData(0, static_cast<const char*>(nullptr), nullptr));

    AppendPapers(*this, *app, 1);
    return FindTargetPaperItem(PaperItemsOf(*this), app->CoreData());
}

void PDVTargetPaperSizeChoice::OnLeadingText(const wxString& text, PDVCallbackData* /*data*/) {
    if (PDVChoiceItemData* leading = ItemData(0)) leading->text = text;
    SetItemStringIfChanged(this, 0, text);
}

void PDVTargetPaperSizeChoice::Bind(PrinterDriverApp* app, const void* field, wxWindow* control,
                                    ListenerFunction notify, BindingEventFunction changed, PDVCallbackData* binder) {
    BindThroughPaperList<tCDTargetPaperSize>(*this, app, field, {control, notify, changed, binder},
                                             &OnTargetPaperChoiceNotify, &OnTargetPaperChoiceChanged);
}

void OnTargetPaperChoiceChanged(wxEvtHandler* /*receiver*/, wxEvent& event, PDVCallbackData* data) {
    event.Skip();
    auto* choice = dynamic_cast<PDVChoice*>(event.GetEventObject());
    PrinterDriverApp* app = AppOf(data);
    if (!choice || !app || choice->GetSelection() < 0) return;
    const int selected = choice->GetSelection();

    // A paper the rules refuse goes back to the record's and never reaches
    // the setter, which would take some of them.
    const PDVChoiceItemData* item = choice->ItemData(selected);
    if (item && choice->IsValueDisabled(item->value)) {
        choice->SetSelection(ChooseTargetPaperItem(PaperItemsOf(*choice), -1, app->CoreData()));
        return;
    }
    app->SetTargetPaperFromPaper(static_cast<const PDPageSizeData*>(choice->GetItemData(selected)));
}

void OnTargetPaperChoiceNotify(void* target, PDVCallbackData* data, uint32_t bits, uint32_t value) {
    PDVChoice* choice = ListenerControl<PDVChoice>(target);
    PrinterDriverApp* app = AppOf(data);
    if (!choice || !app) return;
    switch (bits) {
        case kSettingFeatureDisabled:
            choice->Enable(false);
            return;
        case kSettingFeatureEnabled:
            choice->EnableAllValues();
            choice->Enable(true);
            return;
        case kSettingValueDisabled:
        case kSettingValueEnabled:
            // A reloaded paper list reports its rules before the field's
            // change: the items follow the new list before their papers
            // are read (the old ones are gone). Item positions are the
            // items' values.
            RefillPaperItems(*choice, *app, 1, false);
            for (int item : TargetPaperItemsOfValue(PaperItemsOf(*choice), value)) {
                if (bits == kSettingValueDisabled)
                    choice->DisableValue(choice->GetItemValue(item));
                else
                    choice->EnableValue(choice->GetItemValue(item));
            }
            return;
        case kSettingChanged: {
            RefillPaperItems(*choice, *app, 1, false);
            const int chosen = ChooseTargetPaperItem(PaperItemsOf(*choice), choice->GetSelection(), app->CoreData());
            if (chosen != choice->GetSelection()) choice->SetSelection(chosen);
            return;
        }
        default:
            return;
    }
}
