#include "sim/sim_game.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "board/label_geometry.h"
#include "sim/game_renderer.h"

namespace ardwyn::sim {

namespace {

namespace lg = label_geometry;

constexpr int kPlayers = 5;
constexpr int kMinReinforcements = 3;
constexpr int kOpponentReinforcements = 2;

bool adjacent(int a, int b) {
    const auto row = neighbourRow(a);
    return std::find(row.begin(), row.end(), b) != row.end();
}

bool inside(const std::optional<Rect>& r, Point p) {
    return r && r->contains(p);
}

bool inside(const std::optional<DialogButtonPlace>& b, Point p) {
    return b && b->box.contains(p);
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

SimGame::SimGame(SimDesktop& desktop, const SimGameOptions& options)
    : browser_(desktop, options.browser), options_(options), dice_(options.seed) {
    browser_.setPageClickCallback([this](Point p) { click(p); });
    browser_.setPageResizedCallback([this](Size size) {
        scenario_.pageSize = size;
        redraw();
    });
    newGame();
}

const TerritoryLook& SimGame::territory(int n) const {
    static const TerritoryLook none{};
    if (n < 1 || n > kTerritoryCount) return none;
    return scenario_.territories[static_cast<std::size_t>(n - 1)];
}

int SimGame::ownedBy(PlayerColour colour) const {
    return static_cast<int>(std::count_if(
        scenario_.territories.begin(), scenario_.territories.end(),
        [colour](const TerritoryLook& t) { return t.owner == static_cast<int>(colour); }));
}

bool SimGame::isOwn(int n) const {
    return territory(n).owner == static_cast<int>(options_.userColour);
}

void SimGame::newGame() {
    dice_.seed(options_.seed + static_cast<std::uint32_t>(gamesDealt_));
    ++gamesDealt_;
    std::array<int, kTerritoryCount> order{};
    std::iota(order.begin(), order.end(), 1);
    std::shuffle(order.begin(), order.end(), dice_);
    const int firstColour = static_cast<int>(dice_() % kPlayers);
    Scenario s = defaultScenario(ScreenKind::Board);
    s.pageSize = browser_.pageSize();
    for (std::size_t i = 0; i < order.size(); ++i) {
        TerritoryLook& t = s.territories[static_cast<std::size_t>(order[i] - 1)];
        t.owner = 1 + (firstColour + static_cast<int>(i)) % kPlayers;
        t.armies = 1 + static_cast<int>(dice_() % 3);
    }
    s.colour = options_.userColour;
    scenario_ = s;
    stage_ = GameStage::Playing;
    turn_ = 1;
    selected_ = 0;
    conquered_ = 0;
    setPhase(1, std::max(kMinReinforcements, ownedBy(options_.userColour) / 3));
}

void SimGame::setBoard(const std::array<TerritoryLook, kTerritoryCount>& board) {
    scenario_.territories = board;
    redraw();
}

void SimGame::setPhase(int phase, int reinforcements) {
    scenario_.phase = phase;
    reinforcements_ = reinforcements;
    selected_ = 0;
    redraw();
}

void SimGame::showDialog(const DialogButtons& buttons) {
    scenario_.buttons = buttons;
    redraw();
}

void SimGame::showPanel(std::vector<Point> markers, const PanelParts& parts) {
    scenario_.screen = ScreenKind::Panel;
    scenario_.anchor = defaultAnchor(ScreenKind::Panel);
    scenario_.markers = std::move(markers);
    scenario_.panel = parts;
    redraw();
}

void SimGame::showLobby(ScreenKind kind) {
    if (showsBoard(kind)) return;
    scenario_.screen = kind;
    scenario_.anchor = defaultAnchor(kind);
    scenario_.buttons = DialogButtons{};
    stage_ = GameStage::Lobby;
    redraw();
}

void SimGame::click(Point p) {
    const PageLayout layout = layoutPage(scenario_);
    if (scenario_.buttons.any() && showsBoard(scenario_.screen)) {
        clickDialog(p, layout);
        return;
    }
    switch (scenario_.screen) {
        case ScreenKind::Board:
        case ScreenKind::Dialogs:
            if (stage_ == GameStage::Playing) clickBoard(p, layout);
            return;
        case ScreenKind::Panel:
            if (inside(layout.panelBox, p)) {
                scenario_.screen = ScreenKind::Board;
                scenario_.markers.clear();
                redraw();
            }
            return;
        case ScreenKind::GameEnd:
            if (inside(layout.actionButton, p)) showLobby(ScreenKind::Play);
            return;
        default:
            if (inside(layout.actionButton, p)) newGame();
            return;
    }
}

void SimGame::clickDialog(Point p, const PageLayout& layout) {
    DialogButtons& b = scenario_.buttons;
    if (inside(layout.yes, p) || inside(layout.no, p)) {
        b.yes = false;
        b.no = false;
    } else if (inside(layout.startGame, p)) {
        b.startGame = false;
    } else if (inside(layout.playAgain, p)) {
        b.playAgain = false;
        if (stage_ == GameStage::Over) {
            newGame();
            return;
        }
    } else {
        return;
    }
    redraw();
}

void SimGame::clickBoard(Point p, const PageLayout& layout) {
    const int phase = scenario_.phase;
    if (inside(layout.phaseButton, p)) {
        if (phase == 2) {
            setPhase(3);
        } else if (phase == 3) {
            endTurn();
        }
        return;
    }
    const int n = territoryAt(scenario_.anchor, p);
    if (n == 0) return;
    if (phase == 1) {
        if (!isOwn(n) || reinforcements_ <= 0) return;
        ++at(n).armies;
        if (--reinforcements_ == 0) {
            setPhase(2);
        } else {
            redraw();
        }
        return;
    }
    if (phase != 2 && phase != 3) return;
    if (selected_ != 0 && phase == 2 && !isOwn(n) && adjacent(selected_, n)) {
        attack(selected_, n);
        return;
    }
    if (selected_ != 0 && phase == 3 && n != selected_ && isOwn(n) && connected(selected_, n)) {
        fortify(selected_, n);
        return;
    }
    selected_ = isOwn(n) && territory(n).armies >= 2 ? n : 0;
}

void SimGame::attack(int from, int to) {
    TerritoryLook& a = at(from);
    TerritoryLook& d = at(to);
    while (a.armies > 1 && d.armies > 0) {
        const unsigned attackRoll = dice_() % 6;
        const unsigned defenceRoll = dice_() % 6;
        if (attackRoll > defenceRoll) {
            --d.armies;
        } else {
            --a.armies;
        }
    }
    if (d.armies == 0) {
        d.owner = static_cast<int>(options_.userColour);
        d.armies = a.armies - 1;
        a.armies = 1;
        ++conquered_;
    }
    selected_ = 0;
    checkOver();
    redraw();
}

bool SimGame::connected(int from, int to) const {
    // Armies march through the user's own territories only.
    std::array<bool, kTerritoryCount + 1> seen{};
    std::vector<int> open{from};
    seen[static_cast<std::size_t>(from)] = true;
    while (!open.empty()) {
        const int t = open.back();
        open.pop_back();
        if (t == to) return true;
        for (int m : neighbourRow(t)) {
            if (!seen[static_cast<std::size_t>(m)] && isOwn(m)) {
                seen[static_cast<std::size_t>(m)] = true;
                open.push_back(m);
            }
        }
    }
    return false;
}

void SimGame::fortify(int from, int to) {
    at(to).armies += at(from).armies - 1;
    at(from).armies = 1;
    endTurn();
}

void SimGame::endTurn() {
    for (int colour = 1; colour <= kPlayers; ++colour) {
        if (colour == static_cast<int>(options_.userColour)) continue;
        for (int n = 1; n <= kTerritoryCount; ++n) {
            if (at(n).owner == colour) {
                at(n).armies += kOpponentReinforcements;
                break;
            }
        }
    }
    ++turn_;
    checkOver();
    if (stage_ == GameStage::Playing) {
        setPhase(1, std::max(kMinReinforcements, ownedBy(options_.userColour) / 3));
    } else {
        redraw();
    }
}

void SimGame::checkOver() {
    const int owned = ownedBy(options_.userColour);
    if (owned != kTerritoryCount && owned != 0 && turn_ <= options_.maxTurns) return;
    stage_ = GameStage::Over;
    selected_ = 0;
    scenario_.screen = ScreenKind::GameEnd;
    scenario_.anchor = defaultAnchor(ScreenKind::GameEnd);
    scenario_.panel = PanelParts{false, false, true};
    scenario_.markers.clear();
    scenario_.score = owned * 100 + conquered_ * 10;
    scenario_.buttons = DialogButtons{};
    scenario_.buttons.playAgain = true;
}

void SimGame::redraw() {
    browser_.showPage(renderPage(scenario_));
}

}  // namespace ardwyn::sim
