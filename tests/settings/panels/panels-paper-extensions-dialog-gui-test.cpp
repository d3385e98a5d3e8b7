// The custom-paper dialog as a user meets it, in the real application under
// a virtual display: the unit it opens in, the unit buttons, typed sizes
// kept within the limits, the name rule on the OK button and Enter, and
// what the next dialog of the run remembers. With TAVEL_SHOT_DIR set, the
// dialog is captured there as dialog-custom-paper.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <wx/button.h>
#include <wx/log.h>
#include <wx/stattext.h>

#include "main-dialog-support.h"
#include "settings/model/model-language.h"
#include "settings/app/app-startup.h"
#include "settings/controls/controls-numbers.h"
#include "settings/controls/controls-combo-slider-radio.h"
#include "settings/controls/controls-spin.h"
#include "settings/controls/controls-text.h"
#include "settings/panels/panels-paper-extensions-dialog.h"
#include "settings/model/model-config-file.h"

namespace {

using settings_test::RunModal;

// Sizes in this suite are whole numbers of 1/5000 mm, so 100.5 mm is 502500 and the widest paper,
// 324 mm, is 1620000.
constexpr uint32_t kMm = kCustomPaperUnitsPerMm;

// Null comes back both when no window has the name and when the window is of another class.
template <class T>
T* Find(wxWindow& dialog, const char* name) {
    return dynamic_cast<T*>(dialog.FindWindow(name));
}

// A missing window yields a text no real label has, so the comparison fails readably instead of
// the test crashing on a null pointer.
wxString Label(wxWindow& dialog, const char* name) {
    wxWindow* window = dialog.FindWindow(name);
    return window ? window->GetLabel() : wxString("(missing)");
}

// Reads what the field displays, which depends on the unit in use. SpinValue reads the number
// behind it, which stays in 1/5000 mm whatever the unit, so the two together tell a reformatted
// field from a changed size.
wxString SpinText(wxWindow& dialog, const char* name) {
    PDVSpinCtrl* spin = Find<PDVSpinCtrl>(dialog, name);
    return spin ? spin->GetText()->GetValue() : wxString("(missing)");
}

// No paper size is negative, so -1 cannot be mistaken for a field's value.
int SpinValue(wxWindow& dialog, const char* name) {
    PDVSpinCtrl* spin = Find<PDVSpinCtrl>(dialog, name);
    return spin ? spin->GetValue() : -1;
}

wxButton* OkButton(wxWindow& dialog) { return dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK)); }

// Which of the four unit buttons are on, as "1000" for millimetres.
std::string UnitButtons(wxWindow& dialog) {
    std::string on;
    for (const char* name : {"CUSTOMPAPER_RB_MM", "CUSTOMPAPER_RB_CM", "CUSTOMPAPER_RB_INCH", "CUSTOMPAPER_RB_PT"}) {
        auto* button = Find<PDVRadioButton>(dialog, name);
        // A missing button gives '?', which keeps the string at four places and shows which button
        // is gone.
        on += !button ? '?' : button->GetValue() ? '1' : '0';
    }
    return on;
}

// Types text into the field as a user does: focus, select all, type.
void TypeInto(wxTextCtrl* field, const std::string& text) {
    // A failed ASSERT leaves this helper only; the calling test carries on with its next line.
    ASSERT_TRUE(field);
    field->SetFocus();
    field->SelectAll();
    // The keys travel through the X server to whichever window has the focus, so focus and
    // selection must have taken effect before the first one is sent.
    Settle(200);
    // With nothing to type, the selected text would stay in the field; one BackSpace deletes the
    // whole selection.
    if (text.empty()) {
        PressKeys("BackSpace");
        return;
    }
    const std::string command = "xdotool type --delay 40 '" + text + "'";
    // A non-zero status means the typing did not run properly; the message then shows the command
    // that was tried.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    Settle(300);
}

// Passes a missing field on as null, which TypeInto turns into a test failure.
wxTextCtrl* SpinField(wxWindow& dialog, const char* name) {
    PDVSpinCtrl* spin = Find<PDVSpinCtrl>(dialog, name);
    return spin ? spin->GetText() : nullptr;
}

// Cases share one application and one main dialog, so SetUp puts back whatever an earlier case may
// have changed: stored settings, language and the dialog's memory.
struct CustomPaperDialogTest : ::testing::Test {
    PrinterDriverApp& app = wxGetApp();
    static MainDialog* parent;

    void SetUp() override {
        // The settings are emptied and the language set before the main dialog is first built, so
        // that it starts from defaults.
        GetAppConfig()->DeleteAll();
        app.SetLanguage(0);
        // Built by the first case that runs and reused by the later ones as the parent of their
        // dialogs.
        if (!parent) parent = new MainDialog(&app, nullptr);
        // Every case is the first dialog of its run.
        PaperExtensionsDialog::memory = PaperExtensionsDialog::Memory();
    }
};
MainDialog* CustomPaperDialogTest::parent = nullptr;

// The dialog is only constructed here, not run, so all that is checked must already be in place
// when the constructor returns.
TEST_F(CustomPaperDialogTest, FirstDialogOpensInTheCallersUnitWithTheDefaultPageSize) {
    const PDExtent size = CustomPaperDefaultSize();
    PaperExtensionsDialog dialog(parent, &app, CustomPaperMillimetre);
    ASSERT_TRUE(dialog.created);

    // Texts of the table, the unit and the limits.
    EXPECT_EQ(dialog.GetTitle(), "Add Custom Size");
    EXPECT_EQ(Label(dialog, "CUSTOMPAPER_LBL_PAPERNAME"), "Custom Paper Size Name");
    EXPECT_EQ(Label(dialog, "CUSTOMPAPER_LBL_WIDTH"), "Width");
    EXPECT_EQ(Label(dialog, "CUSTOMPAPER_LBL_HEIGHT"), "Height");
    EXPECT_EQ(Label(dialog, "CUSTOMPAPER_RB_INCH"), "Inch");
    EXPECT_EQ(OkButton(dialog)->GetLabel(), "Ok");
    EXPECT_EQ(dialog.FindWindow(wxID_CANCEL)->GetLabel(), "Cancel");
    // The limits are part of the unit's label and are written with the unit's own decimals: 475000
    // shows as 95.0 in millimetres, and 2316000 as 463.2 on the height's label.
    EXPECT_EQ(Label(dialog, "CUSTOMPAPER_LBL_WIDTHUNIT"), wxString::FromUTF8("mm [95.0\u2026324.0]"));
    EXPECT_EQ(Label(dialog, "CUSTOMPAPER_LBL_HEIGHTUNIT"), wxString::FromUTF8("mm [133.0\u2026463.2]"));
    EXPECT_EQ(UnitButtons(dialog), "1000");

    // The default page size in the fields and in all four units.
    EXPECT_EQ(SpinValue(dialog, "CUSTOMPAPER_SPIN_WIDTH"), static_cast<int>(size.width));
    EXPECT_EQ(SpinValue(dialog, "CUSTOMPAPER_SPIN_HEIGHT"), static_cast<int>(size.height));
    // The displayed text is checked apart from the value: a width of 1050000 has to read 210.0,
    // with one decimal even for a whole number.
    EXPECT_EQ(SpinText(dialog, "CUSTOMPAPER_SPIN_WIDTH"), FormatScaledNumber(static_cast<int32_t>(size.width), 1, kMm, 1, 1));
    const std::pair<const char*, int32_t> texts[] = {
        {"CUSTOMPAPER_LBL_CURRENTINMM", CustomPaperMillimetre},
        {"CUSTOMPAPER_LBL_CURRENTINCM", CustomPaperCentimetre},
        {"CUSTOMPAPER_LBL_CURRENTININCH", CustomPaperInch},
        {"CUSTOMPAPER_LBL_CURRENTINPT", CustomPaperPoint},
    };
    // These four texts give the size in every unit at once, so each is compared with its own
    // format and not with the unit the dialog opened in.
    for (const auto& [name, unit] : texts)
        EXPECT_EQ(Label(dialog, name), FormatCustomPaperSize(size.width, size.height, GetCustomPaperUnitFormat(unit)))
            << name;
    // The default page size is asked for at run time, so the literal text is compared only where
    // the width is that of a 210 mm page.
    if (size.width == 210 * kMm) {
        EXPECT_EQ(Label(dialog, "CUSTOMPAPER_LBL_CURRENTINMM"), "(210.0 x 297.0)");
    }

    // No name yet: OK is off.
    EXPECT_FALSE(OkButton(dialog)->IsEnabled());
}

TEST_F(CustomPaperDialogTest, AnInertDialogByClassNameIsNeverRun) {
    // wxWidgets makes the object from its class name through the default constructor, without
    // parent, application or unit, so the controls are never set up.
    wxObject* made = wxCreateDynamicObject("PaperExtensionsDialog");
    auto* dialog = dynamic_cast<PaperExtensionsDialog*>(made);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->created);
    // The call has to return at once. If it entered a modal loop, nothing in this case would end
    // it.
    EXPECT_EQ(dialog->ShowModal(), wxID_CANCEL);
    // The object has no parent window to destroy it, so the test does.
    delete dialog;
}

TEST_F(CustomPaperDialogTest, UnitButtonsReformatTheFieldsAndAreRememberedAfterCancel) {
    const PDExtent size = CustomPaperDefaultSize();
    {
        // The inner block destroys this dialog before the next one is made, so only the static
        // memory can carry anything over.
        PaperExtensionsDialog dialog(parent, &app, CustomPaperMillimetre);
        ASSERT_TRUE(dialog.created);
        // The lambda acts while the dialog is modal, and RunModal hands back the code the dialog
        // ended with.
        const int result = RunModal(dialog, [&] {
            // Inches: two or three decimals, steps of 1/100 inch.
            ClickAt(dialog.FindWindow("CUSTOMPAPER_RB_INCH"));
            EXPECT_EQ(UnitButtons(dialog), "0010");
            // The unit is remembered at the click, not when the dialog is confirmed, which is why
            // it outlives the Cancel below.
            EXPECT_EQ(PaperExtensionsDialog::memory.currentUnit, CustomPaperInch);
            EXPECT_EQ(Label(dialog, "CUSTOMPAPER_LBL_WIDTHUNIT"), wxString::FromUTF8("Inch [3.74\u202612.756]"));
            EXPECT_EQ(Label(dialog, "CUSTOMPAPER_LBL_HEIGHTUNIT"), wxString::FromUTF8("Inch [5.236\u202618.236]"));
            // An inch is 25.4 x 5000 = 127000 units, so a width of 1050000 is 8.2677 inches and
            // shows as 8.268.
            EXPECT_EQ(SpinText(dialog, "CUSTOMPAPER_SPIN_WIDTH"),
                      FormatScaledNumber(static_cast<int32_t>(size.width), 1, 127000, 2, 3));
            if (size.width == 210 * kMm) {
                EXPECT_EQ(SpinText(dialog, "CUSTOMPAPER_SPIN_WIDTH"), "8.268");
            }
            EXPECT_EQ(SpinValue(dialog, "CUSTOMPAPER_SPIN_WIDTH"), static_cast<int>(size.width))
                << "a unit switch leaves the value alone";

            // Points: whole numbers, one point a step.
            ClickAt(dialog.FindWindow("CUSTOMPAPER_RB_PT"));
            EXPECT_EQ(UnitButtons(dialog), "0001");
            // The limits are rounded to whole points: 475000 units are 269.3 points and show as
            // 269, 1620000 are 918.4 and show as 918.
            EXPECT_EQ(Label(dialog, "CUSTOMPAPER_LBL_WIDTHUNIT"), wxString::FromUTF8("pt [269\u2026918]"));
            const wxString before = SpinText(dialog, "CUSTOMPAPER_SPIN_WIDTH");
            SpinField(dialog, "CUSTOMPAPER_SPIN_WIDTH")->SetFocus();
            Settle(200);
            PressKeys("Up");
            long points = 0;
            ASSERT_TRUE(before.ToLong(&points));
            EXPECT_EQ(SpinText(dialog, "CUSTOMPAPER_SPIN_WIDTH"), wxString::Format("%ld", points + 1));
            // A step starts from the number shown and lands on a whole point of 1764 units (127000
            // / 72, rounded). A width of 1050000 shows as 595, so Up gives 596 and stores 596 x
            // 1764 = 1051344, not 1050000 + 1764.
            EXPECT_EQ(SpinValue(dialog, "CUSTOMPAPER_SPIN_WIDTH"), static_cast<int>((points + 1) * 1764));
            // Only the width is compared: the text up to the first space, such as "(596".
            EXPECT_EQ(Label(dialog, "CUSTOMPAPER_LBL_CURRENTINPT").BeforeFirst(' '),
                      wxString::Format("(%ld", points + 1))
                << "the size texts follow the field";

            ClickAt(dialog.FindWindow(wxID_CANCEL));
        });
        EXPECT_EQ(result, wxID_CANCEL);
    }

    // The next dialog opens in points, whatever its caller asks, with the
    // size last confirmed (none yet: the default).
    PaperExtensionsDialog next(parent, &app, CustomPaperInch);
    // The caller asked for inches, but the remembered unit goes first.
    EXPECT_EQ(UnitButtons(next), "0001");
    // The step made with Up was cancelled, so the width is the default again.
    EXPECT_EQ(SpinValue(next, "CUSTOMPAPER_SPIN_WIDTH"), static_cast<int>(size.width));
    EXPECT_EQ(Label(next, "CUSTOMPAPER_LBL_HEIGHTUNIT"), wxString::FromUTF8("pt [377\u20261313]"));
}

TEST_F(CustomPaperDialogTest, TypedSizesStayWithinTheLimitsAndNoNumberFallsBackToTheDefault) {
    const PDExtent size = CustomPaperDefaultSize();
    PaperExtensionsDialog dialog(parent, &app, CustomPaperMillimetre);
    const int result = RunModal(dialog, [&] {
        struct Case {
            const char* meaning;
            const char* field;
            // Typed in millimetres, the unit this dialog opens in.
            std::string typed;
            // The value expected once the field is left, in 1/5000 mm.
            int value;
        };
        // A number outside the range becomes the nearest limit: 500 mm gives 324 x 5000 = 1620000.
        // An empty field holds no number to limit, so it takes the default page size instead of
        // the smallest one.
        const Case cases[] = {
            {"above the widest", "CUSTOMPAPER_SPIN_WIDTH", "500", 324 * static_cast<int>(kMm)},
            {"below the narrowest", "CUSTOMPAPER_SPIN_WIDTH", "10", 95 * static_cast<int>(kMm)},
            {"within the range", "CUSTOMPAPER_SPIN_WIDTH", "100.5", 502500},
            {"above the tallest", "CUSTOMPAPER_SPIN_HEIGHT", "999", 2316000},
            {"below the shortest", "CUSTOMPAPER_SPIN_HEIGHT", "1", 133 * static_cast<int>(kMm)},
            {"an empty width", "CUSTOMPAPER_SPIN_WIDTH", "", static_cast<int>(size.width)},
            {"an empty height", "CUSTOMPAPER_SPIN_HEIGHT", "", static_cast<int>(size.height)},
        };
        for (const Case& c : cases) {
            TypeInto(SpinField(dialog, c.field), c.typed);
            // Leaving the field is what commits the typed text; the value is read only after that.
            PressKeys("Tab");
            EXPECT_EQ(SpinValue(dialog, c.field), c.value) << c.meaning;
        }
        EXPECT_TRUE(dialog.IsModal()) << "Enter was never pressed";
        ClickAt(dialog.FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(PaperExtensionsDialog::memory.lastWidth, size.width) << "Cancel keeps no size";
}

TEST_F(CustomPaperDialogTest, OkOnlyForANameNoStandardSizeHolds) {
    PaperExtensionsDialog dialog(parent, &app, CustomPaperMillimetre);
    wxString standard;
    // Takes the first size that is neither the custom entry nor reported by the printer; the
    // empty() test keeps later matches from replacing it.
    for (const PDPageSizeData& paper : app.GetPaperList())
        if (standard.empty() && paper.pageSize != ePDLPageSize_Custom && !paper.fromEngine)
            standard = wxString::FromUTF8(paper.name);
    // Without such a name the second row would type nothing and merely repeat the last one.
    ASSERT_FALSE(standard.empty());
    const int result = RunModal(dialog, [&] {
        auto* name = Find<PDVTextCtrl>(dialog, "CUSTOMPAPER_TXT_PAPERNAME");
        ASSERT_TRUE(name);
        struct Case {
            const char* meaning;
            wxString typed;
            bool ok;
        };
        // The third row shows that names are compared with regard to case. The empty name has to
        // stay last, because the Enter check below needs the field as that row leaves it.
        const Case cases[] = {
            {"a new name", "Banner 90", true},
            {"a standard size's name", standard, false},
            {"the same in lower case", standard.Lower(), true},
            {"nothing", "", false},
        };
        for (const Case& c : cases) {
            TypeInto(name, c.typed.ToStdString());
            // Makes sure the keystrokes arrived, so that a wrong button state is not blamed on the
            // name rule when the typing failed.
            EXPECT_EQ(name->GetValue(), c.typed) << c.meaning;
            EXPECT_EQ(OkButton(dialog)->IsEnabled(), c.ok) << c.meaning;
        }

        // Enter with no name does nothing; with a name it confirms.
        PressKeys("Return");
        EXPECT_TRUE(dialog.IsModal()) << "Enter without a name ended the dialog";
        TypeInto(name, "Banner 90");
        // The name is valid now, so the same key ends the modal loop with wxID_OK.
        PressKeys("Return");
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog.paperName, "Banner 90");
}

// The first dialog opens in millimetres and is confirmed; the second is asked for inches, so
// millimetres there can only come from the memory.
TEST_F(CustomPaperDialogTest, AConfirmedSizeOpensTheNextDialogInTheSameUnit) {
    {
        PaperExtensionsDialog dialog(parent, &app, CustomPaperMillimetre);
        const int result = RunModal(dialog, [&] {
            TypeInto(Find<PDVTextCtrl>(dialog, "CUSTOMPAPER_TXT_PAPERNAME"), "Postcard wide");
            TypeInto(SpinField(dialog, "CUSTOMPAPER_SPIN_WIDTH"), "100");
            PressKeys("Tab");
            TypeInto(SpinField(dialog, "CUSTOMPAPER_SPIN_HEIGHT"), "150");
            // The height is typed but not yet committed, so the check stops after the width.
            EXPECT_TRUE(Label(dialog, "CUSTOMPAPER_LBL_CURRENTINMM").StartsWith("(100.0 x "))
                << "the width counts once committed";
            PressKeys("Return");  // Enter in a size field commits and confirms
        });
        ASSERT_EQ(result, wxID_OK);
        // The results are read from the dialog object, which outlives its modal loop until the
        // block ends.
        EXPECT_EQ(dialog.width, 100 * kMm);
        EXPECT_EQ(dialog.height, 150 * kMm);
        EXPECT_EQ(dialog.paperName, "Postcard wide");
    }
    PaperExtensionsDialog next(parent, &app, CustomPaperInch);
    EXPECT_EQ(UnitButtons(next), "1000");
    EXPECT_EQ(Label(next, "CUSTOMPAPER_LBL_CURRENTINMM"), "(100.0 x 150.0)");
    // The same size converted: 100 / 25.4 = 3.937 and 150 / 25.4 = 5.9055, shown as 5.906.
    EXPECT_EQ(Label(next, "CUSTOMPAPER_LBL_CURRENTININCH"), "(3.937 x 5.906)");
    EXPECT_EQ(SpinText(next, "CUSTOMPAPER_SPIN_HEIGHT"), "150.0");
}

TEST_F(CustomPaperDialogTest, LanguageSwitchRetitlesAndAGoneDialogIsForgotten) {
    // Taken before the dialog exists, so that the count after its end can be compared with it.
    const std::size_t registered = app.TranslationCount();
    {
        PaperExtensionsDialog dialog(parent, &app, CustomPaperCentimetre);
        // The dialog is alive but not modal; the switch must reach its texts through what it
        // registered with the application.
        app.SetLanguage(1);
        EXPECT_EQ(dialog.GetTitle(), GetLocalizedText(1, 534));
        EXPECT_EQ(Label(dialog, "CUSTOMPAPER_LBL_WIDTH"), GetLocalizedText(1, 536));
        // Only the start is compared, because the limits follow the unit's name in the same label.
        EXPECT_TRUE(Label(dialog, "CUSTOMPAPER_LBL_WIDTHUNIT").StartsWith(GetLocalizedText(1, 538)));
        EXPECT_EQ(OkButton(dialog)->GetLabel(), GetLocalizedText(1, 581));
        app.SetLanguage(0);
        EXPECT_EQ(dialog.GetTitle(), "Add Custom Size");
        // The label is put together again with its limits, in the two decimals of centimetres: 95
        // mm is 9.50.
        EXPECT_EQ(Label(dialog, "CUSTOMPAPER_LBL_WIDTHUNIT"), wxString::FromUTF8("cm [9.50\u202632.40]"));
    }
    // Nothing of the dialog is left to retranslate.
    EXPECT_EQ(app.TranslationCount(), registered);
    // These calls have no result to compare. They would reach into destroyed windows if a
    // registration had been left behind.
    app.SetLanguage(1);
    app.SetLanguage(0);
}

// Not a check: the dialog as the README shows it.
TEST_F(CustomPaperDialogTest, Screenshot) {
    const char* shots = std::getenv("TAVEL_SHOT_DIR");
    if (!shots) GTEST_SKIP() << "TAVEL_SHOT_DIR not set";
    PaperExtensionsDialog dialog(parent, &app, CustomPaperMillimetre);
    RunModal(dialog, [&] {
        TypeInto(Find<PDVTextCtrl>(dialog, "CUSTOMPAPER_TXT_PAPERNAME"), "Banner 90");
        // Gives the dialog time to paint the typed name before the picture is taken.
        Settle(400);
        CaptureWindow(dialog, std::string(shots) + "/dialog-custom-paper.png");
        // Ends the loop directly; no click is needed, as the result is not looked at.
        dialog.EndModal(wxID_CANCEL);
    });
}

}  // namespace
