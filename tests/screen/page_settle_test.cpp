// Acting only on a settled page: the settle decision on pairs of captures,
// and the guard against a press that keeps changing nothing.

#include "screen/page_settle.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "page_look_paint.h"

namespace ardwyn {
namespace {

// A small page: two labels and a blinking marker between them.
constexpr Rect kLabelA{10, 10, 29, 19};
constexpr Rect kLabelB{10, 60, 29, 69};
constexpr Rect kBlinker{50, 40, 55, 45};

PageLook pageAt(std::uint32_t tick) {
    PageLook look;
    look.tick = tick;
    look.windowRect = {0, 0, 80, 80};
    look.anchor = {40, 40};
    look.capture = std::make_shared<Image>(80, 80, Colour::fromRgb(30, 60, 120));
    look.regions = {kLabelA, kLabelB, kBlinker};
    look.flags = emptyFlags();
    look.phase = 2;
    look.colour = 1;
    look.labels = {{1, 3}, {2, 5}};
    return look;
}

using testing::paint;

TEST(PageSettle, DecidesOnPairsOfCaptures) {
    const Colour ink = Colour::fromRgb(250, 250, 250);
    struct Case {
        const char* what;
        std::uint32_t apart;  // ms between the two captures
        std::vector<Rect> masked;
        std::function<void(PageLook& first, PageLook& second)> change;
        SettleVerdict verdict;  // of the second capture
    };
    const Case cases[] = {
        {"identical", kSettleQuietMs, {}, [](PageLook&, PageLook&) {}, SettleVerdict::Act},
        {"identical but too soon",
         kSettleIntervalMs,
         {},
         [](PageLook&, PageLook&) {},
         SettleVerdict::Wait},
        {"a label's pixels changed",
         kSettleQuietMs,
         {},
         [&](PageLook&, PageLook& b) {
             paint(b, Rect{12, 12, 14, 14}, ink);
         },
         SettleVerdict::Wait},
        {"a label read differently",
         kSettleQuietMs,
         {},
         [](PageLook&, PageLook& b) { b.labels[1].second = 6; },
         SettleVerdict::Wait},
        {"the masked blinker changed",
         kSettleQuietMs,
         {kBlinker},
         [&](PageLook&, PageLook& b) { paint(b, kBlinker, ink); },
         SettleVerdict::Act},
        {"the blinker changed unmasked",
         kSettleQuietMs,
         {},
         [&](PageLook&, PageLook& b) { paint(b, kBlinker, ink); },
         SettleVerdict::Wait},
        {"pixels outside the regions read",
         kSettleQuietMs,
         {},
         [&](PageLook&, PageLook& b) {
             paint(b, Rect{70, 0, 79, 5}, ink);
         },
         SettleVerdict::Act},
        {"a half-drawn board, then the whole",
         kSettleQuietMs,
         {},
         [&](PageLook& a, PageLook& b) {
             // The upper half already shows the new count, the lower still the old.
             paint(a, kLabelA, ink);
             paint(b, kLabelA, ink);
             paint(b, kLabelB, ink);
             a.labels[0].second = 4;
             b.labels[0].second = 4;
             b.labels[1].second = 6;
         },
         SettleVerdict::Wait},
        {"a half-drawn label held still",
         kSettleQuietMs,
         {},
         [](PageLook& a, PageLook& b) {
             // A flash or a half-drawn label reads no count.
             a.labels[1] = {2, 0};
             b.labels[1] = {2, 0};
         },
         SettleVerdict::Wait},
        {"a label of a colour the reader does not know, held still",
         kSettleQuietMs,
         {},
         [](PageLook& a, PageLook& b) {
             // A sixth player's colour reads as no owner, its count as drawn.
             a.labels[1] = {0, 5};
             b.labels[1] = {0, 5};
         },
         SettleVerdict::Act},
        {"the window moved",
         kSettleQuietMs,
         {},
         [](PageLook&, PageLook& b) {
             b.windowRect = {5, 0, 85, 80};
         },
         SettleVerdict::Wait},
    };
    for (const Case& c : cases) {
        PageSettler settler;
        settler.masked = c.masked;
        PageLook first = pageAt(1000);
        PageLook second = pageAt(1000 + c.apart);
        c.change(first, second);
        EXPECT_EQ(settler.judge(first), SettleVerdict::Wait) << c.what;
        EXPECT_EQ(settler.judge(second), c.verdict) << c.what;
    }
}

TEST(PageSettle, CountsUnsettledPassesAndTheTimeWaited) {
    PageSettler settler;
    EXPECT_EQ(settler.judge(pageAt(0)), SettleVerdict::Wait);
    EXPECT_EQ(settler.judge(pageAt(150)), SettleVerdict::Wait);
    EXPECT_EQ(settler.judge(pageAt(300)), SettleVerdict::Act);
    EXPECT_EQ(settler.unsettledPasses(), 2);
    EXPECT_EQ(settler.waitedMs(), 300u);
    EXPECT_EQ(settler.lastWaitMs(), 300u);
    // Held still over a play step: acted on at once, nothing waited.
    EXPECT_EQ(settler.judge(pageAt(900)), SettleVerdict::Act);
    EXPECT_EQ(settler.lastWaitMs(), 0u);
}

TEST(PageSettle, PixelsThatKeepChangingUnderASteadyReadingAreMaskedAfterAWhile) {
    PageSettler settler;
    const Colour on = Colour::fromRgb(255, 0, 0);
    std::uint32_t t = 0;
    SettleVerdict last = SettleVerdict::Wait;
    for (int pass = 0; pass < 20 && last == SettleVerdict::Wait; ++pass, t += kSettleIntervalMs) {
        PageLook look = pageAt(t);
        if (pass % 2 == 1) paint(look, kBlinker, on);
        last = settler.judge(look);
        EXPECT_TRUE(last == SettleVerdict::Act || t < kBlinkGiveUpMs + kSettleIntervalMs) << t;
    }
    EXPECT_EQ(last, SettleVerdict::Act);
    EXPECT_GE(t, kBlinkGiveUpMs);
    ASSERT_EQ(settler.masked.size(), 1u);
    EXPECT_EQ(settler.masked[0], kBlinker);
    // A reading that changes is never taken for a blinker.
    PageSettler other;
    for (std::uint32_t s = 0; s < 3 * kBlinkGiveUpMs; s += kSettleIntervalMs) {
        PageLook look = pageAt(s);
        look.labels[0].second = static_cast<int>(s / kSettleIntervalMs) % 2 + 1;
        EXPECT_EQ(other.judge(look), SettleVerdict::Wait) << s;
    }
    EXPECT_TRUE(other.reportUnsettled());
}

// A notice over a label holds still but reads as no game can: the settler
// never acts on it, however long it stays, and says so after the bounded wait.
TEST(PageSettle, AStillPageReadingNoCountIsNeverActedOnButReported) {
    PageSettler settler;
    bool reported = false;
    for (std::uint32_t t = 0; t <= 3 * kUnsettledReportMs; t += kSettleIntervalMs) {
        PageLook look = pageAt(t);
        look.labels[1] = {2, 0};  // a notice over the label
        EXPECT_EQ(settler.judge(look), SettleVerdict::Wait) << t;
        if (t < kUnsettledReportMs) {
            EXPECT_FALSE(settler.reportUnsettled()) << t;
        }
        reported = settler.reportUnsettled();
    }
    EXPECT_TRUE(reported);
}

TEST(PageSettle, APressThatChangesNothingStopsPlayOnTheThirdInARow) {
    PageSettler settler;
    std::uint32_t t = 0;
    EXPECT_EQ(settler.judge(pageAt(t)), SettleVerdict::Wait);
    t += kSettleQuietMs;
    EXPECT_EQ(settler.judge(pageAt(t)), SettleVerdict::Act);
    for (int press = 1; press <= kMaxPressesWithoutChange; ++press) {
        settler.pressing("button 12", t, t);
        // The page gets its time to show the press.
        t += kSettleQuietMs;
        EXPECT_EQ(settler.judge(pageAt(t)), SettleVerdict::Wait) << press;
        t += kPressShowMs;
        const SettleVerdict v = settler.judge(pageAt(t));
        EXPECT_EQ(settler.pressesWithoutChange(), press);
        EXPECT_EQ(v,
                  press < kMaxPressesWithoutChange ? SettleVerdict::Act : SettleVerdict::StopPlay)
            << press;
    }
}

TEST(PageSettle, APressThatShowsOrAnotherTargetStartsTheCountAgain) {
    const Colour ink = Colour::fromRgb(250, 250, 250);
    PageSettler settler;
    std::uint32_t t = 0;
    settler.judge(pageAt(t));
    t += kSettleQuietMs;
    ASSERT_EQ(settler.judge(pageAt(t)), SettleVerdict::Act);
    auto pressUnseen = [&](const std::string& target) {
        settler.pressing(target, t, t);
        t += kPressShowMs + kSettleQuietMs;
        return settler.judge(pageAt(t));
    };
    EXPECT_EQ(pressUnseen("a"), SettleVerdict::Act);
    EXPECT_EQ(pressUnseen("a"), SettleVerdict::Act);
    EXPECT_EQ(pressUnseen("b"), SettleVerdict::Act);
    EXPECT_EQ(settler.pressesWithoutChange(), 1);
    EXPECT_EQ(pressUnseen("b"), SettleVerdict::Act);
    // This press shows: the page changes and settles again.
    settler.pressing("b", t, t);
    PageLook changed = pageAt(t + kSettleIntervalMs);
    paint(changed, kLabelA, ink);
    changed.labels[0].second = 9;
    EXPECT_EQ(settler.judge(changed), SettleVerdict::Wait);
    changed.tick = t + kSettleIntervalMs + kSettleQuietMs;
    EXPECT_EQ(settler.judge(changed), SettleVerdict::Act);
    EXPECT_EQ(settler.pressesWithoutChange(), 0);
}

// Presses that changed nothing count per target until a press changes
// something, so that two useless presses taking turns (a move's source and
// its target, both refused) stop play as one pressed in a row does. "+" is a
// press that showed.
TEST(PageSettle, UselessPressesCountPerTargetUntilAPressShows) {
    struct Case {
        const char* name;
        std::vector<std::string> presses;
        SettleVerdict last;
    };
    const std::vector<Case> cases = {
        {"one target three times", {"a", "a", "a"}, SettleVerdict::StopPlay},
        {"two targets taking turns", {"from", "to", "from", "to", "from"}, SettleVerdict::StopPlay},
        {"three targets once each", {"a", "b", "c"}, SettleVerdict::Act},
        {"a press that showed between", {"a", "b", "a", "+", "a", "b"}, SettleVerdict::Act},
    };
    const Colour ink = Colour::fromRgb(250, 250, 250);
    for (const Case& c : cases) {
        PageSettler settler;
        std::uint32_t t = 0;
        PageLook page = pageAt(t);
        settler.judge(page);
        t += kSettleQuietMs;
        page.tick = t;
        ASSERT_EQ(settler.judge(page), SettleVerdict::Act) << c.name;
        SettleVerdict v = SettleVerdict::Act;
        for (const std::string& target : c.presses) {
            settler.pressing(target, t, t);
            if (target == "+") {
                paint(page, Rect{12, 12, 14, 14}, ink);
                ++page.labels[0].second;
                page.tick = t + kSettleIntervalMs;
                EXPECT_EQ(settler.judge(page), SettleVerdict::Wait) << c.name;
                t += kSettleIntervalMs + kSettleQuietMs;
            } else {
                t += kPressShowMs + kSettleQuietMs;
            }
            page.tick = t;
            v = settler.judge(page);
        }
        EXPECT_EQ(v, c.last) << c.name;
    }
}

// After a press the page is looked at every interval from the press on, and
// acted on once it held still and the play step is over; only the wait
// beyond the step counts as the page's.
TEST(PageSettle, AfterAPressActsAtThePlayPaceAndCountsOnlyTheWaitBeyondIt) {
    struct Case {
        const char* name;
        std::uint32_t step;   // the play step after the press
        std::uint32_t shows;  // when the press shows, after it
        std::uint32_t act;    // the look acted on, after the press
        std::uint32_t wait;   // the wait counted
    };
    const std::vector<Case> cases = {
        {"shows at once, long step", 602, 50, 602, 0},
        // A look comes at the step's end (301), the next 100 ms after it.
        {"shows at once, short step", 301, 50, 401, 100},
        {"shows late, short step", 301, 350, 701, 400},
        {"shows after the step", 602, 650, 1002, 400},
    };
    const Colour ink = Colour::fromRgb(250, 250, 250);
    for (const Case& c : cases) {
        PageSettler settler;
        PageLook page = pageAt(0);
        settler.judge(page);
        page.tick = kSettleQuietMs;
        ASSERT_EQ(settler.judge(page), SettleVerdict::Act) << c.name;
        const std::uint32_t press = page.tick;
        settler.pressing("x", press, press + c.step);
        std::uint32_t acted = 0;
        for (std::uint32_t t = press + kSettleIntervalMs; acted == 0 && t < press + 3000;) {
            if (t - press >= c.shows && page.labels[0].second == 3) {
                paint(page, Rect{12, 12, 14, 14}, ink);
                page.labels[0].second = 4;
            }
            page.tick = t;
            if (settler.judge(page) == SettleVerdict::Act) acted = t - press;
            t += settler.nextLookInMs(t);
        }
        EXPECT_EQ(acted, c.act) << c.name;
        EXPECT_EQ(settler.lastWaitMs(), c.wait) << c.name;
    }
}

// A deploy press whose effect the rules fix: the page that reads exactly that
// effect is acted on once two looks one interval apart agree, any other page
// only after the whole quiet. Own territory 1 (3 armies) is pressed; the
// rules bring at least 3 armies a turn with two territories.
TEST(PageSettle, AKnownDeployEffectShownOverTwoLooksIsActedOnWithoutTheQuiet) {
    const Colour ink = Colour::fromRgb(250, 250, 250);
    struct Case {
        const char* what;
        bool turnSeen;  // an own attack phase was acted on before
        int placed;     // armies placed this turn before the press
        int armyOn;     // the territory the press was told to place on
        std::function<void(PageLook& first, PageLook& second)> change;
        SettleVerdict verdict;  // of the second look, one interval after the first
    };
    const auto nothing = [](PageLook&, PageLook&) {};
    const Case cases[] = {
        {"the effect shown", true, 0, 1, nothing, SettleVerdict::Act},
        {"the effect shown, one army placed before", true, 1, 1, nothing, SettleVerdict::Act},
        {"the effect and another label changed", true, 0, 1,
         [](PageLook& a, PageLook& b) {
             a.labels[1].second = 6;
             b.labels[1].second = 6;
         },
         SettleVerdict::Wait},
        {"the effect and the phase moved on", true, 0, 1,
         [](PageLook& a, PageLook& b) {
             a.phase = 2;
             b.phase = 2;
         },
         SettleVerdict::Wait},
        {"the effect and a button appeared", true, 0, 1,
         [](PageLook& a, PageLook& b) {
             a.flags.mark(AttackPhaseButton);
             b.flags.mark(AttackPhaseButton);
         },
         SettleVerdict::Wait},
        {"the effect, the second look's pixels differ", true, 0, 1,
         [&](PageLook&, PageLook& b) { paint(b, kLabelB, ink); }, SettleVerdict::Wait},
        {"two armies more", true, 0, 1,
         [](PageLook& a, PageLook& b) {
             a.labels[0].second = 5;
             b.labels[0].second = 5;
         },
         SettleVerdict::Wait},
        {"a press with no known effect", true, 0, 0, nothing, SettleVerdict::Wait},
        {"the press may be the turn's last army", true, 2, 1, nothing, SettleVerdict::Wait},
        {"no own turn since the game began", false, 0, 1, nothing, SettleVerdict::Wait},
    };
    for (const Case& c : cases) {
        PageSettler settler;
        PageLook page = pageAt(0);
        page.boardShown = true;
        std::uint32_t t = 0;
        const auto actOn = [&](const PageLook& look) {
            PageLook l = look;
            l.tick = t;
            settler.judge(l);
            t += kSettleQuietMs;
            l.tick = t;
            EXPECT_EQ(settler.judge(l), SettleVerdict::Act) << c.what;
            t += kSettleIntervalMs;
        };
        if (c.turnSeen) actOn(page);  // phase 2: an attack phase
        page.phase = 1;
        actOn(page);
        if (c.placed > 0) {
            page.labels[0].second += c.placed;
            paint(page, Rect{12, 12, 13, 13}, Colour::fromRgb(0, 0, c.placed));
            actOn(page);
        }
        t -= kSettleIntervalMs;
        settler.pressing("25 ", t, t, {.armyOn = c.armyOn});
        PageLook first = page;
        paint(first, kLabelA, ink);
        ++first.labels[0].second;
        PageLook second = first;
        c.change(first, second);
        first.tick = t + kSettleIntervalMs;
        second.tick = t + 2 * kSettleIntervalMs;
        EXPECT_EQ(settler.judge(first), SettleVerdict::Wait) << c.what;
        EXPECT_EQ(settler.judge(second), c.verdict) << c.what;
        EXPECT_EQ(settler.earlyActs(), c.verdict == SettleVerdict::Act ? 1 : 0) << c.what;
        // Whatever it shows, a page that holds still the whole quiet is acted on.
        second.tick += kSettleQuietMs;
        if (c.verdict == SettleVerdict::Wait) {
            EXPECT_EQ(settler.judge(second), SettleVerdict::Act) << c.what;
        }
    }
}

}  // namespace
}  // namespace ardwyn
