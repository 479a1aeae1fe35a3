#include "app/mainjob/reading_check.h"

#include <sstream>

#include "board/board_state.h"
#include "sim/expected_reading.h"
#include "sim/sim_browser.h"

namespace ardwyn {

namespace {

// Enough to tell what went wrong; a board misread in full would drown it.
constexpr std::size_t kMaxDifferences = 8;

template <typename T>
std::string differs(const char* what, const T& read, const T& truth) {
    std::ostringstream line;
    line << what << ": read " << read << ", shown " << truth;
    return line.str();
}

std::string pointText(Point p) {
    std::ostringstream text;
    text << '(' << p.x << ", " << p.y << ')';
    return text.str();
}

}  // namespace

std::vector<std::string> compareReading(const GameScreen& screen, const ElementFlags& flags,
                                        const sim::Scenario& truth, const Settings& options) {
    std::vector<std::string> found;
    const auto mode = static_cast<int>(screen.search.screenMode);
    const auto expectedMode = static_cast<int>(sim::expectedMode(truth.screen));
    if (mode != expectedMode) found.push_back(differs("screen mode", mode, expectedMode));
    const Point anchor = sim::SimBrowser::pageToWindow(truth.anchor);
    if (screen.anchor != anchor) {
        found.push_back(differs("anchor", pointText(screen.anchor), pointText(anchor)));
    }
    const ElementFlags expectedFlags = sim::expectedPassFlags(truth, options);
    if (flags != expectedFlags) found.push_back(differs("flags", flags, expectedFlags));

    if (sim::boardIsRead(truth)) {
        if (gamePhase() != truth.phase) found.push_back(differs("phase", gamePhase(), truth.phase));
        const int colour = static_cast<int>(ownColour());
        if (colour != static_cast<int>(truth.colour)) {
            found.push_back(differs("colour", colour, static_cast<int>(truth.colour)));
        }
        const TerritoryTable& board = boardState().readBoard;
        if (board.size() != truth.territories.size()) {
            found.push_back(differs("territories", board.size(), truth.territories.size()));
        } else {
            for (std::size_t i = 0; i < board.size() && found.size() < kMaxDifferences; ++i) {
                const sim::TerritoryLook& shown = truth.territories[i];
                const std::string name = "territory " + std::to_string(i + 1);
                if (board[i].owner != shown.owner) {
                    found.push_back(
                        differs((name + " owner").c_str(), board[i].owner, shown.owner));
                }
                const int armies = sim::expectedArmies(shown);
                if (board[i].armies != armies) {
                    found.push_back(differs((name + " armies").c_str(), board[i].armies, armies));
                }
            }
        }
    } else if (sim::showsBoard(truth.screen) && gamePhase() != kPhaseNone) {
        found.push_back(differs("phase", gamePhase(), kPhaseNone));
    }
    if (found.size() > kMaxDifferences) found.resize(kMaxDifferences);
    return found;
}

}  // namespace ardwyn
