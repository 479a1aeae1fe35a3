// The click executor against a game window on the simulated desktop.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/random.h"
#include "board/board_state.h"
#include "board/engine.h"
#include "imaging/template_library.h"
#include "input/click_executor.h"
#include "platform/sim/sim_desktop.h"
#include "screen/game_screen.h"
#include "settings/settings.h"

namespace ardwyn {
namespace {

constexpr WindowRect kWindowRect{200, 100, 1064, 788};  // 864 x 688 outer
constexpr Point kAnchor{300, 450};
constexpr Point kUserPointer{1700, 1000};

class ExecutorTest : public ::testing::Test {
  public:
    void SetUp() override {
        resetBoardState();
        savedSettings = settings();
        settings().PlaySpeed = 1;
        seedRandom(777);

        WindowSpec spec;
        spec.className = "Chrome_WidgetWin_1";
        spec.title = "Risk - Pogo.com";
        spec.rect = kWindowRect;
        game = desk.createWindow(spec);
        desk.setForegroundWindow(game);
        desk.setCursorPos(kUserPointer);
        screen.gameWindow = game;
        screen.anchor = kAnchor;
        screen.initElementRects();
        hooks.autoPlayOn = [this] { return autoPlay; };
        hooks.pumpMessages = [this] { ++pumps; };
    }
    void TearDown() override {
        settings() = savedSettings;
        resetBoardState();
    }

    // Window coordinates of the pointer at each button-down event.
    std::vector<Point> downPoints() const {
        std::vector<Point> out;
        for (const RecordedInput& e : desk.inputEvents()) {
            if (!e.isKey &&
                (e.mouse.flags & (mouse_flags::kLeftDown | mouse_flags::kRightDown)) != 0) {
                out.push_back(e.pointer.translated(-kWindowRect.left, -kWindowRect.top));
            }
        }
        return out;
    }
    bool play(const std::vector<int>& codes) { return playActions(screen, codes, hooks); }

    SimDesktop desk;
    TemplateLibrary templates;
    GameScreen screen{desk, templates};
    WindowId game = kNoWindow;
    ExecutorHooks hooks;
    bool autoPlay = true;
    int pumps = 0;
    Settings savedSettings;
};

// Inside the rectangle but never on its right or bottom edge.
bool landsIn(Point p, const Rect& r) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

TEST_F(ExecutorTest, ElementClicksLandInsideTheirRectanglesAndThePointerGoesBack) {
    for (int code : {PlayButton, YesButton, GameEndButton, AttackPhaseButton, FortifyPhaseButton}) {
        for (int repeat = 0; repeat < 50; ++repeat) {
            desk.clearInputEvents();
            ASSERT_TRUE(play({code}));
            const std::vector<Point> downs = downPoints();
            ASSERT_EQ(downs.size(), 1u) << code;
            EXPECT_TRUE(landsIn(downs[0], screen.elementRects[code])) << code;
            EXPECT_EQ(desk.inputEvents().back().pointer, kUserPointer);
        }
    }
}

TEST_F(ExecutorTest, MoveClicksBothPointsWithinThreePixels) {
    setMovePoint(0, {400, 300});
    setMovePoint(1, {120, 500});
    for (int repeat = 0; repeat < 50; ++repeat) {
        desk.clearInputEvents();
        play({MOVE_CODE});
        const std::vector<Point> downs = downPoints();
        ASSERT_EQ(downs.size(), 2u);
        EXPECT_TRUE(landsIn(downs[0], {397, 297, 403, 303})) << downs[0].x << "," << downs[0].y;
        EXPECT_TRUE(landsIn(downs[1], {117, 497, 123, 503}));
        EXPECT_EQ(desk.inputEvents().back().pointer, kUserPointer);
    }
}

// The check between a move's two presses: asked only when both are pressed,
// after the first; a no leaves the second out.
TEST_F(ExecutorTest, TheCheckBetweenAMovesPressesDecidesTheSecond) {
    struct Case {
        const char* name;
        Point second;
        bool answer;
        int asked;
        std::size_t presses;
    };
    const std::vector<Case> cases = {
        {"still aimed", {120, 500}, true, 1, 2},
        {"no longer aimed", {120, 500}, false, 1, 1},
        {"a move of one press", Point::none(), true, 0, 1},
    };
    for (const Case& c : cases) {
        int asked = 0;
        std::size_t pressedBefore = 0;
        hooks.beforeSecondPress = [&] {
            ++asked;
            pressedBefore = downPoints().size();
            return c.answer;
        };
        desk.clearInputEvents();
        setMovePoint(0, {400, 300});
        setMovePoint(1, c.second);
        play({MOVE_CODE});
        EXPECT_EQ(asked, c.asked) << c.name;
        if (c.asked > 0) {
            EXPECT_EQ(pressedBefore, 1u) << c.name;
        }
        EXPECT_EQ(downPoints().size(), c.presses) << c.name;
    }
}

TEST_F(ExecutorTest, SwappedButtonsUseTheRightButtonAndItsHeldState) {
    desk.setButtonsSwapped(true);
    desk.setPhysicalButtonDown(PhysicalButton::Left, true);  // not the primary one now
    play({YesButton});
    int rightDowns = 0, leftDowns = 0;
    for (const RecordedInput& e : desk.inputEvents()) {
        rightDowns += (e.mouse.flags & mouse_flags::kRightDown) != 0;
        leftDowns += (e.mouse.flags & mouse_flags::kLeftDown) != 0;
    }
    EXPECT_EQ(rightDowns, 1);
    EXPECT_EQ(leftDowns, 0);

    desk.clearInputEvents();
    desk.setPhysicalButtonDown(PhysicalButton::Right, true);
    play({YesButton});
    EXPECT_TRUE(desk.inputEvents().empty());
}

TEST_F(ExecutorTest, NothingIsSentWhenTheUserHasTakenOver) {
    struct Case {
        const char* name;
        void (*arrange)(ExecutorTest&);
    };
    const std::vector<Case> cases = {
        {"primary button held",
         [](ExecutorTest& t) { t.desk.setPhysicalButtonDown(PhysicalButton::Left, true); }},
        {"another window in front",
         [](ExecutorTest& t) {
             WindowSpec spec;
             spec.className = "Notepad";
             spec.title = "notes";
             spec.rect = {0, 0, 100, 100};
             t.desk.setForegroundWindow(t.desk.createWindow(spec));
         }},
        {"auto-play off", [](ExecutorTest& t) { t.autoPlay = false; }},
        {"no game area",
         [](ExecutorTest& t) {
             t.screen.anchor = {0, 0};
         }},
        {"no auto-play hook", [](ExecutorTest& t) { t.hooks.autoPlayOn = nullptr; }},
    };
    setMovePoint(0, {400, 300});
    for (const Case& c : cases) {
        desk.setPhysicalButtonDown(PhysicalButton::Left, false);
        desk.setForegroundWindow(game);
        screen.anchor = kAnchor;
        autoPlay = true;
        hooks.autoPlayOn = [this] { return autoPlay; };
        desk.clearInputEvents();
        c.arrange(*this);
        EXPECT_TRUE(play({YesButton, MOVE_CODE})) << c.name;
        EXPECT_TRUE(desk.inputEvents().empty()) << c.name;
    }
}

TEST_F(ExecutorTest, MovePointRules) {
    struct Case {
        Point point;
        bool clicked;
    };
    const std::vector<Case> cases = {
        {Point::none(), false},
        {{0, 0}, false},
        {{2, 50}, false},            // x - 3 is negative
        {{3, 50}, true},             // x - 3 is the left edge itself
        {{864 - 3, 688 - 3}, true},  // x + 3, y + 3 on the far edges
        {{864 - 2, 300}, false},     // x + 3 past the far edge
        {{400, 2}, false},
    };
    for (const Case& c : cases) {
        desk.clearInputEvents();
        resetMovePoints();
        setMovePoint(0, c.point);
        play({MOVE_CODE});
        EXPECT_EQ(downPoints().size(), c.clicked ? 1u : 0u) << c.point.x << "," << c.point.y;
    }
}

TEST_F(ExecutorTest, FortifyMoveRequestsARethinkEvenWithoutAClick) {
    for (int phase : {kPhaseNone, kPhaseDeploy, kPhaseAttack, kPhaseFortify}) {
        boardState().rethinkRequested = false;
        setGamePhase(phase);
        resetMovePoints();
        desk.clearInputEvents();
        play({MOVE_CODE});
        EXPECT_TRUE(desk.inputEvents().empty());
        EXPECT_EQ(boardState().rethinkRequested.load(), phase == kPhaseFortify) << phase;
    }
}

TEST_F(ExecutorTest, CodesArePacedAndStopWhenAutoPlayIsSwitchedOff) {
    settings().PlaySpeed = 3;
    const std::uint32_t start = desk.tickCount();
    play({YesButton, NoButton, GameEndButton});
    ASSERT_EQ(downPoints().size(), 3u);
    // Two pauses of 3 x 301 ms, pumping all the while, plus the clicks; none
    // after the last code.
    EXPECT_GE(desk.tickCount() - start, 2u * 903u);
    EXPECT_LT(desk.tickCount() - start, 3u * 903u);
    EXPECT_GE(pumps, 2 * 903 - 100);
    const std::uint32_t single = desk.tickCount();
    play({YesButton});
    EXPECT_LT(desk.tickCount() - single, 903u);

    // The user switches auto-play off in a handler run during the first pause.
    desk.clearInputEvents();
    hooks.pumpMessages = [this] { autoPlay = false; };
    play({YesButton, NoButton, GameEndButton});
    EXPECT_EQ(downPoints().size(), 1u);
}

TEST_F(ExecutorTest, OddCodesAndRectanglesAreSafe) {
    // Outside the element table: ignored. 21 has no place of its own, a
    // rectangle without width: clicked on its edge instead of failing.
    play({-1, kElementCount, 1000, 21});
    const std::vector<Point> downs = downPoints();
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0], (Point{0, 10}));

    // An element whose rectangle reaches outside the window is skipped.
    desk.clearInputEvents();
    screen.anchor = {50, 450};
    screen.initElementRects();
    ASSERT_LT(screen.elementRects[YellowColourButton].left, 0);
    play({YellowColourButton});
    EXPECT_TRUE(desk.inputEvents().empty());
}

}  // namespace
}  // namespace ardwyn
