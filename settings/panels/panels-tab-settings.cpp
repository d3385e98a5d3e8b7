// The tab settings page. Each tab set's controls are bound by one template
// over the set's features (record-groups.h); the panel's own work is the
// tab height range between the two spaces, the height that follows a new
// sheet, the font choice over the printer's tab fonts, the font size steps,
// and the two pictures of each set with the choices of the tab they show.
#include "settings/panels/panels-tab-settings.h"

#include <cstring>

#include <wx/dcbuffer.h>
#include <wx/stattext.h>

#include "record/record-paper.h"
#include "record/record-tab-fonts.h"
#include "settings/model/model-language.h"
#include "settings/panels/panels-find-and-bind.h"
#include "settings/controls/controls-choice-fill.h"
#include "settings/controls/controls-containers.h"
#include "settings/panels/panels-tab-geometry.h"
#include "settings/panels/panels-tab-sets.h"
#include "settings/preview/preview-tabs.h"

// Enters the class in wxWidgets' run-time class information, which lets it be created by name and
// needs a default constructor.
wxIMPLEMENT_DYNAMIC_CLASS(TabSettingsPanel, Base4Panels);

namespace {

// Texts of the page.
constexpr int32_t kTextTabSettings = 325;
constexpr int32_t kTextPreview = 349;
constexpr int32_t kTextMillimetres = 375;
constexpr int32_t kTextInches = 376;
constexpr int32_t kTextTab1 = 476;
constexpr int32_t kTextTab2 = 477;
constexpr int32_t kTextPoints = 498;
constexpr int32_t kTextFontStyle = 499;
constexpr int32_t kTextGeneric = 530;
constexpr int32_t kTextOrientationAndPosition = 531;
constexpr int32_t kTextSample = 555;
constexpr int32_t kTextSet = 563;
constexpr int32_t kTextTab = 564;
constexpr int32_t kTextNoTab = 565;
constexpr int32_t kTextNoSet = 566;

// Lengths in millimetres (one click 0.1 mm) or inches (0.01 inch shown,
// one click 0.1 inch): {unit text, step divisor, decimals}.
const int32_t kLengthMetric[4] = {kTextMillimetres, 10, 1, 1};
const int32_t kLengthImperial[4] = {kTextInches, 10, 2, 2};

// How each member of a tab set is shown, by the member's name after the
// set's: its control (named for the feature), whether the set's pictures
// repaint when it changes, what more the page does with it, and for the
// plain spin controls the unit text, step divisor and decimals.
enum class TabControl { kChoice, kCheckBox, kLengthSpin, kSpin, kFontChoice };
// The extras are acted on in BindTabSet once the control is bound, except the two label styles,
// which ShowCaptionStyle applies.
enum class TabExtra { kNone, kCountSpin, kHeightSpin, kBoldLabel, kItalicLabel, kFontSizeSteps };
// Rows must stay usable in constant expressions, because BindTabSet picks the control with if
// constexpr from the row. The display values at the end are read for kSpin alone; length spins
// take theirs from the metric and imperial tables.
struct TabMemberRow {
    const char* member;
    TabControl control;
    bool repaints;
    TabExtra extra = TabExtra::kNone;
    int32_t unitText = -1, stepDivisor = 1, minDecimals = 0, maxDecimals = 0;
};
// One table serves both binding and the preparation while hidden, so a control's kind is stated
// once. A feature added to a tab set without a row here stops the build at the static assertion in
// BindTabSet.
constexpr TabMemberRow kTabMembers[] = {
    {"Tray", TabControl::kChoice, false},
    {"PageSize", TabControl::kChoice, true},
    {"NumOfTabs", TabControl::kSpin, true, TabExtra::kCountSpin, -1, 1, 0, 0},
    {"SpaceAbove", TabControl::kLengthSpin, true},
    {"Height", TabControl::kLengthSpin, true, TabExtra::kHeightSpin},
    {"SpaceBelow", TabControl::kLengthSpin, true},
    {"FontName", TabControl::kFontChoice, true},
    {"FontBold", TabControl::kCheckBox, true, TabExtra::kBoldLabel},
    {"FontItalic", TabControl::kCheckBox, true, TabExtra::kItalicLabel},
    {"FontSize", TabControl::kSpin, true, TabExtra::kFontSizeSteps, kTextPoints, 1, 0, 1},
    {"LineSpacing", TabControl::kSpin, true, TabExtra::kNone, -1, 10, 1, 1},
    {"Orientation", TabControl::kChoice, true},
    {"Position", TabControl::kChoice, true},
    {"TextPosition", TabControl::kLengthSpin, true},
};

// Recursive and constexpr because the row lookup happens at compile time, where the C library's
// strlen can't be relied on.
constexpr std::size_t TextLength(const char* text) { return *text ? 1 + TextLength(text + 1) : 0; }
// Equal characters alone aren't enough: the match holds only when both texts end together, so
// "Font" doesn't match "FontName".
constexpr bool SameText(const char* a, const char* b) { return *a == *b && (*a == '\0' || SameText(a + 1, b + 1)); }

// The row of set S's feature T, or null.
template <class S, class T>
constexpr const TabMemberRow* TabMemberRowOf() {
    // Feature names start with their set's name, which is skipped before comparing. With a set
    // name of four characters the comparison starts at the fifth character of the feature name,
    // and one row serves the same member of each set.
    for (const TabMemberRow& row : kTabMembers)
        if (SameText(T::kName + TextLength(S::kName), row.member)) return &row;
    return nullptr;
}

// The control names of set S carry "TAB1" or "TAB2" before the member.
template <class S>
wxString MemberName(const char* member) {
    // Only the set's name is put in upper case; callers pass the member already in upper case, as
    // the layout's control names have it.
    return wxString(S::kName).Upper() + member;
}

// The scale of a range descriptor: stored units per shown unit.
template <class T>
unsigned long ScaleOf() {
    // A descriptor with divisor 0 counts as unscaled, so the result can be used as a conversion
    // factor and never is zero.
    const unsigned long divisor = T::Descriptor().divisor;
    return divisor ? divisor : 1;
}

// The stored number goes from the feature's own scale to the unit asked for: 403 at scale 10
// becomes 4030 at unit 100. Lengths with different scales must pass through here before they are
// added or compared.
template <class T>
unsigned long ValueIn(const PDCoreData& record, unsigned long unit) {
    return PDConvertFactor(static_cast<unsigned long>(T::In(record).Get()), ScaleOf<T>(), unit);
}

// The sheet of set S and the three lengths of its layout picture in one
// unit (the largest of their scales).
template <class S>
struct TabLayout {
    ePDLPageSize sheet;
    // Has to stay declared before the three lengths. Members are initialized in declaration order,
    // and the lengths are converted with this unit, so moving it below them would convert with an
    // unset value.
    unsigned long unit;
    long above, below, height;
    unsigned tabs;

    // A snapshot of the record: it doesn't follow later changes, so the handlers build a new one
    // for each paint, click or move. Taking the largest scale keeps the finest length exact;
    // scales 10, 10 and 100 give unit 100.
    explicit TabLayout(const PDCoreData& record)
        : sheet(PDTabPageSizeToPageSize(static_cast<ePDLTabPageSize>(S::PageSize::In(record).Get()))),
          unit(std::max({ScaleOf<typename S::SpaceAbove>(), ScaleOf<typename S::SpaceBelow>(),
                         ScaleOf<typename S::Height>()})),
          above(static_cast<long>(ValueIn<typename S::SpaceAbove>(record, unit))),
          below(static_cast<long>(ValueIn<typename S::SpaceBelow>(record, unit))),
          height(static_cast<long>(ValueIn<typename S::Height>(record, unit))),
          tabs(S::NumOfTabs::In(record).Get()) {}
};

// The kind of control in the names the layout gives them.
const char* KindOf(TabControl control) {
    // Plain choices and the font choice both fall to the default, since the layout names them
    // alike. The result must agree with the names the binding functions look for, or the hidden
    // page's captions wouldn't be found.
    switch (control) {
        case TabControl::kCheckBox: return "CHK";
        case TabControl::kLengthSpin:
        case TabControl::kSpin: return "SPIN";
        default: return "CH";
    }
}

// The check box of a font style shows its caption in that style, once:
// asked for italics, the toolkit may give an oblique face, which a second
// request would replace by itself, measuring the box again.
void ShowCaptionStyle(const TabMemberRow& row, wxWindow* box) {
    // The layout may lack the box. The style tests below make a second call harmless, which
    // matters because the box is styled while the page is hidden and again when it is bound.
    if (!box) return;
    const wxFont font = box->GetFont();
    if (row.extra == TabExtra::kBoldLabel && font.GetWeight() != wxFONTWEIGHT_BOLD) SetWindowFontBold(box, true);
    if (row.extra == TabExtra::kItalicLabel && font.GetStyle() == wxFONTSTYLE_NORMAL) SetWindowFontItalic(box, true);
}

// What a font choice's listener and change handler need.
template <class S>
class TabFontBinder : public PDVCallbackData {
public:
    TabFontBinder(PrinterDriverApp* owner, PDVChoice* fontChoice, wxWindow* fontLabel)
        : app(owner), choice(fontChoice), label(fontLabel) {}
    // The copy holds the same three pointers. The binder owns none of them, so the application,
    // the choice and the label have to outlive each copy.
    PDVCallbackData* Clone() const override { return new TabFontBinder(*this); }
    PrinterDriverApp* app;
    PDVChoice* choice;
    wxWindow* label;
};

const char* DefaultTabFont(const PrinterDriverApp& app) {
    return PDGetDefaultTabFont(static_cast<ePDLLanguage>(app.Language));
}

// The printer's tab fonts, once: the choice's menu is made from the whole
// list. Whatever the record or the language, so it can be done while the
// page is hidden.
void FillTabFontChoice(PDVChoice& choice) {
    // Both the hidden preparation and the binding call this; whichever comes second finds items
    // and leaves them, so the fonts aren't listed twice.
    if (choice.GetCount() > 0) return;
    unsigned long count = 0;
    const TabSettingsFont* fonts = GetTabSettingsFontList(count);
    const ChoiceFillBatch batch(choice);
    for (unsigned long i = 0; i < count; ++i) {
        const TabSettingsFont& font = fonts[i];
        // The display name is what the user sees and the regular name is the key stored in the
        // record, so a font lacking either can't be offered.
        if (!font.displayName || !*font.displayName || !font.regularName || !*font.regularName) continue;
        // The number is the item count before appending, not i, so skipped fonts leave no gaps: if
        // the second of three fonts is skipped, the others get 0 and 1.
        choice.AppendItem(wxString(font.displayName),
                          CreatePDVChoiceItemData(static_cast<int>(choice.GetCount()), font.regularName, nullptr));
    }
}

// The record's font selected without an event; failing that the default
// font, failing that the first, each with an event, so that the record
// takes a font of the table.
void SyncTabFontChoice(PDVChoice& choice, const char* fontName, const char* defaultFont) {
    // Leaving a matching selection alone also ends a possible round trip: when a fallback below is
    // stored and the record's change is reported back here, the selection already agrees.
    const int selected = choice.GetSelection();
    if (selected >= 0 && choice.GetItemKey(selected) == fontName) return;
    const int item = choice.FindItemByKey(fontName);
    if (item >= 0) {
        choice.SelectItem(item, false);
        return;
    }
    const int fallback = choice.FindItemByKey(defaultFont);
    if (fallback >= 0)
        choice.SelectItem(fallback, true);
    else if (choice.GetCount() > 0)
        choice.SelectItem(0, true);
}

template <class S>
void OnTabFontNotify(void* target, PDVCallbackData* data, uint32_t bits, uint32_t /*value*/) {
    // The cast succeeds only for the binder of the same set S, so a callback registered with the
    // other set's data does nothing.
    auto* binder = dynamic_cast<TabFontBinder<S>*>(data);
    if (!binder || !binder->app || !ListenerControl<PDVChoice>(target)) return;
    PDVChoice& choice = *binder->choice;
    switch (bits) {
        case kSettingChanged:
            SyncTabFontChoice(choice, S::FontName::In(binder->app->CoreData()).Get(), DefaultTabFont(*binder->app));
            return;
        case kSettingFeatureDisabled:
        case kSettingFeatureEnabled: {
            const bool enable = bits == kSettingFeatureEnabled;
            if (choice.IsEnabled() == enable) return;
            // The qualified call runs wxChoice's own Enable even if PDVChoice overrides it. The
            // label is switched separately, as it is a window of its own.
            choice.wxChoice::Enable(enable);
            SetWindowEnabled(binder->label, enable);
            return;
        }
        case kSettingFeatureShown:
        case kSettingFeatureHidden: {
            const bool show = bits == kSettingFeatureShown;
            // A choice already in the wanted state returns early, which spares the sizer work
            // below.
            if (choice.IsShown() == show) return;
            choice.wxChoice::Show(show);
            if (binder->label) binder->label->Show(show);
            ShowSizerItems(choice.GetContainingSizer(), show, true);
            return;
        }
        default:  // single values: every font stays selectable
            return;
    }
}

template <class S>
void OnTabFontChoiceChanged(wxEvtHandler* /*receiver*/, wxEvent& event, PDVCallbackData* data) {
    // Skipping lets the event go on to further handlers, whatever this one decides below.
    event.Skip();
    auto* binder = dynamic_cast<TabFontBinder<S>*>(data);
    if (!binder || !binder->app) return;
    // A choice with nothing selected gives -1 and the record keeps its font. Otherwise the item's
    // key, the regular name, is stored and not the name shown.
    const int selected = binder->choice->GetSelection();
    if (selected < 0) return;
    binder->app->template SetFeature<typename S::FontName>(binder->choice->GetItemKey(selected).c_str());
}

// Half points below 8 pt, whole points above (from the value shown).
void UpdateFontSizeSteps(PDVSpinCtrl& spin, bool reshow) {
    int scale = 1, defaultValue = 0, up = 1, down = 1, minDecimals = 0, tag = 0;
    // Read first so that the scale, default value and tag can be handed back unchanged; the two
    // divisors and the decimals are replaced by those for the current value.
    spin.GetDisplayParameters(scale, defaultValue, up, down, minDecimals, tag);
    const FontSizeSteps steps = GetFontSizeSteps(spin.GetValue(), scale);
    spin.SetDisplayParameters(scale, defaultValue, steps.upDivisor, steps.downDivisor, steps.minDecimals,
                              steps.maxDecimals, tag);
    // Changing the parameters may change the number of decimals, so the value is written again
    // where the caller asks for it, as at binding time.
    if (reshow) spin.ShowValue(spin.GetValue());
}

void OnFontSizeChanged(void* target, PDVCallbackData* /*data*/, uint32_t bits, uint32_t /*value*/) {
    PDVSpinCtrl* spin = ListenerControl<PDVSpinCtrl>(target);
    // Steps depend on the value, so they are worked out anew after each stored change; other
    // notifications, such as enabling or hiding, leave them alone.
    if (spin && bits == kSettingChanged) UpdateFontSizeSteps(*spin, false);
}

// The text of a listener with no data of its own.
class NoData : public PDVCallbackData {
public:
    PDVCallbackData* Clone() const override { return new NoData; }
};

void RetextNotebookPages(void* target, const wxString& /*text*/, PDVCallbackData* /*data*/) {
    // The pointer must have been made from a TabSettingsPanel pointer, since a static_cast from
    // void neither checks nor adjusts it. The text passed in is ignored: one call sets both
    // captions.
    auto* panel = static_cast<TabSettingsPanel*>(target);
    auto* notebook = dynamic_cast<wxNotebook*>(FindChildWindow("TABSETTINGS_NTB_TABSETTING", panel));
    PrinterDriverApp* app = panel->GetApp();
    if (!notebook || !app) return;
    const int32_t texts[] = {kTextTab1, kTextTab2};
    // Bounded by the notebook and by the two texts, so a notebook with one page or with three
    // reads no text out of range.
    for (std::size_t page = 0; page < notebook->GetPageCount() && page < 2; ++page)
        notebook->SetPageText(page, app->GetText(texts[page]));
}

// The page's own windows with a text of the language.
struct PageText {
    const char* name;
    int32_t textId;
};
// Used twice: PrepareWhileHidden sets these texts directly, and BindControls registers the same
// windows with the application. A window added here is covered by both.
constexpr PageText kPageTexts[] = {
    {"TABSETTINGS_PNL_TAB1PANEL", kTextTab1},
    {"TABSETTINGS_PNL_TAB2PANEL", kTextTab2},
    {"TABSETTINGS_GRP_TAB1PREVIEW", kTextPreview},
    {"TABSETTINGS_GRP_TAB2PREVIEW", kTextPreview},
    {"TABSETTINGS_LBL_TAB1PREVIEWGENERIC", kTextGeneric},
    {"TABSETTINGS_LBL_TAB2PREVIEWGENERIC", kTextGeneric},
    {"TABSETTINGS_LBL_TAB1PREVIEWORIENTATIONANDPOSITION", kTextOrientationAndPosition},
    {"TABSETTINGS_LBL_TAB2PREVIEWORIENTATIONANDPOSITION", kTextOrientationAndPosition},
    {"TABSETTINGS_GRP_TABSETTINGS", kTextTabSettings},
};

}  // namespace

const wxString& TabSettingsPanel::GetPrefix() const {
    static const wxString prefix = "TABSETTINGS";
    return prefix;
}

// Finds the set a window belongs to, so that one handler can serve both sets. Known controls are
// matched by pointer; the others are placed by the notebook page around them.
unsigned TabSettingsPanel::TabSetOf(const wxObject* window) const {
    for (unsigned kind = 0; kind < kPDTabSetCount; ++kind) {
        const TabSetWindows& set = sets_[kind];
        // The casts give the list one element type. An unbound control is null and is skipped
        // below, so a null window can't match it and ends with the "no set" result.
        for (const wxObject* mine : {static_cast<const wxObject*>(set.heightSpin),
                                     static_cast<const wxObject*>(set.countSpin),
                                     static_cast<const wxObject*>(set.tabChoice),
                                     static_cast<const wxObject*>(set.setChoice),
                                     static_cast<const wxObject*>(set.layoutPreview),
                                     static_cast<const wxObject*>(set.textPreview)})
            if (mine && mine == window) return kind;
    }
    // A page size or space control: the notebook page it sits on.
    for (auto* w = dynamic_cast<const wxWindow*>(window); w; w = w->GetParent()) {
        // The walk starts at the window itself and goes up through its parents, so the panels'
        // names in the layout must stay as they are here.
        if (w->GetName() == "TABSETTINGS_PNL_TAB1PANEL") return 0;
        if (w->GetName() == "TABSETTINGS_PNL_TAB2PANEL") return 1;
    }
    // One past the last set means "none"; it must be tested before it is used as an index into
    // sets_.
    return kPDTabSetCount;
}

// ---------------------------------------------------------------------------
// Binding.
// ---------------------------------------------------------------------------

template <class S>
PDVChoice* TabSettingsPanel::FindAndBindTabFontChoice(PrinterDriverApp& app) {
    const wxString name = MemberName<S>("FONTNAME");
    auto* choice = dynamic_cast<PDVChoice*>(FindChildWindow(MakeControlName(name, "CH"), this));
    if (!choice) return nullptr;
    wxStaticText* label = FindLabel(name);

    // The printer's tab fonts (filled while the page was hidden, if it was),
    // with the record's and the fallback item: the default font, failing
    // that the first called Arial.
    FillTabFontChoice(*choice);
    const char* recorded = S::FontName::In(app.CoreData()).Get();
    // The recorded name may fill its whole field without an end. memchr looks within the field
    // only, and a name without an end isn't looked up but treated as unknown.
    const bool terminated = ::memchr(recorded, '\0', S::FontName::kWidth) != nullptr;
    const int recordItem = terminated ? choice->FindItemByKey(recorded) : -1;
    int fallback = choice->FindItemByKey(DefaultTabFont(app));
    // Here the shown name is searched, whereas the lookups before it go by key.
    if (fallback < 0) fallback = choice->FindString("Arial", true);
    if (label) app.RegisterLabel(label, static_cast<int32_t>(S::FontName::Descriptor().title));

    const TabFontBinder<S> binder(&app, choice, label);
    app.AddFieldListener(&S::FontName::In(app.CoreData()),
                         ListenerCallback{choice, &OnTabFontNotify<S>, nullptr, &binder});
    // The handler has to be connected before the selection below: a fallback is selected with an
    // event, and it is this handler that writes the chosen font into the record. It gets its own
    // copy of the binder, as the local one ends with this function.
    choice->ConnectChanged(&OnTabFontChoiceChanged<S>, binder.Clone(), nullptr);

    // A font found for the record is selected silently, so binding the page doesn't change a valid
    // record. The later branches do change it.
    if (recordItem >= 0)
        choice->SelectItem(recordItem, false);
    else if (fallback >= 0)
        choice->SelectItem(fallback, true);
    else if (choice->GetCount() > 0)
        choice->SelectItem(0, true);
    return choice;
}

template <class S>
void TabSettingsPanel::BindTabSet(PrinterDriverApp& app) {
    TabSetWindows& set = sets_[S::kNumber];
    PDCoreData& record = app.CoreData();
    // Assigned, not appended, so the list starts afresh. The shared image shift fields go in for
    // each set, because changing them repaints the pictures of both.
    set.repaintFields = {&record.TabImageShift, &record.TabImageShiftRange};

    // The image shift is shared by the sets; each set's page shows it.
    FindAndBindCheckBox<tCDTabImageShift>(MemberName<S>("IMAGESHIFT"));
    // The name is given explicitly because one feature has a control on each set's page; a name
    // made from the feature alone couldn't tell the two apart.
    FindAndBindLengthSpinCtrl<tCDTabImageShiftRange>(kLengthMetric, kLengthImperial, MemberName<S>("IMAGESHIFTRANGE"));

    // The set's own features, each as its row says.
    S::ForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        // Known at compile time, so the if constexpr chain below keeps one branch per feature and
        // the binding templates for other control kinds aren't instantiated for it.
        constexpr const TabMemberRow* row = TabMemberRowOf<S, T>();
        static_assert(row != nullptr, "every member of a tab set has its row");
        // Collects addresses of fields in the record. BindTabPreviews registers this list, so it
        // has to run after the features of the set have been visited.
        if (row->repaints) set.repaintFields.push_back(&T::In(record));
        // Stays null for choices and check boxes, and may be null for a spin control; the font
        // size branch tests it before use.
        PDVSpinCtrl* spin = nullptr;
        if constexpr (row->control == TabControl::kChoice) {
            FindAndBindChoice<T>();
        } else if constexpr (row->control == TabControl::kCheckBox) {
            ShowCaptionStyle(*row, FindAndBindCheckBox<T>());
        } else if constexpr (row->control == TabControl::kLengthSpin) {
            spin = FindAndBindLengthSpinCtrl<T>(kLengthMetric, kLengthImperial);
        } else if constexpr (row->control == TabControl::kSpin) {
            spin = FindAndBindSpinCtrl<T>(row->unitText, row->stepDivisor, row->minDecimals, row->maxDecimals);
        } else {
            // Binds the set's FontName whatever T is, so only the FontName row may use this kind
            // of control.
            FindAndBindTabFontChoice<S>(app);
        }
        if (row->extra == TabExtra::kCountSpin) set.countSpin = spin;
        if (row->extra == TabExtra::kHeightSpin) set.heightSpin = spin;
        // The binding gave the control the fixed steps of its row; these are replaced at once for
        // the value shown, and the listener keeps them right afterwards.
        if (row->extra == TabExtra::kFontSizeSteps && spin) {
            const NoData none;
            app.AddFieldListener(&T::In(record), ListenerCallback{spin, &OnFontSizeChanged, nullptr, &none});
            UpdateFontSizeSteps(*spin, true);
        }
    });
}

void TabSettingsPanel::BindControls(PrinterDriverApp& app) {
    Base4Panels::BindControls(app);
    // From here on PrepareWhileHidden does nothing, as the registered labels and callbacks look
    // after the texts.
    bound_ = true;
    // Comes before BindTabPreviews and the first height range, which need the spin pointers and
    // the repaint fields it stores.
    PDForEachTabSet([&](auto tabSet) { BindTabSet<decltype(tabSet)>(app); });
    BindTabPreviews();
    notebook_ = static_cast<PDVNotebook*>(
        FindChildWindow("TABSETTINGS_NTB_TABSETTING", this, wxCLASSINFO(PDVNotebook)));

    // The panel's handlers run after the bindings', on the stored value.
    PDForEachTabSet([&](auto tabSet) {
        using S = decltype(tabSet);
        // Controls missing from the layout are passed over, so a page without them still binds the
        // rest.
        if (auto* sheet = dynamic_cast<PDVChoice*>(FindChildWindow(MakeControlName(MemberName<S>("PAGESIZE"), "CH"), this)))
            sheet->ConnectChanged(&TabSettingsPanel::OnTabPageSizeChanged, nullptr, this);
        for (const char* member : {"NUMOFTABS", "SPACEABOVE", "SPACEBELOW"})
            if (auto* spin = dynamic_cast<PDVSpinCtrl*>(FindChildWindow(MakeControlName(MemberName<S>(member), "SPIN"), this)))
                spin->ConnectChanged(&TabSettingsPanel::OnTabGeometryChanged, nullptr, this);
    });
    // The range depends on the sheet, the spaces and the tab count, so it must be set once before
    // any of them changes. This can already store a corrected height.
    for (unsigned kind = 0; kind < kPDTabSetCount; ++kind) UpdateTabHeightRange(kind);

    // The font style label follows bold, italic and size.
    PDForEachTabSet([&](auto tabSet) {
        using S = decltype(tabSet);
        wxStaticText* style = FindLabel(MemberName<S>("FONTSTYLE"));
        // Returns from the lambda only, so a missing label in one set doesn't keep the other set
        // from being bound.
        if (!style) return;
        app.RegisterLabel(style, kTextFontStyle);
        PDCoreData& record = app.CoreData();
        RegisterStateListener({&S::FontBold::In(record), &S::FontItalic::In(record), &S::FontSize::In(record)}, style);
    });

    for (const PageText& text : kPageTexts) app.RegisterLabel(FindChildWindow(text.name, this), text.textId);
    // Destroy events are command events in wxWidgets and travel up to the parents, so this one
    // binding on the page also receives those of its child windows.
    Bind(wxEVT_DESTROY, &PrinterDriverApp::OnTranslatedWindowDestroy, &app);
    // Registered under the first tab's text, though the callback fetches the captions of both
    // notebook pages itself.
    app.RegisterTextCallback(TextCallback{this, &RetextNotebookPages, nullptr, nullptr}, true, kTextTab1);
}

// ---------------------------------------------------------------------------
// Preparing while hidden.
// ---------------------------------------------------------------------------

template <class S>
void TabSettingsPanel::PretranslateTabSet(const PrinterDriverApp& app) {
    // Mirrors the names used in BindTabSet but connects no listeners and writes nothing to the
    // record. A caption bound there under another name needs the same change here.
    PretranslateCaption<tCDTabImageShift>("CHK", MemberName<S>("IMAGESHIFT"));
    PretranslateCaption<tCDTabImageShiftRange>("SPIN", MemberName<S>("IMAGESHIFTRANGE"));
    S::ForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        constexpr const TabMemberRow* row = TabMemberRowOf<S, T>();
        // Styled before the layout is computed, since bold or italic captions can take a different
        // width; binding later finds the style already set.
        if (row->control == TabControl::kCheckBox)
            ShowCaptionStyle(*row, FindOptionalChildWindow(MakeControlName(FeatureControlName(T::kName), "CHK"), this));
        PretranslateCaption<T>(KindOf(row->control));
    });
    SetLabelIfChanged(FindLabel(MemberName<S>("FONTSTYLE")), app.GetText(kTextFontStyle));
    if (auto* fonts = dynamic_cast<PDVChoice*>(FindOptionalChildWindow(MakeControlName(MemberName<S>("FONTNAME"), "CH"), this)))
        FillTabFontChoice(*fonts);
}

void TabSettingsPanel::PrepareWhileHidden() {
    PrinterDriverApp* app = GetApp();
    // A bound page has its texts kept up to date by the application, and a shown one shouldn't be
    // laid out again under the user.
    if (!app || bound_ || IsShown()) return;
    for (const PageText& text : kPageTexts) SetLabelIfChanged(FindChildWindow(text.name, this), app->GetText(text.textId));
    PDForEachTabSet([&](auto tabSet) { PretranslateTabSet<decltype(tabSet)>(*app); });
    RetextNotebookPages(this, wxString(), nullptr);

    // The notebook pages fit their new texts before the page is laid out
    // at the size its showing gives it.
    FitNotebookPages(this);
    // Comes last, because the sizes depend on the captions and notebook titles set above.
    LayOutHiddenAtParentSize();
}

void TabSettingsPanel::OnShowPanel() {
    Base4Panels::OnShowPanel();
    // The sets listed come from the record's trays list, so they are read again at each showing.
    RefreshTabSets();
}

void TabSettingsPanel::RefreshControls() {
    Base4Panels::RefreshControls();
    // The base class handles the bound controls; the tab and set choices and the sample text
    // aren't tied to a feature and need this separate refresh.
    RefreshTabSets();
}

// ---------------------------------------------------------------------------
// Tab height and sheet.
// ---------------------------------------------------------------------------

template <class S>
void TabSettingsPanel::UpdateTabHeightRangeOf() {
    // Null before binding or when the layout has no height control; then there is nothing to
    // limit.
    PDVSpinCtrl* spin = sets_[S::kNumber].heightSpin;
    PrinterDriverApp* app = GetApp();
    if (!spin || !app) return;
    using Height = typename S::Height;
    const TabLayout<S> layout(app->CoreData());
    // The height's own scale, not layout.unit, because the range goes to the spin control and the
    // clamped value into the record, both in stored units. From the layout only the sheet and the
    // tab count are used.
    const unsigned long unit = ScaleOf<Height>();
    const long above = static_cast<long>(ValueIn<typename S::SpaceAbove>(app->CoreData(), unit));
    const long below = static_cast<long>(ValueIn<typename S::SpaceBelow>(app->CoreData(), unit));
    TabHeightRange range;
    // An unknown sheet or spaces that fill it leave both the control's range and the stored height
    // as they were.
    if (!ComputeTabHeightRange(layout.sheet, unit, above, below, layout.tabs,
                               static_cast<long>(Height::Descriptor().minimum), range))
        return;

    const int value = spin->GetValue();
    // Tested before SetRange, which can move the control's value by itself and so hide that the
    // record needs correcting.
    const bool outside = value < 0 || value < range.minimum || value > range.maximum;
    spin->SetRange(static_cast<int>(range.minimum), static_cast<int>(range.maximum));
    if (!outside) return;
    // The record's height is clamped, not the control's value: with a range of 50 to 2000, a
    // stored 2400 becomes 2000. Storing comes first, then the control is set without an event, so
    // this isn't taken for a user's change.
    const long clamped = ClampTabHeight(static_cast<long>(Height::In(app->CoreData()).Get()), range);
    app->SetFeature<Height>(static_cast<uint32_t>(clamped));
    spin->SetValue(static_cast<int>(clamped), false);
}

void TabSettingsPanel::UpdateTabHeightRange(unsigned kind) {
    // Turns the run-time number into the set's type, which the template needs to reach its
    // features.
    PDVisitTabSet(kind, [&](auto tabSet) { UpdateTabHeightRangeOf<decltype(tabSet)>(); });
}

template <class S>
void TabSettingsPanel::ChangeTabPageSize() {
    PrinterDriverApp* app = GetApp();
    if (!app) return;
    using Height = typename S::Height;
    // Reads the new sheet from the record, so this must run after the binding's own handler has
    // stored the choice.
    const ePDLPageSize sheet =
        PDTabPageSizeToPageSize(static_cast<ePDLTabPageSize>(S::PageSize::In(app->CoreData()).Get()));
    unsigned long height = 0;
    // Going from A4 Tab to Letter Tab at scale 10, an untouched 403 becomes 343. This comes before
    // the range update: clamping first could alter the 403, and it would no longer be recognized
    // as the default.
    if (TabHeightForNewSheet(Height::In(app->CoreData()).Get(), sheet, ScaleOf<Height>(), height))
        app->SetFeature<Height>(static_cast<uint32_t>(height));
    UpdateTabHeightRangeOf<S>();
}

void TabSettingsPanel::OnTabPageSizeChanged(wxEvtHandler* receiver, wxEvent& event, PDVCallbackData* /*data*/) {
    event.Skip();
    auto* panel = dynamic_cast<TabSettingsPanel*>(receiver);
    if (!panel) return;
    // The page size choice isn't among the remembered windows, so its set is found through the
    // notebook page it sits on.
    PDVisitTabSet(panel->TabSetOf(event.GetEventObject()),
                  [&](auto tabSet) { panel->ChangeTabPageSize<decltype(tabSet)>(); });
}

void TabSettingsPanel::OnTabGeometryChanged(wxEvtHandler* receiver, wxEvent& event, PDVCallbackData* /*data*/) {
    auto* panel = dynamic_cast<TabSettingsPanel*>(receiver);
    const unsigned kind = panel ? panel->TabSetOf(event.GetEventObject()) : kPDTabSetCount;
    if (kind >= kPDTabSetCount) return;
    const TabSetWindows& set = panel->sets_[kind];
    // The height range and the tab list are handled only when both choices exist.
    if (!set.tabChoice || !set.setChoice) return;
    event.Skip();
    panel->UpdateTabHeightRange(kind);
    // Changing a space affects the height range alone; only a new tab count changes the items to
    // choose from.
    if (event.GetEventObject() != set.countSpin) return;
    PrinterDriverApp* app = panel->GetApp();
    PDVisitTabSet(kind, [&](auto tabSet) {
        // The count is read from the record, which already holds the new value. If the current tab
        // lies beyond it, the choice goes back to "no tab".
        panel->RefillTabChoices(kind, decltype(tabSet)::NumOfTabs::In(app->CoreData()).Get(), set.currentTab);
    });
    // Follows the refill, because the sample depends on which tab and set are now selected.
    panel->UpdateSampleText(kind);
}

// ---------------------------------------------------------------------------
// Tab and set choices.
// ---------------------------------------------------------------------------

namespace {

// count items, empty ones appended or the last ones removed.
void ResizeChoice(PDVChoice& choice, unsigned count) {
    while (choice.GetCount() > count) choice.Delete(choice.GetCount() - 1);
    // New items get an empty text that the caller must fill in. Existing items stay in place, so
    // growing from 3 to 5 only adds numbers 3 and 4.
    while (choice.GetCount() < count)
        choice.AppendItem(wxString(), CreatePDVChoiceItemData(static_cast<int>(choice.GetCount()),
                                                              static_cast<const char*>(nullptr), nullptr));
}

// The second of five gives the text followed by " 2 / 5"; callers count from 1 here even where
// their items count from 0.
wxString Numbered(const wxString& text, unsigned i, unsigned n) { return text + wxString::Format(" %u / %u", i, n); }

}  // namespace

void TabSettingsPanel::RefillTabChoices(unsigned kind, uint32_t tabCount, uint32_t currentTab) {
    TabSetWindows& set = sets_[kind];
    PrinterDriverApp* app = GetApp();
    if (!set.tabChoice || !set.setChoice || !app) return;

    // Tabs: "no tab" and one item per tab.
    PDVChoice& tabs = *set.tabChoice;
    // With item 0 as "no tab", an item's index equals its tab number, which the code relies on
    // when it reads or sets the selection: five tabs make six items.
    ResizeChoice(tabs, tabCount + 1);
    SetItemStringIfChanged(&tabs, 0, app->GetText(kTextNoTab));
    for (unsigned i = 1; i <= tabCount; ++i) SetItemStringIfChanged(&tabs, static_cast<int>(i), Numbered(app->GetText(kTextTab), i, tabCount));
    // A tab number outside 1 to tabCount selects "no tab". No event is sent, so the selection
    // handler doesn't run and set.currentTab stays as it is.
    tabs.SelectItem(currentTab >= 1 && currentTab <= tabCount ? static_cast<int>(currentTab) : 0, false);

    // Sets: one item per page-specific tab set, or "no set" disabled.
    PDTraysList list;
    // Decoded from the record at each call, so the sets match the list as it stands now.
    PDDecodeToCorrectedList(app->CoreData(), list, ePPSCorrectionType_Output);
    const unsigned count = CountTabSets(CollectTabSetEntries(list, kind), tabCount);
    PDVChoice& sets = *set.setChoice;
    // Read before resizing, because deleting the selected item can lose the selection; it is put
    // back at the end if that set still exists.
    int selected = sets.GetSelection();
    // One item remains even without sets, to carry the "no set" text.
    ResizeChoice(sets, std::max(count, 1u));
    // With three sets left, an old selection of 4 falls back to 0; with none, the result is 0 as
    // well, the "no set" item.
    if (selected < 0 || selected >= static_cast<int>(count)) selected = 0;
    if (count == 0) SetItemStringIfChanged(&sets, 0, app->GetText(kTextNoSet));
    for (unsigned j = 0; j < count; ++j) SetItemStringIfChanged(&sets, static_cast<int>(j), Numbered(app->GetText(kTextSet), j + 1, count));
    if (sets.IsEnabled() != (count > 0)) sets.wxChoice::Enable(count > 0);
    if (sets.GetSelection() != selected) sets.SelectItem(selected, false);
}

void TabSettingsPanel::UpdateSampleText(unsigned kind) {
    TabSetWindows& set = sets_[kind];
    PrinterDriverApp* app = GetApp();
    if (!set.tabChoice || !set.setChoice || !app) return;
    const int tab = set.tabChoice->GetSelection();
    // Nothing selected gives -1, which is read as the first set and keeps the later conversion to
    // unsigned from wrapping.
    const int setIndex = std::max(set.setChoice->GetSelection(), 0);
    PDVisitTabSet(kind, [&](auto tabSet) {
        using S = decltype(tabSet);
        const PDCoreData& record = app->CoreData();
        if (tab <= 0) {
            // Under Japanese, a font that can't handle UTF-8 gets the sample text of language 0 in
            // place of the Japanese one.
            const bool english = app->Language == ePDLLanguage_Japanese && !CanHandleUTF8(S::FontName::In(record).Get());
            set.sampleText = english ? GetLocalizedText(0, kTextSample) : app->GetText(kTextSample);
            return;
        }
        PDTraysList list;
        PDDecodeToCorrectedList(record, list, ePPSCorrectionType_Output);
        // The choices' indexes fit the lookup directly: tabs count from 1 and sets from 0. The
        // result is empty if the set has no entry at that tab, or if the text isn't valid UTF-8.
        set.sampleText = wxString::FromUTF8(FindTabSetText(CollectTabSetEntries(list, kind), S::NumOfTabs::In(record).Get(),
                                                           static_cast<unsigned>(tab), static_cast<unsigned>(setIndex)));
    });
}

// Asks for a repaint without erasing the background first, as the paint handlers draw through a
// buffer and erasing would only flicker.
void TabSettingsPanel::RepaintTabSet(unsigned kind) {
    for (wxWindow* picture : {sets_[kind].layoutPreview, sets_[kind].textPreview})
        if (picture) picture->Refresh(false);
}

void TabSettingsPanel::RefreshTabSets() {
    PrinterDriverApp* app = GetApp();
    if (!app) return;
    PDForEachTabSet([&](auto tabSet) {
        using S = decltype(tabSet);
        const unsigned kind = S::kNumber;
        TabSetWindows& set = sets_[kind];
        if (set.tabChoice && set.setChoice) {
            // The order matters: the refill settles the selections, the sample text is looked up
            // from them, and the repaint below shows that text. The pictures are repainted even
            // where the choices are missing.
            RefillTabChoices(kind, S::NumOfTabs::In(app->CoreData()).Get(), set.currentTab);
            UpdateSampleText(kind);
        }
        RepaintTabSet(kind);
    });
}

void TabSettingsPanel::OnCurrentTabOrSetChanged(wxCommandEvent& event) {
    event.Skip();
    const unsigned kind = TabSetOf(event.GetEventObject());
    if (kind >= kPDTabSetCount) return;
    TabSetWindows& set = sets_[kind];
    if (!set.tabChoice || !set.setChoice || !set.layoutPreview || !set.textPreview) return;
    // The item index is the tab number, and an empty selection counts as 0, "no tab". A change of
    // set comes here too; it leaves the tab alone and alters only the sample text.
    set.currentTab = static_cast<uint32_t>(std::max(set.tabChoice->GetSelection(), 0));
    UpdateSampleText(kind);
    RepaintTabSet(kind);
}

// ---------------------------------------------------------------------------
// Pictures.
// ---------------------------------------------------------------------------

void TabSettingsPanel::BindTabPreviews() {
    PDForEachTabSet([&](auto tabSet) {
        using S = decltype(tabSet);
        TabSetWindows& set = sets_[S::kNumber];
        set.tabChoice = static_cast<PDVChoice*>(
            FindChildWindow(MakeControlName(MemberName<S>("CURRENTTAB"), "CH"), this, wxCLASSINFO(PDVChoice)));
        set.setChoice = static_cast<PDVChoice*>(
            FindChildWindow(MakeControlName(MemberName<S>("CURRENTSET"), "CH"), this, wxCLASSINFO(PDVChoice)));
        // These two choices belong to the page and not to a feature of the record, so their events
        // are handled here and nothing is stored.
        for (PDVChoice* choice : {set.tabChoice, set.setChoice})
            if (choice) static_cast<wxChoice*>(choice)->Bind(wxEVT_CHOICE, &TabSettingsPanel::OnCurrentTabOrSetChanged, this);
        // Zero agrees with the "no tab" item selected by the refill below.
        set.currentTab = 0;
        if (set.tabChoice && set.setChoice && GetApp())
            RefillTabChoices(S::kNumber, S::NumOfTabs::In(GetApp()->CoreData()).Get(), 0);

        set.layoutPreview = ConnectPaintHandlers(
            FindChildWindow(MakeControlName(MemberName<S>("PREVIEWGENERIC"), "IMG"), this),
            wxPaintEventHandler(TabSettingsPanel::PaintLayoutPreview),
            wxMouseEventHandler(TabSettingsPanel::OnLayoutPreviewClick));
        // Only the layout picture reacts to the mouse: a click picks a tab and a move changes the
        // cursor. The text picture is for display alone.
        if (set.layoutPreview)
            set.layoutPreview->Bind(wxEVT_MOTION, &TabSettingsPanel::OnLayoutPreviewMotion, this);
        set.textPreview = ConnectPaintHandlers(
            FindChildWindow(MakeControlName(MemberName<S>("PREVIEWORIENTATIONANDPOSITION"), "IMG"), this),
            wxPaintEventHandler(TabSettingsPanel::PaintTextPreview));
        wxWindowList pictures;
        for (wxWindow* picture : {set.layoutPreview, set.textPreview})
            if (picture) pictures.push_back(picture);
        // Both pictures share one list of fields, so a change that concerns only one of them
        // repaints the other too. The list must be complete by now.
        if (!pictures.empty()) RegisterRefreshListener(set.repaintFields, pictures);
    });
}

template <class Draw>
void TabSettingsPanel::PaintTabSetPicture(wxPaintEvent& event, Draw&& draw) {
    auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (!window) return;
    // Created before the checks below: on Windows a paint event is answered only once a paint DC
    // exists, and without one the window would be asked to paint again and again.
    wxBufferedPaintDC dc(window, wxBUFFER_CLIENT_AREA);
    PrinterDriverApp* app = GetApp();
    const unsigned kind = TabSetOf(window);
    if (!app || kind >= kPDTabSetCount) return;
    // Hands the set's type to the drawing code as an argument, so one generic lambda serves both
    // sets.
    PDVisitTabSet(kind, [&](auto tabSet) { draw(tabSet, dc, window, app, kind); });
}

void TabSettingsPanel::PaintLayoutPreview(wxPaintEvent& event) {
    PaintTabSetPicture(event, [this](auto tabSet, wxMemoryDC& dc, wxWindow* window, PrinterDriverApp* app, unsigned kind) {
        using S = decltype(tabSet);
        // The picture's parent supplies the font, so the drawing's labels match the page around
        // it; a window without a parent uses its own.
        const wxFont font = (window->GetParent() ? window->GetParent() : window)->GetFont();
        const TabLayout<S> layout(app->CoreData());
        const uint32_t current = sets_[kind].currentTab;
        const wxString above = app->GetText(static_cast<int32_t>(S::SpaceAbove::Descriptor().title));
        const wxString height = app->GetText(static_cast<int32_t>(S::Height::Descriptor().title));
        const wxString below = app->GetText(static_cast<int32_t>(S::SpaceBelow::Descriptor().title));
        // Gathers the values the drawing below uses. A new input to the drawing belongs in the key
        // too, or two different pictures would share one key. The line breaks keep neighbouring
        // texts from running together.
        const wxString key = wxString::Format("%d %lu %ld %ld %ld %u %u\n", static_cast<int>(layout.sheet), layout.unit,
                                              layout.above, layout.below, layout.height, layout.tabs, current) +
                             font.GetNativeFontInfoDesc() + '\n' + above + '\n' + height + '\n' + below;
        sets_[kind].layoutDrawn.Paint(dc, window->GetClientSize(), key, [&](wxDC& into) {
            DrawTabLayoutPreview(into, window->GetClientSize(), font, layout.sheet, layout.unit, layout.above,
                                 layout.below, layout.height, static_cast<uint16_t>(layout.tabs), current, above,
                                 height, below);
        });
    });
}

void TabSettingsPanel::PaintTextPreview(wxPaintEvent& event) {
    PaintTabSetPicture(event, [this](auto tabSet, wxMemoryDC& dc, wxWindow* window, PrinterDriverApp* app, unsigned kind) {
        using S = decltype(tabSet);
        const PDCoreData& record = app->CoreData();
        // The finer of the two scales, so that neither length loses digits: scales 10 and 100 give
        // 100.
        const unsigned long unit = std::max(ScaleOf<typename S::Height>(), ScaleOf<typename S::TextPosition>());
        // Converted as a signed number, unlike ValueIn, which casts to unsigned first.
        const long textPosition = PDConvertFactor(static_cast<long>(S::TextPosition::In(record).Get()),
                                                  ScaleOf<typename S::TextPosition>(), unit);
        const int orientation = S::Orientation::In(record).Get();
        const int position = S::Position::In(record).Get();
        const int sheet = PDTabPageSizeToPageSize(static_cast<ePDLTabPageSize>(S::PageSize::In(record).Get()));
        const long height = static_cast<long>(ValueIn<typename S::Height>(record, unit));
        // Taken in thousandths as a whole number for the key and divided by 1000.0 only for the
        // drawing: 12 at scale 10 becomes 1200 and is drawn as 1.2.
        const unsigned long lineSpacing = ValueIn<typename S::LineSpacing>(record, 1000);
        const bool bold = S::FontBold::In(record).Get() != 0;
        const bool italic = S::FontItalic::In(record).Get() != 0;
        // Handled like the line spacing: 105 at scale 10 becomes 10500 and is drawn as 10.5.
        const unsigned long fontSize = ValueIn<typename S::FontSize>(record, 1000);
        const char* fontName = S::FontName::In(record).Get();
        // Looked up earlier by UpdateSampleText, so painting doesn't decode the trays list.
        // Whatever changes the tab or set must update the text before it repaints.
        const wxString& sample = sets_[kind].sampleText;
        // The name may fill its field without an end: only the field is read.
        const std::string name(fontName, ::strnlen(fontName, S::FontName::kWidth));
        const wxString key = wxString::Format("%d %d %d %lu %ld %ld %lu %d %d %lu\n", orientation, position, sheet, unit,
                                              height, textPosition, lineSpacing, bold, italic, fontSize) +
                             wxString::FromUTF8(name.c_str()) + '\n' + sample;
        sets_[kind].textDrawn.Paint(dc, window->GetClientSize(), key, [&](wxDC& into) {
            DrawTabTextPreview(into, wxRect(wxPoint(0, 0), window->GetClientSize()), orientation, position, sheet,
                               unit, height, textPosition, static_cast<double>(lineSpacing) / 1000.0, bold, italic,
                               static_cast<double>(fontSize) / 1000.0, fontName, sample, 0);
        });
    });
}

void TabSettingsPanel::OnLayoutPreviewClick(wxMouseEvent& event) {
    auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
    PrinterDriverApp* app = GetApp();
    // May run with a null window: TabSetOf then answers "no set", and the test below ends the
    // handler.
    const unsigned kind = TabSetOf(window);
    if (!window || !app || kind >= kPDTabSetCount) return;
    TabSetWindows& set = sets_[kind];
    if (!set.tabChoice || !set.setChoice || !set.layoutPreview || !set.textPreview) return;
    PDVisitTabSet(kind, [&](auto tabSet) {
        const TabLayout<decltype(tabSet)> layout(app->CoreData());
        // The hit test also gets the tab current so far, and its answer becomes the current tab.
        // The layout is read afresh from the record, so it agrees with what the next paint draws.
        set.currentTab = HitTestTabPreview(window->GetClientSize(), layout.sheet, layout.unit, layout.above,
                                           layout.below, layout.height, layout.tabs, event.GetPosition(),
                                           set.currentTab);
    });
    // Selected without an event, so OnCurrentTabOrSetChanged isn't called; the two calls below do
    // its work here.
    set.tabChoice->SelectItem(static_cast<int>(set.currentTab), false);
    UpdateSampleText(kind);
    RepaintTabSet(kind);
}

void TabSettingsPanel::OnLayoutPreviewMotion(wxMouseEvent& event) {
    auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
    PrinterDriverApp* app = GetApp();
    const unsigned kind = TabSetOf(window);
    if (!window || !app || kind >= kPDTabSetCount) return;
    unsigned hit = 0;
    PDVisitTabSet(kind, [&](auto tabSet) {
        const TabLayout<decltype(tabSet)> layout(app->CoreData());
        // Passes 0 as the current tab, unlike the click, and keeps the answer local: moving the
        // mouse changes neither the selection nor the record.
        hit = HitTestTabPreview(window->GetClientSize(), layout.sheet, layout.unit, layout.above, layout.below,
                                layout.height, layout.tabs, event.GetPosition(), 0);
    });
    // Any tab number other than 0 shows the hand; 0 restores the standard cursor.
    window->SetCursor(hit ? wxCursor(wxCURSOR_HAND) : *wxSTANDARD_CURSOR);
}
