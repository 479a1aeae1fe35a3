// The simulated game's answer to a press: the site's pages and pop-ups, the
// board's territories and phase button, the conquest panel's choices.
#include <algorithm>
#include <optional>

#include "board/label_geometry.h"
#include "sim/sim_game.h"

namespace ardwyn::sim {

namespace {

namespace lg = label_geometry;

bool inside(const std::optional<Rect>& r, Point p) {
    return r && r->contains(p);
}

Rect offset(const Rect& r, Point by) {
    return Rect{r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
}

}  // namespace

int territoryAt(Point anchor, Point p) {
    int best = 0;
    long long bestDistance = 0;
    for (int n = 1; n <= kTerritoryCount; ++n) {
        const Rect box = lg::labelBox(anchor, n);
        const Rect reach{box.left - kTerritoryReach, box.top - kTerritoryReach,
                         box.right + kTerritoryReach, box.bottom + kTerritoryReach};
        if (!reach.contains(p)) continue;
        const long long dx = p.x - (box.left + box.right) / 2;
        const long long dy = p.y - (box.top + box.bottom) / 2;
        const long long d = dx * dx + dy * dy;
        if (best == 0 || d < bestDistance) {
            best = n;
            bestDistance = d;
        }
    }
    return best;
}

void SimGame::click(Point p) {
    update();
    // Between two passes the browser may be moved or covered; never during
    // a capture, which would tear it.
    disturbWindow();
    ++pageClicks_;
    const Scenario before = scenario_;
    const rules::Territories territoriesBefore = game_.territories();
    const rules::Stage stageBefore = game_.stage();
    const int selectedBefore = selected_;
    const PageLayout layout = layoutPage(scenario_);
    if (conquestPanel_ && scenario_.screen == ScreenKind::Panel && !site_.modalPopUp(scenario_)) {
        // The count of armies to move in is the game's own question.
        clickConquestPanel(p, layout);
    } else if (site_.click(p, scenario_, layout, options_.realism.drawnClickAreas)) {
        if (!(scenario_ == before)) redraw();
    } else if (stage_ == GameStage::Playing && showsBoard(scenario_.screen)) {
        clickBoard(p, layout);
    }
    const bool changed = !(scenario_ == before) || selected_ != selectedBefore ||
                         game_.territories() != territoriesBefore || game_.stage() != stageBefore;
    if (!changed) ++refusedClicks_;
}

void SimGame::clickBoard(Point p, const PageLayout& layout) {
    const rules::Territories before = game_.territories();
    const rules::Stage stageBefore = game_.stage();
    const int selectedBefore = selected_;
    const int turnBefore = game_.turn();
    if (usersMove()) {
        const rules::Stage stage = game_.stage();
        const int n = territoryAt(scenario_.anchor, p);
        if (inside(
                clickArea(layout.phaseButton, layout.phaseFace, options_.realism.drawnClickAreas),
                p)) {
            if (stage == rules::Stage::Attack) {
                game_.endAttack();
            } else if (stage == rules::Stage::Fortify) {
                game_.endTurn();
            }
        } else if (n == 0) {
            // Off every label: nothing.
        } else if (stage == rules::Stage::Setup || stage == rules::Stage::Reinforce) {
            game_.place(n);
        } else if (stage == rules::Stage::Attack && selected_ != 0 && !isOwn(n)) {
            attack(selected_, n);
        } else if (stage == rules::Stage::Fortify && selected_ != 0 && n != selected_ && isOwn(n) &&
                   rules::connectedThroughOwn(game_.territories(), selected_, n)) {
            game_.fortify(selected_, n, game_.armies(selected_) - 1);
        } else if ((stage == rules::Stage::Attack || stage == rules::Stage::Fortify) && isOwn(n) &&
                   game_.armies(n) >= 2) {
            selected_ = n;
        }
    }
    const bool changed = game_.territories() != before || game_.stage() != stageBefore ||
                         selected_ != selectedBefore || game_.turn() != turnBefore;
    if (!changed) return;
    if (stageBefore != rules::Stage::Setup && game_.turn() != turnBefore) ++turn_;
    afterRulesChanged();
}

void SimGame::attack(int from, int to) {
    const std::optional<rules::Battle> battle = game_.attack(from, to);
    if (!battle) return;
    battleFrom_ = from;
    battleTo_ = to;
    if (!battle->conquered) return;
    ++conquered_;
    selected_ = 0;
}

void SimGame::clickConquestPanel(Point p, const PageLayout& layout) {
    if (!game_.conquest() || !layout.panelCorner) return;
    const rules::Conquest c = *game_.conquest();
    const Point corner = *layout.panelCorner;
    int count = 0;
    if (scenario_.panel.stepper) {
        if (offset(kLowerTanButton, corner).contains(p)) count = c.least;
        if (offset(kUpperTanButton, corner).contains(p)) count = c.most;
    }
    for (std::size_t i = 0; i < layout.markerFields.size(); ++i) {
        if (layout.markerFields[i].contains(p)) count = c.least + static_cast<int>(i);
    }
    if (count == 0 || !game_.occupy(count)) return;
    afterRulesChanged();
}

void SimGame::tradeUsersCards() {
    if (!usersMove() || game_.stage() != rules::Stage::Reinforce) return;
    while (const auto set =
               rules::findSet(game_.player(userSeat_).cards, game_.territoryList(userSeat_))) {
        if (!game_.trade(*set)) break;
    }
}

void SimGame::afterRulesChanged() {
    if (game_.current() != userSeat_ || game_.stage() != rules::Stage::Attack) {
        if (game_.stage() != rules::Stage::Fortify || game_.current() != userSeat_) selected_ = 0;
    }
    if (selected_ != 0 && (!isOwn(selected_) || game_.armies(selected_) < 2)) selected_ = 0;
    tradeUsersCards();
    checkOver();
    showState();
}

void SimGame::checkOver() {
    if (stage_ != GameStage::Playing) return;
    GameResult result = GameResult::Playing;
    if (game_.winner() == userSeat_) {
        result = GameResult::Won;
    } else if (!game_.player(userSeat_).alive || game_.winner() >= 0) {
        result = GameResult::Lost;
    } else if (game_.stalled()) {
        result = GameResult::Stalled;
    } else if (options_.maxTurns > 0 && turn_ > options_.maxTurns) {
        result = GameResult::TurnLimit;
    }
    if (result == GameResult::Playing) return;
    result_ = result;
    stage_ = GameStage::Over;
    selected_ = 0;
    conquestPanel_ = false;
    syncTerritories();
    // The site shows the game-end panel with the score, and Play Again.
    site_.gameEnded(scenario_);
}

}  // namespace ardwyn::sim
