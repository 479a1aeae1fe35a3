// The main job's harness on its own, without the assistant: which presses it
// counts as refused, when it calls a game stalled, and which findings fail a
// run. Each case feeds it the fault it must notice (a press the game
// ignores, a game that stops changing, a game that runs past its limit).

#ifdef ARDWYN_HAVE_HARNESS

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <sstream>
#include <string>

#include "app/mainjob/harness.h"
#include "board/label_geometry.h"
#include "framework/headless/headless_window_system.h"
#include "framework/headless/scripted_user.h"
#include "sim/sim_game.h"

namespace ardwyn::testing {
namespace {

namespace lg = label_geometry;

constexpr int kOwn = 1;     // Alaska: the user's (Blue)
constexpr int kOther = 30;  // Ural: Red's

class HarnessTest : public ::testing::Test {
  protected:
    // Blue, the user, holds territories 1 to 21 and Red the rest; the user's
    // deploy phase with ten armies to place.
    void SetUp() override {
        std::array<sim::TerritoryLook, kTerritoryCount> board{};
        for (int n = 1; n <= kTerritoryCount; ++n) {
            board[static_cast<std::size_t>(n - 1)] = {n <= 21 ? 1 : 2, 3};
        }
        game.setBoard(board);
        game.setPhase(1, 10);
        options.quiet = true;
    }

    // A left press on the page at territory n's click point.
    void pressOn(int n) {
        const WindowRect page = desk.windowRect(game.browser().pageArea());
        const Point p = lg::clickPoint(game.scenario().anchor, n);
        desk.setCursorPos({page.left + p.x, page.top + p.y});
        desk.sendMouseInput({0, 0, mouse_flags::kLeftDown});
        desk.sendMouseInput({0, 0, mouse_flags::kLeftUp});
    }

    ObservedDesktop desk;
    sim::SimGame game{desk};
    HeadlessWindowSystem system{desk};
    ScriptedUser user{system};
    MainJobOptions options;
    std::ostringstream out;
};

TEST_F(HarnessTest, APressTheGameIgnoresIsRefusedAndAnAcceptedOneIsNot) {
    const struct {
        const char* name;
        int territory;
        bool accepted;
    } cases[] = {
        {"deploy on an own territory", kOwn, true},
        {"deploy on another player's", kOther, false},
        {"deploy on another own territory", 21, true},
        {"deploy on another player's neighbour", 22, false},
    };
    Harness harness(options, out, desk, game, user);
    harness.startPlaying();
    int clicks = 0;
    int refused = 0;
    for (const auto& c : cases) {
        pressOn(c.territory);
        ++clicks;
        if (!c.accepted) ++refused;
        EXPECT_EQ(harness.summary.clicks, clicks) << c.name;
        EXPECT_EQ(harness.summary.refusedClicks, refused) << c.name;
    }
    // Without the assistant's dialog no press has a known aim.
    EXPECT_EQ(harness.summary.refusedByAim, (std::map<std::string, int>{{"other", refused}}));
}

// A stall is no change for the stall time, or a game running past its time
// limit: either alone is enough.
TEST_F(HarnessTest, AGameIsStalledWhenItStopsChangingOrRunsPastItsLimit) {
    const struct {
        const char* name;
        std::uint32_t stallMs;
        std::uint32_t gameLimitMs;
        bool pressing;  // the user keeps placing armies: the game changes every second
        int stallingLook;
        const char* why;
    } cases[] = {
        {"a game that stops changing", 5000, 60 * 60 * 1000, false, 5, "the game did not move"},
        {"a changing game past its limit", 3000, 6000, true, 6, "the game ran past its time limit"},
    };
    for (const auto& c : cases) {
        SetUp();
        options.stallMs = c.stallMs;
        options.gameLimitMs = c.gameLimitMs;
        Harness harness(options, out, desk, game, user);
        harness.startPlaying();
        int look = 0;
        bool running = true;
        while (running && look < 10) {
            if (c.pressing) pressOn(kOwn);
            desk.advance(1000);
            ++look;
            running = harness.look();
        }
        EXPECT_FALSE(running) << c.name;
        EXPECT_EQ(look, c.stallingLook) << c.name;
        EXPECT_EQ(harness.summary.stalls, 1) << c.name;
        ASSERT_EQ(harness.summary.findings.size(), 1u) << c.name;
        EXPECT_EQ(harness.summary.findings[0].kind, Finding::Kind::Stall) << c.name;
        EXPECT_EQ(harness.summary.findings[0].what, c.why) << c.name;
        EXPECT_TRUE(harness.summary.failed()) << c.name;
    }
}

// Text written to it waits until the stream is flushed.
class FlushedText : public std::streambuf {
  public:
    std::string pending;
    std::string flushed;

  protected:
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) pending.push_back(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }
    int sync() override {
        flushed += pending;
        pending.clear();
        return 0;
    }
};

// Progress to a file or a pipe reaches it line by line, and a stop request
// ends the run at the next look with a message and the summary marked.
TEST_F(HarnessTest, ProgressIsFlushedEachLineAndAStopEndsTheRun) {
    FlushedText text;
    std::ostream lines(&text);
    options.quiet = false;
    options.stallMs = 3000;
    int looks = 0;
    options.stopRequested = [&looks] { return looks == 4; };
    Harness harness(options, lines, desk, game, user);
    harness.startPlaying();
    bool running = true;
    while (running && looks < 10) {
        pressOn(kOwn);  // a new progress line every look
        desk.advance(1000);
        ++looks;
        running = harness.look();
        EXPECT_EQ(text.pending, "") << "after look " << looks;
    }
    EXPECT_FALSE(running);
    EXPECT_EQ(looks, 4);
    EXPECT_TRUE(harness.summary.interrupted);
    EXPECT_EQ(harness.summary.stalls, 0);
    EXPECT_NE(text.flushed.find("0:00:03 game"), std::string::npos) << text.flushed;
    EXPECT_NE(text.flushed.find("stopped: the summary and the report cover what was played"),
              std::string::npos)
        << text.flushed;
}

// Any one finding fails the run (ardwyn-sim's exit status, which the soak
// script takes as a game's verdict).
TEST(MainJobVerdict, AnyMisreadMisdirectedClickOrStallFailsTheRun) {
    const struct {
        const char* name;
        int misreads;
        int misdirected;
        int stalls;
        bool failed;
    } cases[] = {
        {"none", 0, 0, 0, false},
        {"a misread", 1, 0, 0, true},
        {"a misdirected click", 0, 1, 0, true},
        {"a stall", 0, 0, 1, true},
    };
    for (const auto& c : cases) {
        MainJobSummary s;
        s.clicks = 40;
        s.refusedClicks = 12;  // refused presses alone fail nothing
        s.misreads = c.misreads;
        s.misdirectedClicks = c.misdirected;
        s.stalls = c.stalls;
        EXPECT_EQ(s.failed(), c.failed) << c.name;
    }
}

}  // namespace
}  // namespace ardwyn::testing

#endif  // ARDWYN_HAVE_HARNESS
