// The assistant answering the game site: every page and pop-up of the
// simulated site, shown to the real assistant on the headless framework with
// auto-play on, and what the site did after the assistant's clicks.

#ifdef ARDWYN_HAVE_SIM

#include <string>

#include "app_fixture.h"
#include "sim/sim_game.h"

namespace ardwyn::testing {
namespace {

using sim::GameStage;
using sim::ScreenKind;
using sim::SimGame;
using sim::SitePage;

struct SiteCase {
    const char* name;
    std::string ini;  // the user's standing choices
    sim::SiteOptions site;
    // Puts the site event in front of the assistant before it starts.
    std::function<void(SimGame&)> setUp;
    std::uint32_t playMs;  // virtual time auto-play runs
    std::function<void(const SimGame&, bool autoPlayOn)> expect;
};

void PrintTo(const SiteCase& c, std::ostream* os) {
    *os << c.name;
}

sim::SiteOptions startingAt(SitePage page) {
    sim::SiteOptions o;
    o.start = page;
    return o;
}

// Ends the game through its turn limit: the fortify phase's button ends the
// last turn.
void endTheGame(SimGame& game) {
    game.setPhase(3);
    game.click(game.layout().phaseButton->topLeft().translated(2, 2));
}

sim::SiteOptions lastTurn(int playAgainPercent) {
    sim::SiteOptions o;
    o.playAgainPercent = playAgainPercent;
    return o;
}

const char* kAllow = "[AUTO-PLAY]\nJoiningPlayer=1\nMissingPlayer=1\n";
const char* kDeny = "[AUTO-PLAY]\nJoiningPlayer=0\nMissingPlayer=0\n";

std::vector<SiteCase> siteCases() {
    return {
        {"NewThemePageIsAnsweredWithTheClassicPatch", "", startingAt(SitePage::NewTheme), nullptr,
         3000,
         [](const SimGame& g, bool) {
             EXPECT_EQ(g.site().events().newThemeAnswered, 1);
             EXPECT_NE(g.scenario().screen, ScreenKind::Teal);
         }},
        {"LobbyPlayButtonLeadsToTheRoomList", "", startingAt(SitePage::Lobby), nullptr, 1500,
         [](const SimGame& g, bool) { EXPECT_NE(g.site().page(), SitePage::Lobby); }},
        {"RoomListLargeYellowButtonSeatsTheUser", "", startingAt(SitePage::RoomList), nullptr, 1500,
         [](const SimGame& g, bool) { EXPECT_NE(g.site().page(), SitePage::RoomList); }},
        {"TableSmallYellowButtonOpensTheColourChoice", "", startingAt(SitePage::Table), nullptr,
         1500,
         [](const SimGame& g, bool) {
             EXPECT_EQ(g.site().events().colourChoices, 1);
             EXPECT_NE(g.site().page(), SitePage::Table);
         }},
        {"ColourChoiceTakesTheFirstColourButtonAndDeals", "", startingAt(SitePage::ColourChoice),
         nullptr, 3000,
         [](const SimGame& g, bool) {
             EXPECT_EQ(g.site().page(), SitePage::Game);
             EXPECT_EQ(g.stage(), GameStage::Playing);
             // The engine clicks the lowest flagged element: Blue (7).
             EXPECT_EQ(g.userColour(), PlayerColour::Blue);
         }},
        {"WholeWayFromTheLobbyToADealtGame", "", startingAt(SitePage::Lobby), nullptr, 8000,
         [](const SimGame& g, bool) {
             EXPECT_EQ(g.site().events().gamesStarted, 1);
             EXPECT_EQ(g.stage(), GameStage::Playing);
         }},
        {"JoiningPlayerAllowedIsAnsweredYes",
         kAllow,
         {},
         [](SimGame& g) {
             g.showDialog({true, true, false, false});
         },
         2000,
         [](const SimGame& g, bool) {
             EXPECT_EQ(g.site().events().joinsAccepted, 1);
             EXPECT_EQ(g.site().events().joinsRefused, 0);
             EXPECT_FALSE(g.scenario().buttons.any());
         }},
        {"JoiningPlayerDeniedIsAnsweredNo",
         kDeny,
         {},
         [](SimGame& g) {
             g.showDialog({true, true, false, false});
         },
         2000,
         [](const SimGame& g, bool) {
             EXPECT_EQ(g.site().events().joinsRefused, 1);
             EXPECT_EQ(g.site().events().joinsAccepted, 0);
         }},
        {"MissingPlayerWithRobotIsAnsweredStartGame",
         kAllow,
         {},
         [](SimGame& g) {
             g.showDialog({false, false, true, false});
         },
         2000,
         [](const SimGame& g, bool) {
             EXPECT_EQ(g.site().events().robotsStarted, 1);
             EXPECT_FALSE(g.scenario().buttons.startGame);
         }},
        {"MissingPlayerWithWaitIsLeftOpen",
         kDeny,
         {},
         [](SimGame& g) {
             g.showDialog({false, false, true, false});
         },
         4000,
         [](const SimGame& g, bool) {
             EXPECT_EQ(g.site().events().robotsStarted, 0);
             EXPECT_TRUE(g.scenario().buttons.startGame);
         }},
        {"GameEndWithPlayAgainDealsANewGame", "", lastTurn(100), endTheGame, 3000,
         [](const SimGame& g, bool on) {
             EXPECT_EQ(g.site().events().playAgainTaken, 1);
             EXPECT_EQ(g.gamesDealt(), 2);
             EXPECT_TRUE(on);
         }},
        {"GameEndWithoutPlayAgainTakesTheGameEndButtonToTheLobby", "", lastTurn(0), endTheGame,
         4000,
         [](const SimGame& g, bool) {
             EXPECT_EQ(g.site().events().gameEndButtonTaken, 1);
             EXPECT_GE(g.site().events().lobbyVisits, 1);
             EXPECT_EQ(g.site().events().playAgainTaken, 0);
         }},
        {"GameOverPageYellowButtonLeadsToTheLobby", "", startingAt(SitePage::GameOverPage), nullptr,
         1500, [](const SimGame& g, bool) { EXPECT_GE(g.site().events().lobbyVisits, 1); }},
        {"GameEndWithPlayAgainOffStopsAutoPlay", "[AUTO-PLAY]\nAlwaysPlayAgain:=0\n", lastTurn(100),
         endTheGame, 3000,
         [](const SimGame& g, bool on) {
             EXPECT_FALSE(on);
             EXPECT_EQ(g.stage(), GameStage::Over);
             EXPECT_EQ(g.site().events().playAgainTaken, 0);
             EXPECT_EQ(g.site().events().gameEndButtonTaken, 0);
         }},
    };
}

class SiteAnswers : public AppTest, public ::testing::WithParamInterface<SiteCase> {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        desk.setScreenSize(Size{2560, 1440});  // the dialog stays clear of the page
    }
    void TearDown() override {
        AppTest::TearDown();
        game.reset();
    }
    std::unique_ptr<SimGame> game;
};

TEST_P(SiteAnswers, TheAssistantAnswersAsTheUserChose) {
    const SiteCase& c = GetParam();
    if (!c.ini.empty()) writeIni(c.ini);
    sim::SimGameOptions options;
    options.site = c.site;
    options.maxTurns = 1;
    game = std::make_unique<SimGame>(desk, options);
    if (c.setUp) c.setUp(*game);
    desk.setForegroundWindow(game->browser().window());
    runDialog([&] {
        wait(4000);
        step([&] {
            ASSERT_TRUE(dlg().screen.isGameAreaKnown());
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
        });
        for (std::uint32_t t = 0; t < c.playMs; t += 500) {
            wait(500);
            settleWorker();
        }
        step([&] {
            const bool on = sup().autoPlayOn;
            c.expect(*game, on);
            if (on) user.click(ids::kAutoPlayButton);
        });
    });
}

INSTANTIATE_TEST_SUITE_P(Site, SiteAnswers, ::testing::ValuesIn(siteCases()),
                         [](const ::testing::TestParamInfo<SiteCase>& info) {
                             return std::string(info.param.name);
                         });

// The site's timed events: the waiting phase while the opponents move, and
// a missing player who comes back by himself while the user waits.
TEST_F(SiteAnswers, WaitingPhaseAndReturningPlayerFollowTheVirtualClock) {
    writeIni(kDeny);
    sim::SimGameOptions options;
    options.opponentMoveMs = 400;
    options.site.missingPlayerPercent = 100;
    options.site.missingPlayerWaitMs = 6000;
    options.userSeat = 0;
    game = std::make_unique<SimGame>(desk, options);
    desk.setForegroundWindow(game->browser().window());
    // Outlives the script, whose steps run after it returned.
    std::function<void(int)> untilTheUsersTurn;
    runDialog([&] {
        wait(5000);
        step([&] { EXPECT_TRUE(game->scenario().buttons.startGame); });
        wait(1500);
        step([&] {
            EXPECT_FALSE(game->scenario().buttons.startGame);
            EXPECT_EQ(game->site().events().playersReturned, 1);
            // The user ends the turn by hand.
            game->setPhase(3);
            game->click(game->layout().phaseButton->topLeft().translated(2, 2));
        });
        wait(300);
        step([&] {
            // The others move one action per 400 ms: still waiting behind the
            // brown bar, the user's next turn counted already.
            EXPECT_EQ(game->phase(), 0);
            EXPECT_EQ(game->turn(), 2);
        });
        // Every other player's whole turn, however long it takes them.
        untilTheUsersTurn = [&](int looksLeft) {
            step([&, looksLeft] {
                if (game->phase() == 0 && looksLeft > 0) {
                    wait(5000);
                    untilTheUsersTurn(looksLeft - 1);
                    return;
                }
                EXPECT_EQ(game->phase(), 1);
                EXPECT_EQ(game->turn(), 2);
            });
        };
        untilTheUsersTurn(60);
    });
}

}  // namespace
}  // namespace ardwyn::testing

#endif  // ARDWYN_HAVE_SIM
