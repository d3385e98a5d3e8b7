// The bound controls' gallery of the README: each control kind bound to the
// application's record in the cover-panel subset, with the smaller controls
// beside them. With TAVEL_BOUND_GALLERY_PNG set, the picture is written
// there.
#include "controls-gui-support.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include "settings/controls/controls-paper-choices.h"
#include "settings/controls/controls-combo-slider-radio.h"
#include "settings/model/model-config-file.h"

namespace {

using namespace controls_test;

// One panel is filled in two steps and then photographed. The application is put back to known
// values first, the controls laid out in the panel's resource are bound by their setting's type,
// and the unbound ones are created by hand and added to the same grid. After the frame is shown
// and has had time to paint, its client area is copied from the window into a bitmap. Without the
// environment variable the test still checks the binding and the copy, but writes no file.
TEST(BoundControlGallery, ShowsEachControlKindBoundToTheRecord) {
    PrinterDriverApp& app = wxGetApp();
    GetAppConfig()->DeleteAll();
    app.SetLanguage(0);
    app.SetCoreData(PDCoreData(), false);
    // Set after SetCoreData, which replaces the record, and before the length control is bound to
    // the value.
    app.CoreData().PerfectBindTrimSpine.Set(25400);
    PanelFrame made = MakePanelFrame("bound controls");
    made.frame->SetSize(wxSize(620, 520));
    TestCoverPanel* panel = made.panel;

    // Bound by name from the layout.
    ASSERT_TRUE(panel->FindAndBindChoice<tCDHeaderPage>());
    PDVChoice* tray = panel->FindAndBindChoice<tCDFrontCoverTray>();
    ASSERT_TRUE(tray);
    ASSERT_TRUE(panel->FindAndBindCheckBox<tCDFrontCoverPrinted>());
    ASSERT_TRUE(panel->FindAndBindChoice<tCDPerfectBindTray>());
    ASSERT_TRUE(panel->FindAndBindSpinCtrl<tCDPIFrontSheets>(404, 1, 0, 0));
    const int32_t metric[4] = {375, 10, 1, 1};
    const int32_t imperial[4] = {376, 100, 2, 2};
    ASSERT_TRUE(panel->FindAndBindLengthSpinCtrl<tCDPerfectBindTrimSpine>(metric, imperial));
    ASSERT_TRUE(panel->FindAndBindChoice<tCDFrontCoverPaperName>());
    ASSERT_TRUE(panel->FindAndBindChoice<tCDPageSize>());
    ASSERT_TRUE(panel->FindAndBindChoice<tCDTargetPaperSize>());
    tray->DisableValue(2);  // as the rules would: marked in its text

    // The smaller controls.
    wxSizer* grid = panel->GetSizer();
    // Title, control and spacer make three grid cells per call. Leaving one out would shift the
    // titles and controls added after it.
    auto add = [&](const wxString& title, wxWindow* control) {
        grid->Add(new wxStaticText(panel, wxID_ANY, title), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
        grid->Add(control, 0, wxEXPAND | wxALL, 3);
        grid->AddSpacer(1);
    };
    auto* text = new PDVTextCtrl(panel, wxID_ANY);
    // Two characters against a minimum of 4: the black asked for below is shown as red, so the
    // picture includes the short-text state.
    text->SetMinLength(4);
    text->ChangeValue("ab");
    text->SetForegroundColour(*wxBLACK);
    add("User name", text);
    auto* combo = new PDVComboBox;
    const wxString saved[] = {"Default", "Booklet A4", "Proof copy"};
    combo->Create(panel, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 3, saved);
    combo->SelectItem(1, false);
    add("Saved settings", combo);
    auto* slider = new PDVSlider;
    slider->Create(panel, wxID_ANY, 0, 0, 4);
    // The feature's own count replaces the range given to Create.
    slider->FillFromFeature(2, sPDLHeaderPage);
    add("Slider", slider);
    auto* radios = new PDVRadioPanel;
    radios->Create(panel, wxID_ANY);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (const char* label : {"Portrait", "Landscape"}) {
        // The row is empty only for the first button, which starts the radio group; the second
        // joins it.
        auto* button = new PDVRadioButton(radios, wxID_ANY, label, row->IsEmpty() ? wxRB_GROUP : 0);
        // Each button gets a sizer to itself, because the radio panel does not count a button that
        // shares its nested sizer with another window.
        auto* alone = new wxBoxSizer(wxHORIZONTAL);
        alone->Add(button);
        row->Add(alone, 0, wxRIGHT, 8);
    }
    radios->SetSizer(row);
    add("Orientation", radios);

    made.frame->Show();
    made.frame->Layout();
    // The copy below reads pixels from the window, so the controls must have been painted by then.
    Settle(600);

    const wxSize size = made.frame->GetClientSize();
    wxBitmap shot(size);
    {
        // The inner block ends the memory DC before the bitmap is used, as a bitmap should not be
        // read while it is selected into a DC.
        wxClientDC screen(made.frame);
        wxMemoryDC memory(shot);
        memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    }
    EXPECT_TRUE(shot.IsOk());
    if (const char* path = std::getenv("TAVEL_BOUND_GALLERY_PNG")) {
        EXPECT_TRUE(shot.ConvertToImage().SaveFile(path, wxBITMAP_TYPE_PNG));
    }
    Retire(made);
}

}  // namespace
