#include "app/mainjob/click_check.h"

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

// What the engine's choice makes of a press: one of its move points (entry
// 0 or 1), else the first flagged element whose rectangle holds it, else
// nothing.
struct PressTarget {
    int moveEntry = -1;
    int element = -1;
};

PressTarget targetOf(const GameScreen& screen, const ElementFlags& lastFlags, Point windowPoint) {
    for (int entry = 0; entry < 2; ++entry) {
        const Point chosen = movePoint(entry);
        if (!chosen.isNone() && near(windowPoint, chosen)) return {entry, -1};
    }
    for (int e = 0; e <= FortifyPhaseButton; ++e) {
        if (!lastFlags.seen(static_cast<Element>(e))) continue;
        if (screen.elementRects[static_cast<std::size_t>(e)].contains(windowPoint)) return {-1, e};
    }
    return {};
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
    const PressTarget target = targetOf(screen, lastFlags, windowPoint);
    if (target.moveEntry >= 0) {
        return checkMoveClick(screen, shown, layout, windowPoint, movePoint(target.moveEntry));
    }
    if (target.element >= 0) {
        const std::optional<Rect> button = elementTarget(target.element, layout);
        const Point page = sim::SimBrowser::windowToPage(windowPoint);
        if (button && button->contains(page)) return std::nullopt;
        return "a click on element " + std::to_string(target.element) + at(windowPoint) +
               " missed its button on the page";
    }
    return "a press" + at(windowPoint) + " that the engine did not choose";
}

std::string pressAim(const GameScreen& screen, const ElementFlags& lastFlags,
                     const sim::Scenario& shown, Point windowPoint) {
    const PressTarget target = targetOf(screen, lastFlags, windowPoint);
    if (target.moveEntry >= 0) {
        if (sim::showsPanel(shown.screen)) return "panel marker";
        switch (shown.phase) {
            case kPhaseDeploy:
                return "deploy";
            case kPhaseAttack:
                return target.moveEntry == 0 ? "attack from" : "attack to";
            case kPhaseFortify:
                return target.moveEntry == 0 ? "fortify from" : "fortify to";
            default:
                return "move point off the phases";
        }
    }
    if (target.element == AttackPhaseButton) return "end attack";
    if (target.element == FortifyPhaseButton) return "end fortify";
    if (target.element >= 0) return "site button";
    return "other";
}

}  // namespace ardwyn
