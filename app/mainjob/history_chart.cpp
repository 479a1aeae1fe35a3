#include "app/mainjob/history_chart.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace ardwyn {

namespace {

// By seat colour: 0 the grey sixth seat, 1 Blue .. 5 Green.
constexpr const char* kPlayerNames[] = {"Grey", "Blue", "Red", "Yellow", "Purple", "Green"};
constexpr const char* kPlayerInk[] = {"#8a8a8a", "#1f4fd1", "#d12a1f",
                                      "#c9a400", "#7b2fbf", "#1f9d3a"};
constexpr int kColours = 6;
// Legend and drawing order: the five colours, then the grey seat.
constexpr int kSeatOrder[] = {1, 2, 3, 4, 5, 0};

constexpr int kWidth = 760;
constexpr int kHeight = 330;
constexpr int kLeft = 56;
constexpr int kRight = 64;
constexpr int kTop = 64;
constexpr int kBottom = 48;

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

// A step of 1, 2 or 5 times a power of ten that cuts 0..top into at most six parts.
int tickStep(int top) {
    int step = 1;
    for (;;) {
        for (const int m : {1, 2, 5}) {
            if (top <= step * m * 6) return step * m;
        }
        step *= 10;
    }
}

void panel(std::ostringstream& svg, const std::vector<TurnRecord>& turns) {
    const int game = turns.front().game;
    const int you = turns.back().you;
    const int firstTurn = turns.front().turn;
    const int lastTurn = turns.back().turn;
    bool present[kColours] = {};
    int maxArmies = 1;
    for (const TurnRecord& r : turns) {
        for (int c = 0; c < kColours; ++c) {
            const auto i = static_cast<std::size_t>(c);
            present[c] = present[c] || r.territories[i] > 0;
            maxArmies = std::max(maxArmies, r.armies[i]);
        }
    }
    if (you >= 1 && you < kColours) present[you] = true;
    const int armyStep = tickStep(maxArmies);
    const int armyTop = (maxArmies + armyStep - 1) / armyStep * armyStep;
    const double plotW = kWidth - kLeft - kRight;
    const double plotH = kHeight - kTop - kBottom;
    const int span = std::max(1, lastTurn - firstTurn);
    auto x = [&](int turn) {
        if (lastTurn == firstTurn) return kLeft + plotW / 2;
        return kLeft + plotW * (turn - firstTurn) / span;
    };
    auto y = [&](double value, double top) { return kTop + plotH - plotH * value / top; };

    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\" width=\"" << kWidth
        << "\" height=\"" << kHeight << "\" viewBox=\"0 0 " << kWidth << ' ' << kHeight
        << "\" font-family=\"sans-serif\" font-size=\"12\">"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#fff\" stroke=\"#ccc\"/>";
    svg << "<text x=\"" << kLeft << "\" y=\"20\" font-size=\"14\" font-weight=\"bold\">Game "
        << game;
    if (you >= 1 && you < kColours) svg << ": you played " << kPlayerNames[you];
    svg << "</text>";
    // Legend: the colours, then the two line styles.
    int lx = kLeft;
    for (const int c : kSeatOrder) {
        if (!present[c]) continue;
        const bool mine = c == you;
        svg << "<line x1=\"" << lx << "\" y1=\"38\" x2=\"" << lx + 18 << "\" y2=\"38\" stroke=\""
            << kPlayerInk[c] << "\" stroke-width=\"" << (mine ? 4 : 2) << "\"/>"
            << "<text x=\"" << lx + 22 << "\" y=\"42\"" << (mine ? " font-weight=\"bold\"" : "")
            << ">" << kPlayerNames[c] << (mine ? " (you)" : "") << "</text>";
        lx += mine ? 96 : 68;
    }
    svg << "<line x1=\"" << lx + 8 << "\" y1=\"38\" x2=\"" << lx + 26
        << "\" y2=\"38\" stroke=\"#444\" stroke-width=\"2\"/><text x=\"" << lx + 30
        << "\" y=\"42\">territories</text>"
        << "<line x1=\"" << lx + 110 << "\" y1=\"38\" x2=\"" << lx + 128
        << "\" y2=\"38\" stroke=\"#444\" stroke-width=\"2\" stroke-dasharray=\"5,3\"/><text x=\""
        << lx + 132 << "\" y=\"42\">armies</text>";
    // Axes: territories left, armies right, turns below; grid at the territory ticks.
    const double bottom = kTop + plotH;
    for (int t = 0; t <= 42; t += 7) {
        svg << "<line x1=\"" << kLeft << "\" y1=\"" << number(y(t, 42)) << "\" x2=\""
            << kWidth - kRight << "\" y2=\"" << number(y(t, 42)) << "\" stroke=\"#eee\"/><text x=\""
            << kLeft - 6 << "\" y=\"" << number(y(t, 42) + 4) << "\" text-anchor=\"end\">" << t
            << "</text>";
    }
    for (int a = 0; a <= armyTop; a += armyStep) {
        svg << "<text x=\"" << kWidth - kRight + 6 << "\" y=\"" << number(y(a, armyTop) + 4)
            << "\">" << a << "</text>";
    }
    svg << "<text transform=\"translate(14," << number(kTop + plotH / 2)
        << ") rotate(-90)\" text-anchor=\"middle\">territories (of 42)</text>"
        << "<text transform=\"translate(" << kWidth - 12 << ',' << number(kTop + plotH / 2)
        << ") rotate(90)\" text-anchor=\"middle\">armies</text>";
    svg << "<line x1=\"" << kLeft << "\" y1=\"" << bottom << "\" x2=\"" << kWidth - kRight
        << "\" y2=\"" << bottom << "\" stroke=\"#888\"/>";
    const int turnStep = std::max(1, (lastTurn - firstTurn + 15) / 15);
    for (int t = firstTurn; t <= lastTurn; t += turnStep) {
        svg << "<line x1=\"" << number(x(t)) << "\" y1=\"" << bottom << "\" x2=\"" << number(x(t))
            << "\" y2=\"" << bottom + 4 << "\" stroke=\"#888\"/><text x=\"" << number(x(t))
            << "\" y=\"" << bottom + 17 << "\" text-anchor=\"middle\">" << t << "</text>";
    }
    svg << "<text x=\"" << number(kLeft + plotW / 2) << "\" y=\"" << kHeight - 8
        << "\" text-anchor=\"middle\">turn</text>";
    // The lines; the assistant's last, on top.
    for (int pass = 0; pass < 2; ++pass) {
        for (const int c : kSeatOrder) {
            const bool mine = c == you;
            if (!present[c] || mine != (pass == 1)) continue;
            const auto i = static_cast<std::size_t>(c);
            for (int series = 0; series < 2; ++series) {
                svg << "<polyline class=\"" << (series == 0 ? "territories" : "armies")
                    << (mine ? " you" : "") << "\" fill=\"none\" stroke=\"" << kPlayerInk[c]
                    << "\" stroke-width=\"" << (mine ? 3.5 : 1.5) << '"'
                    << (series == 1 ? " stroke-dasharray=\"5,3\"" : "") << " points=\"";
                for (const TurnRecord& r : turns) {
                    const double v = series == 0 ? r.territories[i] : r.armies[i];
                    svg << number(x(r.turn)) << ',' << number(y(v, series == 0 ? 42.0 : armyTop))
                        << ' ';
                }
                svg << "\"><title>" << kPlayerNames[c] << (mine ? " (you)" : "")
                    << (series == 0 ? " territories" : " armies") << "</title></polyline>";
            }
            if (!mine) continue;
            for (const TurnRecord& r : turns) {
                svg << "<circle cx=\"" << number(x(r.turn)) << "\" cy=\""
                    << number(y(r.territories[i], 42.0)) << "\" r=\"3.5\" fill=\"" << kPlayerInk[c]
                    << "\"><title>turn " << r.turn << ": " << r.territories[i] << " territories, "
                    << r.armies[i] << " armies</title></circle>";
            }
        }
    }
    svg << "</svg>";
}

}  // namespace

std::string historyChart(const std::vector<TurnRecord>& history) {
    std::ostringstream svg;
    if (history.empty()) {
        svg << "<p>No turn was completed.</p>";
        return svg.str();
    }
    // Records arrive in play order; each game is a run of its own.
    std::size_t begin = 0;
    while (begin < history.size()) {
        std::size_t end = begin + 1;
        while (end < history.size() && history[end].game == history[begin].game) ++end;
        panel(svg, std::vector<TurnRecord>(history.begin() + static_cast<std::ptrdiff_t>(begin),
                                           history.begin() + static_cast<std::ptrdiff_t>(end)));
        svg << '\n';
        begin = end;
    }
    return svg.str();
}

}  // namespace ardwyn
