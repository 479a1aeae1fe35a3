// Ground truth: random game positions are rendered into a browser on the
// simulated desktop and read back by the real screen-reading pass. Every
// owner, army count, phase, colour, flag, pending click and score must come
// back as drawn, and the engine's clicks must land on the labels of the
// territories its move names.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "base/random.h"
#include "board/board_fixture.h"
#include "board/engine.h"
#include "board/label_geometry.h"
#include "imaging/template_library.h"
#include "sim/game_renderer.h"
#include "sim/sim_game.h"
#include "sim_test_support.h"

namespace ardwyn::sim {
namespace {

namespace lg = label_geometry;
using testing::analyseOnce;
using testing::boardIsRead;
using testing::expectedMode;
using testing::expectedPassFlags;

constexpr int kPositions = 240;

class PositionMaker {
  public:
    explicit PositionMaker(std::uint32_t seed) : gen_(seed) {}

    Scenario next(int index) {
        static constexpr ScreenKind kKinds[] = {ScreenKind::Board, ScreenKind::Board,
                                                ScreenKind::Board, ScreenKind::Dialogs,
                                                ScreenKind::Panel, ScreenKind::GameEnd};
        Scenario s = defaultScenario(kKinds[pick(0, 5)]);
        for (TerritoryLook& t : s.territories) {
            t.owner = chance(5) ? 0 : pick(1, 5);
            t.armies = chance(8) ? threeDigitArmies() : pick(1, 99);
        }
        s.phase = chance(6) ? 0 : pick(1, 3);
        s.colour = static_cast<PlayerColour>(chance(10) ? 0 : pick(1, 5));
        s.smallGreenButton = chance(6);
        // Every third position shows pop-up dialogs.
        if (index % 3 == 1 || s.screen == ScreenKind::Dialogs) {
            s.buttons = DialogButtons{chance(2), chance(2), chance(2), chance(2)};
        } else {
            s.buttons = DialogButtons{};
        }
        if (showsPanel(s.screen)) {
            s.panel =
                PanelParts{chance(2), chance(2), s.screen == ScreenKind::GameEnd || chance(4)};
            s.score = chance(5) ? 0 : pick(1, 99999);
            s.markers = markers();
        }
        return s;
    }

  private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(gen_); }
    bool chance(int oneIn) { return pick(1, oneIn) == 1; }

    int threeDigitArmies() {
        for (;;) {
            const int value = pick(100, 999);
            if (armiesFit(value)) return value;
        }
    }

    // Up to five marker bands in the two strips, fields clear of each other.
    std::vector<Point> markers() {
        std::vector<Point> list;
        const int count = pick(0, 5);
        for (int tries = 0; static_cast<int>(list.size()) < count && tries < 200; ++tries) {
            const bool first = chance(2);
            const Point c{pick(71, 407), first ? pick(32, 54) : pick(56, 78)};
            const bool clear = std::none_of(list.begin(), list.end(), [c](Point o) {
                return std::abs(o.x - c.x) <= 2 * kMarkerHalfWidth + 2 && std::abs(o.y - c.y) <= 16;
            });
            if (clear) list.push_back(c);
        }
        return list;
    }

    std::mt19937 gen_;
};

std::vector<Point> expectedPending(const Scenario& s) {
    if (!showsPanel(s.screen)) return {};
    const Point corner =
        SimBrowser::pageToWindow(s.anchor.translated(kPanelCornerOffset.x, kPanelCornerOffset.y));
    std::vector<Point> first;
    std::vector<Point> second;
    for (const Point m : s.markers) {
        const Point click = corner.translated(m.x, m.y + kMarkerClickDrop);
        if (isMarkerInFirstStrip(m)) first.push_back(click);
        if (isMarkerInSecondStrip(m)) second.push_back(click);
    }
    std::vector<Point> pending = first.size() >= 3 ? first : second;
    std::sort(pending.begin(), pending.end(),
              [](Point a, Point b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return pending;
}

void waitForWorker() {
    ASSERT_TRUE(ardwyn::testing::waitForIdle());
}

// The territory whose click point is `p`, or 0.
int territoryClickedAt(Point anchor, Point p) {
    for (int n = 1; n <= kTerritoryCount; ++n) {
        if (lg::clickPoint(anchor, n) == p) return n;
    }
    return 0;
}

class GroundTruthTest : public ::testing::Test {
  protected:
    void SetUp() override { resetBoardState(); }
    void TearDown() override {
        resetBoardState();
        settings() = Settings{};
    }

    SimDesktop desk;
    SimBrowser browser{desk};
    TemplateLibrary templates = TemplateLibrary::builtIn();
};

TEST_F(GroundTruthTest, RandomPositionsReadBackAsDrawn) {
    PositionMaker maker(20240611);
    std::mt19937 settingsGen(99);
    int boardsRead = 0;
    int movesChecked = 0;
    for (int i = 0; i < kPositions; ++i) {
        const Scenario s = maker.next(i);
        SCOPED_TRACE(::testing::Message() << "position " << i << " (" << screenKindName(s.screen)
                                          << ", phase " << s.phase << ")");
        resetBoardState();
        seedRandom(static_cast<std::uint32_t>(i + 1));
        setWorkerSeed(static_cast<std::uint32_t>(i + 1));
        Settings options;
        options.JoiningPlayer = settingsGen() % 2 == 0;
        options.MissingPlayer = settingsGen() % 3 != 0;
        options.AlwaysPlayAgain = settingsGen() % 3 != 0;
        settings() = options;

        browser.showPage(renderPage(s));
        Engine engine;
        GameScreen screen(desk, templates);
        const ElementFlags flags = analyseOnce(screen);
        const Point anchor = SimBrowser::pageToWindow(s.anchor);

        ASSERT_EQ(screen.search.screenMode, expectedMode(s.screen));
        ASSERT_EQ(screen.anchor, anchor);
        EXPECT_EQ(flags, expectedPassFlags(s, options));

        if (boardIsRead(s)) {
            ++boardsRead;
            EXPECT_EQ(gamePhase(), s.phase);
            EXPECT_EQ(ownColour(), s.colour);
            const TerritoryTable& board = readBoard();
            ASSERT_EQ(board.size(), static_cast<std::size_t>(kTerritoryCount));
            for (int n = 1; n <= kTerritoryCount; ++n) {
                const mainType& t = board[static_cast<std::size_t>(n - 1)];
                const TerritoryLook& drawn = s.territories[static_cast<std::size_t>(n - 1)];
                EXPECT_EQ(t.owner, drawn.owner) << "territory " << n;
                EXPECT_EQ(t.armies, drawn.armies) << "territory " << n;
                EXPECT_EQ(t.clickPoint(), lg::clickPoint(anchor, n)) << "territory " << n;
            }
        } else if (showsBoard(s.screen)) {
            EXPECT_EQ(gamePhase(), 0);
        }

        std::vector<Point> pending = pendingClicks();
        std::sort(pending.begin(), pending.end(),
                  [](Point a, Point b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        EXPECT_EQ(pending, expectedPending(s));
        if (showsPanel(s.screen)) {
            EXPECT_EQ(screen.readScore(), s.score);
        }

        // The engine: a flagged element first, then a pending click, then a move.
        (void)engine.think(flags);
        waitForWorker();
        const std::vector<int> codes = engine.think(flags);
        waitForWorker();
        int demanding = PlayButton;
        while (demanding <= kLastDemandingElement && !flags.seen(demanding)) ++demanding;
        if (demanding <= kLastDemandingElement) {
            EXPECT_EQ(codes, std::vector<int>{demanding});
            continue;
        }
        if (!pendingClicks().empty()) {
            EXPECT_EQ(codes, std::vector<int>{MOVE_CODE});
            EXPECT_EQ(movePoint(0), pendingClicks().front());
            continue;
        }
        if (!boardIsRead(s) || codes != std::vector<int>{MOVE_CODE}) continue;
        ++movesChecked;
        for (int entry = 0; entry < 2; ++entry) {
            const Point p = movePoint(entry);
            if (p.isNone()) continue;
            const int n = territoryClickedAt(anchor, p);
            ASSERT_NE(n, 0) << "move point " << entry << " names no territory";
            // Western Europe's click point lies just right of its label.
            if (n != 18) {
                EXPECT_TRUE(lg::labelBox(anchor, n).contains(p)) << "territory " << n;
            }
            EXPECT_EQ(territoryAt(s.anchor, SimBrowser::windowToPage(p)), n);
            if (entry == 0) {
                EXPECT_EQ(s.territories[static_cast<std::size_t>(n - 1)].owner,
                          static_cast<int>(s.colour))
                    << "the move starts on territory " << n;
            }
        }
    }
    // The mix must have exercised the board reading and the engine's moves.
    EXPECT_GT(boardsRead, kPositions / 4);
    EXPECT_GT(movesChecked, kPositions / 10);
}

}  // namespace
}  // namespace ardwyn::sim
