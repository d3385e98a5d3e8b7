// The basic page as a user meets it: the quick-print buttons' pictures,
// selection and focus, a press that applies its preset and ends the dialog
// with OK, and the binding edge that follows the page setup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels-modal-support.h"
#include "settings/controls/controls-bitmap-button.h"
#include "settings/controls/controls-choice.h"
#include "settings/model/model-binding-side.h"
#include "settings/controls/controls-combo-slider-radio.h"
#include "settings/panels/panels-binding-edge.h"
#include "settings/panels/panels-generic.h"

namespace {

using panels_modal::PanelDialogFixture;

struct GenericPage : PanelDialogFixture {
    GenericPanel* page = nullptr;

    PDVBitmapButton* Button(QuickPrintPreset preset) { return page ? page->QuickPrintButton(preset) : nullptr; }

    // The presets whose buttons look selected.
    std::vector<QuickPrintPreset> Selected() {
        std::vector<QuickPrintPreset> selected;
        for (QuickPrintPreset preset : kQuickPrintPresets)
            if (Button(preset) && Button(preset)->IsSelected()) selected.push_back(preset);
        return selected;
    }
};

TEST_F(GenericPage, ShowsThePictureOfEachPresetAndItsPaper) {
    const int result = RunModal([&] {
        page = dynamic_cast<GenericPanel*>(dialog->GetActivePanel());
        ASSERT_TRUE(page);
        for (QuickPrintPreset preset : kQuickPrintPresets) {
            ASSERT_TRUE(Button(preset));
            EXPECT_TRUE(Button(preset)->GetBitmapLabel().IsOk());
            PDCoreData scratch(app.CoreData());
            ApplyQuickPrintPreset(preset, scratch, app.InstalledUnits());
            EXPECT_EQ(Button(preset)->GetOverlayText(), app.GetPageSizeText(&scratch, 1));
            EXPECT_EQ(Button(preset)->GetOverlayFlags(), wxALIGN_RIGHT | wxALIGN_BOTTOM);
        }
        EXPECT_EQ(Button(QuickPrintPreset::Simplex)->GetLabel(), "Print Simplex");
        EXPECT_FALSE(wxWindow::FindWindowByName("GENERIC_BTN_CUSTOMPAGESIZE", page)->IsShown());
        EndDialog();
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

// Records whose preset the dialog finds on opening: that button has the
// focus and the selected look, the others neither.
struct OpeningCase {
    const char* meaning;
    void (*change)(PDCoreData&);
    bool matches;
    QuickPrintPreset expected;
};

void MakeBooklet(PDCoreData& r) {
    tCDLayout::In(r).Set(ePDLLayout_Booklet);
    tCDDuplex::In(r).Set(ePDLDuplex_True);
    tCDFoldDirection::In(r).Set(ePDLFoldDirection_Outside);
    tCDFold::In(r).Set(ePDLFold_MultiCenterFold);
    tCDStitch::In(r).Set(ePDLStitch_True);
    tCDTrim::In(r).Set(ePDLTrim_True);
    tCDBinding::In(r).Set(static_cast<uint8_t>(GetPreviewIndex(r, BindingLookupMode(BindingTrigger::kLayout))));
}

const OpeningCase kOpeningCases[] = {
    {"simplex", [](PDCoreData&) {}, true, QuickPrintPreset::Simplex},
    {"duplex", [](PDCoreData& r) { tCDDuplex::In(r).Set(ePDLDuplex_True); }, true, QuickPrintPreset::Duplex},
    {"booklet", &MakeBooklet, true, QuickPrintPreset::Booklet},
    {"booklet folded inside",
     [](PDCoreData& r) {
         MakeBooklet(r);
         tCDFoldDirection::In(r).Set(ePDLFoldDirection_Inside);
     },
     false, QuickPrintPreset::Simplex},
    {"two-sided two-up",
     [](PDCoreData& r) {
         tCDDuplex::In(r).Set(ePDLDuplex_True);
         tCDNUpCount::In(r).Set(ePDLNUpCount_2);
     },
     false, QuickPrintPreset::Simplex},
};

TEST_F(GenericPage, OpensWithTheMatchingButtonFocusedAndSelected) {
    const PDCoreData defaults(app.CoreData());
    for (const OpeningCase& c : kOpeningCases) {
        PDCoreData record(defaults);
        c.change(record);
        app.SetCoreData(record, true);
        RunModal([&] {
            page = dynamic_cast<GenericPanel*>(dialog->GetActivePanel());
            ASSERT_TRUE(page) << c.meaning;
            const std::vector<QuickPrintPreset> expected =
                c.matches ? std::vector<QuickPrintPreset>{c.expected} : std::vector<QuickPrintPreset>{};
            EXPECT_EQ(Selected(), expected) << c.meaning;
            wxWindow* focused = wxWindow::FindFocus();
            for (QuickPrintPreset preset : kQuickPrintPresets)
                EXPECT_EQ(focused == Button(preset), c.matches && preset == c.expected)
                    << c.meaning << " " << static_cast<int>(preset);
            // Away from the buttons, for the next opening.
            dialog->FindWindow(wxID_CANCEL)->SetFocus();
            EndDialog();
        });
    }
}

TEST_F(GenericPage, PrintDuplexAppliesItsPresetAndEndsTheDialogWithOk) {
    tCDNUpCount::In(app.CoreData()).Set(ePDLNUpCount_4);
    const int result = RunModal([&] {
        page = dynamic_cast<GenericPanel*>(dialog->GetActivePanel());
        ASSERT_TRUE(page);
        panels_modal::ClickCentre(Button(QuickPrintPreset::Duplex));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(tCDDuplex::In(app.CoreData()).Get(), ePDLDuplex_True);
    EXPECT_EQ(tCDNUpCount::In(app.CoreData()).Get(), ePDLNUpCount_1);
    EXPECT_TRUE(MatchesQuickPrintPreset(QuickPrintPreset::Duplex, app.CoreData(), app.InstalledUnits()));
}

// The pictures are drawn again on a change of what they show and on a new
// size, never for a field they do not show.
TEST_F(GenericPage, PicturesFollowStaplingAndSizeButNotCollation) {
    const int result = RunModal([&] {
        page = dynamic_cast<GenericPanel*>(dialog->GetActivePanel());
        ASSERT_TRUE(page);
        PDVBitmapButton* simplex = Button(QuickPrintPreset::Simplex);
        auto picture = [&] { return simplex->GetBitmapLabel().GetRefData(); };

        const auto* before = picture();
        app.SetFeature<tCDCollate>(tCDCollate::In(app.CoreData()).Get() ? 0 : 1);
        EXPECT_EQ(picture(), before) << "collation is not in the picture";

        // The user picks a staple on the page.
        auto* staple = Find<PDVChoice>(page, "GENERIC_CH_STAPLE");
        ASSERT_TRUE(staple);
        ASSERT_TRUE(staple->IsShown());
        const int stapled = panels_modal::FirstValueBut(staple, ePDLStaple_None);
        panels_modal::Pick(staple, stapled);
        EXPECT_EQ(tCDStaple::In(app.CoreData()).Get(), stapled);
        EXPECT_NE(picture(), before) << "the staple shows";

        const auto* withStaple = picture();
        dialog->SetSize(dialog->GetSize() + wxSize(40, 0));
        // The window system resizes when it gets to it.
        for (int waited = 0; waited < 5000 && picture() == withStaple; waited += 100) Settle(100);
        EXPECT_NE(picture(), withStaple) << "a new size, a new picture";
        EndDialog();
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

// A picture is made again only from a new source: a button resized to the
// size it has, or the page shown again without a change, keeps each picture.
TEST_F(GenericPage, TheSameSizeOrAShowingAgainKeepsEachPicture) {
    const int result = RunModal([&] {
        page = dynamic_cast<GenericPanel*>(dialog->GetActivePanel());
        ASSERT_TRUE(page);
        // Copies hold the pictures, so a new one cannot take an old one's place.
        std::vector<wxBitmap> before;
        for (QuickPrintPreset preset : kQuickPrintPresets) before.push_back(Button(preset)->GetBitmapLabel());
        for (QuickPrintPreset preset : kQuickPrintPresets) {
            wxSizeEvent resized(Button(preset)->GetSize(), Button(preset)->GetId());
            resized.SetEventObject(Button(preset));
            Button(preset)->GetEventHandler()->ProcessEvent(resized);
        }
        page->OnShowPanel();
        for (std::size_t k = 0; k < before.size(); ++k)
            EXPECT_TRUE(Button(kQuickPrintPresets[k])->GetBitmapLabel().IsSameAs(before[k])) << "button " << k;
        EndDialog();
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

// The page setup owns the orientation: a click on its other button leaves
// it, but brings the binding edge in line with the page setup.
TEST_F(GenericPage, AnOrientationClickMovesTheBindingEdgeToThePageSetups) {
    PDCoreData& record = app.CoreData();
    tCDLayout::In(record).Set(ePDLLayout_Booklet);
    tCDOrientation::In(record).Set(ePDLOrientation_Land);
    const uint32_t suggested = GetPreviewIndex(record, BindingLookupMode(BindingTrigger::kOrientation));
    ASSERT_NE(suggested, 3u);
    tCDBinding::In(record).Set(static_cast<uint8_t>((suggested + 1) % 3));
    const int result = RunModal([&] {
        page = dynamic_cast<GenericPanel*>(dialog->GetActivePanel());
        ASSERT_TRUE(page);
        wxWindow* orientation = Find<wxWindow>(page, "GENERIC_PNL_ORIENTATION");
        ASSERT_TRUE(orientation);
        auto* portrait = dynamic_cast<PDVRadioButton*>(orientation->FindWindow(ePDLOrientation_Port));
        ASSERT_TRUE(portrait);
        portrait->SetValue(true);
        wxCommandEvent clicked(wxEVT_RADIOBUTTON, portrait->GetId());
        clicked.SetEventObject(portrait);
        clicked.SetInt(1);
        portrait->GetEventHandler()->ProcessEvent(clicked);
        Settle(100);
        EXPECT_EQ(tCDOrientation::In(app.CoreData()).Get(), ePDLOrientation_Land) << "the page setup's";
        EXPECT_EQ(tCDBinding::In(app.CoreData()).Get(), suggested);
        EndDialog();
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

}  // namespace
