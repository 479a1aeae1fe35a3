#include "app/headless/click_check.h"

#include <cstdlib>
#include <sstream>

#include "board/board_state.h"
#include "board/label_geometry.h"
#include "sim/page_layout.h"
#include "sim/sim_browser.h"
#include "sim/sim_game.h"

namespace ardwyn {

namespace {

namespace lg = label_geometry;

// The executor clicks a move point anywhere in a 7 x 7 square around it.
constexpr int kMoveReach = 3;

bool near(Point a, Point b) {
    return std::abs(a.x - b.x) <= kMoveReach && std::abs(a.y - b.y) <= kMoveReach;
}

// What a press on element `e` must hit on the page (page coordinates).
std::optional<Rect> elementTarget(int e, const sim::PageLayout& layout) {
    auto box = [](const std::optional<sim::DialogButtonPlace>& b) -> std::optional<Rect> {
        if (!b) return std::nullopt;
        return b->box;
    };
    switch (e) {
        case PlayButton:
        case LargeYellowButton:
        case SeaGreenPatch:
        case SmallYellowButton:
            return layout.actionButton;
        case GameEndButton:
            return layout.actionButton ? layout.actionButton : layout.panelBox;
        case NoButton:
            return box(layout.no);
        case YesButton:
            return box(layout.yes);
        case PlayAgainButton:
            return box(layout.playAgain);
        case StartGameButton:
            return box(layout.startGame);
        case SmallGreenButton:
            return layout.smallGreenButton;
        case AttackPhaseButton:
        case FortifyPhaseButton:
            return layout.phaseButton;
        default:  // the panel's colour buttons and stepper parts
            return layout.panelBox;
    }
}

std::string at(Point p) {
    std::ostringstream text;
    text << " at (" << p.x << ", " << p.y << ')';
    return text.str();
}

std::optional<std::string> checkMoveClick(const GameScreen& screen, const sim::Scenario& shown,
                                          const sim::PageLayout& layout, Point windowPoint,
                                          Point chosen) {
    const Point page = sim::SimBrowser::windowToPage(windowPoint);
    if (sim::showsPanel(shown.screen)) {
        for (const Rect& field : layout.markerFields) {
            if (field.contains(page)) return std::nullopt;
        }
        return "a marker click" + at(windowPoint) + " missed every marker field";
    }
    const int hit = sim::territoryAt(shown.anchor, page);
    int meant = 0;
    for (int n = 1; n <= kTerritoryCount; ++n) {
        if (lg::clickPoint(screen.anchor, n) == chosen) meant = n;
    }
    if (hit == 0) return "a move click" + at(windowPoint) + " hit no territory";
    if (hit != meant) {
        return "a move click" + at(windowPoint) + " hit territory " + std::to_string(hit) +
               ", the engine chose " + std::to_string(meant);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> checkClick(const GameScreen& screen, const ElementFlags& lastFlags,
                                      const sim::Scenario& shown, Point windowPoint, bool onPage) {
    if (!onPage) return "a press" + at(windowPoint) + " outside the game's page";
    const sim::PageLayout layout = sim::layoutPage(shown);
    for (int entry = 0; entry < 2; ++entry) {
        const Point chosen = movePoint(entry);
        if (!chosen.isNone() && near(windowPoint, chosen)) {
            return checkMoveClick(screen, shown, layout, windowPoint, chosen);
        }
    }
    for (int e = 0; e <= FortifyPhaseButton; ++e) {
        const auto i = static_cast<std::size_t>(e);
        if (!lastFlags.seen(static_cast<Element>(e))) continue;
        if (!screen.elementRects[i].contains(windowPoint)) continue;
        const std::optional<Rect> target = elementTarget(e, layout);
        const Point page = sim::SimBrowser::windowToPage(windowPoint);
        if (target && target->contains(page)) return std::nullopt;
        return "a click on element " + std::to_string(e) + at(windowPoint) +
               " missed its button on the page";
    }
    return "a press" + at(windowPoint) + " that the engine did not choose";
}

std::string pressAim(const GameScreen& screen, const ElementFlags& lastFlags,
                     const sim::Scenario& shown, Point windowPoint) {
    for (int entry = 0; entry < 2; ++entry) {
        const Point chosen = movePoint(entry);
        if (chosen.isNone() || !near(windowPoint, chosen)) continue;
        if (sim::showsPanel(shown.screen)) return "panel marker";
        switch (shown.phase) {
            case kPhaseDeploy:
                return "deploy";
            case kPhaseAttack:
                return entry == 0 ? "attack from" : "attack to";
            case kPhaseFortify:
                return entry == 0 ? "fortify from" : "fortify to";
            default:
                return "move point off the phases";
        }
    }
    for (int e = 0; e <= FortifyPhaseButton; ++e) {
        if (!lastFlags.seen(static_cast<Element>(e))) continue;
        if (!screen.elementRects[static_cast<std::size_t>(e)].contains(windowPoint)) continue;
        if (e == AttackPhaseButton) return "end attack";
        if (e == FortifyPhaseButton) return "end fortify";
        return "site button";
    }
    return "other";
}

}  // namespace ardwyn
