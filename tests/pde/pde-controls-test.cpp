// Placing the panel's controls in the print dialog's user pane.
#include <gtest/gtest.h>

#include "pde/pde-controls.h"

namespace {

// The rectangle's order is top, left, bottom, right. Top 10 and bottom 30 are fixed, so the tests
// can see that only the horizontal place changes.
Control Make(int left, int right) { return Control(ControlKind::PushButton, ControlID{}, ControlRect{10, left, 30, right}); }

// Centring adds half the spare room to the reference's left edge. In the last case the room is 101
// - 150 = -49, half of it -24, which gives 76; rounding down would give 75. Right alignment
// subtracts the width: 540 - 120 = 420.
TEST(AdjustControl, MovesHorizontallyKeepingTheWidth) {
    struct Case {
        const char* name;
        int refLeft, refRight, left, right;
        eAdjustControlAlignment alignment;
        int wantLeft;
    } cases[] = {
        {"left edge on the reference's", 40, 540, 100, 220, eAdjustControlAlignment_Left, 40},
        {"right edge on the reference's", 40, 540, 100, 220, eAdjustControlAlignment_Right, 420},
        {"centred", 0, 540, 100, 220, eAdjustControlAlignment_Center, 210},
        {"centred, the halving rounds toward zero", 0, 541, 100, 220, eAdjustControlAlignment_Center, 210},
        {"centred on a narrower reference, left of it", 100, 200, 0, 150, eAdjustControlAlignment_Center, 75},
        {"odd negative room rounds toward zero", 100, 201, 0, 150, eAdjustControlAlignment_Center, 76},
    };
    for (const Case& c : cases) {
        const Control reference = Make(c.refLeft, c.refRight);
        Control control = Make(c.left, c.right);
        AdjustControl(reference, control, c.alignment);
        EXPECT_EQ(control.bounds.left, c.wantLeft) << c.name;
        EXPECT_EQ(control.bounds.right - control.bounds.left, c.right - c.left) << c.name;
        EXPECT_EQ(control.bounds.top, 10) << c.name;
    }
}

TEST(AddControl, KeepsItsPlaceRelativeToThePane) {
    std::unique_ptr<Window> nib;
    ASSERT_EQ(CreateWindowFromNib("PDE", "Panel", nib), kPrintNoError);
    // Copied before AddControl, because the control leaves the nib's window there.
    const ControlRect inNib = nib->FindControl(ControlID{kPanelSignature, kControlSettings})->bounds;

    Window dialog("Print");
    Control* pane = dialog.AddControl(ControlKind::UserPane, ControlID{}, ControlRect{50, 30, 430, 570});
    Control* button = nullptr;
    ASSERT_EQ(AddControl(kControlSettings, pane, nib.get(), &button), kPrintNoError);
    // The place in the nib counts from the pane's corner: its top of 50 and left of 30 are added
    // to the vertical and horizontal edges.
    EXPECT_EQ(button->bounds.top, inNib.top + 50);
    EXPECT_EQ(button->bounds.bottom, inNib.bottom + 50);
    EXPECT_EQ(button->bounds.left, inNib.left + 30);
    EXPECT_EQ(button->bounds.right, inNib.right + 30);
    EXPECT_EQ(button->owner, &dialog);
    EXPECT_EQ(button->container, pane);
    EXPECT_EQ(button->commandID, kPanelSignature);
    // The control was moved, not copied, so the nib's window no longer has it.
    EXPECT_EQ(nib->FindControl(ControlID{kPanelSignature, kControlSettings}), nullptr);

    Control* missing = nullptr;
    // The nib's window has no control with this id, so the call fails and the caller's pointer
    // stays null.
    EXPECT_EQ(AddControl(1002, pane, nib.get(), &missing), kPrintNoSuchItem);
    EXPECT_EQ(missing, nullptr);
}

TEST(Nib, OnlyThePanelWindowOfThePDENib) {
    std::unique_ptr<Window> window;
    // Both names must match: a wrong window name and a wrong nib name give the same status.
    EXPECT_EQ(CreateWindowFromNib("PDE", "Other", window), kPrintNoSuchItem);
    EXPECT_EQ(CreateWindowFromNib("Other", "Panel", window), kPrintNoSuchItem);
    ASSERT_EQ(CreateWindowFromNib("PDE", "Panel", window), kPrintNoError);
    for (int32_t id : {kControlLogo, kControlLegal, kControlVersion, kControlSettings}) {
        EXPECT_NE(window->FindControl(ControlID{kPanelSignature, id}), nullptr) << id;
    }
}

}  // namespace
