// The shifting page in the real application: the shifts in millimetres and
// inches, the record's shift rules reaching the controls, and the two
// pictures redrawn when a field they show changes (also from another page).
#include <gtest/gtest.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <string>

#include "panels-gui-support.h"
#include "settings/panels/panels-shifting.h"

namespace {

using namespace panels_test;

const char* const kShifts[] = {"HORIZONTALSHIFT", "VERTICALSHIFT", "HORIZONTALSHIFTBACK",
                               "VERTICALSHIFTBACK"};

// Counts the paints of a picture; the page's own paint handler still runs.
struct PaintCounter {
    int paints = 0;
    void Watch(wxWindow* picture) {
        ASSERT_TRUE(picture);
        picture->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
            ++paints;
            event.Skip();
        });
    }
};

struct ShiftingPage : PageTest<ShiftingPanel> {
    PDVSpinCtrl* Spin(const char* feature) {
        return Get<PDVSpinCtrl>(std::string("SHIFTING_SPIN_") + feature);
    }
    // The pictures the page watches, counted from the first test on.
    PaintCounter& ShiftPaints() {
        static PaintCounter counter;
        static const bool watched = (counter.Watch(Get<wxWindow>("SHIFTING_IMG_PREVIEW")), true);
        (void)watched;
        return counter;
    }
    PaintCounter& PositionPaints() {
        static PaintCounter counter;
        static const bool watched = (counter.Watch(Get<wxWindow>("SHIFTING_IMG_PRINTPOSITION")), true);
        (void)watched;
        return counter;
    }
    // Whether picture was painted again within a moment.
    static bool Repainted(PaintCounter& counter, int before) {
        Settle(300);
        return counter.paints > before;
    }
};

TEST_F(ShiftingPage, EachControlShowsItsTitleAndItsUnit) {
    const std::pair<const char*, const char*> titles[] = {
        {"SHIFTING_LBL_IMAGESHIFTTYPE", "Image Shift Type"},
        {"SHIFTING_LBL_PRINTPOSITION", "Print Position Settings"},
        {"SHIFTING_LBL_HORIZONTALSHIFT", "Right"},
        {"SHIFTING_LBL_VERTICALSHIFT", "Bottom"},
        {"SHIFTING_LBL_HORIZONTALSHIFTBACK", "Right (Back Side)"},
        {"SHIFTING_LBL_VERTICALSHIFTBACK", "Bottom (Back Side)"},
        {"SHIFTING_LBL_PRVSHIFTING", "Image Shift"},
        {"SHIFTING_LBL_PRVPRINTPOSITION", "Print Position"},
    };
    for (const auto& [name, title] : titles) EXPECT_EQ(Text(name), title) << name;
    EXPECT_EQ(Get<PDVCheckBox>("SHIFTING_CHK_SHIFTFRONTBACK")->GetLabel(), "Shift Front/Back Separately ");
    EXPECT_EQ(Get<wxStaticBox>("SHIFTING_GRP_IMAGESHIFT")->GetLabel(), "Image Shift");
    EXPECT_EQ(Get<wxStaticBox>("SHIFTING_GRP_PREVIEW")->GetLabel(), "Preview");
    const char* const types[] = {"Off", "Use Printer Settings", "Use Driver Settings"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(RadioButton(Get<wxWindow>("SHIFTING_PNL_IMAGESHIFTTYPE"), i)->GetLabel(), types[i]);
    const char* const positions[] = {"Left", "Center", "Right"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(RadioButton(Get<wxWindow>("SHIFTING_PNL_PRINTPOSITION"), i)->GetLabel(), positions[i]);
    for (const char* shift : kShifts) {
        EXPECT_EQ(Text(std::string("SHIFTING_LBL_") + shift + "UNIT"), wxString::FromUTF8("mm [-250…250]"))
            << shift;
        EXPECT_EQ(Spin(shift)->GetText()->GetValue(), "0.0") << shift;
    }
}

TEST_F(ShiftingPage, ShiftsShowInMillimetresOrInches) {
    Pick(Get<wxWindow>("SHIFTING_PNL_IMAGESHIFTTYPE"), ePDLImageShiftType_DriverSettings);
    Tick(Get<PDVCheckBox>("SHIFTING_CHK_SHIFTFRONTBACK"), true);
    struct Case {
        int32_t stored;
        const char* millimetres;
        const char* inches;
    };
    const Case cases[] = {
        {-635000, "-250.0", "-9.84"}, {635000, "250.0", "9.84"}, {0, "0.0", "0.00"},
        {31750, "12.5", "0.49"},      {64516, "25.4", "1.00"},   {-2540, "-1.0", "-0.04"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        app.SetMeasuringUnit(0);
        app.SetFeature<tCDVerticalShiftBack>(c.stored);
        ASSERT_EQ(record.VerticalShiftBack.Get(), c.stored);
        EXPECT_EQ(Spin("VERTICALSHIFTBACK")->GetText()->GetValue(), c.millimetres);
        app.SetMeasuringUnit(1);
        EXPECT_EQ(Spin("VERTICALSHIFTBACK")->GetText()->GetValue(), c.inches);
        EXPECT_EQ(Text("SHIFTING_LBL_VERTICALSHIFTBACKUNIT"), wxString::FromUTF8("Inch [-9.84…9.84]"));
        EXPECT_EQ(record.VerticalShiftBack.Get(), c.stored) << "switching the unit changes no setting";
    }

    // Typed values: an inch and a tenth of a millimetre, and the limits.
    struct Typed {
        uint8_t unit;
        const char* typed;
        int32_t stored;
        const char* shown;
    };
    const Typed typed[] = {
        {1, "1", 64516, "1.00"},
        {0, "0.1", 254, "0.1"},
        {0, "-12.5", -31750, "-12.5"},
        // Beyond the limit: the limit, then the value the shown text stands for.
        {1, "-20", -634837, "-9.84"},
        {0, "300", 635000, "250.0"},
    };
    for (const Typed& t : typed) {
        SCOPED_TRACE(t.typed);
        app.SetMeasuringUnit(t.unit);
        TypeInto(Spin("HORIZONTALSHIFT"), t.typed);
        EXPECT_EQ(record.HorizontalShift.Get(), t.stored);
        EXPECT_EQ(Spin("HORIZONTALSHIFT")->GetText()->GetValue(), t.shown);
    }
    app.SetMeasuringUnit(0);
    EXPECT_EQ(Text("SHIFTING_LBL_HORIZONTALSHIFTUNIT"), wxString::FromUTF8("mm [-250…250]"));
    EXPECT_EQ(Spin("HORIZONTALSHIFT")->GetText()->GetValue(), "250.0");
}

TEST_F(ShiftingPage, TheShiftRulesReachTheControlsAndThePictures) {
    PaintCounter& shiftPaints = ShiftPaints();
    PaintCounter& positionPaints = PositionPaints();
    wxWindow* type = Get<wxWindow>("SHIFTING_PNL_IMAGESHIFTTYPE");
    auto* separately = Get<PDVCheckBox>("SHIFTING_CHK_SHIFTFRONTBACK");

    // Driver settings with a separate back side: a one-sided job becomes
    // two-sided.
    ASSERT_EQ(record.Duplex.Get(), ePDLDuplex_False);
    Pick(type, ePDLImageShiftType_DriverSettings);
    int before = shiftPaints.paints;
    Tick(separately, true);
    EXPECT_EQ(record.ShiftFrontBack.Get(), ePDLShiftFrontBack_True);
    EXPECT_EQ(record.Duplex.Get(), ePDLDuplex_True);
    EXPECT_TRUE(Repainted(shiftPaints, before));
    for (const char* shift : kShifts) TypeInto(Spin(shift), "5");
    for (const char* shift : kShifts) EXPECT_EQ(Spin(shift)->GetValue(), 12700) << shift;

    // Without the separate back side the back shifts go to 0.
    Tick(separately, false);
    EXPECT_EQ(record.HorizontalShiftBack.Get(), 0);
    EXPECT_EQ(record.VerticalShiftBack.Get(), 0);
    EXPECT_EQ(record.HorizontalShift.Get(), 12700);
    EXPECT_EQ(Spin("VERTICALSHIFTBACK")->GetText()->GetValue(), "0.0");

    // Off clears every shift and the separate back side.
    Tick(separately, true);
    TypeInto(Spin("HORIZONTALSHIFTBACK"), "7");
    before = shiftPaints.paints;
    Pick(type, ePDLImageShiftType_Off);
    for (const char* shift : kShifts) EXPECT_EQ(Spin(shift)->GetText()->GetValue(), "0.0") << shift;
    EXPECT_EQ(record.HorizontalShift.Get(), 0);
    EXPECT_EQ(record.HorizontalShiftBack.Get(), 0);
    EXPECT_EQ(record.ShiftFrontBack.Get(), ePDLShiftFrontBack_False);
    EXPECT_FALSE(separately->GetValue());
    EXPECT_TRUE(Repainted(shiftPaints, before));

    // Pages per sheet, set on another page, redraw the shift picture; the
    // print position redraws its own.
    before = shiftPaints.paints;
    app.SetFeature<tCDNUpCount>(ePDLNUpCount_4);
    EXPECT_TRUE(Repainted(shiftPaints, before));
    before = positionPaints.paints;
    Pick(Get<wxWindow>("SHIFTING_PNL_PRINTPOSITION"), ePDLPrintPosition_Right);
    EXPECT_EQ(record.PrintPosition.Get(), ePDLPrintPosition_Right);
    EXPECT_TRUE(Repainted(positionPaints, before));
}

}  // namespace
