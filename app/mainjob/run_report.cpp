#include "app/mainjob/run_report.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/mainjob/history_chart.h"
#include "app/mainjob/png_file.h"

namespace ardwyn {

namespace {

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

const char* colourInk(int colour) {
    static const char* const kInk[] = {"#999",    "#1f4fd1", "#d12a1f",
                                       "#c9a400", "#7b2fbf", "#1f9d3a"};
    return colour >= 0 && colour <= 5 ? kInk[colour] : "#999";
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

std::string prepareOutputFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    if (folder.empty()) return "no folder named";
    const fs::path dir(folder);
    std::error_code ec;
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) return "it is a file, not a folder";
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir, ec)) return "it cannot be made (" + ec.message() + ")";
    // A probe file of a name no other run uses, written and removed again.
    const fs::path probe = dir / (".ardwyn-sim-probe-" + std::to_string(::getpid()));
    {
        std::ofstream file(probe, std::ios::binary);
        file << "probe";
        if (!file.flush()) {
            fs::remove(probe, ec);
            return "no file can be written in it";
        }
    }
    fs::remove(probe, ec);
    return {};
}

bool writeRunReport(const MainJobOptions& options, const MainJobSummary& summary,
                    const std::string& folder, std::string* error) {
    const std::filesystem::path dir(folder);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const Snapshot snapshots[] = {
        {"final-board.png",
         "The board as the last game ended (drawn from the game's own final position)",
         &summary.finalBoard},
        {"game-over.png", "The page the site showed when the last game ended",
         &summary.gameOverPage},
        {"hint.png",
         "The engine's first attack: the cyan frame marks the attacking territory, the magenta "
         "frame the attacked one, the arrow runs from the one to the other",
         &summary.hintPage},
        {"dialog.png", "The assistant's dialog as the headless framework draws it",
         &summary.dialog},
    };
    std::ostringstream html;
    html << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Ardwyn main job</title>"
         << "<style>body{font-family:sans-serif;margin:2em;max-width:60em}"
         << "table{border-collapse:collapse;margin-bottom:1em}"
         << "td,th{padding:2px 12px;border-bottom:1px solid #ddd;text-align:left}"
         << "td:first-child{white-space:nowrap}"
         << ".bad{color:#b00}.swatch{display:inline-block;width:0.9em;height:0.9em;"
         << "margin-right:0.3em;vertical-align:-0.1em}.notes{font-size:90%;color:#444}"
         << "svg.chart{display:block;margin-bottom:1em}img{max-width:100%}</style>"
         << "</head><body>\n<h1>Ardwyn on the simulated site</h1>\n<p>Seed " << options.seed << ", "
         << options.games << (options.games == 1 ? " game" : " games") << ": "
         << escapeHtml(tableText(options, summary.strategy))
         << ".</p>\n<p>You (the assistant) played <b>" << yourColoursText(summary) << "</b>.</p>\n";
    if (!summary.outcomes.empty()) {
        html << "<table>\n<tr><th>game</th><th>you played</th><th>turns</th><th>result</th></tr>\n";
        for (const GameOutcome& g : summary.outcomes) {
            html << "<tr><td>" << g.game
                 << "</td><td><span class=\"swatch\" style=\"background:" << colourInk(g.you)
                 << "\"></span>" << colourName(g.you) << "</td><td>" << g.turns << "</td><td>"
                 << escapeHtml(g.result) << "</td></tr>\n";
        }
        html << "</table>\n";
    }
    char realTime[32];
    std::snprintf(realTime, sizeof realTime, "%.1f s", summary.realSeconds);
    const std::pair<const char*, std::string> rows[] = {
        {"games played", std::to_string(summary.games)},
        {"won", std::to_string(summary.won)},
        {"lost", std::to_string(summary.lost)},
        {"turns", std::to_string(summary.turns)},
        {"clicks", std::to_string(summary.clicks)},
        {"clicks refused by the game<sup>2</sup>", refusedClicksText(summary)},
        {"reading passes (checked<sup>1</sup>)",
         std::to_string(summary.passes) + " (" + std::to_string(summary.passesChecked) + ")"},
        {"faults injected", std::to_string(summary.faultsInjected)},
        {"misreads (acted on)",
         std::to_string(summary.misreads) + " (" + std::to_string(summary.misreadsActedOn) + ")"},
        {"misdirected clicks", std::to_string(summary.misdirectedClicks)},
        {"stalls", std::to_string(summary.stalls)},
        {"wait for the page to settle", settledPageText(summary)},
        {"real time", realTime},
        {"virtual time", clockText(summary.virtualMs)},
    };
    if (summary.interrupted) {
        html << "<p class=\"bad\">The run was stopped by a signal before its last game ended; "
                "these figures cover what was played until then.</p>\n";
    }
    html << "<table>\n";
    for (const auto& [name, value] : rows)
        html << "<tr><td>" << name << "</td><td>" << escapeHtml(value) << "</td></tr>\n";
    html << "</table>\n<ol class=\"notes\">\n"
         << "<li>A reading pass is one reading of the captured game window by the assistant. The "
            "harness checks a pass against the game's truth (screen, buttons, phase, colour, every "
            "territory's owner and armies) unless the capture caught the page mid-change: a battle "
            "flash, a redraw not yet finished, or the first 3 seconds after an injected "
            "fault.</li>\n"
         << "<li>A refused click changed nothing in the game. The game ignores, for instance, the "
            "first click of a replayed attack on a territory that is still selected, or a button "
            "pressed while the page is still redrawing; the assistant reads the page again and "
            "goes on. Refused clicks are not faults; a click that went somewhere the engine did "
            "not mean is counted as misdirected.</li>\n</ol>\n";
    if (!summary.findings.empty()) {
        html << "<h2 class=\"bad\">Findings</h2>\n<ul>\n";
        for (const Finding& f : summary.findings) {
            html << "<li>" << kindName(f.kind) << " on pass " << f.pass << " at "
                 << clockText(f.virtualMs) << ": " << escapeHtml(f.what);
            if (!f.captureFile.empty()) html << " (capture " << escapeHtml(f.captureFile) << ")";
            html << "</li>\n";
        }
        html << "</ul>\n";
    }
    html << "<h2>Territories and armies, turn by turn</h2>\n"
         << "<p>Each point is the board after one of your turns and the other players' turns "
            "that followed it.</p>\n"
         << historyChart(summary.history) << '\n';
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
