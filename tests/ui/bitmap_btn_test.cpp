// Picture buttons: the picture each state shows, the default button's
// starting hover, the capture rules and the hand cursor.

#include <gtest/gtest.h>

#include "skin_fixture.h"

namespace ardwyn {
namespace {

namespace ids = ui::ids;

class BitmapBtn : public testing::SkinDialogFixture {};

TEST_F(BitmapBtn, PictureChoicePressedThenHoverThenDisabled) {
    struct Row {
        bool hover;
        std::uint32_t state;
        CBitmapBtn::Picture expected;
    };
    const Row rows[] = {
        {false, 0, CBitmapBtn::kNormal},
        {false, kOdsDisabled, CBitmapBtn::kDisabled},
        {true, kOdsDisabled, CBitmapBtn::kHover},
        {true, 0, CBitmapBtn::kHover},
        {false, kOdsSelected, CBitmapBtn::kPressed},
        {true, kOdsSelected | kOdsDisabled, CBitmapBtn::kPressed},
    };
    for (const Row& r : rows) {
        // Only the default button starts hovering; use the dialog's pair.
        const CBitmapBtn& b = r.hover ? dialog.showHintButton : dialog.autoPlayButton;
        ASSERT_EQ(b.isHover(), r.hover);
        EXPECT_EQ(b.pictureFor(r.state), r.expected) << r.state;
    }
}

TEST_F(BitmapBtn, BoundButtonsAreOwnerDrawnWithoutTabStops) {
    for (const int id :
         {ids::kAutoPlayButton, ids::kShowHintButton, ids::kPlayHintButton, ids::kCollapseButton}) {
        const std::uint32_t style = system.style(item(id));
        EXPECT_EQ(style & ui::styles::kBsTypeMask, ui::styles::kBsOwnerDraw) << id;
        EXPECT_EQ(style & ui::styles::kTabStop, 0u) << id;
    }
}

TEST_F(BitmapBtn, DefaultButtonStartsInItsHoverLook) {
    EXPECT_EQ(copiedIds(item(ids::kShowHintButton)), (std::vector<int>{ids::kShowHintHover}));
    EXPECT_EQ(copiedIds(item(ids::kAutoPlayButton)), (std::vector<int>{ids::kAutoPlayNormal}));
    EXPECT_EQ(copiedIds(item(ids::kPlayHintButton)), (std::vector<int>{ids::kPlayHintNormal}));
    EXPECT_EQ(copiedIds(item(ids::kCollapseButton)), (std::vector<int>{ids::kCollapseNormal}));
    // Drawn unscaled at (0, 0), clipped to the button (105 x 36 from the template).
    const DrawOp& op = system.lastPaint(item(ids::kShowHintButton)).front();
    EXPECT_EQ(op.destRect, (WindowRect{0, 0, 99, 33}));
}

TEST_F(BitmapBtn, HoverPrecedesDisabled) {
    dialog.setAutoPlayLook(true);
    system.pumpMessages();
    EXPECT_FALSE(system.isEnabled(item(ids::kShowHintButton)));
    EXPECT_EQ(copiedIds(item(ids::kShowHintButton)), (std::vector<int>{ids::kShowHintHover}));
    EXPECT_EQ(copiedIds(item(ids::kPlayHintButton)), (std::vector<int>{ids::kPlayHintDisabled}));
    EXPECT_EQ(copiedIds(item(ids::kAutoPlayButton)), (std::vector<int>{ids::kStopNormal}));
}

TEST_F(BitmapBtn, PointerOverTakesCaptureAndLeavingGivesItBack) {
    const WindowId button = item(ids::kAutoPlayButton);
    user.movePointerOver(ids::kAutoPlayButton);
    EXPECT_TRUE(dialog.autoPlayButton.isHover());
    EXPECT_EQ(system.capture(), button);
    EXPECT_EQ(copiedIds(button), (std::vector<int>{ids::kAutoPlayHover}));
    const WindowRect r = system.windowRect(button);
    user.movePointerTo({r.left - 40, r.top - 40});
    EXPECT_FALSE(dialog.autoPlayButton.isHover());
    EXPECT_EQ(system.capture(), kNoWindow);
    EXPECT_EQ(copiedIds(button), (std::vector<int>{ids::kAutoPlayNormal}));
}

TEST_F(BitmapBtn, DefaultButtonLosesItsHoverOnceThePointerPassesAndLeaves) {
    user.movePointerOver(ids::kShowHintButton);
    const WindowRect r = system.windowRect(item(ids::kShowHintButton));
    user.movePointerTo({r.left - 40, r.top});
    EXPECT_FALSE(dialog.showHintButton.isHover());
    EXPECT_EQ(copiedIds(item(ids::kShowHintButton)), (std::vector<int>{ids::kShowHintNormal}));
}

TEST_F(BitmapBtn, HeldButtonKeepsCaptureOffTheButtonAndShowsPressed) {
    const WindowId button = item(ids::kAutoPlayButton);
    user.movePointerOver(ids::kAutoPlayButton);
    user.holdButton();
    system.pumpMessages();
    EXPECT_EQ(copiedIds(button), (std::vector<int>{ids::kAutoPlayPressed}));
    const WindowRect r = system.windowRect(button);
    user.movePointerTo({r.left - 40, r.top});
    EXPECT_FALSE(dialog.autoPlayButton.isHover());
    EXPECT_EQ(system.capture(), button);  // still held: the capture stays
    user.releaseButton();
    EXPECT_EQ(system.capture(), kNoWindow);
}

TEST_F(BitmapBtn, NoHoverWithoutAnActiveWindow) {
    system.setActiveWindow(kNoWindow);
    user.movePointerOver(ids::kAutoPlayButton);
    EXPECT_FALSE(dialog.autoPlayButton.isHover());
}

TEST_F(BitmapBtn, KillFocusClearsHover) {
    const WindowId button = item(ids::kShowHintButton);
    system.setFocus(button);
    system.setFocus(item(ids::kAutoPlayButton));
    system.pumpMessages();
    EXPECT_FALSE(dialog.showHintButton.isHover());
    EXPECT_EQ(copiedIds(button), (std::vector<int>{ids::kShowHintNormal}));
}

TEST_F(BitmapBtn, SetBitmapsClearsHoverAndReleasesCapture) {
    user.movePointerOver(ids::kAutoPlayButton);
    dialog.autoPlayButton.setBitmaps(ids::kStopNormal, ids::kStopHover, ids::kStopPressed,
                                     ids::kStopDisabled);
    EXPECT_FALSE(dialog.autoPlayButton.isHover());
    EXPECT_EQ(system.capture(), kNoWindow);
    EXPECT_EQ(dialog.autoPlayButton.picture(CBitmapBtn::kDisabled).resourceId(),
              ids::kStopDisabled);
}

TEST_F(BitmapBtn, HandCursorWhenTheSystemHasOne) {
    user.movePointerOver(ids::kPlayHintButton);
    EXPECT_EQ(system.currentCursor(), HeadlessWindowSystem::kHandCursor);
}

class BitmapBtnWithoutHand : public testing::HeadlessFixture {};

TEST_F(BitmapBtnWithoutHand, DefaultCursorWhenTheSystemHasNoHand) {
    system.setHandCursorAvailable(false);
    CSkinDialog dialog(ids::kMainDialog, ids::kSkinBitmap, nullptr);
    ASSERT_TRUE(dialog.Create());
    user.setTarget(dialog.GetSafeHwnd());
    system.setCursor(kNoCursor);
    user.movePointerOver(ids::kPlayHintButton);
    EXPECT_EQ(system.currentCursor(), kArrowCursor);
}

}  // namespace
}  // namespace ardwyn
