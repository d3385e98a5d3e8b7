// A preview window in a real application: painted through the frame's
// preview paint routine with a renderer, and repainted by its refresh
// listener when a key field of its preview changes, not for other fields.
#include <gtest/gtest.h>

#include <wx/frame.h>

#include "settings-support.h"
#include "settings/ui/ui-window-utils.h"
#include "settings/preview/preview-finishing.h"
#include "settings/preview/preview-refresh.h"
#include "wx-test-support.h"

TEST(PreviewWindow, RepaintsWhenItsKeyFieldChanges) {
    settings_test::FreshConfig();
    settings_test::FakePrinter printer;
    settings_test::TestState state{printer};
    auto* frame = new wxFrame(nullptr, wxID_ANY, "preview", wxDefaultPosition, wxSize(240, 160));
    auto* preview = new wxWindow(frame, wxID_ANY, wxPoint(0, 0), wxSize(200, 120));
    int paints = 0;
    preview->Bind(wxEVT_PAINT, [&](wxPaintEvent& e) {
        ++paints;
        PaintPreview(e, RenderCollatePreview, state.CoreData());
    });
    AddPreviewRefreshListener(state, CollectCollatePreviewFields, preview);
    frame->Show();
    Settle(300);
    ASSERT_GT(paints, 0);

    paints = 0;
    ConstrainedChanges staple;
    staple.push_back({&state.CoreData().Staple});
    state.ApplyChangeList(staple);
    Settle();
    EXPECT_EQ(paints, 0) << "no repaint for a field the collate picture does not show";

    state.CoreData().Collate.Set(ePDLCollate_Group);
    ConstrainedChanges collate;
    collate.push_back({&state.CoreData().Collate});
    state.ApplyChangeList(collate);
    Settle();
    EXPECT_GT(paints, 0);
    frame->Destroy();
    Settle();
}
