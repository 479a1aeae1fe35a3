// The realism knobs of the simulated site: what they do to the page's
// pixels and to the clicks the site accepts, and that the reader still reads
// a page drawn with them within their limits.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <random>

#include "base/random.h"
#include "board/label_geometry.h"
#include "imaging/template_library.h"
#include "screen/window_queries.h"
#include "sim/game_renderer.h"
#include "sim/page_painter.h"
#include "sim/realism.h"
#include "sim/sim_game.h"
#include "sim_test_support.h"

namespace ardwyn::sim {
namespace {

using namespace testing;

struct Look {
    const char* name;
    int noise;
    int smoothing;
};

// Pixel noise within the detectors' tolerances and digits and labels
// anti-aliased as a hinted font draws them: every screen still reads exactly
// as drawn. (Unhinted digits off the pixel grid, smoothing 2 to 4, lose the
// exact ink the army reader binarises by, and are not read.)
constexpr Look kReadableLooks[] = {
    {"noise4", 4, 0},
    {"hinted", 0, 1},
    {"noise4hinted", 4, 1},
};

class RealismTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetBoardState();
        settings() = Settings{};
        seedRandom(7);
    }
    void TearDown() override {
        resetBoardState();
        settings() = Settings{};
    }

    SimDesktop desk;
    TemplateLibrary templates = TemplateLibrary::builtIn();
};

TEST_F(RealismTest, NoisyAndSmoothPagesReadAsDrawn) {
    SimBrowser browser{desk};
    std::mt19937 noise(11);
    for (const Look& look : kReadableLooks) {
        for (ScreenKind kind : kAllScreenKinds) {
            SCOPED_TRACE(::testing::Message() << look.name << " " << screenKindName(kind));
            resetBoardState();
            Scenario s = defaultScenario(kind);
            s.smoothText = look.smoothing;
            Image page = renderPage(s);
            addPixelNoise(page, look.noise, noise);
            browser.showPage(page);
            GameScreen screen(desk, templates);
            const ElementFlags flags = analyseOnce(screen);
            ASSERT_EQ(screen.search.screenMode, expectedMode(kind));
            EXPECT_EQ(flags, expectedPassFlags(s, settings()));
            if (!boardIsRead(s)) continue;
            const TerritoryTable& board = readBoard();
            ASSERT_EQ(board.size(), static_cast<std::size_t>(kTerritoryCount));
            for (int n = 1; n <= kTerritoryCount; ++n) {
                const TerritoryLook& drawn = s.territories[static_cast<std::size_t>(n - 1)];
                EXPECT_EQ(board[static_cast<std::size_t>(n - 1)].armies, drawn.armies) << n;
                EXPECT_EQ(board[static_cast<std::size_t>(n - 1)].owner, drawn.owner) << n;
            }
        }
    }
}

TEST(PixelNoise, StaysWithinItsAmountAndChangesPixels) {
    Image page(40, 30, Colour::fromRgb(2, 128, 253));
    std::mt19937 random(5);
    addPixelNoise(page, 4, random);
    int changed = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const Colour c = page.pixel(x, y);
            EXPECT_LE(std::abs(c.red() - 2), 4);
            EXPECT_LE(std::abs(c.green() - 128), 4);
            EXPECT_LE(std::abs(c.blue() - 253), 4);
            if (c != Colour::fromRgb(2, 128, 253)) ++changed;
        }
    }
    EXPECT_GT(changed, page.width() * page.height() / 2);
}

TEST(PixelNoise, EveryOffsetComesAboutEquallyOftenAndASeedRepeatsThePage) {
    const Colour grey = Colour::fromRgb(100, 100, 100);
    Image page(60, 50, grey);
    std::mt19937 random(9);
    addPixelNoise(page, 4, random);
    // Per channel, how often each offset -4..4 came up.
    std::array<std::array<int, 9>, 3> seen{};
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const Colour c = page.pixel(x, y);
            ++seen[0][static_cast<std::size_t>(c.red() - 100 + 4)];
            ++seen[1][static_cast<std::size_t>(c.green() - 100 + 4)];
            ++seen[2][static_cast<std::size_t>(c.blue() - 100 + 4)];
        }
    }
    const int expected = page.width() * page.height() / 9;
    for (std::size_t channel = 0; channel < 3; ++channel) {
        for (std::size_t offset = 0; offset < 9; ++offset) {
            EXPECT_GT(seen[channel][offset], expected * 3 / 4) << channel << " " << offset;
            EXPECT_LT(seen[channel][offset], expected * 5 / 4) << channel << " " << offset;
        }
    }
    Image again(60, 50, grey);
    std::mt19937 same(9);
    addPixelNoise(again, 4, same);
    EXPECT_TRUE(again == page);
    Image other(60, 50, grey);
    std::mt19937 differentSeed(10);
    addPixelNoise(other, 4, differentSeed);
    EXPECT_FALSE(other == page);
}

TEST(SmoothText, EdgesBlendAndAWholePixelShiftIsCrisp) {
    // A 2 x 1 ink bar, shifted by two quarters: its pixels are half covered.
    Image mask(2, 1, colours::white);
    mask.setPixel(0, 0, colours::black);
    mask.setPixel(1, 0, colours::black);
    Image target(4, 3, colours::white);
    paintSmoothMask(target, {1, 1}, mask, colours::black, colours::black, 2);
    EXPECT_EQ(target.pixel(0, 1), colours::white);
    const Colour edge = target.pixel(1, 1);  // a quarter of the pixel (2 x 2 of 16 samples)
    EXPECT_GT(edge.red(), 128);
    EXPECT_LT(edge.red(), 255);
    const Colour middle = target.pixel(2, 1);  // half the pixel's rows
    EXPECT_GT(middle.red(), 64);
    EXPECT_LT(middle.red(), edge.red());
    // No shift: exactly the mask.
    Image crisp(4, 3, colours::white);
    paintSmoothMask(crisp, {1, 1}, mask, colours::black, colours::black, 0);
    EXPECT_EQ(crisp.pixel(1, 1), colours::black);
    EXPECT_EQ(crisp.pixel(2, 1), colours::black);
    EXPECT_EQ(crisp.pixel(3, 1), colours::white);
}

// Each site button with a drawn face smaller than the reader's rectangle: a
// press inside the rectangle but off the face reaches the site only when the
// site answers the reader's whole rectangle.
struct ButtonCase {
    const char* name;
    std::function<void(SimGame&)> show;
    std::function<std::optional<Rect>(const PageLayout&)> reach;
    std::function<std::optional<Rect>(const PageLayout&)> face;
};

std::vector<ButtonCase> buttonCases() {
    auto lobby = [](ScreenKind k) { return [k](SimGame& g) { g.showLobby(k); }; };
    auto action = [](const PageLayout& l) { return l.actionButton; };
    auto actionFace = [](const PageLayout& l) { return l.actionFace; };
    return {
        {"play", lobby(ScreenKind::Play), action, actionFace},
        {"seaGreen", lobby(ScreenKind::Teal), action, actionFace},
        {"attackPhase", [](SimGame& g) { g.setPhase(2); },
         [](const PageLayout& l) { return l.phaseButton; },
         [](const PageLayout& l) { return l.phaseFace; }},
    };
}

// A point of `reach` outside `face`: its top-left corner.
Point offFace(const Rect& reach, const Rect& face) {
    EXPECT_FALSE(face.contains(reach.topLeft()));
    return reach.topLeft();
}

TEST_F(RealismTest, DrawnClickAreasAnswerOnlyTheFace) {
    for (const ButtonCase& c : buttonCases()) {
        for (const bool drawn : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.name << (drawn ? " drawn" : " reach"));
            SimDesktop desktop;
            SimGameOptions options;
            options.realism.drawnClickAreas = drawn;
            SimGame game(desktop, options);
            c.show(game);
            const PageLayout layout = game.layout();
            const auto reach = c.reach(layout);
            const auto face = c.face(layout);
            ASSERT_TRUE(reach && face);
            game.click(offFace(*reach, *face));
            EXPECT_EQ(game.refusedClicks(), drawn ? 1 : 0);
            c.show(game);
            game.click(face->topLeft().translated(face->width() / 2, face->height() / 2));
            EXPECT_EQ(game.refusedClicks(), drawn ? 1 : 0);
        }
    }
}

// A late redraw keeps the old page on show until its time, and a two-step
// one shows the half-drawn page in between.
TEST_F(RealismTest, LateRedrawsFollowTheVirtualClock) {
    SimGameOptions options;
    options.realism.lateRedrawMinMs = 300;
    options.realism.lateRedrawMaxMs = 300;
    options.realism.twoStepPercent = 100;
    // The user places first: no other player's move redraws the page meanwhile.
    options.userSeat = 0;
    SimGame game(desk, options);
    desk.advance(1000);
    game.update();
    const Image before = desk.canvas(game.browser().pageArea());
    game.showLobby(ScreenKind::Play);
    EXPECT_EQ(desk.canvas(game.browser().pageArea()), before);
    desk.advance(150);
    game.update();
    const Image half = desk.canvas(game.browser().pageArea());
    EXPECT_NE(half, before);
    const int h = half.height();
    for (int x = 0; x < half.width(); x += 7) {
        EXPECT_EQ(half.pixel(x, h - 1), before.pixel(x, h - 1));
    }
    desk.advance(150);
    game.update();
    const Image after = desk.canvas(game.browser().pageArea());
    EXPECT_NE(after, half);
    Scenario lobby = game.scenario();
    EXPECT_EQ(after, renderPage(lobby));
}

// Every click may nudge the browser by up to 12 pixels each way, but the
// nudges do not add up: after hundreds of them it is still near its place.
TEST_F(RealismTest, NudgedWindowStaysNearItsPlace) {
    SimGameOptions options;
    options.realism.windowMovePercent = 100;
    SimGame game(desk, options);
    const WindowRect home = desk.windowRect(game.browser().window());
    bool moved = false;
    for (int i = 0; i < 400; ++i) {
        game.click(Point{5, 5});
        const WindowRect now = desk.windowRect(game.browser().window());
        moved = moved || now != home;
        ASSERT_LE(std::abs(now.left - home.left), 12) << "click " << i;
        ASSERT_LE(std::abs(now.top - home.top), 12) << "click " << i;
    }
    EXPECT_TRUE(moved);
}

// A notice over the page goes away by itself, between four and eight
// seconds after it came, with no press on the page (an assistant that waits
// for a clear page is not kept waiting for ever).
TEST_F(RealismTest, ANoticeOverThePageLeavesByItselfWithinEightSeconds) {
    SimGameOptions options;
    options.realism.coverPercent = 100;
    SimGame game(desk, options);
    const WindowId notice =
        findDescendantByClass(desk, game.browser().window(), {"SimBrowserNotice"}, {}, false);
    ASSERT_NE(notice, kNoWindow);
    EXPECT_FALSE(desk.isVisible(notice));
    game.click(Point{5, 5});
    ASSERT_TRUE(desk.isVisible(notice));
    desk.advance(3990);
    game.update();
    EXPECT_TRUE(desk.isVisible(notice));
    desk.advance(4000);
    game.update();
    EXPECT_FALSE(desk.isVisible(notice));
}

TEST_F(RealismTest, ABattleFlashesOverBothLabelsBeforeTheResult) {
    SimGameOptions options;
    options.realism.battleAnimationMs = 300;
    SimGame game(desk, options);
    std::array<TerritoryLook, kTerritoryCount> board{};
    for (TerritoryLook& t : board) t = TerritoryLook{2, 3};
    board[0] = TerritoryLook{1, 9};  // Alaska, the user's, beside Northwest Territory (2)
    game.setBoard(board);
    game.setPhase(2);
    const Point anchor = game.scenario().anchor;
    game.click(label_geometry::clickPoint(anchor, 1));
    game.click(label_geometry::clickPoint(anchor, 2));
    const Rect defender = label_geometry::labelBox(anchor, 2);
    const Point centre{(defender.left + defender.right) / 2, (defender.top + defender.bottom) / 2};
    const Image flash = desk.canvas(game.browser().pageArea());
    EXPECT_EQ(flash.pixel(centre.x, centre.y), Colour::fromRgb(255, 236, 150));
    desk.advance(300);
    game.update();
    const Image result = desk.canvas(game.browser().pageArea());
    EXPECT_NE(result.pixel(centre.x, centre.y), Colour::fromRgb(255, 236, 150));
    Scenario s = game.scenario();
    EXPECT_EQ(result, renderPage(s));
}

}  // namespace
}  // namespace ardwyn::sim
