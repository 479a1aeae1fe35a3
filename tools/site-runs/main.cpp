// ardwyn-site-runs [--minutes N] [--seed S] [KNOB...]
//
// Runs the assistant (auto-play, on the headless framework) on the whole
// simulated site once per realism knob and prints one line per run: clicks,
// clicks the site ignored, board readings checked against the page on show
// and those that differed, games dealt and ended, and the site's events.
// Knobs: off noise hinted unhinted late twostep battle areas moves cover
// harder (all of harder()); none given runs them all.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/base_template_app.h"
#include "app/main_dialog.h"
#include "app/supervisor_state.h"
#include "board/board_state.h"
#include "framework/headless/headless_window_system.h"
#include "framework/headless/scripted_user.h"
#include "platform/sim/sim_desktop.h"
#include "resources/ui/resource_ids.h"
#include "settings/settings.h"
#include "sim/sim_game.h"

namespace ardwyn {
namespace {

struct Knob {
    const char* name;
    std::function<void(sim::RealismOptions&)> set;
};

const std::vector<Knob>& knobs() {
    static const std::vector<Knob> list = {
        {"off", [](sim::RealismOptions&) {}},
        {"noise", [](sim::RealismOptions& r) { r.pixelNoise = 4; }},
        {"noise6", [](sim::RealismOptions& r) { r.pixelNoise = 6; }},
        {"hinted", [](sim::RealismOptions& r) { r.smoothText = 1; }},
        {"unhinted", [](sim::RealismOptions& r) { r.smoothText = 3; }},
        {"late",
         [](sim::RealismOptions& r) {
             r.lateRedrawMinMs = 100;
             r.lateRedrawMaxMs = 600;
         }},
        {"twostep",
         [](sim::RealismOptions& r) {
             r.lateRedrawMinMs = 100;
             r.lateRedrawMaxMs = 600;
             r.twoStepPercent = 100;
         }},
        {"battle", [](sim::RealismOptions& r) { r.battleAnimationMs = 450; }},
        {"areas", [](sim::RealismOptions& r) { r.drawnClickAreas = true; }},
        {"moves", [](sim::RealismOptions& r) { r.windowMovePercent = 5; }},
        {"cover", [](sim::RealismOptions& r) { r.coverPercent = 5; }},
        {"harder", [](sim::RealismOptions& r) { r = sim::RealismOptions::harder(); }},
    };
    return list;
}

CBaseTemplateDlg* mainDialog() {
    CWinApp* app = AfxGetApp();
    return app ? dynamic_cast<CBaseTemplateDlg*>(app->m_pMainWnd) : nullptr;
}

struct Tally {
    int clicks = 0;
    int boardsChecked = 0;
    int boardsMisread = 0;
    int territoriesMisread = 0;
};

// Compares the board the last pass read with the page that pass captured,
// when that page was a finished board drawing with a phase.
void checkReading(const sim::SimGame& game, std::vector<mainType>& lastRead, Tally& tally) {
    const TerritoryTable& read = readBoard();
    const sim::CapturedPage& page = game.lastCaptured();
    if (read.empty() || !page.finished || page.look.screen != sim::ScreenKind::Board ||
        page.look.phase < 1 || page.look.phase > 3) {
        return;
    }
    const std::vector<mainType> now(read.begin(), read.end());
    if (now.size() == lastRead.size() && std::equal(now.begin(), now.end(), lastRead.begin(),
                                                    [](const mainType& a, const mainType& b) {
                                                        return a.owner == b.owner &&
                                                               a.armies == b.armies;
                                                    })) {
        return;  // the same reading as last time
    }
    lastRead = now;
    ++tally.boardsChecked;
    int wrong = 0;
    for (int n = 1; n <= kTerritoryCount && static_cast<std::size_t>(n) <= now.size(); ++n) {
        const sim::TerritoryLook& drawn = page.look.territories[static_cast<std::size_t>(n - 1)];
        const mainType& t = now[static_cast<std::size_t>(n - 1)];
        if (t.owner != drawn.owner || t.armies != drawn.armies) ++wrong;
    }
    if (wrong > 0) ++tally.boardsMisread;
    tally.territoriesMisread += wrong;
}

void runOnce(const Knob& knob, std::uint32_t minutes, std::uint32_t seed) {
    resetBoardState();
    resetSupervisorState();
    settings() = Settings{};
    SimDesktop desk;
    desk.setScreenSize(Size{2560, 1440});
    desk.setCursorPos(Point{2400, 1300});
    desk.setExecutablePath("/nonexistent/ardwyn-site-runs/Ardwyn.exe");
    HeadlessWindowSystem system(desk);
    ScriptedUser user(system);

    sim::SimGameOptions options;
    options.seed = seed;
    options.maxTurns = 6;
    options.site = sim::SiteOptions::fullSite();
    knob.set(options.realism);
    sim::SimGame game(desk, options);
    desk.setForegroundWindow(game.browser().window());

    Tally tally;
    std::vector<mainType> lastRead;
    std::size_t seen = 0;
    auto look = [&] {
        checkReading(game, lastRead, tally);
        const auto& events = desk.inputEvents();
        for (; seen < events.size(); ++seen) {
            const RecordedInput& e = events[seen];
            if (!e.isKey && (e.mouse.flags & mouse_flags::kLeftDown) != 0) ++tally.clicks;
        }
    };
    user.then([&] {
        if (CBaseTemplateDlg* dialog = mainDialog()) user.setTarget(dialog->GetSafeHwnd());
    });
    user.thenWait(4000);
    user.then([&] { user.click(ui::ids::kAutoPlayButton); });
    const std::uint32_t steps = minutes * 60u * 1000u / 250u;
    for (std::uint32_t i = 0; i < steps; ++i) {
        user.thenWait(250);
        user.then([&] {
            joinEngineWorker();
            look();
        });
    }
    user.then([&] { user.pressEscape(); });
    CBaseTemplateApp app;
    app.Run();
    joinEngineWorker();

    const sim::SiteEvents& e = game.site().events();
    std::printf(
        "%-9s clicks %5d ignored %4d (%4.1f%%)  boards %4d misread %3d (%3d territories)  "
        "games %2d ended %2d  playAgain %d gameEndButton %d lobby %d colour %d join %d/%d "
        "missing %d/%d green %d/%d\n",
        knob.name, tally.clicks, game.refusedClicks(),
        tally.clicks > 0 ? 100.0 * game.refusedClicks() / tally.clicks : 0.0, tally.boardsChecked,
        tally.boardsMisread, tally.territoriesMisread, e.gamesStarted, e.gameEnds, e.playAgainTaken,
        e.gameEndButtonTaken, e.lobbyVisits, e.colourChoices, e.joinsAccepted, e.joinRequests,
        e.robotsStarted, e.missingPlayers, e.smallGreenClicked, e.smallGreenShown);
    std::fflush(stdout);
}

}  // namespace
}  // namespace ardwyn

int main(int argc, char** argv) {
    std::uint32_t minutes = 3;
    std::uint32_t seed = 1;
    std::vector<std::string> chosen;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--minutes" || arg == "--seed") && i + 1 < argc) {
            const unsigned long value = std::strtoul(argv[++i], nullptr, 10);
            (arg == "--minutes" ? minutes : seed) = static_cast<std::uint32_t>(value);
        } else {
            chosen.push_back(arg);
        }
    }
    for (const ardwyn::Knob& knob : ardwyn::knobs()) {
        if (!chosen.empty() && std::find(chosen.begin(), chosen.end(), knob.name) == chosen.end()) {
            continue;
        }
        ardwyn::runOnce(knob, minutes, seed);
    }
    return 0;
}
