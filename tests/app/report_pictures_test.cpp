// What the main job's report shows a person: the chart of a run's turns and
// the marks of the engine's move on the hint picture.

#ifdef ARDWYN_HAVE_HARNESS

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/mainjob/history_chart.h"
#include "app/mainjob/move_marks.h"
#include "app/mainjob/run_report.h"
#include "settings/temp_folder.h"

namespace ardwyn::testing {
namespace {

int occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// Blue and Red share the board; `you` is the assistant's colour.
TurnRecord turnOf(int game, int turn, int you, int blueTerritories, int blueArmies) {
    TurnRecord r;
    r.game = game;
    r.turn = turn;
    r.you = you;
    r.territories = {0, blueTerritories, 42 - blueTerritories, 0, 0, 0};
    r.armies = {0, blueArmies, 60, 0, 0, 0};
    return r;
}

// The points of the first polyline whose class starts with `cls`.
int pointsOf(const std::string& svg, const std::string& cls) {
    const std::size_t line = svg.find("class=\"" + cls);
    if (line == std::string::npos) return -1;
    const std::size_t from = svg.find("points=\"", line) + 8;
    const std::size_t to = svg.find('"', from);
    return occurrences(svg.substr(from, to - from), ",");
}

TEST(HistoryChart, OnePanelPerGameWithItsOwnTurnsAndYourLineMarked) {
    const std::vector<TurnRecord> history = {turnOf(1, 1, 2, 20, 30), turnOf(1, 2, 2, 25, 40),
                                             turnOf(1, 3, 2, 30, 45), turnOf(2, 1, 1, 21, 31),
                                             turnOf(2, 2, 1, 19, 28)};
    const std::string chart = historyChart(history);
    ASSERT_EQ(occurrences(chart, "<svg"), 2);
    const std::string first = chart.substr(0, chart.find("</svg>"));
    const std::string second = chart.substr(chart.find("</svg>") + 6);
    EXPECT_NE(first.find("Game 1: you played Red"), std::string::npos);
    EXPECT_NE(second.find("Game 2: you played Blue"), std::string::npos);
    // The legend names each colour once, "(you)" beside the assistant's.
    EXPECT_NE(first.find(">Red (you)</text>"), std::string::npos);
    EXPECT_NE(first.find(">Blue</text>"), std::string::npos);
    EXPECT_NE(second.find(">Blue (you)</text>"), std::string::npos);
    EXPECT_EQ(occurrences(first, "(you)</text>"), 1);
    EXPECT_EQ(first.find("Yellow"), std::string::npos);
    // One point per turn of its own game; the assistant's lines stand out.
    EXPECT_EQ(pointsOf(first, "territories you"), 3);
    EXPECT_EQ(pointsOf(second, "territories you"), 2);
    EXPECT_EQ(pointsOf(second, "armies"), 2);
    EXPECT_EQ(occurrences(first, "<circle"), 3);
    // Values on the axes: territories up to 42, armies up to a round 60, turns.
    for (const char* tick : {">42</text>", ">21</text>", ">60</text>", ">3</text>"})
        EXPECT_NE(first.find(tick), std::string::npos) << tick;
    EXPECT_EQ(second.find(">3</text>"), std::string::npos);
}

// In a six-player game the sixth seat plays grey; it has its lines and its
// place in the legend like every other player.
TEST(HistoryChart, TheGreySixthSeatIsDrawnToo) {
    TurnRecord r = turnOf(1, 1, 1, 10, 20);
    r.territories = {7, 10, 7, 6, 6, 6};
    r.armies = {14, 20, 12, 10, 10, 10};
    const std::string chart = historyChart({r, [&] {
                                                TurnRecord next = r;
                                                next.turn = 2;
                                                return next;
                                            }()});
    EXPECT_NE(chart.find(">Grey</text>"), std::string::npos);
    EXPECT_NE(chart.find("<title>Grey territories</title>"), std::string::npos);
    EXPECT_NE(chart.find(">Blue (you)</text>"), std::string::npos);
}

TEST(HistoryChart, NoTurnSaysSo) {
    EXPECT_NE(historyChart({}).find("No turn was completed"), std::string::npos);
}

// The report says who the assistant was and how the run went, in the words
// and the time format of the console, and explains its figures.
class RunReport : public test::TempFolder {};

TEST_F(RunReport, NamesYourColourTheTableAndExplainsItsFigures) {
    MainJobOptions options;
    options.seed = 2;
    options.opponents = {sim::rules::OpponentKind::Greedy, sim::rules::OpponentKind::Planner};
    options.realism = false;
    MainJobSummary s;
    s.games = 1;
    s.lost = 1;
    s.virtualMs = 113'000;
    s.strategy = "strong";
    s.outcomes = {{1, 2, 12, "lost"}};
    s.history = {turnOf(1, 1, 2, 20, 30)};
    s.finalBoard = Image(4, 3, colours::white);
    s.gameOverPage = Image(4, 3, colours::black);
    ASSERT_TRUE(writeRunReport(options, s, pathOf("out")));
    const std::string html = readBytes(pathOf("out/report.html"));
    for (const char* text :
         {"You (the assistant) played <b>Red</b>", "you and 3 opponents (greedy, planner, greedy)",
          "strategy strong; realism off", "play speed 1 (1 fastest, 10 slowest)",
          "<td>0:01:53</td>", "Game 1: you played Red", "A reading pass is one reading",
          "A refused click changed nothing in the game"}) {
        EXPECT_NE(html.find(text), std::string::npos) << text;
    }
    EXPECT_TRUE(std::filesystem::exists(pathOf("out/final-board.png")));
    EXPECT_TRUE(std::filesystem::exists(pathOf("out/game-over.png")));
}

// Two labels on a page of land, the attacker left of the attacked.
class MoveMarks : public ::testing::Test {
  protected:
    const Colour land = Colour::fromRgb(120, 160, 110);
    Image page{240, 160, land};
    const Rect from{20, 60, 45, 83};
    const Rect to{110, 60, 135, 83};

    // Pixels of `ink` within `reach` of the box, outside its frame.
    int inkAround(const Rect& box, int reach, Colour ink) const {
        int n = 0;
        for (int y = box.top - reach; y <= box.bottom + reach; ++y) {
            for (int x = box.left - reach; x <= box.right + reach; ++x) {
                const bool nearBox = x >= box.left - 5 && x <= box.right + 5 && y >= box.top - 5 &&
                                     y <= box.bottom + 5;
                if (!nearBox && page.contains(x, y) && page.pixel(x, y) == ink) ++n;
            }
        }
        return n;
    }
    int untouched(const Rect& r) const {
        int n = 0;
        for (int y = r.top; y <= r.bottom; ++y)
            for (int x = r.left; x <= r.right; ++x) n += page.pixel(x, y) == land ? 1 : 0;
        return n;
    }
};

TEST_F(MoveMarks, FramesTellTheLabelsApartAndLeaveTheirCountsAlone) {
    markMove(page, from, to);
    EXPECT_EQ(untouched(from), from.width() * from.height());
    EXPECT_EQ(untouched(to), to.width() * to.height());
    EXPECT_EQ(page.pixel(from.left - 3, from.top + 5), kMoveFromInk);
    EXPECT_EQ(page.pixel(to.right + 3, to.top + 5), kMoveToInk);
}

TEST_F(MoveMarks, AnArrowRunsFromTheAttackerAndPointsAtTheAttacked) {
    markMove(page, from, to);
    // The shaft leaves the attacker; the head, in the attacked label's
    // colour, lies next to the attacked label only.
    EXPECT_GT(inkAround(from, 20, kArrowInk), 5);
    EXPECT_GT(inkAround(to, 20, kMoveToInk), 10);
    EXPECT_EQ(inkAround(from, 20, kMoveToInk), 0);
}

}  // namespace
}  // namespace ardwyn::testing

#endif  // ARDWYN_HAVE_HARNESS
