#include "app/mainjob/run_report.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/mainjob/png_file.h"

namespace ardwyn {

namespace {

constexpr const char* kPlayerNames[] = {"Blue", "Red", "Yellow", "Purple", "Green"};
constexpr const char* kPlayerInk[] = {"#1f4fd1", "#d12a1f", "#c9a400", "#7b2fbf", "#1f9d3a"};

std::string base64(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t b0 = bytes[i];
        const std::uint32_t b1 = i + 1 < bytes.size() ? bytes[i + 1] : 0;
        const std::uint32_t b2 = i + 2 < bytes.size() ? bytes[i + 2] : 0;
        const std::uint32_t v = b0 << 16 | b1 << 8 | b2;
        out += kDigits[v >> 18 & 63];
        out += kDigits[v >> 12 & 63];
        out += i + 1 < bytes.size() ? kDigits[v >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? kDigits[v & 63] : '=';
    }
    return out;
}

std::string escapeHtml(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

struct Snapshot {
    const char* file;
    const char* caption;
    const Image* image;
};

const char* kindName(Finding::Kind kind) {
    switch (kind) {
        case Finding::Kind::Misread:
            return "misread";
        case Finding::Kind::Misdirected:
            return "misdirected click";
        default:
            return "stall";
    }
}

}  // namespace

std::string historyChart(const std::vector<TurnRecord>& history) {
    constexpr int kWidth = 720;
    constexpr int kHeight = 280;
    constexpr int kMargin = 40;
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\""
        << kHeight << "\" viewBox=\"0 0 " << kWidth << ' ' << kHeight << "\">"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#fafafa\" stroke=\"#ccc\"/>";
    if (history.empty()) {
        svg << "<text x=\"20\" y=\"40\">no turn was completed</text></svg>";
        return svg.str();
    }
    int maxArmies = 1;
    for (const TurnRecord& r : history) {
        maxArmies = std::max(maxArmies, *std::max_element(r.armies.begin(), r.armies.end()));
    }
    const double plotW = kWidth - 2 * kMargin;
    const double plotH = kHeight - 2 * kMargin;
    const double step = history.size() > 1 ? plotW / static_cast<double>(history.size() - 1) : 0;
    auto x = [&](std::size_t i) { return kMargin + step * static_cast<double>(i); };
    auto y = [&](double value, double top) { return kMargin + plotH - plotH * value / top; };
    svg << "<text x=\"" << kMargin << "\" y=\"24\" font-size=\"12\">territories (solid, of 42)"
        << " and armies (dashed, up to " << maxArmies << ") after each turn</text>";
    for (std::size_t p = 0; p < 5; ++p) {
        const bool present = std::any_of(history.begin(), history.end(),
                                         [p](const TurnRecord& r) { return r.territories[p] > 0; });
        if (!present) continue;
        for (int series = 0; series < 2; ++series) {
            svg << "<polyline fill=\"none\" stroke=\"" << kPlayerInk[p] << "\" stroke-width=\"2\""
                << (series == 1 ? " stroke-dasharray=\"5,3\"" : "") << " points=\"";
            for (std::size_t i = 0; i < history.size(); ++i) {
                const double value = series == 0 ? history[i].territories[p] : history[i].armies[p];
                svg << x(i) << ',' << y(value, series == 0 ? 42.0 : maxArmies) << ' ';
            }
            svg << "\"><title>" << kPlayerNames[p] << (series == 0 ? " territories" : " armies")
                << "</title></polyline>";
        }
    }
    svg << "<text x=\"" << kMargin << "\" y=\"" << kHeight - 12 << "\" font-size=\"12\">turns 1 to "
        << history.size() << "</text></svg>";
    return svg.str();
}

bool writeRunReport(const MainJobOptions& options, const MainJobSummary& summary,
                    const std::string& folder, std::string* error) {
    const std::filesystem::path dir(folder);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const Snapshot snapshots[] = {
        {"hint.png", "The game page with the assistant's hint marker", &summary.hintPage},
        {"dialog.png", "The assistant's dialog as the headless framework draws it",
         &summary.dialog},
        {"final-board.png", "The final board", &summary.finalBoard},
    };
    std::ostringstream html;
    html << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Ardwyn main job</title>"
         << "<style>body{font-family:sans-serif;margin:2em}table{border-collapse:collapse}"
         << "td{padding:2px 12px;border-bottom:1px solid #ddd}.bad{color:#b00}</style>"
         << "</head><body>\n<h1>Ardwyn on the simulated site</h1>\n<p>Seed " << options.seed << ", "
         << options.players << " players, realism " << (options.realism ? "on" : "off")
         << ".</p>\n<table>\n";
    const std::pair<const char*, std::string> rows[] = {
        {"games played", std::to_string(summary.games)},
        {"won", std::to_string(summary.won)},
        {"lost", std::to_string(summary.lost)},
        {"turns", std::to_string(summary.turns)},
        {"clicks", std::to_string(summary.clicks)},
        {"clicks refused by the game", refusedClicksText(summary)},
        {"reading passes (checked)",
         std::to_string(summary.passes) + " (" + std::to_string(summary.passesChecked) + ")"},
        {"faults injected", std::to_string(summary.faultsInjected)},
        {"misreads", std::to_string(summary.misreads)},
        {"misdirected clicks", std::to_string(summary.misdirectedClicks)},
        {"stalls", std::to_string(summary.stalls)},
        {"real time", std::to_string(static_cast<int>(summary.realSeconds + 0.5)) + " s"},
        {"virtual time", std::to_string(summary.virtualMs / 1000) + " s"},
    };
    for (const auto& [name, value] : rows)
        html << "<tr><td>" << name << "</td><td>" << value << "</td></tr>\n";
    html << "</table>\n";
    if (!summary.findings.empty()) {
        html << "<h2 class=\"bad\">Findings</h2>\n<ul>\n";
        for (const Finding& f : summary.findings) {
            html << "<li>" << kindName(f.kind) << " on pass " << f.pass << ": "
                 << escapeHtml(f.what);
            if (!f.captureFile.empty()) html << " (capture " << escapeHtml(f.captureFile) << ")";
            html << "</li>\n";
        }
        html << "</ul>\n";
    }
    html << "<h2>Territories and armies per player</h2>\n" << historyChart(summary.history) << '\n';
    for (const Snapshot& s : snapshots) {
        if (s.image->empty()) continue;
        const std::vector<std::uint8_t> png = encodePng(*s.image);
        std::ofstream file(dir / s.file, std::ios::binary);
        file.write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
        if (!file) {
            if (error != nullptr) *error = "cannot write " + (dir / s.file).string();
            return false;
        }
        html << "<h2>" << s.caption << "</h2>\n<img alt=\"" << s.caption
             << "\" src=\"data:image/png;base64," << base64(png) << "\">\n";
    }
    html << "</body></html>\n";
    std::ofstream report(dir / "report.html", std::ios::binary);
    report << html.str();
    if (!report) {
        if (error != nullptr) *error = "cannot write " + (dir / "report.html").string();
        return false;
    }
    return true;
}

}  // namespace ardwyn
