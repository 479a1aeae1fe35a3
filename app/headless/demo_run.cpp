#include "app/headless/demo_run.h"

#include <cstdio>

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

constexpr std::uint32_t kStepMs = 1000;
// The search sweeps six regions at one per monitor tick.
constexpr std::uint32_t kSearchMs = 4000;

const char* phaseName(int phase) {
    switch (phase) {
        case 1:
            return "deploy";
        case 2:
            return "attack";
        case 3:
            return "fortify";
        default:
            return "waiting";
    }
}

const char* stageName(sim::GameStage stage) {
    switch (stage) {
        case sim::GameStage::Lobby:
            return "lobby";
        case sim::GameStage::Playing:
            return "playing";
        default:
            return "game over";
    }
}

std::string clock(std::uint32_t ms) {
    char text[16];
    std::snprintf(text, sizeof text, "[%02u:%02u]", ms / 60000u, ms / 1000u % 60u);
    return text;
}

// Watches the run and reports what changed since the last look.
class Observer {
  public:
    Observer(SimDesktop& desk, sim::SimGame& game, std::ostream& out, bool verbose)
        : desk_(desk), game_(game), out_(out), verbose_(verbose), start_(desk.tickCount()) {}

    void look(CBaseTemplateDlg* dialog, DemoResult& result) {
        const std::string when = clock(desk_.tickCount() - start_);
        if (dialog != nullptr && dialog->statusText(0) != status_) {
            status_ = dialog->statusText(0);
            out_ << when << " status: " << status_ << '\n';
        }
        const auto& events = desk_.inputEvents();
        for (; seen_ < events.size(); ++seen_) {
            const RecordedInput& e = events[seen_];
            if (e.isKey || (e.mouse.flags & mouse_flags::kLeftDown) == 0) continue;
            ++result.clicks;
            if (verbose_) {
                const WindowRect frame = desk_.windowRect(game_.browser().window());
                const Point page = sim::SimBrowser::windowToPage(
                    Point{e.pointer.x - frame.left, e.pointer.y - frame.top});
                out_ << when << " click on the page at (" << page.x << ", " << page.y << ")\n";
            }
        }
        const int own = game_.ownedBy(PlayerColour::Blue);
        if (game_.stage() != stage_ || game_.turn() != turn_ || game_.phase() != phase_ ||
            (verbose_ && own != owned_)) {
            stage_ = game_.stage();
            turn_ = game_.turn();
            phase_ = game_.phase();
            owned_ = own;
            out_ << when << " game " << game_.gamesDealt() << ", " << stageName(stage_) << ", turn "
                 << turn_ << ", " << phaseName(phase_) << ": you hold " << own
                 << " of 42 territories (" << result.clicks << " clicks so far)\n";
        }
        result.gamesDealt = game_.gamesDealt();
        result.turnsPlayed = game_.turn();
        result.gamesCounted = supervisorState().gamesPlayed;
        if (supervisorState().autoPlayOn) result.autoPlayWasOn = true;
    }

  private:
    SimDesktop& desk_;
    sim::SimGame& game_;
    std::ostream& out_;
    bool verbose_;
    std::uint32_t start_;
    std::string status_;
    std::size_t seen_ = 0;
    sim::GameStage stage_ = sim::GameStage::Lobby;
    int turn_ = -1;
    int phase_ = -1;
    int owned_ = -1;
};

CBaseTemplateDlg* mainDialog() {
    CWinApp* app = AfxGetApp();
    return app ? dynamic_cast<CBaseTemplateDlg*>(app->m_pMainWnd) : nullptr;
}

}  // namespace

DemoResult runDemo(const DemoOptions& options, std::ostream& out) {
    DemoResult result;
    SimDesktop desk;
    // Room for the browser on the left and the dialog in the middle.
    desk.setScreenSize(Size{2560, 1440});
    desk.setCursorPos(Point{2400, 1300});
    if (!options.exePath.empty()) desk.setExecutablePath(options.exePath);
    HeadlessWindowSystem system(desk);
    ScriptedUser user(system);

    sim::SimGameOptions gameOptions;
    gameOptions.seed = options.seed;
    gameOptions.maxTurns = options.maxTurns;
    sim::SimGame game(desk, gameOptions);
    desk.setForegroundWindow(game.browser().window());
    Observer observer(desk, game, out, options.verbose);

    user.then([&] {
        if (CBaseTemplateDlg* dialog = mainDialog()) user.setTarget(dialog->GetSafeHwnd());
        if (options.playSpeed > 0) settings().PlaySpeed = options.playSpeed;
        out << "Ardwyn on the simulated desktop: the game in a browser at (40, 30), "
            << options.minutes << " minutes of virtual time"
            << (options.autoPlay ? ", auto-play" : ", monitoring only") << '\n';
    });
    // The game is searched for and found; the dialog took the front at start-up.
    for (std::uint32_t t = 0; t < kSearchMs; t += kStepMs) {
        user.thenWait(kStepMs);
        user.then([&] { observer.look(mainDialog(), result); });
    }
    if (options.autoPlay) {
        user.then([&] {
            out << "The user presses AutoPlay.\n";
            user.click(ui::ids::kAutoPlayButton);
        });
    }
    const std::uint32_t steps = options.minutes * 60u * 1000u / kStepMs;
    for (std::uint32_t i = 0; i < steps; ++i) {
        user.thenWait(kStepMs);
        user.then([&] { observer.look(mainDialog(), result); });
    }
    user.then([&] {
        if (CBaseTemplateDlg* dialog = mainDialog()) {
            out << "Statistics: " << dialog->statusText(2) << ", " << dialog->statusText(3)
                << "; elapsed " << (dialog->statusText(1).empty() ? "-" : dialog->statusText(1))
                << '\n';
        }
        out << "The user presses Esc.\n";
        user.pressEscape();
    });

    CBaseTemplateApp app;
    app.Run();
    // A worker still choosing a move finishes before the tables go away.
    joinEngineWorker();
    out << "Done: " << result.clicks << " clicks, " << result.gamesDealt << " game(s) dealt, "
        << "turn " << result.turnsPlayed << " reached.\n";
    return result;
}

}  // namespace ardwyn
