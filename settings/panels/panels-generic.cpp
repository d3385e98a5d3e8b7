/*
 * Runs the basic settings page, whose quick-print buttons show the current job as each preset
 * would print it. BindControls finds the controls, registers their texts and connects the
 * listeners; until then the control pointers are null. A setting change, a button resize or the
 * showing of the page leads to UpdateQuickPrintPictures, which applies each preset to a copy of
 * the record and renders that copy. A press applies the preset to the application itself and then
 * asks the panel's owner to close the dialog. Changes of page size and orientation go to
 * AdjustBinding instead.
 */
#include "settings/panels/panels-generic.h"

#include <cstring>

#include <wx/button.h>

#include "settings/ui/ui-app.h"
#include "settings/ui/ui-window-utils.h"
#include "settings/panels/panels-find-and-bind.h"
#include "settings/controls/controls-bitmap-button.h"
#include "settings/controls/controls-combo-slider-radio.h"
#include "settings/panels/panels-binding-edge.h"
#include "settings/preview/preview-cache.h"
#include "settings/preview/preview-main.h"

wxIMPLEMENT_DYNAMIC_CLASS(GenericPanel, Base4Panels);

namespace {

// Texts of the page.
constexpr int32_t kBasicGroupText = 351;
constexpr int32_t kQuickPrintGroupText = 352;
constexpr int32_t kSimplexText = 353;
constexpr int32_t kDuplexText = 354;
constexpr int32_t kBookletText = 355;

// The page-size text under each picture: the paper name, at the lower right.
constexpr int kPaperNameText = 1;
constexpr int kCaptionAlignment = wxALIGN_RIGHT | wxALIGN_BOTTOM;

// Covers both a button the layout lacks, whose pointer is null, and one that wxWidgets is already
// destroying while a late event or notification still arrives.
bool IsLive(const wxWindow* window) { return window && !window->IsBeingDeleted(); }

// Runs GenericPanel::AdjustBinding from a control's ordered handlers.
void OnAdjustBinding(wxEvtHandler* receiver, wxEvent& event, PDVCallbackData* /*data*/) {
    // AdjustBinding skips the event itself, so Skip is called here only for a receiver of another
    // class. Either way the event goes on to further handlers.
    if (auto* panel = dynamic_cast<GenericPanel*>(receiver))
        panel->AdjustBinding(event);
    else
        event.Skip();
}

}  // namespace

const wxString& GenericPanel::GetPrefix() const {
    // The static keeps the string alive after the call, which the returned reference needs.
    static const wxString prefix("GENERIC");
    return prefix;
}

// ---------------------------------------------------------------------------
// Binding.
// ---------------------------------------------------------------------------

void GenericPanel::BindControls(PrinterDriverApp& app) {
    Base4Panels::BindControls(app);

    // The bound controls; stapling and punching stay selectable whatever
    // the rules say, the setters and the constraint engine decide.
    pageSize_ = FindAndBindChoice<tCDPageSize>();
    orientation_ = FindAndBindRadioPanel<tCDOrientation>();
    FindAndBindChoice<tCDInputSlot>();
    staple_ = FindAndBindChoice<tCDStaple>();
    punch_ = FindAndBindChoice<tCDPunch>();
    // Sets the manual state to enabled for now; UpdateControlStates at the end of the binding
    // turns it off again if the application is read-only.
    if (staple_) staple_->SetManualState(true, true);
    if (punch_) punch_->SetManualState(true, true);

    app.RegisterLabel(FindChildWindow("GENERIC_GRP_GENERIC", this), kBasicGroupText);
    app.RegisterLabel(FindChildWindow("GENERIC_GRP_QUICKPRINTBUTTONS", this), kQuickPrintGroupText);

    // The pictures follow the main preview's fields and those of the
    // page-size text.
    std::vector<const void*> fields;
    // The fields are collected as addresses inside the application's own record, so a copy of the
    // record must not be passed here.
    CollectMainPreviewFields(&app.CoreData(), fields);
    PrinterDriverApp::GetPageSizeFeatures(app.CoreData(), fields);
    // The buttons are not bound yet at this point. A notification that came now would find null
    // pointers, which the listener passes over through IsLive.
    app.AddGroupListener(fields, ListenerCallback{this, nullptr,
                                                  &ListenerMember<GenericPanel, &GenericPanel::UpdateQuickPrintPictures>,
                                                  nullptr});

    simplex_ = BindQuickPrintButton(app, "GENERIC_BTN_SIMPLEX", kSimplexText, &GenericPanel::OnSimplexButton);
    duplex_ = BindQuickPrintButton(app, "GENERIC_BTN_DUPLEX", kDuplexText, &GenericPanel::OnDuplexButton);
    booklet_ = BindQuickPrintButton(app, "GENERIC_BTN_BOOKLET", kBookletText, &GenericPanel::OnBookletButton);

    // The binding edge follows the page setup.
    if (orientation_) orientation_->ConnectButtons(&OnAdjustBinding, nullptr, this);
    if (pageSize_) pageSize_->ConnectChanged(&OnAdjustBinding, nullptr, this);

    // Must follow the binding of the buttons, stapling and punching, because it works through
    // their pointers.
    UpdateControlStates();
    if (wxWindow* custom = FindChildWindow("GENERIC_BTN_CUSTOMPAGESIZE", this)) custom->Hide();
}

PDVBitmapButton* GenericPanel::BindQuickPrintButton(PrinterDriverApp& app, const char* name, int32_t textId,
                                                    void (GenericPanel::*clicked)(wxCommandEvent&)) {
    // Yields null when the layout has no such window or has one of another class. The caller
    // stores that null, and the later uses of the button test for it.
    auto* button = dynamic_cast<PDVBitmapButton*>(FindChildWindow(name, this, wxCLASSINFO(PDVBitmapButton)));
    if (!button) return nullptr;
    app.RegisterLabel(button, textId);
    // An empty handler that does not skip ends the event here, so the background is not erased
    // before each paint, which would flicker.
    button->Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    // The picture is rendered to the button's client size, so a new size needs a new picture.
    button->Bind(wxEVT_SIZE, &GenericPanel::OnQuickPrintButtonSize, this);
    button->Bind(wxEVT_BUTTON, clicked, this);
    return button;
}

void GenericPanel::OnShowPanel() {
    Base4Panels::OnShowPanel();
    UpdateControlStates();
    // Called directly rather than by a notification, so it passes kSettingChanged itself; without
    // that bit the listener returns at once.
    UpdateQuickPrintPictures(nullptr, kSettingChanged, 0);
}

void GenericPanel::UpdateControlStates() {
    PrinterDriverApp* app = GetApp();
    const bool readOnly = app && app->IsReadOnly();
    for (PDVBitmapButton* button : {simplex_, duplex_, booklet_}) {
        // The comparison is true just when the state is wrong: enabled (true) while read-only
        // (true), or disabled (false) while writable (false). In the other two cases the button is
        // left alone.
        if (IsLive(button) && button->IsEnabled() == readOnly) button->Enable(!readOnly);
    }
    for (PDVChoice* choice : {staple_, punch_}) {
        // The same test as for the buttons, but the change goes through the manual state that
        // BindControls set, not through Enable.
        if (IsLive(choice) && choice->IsEnabled() == readOnly) choice->SetManualState(true, !readOnly);
    }
}

// ---------------------------------------------------------------------------
// Presets.
// ---------------------------------------------------------------------------

PDVBitmapButton* GenericPanel::QuickPrintButton(QuickPrintPreset preset) const {
    switch (preset) {
        case QuickPrintPreset::Simplex:
            return simplex_;
        case QuickPrintPreset::Duplex:
            return duplex_;
        case QuickPrintPreset::Booklet:
            return booklet_;
    }
    // Reached only for a value outside the enumeration; callers treat it like a button the layout
    // lacks.
    return nullptr;
}

bool GenericPanel::Preset(QuickPrintPreset preset, PDCoreData* scratch, const PDCoreData* test,
                          PrinterDriverApp* app) {
    if (!scratch && !test && !app) return false;
    // With only a scratch or test record given, the panel's application supplies the units but
    // none of its settings are changed.
    PrinterDriverApp* unitsOwner = app ? app : GetApp();
    // Without any application the units are a default-constructed set.
    const PDInstallableOptions units = unitsOwner ? unitsOwner->OfferedUnits() : PDInstallableOptions{};
    if (scratch) ApplyQuickPrintPreset(preset, *scratch, units);
    if (app) ApplyQuickPrintPreset(preset, *app);
    // The test comes last, so if test is the application's own record, it is judged after the
    // preset was applied to it.
    return !test || MatchesQuickPrintPreset(preset, *test, units);
}

bool GenericPanel::SimplexPreset(PDCoreData* scratch, const PDCoreData* test, PrinterDriverApp* app) {
    return Preset(QuickPrintPreset::Simplex, scratch, test, app);
}

bool GenericPanel::DuplexPreset(PDCoreData* scratch, const PDCoreData* test, PrinterDriverApp* app) {
    return Preset(QuickPrintPreset::Duplex, scratch, test, app);
}

bool GenericPanel::BookletPreset(PDCoreData* scratch, const PDCoreData* test, PrinterDriverApp* app) {
    return Preset(QuickPrintPreset::Booklet, scratch, test, app);
}

void GenericPanel::PressQuickPrintButton(QuickPrintPreset preset) {
    PrinterDriverApp* app = GetApp();
    if (!app) return;
    // No record is passed to test, so the result would be true whatever the setters did, and it is
    // ignored.
    Preset(preset, nullptr, nullptr, app);
    if (PanelOwner* owner = GetOwner()) owner->CloseDialog();
}

void GenericPanel::OnSimplexButton(wxCommandEvent& /*event*/) { PressQuickPrintButton(QuickPrintPreset::Simplex); }
void GenericPanel::OnDuplexButton(wxCommandEvent& /*event*/) { PressQuickPrintButton(QuickPrintPreset::Duplex); }
void GenericPanel::OnBookletButton(wxCommandEvent& /*event*/) { PressQuickPrintButton(QuickPrintPreset::Booklet); }

void GenericPanel::FocusMatchingQuickPrintButton() {
    PrinterDriverApp* app = GetApp();
    if (!app) return;
    for (QuickPrintPreset preset :
         {QuickPrintPreset::Booklet, QuickPrintPreset::Duplex, QuickPrintPreset::Simplex}) {
        PDVBitmapButton* button = QuickPrintButton(preset);
        // A preset whose button is missing is passed over before its match is even tested.
        // SetFocus runs for the first match only.
        if (!button || !MatchesQuickPrintPreset(preset, app->CoreData(), app->OfferedUnits())) continue;
        button->SetFocus();
        return;
    }
}

// ---------------------------------------------------------------------------
// Pictures.
// ---------------------------------------------------------------------------

bool GenericPanel::PictureSource::operator==(const PictureSource& other) const {
    // The cheap comparisons come first. The record is compared byte by byte, so a difference in a
    // field the picture does not show also counts; that costs a new rendering but never leaves an
    // old picture standing.
    return clientSize == other.clientSize && caption == other.caption &&
           std::memcmp(record.Bytes(), other.record.Bytes(), kPDCoreDataSize) == 0;
}

void GenericPanel::UpdateQuickPrintPicture(PDVBitmapButton& button, QuickPrintPreset preset,
                                           PrinterDriverApp& app) {
    // The preset is applied to a copy, so drawing the picture leaves the user's settings as they
    // are.
    PDCoreData scratch(app.CoreData());
    ApplyQuickPrintPreset(preset, scratch, app.OfferedUnits());
    // Set before the early return below, so the page-size text is refreshed even when the picture
    // is kept.
    button.SetOverlayText(kCaptionAlignment, app.GetPageSizeText(&scratch, kPaperNameText));

    // The picture the button shows may be made from the same source already
    // (a first showing resizes each button several times to the same size).
    PictureSource source{scratch, button.GetClientSize(), button.GetLabel()};
    const auto known = pictureSources_.find(&button);
    if (known != pictureSources_.end() && known->second == source) return;
    // Noted before the rendering, so a button too small for a picture is not tried again until its
    // size, its caption or the record changes.
    pictureSources_[&button] = source;

    // The picture takes the room the caption above it leaves.
    wxSize area = source.clientSize;
    // For example, a client height of 120 with a caption 20 high leaves 100 for the picture. A
    // caption as high as the button leaves 0, and nothing is rendered.
    area.y -= button.GetLabelExtent().y;
    if (area.x <= 0 || area.y <= 0) return;
    wxImage picture = RenderPrintPreview(scratch, area);
    const wxPoint offset = button.GetImageOffset();
    // In an area 100 wide, a picture 90 wide leaves (100 - 90) / 2 = 5 at each side. If the image
    // offset is 8, that is too little, so the height is cut by offset.y and the picture is
    // rendered again.
    if (picture.IsOk() && (area.x - picture.GetWidth()) / 2 < offset.x) {
        area.y -= offset.y;
        picture = RenderPrintPreview(scratch, area);
    }
    if (picture.IsOk()) button.SetPicture(picture);
}

void GenericPanel::UpdateQuickPrintPictures(PDVCallbackData* /*data*/, uint32_t bits, uint32_t /*value*/) {
    if (!(bits & kSettingChanged)) return;
    PrinterDriverApp* app = GetApp();
    if (!app) return;
    for (QuickPrintPreset preset : kQuickPrintPresets) {
        PDVBitmapButton* button = QuickPrintButton(preset);
        if (IsLive(button)) UpdateQuickPrintPicture(*button, preset, *app);
    }

    // The button whose preset the settings hold looks selected.
    QuickPrintPreset matching = QuickPrintPreset::Simplex;
    // The initial value of matching has no meaning by itself: without a match found is false, and
    // each button is then set to unselected.
    const bool found = FindMatchingQuickPrintPreset(app->CoreData(), app->OfferedUnits(), matching);
    for (QuickPrintPreset preset : kQuickPrintPresets) {
        PDVBitmapButton* button = QuickPrintButton(preset);
        if (IsLive(button)) button->SetSelected(found && preset == matching);
    }
}

void GenericPanel::OnQuickPrintButtonSize(wxSizeEvent& event) {
    // Lets the button's normal size handling run as well. One resize refreshes all three buttons,
    // but those whose source is unchanged keep their picture.
    event.Skip();
    UpdateQuickPrintPictures(nullptr, kSettingChanged, 0);
}

// ---------------------------------------------------------------------------
// Binding edge.
// ---------------------------------------------------------------------------

void GenericPanel::AdjustBinding(wxEvent& event) {
    // Skipped before any return, so the other handlers get the event even when this page has
    // nothing to adjust.
    event.Skip();
    auto* source = dynamic_cast<wxWindow*>(event.GetEventObject());
    PrinterDriverApp* app = GetApp();
    if (!source || !app) return;

    const std::pair<wxWindow*, BindingTrigger> sources[] = {
        {pageSize_, BindingTrigger::kPageSize},
        {orientation_, BindingTrigger::kOrientation},
    };
    for (const auto& [control, trigger] : sources) {
        // The first control that matches decides the trigger, so one event leads to at most one
        // adjustment.
        if (!control || !MatchesControl(source, control)) continue;
        ApplyBindingEdge(*app, trigger);
        return;
    }
}
