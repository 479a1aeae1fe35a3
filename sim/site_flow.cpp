#include "sim/site_flow.h"

#include <algorithm>

namespace ardwyn::sim {

namespace {

bool hits(const std::optional<Rect>& r, Point p) {
    return r && r->contains(p);
}

bool hits(const std::optional<DialogButtonPlace>& b, Point p) {
    return b && b->box.contains(p);
}

ScreenKind screenOf(SitePage page) {
    switch (page) {
        case SitePage::NewTheme:
            return ScreenKind::Teal;
        case SitePage::Lobby:
            return ScreenKind::Play;
        case SitePage::RoomList:
            return ScreenKind::BlueFrame;
        case SitePage::Table:
            return ScreenKind::SmallYellow;
        case SitePage::ColourChoice:
            return ScreenKind::Panel;
        case SitePage::GameOverPage:
            return ScreenKind::Yellow;
        case SitePage::Game:
            break;
    }
    return ScreenKind::Board;
}

}  // namespace

std::vector<int> seatColours(const Seating& seating) {
    const int players = std::clamp(seating.players, rules::kMinPlayers, rules::kMaxPlayers);
    const int user = static_cast<int>(seating.userColour);
    std::vector<int> others;
    for (int c = 1; c <= 5; ++c) {
        if (c != user) others.push_back(c);
    }
    others.push_back(0);
    std::vector<int> colours;
    const int userSeat = std::clamp(seating.userSeat, 0, players - 1);
    std::size_t next = 0;
    for (int seat = 0; seat < players; ++seat) {
        colours.push_back(seat == userSeat ? user : others[next++]);
    }
    return colours;
}

SiteOptions SiteOptions::fullSite() {
    SiteOptions o;
    o.start = SitePage::NewTheme;
    o.colourChoice = true;
    o.randomUserSeat = true;
    o.missingPlayerPercent = 30;
    o.joiningPlayerPercent = 8;
    o.smallGreenPercent = 10;
    o.playAgainPercent = 50;
    return o;
}

SiteFlow::SiteFlow(TableGame& table, const SiteOptions& options, std::uint32_t seed,
                   const Seating& seating)
    : table_(table), options_(options), random_(seed ^ 0x5172e5u), seating_(seating) {}

bool SiteFlow::roll(int percent) {
    return static_cast<int>(random_() % 100u) < percent;
}

bool SiteFlow::modalPopUp(const Scenario& s) const {
    return s.buttons.any() && showsBoard(s.screen);
}

void SiteFlow::showPage(SitePage page, Scenario& s) {
    page_ = page;
    if (page == SitePage::Game) return;
    s.screen = screenOf(page);
    s.anchor = defaultAnchor(s.screen);
    s.buttons = DialogButtons{};
    s.smallGreenButton = false;
    s.markers.clear();
    if (page == SitePage::ColourChoice) {
        // The colour choice uses the panel's colour row over the board.
        s.panel = PanelParts{true, false, false};
        ++events_.colourChoices;
    }
    if (page == SitePage::Lobby) ++events_.lobbyVisits;
}

void SiteFlow::dealFromTable(Scenario& s) {
    seating_.players =
        std::clamp(seating_.players + joinersWaiting_, rules::kMinPlayers, rules::kMaxPlayers);
    joinersWaiting_ = 0;
    seating_.userSeat = options_.randomUserSeat
                            ? static_cast<int>(random_() % static_cast<unsigned>(seating_.players))
                            : 0;
    page_ = SitePage::Game;
    s.screen = ScreenKind::Board;
    table_.startGame(seating_);
}

void SiteFlow::gameDealt(Scenario& s, std::uint32_t now) {
    page_ = SitePage::Game;
    missingPlayerBackAt_.reset();
    ++events_.gamesStarted;
    if (roll(options_.missingPlayerPercent)) {
        s.buttons.startGame = true;
        missingPlayerBackAt_ = now + options_.missingPlayerWaitMs;
        ++events_.missingPlayers;
    }
}

void SiteFlow::turnStarted(Scenario& s) {
    if (roll(options_.joiningPlayerPercent)) {
        s.buttons.yes = true;
        s.buttons.no = true;
        ++events_.joinRequests;
    }
    if (!s.smallGreenButton && roll(options_.smallGreenPercent)) {
        s.smallGreenButton = true;
        ++events_.smallGreenShown;
    }
}

void SiteFlow::gameEnded(Scenario& s) {
    page_ = SitePage::Game;
    missingPlayerBackAt_.reset();
    ++events_.gameEnds;
    s.screen = ScreenKind::GameEnd;
    s.anchor = defaultAnchor(ScreenKind::GameEnd);
    s.panel = PanelParts{false, false, true};
    s.markers.clear();
    s.score = table_.score();
    s.smallGreenButton = false;
    s.buttons = DialogButtons{};
    s.buttons.playAgain = roll(options_.playAgainPercent);
}

void SiteFlow::answerColour(PlayerColour colour, Scenario& s) {
    seating_.userColour = colour;
    s.panel = PanelParts{};
    dealFromTable(s);
}

bool SiteFlow::clickPopUp(Point p, Scenario& s, const PageLayout& layout) {
    DialogButtons& b = s.buttons;
    if (hits(layout.yes, p)) {
        b.yes = b.no = false;
        ++events_.joinsAccepted;
        // The player takes a seat in the next game dealt at this table.
        if (seating_.players + joinersWaiting_ < rules::kMaxPlayers) ++joinersWaiting_;
    } else if (hits(layout.no, p)) {
        b.yes = b.no = false;
        ++events_.joinsRefused;
    } else if (hits(layout.startGame, p)) {
        b.startGame = false;
        missingPlayerBackAt_.reset();
        ++events_.robotsStarted;
    } else if (hits(layout.playAgain, p)) {
        b.playAgain = false;
        if (table_.gameOver()) {
            ++events_.playAgainTaken;
            s.panel = PanelParts{};
            dealFromTable(s);
        }
    } else {
        return false;
    }
    return true;
}

bool SiteFlow::click(Point p, Scenario& s, const PageLayout& layout, bool drawnAreas) {
    if (modalPopUp(s)) {
        clickPopUp(p, s, layout);
        return true;  // the board waits behind a pop-up
    }
    const auto action = clickArea(layout.actionButton, layout.actionFace, drawnAreas);
    switch (s.screen) {
        case ScreenKind::Teal:
            if (hits(action, p)) {
                ++events_.newThemeAnswered;
                showPage(SitePage::Lobby, s);
            }
            return true;
        case ScreenKind::Play:
            if (hits(action, p)) showPage(SitePage::RoomList, s);
            return true;
        case ScreenKind::BlueFrame:
            if (hits(action, p)) showPage(SitePage::Table, s);
            return true;
        case ScreenKind::SmallYellow:
            if (hits(action, p)) {
                if (options_.colourChoice) {
                    showPage(SitePage::ColourChoice, s);
                } else {
                    dealFromTable(s);
                }
            }
            return true;
        case ScreenKind::Yellow:
            if (hits(action, p)) showPage(SitePage::Lobby, s);
            return true;
        case ScreenKind::GameEnd:
            if (hits(action, p)) {
                ++events_.gameEndButtonTaken;
                table_.leaveGame();
                showPage(SitePage::GameOverPage, s);
            }
            return true;
        case ScreenKind::Panel:
            if (page_ == SitePage::ColourChoice) {
                for (const ColourButtonPlace& c : layout.colourButtons) {
                    if ((drawnAreas ? c.face : c.reach).contains(p)) {
                        answerColour(c.colour, s);
                        return true;
                    }
                }
                return true;
            }
            // Any other panel closes on a press inside it.
            if (hits(layout.panelBox, p)) {
                s.screen = ScreenKind::Board;
                s.markers.clear();
            }
            return true;
        default:
            break;
    }
    if (hits(clickArea(layout.smallGreenButton, layout.smallGreenFace, drawnAreas), p)) {
        s.smallGreenButton = false;
        ++events_.smallGreenClicked;
        return true;
    }
    return false;
}

bool SiteFlow::advance(Scenario& s, std::uint32_t now) {
    bool changed = false;
    // The clock wraps like the real tick counter.
    auto due = [now](std::uint32_t at) { return static_cast<std::int32_t>(now - at) >= 0; };
    if (missingPlayerBackAt_ && due(*missingPlayerBackAt_)) {
        missingPlayerBackAt_.reset();
        if (s.buttons.startGame) {
            s.buttons.startGame = false;
            ++events_.playersReturned;
            changed = true;
        }
    }
    return changed;
}

}  // namespace ardwyn::sim
