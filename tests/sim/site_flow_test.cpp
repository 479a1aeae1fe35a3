// The site around the game: who sits at the table, and how the site's
// answers carry over into the next game dealt.

#include <gtest/gtest.h>

#include "sim/sim_game.h"

namespace ardwyn::sim {
namespace {

struct SeatCase {
    Seating seating;
    std::vector<int> colours;
};

TEST(SeatColours, TheUserSitsAtTheSeatAndOthersTakeTheFirstFreeColours) {
    const SeatCase cases[] = {
        {{5, PlayerColour::Blue, 0}, {1, 2, 3, 4, 5}},
        {{3, PlayerColour::Green, 1}, {1, 5, 2}},
        {{6, PlayerColour::Red, 5}, {1, 3, 4, 5, 0, 2}},
        {{9, PlayerColour::Yellow, 0}, {3, 1, 2, 4, 5, 0}},  // at most six
        {{1, PlayerColour::Purple, 4}, {1, 4}},              // at least two; seat kept in range
    };
    for (const SeatCase& c : cases) {
        EXPECT_EQ(seatColours(c.seating), c.colours)
            << c.seating.players << " players, seat " << c.seating.userSeat;
    }
}

void endTheGame(SimGame& game) {
    game.setPhase(3);
    game.click(game.layout().phaseButton->topLeft().translated(2, 2));
}

// A joining player allowed in one game sits in the next; Play Again deals it
// at the same table.
TEST(SiteFlow, AnAcceptedJoinerPlaysTheNextGame) {
    SimDesktop desk;
    SimGameOptions options;
    options.maxTurns = 1;
    SimGame game(desk, options);
    ASSERT_EQ(game.players(), 5);
    game.showDialog({true, true, false, false});
    game.click(game.layout().yes->word);
    EXPECT_EQ(game.players(), 5);
    endTheGame(game);
    ASSERT_TRUE(game.layout().playAgain);
    game.click(game.layout().playAgain->word);
    EXPECT_EQ(game.players(), 6);
    EXPECT_GT(game.ownedBy(PlayerColour::None), 0);
    EXPECT_EQ(game.site().events().joinsAccepted, 1);
}

// The colour chosen in the panel is the user's in the game dealt; a press
// beside the buttons chooses nothing.
TEST(SiteFlow, TheColourChoiceDealsTheGameInTheChosenColour) {
    SimDesktop desk;
    SimGameOptions options;
    options.site.start = SitePage::ColourChoice;
    SimGame game(desk, options);
    ASSERT_EQ(game.layout().colourButtons.size(), 5u);
    game.click(game.layout().panelBox->topLeft().translated(10, 10));
    EXPECT_EQ(game.site().page(), SitePage::ColourChoice);
    EXPECT_EQ(game.refusedClicks(), 1);
    const ColourButtonPlace green = game.layout().colourButtons[3];
    ASSERT_EQ(green.colour, PlayerColour::Green);
    game.click(green.face.topLeft().translated(4, 4));
    EXPECT_EQ(game.site().page(), SitePage::Game);
    EXPECT_EQ(game.stage(), GameStage::Playing);
    EXPECT_EQ(game.userColour(), PlayerColour::Green);
    EXPECT_EQ(game.scenario().colour, PlayerColour::Green);
    EXPECT_GT(game.ownedBy(PlayerColour::Green), 0);
}

}  // namespace
}  // namespace ardwyn::sim
