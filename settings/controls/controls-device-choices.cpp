/*
 * Appends the device's paper names or tone curves to a choice behind the entries it already has,
 * and rebuilds that tail when a listener reports a changed setting. A Bind function fetches the
 * list, registers its callback and then runs the matching Fill function. On a change the callback
 * compares the choice with the application's present list; only when they differ does Refill cut
 * the choice back to the descriptor's entries and run the same Fill function with the remembered
 * key. SelectFound ends every fill that was given a choice and a key.
 */
#include "settings/controls/controls-device-choices.h"

#include <cstring>

#include "settings/model/model-language.h"
#include "settings/ui/ui-app.h"

namespace {

// Text ids for PrinterDriverApp::GetText: the first four are line titles of the paper description,
// the last two the values of its punching line.
constexpr int32_t kTextPaperType = 116;
constexpr int32_t kTextPaperWeight = 126;
constexpr int32_t kTextPaperColor = 127;
constexpr int32_t kTextPrePunched = 135;
constexpr int32_t kTextOn = 24;
constexpr int32_t kTextOff = 136;

// Removes items from the end down to the descriptor's entries and fills
// again with the key of the selected item as current.
template <class Fill>
void Refill(PDVChoice& choice, const PDLFeature& descriptor, Fill fill) {
    // The key is read before the deletion, because the selected item may be among those removed.
    // With a descriptor count of 1 and four items, items 3, 2 and 1 go and item 0 stays.
    const std::string key = choice.GetItemKey(choice.GetSelection());
    while (choice.GetCount() > descriptor.count) choice.Delete(choice.GetCount() - 1);
    fill(key.c_str());
}

// Selects found, or item 0 with the selection event when nothing was found.
void SelectFound(PDVChoice& choice, int found, bool evenWhenSelected) {
    if (found < 0) {
        if (choice.GetCount() > 0) choice.SelectItem(0, true);
        return;
    }
    // Paper names pass false and leave a selection that is already right alone; tone curves pass
    // true and select it again.
    if (!evenWhenSelected && found == choice.GetSelection()) return;
    choice.SelectItem(found, false);
}

bool Applies(void* target, PDVCallbackData* data, uint32_t bits, PDVChoice*& choice, ChoiceRefreshData*& refresh) {
    choice = ListenerControl<PDVChoice>(target);
    // The cast gives null for data of another type, which the test below turns into false. Callers
    // may use choice and refresh only after a true result.
    refresh = dynamic_cast<ChoiceRefreshData*>(data);
    return (bits & kSettingChanged) && choice && refresh && refresh->app && refresh->descriptor;
}

}  // namespace

wxString FormatPaperNameDescription(const DevicePaperName* paper, PrinterDriverApp* app) {
    if (!paper || !app) return wxString();
    wxString text;
    auto line = [&](int32_t title, int32_t value) { text += app->GetText(title) + ": " + app->GetText(value) + "\n"; };
    const uint32_t type = paper->media[0], weight = paper->media[1], colour = paper->media[2];
    const uint32_t punched = paper->media[3];
    // The values are unsigned, so one upper bound is the whole range check, and ValueText is asked
    // only for values within it. Type 3, weight 11, colour 2 and punching 0 give three lines: the
    // weight is left out and punching reads as off.
    if (type <= 7) line(kTextPaperType, static_cast<int32_t>(sPDLMediaTypeTray1.ValueText(type)));
    if (weight <= 10)
        line(kTextPaperWeight, ConvertWeightTextId(static_cast<int32_t>(sPDLMediaWeightTray1.ValueText(weight)),
                                                   app->Weight));
    if (colour <= 6) line(kTextPaperColor, static_cast<int32_t>(sPDLMediaColorTray1.ValueText(colour)));
    if (punched <= 1) line(kTextPrePunched, punched ? kTextOn : kTextOff);
    // Each line ends with a line break, so the last one is taken off.
    if (!text.empty()) text.RemoveLast();
    return text;
}

void FillPaperNameChoice(PDVChoice* choice, const std::vector<DevicePaperName>& papers, const char* current,
                         PrinterDriverApp* app) {
    if (!choice || !current) return;
    // The descriptor's own entries are searched first, so a current value that names one of them
    // is found even when the device list is empty.
    int found = choice->FindItemByKey(current);
    int appended = 0;
    for (const DevicePaperName& paper : papers) {
        if (paper.hidden) continue;
        const wxString description = FormatPaperNameDescription(&paper, app);
        const int at = choice->AppendItem(wxString::FromUTF8(paper.name),
                                          CreatePDVChoiceItemData(appended, paper.name, &description));
        if (at < 0) continue;
        // Hidden papers and failed appends use up no number: with the first of three papers
        // hidden, the other two get 0 and 1.
        ++appended;
        if (std::strcmp(paper.name, current) == 0) found = at;
    }
    SelectFound(*choice, found, false);
}

void FillToneCurveChoice(PDVChoice* choice, const std::vector<ToneCurveName>& curves, const char* current) {
    if (!choice || !current) return;
    int found = choice->FindItemByKey(current);
    int appended = 0;
    for (const ToneCurveName& curve : curves) {
        const int at = choice->AppendItem(wxString::FromUTF8(curve.name),
                                          CreatePDVChoiceItemData(appended++, curve.name, nullptr));
        // The first match stays, also against a descriptor entry; in the paper list a later match
        // replaces an earlier one.
        if (found < 0 && std::strcmp(curve.name, current) == 0) found = at;
    }
    SelectFound(*choice, found, true);
}

void BindPaperNameChoice(PrinterDriverApp* app, PDVChoice* choice, const void* field, const PDLFeature* descriptor,
                         const char* current) {
    if (!app || !choice || !descriptor) return;
    // The first use may ask the printer, whose answer notifies the field:
    // fetched before the listener exists, the list is filled here only.
    const std::vector<DevicePaperName>& papers = app->GetPaperNames();
    const ChoiceRefreshData data(app, descriptor);
    const ListenerCallback callback{static_cast<wxWindow*>(choice), nullptr, &OnPaperNamesChanged, &data};
    app->AddFieldListener(field, callback);
    // Descriptions are built from translated texts and the weight unit, so a change of either must
    // reach the same callback as a change of the field.
    app->AddGroupListener({&app->Language, &app->Weight}, callback);
    FillPaperNameChoice(choice, papers, current, app);
}

void BindToneCurveChoice(PrinterDriverApp* app, PDVChoice* choice, const void* field, const PDLFeature* descriptor,
                         const char* current) {
    if (!app || !choice || !descriptor) return;
    // As for the paper names: fetched before the listener exists.
    const std::vector<ToneCurveName>& curves = app->GetToneCurves();
    const ChoiceRefreshData data(app, descriptor);
    app->AddFieldListener(field, ListenerCallback{static_cast<wxWindow*>(choice), nullptr, &OnToneCurvesChanged, &data});
    FillToneCurveChoice(choice, curves, current);
}

void OnPaperNamesChanged(void* target, PDVCallbackData* data, uint32_t bits, uint32_t /*value*/) {
    PDVChoice* choice = nullptr;
    ChoiceRefreshData* refresh = nullptr;
    if (!Applies(target, data, bits, choice, refresh)) return;
    PrinterDriverApp& app = *refresh->app;
    const std::vector<DevicePaperName>& papers = app.GetPaperNames();

    // The same names with the same descriptions: only the tool tip.
    std::vector<const DevicePaperName*> shown;
    for (const DevicePaperName& paper : papers)
        if (!paper.hidden) shown.push_back(&paper);
    // One entry is expected ahead of the papers: three shown papers need four items, and shown[0]
    // is compared with item 1.
    bool same = 1 + shown.size() == choice->GetCount();
    for (std::size_t i = 0; same && i < shown.size(); ++i) {
        const int item = static_cast<int>(i + 1);
        same = choice->GetString(static_cast<unsigned>(item)) == wxString::FromUTF8(shown[i]->name) &&
               choice->GetItemDescription(item) == FormatPaperNameDescription(shown[i], &app);
    }
    if (!same)
        Refill(*choice, *refresh->descriptor,
               [&](const char* key) { FillPaperNameChoice(choice, papers, key, &app); });
    // Needed after a refill too, since SelectFound may return without selecting anything.
    choice->UpdateChoiceToolTip();
}

void OnToneCurvesChanged(void* target, PDVCallbackData* data, uint32_t bits, uint32_t /*value*/) {
    PDVChoice* choice = nullptr;
    ChoiceRefreshData* refresh = nullptr;
    if (!Applies(target, data, bits, choice, refresh)) return;
    const std::vector<ToneCurveName>& curves = refresh->app->GetToneCurves();
    // Tone curves have no descriptions, so comparing the keys is enough, again from item 1 on.
    bool same = curves.size() + 1 == choice->GetCount();
    for (std::size_t i = 0; same && i < curves.size(); ++i)
        same = choice->GetItemKey(static_cast<int>(i + 1)) == curves[i].name;
    if (same) return;
    Refill(*choice, *refresh->descriptor, [&](const char* key) { FillToneCurveChoice(choice, curves, key); });
}
