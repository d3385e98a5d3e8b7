// The cover page in the real application: its controls carry the features'
// titles and values, a user's changes reach the record through the setters
// and only the pictures whose fields changed repaint, the spine width
// follows the measuring unit, and the perfect-binding group comes and goes
// with its features. With TAVEL_SHOT_DIR set, the page is captured there,
// every unit installed, as page-cover.png.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <wx/statbox.h>
#include <wx/stattext.h>

#include "panels-gui-support.h"
#include "settings/model/model-language.h"
#include "settings/controls/controls-containers.h"
#include "settings/panels/panels-cover.h"
#include "settings/model/model-config-file.h"

namespace {

using namespace panels_test;

// Counts the paints of a window (the page's own paint handler runs after).
struct PaintCounter {
    std::map<const wxWindow*, int> paints;

    void Watch(wxWindow* window) {
        ASSERT_TRUE(window);
        if (paints.count(window)) return;
        paints[window] = 0;
        window->Bind(wxEVT_PAINT, [this, window](wxPaintEvent& event) {
            ++paints[window];
            event.Skip();
        });
    }
    void Reset() {
        Settle(300);
        for (auto& entry : paints) entry.second = 0;
    }
    int Of(const wxWindow* window) {
        Settle(300);
        return paints[window];
    }
};

struct CoverPage : PageTest<CoverPanel> {
    static PaintCounter counter;

    void SetUp() override {
        PageTest<CoverPanel>::SetUp();
        // Every tray, the folder, a post inserter and a perfect binder, so
        // every row and value shows.
        app.SetInstallablePaperSources(4);
        app.SetInstallableMultiFolder(1);
        app.SetInstallablePostInserter(1);
        app.SetInstallableBinder(1);
        counter.Watch(Picture("COVER_IMG_COVERPREVIEW"));
        counter.Watch(Picture("COVER_IMG_PERFECTBINDINGPREVIEW"));
        Settle();
    }
    PDVChoice* Choice(const char* feature) { return Get<PDVChoice>(std::string("COVER_CH_") + feature); }
    PDVCheckBox* Check(const char* feature) { return Get<PDVCheckBox>(std::string("COVER_CHK_") + feature); }
    PDVSpinCtrl* Spin(const char* feature) { return Get<PDVSpinCtrl>(std::string("COVER_SPIN_") + feature); }
    PDVParentDrawnPanel* Picture(const char* name) { return Get<PDVParentDrawnPanel>(name); }
};
PaintCounter CoverPage::counter;

TEST_F(CoverPage, EachControlShowsItsTitleAndTheFixedTexts) {
    // The feature's title on its label, or on the check box without one.
    const std::pair<const char*, const char*> titles[] = {
        {"COVER_LBL_HEADERPAGE", "Header Page Tray"},
        {"COVER_LBL_PIFRONTCOVERTRAY", "PI Front Cover Tray"},
        {"COVER_LBL_PIFRONTSHEETSUNIT", "Sheets"},
        {"COVER_LBL_FRONTCOVERTRAY", "Front Cover Tray"},
        {"COVER_CHK_FRONTCOVERPRINTED", "Print"},
        {"COVER_LBL_FRONTCOVERPAPERNAME", "Paper Name"},
        {"COVER_LBL_BACKCOVERTRAY", "Back Cover Tray"},
        {"COVER_CHK_BACKCOVERPRINTED", "Print"},
        {"COVER_LBL_BACKCOVERPAPERNAME", "Paper Name"},
        {"COVER_LBL_PIBACKCOVERTRAY", "PI Back Cover Tray"},
        {"COVER_LBL_PIBACKSHEETSUNIT", "Sheets"},
        {"COVER_LBL_PERFECTBINDMODE", "Cover Print Mode"},
        {"COVER_LBL_PERFECTBINDTRIM", "Cover Trim"},
        {"COVER_LBL_PERFECTBINDTRIMSPINE", "Spine Width"},
        {"COVER_LBL_PERFECTBINDTRIMSPINEUNIT", "mm"},
        {"COVER_LBL_PERFECTBINDDUPLEX", "Cover Duplex"},
        {"COVER_LBL_PERFECTBINDTRAY", "Cover Tray"},
        {"COVER_LBL_PERFECTBINDPAPERNAME", "Paper Name"},
        {"COVER_GRP_COVER", "Cover"},
        {"COVER_GRP_PREVIEW", "Preview"},
        {"COVER_GRP_FRONTCOVER", "Front Cover"},
        {"COVER_GRP_BACKCOVER", "Back Cover"},
        {"COVER_GRP_PERFECTBINDING", "Perfect Binding"},
        {"COVER_LBL_COVERPREVIEW", "Cover"},
        {"COVER_LBL_PERFECTBINDINGPREVIEW", "Perfect Binding"},
    };
    for (const auto& [name, text] : titles) EXPECT_EQ(Get<wxWindow>(name)->GetLabel(), text) << name;
    EXPECT_EQ(FindChildWindow("COVER_LBL_PIFRONTSHEETS", page), nullptr) << "the sheet counts have no title";

    // The values each choice offers, by their first and last texts.
    struct Items {
        const char* feature;
        unsigned count;
        const char* first;
        const char* last;
    };
    const Items items[] = {
        {"HEADERPAGE", 10, "Off", "Tray 8"},       {"PIFRONTCOVERTRAY", 6, "Off", "PI-PFU Tray 3"},
        {"FRONTCOVERTRAY", 9, "Off", "Tray 8"},    {"BACKCOVERTRAY", 9, "Off", "Tray 8"},
        {"PIBACKCOVERTRAY", 6, "Off", "PI-PFU Tray 3"}, {"PERFECTBINDMODE", 5, "Off", "Cover Print 3in1"},
        {"PERFECTBINDTRAY", 14, "Tray 1", "PB Cover Tray"},
    };
    for (const Items& c : items) {
        PDVChoice* choice = Choice(c.feature);
        ASSERT_TRUE(choice) << c.feature;
        EXPECT_EQ(choice->GetCount(), c.count) << c.feature;
        EXPECT_EQ(choice->GetString(0), c.first) << c.feature;
        EXPECT_EQ(choice->GetString(choice->GetCount() - 1), c.last) << c.feature;
    }
    for (const char* feature : {"FRONTCOVERPAPERNAME", "BACKCOVERPAPERNAME", "PERFECTBINDPAPERNAME"})
        EXPECT_EQ(Choice(feature)->GetString(0), "No Setting") << feature;

    // The spin controls at their defaults.
    EXPECT_EQ(Spin("PIFRONTSHEETS")->GetText()->GetValue(), "1");
    EXPECT_EQ(Spin("PERFECTBINDTRIMSPINE")->GetText()->GetValue(), "10.0");
}

TEST_F(CoverPage, AChangeReachesTheRecordOtherControlsAndOnlyItsPicture) {
    wxWindow* cover = Picture("COVER_IMG_COVERPREVIEW");
    wxWindow* binding = Picture("COVER_IMG_PERFECTBINDINGPREVIEW");

    // A front cover from tray 1: the record follows, the cover's other
    // controls come on, the cover picture repaints and the binding one not.
    EXPECT_FALSE(Check("FRONTCOVERPRINTED")->IsEnabled());
    counter.Reset();
    Choose(Choice("FRONTCOVERTRAY"), 1);
    EXPECT_EQ(record.FrontCoverTray.Get(), ePDLFrontCoverTray_Tray1);
    EXPECT_TRUE(Check("FRONTCOVERPRINTED")->IsEnabled());
    EXPECT_TRUE(Choice("FRONTCOVERPAPERNAME")->IsEnabled());
    EXPECT_GT(counter.Of(cover), 0);
    EXPECT_EQ(counter.Of(binding), 0);

    // Which change repaints which picture, each from the defaults and its
    // own precondition, made through the setters.
    struct Case {
        const char* meaning;
        void (*before)(PrinterDriverApp&);
        void (*change)(CoverPage&);
        bool (*stored)(const PDCoreData&);
        bool coverPaints, bindingPaints;
    };
    const Case cases[] = {
        {"a click on the front cover's Print box",
         [](PrinterDriverApp& a) { a.SetFeature<tCDFrontCoverTray>(ePDLFrontCoverTray_Tray1); },
         [](CoverPage& t) { ClickAt(t.Check("FRONTCOVERPRINTED")); },
         [](const PDCoreData& r) { return r.FrontCoverPrinted.Get() == ePDLFrontCoverPrinted_True; }, true, false},
        {"the back inserter's sheet count",
         [](PrinterDriverApp& a) { a.SetFeature<tCDPIBackCoverTray>(ePDLPIBackCoverTray_PITray1); },
         [](CoverPage& t) { TypeInto(t.Spin("PIBACKSHEETS"), "3"); },
         [](const PDCoreData& r) { return r.PIBackSheets.Get() == 3; }, true, false},
        {"the cover print mode", [](PrinterDriverApp&) {},
         [](CoverPage& t) { Choose(t.Choice("PERFECTBINDMODE"), 2); },
         [](const PDCoreData& r) { return r.PerfectBindMode.Get() == ePDLPerfectBindMode_1In1; }, false, true},
        {"the cover duplex box", [](PrinterDriverApp&) {},
         [](CoverPage& t) { Tick(t.Check("PERFECTBINDDUPLEX"), true); },
         [](const PDCoreData& r) { return r.PerfectBindDuplex.Get() == ePDLPerfectBindDuplex_True; }, false, true},
        {"the cover trim box",
         [](PrinterDriverApp& a) { a.SetFeature<tCDPerfectBindMode>(ePDLPerfectBindMode_1In1); },
         [](CoverPage& t) { Tick(t.Check("PERFECTBINDTRIM"), true); },
         [](const PDCoreData& r) { return r.PerfectBindTrim.Get() == ePDLPerfectBindTrim_True; }, false, false},
        {"the spine width (a choice of the two and three pages a sheet modes)",
         [](PrinterDriverApp& a) { a.SetFeature<tCDPerfectBindMode>(ePDLPerfectBindMode_2In1); },
         [](CoverPage& t) { TypeInto(t.Spin("PERFECTBINDTRIMSPINE"), "12.5"); },
         [](const PDCoreData& r) { return r.PerfectBindTrimSpine.Get() == 31750; }, false, false},  // 1/2,540 mm
    };
    for (const Case& c : cases) {
        app.SetCoreData(PDCoreData(), true);
        c.before(app);
        counter.Reset();
        c.change(*this);
        EXPECT_TRUE(c.stored(record)) << c.meaning;
        EXPECT_EQ(counter.Of(cover) > 0, c.coverPaints) << c.meaning;
        EXPECT_EQ(counter.Of(binding) > 0, c.bindingPaints) << c.meaning;
    }
}

TEST_F(CoverPage, TheSpineWidthFollowsTheMeasuringUnitAndTheSheetCountsDoNot) {
    app.SetFeature<tCDPIFrontCoverTray>(ePDLPIFrontCoverTray_PITray1);
    TypeInto(Spin("PIFRONTSHEETS"), "7");
    ASSERT_EQ(record.PIFrontSheets.Get(), 7u);
    struct Case {
        uint8_t unit;
        const char* spine;
        const char* spineUnit;
    };
    // The default spine width, 10 mm.
    const Case cases[] = {{1, "0.39", "Inch"}, {0, "10.0", "mm"}};
    for (const Case& c : cases) {
        app.SetMeasuringUnit(c.unit);
        Settle();
        EXPECT_EQ(Spin("PERFECTBINDTRIMSPINE")->GetText()->GetValue(), c.spine) << int(c.unit);
        EXPECT_EQ(Get<wxStaticText>("COVER_LBL_PERFECTBINDTRIMSPINEUNIT")->GetLabel(), c.spineUnit) << int(c.unit);
        EXPECT_EQ(Spin("PIFRONTSHEETS")->GetText()->GetValue(), "7") << int(c.unit);
        EXPECT_EQ(Get<wxStaticText>("COVER_LBL_PIFRONTSHEETSUNIT")->GetLabel(), "Sheets") << int(c.unit);
    }
    EXPECT_EQ(record.PerfectBindTrimSpine.Get(), 25400u) << "a unit switch stores nothing";

    // An inch typed is stored in the record's unit.
    app.SetFeature<tCDPerfectBindMode>(ePDLPerfectBindMode_2In1);
    app.SetMeasuringUnit(1);
    TypeInto(Spin("PERFECTBINDTRIMSPINE"), "1");
    EXPECT_EQ(record.PerfectBindTrimSpine.Get(), 64516u);
    app.SetMeasuringUnit(0);
    EXPECT_EQ(Spin("PERFECTBINDTRIMSPINE")->GetText()->GetValue(), "25.4");
}

TEST_F(CoverPage, ThePerfectBindingGroupGoesWithItsFeatures) {
    const char* windows[] = {"COVER_GRP_PERFECTBINDING", "COVER_LBL_PERFECTBINDINGPREVIEW",
                             "COVER_IMG_PERFECTBINDINGPREVIEW"};
    // Without a binder every perfect-binding feature is hidden in one pass:
    // the group, its caption and its picture go; with one they come back.
    struct Case {
        uint8_t binder;
        bool shown;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}}) {
        app.SetInstallableBinder(c.binder);
        Settle();
        for (const char* name : windows) EXPECT_EQ(Get<wxWindow>(name)->IsShown(), c.shown) << name << int(c.binder);
        EXPECT_EQ(Choice("PERFECTBINDMODE")->IsShown(), c.shown) << int(c.binder);
    }
}

TEST_F(CoverPage, TheLanguageSwitchRetranslatesThePage) {
    app.SetLanguage(1);
    EXPECT_EQ(Get<wxStaticText>("COVER_LBL_HEADERPAGE")->GetLabel(), GetLocalizedText(1, 402));
    EXPECT_EQ(Get<wxStaticBox>("COVER_GRP_PERFECTBINDING")->GetLabel(), GetLocalizedText(1, 401));
    EXPECT_EQ(Check("FRONTCOVERPRINTED")->GetLabel(), GetLocalizedText(1, 137));
    EXPECT_EQ(Get<wxStaticText>("COVER_LBL_PIBACKSHEETSUNIT")->GetLabel(), GetLocalizedText(1, 404));
    app.SetLanguage(0);
    EXPECT_EQ(Get<wxStaticText>("COVER_LBL_HEADERPAGE")->GetLabel(), "Header Page Tray");
}

// Not a check: the page as the README shows it.
TEST_F(CoverPage, Screenshot) {
    const char* shots = std::getenv("TAVEL_SHOT_DIR");
    if (!shots) GTEST_SKIP() << "TAVEL_SHOT_DIR not set";
    Choose(Choice("PERFECTBINDMODE"), 3);
    Choose(Choice("FRONTCOVERTRAY"), 1);
    Tick(Check("FRONTCOVERPRINTED"), true);
    Settle(500);
    CaptureWindow(Dialog(), std::string(shots) + "/page-cover.png");
}

// The stored sheet counts outside 1 ... 20 show the default when the page
// binds: a dialog of its own, bound after the record got the bad values.
TEST(CoverPageBinding, SheetCountsOutsideTheRangeShowTheDefault) {
    PrinterDriverApp& app = wxGetApp();
    Dialog();
    app.SetInstallablePostInserter(1);
    app.CoreData().PIFrontSheets.Set(0);
    app.CoreData().PIBackSheets.Set(21);
    auto* dialog = new MainDialog(&app, nullptr);
    dialog->Show();
    Settle();
    auto* page = dynamic_cast<CoverPanel*>(settings_test::ShowPage(*dialog, "CoverPanel"));
    ASSERT_TRUE(page);
    for (const char* name : {"COVER_SPIN_PIFRONTSHEETS", "COVER_SPIN_PIBACKSHEETS"}) {
        auto* spin = Find<PDVSpinCtrl>(page, name);
        ASSERT_TRUE(spin);
        EXPECT_EQ(spin->GetValue(), 1) << name;
        EXPECT_EQ(spin->GetText()->GetValue(), "1") << name;
    }
    dialog->Hide();  // bound controls stay registered: never destroyed
}

}  // namespace
