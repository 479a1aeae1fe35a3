// The preview panel on the headless backend: what each paint draws, where the
// markers go, and how they blink and expire.

#include "ui/tandu_display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/board_state.h"
#include "board/engine.h"
#include "framework/headless/headless_window_system.h"
#include "platform/sim/sim_desktop.h"
#include "resources/ui/resource_ids.h"
#include "screen/game_screen.h"
#include "settings/settings.h"
#include "ui/skin_dialog.h"

namespace ardwyn {
namespace {

namespace id = ui::ids;

// The 26 element flags with the given elements seen.
ElementFlags flagsWith(std::initializer_list<int> seen) {
    ElementFlags flags;
    for (int i : seen) flags.mark(i);
    return flags;
}

class TanduDisplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetPreviewPanelState();
        resetBoardState();
        settings() = Settings{};
        for (int i = 0; i < kElementCount; ++i)
            search.elementPictures[static_cast<std::size_t>(i)] =
                Image(30, 12, Colour::fromRgb(10, static_cast<std::uint8_t>(i), 200));
        setRegion({100, 50, 100 + 760, 50 + 451});  // the board's 761 x 452
        ASSERT_TRUE(host.Create(nullptr, true));
        ASSERT_TRUE(panel.SubclassDlgItem(id::kPreviewPanel, &host));
    }
    void TearDown() override {
        resetBoardState();
        resetPreviewPanelState();
        settings() = Settings{};
    }

    void setRegion(const Rect& region) {
        search.previewRegion = region;
        showCapture(Image(region.width(), region.height(), Colour::fromRgb(0, 90, 0)));
    }
    // A new picture of the preview region, as a pass that found new pixels leaves it.
    void showCapture(Image picture) {
        search.previewImage = std::move(picture);
        ++search.previewVersion;
    }

    // One paint of the panel, as the next monitor tick's repaint would cause.
    const PaintLog& paint() {
        panel.Invalidate(true);
        system.updateWindow(panel.GetSafeHwnd());
        return system.lastPaint(panel.GetSafeHwnd());
    }

    static std::vector<DrawOp> opsOf(const PaintLog& log, int sourceId) {
        std::vector<DrawOp> ops;
        std::copy_if(log.begin(), log.end(), std::back_inserter(ops),
                     [&](const DrawOp& op) { return op.sourceId == sourceId; });
        return ops;
    }
    // The points the markers of a paint point at.
    static std::vector<Point> markers(const PaintLog& log) {
        std::vector<Point> points;
        for (const DrawOp& op : opsOf(log, id::kMarkerBitmap)) {
            EXPECT_EQ(op.kind, DrawOp::Kind::Transparent);
            points.push_back({op.destRect.left + 12, op.destRect.top + 12});
        }
        return points;
    }
    // Ids of the element pictures a paint drew.
    static std::vector<int> elementPictures(const PaintLog& log) {
        std::vector<int> elements;
        for (const DrawOp& op : log) {
            if (op.kind == DrawOp::Kind::Transparent && op.sourceId >= kElementPictureRecordId &&
                op.sourceId < kElementPictureRecordId + kElementCount)
                elements.push_back(op.sourceId - kElementPictureRecordId);
        }
        return elements;
    }
    static bool drewPreview(const PaintLog& log) {
        return !opsOf(log, kPreviewPictureRecordId).empty();
    }

    SimDesktop desk;
    HeadlessWindowSystem system{desk};
    CSkinDialog host{id::kMainDialog, id::kSkinBitmap, nullptr};
    SearchState search;
    TanduDisplay panel{&search};
};

TEST_F(TanduDisplayTest, ElementPositionsDifferOnlyForThePlayAndPhaseButtons) {
    for (int i = 0; i < kElementCount; ++i) {
        const Point expected = i == 0 || i == 18 ? Point{60, 60}
                               : i == 19         ? Point{60, 61}
                               : i == 20         ? Point{60, 62}
                                                 : Point{60, 80};
        EXPECT_EQ(elementPosition(i), expected) << "element " << i;
    }
    EXPECT_EQ(elementPosition(-1), Point::none());
    EXPECT_EQ(elementPosition(26), Point::none());
}

TEST(PreviewPointFor, ScalesLargeRegionsAndShiftsSmallOnes) {
    struct Case {
        Rect region;
        Point game;
        Point expected;
    };
    const Case cases[] = {
        // 761 x 452: x by 210/761, y by 160/452, truncated after the shift.
        {{100, 50, 860, 501}, {100, 50}, {1, 6}},
        {{100, 50, 860, 501}, {480, 276}, {105, 86}},   // 380*210/761 = 104.86; 226*160/452 = 80
        {{100, 50, 860, 501}, {860, 501}, {210, 165}},  // 760*0.27595 = 209.7; 451*0.35398 = 159.6
        // Exactly the preview's size, and smaller: 1:1, shifted by (1, 6).
        {{0, 0, 209, 159}, {209, 159}, {210, 165}},
        {{20, 30, 119, 79}, {70, 40}, {51, 16}},
        // Only one side too large: only that side is scaled.
        {{0, 0, 419, 99}, {419, 99}, {210, 105}},  // 419 * 0.5 = 209.5
        // A point left of the region truncates towards zero.
        {{100, 50, 860, 501}, {96, 50}, {0, 6}},  // -4 * 0.276 + 1 = -0.10 -> 0
        // Empty or inverted regions give no point.
        {{10, 10, 9, 20}, {10, 10}, Point::none()},
        {{10, 10, 20, 5}, {10, 10}, Point::none()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(previewPointFor(c.game, c.region), c.expected)
            << "region " << c.region.left << "," << c.region.top << "," << c.region.right << ","
            << c.region.bottom << " point " << c.game.x << "," << c.game.y;
    }
}

TEST_F(TanduDisplayTest, MoveMarkersAreScaledIntoThePreview) {
    setMovePoint(0, {480, 276});
    setMovePoint(1, {860, 501});
    panel.setHints({MOVE_CODE});
    EXPECT_EQ(panel.hintPoints()[0], (Point{105, 86}));
    EXPECT_EQ(panel.hintPoints()[1], (Point{210, 165}));
    for (std::size_t i = 2; i < kHintSlots; ++i) EXPECT_EQ(panel.hintPoints()[i], Point::none());

    panel.setFlags(flagsWith({}));
    const PaintLog& log = paint();
    EXPECT_EQ(markers(log), (std::vector<Point>{{105, 86}, {210, 165}}));
    // The 761 x 452 board region is stretched down to 210 x 160 at (1, 6).
    const std::vector<DrawOp> preview = opsOf(log, kPreviewPictureRecordId);
    ASSERT_EQ(preview.size(), 1u);
    EXPECT_EQ(preview[0].destRect, (WindowRect{1, 6, 211, 166}));
    EXPECT_EQ(preview[0].sourceRect, (WindowRect{0, 0, 210, 160}));
}

// The colour the panel shows at a point of its client area.
Colour shownAt(const SimDesktop& desk, const CWnd& panel, Point p) {
    WindowRect client{p.x, p.y, p.x + 1, p.y + 1};
    panel.ClientToScreen(client);
    return desk.captureScreen({client.left, client.top, client.left, client.top}).pixel(0, 0);
}

TEST_F(TanduDisplayTest, PreviewIsScaledOncePerCaptureAndShowsTheNewest) {
    panel.setFlags(flagsWith({}));
    const Point inside{previewOrigin.x + 100, previewOrigin.y + 80};
    paint();
    EXPECT_EQ(shownAt(desk, panel, inside), Colour::fromRgb(0, 90, 0));
    paint();
    paint();
    EXPECT_EQ(panel.previewScalings(), 1);

    // A new capture of the same region, then a region of another size.
    showCapture(Image(761, 452, Colour::fromRgb(200, 30, 30)));
    EXPECT_TRUE(drewPreview(paint()));
    EXPECT_EQ(shownAt(desk, panel, inside), Colour::fromRgb(200, 30, 30));
    EXPECT_EQ(panel.previewScalings(), 2);
    setRegion({40, 40, 139, 89});
    const std::vector<DrawOp> preview = opsOf(paint(), kPreviewPictureRecordId);
    ASSERT_EQ(preview.size(), 1u);
    EXPECT_EQ(preview[0].destRect, (WindowRect{1, 6, 101, 56}));
    EXPECT_EQ(panel.previewScalings(), 3);
    EXPECT_EQ(shownAt(desk, panel, {previewOrigin.x + 50, previewOrigin.y + 25}),
              Colour::fromRgb(0, 90, 0));
}

// White in the capture is transparent: the skin shows through it, also where
// the picture scaled before it (same size, so drawn over the same cache) had
// another colour.
TEST_F(TanduDisplayTest, WhiteInThePreviewShowsTheSkinUnderIt) {
    panel.setFlags(flagsWith({}));
    const Point inside{previewOrigin.x + 100, previewOrigin.y + 80};
    CBitmap skin;
    ASSERT_TRUE(skin.LoadBitmap(id::kSkinBitmap));
    const Colour skinThere =
        skin.pixels().pixel(kPanelSkinOffset.x + inside.x, kPanelSkinOffset.y + inside.y);
    const Colour red = Colour::fromRgb(200, 30, 30);
    ASSERT_NE(skinThere, red);
    for (const bool redBefore : {false, true}) {
        SCOPED_TRACE(redBefore ? "after a red picture" : "first picture");
        if (redBefore) {
            showCapture(Image(761, 452, red));
            paint();
            ASSERT_EQ(shownAt(desk, panel, inside), red);
        }
        showCapture(Image(761, 452, colours::white));
        paint();
        EXPECT_EQ(shownAt(desk, panel, inside), skinThere);
    }
}

TEST_F(TanduDisplayTest, SmallRegionIsDrawnAtItsOwnSize) {
    setRegion({40, 40, 139, 89});
    setMovePoint(0, {40, 40});
    panel.setHints({MOVE_CODE});
    panel.setFlags(flagsWith({}));
    const PaintLog& log = paint();
    const std::vector<DrawOp> preview = opsOf(log, kPreviewPictureRecordId);
    ASSERT_EQ(preview.size(), 1u);
    EXPECT_EQ(preview[0].destRect, (WindowRect{1, 6, 101, 56}));
    EXPECT_EQ(markers(log), (std::vector<Point>{{1, 6}}));
}

TEST_F(TanduDisplayTest, MoveWithoutPointsShowsNoMarker) {
    resetMovePoints();
    panel.setHints({MOVE_CODE});
    for (const Point& p : panel.hintPoints()) EXPECT_EQ(p, Point::none());
    panel.setFlags(flagsWith({}));
    EXPECT_TRUE(markers(paint()).empty());
}

TEST_F(TanduDisplayTest, EmptyActionListClearsTheMarkersButKeepsThePreview) {
    panel.setFlags(flagsWith({}));
    panel.setHints({7});
    EXPECT_EQ(markers(paint()), (std::vector<Point>{{60, 80}}));

    panel.setHints({});
    for (const Point& p : panel.hintPoints()) EXPECT_EQ(p, Point::none());
    const PaintLog& log = paint();
    EXPECT_TRUE(markers(log).empty());
    EXPECT_TRUE(drewPreview(log));
}

TEST_F(TanduDisplayTest, OnlyTheLowestFlaggedElementPictureIsShown) {
    panel.setFlags(flagsWith({4, 2, 11, 19}));
    panel.setHints({11});
    const PaintLog& log = paint();
    EXPECT_EQ(elementPictures(log), std::vector<int>{2});
    EXPECT_FALSE(drewPreview(log));
    const std::vector<DrawOp> picture = opsOf(log, kElementPictureRecordId + 2);
    ASSERT_EQ(picture.size(), 1u);
    EXPECT_EQ(picture[0].destRect, (WindowRect{60, 80, 90, 92}));  // its own 30 x 12 at (60, 80)
}

TEST_F(TanduDisplayTest, PhaseButtonPictureOnlyWhenTheHintPointsAtIt) {
    struct Case {
        std::vector<int> codes;
        std::vector<int> pictures;
        bool preview;
    };
    const Case cases[] = {
        {{19}, {19}, false},      // marker 0 at (60, 61): the attack-phase button
        {{20}, {}, true},         // (60, 62) belongs to element 20, which is not flagged
        {{MOVE_CODE}, {}, true},  // a board move: the game preview
        {{}, {}, true},
    };
    setMovePoint(0, {300, 300});
    for (const Case& c : cases) {
        panel.setFlags(flagsWith({19}));
        panel.setHints(c.codes);
        const PaintLog& log = paint();
        EXPECT_EQ(elementPictures(log), c.pictures);
        EXPECT_EQ(drewPreview(log), c.preview);
    }
}

TEST_F(TanduDisplayTest, WithAlwaysHintOffTheMarkerShowsOnce) {
    settings().AlwaysHint = false;
    panel.setFlags(flagsWith({}));
    panel.setHints({5});
    EXPECT_EQ(markers(paint()), (std::vector<Point>{{60, 80}}));
    EXPECT_EQ(panel.hintPoints()[0], Point::none());
    EXPECT_TRUE(markers(paint()).empty());
}

TEST_F(TanduDisplayTest, WithAlwaysHintOnTheMarkerBlinksAndTheSeventhPaintClearsIt) {
    settings().AlwaysHint = true;
    panel.setFlags(flagsWith({}));
    panel.setHints({5});
    // Visible on paints 1, 3, 5, 7; the seventh is the last.
    const bool expected[] = {true, false, true, false, true, false, true, false, false};
    for (std::size_t n = 0; n < std::size(expected); ++n) {
        EXPECT_EQ(!markers(paint()).empty(), expected[n]) << "paint " << n + 1;
        EXPECT_EQ(panel.hintPoints()[0] == Point::none(), n + 1 >= 7) << "paint " << n + 1;
    }
}

TEST_F(TanduDisplayTest, HintRepeatedInTheHiddenPhaseExpiresUnseenOnTheSeventhPaint) {
    settings().AlwaysHint = true;
    panel.setFlags(flagsWith({}));
    panel.setHints({5});
    paint();
    panel.setHints({5});  // unchanged: the blink stays in its hidden phase
    const bool expected[] = {false, true, false, true, false, true, false, false};
    for (std::size_t n = 0; n < std::size(expected); ++n) {
        EXPECT_EQ(!markers(paint()).empty(), expected[n]) << "paint " << n + 1;
    }
}

TEST_F(TanduDisplayTest, RepeatedHintKeepsTheBlinkAndAChangedOneStartsVisible) {
    settings().AlwaysHint = true;
    panel.setFlags(flagsWith({}));
    // Each monitor tick: setHints, then one paint.
    panel.setHints({5});
    EXPECT_FALSE(markers(paint()).empty());
    panel.setHints({5});
    EXPECT_TRUE(markers(paint()).empty());
    panel.setHints({5});
    EXPECT_FALSE(markers(paint()).empty());
    panel.setHints({5});
    EXPECT_TRUE(markers(paint()).empty());
    // The hint moves: visible at once, although the blink was due to hide it.
    panel.setHints({19});
    EXPECT_FALSE(previewPanelState().blinkPhase);
    panel.setHints({0});
    EXPECT_EQ(markers(paint()), (std::vector<Point>{{60, 60}}));
    // Many ticks with the same hint never let it expire.
    for (int tick = 0; tick < 20; ++tick) {
        panel.setHints({0});
        paint();
    }
    EXPECT_EQ(panel.hintPoints()[0], (Point{60, 60}));
}

// However many paints the old hint had (an odd count leaves the blink due
// to hide the marker next), a changed hint shows on the next paint.
TEST_F(TanduDisplayTest, AChangedHintShowsOnTheNextPaintAfterAnyNumberOfPaints) {
    settings().AlwaysHint = true;
    panel.setFlags(flagsWith({}));
    for (int paints = 1; paints <= 4; ++paints) {
        for (int tick = 0; tick < paints; ++tick) {
            panel.setHints({5});
            paint();
        }
        panel.setHints({0});
        EXPECT_EQ(markers(paint()), (std::vector<Point>{{60, 60}})) << paints << " paints";
    }
}

TEST_F(TanduDisplayTest, WithoutFlagsOnlyTheSkinIsPainted) {
    panel.setHints({5});
    const PaintLog& log = paint();
    const std::vector<DrawOp> skin = opsOf(log, id::kSkinBitmap);
    ASSERT_EQ(skin.size(), 1u);
    EXPECT_EQ(skin[0].kind, DrawOp::Kind::Copy);
    const WindowRect client = panel.GetClientRect();
    EXPECT_EQ(skin[0].sourceRect, (WindowRect{8, 11, 8 + client.width(), 11 + client.height()}));
    EXPECT_EQ(skin[0].destRect, (WindowRect{0, 0, client.width(), client.height()}));
    EXPECT_TRUE(markers(log).empty());
    EXPECT_FALSE(drewPreview(log));
    // Nothing was painted past the background, so the blink did not move.
    EXPECT_EQ(previewPanelState().paintsSinceHints, 0);
}

TEST_F(TanduDisplayTest, TealThemeNotice) {
    panel.setFlags(flagsWith({}));
    search.tealFrameScreenActive = true;
    const PaintLog& log = paint();
    const auto text = std::find_if(log.begin(), log.end(), [](const DrawOp& op) {
        return op.kind == DrawOp::Kind::Text && op.text == "Please switch to classic theme";
    });
    ASSERT_NE(text, log.end());
    EXPECT_EQ(text->destRect.left, 5);
    EXPECT_EQ(text->destRect.top, 135);
    EXPECT_EQ(text->bkMode, BkMode::Transparent);
    EXPECT_EQ(text->colour, colours::black);

    search.tealFrameScreenActive = false;
    const PaintLog& plain = paint();
    EXPECT_TRUE(std::none_of(plain.begin(), plain.end(),
                             [](const DrawOp& op) { return op.kind == DrawOp::Kind::Text; }));
}

TEST_F(TanduDisplayTest, CodesOutsideTheElementsShowNoMarker) {
    panel.setFlags(flagsWith({}));
    for (int code : {-1, 26, 1000}) {
        panel.setHints({code});
        for (const Point& p : panel.hintPoints()) EXPECT_EQ(p, Point::none()) << code;
    }
    EXPECT_TRUE(markers(paint()).empty());
}

TEST_F(TanduDisplayTest, StatusTextSlotFiveIsRefused) {
    ASSERT_TRUE(host.setStatusText(4, "kept", false));
    EXPECT_FALSE(host.setStatusText(5, "lost", true));
    for (unsigned slot = 0; slot < 5; ++slot) EXPECT_NE(host.statusText(slot), "lost");
    EXPECT_EQ(host.statusText(4), "kept");
}

}  // namespace
}  // namespace ardwyn
