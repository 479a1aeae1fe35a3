#include "sim/scenario_file.h"

#include <charconv>
#include <sstream>
#include <string_view>
#include <vector>

namespace ardwyn::sim {

namespace {

constexpr int kMaxArmies = 9999;
constexpr int kMaxScore = 999999999;

bool parseInt(std::string_view text, int low, int high, int& value) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < low || v > high) return false;
    value = v;
    return true;
}

std::vector<std::string_view> splitCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        parts.push_back(text.substr(start, end - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return parts;
}

bool parseButtons(std::string_view list, DialogButtons& out) {
    DialogButtons b;
    if (list != "none") {
        for (std::string_view name : splitCommas(list)) {
            if (name == "yes") {
                b.yes = true;
            } else if (name == "no") {
                b.no = true;
            } else if (name == "startgame") {
                b.startGame = true;
            } else if (name == "playagain") {
                b.playAgain = true;
            } else {
                return false;
            }
        }
    }
    out = b;
    return true;
}

bool parsePanel(std::string_view list, PanelParts& out) {
    PanelParts p;
    if (list != "none") {
        for (std::string_view name : splitCommas(list)) {
            if (name == "colours") {
                p.colourButtons = true;
            } else if (name == "stepper") {
                p.stepper = true;
            } else if (name == "gameend") {
                p.gameEndButton = true;
            } else {
                return false;
            }
        }
    }
    out = p;
    return true;
}

bool parsePoint(std::string_view text, Point& out) {
    const auto parts = splitCommas(text);
    constexpr int kReach = 10000;
    return parts.size() == 2 && parseInt(parts[0], -kReach, kReach, out.x) &&
           parseInt(parts[1], -kReach, kReach, out.y);
}

}  // namespace

namespace {

// A bad line is quoted in part only: it may be megabytes long.
std::string quotedPrefix(const std::string& line) {
    constexpr std::size_t kShown = 60;
    std::string quoted(1, '\'');
    quoted.append(line, 0, kShown);
    quoted.append(line.size() > kShown ? "...'" : "'");
    return quoted;
}

}  // namespace

std::optional<Scenario> readScenario(std::istream& in, Scenario s, std::string* error) {
    auto fail = [error](int line, const std::string& reason) -> std::optional<Scenario> {
        if (error != nullptr) *error = "line " + std::to_string(line) + ": " + reason;
        return std::nullopt;
    };
    std::string line;
    int lineNumber = 0;
    int territories = 0;
    bool markersGiven = false;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string key;
        if (!(words >> key) || key[0] == '#') continue;
        std::string value;
        std::string extra;
        if (!(words >> value) || (words >> extra)) {
            return fail(lineNumber, "expected two fields, got " + quotedPrefix(line));
        }
        int number = 0;
        if (key == "phase") {
            if (!parseInt(value, 0, 3, s.phase)) return fail(lineNumber, "phase must be 0 to 3");
        } else if (key == "colour") {
            if (!parseInt(value, 0, 5, number)) return fail(lineNumber, "colour must be 0 to 5");
            s.colour = static_cast<PlayerColour>(number);
        } else if (key == "buttons") {
            if (!parseButtons(value, s.buttons)) {
                return fail(lineNumber, "buttons: a list of yes,no,startgame,playagain or none");
            }
        } else if (key == "greenbutton") {
            if (!parseInt(value, 0, 1, number))
                return fail(lineNumber, "greenbutton must be 0 or 1");
            s.smallGreenButton = number == 1;
        } else if (key == "panel") {
            if (!parsePanel(value, s.panel)) {
                return fail(lineNumber, "panel: a list of colours,stepper,gameend or none");
            }
        } else if (key == "score") {
            if (!parseInt(value, 0, kMaxScore, s.score)) return fail(lineNumber, "bad score");
        } else if (key == "marker") {
            Point p;
            if (!parsePoint(value, p)) return fail(lineNumber, "marker must be X,Y");
            if (!markersGiven) s.markers.clear();
            markersGiven = true;
            s.markers.push_back(p);
        } else if (parseInt(key, 0, 5, number)) {
            int armies = 0;
            if (!parseInt(value, 0, kMaxArmies, armies)) {
                return fail(lineNumber, "armies must be 0 to 9999");
            }
            if (territories == kTerritoryCount) return fail(lineNumber, "more than 42 territories");
            s.territories[static_cast<std::size_t>(territories++)] = TerritoryLook{number, armies};
        } else {
            return fail(lineNumber, "unknown item " + quotedPrefix(key));
        }
    }
    if (territories != 0 && territories != kTerritoryCount) {
        return fail(lineNumber, std::to_string(territories) + " territories, expected 42");
    }
    return s;
}

}  // namespace ardwyn::sim
