#include "app/mainjob/main_job.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/base_template_app.h"
#include "app/main_dialog.h"
#include "app/mainjob/harness.h"
#include "app/supervisor_state.h"
#include "board/board_state.h"
#include "framework/headless/headless_window_system.h"
#include "framework/headless/scripted_user.h"
#include "resources/ui/resource_ids.h"
#include "settings/settings.h"
#include "sim/sim_game.h"

namespace ardwyn {

namespace {

// The search sweeps six regions at one per monitor tick.
constexpr std::uint32_t kSearchMs = 4000;
constexpr std::uint32_t kZoomMs = 4000;

CBaseTemplateDlg* mainDialog() {
    CWinApp* app = AfxGetApp();
    return app ? dynamic_cast<CBaseTemplateDlg*>(app->m_pMainWnd) : nullptr;
}

}  // namespace

MainJobSummary runMainJob(const MainJobOptions& options, std::ostream& out) {
    const auto realStart = std::chrono::steady_clock::now();
    if (!options.outputFolder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.outputFolder, ec);
    }
    ObservedDesktop desk;
    // Room for the browser on the left and the dialog in the middle.
    desk.setScreenSize(Size{2560, 1440});
    desk.setCursorPos(Point{2400, 1300});
    if (!options.exePath.empty()) desk.setExecutablePath(options.exePath);
    // The calendar follows the seed, so the engine's draws repeat with it.
    desk.setCalendarSeconds(1'700'000'000 + static_cast<std::int64_t>(options.seed % 1'000'000));
    HeadlessWindowSystem system(desk);
    ScriptedUser user(system);

    sim::SimGameOptions gameOptions;
    gameOptions.seed = options.seed;
    gameOptions.maxTurns = options.maxTurns;
    gameOptions.players = options.players;
    gameOptions.opponents = options.opponents;
    // The whole site, from the new-theme page on, with its pop-ups.
    gameOptions.site = sim::SiteOptions::fullSite();
    // A game set up by hand starts dealt.
    if (options.prepareGame) gameOptions.site.start = sim::SitePage::Game;
    if (options.realism) gameOptions.realism = sim::RealismOptions::harder();
    if (options.coverPercent >= 0) gameOptions.realism.coverPercent = options.coverPercent;
    if (options.twoStepPercent >= 0) gameOptions.realism.twoStepPercent = options.twoStepPercent;
    if (options.secondScreenPercent > 0) {
        // A laptop panel of 2880 x 1800 pixels, a little higher than the
        // primary screen, so its rows start at a negative coordinate.
        const WindowRect primary{0, 0, 2560, 1440};
        const WindowRect second = options.secondScreenLeft ? WindowRect{-2880, -200, 0, 1600}
                                                           : WindowRect{2560, -200, 5440, 1600};
        desk.setMonitors(
            {{primary, primary, kUnscaledDpi, true},
             {second, second, options.secondScreenPercent * kUnscaledDpi / 100, false}});
        gameOptions.browser.topLeft = second.topLeft().translated(60, 40);
    }
    sim::SimGame game(desk, gameOptions);
    if (options.prepareGame) options.prepareGame(game);
    desk.setForegroundWindow(game.browser().window());

    // Virtual time stands still while the engine's worker chooses: the
    // move is ready before the clock moves on, so a seed repeats a run.
    setWorkerStartedHook([] { joinEngineWorker(); });

    Harness harness(options, out, desk, game, user);
    user.then([&] {
        CBaseTemplateDlg* dialog = mainDialog();
        if (dialog == nullptr) return;
        user.setTarget(dialog->GetSafeHwnd());
        harness.attach(*dialog);
        settings().PlaySpeed = options.playSpeed;
        settings().AlwaysPlayAgain = true;
        settings().Strategy = options.strategy;
        settings().SettledPage = options.settledPage ? 1 : 0;
        harness.summary.strategy = settings().Strategy == kStrategyStrong ? "strong" : "standard";
        // On a scaled screen the browser must be zoomed before its page can
        // be read, and the zoom waits for it to be in front: the user brings
        // it there once the assistant is up.
        if (options.secondScreenPercent > 0) desk.setForegroundWindow(game.browser().window());
        if (!options.quiet) {
            out << "Ardwyn plays " << options.games << (options.games == 1 ? " game" : " games")
                << " of the simulated site, seed " << options.seed << ": "
                << tableText(options, harness.summary.strategy) << '\n'
                << std::flush;
        }
    });
    // The zoom is sent 3 seconds after the browser was chosen; the search
    // sweeps the zoomed page after that.
    user.thenWait(options.secondScreenPercent > 0 ? kSearchMs + kZoomMs : kSearchMs);
    user.then([&] {
        harness.startPlaying();
        user.click(ui::ids::kAutoPlayButton);
    });
    std::function<void()> step = [&] {
        if (harness.look()) {
            user.thenWait(kStepMs);
            user.then(step);
        } else {
            harness.finish();
            harness.detach();
            user.pressEscape();
        }
    };
    user.thenWait(kStepMs);
    user.then(step);

    {
        CBaseTemplateApp app;
        app.Run();
    }
    // A worker still choosing a move finishes before the tables go away.
    joinEngineWorker();
    setWorkerStartedHook({});
    harness.release();
    MainJobSummary summary = harness.summary;
    summary.realSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart).count();
    return summary;
}

const char* colourName(int colour) {
    static const char* const kNames[] = {"none", "Blue", "Red", "Yellow", "Purple", "Green"};
    return colour >= 0 && colour <= 5 ? kNames[colour] : "?";
}

std::string clockText(std::uint32_t ms) {
    char text[24];
    std::snprintf(text, sizeof text, "%u:%02u:%02u", ms / 3600000u, ms / 60000u % 60u,
                  ms / 1000u % 60u);
    return text;
}

std::string tableText(const MainJobOptions& o, const std::string& strategy) {
    std::string kinds;
    const int others = o.players - 1;
    for (int seat = 0; seat < others && !o.opponents.empty(); ++seat) {
        kinds += (seat == 0 ? "" : ", ") +
                 std::string(sim::rules::opponentKindName(
                     o.opponents[static_cast<std::size_t>(seat) % o.opponents.size()]));
    }
    return std::to_string(o.players) + " players: you and " + std::to_string(others) +
           (others == 1 ? " opponent (" : " opponents (") + kinds + "); strategy " + strategy +
           "; realism " + (o.realism ? "on" : "off") + "; play speed " +
           std::to_string(o.playSpeed) + " (1 fastest, 10 slowest); wait for the page to settle " +
           (o.settledPage ? "on" : "off");
}

std::string yourColoursText(const MainJobSummary& s) {
    if (s.outcomes.empty()) return "none";
    if (s.outcomes.size() == 1) return colourName(s.outcomes.front().you);
    std::string text;
    for (const GameOutcome& g : s.outcomes) {
        text += (text.empty() ? "" : ", ") + std::string(colourName(g.you)) + " (game " +
                std::to_string(g.game) + ")";
    }
    return text;
}

std::string refusedClicksText(const MainJobSummary& s) {
    std::vector<std::pair<std::string, int>> aims(s.refusedByAim.begin(), s.refusedByAim.end());
    std::stable_sort(aims.begin(), aims.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::string breakdown;
    for (const auto& [aim, count] : aims) {
        breakdown += (breakdown.empty() ? "" : ", ") + aim + ' ' + std::to_string(count);
    }
    const std::string total = std::to_string(s.refusedClicks);
    return breakdown.empty() ? total : total + " (" + breakdown + ")";
}

std::string settledPageText(const MainJobSummary& s) {
    if (!s.settledPage) return "off";
    std::vector<std::uint32_t> waits = s.pressWaitsMs;
    std::uint32_t median = 0;
    if (!waits.empty()) {
        const auto middle = waits.begin() + static_cast<std::ptrdiff_t>(waits.size() / 2);
        std::nth_element(waits.begin(), middle, waits.end());
        median = *middle;
    }
    char text[200];
    std::snprintf(text, sizeof text,
                  "on (%d unsettled passes, %.1f s waiting, median wait per press %u ms, %d "
                  "passes acted on a known effect, %d of them a battle's)",
                  s.unsettledPasses, static_cast<double>(s.settleWaitMs) / 1000.0, median,
                  s.knownEffectActs, s.battleEffectActs);
    return text;
}

void writeSummary(const MainJobSummary& s, std::ostream& out) {
    out << "games played: " << s.games << '\n'
        << "won: " << s.won << '\n'
        << "lost: " << s.lost << '\n'
        << "you played: " << yourColoursText(s) << '\n'
        << "turns: " << s.turns << '\n'
        << "clicks: " << s.clicks << '\n'
        << "clicks refused by the game: " << refusedClicksText(s) << '\n'
        << "reading passes: " << s.passes << " (" << s.passesChecked << " checked)\n"
        << "faults injected: " << s.faultsInjected << " (auto-play pressed again "
        << s.autoPlayRestarts << " times)\n"
        << "misreads: " << s.misreads << '\n'
        << "misreads acted on: " << s.misreadsActedOn << '\n'
        << "misdirected clicks: " << s.misdirectedClicks << '\n'
        << "stalls: " << s.stalls << '\n'
        << "wait for the page to settle: " << settledPageText(s) << '\n';
    if (s.interrupted) out << "stopped early: by a signal, before the last game ended\n";
    for (const std::string& file : s.unwritten) out << "not written: " << file << '\n';
    char times[96];
    std::snprintf(times, sizeof times, "real time: %.1f s\nvirtual time: %s\n", s.realSeconds,
                  clockText(s.virtualMs).c_str());
    out << times;
}

}  // namespace ardwyn
