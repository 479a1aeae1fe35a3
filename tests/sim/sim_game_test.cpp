// The simulated game: the browser it lives in, its rules, and one round of
// the real assistant (read the screen, think, click) playing it.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "base/random.h"
#include "board/board_fixture.h"
#include "board/engine.h"
#include "board/label_geometry.h"
#include "imaging/template_library.h"
#include "input/click_executor.h"
#include "input/mouse.h"
#include "screen/window_queries.h"
#include "sim/sim_game.h"
#include "sim_test_support.h"

namespace ardwyn::sim {
namespace {

namespace lg = label_geometry;

constexpr int kUser = static_cast<int>(PlayerColour::Blue);
constexpr int kEnemy = static_cast<int>(PlayerColour::Red);

// Alaska (1) borders Northwest Territory (2), Alberta (4) and Kamchatka (37).
std::array<TerritoryLook, kTerritoryCount> boardWith(
    std::initializer_list<std::pair<int, TerritoryLook>> set) {
    std::array<TerritoryLook, kTerritoryCount> board{};
    for (TerritoryLook& t : board) t = TerritoryLook{kEnemy, 3};
    for (const auto& [n, look] : set) board[static_cast<std::size_t>(n - 1)] = look;
    return board;
}

class SimGameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetBoardState();
        settings() = Settings{};
        seedRandom(3);
    }
    void TearDown() override {
        resetBoardState();
        settings() = Settings{};
    }

    // A press on territory n's label, in page coordinates.
    void clickTerritory(int n) { game.click(lg::clickPoint(game.scenario().anchor, n)); }

    SimDesktop desk;
    SimGame game{desk, SimGameOptions{}};
};

TEST_F(SimGameTest, TheBrowserIsAChromiumFrameWithItsPageArea) {
    const WindowId frame = game.browser().window();
    EXPECT_EQ(desk.className(frame, 100), kBrowserClass);
    EXPECT_EQ(desk.windowText(frame, 250), kBrowserTitle);
    const std::vector<WindowId> candidates = candidateWindows(desk);
    ASSERT_FALSE(candidates.empty());
    EXPECT_EQ(candidates.front(), frame);
    const WindowId page =
        findDescendantByClass(desk, frame, {std::string(kPageAreaClass)}, {}, false);
    EXPECT_EQ(page, game.browser().pageArea());
    const WindowRect pageRect = desk.windowRect(page);
    const WindowRect frameRect = desk.windowRect(frame);
    EXPECT_EQ(pageRect.width(), 848);
    EXPECT_EQ(pageRect.height(), 600);
    EXPECT_EQ(Point(pageRect.left - frameRect.left, pageRect.top - frameRect.top),
              SimBrowser::pageOffset());

    // A resized frame carries the page area along; the game redraws at the new size.
    desk.resize(frame, Size{frameRect.width() + 5, frameRect.height() - 1});
    EXPECT_EQ(game.browser().pageSize(), (Size{853, 599}));
    EXPECT_EQ(game.scenario().pageSize, (Size{853, 599}));
}

TEST_F(SimGameTest, DeployPlacesArmiesOnOwnTerritoriesThenAttackBegins) {
    game.setBoard(boardWith({{1, {kUser, 2}}}));
    game.setPhase(1, 2);
    clickTerritory(2);  // an enemy's: nothing happens
    EXPECT_EQ(game.territory(2).armies, 3);
    clickTerritory(1);
    EXPECT_EQ(game.territory(1).armies, 3);
    EXPECT_EQ(game.phase(), 1);
    clickTerritory(1);
    EXPECT_EQ(game.territory(1).armies, 4);
    EXPECT_EQ(game.phase(), 2);
}

TEST_F(SimGameTest, EachPressOnTheEnemyFightsOneBattleThenThePanelAsksTheCount) {
    game.setBoard(boardWith({{1, {kUser, 30}}, {2, {kEnemy, 1}}}));
    game.setPhase(2);
    clickTerritory(3);  // not adjacent to anything chosen: ignored
    clickTerritory(1);
    EXPECT_EQ(game.selected(), 1);
    // One battle per press: 3 dice against 1 cost one army on one side.
    int presses = 0;
    while (game.territory(2).owner != kUser && presses < 40) {
        const int before = game.territory(1).armies + game.territory(2).armies;
        clickTerritory(2);
        ++presses;
        if (game.territory(2).owner != kUser) {
            ASSERT_EQ(game.territory(1).armies + game.territory(2).armies, before - 1);
        }
    }
    ASSERT_EQ(game.territory(2).owner, kUser);
    // 30 armies leave more than eight counts open: the tan stepper asks.
    EXPECT_EQ(game.scenario().screen, ScreenKind::Panel);
    EXPECT_TRUE(game.scenario().panel.stepper);
    EXPECT_TRUE(game.scenario().markers.empty());
    const int source = game.territory(1).armies;
    const Point corner = *game.layout().panelCorner;
    // Presses beside the stepper change nothing.
    clickTerritory(4);
    game.click(corner.translated(20, 300));
    EXPECT_EQ(game.scenario().screen, ScreenKind::Panel);
    EXPECT_EQ(game.territory(1).armies, source);
    game.click(corner.translated(kLowerTanButton.right - 3, kLowerTanButton.top + 5));
    EXPECT_EQ(game.scenario().screen, ScreenKind::Board);
    EXPECT_EQ(game.territory(2).armies, 3);  // the least: the dice thrown
    EXPECT_EQ(game.territory(1).armies, source - 3);
    EXPECT_EQ(game.phase(), 2);
}

TEST_F(SimGameTest, TheConquestPanelOffersOneMarkerPerCountOrTheStepper) {
    struct Case {
        int sourceArmies;  // the defender holds 1; the first won battle conquers
        bool stepper;
        int markers;
        bool firstStrip;
    };
    // Counts from the dice thrown (up to 3) to all but one.
    const Case cases[] = {
        {4, false, 0, false},  // 3 dice, 3 may follow: no question asked
        {5, false, 2, false},  // 3 or 4: the second strip
        {10, false, 7, true}, {11, false, 8, true}, {12, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sourceArmies);
        for (int attempt = 0; attempt < 50; ++attempt) {
            game.setBoard(boardWith({{1, {kUser, c.sourceArmies}}, {2, {kEnemy, 1}}}));
            game.setPhase(2);
            clickTerritory(1);
            clickTerritory(2);
            if (game.territory(2).owner == kUser) break;  // the first battle won
        }
        ASSERT_EQ(game.territory(2).owner, kUser);
        const int most = c.sourceArmies - 1;
        if (c.markers == 0 && !c.stepper) {
            EXPECT_EQ(game.scenario().screen, ScreenKind::Board);
            EXPECT_EQ(game.territory(2).armies, 3);
            continue;
        }
        ASSERT_EQ(game.scenario().screen, ScreenKind::Panel);
        EXPECT_EQ(game.scenario().panel.stepper, c.stepper);
        const PageLayout layout = game.layout();
        ASSERT_EQ(static_cast<int>(layout.markers.size()), c.markers);
        if (c.stepper) {
            game.click(layout.panelCorner->translated(kUpperTanButton.left + 10,
                                                      kUpperTanButton.top + 10));
            EXPECT_EQ(game.territory(2).armies, most);
            continue;
        }
        for (const Point m : game.scenario().markers) {
            EXPECT_EQ(isMarkerInFirstStrip(m), c.firstStrip);
            EXPECT_EQ(isMarkerInSecondStrip(m), !c.firstStrip);
        }
        // The second marker from the left: one more than the least.
        game.click(layout.markers[1].translated(0, kMarkerClickDrop));
        EXPECT_EQ(game.territory(2).armies, 4);
        EXPECT_EQ(game.territory(1).armies, c.sourceArmies - 4);
        EXPECT_EQ(game.scenario().screen, ScreenKind::Board);
    }
}

TEST_F(SimGameTest, PhaseButtonAndFortifyEndTheTurnAndTheOthersMoveWhileTheBarShows) {
    // North America is the user's, well held; Alaska has armies to spare.
    game.setBoard(boardWith({{1, {kUser, 5}},
                             {2, {kUser, 1}},
                             {3, {kUser, 30}},
                             {4, {kUser, 30}},
                             {5, {kUser, 30}},
                             {6, {kUser, 30}},
                             {7, {kUser, 30}},
                             {8, {kUser, 30}},
                             {9, {kUser, 30}}}));
    game.setPhase(2);
    ASSERT_TRUE(game.layout().phaseButton);
    game.click(game.layout().phaseButton->topLeft().translated(3, 3));
    EXPECT_EQ(game.phase(), 3);
    clickTerritory(1);
    clickTerritory(2);
    EXPECT_EQ(game.territory(1).armies, 1);
    EXPECT_EQ(game.territory(2).armies, 5);
    EXPECT_EQ(game.turn(), 2);
    // The other player's turn: the waiting phase, nothing answers the user.
    EXPECT_EQ(game.phase(), 0);
    EXPECT_FALSE(game.layout().phaseButton);
    const auto board = game.scenario().territories;
    clickTerritory(1);
    EXPECT_EQ(game.scenario().territories, board);
    // Its moves come one at a time as the desktop's clock runs.
    int steps = 0;
    while (game.phase() == 0 && steps < 10000) {
        desk.advance(50);
        game.update();
        ++steps;
    }
    EXPECT_GT(steps, 3);
    EXPECT_NE(game.scenario().territories, board);
    ASSERT_EQ(game.stage(), GameStage::Playing);
    EXPECT_EQ(game.phase(), 1);
    EXPECT_EQ(game.turn(), 2);
    EXPECT_EQ(game.reinforcements(),
              rules::reinforcementsFor(game.rules().territories(), game.userSeat()));
}

TEST_F(SimGameTest, FortifyMarchesOnlyThroughOwnTerritories) {
    // Alaska (1) - Alberta (4) - Western United States (7) are the user's; Quebec
    // (6) is the user's too but cut off by the enemy's Ontario (5) and Eastern
    // United States (8).
    game.setBoard(boardWith({{1, {kUser, 6}}, {4, {kUser, 1}}, {7, {kUser, 1}}, {6, {kUser, 1}}}));
    game.setPhase(3);
    clickTerritory(1);
    clickTerritory(6);
    EXPECT_EQ(game.territory(1).armies, 6);
    EXPECT_EQ(game.phase(), 3);
    clickTerritory(1);
    clickTerritory(7);
    EXPECT_EQ(game.territory(1).armies, 1);
    EXPECT_EQ(game.territory(7).armies, 6);
    EXPECT_EQ(game.turn(), 2);
}

TEST_F(SimGameTest, PopUpsAreModalAndCloseOnTheirButtons) {
    game.setPhase(1, 3);
    game.showDialog(DialogButtons{true, true, false, false});
    const int armies = game.territory(1).armies;
    clickTerritory(1);
    EXPECT_EQ(game.territory(1).armies, armies);
    ASSERT_TRUE(game.layout().no);
    game.click(game.layout().no->word);
    EXPECT_FALSE(game.scenario().buttons.any());
}

TEST_F(SimGameTest, TheLastTurnEndsTheGameAndPlayAgainDealsANewOne) {
    SimDesktop desktop;
    SimGameOptions options;
    options.maxTurns = 1;
    SimGame shortGame(desktop, options);
    shortGame.setPhase(3);
    shortGame.click(shortGame.layout().phaseButton->topLeft().translated(2, 2));
    EXPECT_EQ(shortGame.stage(), GameStage::Over);
    EXPECT_EQ(shortGame.scenario().screen, ScreenKind::GameEnd);
    EXPECT_EQ(shortGame.scenario().score, shortGame.ownedBy(PlayerColour::Blue) * 100);
    ASSERT_TRUE(shortGame.layout().playAgain);
    shortGame.click(shortGame.layout().playAgain->word);
    EXPECT_EQ(shortGame.stage(), GameStage::Playing);
    EXPECT_EQ(shortGame.gamesDealt(), 2);
    EXPECT_EQ(shortGame.scenario().screen, ScreenKind::Board);
}

TEST_F(SimGameTest, ClickableAreasOfTheTerritoriesDoNotOverlap) {
    const Point anchor = game.scenario().anchor;
    auto reach = [&](int n) {
        const Rect b = lg::labelBox(anchor, n);
        return Rect{b.left - kTerritoryReach, b.top - kTerritoryReach, b.right + kTerritoryReach,
                    b.bottom + kTerritoryReach};
    };
    for (int a = 1; a <= kTerritoryCount; ++a) {
        for (int b = a + 1; b <= kTerritoryCount; ++b) {
            const Rect ra = reach(a);
            const Rect rb = reach(b);
            EXPECT_FALSE(ra.left <= rb.right && rb.left <= ra.right && ra.top <= rb.bottom &&
                         rb.top <= ra.bottom)
                << a << " and " << b;
        }
        // The executor clicks within three pixels of a move point.
        const Point p = lg::clickPoint(anchor, a);
        EXPECT_EQ(territoryAt(anchor, p.translated(3, 3)), a);
        EXPECT_EQ(territoryAt(anchor, p.translated(-3, -3)), a);
    }
}

// The assistant's own pass plays the game: the desktop delivers its clicks
// to the page and the game answers.
TEST_F(SimGameTest, TheAssistantsClicksReachTheGame) {
    TemplateLibrary templates = TemplateLibrary::builtIn();
    settings().PlaySpeed = 1;
    setWorkerSeed(5);
    desk.setForegroundWindow(game.browser().window());
    game.setPhase(1, 3);
    const int before = game.reinforcements();

    Engine engine;
    GameScreen screen(desk, templates);
    ExecutorHooks hooks{[] { return true; }, [] {}, {}};
    for (int step = 0; step < 8 && game.reinforcements() == before; ++step) {
        const ElementFlags flags = testing::analyseOnce(screen);
        ASSERT_EQ(screen.search.screenMode, ScreenMode::BoardScreen);
        std::vector<int> codes = engine.think(flags);
        ASSERT_TRUE(ardwyn::testing::waitForIdle());
        if (codes.empty()) codes = engine.think(flags);
        playActions(screen, codes, hooks);
    }
    EXPECT_EQ(game.reinforcements(), before - 1);
}

TEST_F(SimGameTest, TheTableSeatAndOpponentsComeFromTheOptionsAndASeedReplaysTheGame) {
    for (rules::OpponentKind kind : rules::kOpponentKinds) {
        SCOPED_TRACE(std::string(rules::opponentKindName(kind)));
        SimGameOptions options;
        options.seed = 11;
        options.players = 3;
        options.colours = {PlayerColour::Green, PlayerColour::Red, PlayerColour::Yellow};
        options.userColour = PlayerColour::Green;
        options.userSeat = 2;
        options.opponents = {kind};
        auto play = [&](SimDesktop& desktop) {
            SimGame g(desktop, options);
            EXPECT_EQ(g.rules().players(), 3);
            EXPECT_EQ(g.userSeat(), 2);
            EXPECT_EQ(g.rules().colourOf(2), static_cast<int>(PlayerColour::Green));
            EXPECT_EQ(g.scenario().colour, PlayerColour::Green);
            // Seats 0 and 1 place first: the page waits.
            EXPECT_EQ(g.phase(), 0);
            // The user places every setup army on its first territory.
            for (int guard = 0; guard < 200 && g.rules().stage() == rules::Stage::Setup; ++guard) {
                g.playOpponentsNow();
                const int n = g.rules().territoryList(g.userSeat()).front();
                g.click(lg::clickPoint(g.scenario().anchor, n));
            }
            g.playOpponentsNow();
            return g.scenario();
        };
        SimDesktop first;
        SimDesktop second;
        const Scenario a = play(first);
        const Scenario b = play(second);
        EXPECT_EQ(a.territories, b.territories);
        EXPECT_EQ(a.phase, b.phase);
    }
}

TEST_F(SimGameTest, AUserWhoLosesTheLastTerritoryLosesTheGame) {
    // The user's Argentina (13) with one army, its neighbours strong.
    game.setBoard(boardWith({{13, {kUser, 1}}, {12, {kEnemy, 30}}, {11, {kEnemy, 30}}}));
    game.setPhase(3);
    game.click(game.layout().phaseButton->topLeft().translated(2, 2));
    game.playOpponentsNow();
    EXPECT_EQ(game.stage(), GameStage::Over);
    EXPECT_EQ(game.result(), GameResult::Lost);
    EXPECT_EQ(game.scenario().screen, ScreenKind::GameEnd);
    EXPECT_TRUE(game.scenario().buttons.playAgain);
}

// A game near its end, played to the end by the assistant's own passes:
// deploy, one battle per move, the conquest panel answered through its
// markers, the phase buttons, and the other players' turns on the clock.
TEST_F(SimGameTest, TheAssistantPlaysALateGameToItsEnd) {
    TemplateLibrary templates = TemplateLibrary::builtIn();
    settings().PlaySpeed = 1;
    setWorkerSeed(5);
    desk.setForegroundWindow(game.browser().window());
    // Four enemy territories of one army each; the user's neighbours of
    // them hold ten (the markers ask the count) or twenty (the stepper
    // does), everything else two.
    std::array<TerritoryLook, kTerritoryCount> board{};
    for (TerritoryLook& t : board) t = TerritoryLook{kUser, 2};
    for (int n : {12, 11, 25, 23, 34, 37}) board[static_cast<std::size_t>(n - 1)] = {kUser, 10};
    for (int n : {41, 40}) board[static_cast<std::size_t>(n - 1)] = {kUser, 20};
    board[13 - 1] = {kEnemy, 1};
    board[42 - 1] = {kEnemy, 1};
    board[26 - 1] = {static_cast<int>(PlayerColour::Yellow), 1};
    board[38 - 1] = {static_cast<int>(PlayerColour::Yellow), 1};
    game.setBoard(board);
    game.setPhase(1);

    Engine engine;
    GameScreen screen(desk, templates);
    ExecutorHooks hooks{[] { return true; }, [] {}, {}};
    int markerPanels = 0;
    int stepperPanels = 0;
    int passes = 0;
    for (; passes < 600 && game.stage() == GameStage::Playing; ++passes) {
        if (game.scenario().screen == ScreenKind::Panel) {
            ++(game.scenario().panel.stepper ? stepperPanels : markerPanels);
        }
        const ElementFlags flags = testing::analyseOnce(screen);
        std::vector<int> codes = engine.think(flags);
        ASSERT_TRUE(ardwyn::testing::waitForIdle());
        if (codes.empty()) codes = engine.think(flags);
        playActions(screen, codes, hooks);
        desk.advance(300);
    }
    EXPECT_EQ(game.stage(), GameStage::Over) << passes << " passes";
    EXPECT_EQ(game.result(), GameResult::Won);
    EXPECT_EQ(game.ownedBy(PlayerColour::Blue), kTerritoryCount);
    EXPECT_GT(markerPanels, 0);
    EXPECT_GT(stepperPanels, 0);
    EXPECT_EQ(game.scenario().screen, ScreenKind::GameEnd);
}

}  // namespace
}  // namespace ardwyn::sim
