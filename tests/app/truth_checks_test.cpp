// The main job's checks against the game's truth: a reading pass compared
// with the page it read, and a press compared with the engine's choice and
// with what it hits on the page. A check that never fires would let every
// misread through, so each case alters one thing and expects it named.

#ifdef ARDWYN_HAVE_HARNESS

#include <gtest/gtest.h>

#include <functional>

#include "app/mainjob/click_check.h"
#include "app/mainjob/reading_check.h"
#include "board/board_state.h"
#include "board/label_geometry.h"
#include "board/territory.h"
#include "imaging/template_library.h"
#include "screen/game_screen.h"
#include "settings/settings.h"
#include "sim/game_renderer.h"
#include "sim/page_layout.h"
#include "sim/sim_browser.h"
#include "sim/sim_game.h"

namespace ardwyn::testing {
namespace {

namespace lg = label_geometry;

class TruthChecks : public ::testing::Test {
  protected:
    void SetUp() override {
        resetBoardState();
        settings() = Settings{};
    }
    void TearDown() override { resetBoardState(); }

    // Shows the page and runs one reading pass over it, as the assistant does.
    void read(const sim::Scenario& s) {
        shown = s;
        browser.showPage(sim::renderPage(s));
        for (int attempt = 0; attempt < 6 && !screen.locateGame(); ++attempt) {
        }
        flags = screen.readScreenState();
    }
    [[nodiscard]] Point clickPointOf(int n) const { return lg::clickPoint(screen.anchor, n); }
    // The first territory of the colour.
    [[nodiscard]] int firstOwnedBy(int colour) const {
        for (int n = 1; n <= kTerritoryCount; ++n) {
            if (shown.territories[static_cast<std::size_t>(n - 1)].owner == colour) return n;
        }
        return 0;
    }
    // Reads the default board in the attack phase and picks a territory of
    // the user's (own) and one of another player's (other).
    void readAttackPage() {
        sim::Scenario page = sim::defaultScenario(sim::ScreenKind::Board);
        page.phase = 2;
        read(page);
        ASSERT_TRUE(flags.seen(AttackPhaseButton));
        own = firstOwnedBy(static_cast<int>(page.colour));
        other = firstOwnedBy(page.colour == PlayerColour::Red ? 1 : 2);
        ASSERT_NE(own, 0);
        ASSERT_NE(other, 0);
    }

    SimDesktop desk;
    sim::SimBrowser browser{desk};
    TemplateLibrary templates = TemplateLibrary::builtIn();
    GameScreen screen{desk, templates};
    sim::Scenario shown;
    ElementFlags flags;
    int own = 0;
    int other = 0;
};

bool names(const std::vector<std::string>& found, const std::string& what) {
    for (const std::string& f : found) {
        if (f.rfind(what, 0) == 0) return true;
    }
    return false;
}

TEST_F(TruthChecks, ReadingThatDiffersFromThePageIsNamed) {
    struct Case {
        const char* what;  // the start of the difference expected
        std::function<void(sim::Scenario&)> alter;
    };
    const Case cases[] = {
        {"territory 5 owner",
         [](sim::Scenario& s) { s.territories[4].owner = s.territories[4].owner % 5 + 1; }},
        {"territory 12 armies", [](sim::Scenario& s) { s.territories[11].armies += 1; }},
        {"phase", [](sim::Scenario& s) { s.phase = 3; }},
        {"colour", [](sim::Scenario& s) { s.colour = PlayerColour::Green; }},
        {"anchor", [](sim::Scenario& s) { s.anchor = s.anchor.translated(1, 0); }},
        {"screen mode", [](sim::Scenario& s) { s.screen = sim::ScreenKind::Play; }},
        {"flags", [](sim::Scenario& s) { s.smallGreenButton = true; }},
    };
    sim::Scenario page = sim::defaultScenario(sim::ScreenKind::Board);
    page.phase = 2;
    read(page);
    ASSERT_TRUE(compareReading(screen, flags, page, settings()).empty());
    for (const Case& c : cases) {
        sim::Scenario truth = page;
        c.alter(truth);
        const std::vector<std::string> found = compareReading(screen, flags, truth, settings());
        EXPECT_TRUE(names(found, c.what)) << c.what;
    }
}

// A count too wide for the label's count field is not drawn: the empty
// field reads 0, which is what the page shows, not a misread.
TEST_F(TruthChecks, ACountTooWideToDrawIsShownAsNone) {
    sim::Scenario page = sim::defaultScenario(sim::ScreenKind::Board);
    page.phase = 1;
    page.territories[1].armies = 9888;
    ASSERT_FALSE(sim::armiesFit(page.territories[1].armies));
    read(page);
    EXPECT_EQ(boardState().readBoard[1].armies, 0);
    EXPECT_TRUE(compareReading(screen, flags, page, settings()).empty());
}

TEST_F(TruthChecks, PressesAreCheckedAgainstTheEnginesChoiceAndThePage) {
    ASSERT_NO_FATAL_FAILURE(readAttackPage());
    const Rect phaseButton = screen.elementRects[AttackPhaseButton];
    const Point phaseCentre{(phaseButton.left + phaseButton.right) / 2,
                            (phaseButton.top + phaseButton.bottom) / 2};

    struct Case {
        const char* name;
        Point chosen;  // movePoints entry 0
        Point press;
        bool onPage;
        const char* expected;  // the start of the finding; nullptr: a good press
    };
    const Point between{clickPointOf(own).x, 0};  // above the board: no territory there
    const Case cases[] = {
        {"on the chosen territory", clickPointOf(own), clickPointOf(own), true, nullptr},
        {"jittered within the square", clickPointOf(own), clickPointOf(own).translated(3, -3), true,
         nullptr},
        {"on a flagged element", Point::none(), phaseCentre, true, nullptr},
        {"off the page", clickPointOf(own), clickPointOf(own), false, "a press"},
        {"where the engine chose nothing", clickPointOf(own), clickPointOf(other), true, "a press"},
        {"a move point on no territory", between, between, true, "a move click"},
    };
    for (const Case& c : cases) {
        setMovePoint(0, c.chosen);
        const std::optional<std::string> found =
            checkClick(screen, flags, shown, c.press, c.onPage);
        if (c.expected == nullptr) {
            EXPECT_FALSE(found.has_value()) << c.name << ": " << found.value_or("");
        } else {
            ASSERT_TRUE(found.has_value()) << c.name;
            EXPECT_EQ(found->rfind(c.expected, 0), 0u) << c.name << ": " << *found;
        }
    }
}

// The assistant read the anchor off by the distance between two
// neighbours' labels: the move point it computed for its own territory lies,
// on the page, on the neighbour's label, and so does every press of the
// executor's square around it.
TEST_F(TruthChecks, AMovePressThatLandsOnANeighbourIsMisdirected) {
    ASSERT_NO_FATAL_FAILURE(readAttackPage());
    const int neighbour = neighbours(own).front();
    const Point believed = clickPointOf(own);
    const Point onPage = clickPointOf(neighbour);
    sim::Scenario truth = shown;
    truth.anchor = shown.anchor.translated(believed.x - onPage.x, believed.y - onPage.y);
    ASSERT_EQ(sim::territoryAt(truth.anchor, sim::SimBrowser::windowToPage(believed)), neighbour);
    setMovePoint(0, believed);
    const std::string expected =
        "hit territory " + std::to_string(neighbour) + ", the engine chose " + std::to_string(own);
    for (const Point jitter : {Point{0, 0}, Point{3, -3}, Point{-3, 3}, Point{3, 3}}) {
        const Point press = believed.translated(jitter.x, jitter.y);
        const std::optional<std::string> found = checkClick(screen, flags, truth, press, true);
        ASSERT_TRUE(found.has_value()) << "jitter " << jitter.x << ", " << jitter.y;
        EXPECT_NE(found->find(expected), std::string::npos) << *found;
    }
    resetMovePoints();
}

// Refused presses are counted by what they were aimed at.
TEST_F(TruthChecks, PressesAreNamedByTheirAim) {
    ASSERT_NO_FATAL_FAILURE(readAttackPage());
    const Rect phaseButton = screen.elementRects[AttackPhaseButton];
    setMovePoint(0, clickPointOf(own));
    setMovePoint(1, clickPointOf(other));

    struct Case {
        int phase;
        Point press;
        const char* aim;
    };
    const Case cases[] = {
        {2, clickPointOf(own).translated(2, -3), "attack from"},
        {2, clickPointOf(other), "attack to"},
        {3, clickPointOf(own), "fortify from"},
        {1, clickPointOf(own), "deploy"},
        {2, phaseButton.topLeft().translated(1, 1), "end attack"},
        {2, Point{clickPointOf(own).x, 0}, "other"},
    };
    for (const Case& c : cases) {
        shown.phase = c.phase;
        EXPECT_EQ(pressAim(screen, flags, shown, c.press), c.aim) << c.aim;
    }
    resetMovePoints();
}

}  // namespace
}  // namespace ardwyn::testing

#endif  // ARDWYN_HAVE_HARNESS
