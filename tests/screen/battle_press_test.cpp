// An attack press whose effect the rules fix: the settle decision on pairs
// of looks after it, and the page acted on as that effect looked at again.

#include "screen/battle_press.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "board/board_state.h"
#include "page_look_paint.h"
#include "screen/page_settle.h"

namespace ardwyn {
namespace {

constexpr Rect kSourceLabel{10, 10, 29, 19};
constexpr Rect kTargetLabel{10, 60, 29, 69};

// An attack page of three territories: 1 own, 2 and 3 another player's.
PageLook attackPage(std::vector<std::pair<int, int>> labels) {
    PageLook look;
    look.windowRect = {0, 0, 80, 80};
    look.anchor = {40, 40};
    look.capture = std::make_shared<Image>(80, 80, Colour::fromRgb(30, 60, 120));
    look.regions = {kSourceLabel, kTargetLabel};
    look.flags = emptyFlags();
    look.phase = kPhaseAttack;
    look.colour = 1;
    look.labels = std::move(labels);
    look.boardShown = true;
    return look;
}

using testing::paint;

// An attack press: the page that reads one battle's whole effect (the losses
// of source and target summing to exactly what the dice counts take, nothing
// else changed, the target not fallen) is acted on once two looks one
// interval apart agree; any other page only after the whole quiet. Own
// territory 1 attacks territory 2; territory 3 looks on.
TEST(BattlePress, AWholeBattleShownOverTwoLooksIsActedOnWithoutTheQuiet) {
    using Labels = std::vector<std::pair<int, int>>;
    const Colour ink = Colour::fromRgb(250, 250, 250);
    struct Case {
        const char* what;
        Labels before;  // on the page the move was chosen from
        Labels after;   // on both looks after the press
        PressEffect effect;
        SettleVerdict verdict;  // of the second look, one interval after the first
        std::function<void(PageLook& first, PageLook& second)> change = {};
    };
    const PressEffect attack{.attackFrom = 1, .attackTo = 2};
    const Case cases[] = {
        // 3 against 5: two dice each, two armies lost.
        {"each side lost one",
         {{1, 3}, {2, 5}, {2, 4}},
         {{1, 2}, {2, 4}, {2, 4}},
         attack,
         SettleVerdict::Act},
        {"the defender lost both",
         {{1, 3}, {2, 5}, {2, 4}},
         {{1, 3}, {2, 3}, {2, 4}},
         attack,
         SettleVerdict::Act},
        {"the attacker lost both, the target could not fall",
         {{1, 3}, {2, 5}, {2, 4}},
         {{1, 1}, {2, 5}, {2, 4}},
         attack,
         SettleVerdict::Act},
        // 2 against 4: one die, one army lost.
        {"one die: the target lost one",
         {{1, 2}, {2, 4}, {2, 4}},
         {{1, 2}, {2, 3}, {2, 4}},
         attack,
         SettleVerdict::Act},
        {"a partial effect: the target's label still old",
         {{1, 3}, {2, 5}, {2, 4}},
         {{1, 2}, {2, 5}, {2, 4}},
         attack,
         SettleVerdict::Wait},
        {"more lost than one battle takes",
         {{1, 4}, {2, 5}, {2, 4}},
         {{1, 2}, {2, 4}, {2, 4}},
         attack,
         SettleVerdict::Wait},
        {"the effect and another label changed",
         {{1, 3}, {2, 5}, {2, 4}},
         {{1, 2}, {2, 4}, {2, 3}},
         attack,
         SettleVerdict::Wait},
        {"the flash over the source reads no count",
         {{1, 3}, {2, 5}, {2, 4}},
         {{1, 0}, {2, 3}, {2, 4}},
         attack,
         SettleVerdict::Wait},
        {"the target fell",
         {{1, 4}, {2, 2}, {2, 4}},
         {{1, 2}, {1, 2}, {2, 4}},
         attack,
         SettleVerdict::Wait},
        // 3 against 2: a page that took the whole total on the source while
        // the target still reads old is also a conquest half drawn.
        {"the attacker lost both, the target could have fallen",
         {{1, 3}, {2, 2}, {2, 4}},
         {{1, 1}, {2, 2}, {2, 4}},
         attack,
         SettleVerdict::Wait},
        {"the battle shown for another source",
         {{1, 3}, {2, 5}, {2, 4}},
         {{1, 3}, {2, 3}, {2, 4}},
         PressEffect{.attackFrom = 3, .attackTo = 2},
         SettleVerdict::Wait},
        {"a press with no known effect",
         {{1, 3}, {2, 5}, {2, 4}},
         {{1, 2}, {2, 4}, {2, 4}},
         {},
         SettleVerdict::Wait},
        {"the effect and a notice's button",
         {{1, 3}, {2, 5}, {2, 4}},
         {{1, 2}, {2, 4}, {2, 4}},
         attack,
         SettleVerdict::Wait,
         [](PageLook& a, PageLook& b) {
             a.flags.mark(AttackPhaseButton);
             b.flags.mark(AttackPhaseButton);
         }},
        {"the effect, the second look's pixels differ",
         {{1, 3}, {2, 5}, {2, 4}},
         {{1, 2}, {2, 4}, {2, 4}},
         attack,
         SettleVerdict::Wait,
         [&](PageLook&, PageLook& b) { paint(b, kSourceLabel, ink); }},
    };
    for (const Case& c : cases) {
        PageSettler settler;
        PageLook page = attackPage(c.before);
        settler.judge(page);
        page.tick = kSettleQuietMs;
        ASSERT_EQ(settler.judge(page), SettleVerdict::Act) << c.what;
        const std::uint32_t t = page.tick + kSettleIntervalMs;
        settler.pressing("25 ", t, t, c.effect);
        PageLook first = page;
        paint(first, kTargetLabel, ink);
        first.labels = c.after;
        PageLook second = first;
        if (c.change) c.change(first, second);
        first.tick = t + kSettleIntervalMs;
        second.tick = t + 2 * kSettleIntervalMs;
        EXPECT_EQ(settler.judge(first), SettleVerdict::Wait) << c.what;
        EXPECT_EQ(settler.judge(second), c.verdict) << c.what;
        const int early = c.verdict == SettleVerdict::Act ? 1 : 0;
        EXPECT_EQ(settler.earlyActs(), early) << c.what;
        EXPECT_EQ(settler.battleActs(), early) << c.what;
        if (c.verdict == SettleVerdict::Act) {
            // Acted on again at once while it stays the same (the next
            // move's first press not shown yet), though not quiet that long.
            second.tick += kSettleIntervalMs;
            EXPECT_EQ(settler.judge(second), SettleVerdict::Act) << c.what;
        } else if (second.plausible()) {
            // Whatever it shows, a page that holds still the whole quiet is acted on.
            second.tick += kSettleQuietMs;
            EXPECT_EQ(settler.judge(second), SettleVerdict::Act) << c.what;
        }
    }
}

}  // namespace
}  // namespace ardwyn
