// The fast strength mode: the engine's code playing directly on the rules
// engine must choose what the pixel pipeline chooses on the same positions,
// and its games must run to an end with the measured seat rotating.

#ifdef ARDWYN_HAVE_HARNESS

#include <gtest/gtest.h>

#include "app/mainjob/strength.h"
#include "board/board_state.h"
#include "sim/sim_game.h"

namespace ardwyn::testing {
namespace {

namespace rules = sim::rules;

TEST(Strength, FastModeChoosesWhatThePixelPipelineChooses) {
    std::vector<std::string> differences;
    const int compared = strength::checkAgainstPixels(40, 7, differences);
    EXPECT_EQ(compared, 40);
    for (const std::string& d : differences) ADD_FAILURE() << d;
}

TEST(Strength, PairedSeedsRotateTheSeatAndEveryGameEnds) {
    const auto rows = strength::measure({rules::OpponentKind::Greedy}, {3}, 2, 11);
    ASSERT_EQ(rows.size(), 1u);
    // Two seeds, the contender once in each of three seats.
    EXPECT_EQ(rows[0].engine.games, 6);
    EXPECT_EQ(rows[0].floor.games, 6);
    EXPECT_EQ(rows[0].engine.stalls, 0);
    resetBoardState();
}

// The armies the assistant moves into a conquest, as the site's panel takes
// its click: Strong the most; Standard the fewest from the stepper (one
// choice, or more than the panel has markers for), else a drawn marker that
// is not the one taken last.
TEST(Strength, OccupyFollowsThePanelsClick) {
    const rules::Conquest oneChoice{1, 2, 3, 3};
    const rules::Conquest fourChoices{1, 2, 3, 6};
    const rules::Conquest stepper{1, 2, 3, 3 + sim::kMaxConquestMarkers};
    strength::SeatMemory memory;
    for (const rules::Conquest& c : {oneChoice, fourChoices, stepper})
        EXPECT_EQ(strength::occupyCount(c, EngineStrategy::Strong, 5, memory), c.most);
    EXPECT_EQ(strength::occupyCount(oneChoice, EngineStrategy::Standard, 5, memory), 3);
    EXPECT_EQ(strength::occupyCount(stepper, EngineStrategy::Standard, 5, memory), 3);
    bool counts[4] = {};
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        const int before = memory.lastMarker;
        const int n = strength::occupyCount(fourChoices, EngineStrategy::Standard, seed, memory);
        ASSERT_GE(n, 3);
        ASSERT_LE(n, 6);
        EXPECT_NE(n - 3, before);
        EXPECT_EQ(memory.lastMarker, n - 3);
        counts[n - 3] = true;
    }
    for (const bool seen : counts) EXPECT_TRUE(seen);
}

TEST(Strength, WinShareIntervalsFollowWilson) {
    struct Case {
        int wins, games;
        double low, high;
    };
    // Reference values of the 95% Wilson score interval.
    const Case cases[] = {{0, 10, 0.0, 0.2775}, {5, 10, 0.2366, 0.7634}, {50, 200, 0.1951, 0.3143}};
    for (const Case& c : cases) {
        strength::Share s{c.games, c.wins, 0};
        EXPECT_NEAR(s.low(), c.low, 5e-4) << c.wins << "/" << c.games;
        EXPECT_NEAR(s.high(), c.high, 5e-4) << c.wins << "/" << c.games;
    }
}

}  // namespace
}  // namespace ardwyn::testing

#endif  // ARDWYN_HAVE_HARNESS
