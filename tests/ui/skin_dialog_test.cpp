// The skinned dialog: skin copy and collapse row, status slots, their
// rectangles and font, and the auto-play and expanded looks.

#include <gtest/gtest.h>

#include <vector>

#include "skin_fixture.h"

namespace ardwyn {
namespace {

namespace ids = ui::ids;

class SkinDialog : public testing::SkinDialogFixture {
  protected:
    std::vector<DrawOp> opsOf(DrawOp::Kind kind) const {
        std::vector<DrawOp> out;
        for (const DrawOp& op : system.lastPaint(dialog.GetSafeHwnd())) {
            if (op.kind == kind) out.push_back(op);
        }
        return out;
    }
};

TEST_F(SkinDialog, PaintCopiesTheWholeSkinAndTheStatusTexts) {
    EXPECT_EQ(dialog.expanded, 1);
    const auto copies = opsOf(DrawOp::Kind::Copy);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].sourceId, ids::kSkinBitmap);
    EXPECT_EQ(copies[0].sourceRect, (WindowRect{0, 0, 227, 328}));
    EXPECT_EQ(copies[0].destRect, (WindowRect{0, 0, 227, 328}));
    const auto texts = opsOf(DrawOp::Kind::Text);
    ASSERT_EQ(texts.size(), 5u);
    for (unsigned slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(texts[slot].destRect, dialog.statusRect(slot));
        EXPECT_EQ(texts[slot].font.faceName, "Arial");
        EXPECT_EQ(texts[slot].font.height, -13);
        EXPECT_EQ(texts[slot].font.weight, 400);
        EXPECT_EQ(texts[slot].font.quality, font_consts::kProofQuality);
        EXPECT_EQ(texts[slot].colour, colours::black);
        EXPECT_EQ(texts[slot].bkMode, BkMode::Transparent);
        EXPECT_EQ(texts[slot].format, text_format::kSingleLine);
    }
    // The skin's pixels are on the dialog's canvas under the client origin.
    const Image& canvas = desk.canvas(dialog.GetSafeHwnd());
    const Point origin = system.clientToScreen(dialog.GetSafeHwnd(), {0, 0});
    const WindowRect outer = system.windowRect(dialog.GetSafeHwnd());
    EXPECT_EQ(canvas.pixel(origin.x - outer.left + 100, origin.y - outer.top + 100),
              dialog.skinBitmap().pixels().pixel(100, 100));
}

TEST_F(SkinDialog, StatusRectanglesFollowTheClientSize) {
    // 227 x 328 client pixels.
    EXPECT_EQ(dialog.statusRect(0), (WindowRect{9, 309, 152, 326}));
    EXPECT_EQ(dialog.statusRect(1), (WindowRect{168, 309, 227, 324}));
    EXPECT_EQ(dialog.statusRect(2), (WindowRect{9, 193, 111, 206}));
    EXPECT_EQ(dialog.statusRect(3), (WindowRect{112, 193, 222, 206}));
    EXPECT_EQ(dialog.statusRect(4), (WindowRect{9, 206, 222, 221}));
    // Minimising reports a zero height and changes nothing.
    user.minimise();
    EXPECT_EQ(dialog.statusRect(0), (WindowRect{9, 309, 152, 326}));
}

TEST_F(SkinDialog, SetStatusTextStoresAndRedrawsOnlyItsSlot) {
    EXPECT_TRUE(dialog.setStatusText(0, "Monitoring game...", true));
    EXPECT_TRUE(system.isInvalid(dialog.GetSafeHwnd()));
    system.pumpMessages();
    const auto texts = opsOf(DrawOp::Kind::Text);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0].text, "Monitoring game...");
    EXPECT_TRUE(dialog.setStatusText(2, nullptr, false));
    EXPECT_EQ(dialog.statusText(2), "");
    EXPECT_FALSE(system.isInvalid(dialog.GetSafeHwnd()));
    EXPECT_FALSE(dialog.setStatusText(5, "x", true));
    EXPECT_FALSE(system.isInvalid(dialog.GetSafeHwnd()));
}

TEST_F(SkinDialog, CollapseChangesOnlyTheSourceRow) {
    const Image skinBefore = dialog.skinBitmap().pixels();
    dialog.collapseDelta = 232;
    dialog.expanded = 0;
    WindowRect r = dialog.GetWindowRect();
    dialog.MoveWindow(r.left, r.top, r.width(), r.height() - 232);
    system.pumpMessages();
    const auto copies = opsOf(DrawOp::Kind::Copy);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].sourceId, ids::kSkinBitmap);
    EXPECT_EQ(copies[0].sourceRect, (WindowRect{0, 232, 227, 328}));
    EXPECT_EQ(copies[0].destRect, (WindowRect{0, 0, 227, 96}));
    EXPECT_EQ(dialog.skinBitmap().pixels(), skinBefore);
    // The status line follows the smaller client area; the statistics fall above it.
    EXPECT_EQ(dialog.statusRect(0), (WindowRect{9, 77, 152, 94}));
    EXPECT_LT(dialog.statusRect(2).bottom, 0);
}

// A window frame thinner than the one the high-dpi window sizes allow for
// leaves a client area larger than the skin.
TEST_F(SkinDialog, AClientAreaLargerThanTheSkinKeepsTheTextsOnTheSkinsFields) {
    const WindowRect r = dialog.GetWindowRect();
    dialog.MoveWindow(r.left, r.top, r.width() + 4, r.height() + 23);  // 231 x 351 client pixels
    system.pumpMessages();
    EXPECT_EQ(dialog.statusRect(0), (WindowRect{9, 309, 156, 326}));
    EXPECT_EQ(dialog.statusRect(2), (WindowRect{13, 193, 115, 206}));
    // Beyond the skin: its border colour, not what was there before.
    const Colour border = dialog.skinBitmap().pixels().pixel(0, 327);
    std::vector<WindowRect> filled;
    for (const DrawOp& op : opsOf(DrawOp::Kind::Fill)) {
        if (op.colour == border) filled.push_back(op.destRect);
    }
    EXPECT_EQ(filled, (std::vector<WindowRect>{{227, 0, 231, 351}, {0, 328, 227, 351}}));

    // Collapsed the way the Collapse command does it: the window first, then
    // the flag and the look. The status line is on the skin's status bar.
    dialog.collapseDelta = 232;
    dialog.MoveWindow(r.left, r.top, r.width() + 4, r.height() + 23 - 232);
    dialog.expanded = 0;
    dialog.setExpandedLook(0);
    system.pumpMessages();
    EXPECT_EQ(dialog.statusRect(0), (WindowRect{9, 77, 156, 94}));
}

TEST_F(SkinDialog, AutoPlayLookEnablesByStateAndExpansion) {
    struct Row {
        bool on;
        int expanded;
        bool showHint, playHint;
        int autoPlayNormal;
    };
    const Row rows[] = {
        {true, 1, false, false, ids::kStopNormal},
        {false, 1, true, true, ids::kAutoPlayNormal},
        {true, 0, false, false, ids::kStopNormal},
        {false, 0, false, true, ids::kAutoPlayNormal},
    };
    for (const Row& r : rows) {
        dialog.expanded = r.expanded;
        dialog.setAutoPlayLook(r.on);
        EXPECT_EQ(system.isEnabled(item(ids::kShowHintButton)), r.showHint) << r.on << r.expanded;
        EXPECT_EQ(system.isEnabled(item(ids::kPlayHintButton)), r.playHint) << r.on << r.expanded;
        EXPECT_EQ(dialog.autoPlayButton.picture(CBitmapBtn::kNormal).resourceId(),
                  r.autoPlayNormal);
        EXPECT_TRUE(system.isInvalid(dialog.GetSafeHwnd()));
    }
}

TEST_F(SkinDialog, ExpandedLookSwitchesTheCollapsePictures) {
    dialog.setExpandedLook(0);
    system.pumpMessages();
    EXPECT_EQ(copiedIds(item(ids::kCollapseButton)), (std::vector<int>{ids::kExpandNormal}));
    dialog.setExpandedLook(1);
    system.pumpMessages();
    EXPECT_EQ(copiedIds(item(ids::kCollapseButton)), (std::vector<int>{ids::kCollapseNormal}));
}

}  // namespace
}  // namespace ardwyn
