// Paper-name and tone-curve choices over the printer's lists.
#include "controls-gui-support.h"

#include <clocale>
#include <cstring>
#include <string>

#include "settings/controls/controls-device-choices.h"
#include "settings/model/model-config-file.h"

namespace {

using namespace controls_test;

// The tests build printer lists by hand, put them into choices that already hold fixed entries,
// and check the texts, the selection and the setting that follows it. PaperName makes one such
// record, with the four media numbers in the order type, weight, colour, punched. Printer entries
// come after the fixed ones, so expected indexes are counted from the number of fixed entries. The
// language is set before texts are compared, because the descriptions are made from the
// application's current texts.
DevicePaperName PaperName(const char* name, uint32_t type, uint32_t weight, uint32_t colour, uint32_t punched) {
    DevicePaperName paper;
    // The whole record is cleared because it is later stored as raw bytes, and because the copy
    // below leaves the last byte of the name alone: that zero ends a name that fills the array.
    std::memset(&paper, 0, sizeof paper);
    std::strncpy(paper.name, name, sizeof paper.name - 1);
    paper.media[0] = type;
    paper.media[1] = weight;
    paper.media[2] = colour;
    paper.media[3] = punched;
    return paper;
}

TEST(DeviceChoices, DescriptionHasOnlyTheLinesInRange) {
    PrinterDriverApp& app = wxGetApp();
    app.SetLanguage(0);
    // 99 is out of range for type, weight and colour, so just the punched line is left, with no
    // line break around it.
    const DevicePaperName punchedOnly = PaperName("x", 99, 99, 99, 1);
    EXPECT_EQ(FormatPaperNameDescription(&punchedOnly, &app), app.GetText(135) + ": " + app.GetText(24));
    const DevicePaperName all = PaperName("y", 0, 0, 0, 0);
    // Zero is a valid value for all four numbers: four lines with three breaks between them.
    EXPECT_EQ(FormatPaperNameDescription(&all, &app).Freq('\n'), 3);
    EXPECT_EQ(FormatPaperNameDescription(nullptr, &app), "");
}

TEST(DeviceChoices, PaperNamesFollowTheListAndFallBackToNone) {
    PrinterDriverApp& app = wxGetApp();
    GetAppConfig()->DeleteAll();
    app.SetLanguage(0);
    app.SetCoreData(PDCoreData(), false);
    // The printer's list as the last run remembered it.
    const std::vector<DevicePaperName> remembered = {PaperName("Glossy 200", 1, 2, 0, 0),
                                                     PaperName("Blue recycled", 2, 1, 3, 1)};
    // The records are stored as one block of memory, two times the record size, so the list is
    // read back properly only with the same record layout. It has to be in the configuration
    // before the choice is filled.
    GetAppConfig()->Write("LastPaperNames",
                          BytesToBase64String(remembered.data(), remembered.size() * sizeof(DevicePaperName)));
    PanelFrame made = MakePanelFrame("paper names");
    made.frame->Show();
    PDVChoice* choice = made.panel->FindAndBindChoice<tCDFrontCoverPaperName>();
    ASSERT_TRUE(choice);
    PDCoreData& record = app.CoreData();
    BindPaperNameChoice(&app, choice, &record.FrontCoverPaperName, &sPDLFrontCoverPaperName,
                        record.FrontCoverPaperName.Get());
    // With n fixed entries at 0 to n - 1, "Glossy 200" is item n and "Blue recycled" item n + 1.
    ASSERT_EQ(choice->GetCount(), sPDLFrontCoverPaperName.count + 2);
    EXPECT_EQ(choice->GetString(sPDLFrontCoverPaperName.count + 1), "Blue recycled");
    EXPECT_EQ(choice->GetItemDescription(static_cast<int>(sPDLFrontCoverPaperName.count)),
              FormatPaperNameDescription(&remembered[0], &app));

    // The user picks a paper name; then hides it on the paper panel.
    choice->SelectItem(static_cast<int>(sPDLFrontCoverPaperName.count + 1), true);
    EXPECT_STREQ(record.FrontCoverPaperName.Get(), "Blue recycled");
    ASSERT_TRUE(choice->GetToolTip());
    // Disabling the name takes the selected item out of the choice while it is bound. "Glossy 200"
    // stays, hence one entry more than the fixed ones.
    app.SetPaperNameEnabled("Blue recycled", false);
    EXPECT_EQ(choice->GetCount(), sPDLFrontCoverPaperName.count + 1);
    EXPECT_EQ(choice->GetSelection(), 0) << "falls back to the first entry";
    EXPECT_STREQ(record.FrontCoverPaperName.Get(), choice->GetItemKey(0).c_str()) << "and the setting follows";
    Retire(made);
}

TEST(DeviceChoices, ToneCurvesAreAppendedAndAnUnknownCurveSelectsTheFirst) {
    PrinterDriverApp& app = wxGetApp();
    PanelFrame made = MakePanelFrame("tone curves");
    PDVChoice* choice = made.panel->FindAndBindChoice<tCDHeaderPage>();  // any filled choice
    ASSERT_TRUE(choice);
    // Counted and not assumed, since the choice belongs to another setting. With 3 fixed entries,
    // "Soft" becomes item 3 and "Hard" item 4.
    const unsigned fixed = choice->GetCount();
    ToneCurveName soft{}, hard{};
    std::strcpy(soft.name, "Soft");
    std::strcpy(hard.name, "Hard");
    static int events = 0;
    events = 0;
    choice->ConnectEvent(wxEVT_CHOICE, [](wxEvtHandler*, wxEvent& e, PDVCallbackData*) { ++events; e.Skip(); },
                         nullptr, nullptr);
    // A name found in the list is selected without an event, because the setting already holds it.
    FillToneCurveChoice(choice, {soft, hard}, "Hard");
    EXPECT_EQ(choice->GetCount(), fixed + 2);
    EXPECT_EQ(choice->GetSelection(), static_cast<int>(fixed + 1));
    EXPECT_EQ(events, 0);
    // "Gone" is in no list, so the selection moves to item 0. Here the event is needed: it is what
    // carries the changed value to the handlers.
    FillToneCurveChoice(choice, {}, "Gone");
    EXPECT_EQ(choice->GetSelection(), 0);
    EXPECT_EQ(events, 1) << "the first entry is set through the selection event";
    (void)app;
    Retire(made);
}

// The names are UTF-8 whatever the C library's locale: under "C" a name
// with an umlaut still shows. The toolkit's current conversion is put back
// to the C library's for the test (the GTK port sets it to UTF-8, other
// ports and a program before its toolkit starts follow the locale).
TEST(DeviceChoices, NamesOutsideAsciiShowUnderTheCLocale) {
    PrinterDriverApp& app = wxGetApp();
    // Copied into a string, because the C library may overwrite the text it returned at the next
    // setlocale call.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    wxMBConv* const conversion = wxConvCurrent;
    wxConvCurrent = &wxConvLibc;
    const char* const glossy = "Gl\xc3\xa4nzend 200 g/m\xc2\xb2";
    const char* const curve = "Kurve f\xc3\xbcr Fotos";
    PanelFrame made = MakePanelFrame("names outside ASCII");
    PDVChoice* papers = made.panel->FindAndBindChoice<tCDFrontCoverPaperName>();
    PDVChoice* curves = made.panel->FindAndBindChoice<tCDHeaderPage>();
    ASSERT_TRUE(papers && curves);
    // Taken before the fills, so that each old count is also the index of the one item added.
    const unsigned paperItems = papers->GetCount(), curveItems = curves->GetCount();
    ToneCurveName named{};
    std::strcpy(named.name, curve);
    FillPaperNameChoice(papers, {PaperName(glossy, 0, 0, 0, 0)}, glossy, &app);
    FillToneCurveChoice(curves, {named}, curve);
    // Both process-wide settings are put back before the comparisons, so that an ASSERT that
    // returns early below does not leave later tests under the "C" locale.
    wxConvCurrent = conversion;
    std::setlocale(LC_ALL, before.c_str());
    ASSERT_EQ(papers->GetCount(), paperItems + 1);
    // FromUTF8 decodes without regard to the locale, so the expected text does not depend on what
    // is being tested.
    EXPECT_EQ(papers->GetString(paperItems), wxString::FromUTF8(glossy));
    ASSERT_EQ(curves->GetCount(), curveItems + 1);
    EXPECT_EQ(curves->GetString(curveItems), wxString::FromUTF8(curve));
    Retire(made);
}

}  // namespace
