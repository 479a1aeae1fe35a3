#include "app/mainjob/main_job.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "app/base_template_app.h"
#include "app/main_dialog.h"
#include "app/mainjob/click_check.h"
#include "app/mainjob/observed_desktop.h"
#include "app/mainjob/reading_check.h"
#include "app/supervisor_state.h"
#include "board/board_state.h"
#include "framework/headless/headless_window_system.h"
#include "framework/headless/scripted_user.h"
#include "imaging/bmp.h"
#include "resources/ui/resource_ids.h"
#include "settings/settings.h"
#include "sim/sim_game.h"

namespace ardwyn {

namespace {

// The harness looks at the game once per virtual second.
constexpr std::uint32_t kStepMs = 1000;
// The search sweeps six regions at one per monitor tick.
constexpr std::uint32_t kSearchMs = 4000;
// Faults come this long apart.
constexpr std::uint32_t kFaultGapMs = 20000;
// After a fault the page is trusted again once the assistant had this long.
constexpr std::uint32_t kFaultSettleMs = 3000;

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

const char* colourName(int colour) {
    static const char* const kNames[] = {"none", "Blue", "Red", "Yellow", "Purple", "Green"};
    return colour >= 0 && colour <= 5 ? kNames[colour] : "?";
}

// What a press can change in the game; equal before and after: refused.
struct GameMoment {
    std::array<sim::TerritoryLook, kTerritoryCount> territories{};
    sim::ScreenKind screen = sim::ScreenKind::Board;
    int phase = 0;
    sim::DialogButtons buttons;
    sim::PanelParts panel;
    std::size_t markers = 0;
    int selected = 0;
    int turn = 0;
    sim::GameStage stage = sim::GameStage::Playing;
    int gamesDealt = 0;
    friend bool operator==(const GameMoment&, const GameMoment&) = default;
};

GameMoment momentOf(const sim::SimGame& game) {
    const sim::Scenario& s = game.scenario();
    return {s.territories,    s.screen,        s.phase,     s.buttons,    s.panel,
            s.markers.size(), game.selected(), game.turn(), game.stage(), game.gamesDealt()};
}

const char* resultName(sim::GameResult result) {
    switch (result) {
        case sim::GameResult::Won:
            return "won";
        case sim::GameResult::Lost:
            return "lost";
        case sim::GameResult::Stalled:
            return "stalled";
        case sim::GameResult::TurnLimit:
            return "ended at the turn limit";
        default:
            return "playing";
    }
}

CBaseTemplateDlg* mainDialog() {
    CWinApp* app = AfxGetApp();
    return app ? dynamic_cast<CBaseTemplateDlg*>(app->m_pMainWnd) : nullptr;
}

std::string clock(std::uint32_t ms) {
    char text[24];
    std::snprintf(text, sizeof text, "%u:%02u:%02u", ms / 3600000u, ms / 60000u % 60u,
                  ms / 1000u % 60u);
    return text;
}

// Everything the harness keeps while the assistant runs.
class Harness {
  public:
    Harness(const MainJobOptions& options, std::ostream& out, ObservedDesktop& desk,
            sim::SimGame& game, ScriptedUser& user)
        : options_(options),
          out_(out),
          desk_(desk),
          game_(game),
          user_(user),
          faults_(desk, game.browser()) {
        desk_.beforePress = [this](Point p) { beforePress(p); };
        desk_.afterPress = [this] { afterPress(); };
    }
    ~Harness() {
        desk_.beforePress = {};
        desk_.afterPress = {};
    }

    MainJobSummary summary;

    // The dialog exists: hook its reading passes.
    void attach(CBaseTemplateDlg& dialog) {
        dialog_ = &dialog;
        faults_.setDialog(dialog.GetSafeHwnd());
        dialog.screen.onPassRead = [this](const ElementFlags& flags) { checkPass(flags); };
    }
    void detach() {
        if (dialog_ != nullptr) dialog_->screen.onPassRead = {};
        release();
    }
    // The dialog is gone (or going): nothing of it is touched any more.
    void release() {
        faults_.end();
        dialog_ = nullptr;
    }

    void startPlaying() {
        playStart_ = desk_.tickCount();
        nextFaultAt_ = options_.firstFaultMs;
        lastProgress_ = playStart_;
        gameStart_ = playStart_;
        moment_ = momentOf(game_);
    }

    // One look per virtual second; false when the run is over.
    bool look() {
        const std::uint32_t now = desk_.tickCount();
        faults_.update();
        scheduleFaults(now);
        keepPlaying();
        noteChanges();
        showProgress();
        if (summary.games >= options_.games) return false;
        if (now - lastProgress_ >= options_.stallMs || now - gameStart_ >= options_.gameLimitMs) {
            stall(now - lastProgress_ >= options_.stallMs ? "the game did not move"
                                                          : "the game ran past its time limit");
            return false;
        }
        return true;
    }

    void finish() {
        if (options_.progressInPlace && !options_.quiet) out_ << '\n';
        if (dialog_ != nullptr) summary.dialog = captureWindow(dialog_->GetSafeHwnd());
        summary.virtualMs = desk_.tickCount() - playStart_;
    }

  private:
    [[nodiscard]] bool pageTrusted() const {
        if (faults_.active()) return false;
        return faults_.lastEndTick() == 0 ||
               desk_.tickCount() - faults_.lastEndTick() >= kFaultSettleMs;
    }

    Image captureWindow(WindowId window) const {
        return desk_.captureScreen(desk_.windowRect(window).inclusive());
    }

    void checkPass(const ElementFlags& flags) {
        ++summary.passes;
        // A battle flash or a half-drawn page shows no game state to check.
        const sim::CapturedPage& page = game_.lastCaptured();
        if (!pageTrusted() || !page.finished) return;
        ++summary.passesChecked;
        const std::vector<std::string> wrong =
            compareReading(dialog_->screen, flags, page.look, settings());
        if (wrong.empty()) return;
        ++summary.misreads;
        std::string what;
        for (const std::string& w : wrong) what += (what.empty() ? "" : "; ") + w;
        addFinding(Finding::Kind::Misread, what, true);
    }

    void beforePress(Point screenPoint) {
        ++summary.clicks;
        // The game may have ended (by an opponent's move) since the last look.
        noteChanges();
        before_ = momentOf(game_);
        aim_ = "other";
        if (dialog_ == nullptr) return;
        const WindowRect frame = desk_.windowRect(game_.browser().window());
        const Point windowPoint{screenPoint.x - frame.left, screenPoint.y - frame.top};
        const bool onPage = desk_.windowFromPoint(screenPoint) == game_.browser().pageArea();
        const std::optional<std::string> wrong =
            checkClick(dialog_->screen, dialog_->screen.search.lastFlags, game_.lastCaptured().look,
                       windowPoint, onPage);
        aim_ = pressAim(dialog_->screen, dialog_->screen.search.lastFlags,
                        game_.lastCaptured().look, windowPoint);
        if (summary.hintPage.empty() && !movePoint(1).isNone() && gamePhase() == kPhaseAttack) {
            snapshotHint();
        }
        if (!wrong) return;
        ++summary.misdirectedClicks;
        addFinding(Finding::Kind::Misdirected, *wrong, true);
    }

    void afterPress() {
        if (momentOf(game_) == before_) {
            ++summary.refusedClicks;
            ++summary.refusedByAim[aim_];
        }
        // A game can end and the next begin between two looks.
        noteChanges();
    }

    void noteChanges() {
        const GameMoment m = momentOf(game_);
        if (m == moment_) return;
        const std::uint32_t now = desk_.tickCount();
        lastProgress_ = now;
        if (m.turn != moment_.turn || m.gamesDealt != moment_.gamesDealt) recordTurn(moment_);
        if (m.stage == sim::GameStage::Over && moment_.stage != sim::GameStage::Over) gameOver();
        if (m.gamesDealt != moment_.gamesDealt) gameStart_ = now;
        moment_ = m;
    }

    // The page as the assistant's hint marks the chosen move: a ring round
    // each of its points.
    void snapshotHint() {
        Image page = captureWindow(game_.browser().window());
        for (int entry = 0; entry < 2; ++entry) {
            const Point p = movePoint(entry);
            if (p.isNone()) continue;
            for (int r = 9; r <= 11; ++r) {
                for (int i = 0; i < 360; ++i) {
                    const double a = i * 3.14159265358979 / 180.0;
                    page.setPixelClipped(p.x + static_cast<int>(r * std::cos(a)),
                                         p.y + static_cast<int>(r * std::sin(a)),
                                         Colour::fromRgb(0, 255, 0));
                }
            }
        }
        summary.hintPage = std::move(page);
    }

    void addFinding(Finding::Kind kind, const std::string& what, bool withCapture) {
        Finding f;
        f.kind = kind;
        f.pass = summary.passes;
        f.virtualMs = desk_.tickCount() - playStart_;
        f.what = what;
        if (withCapture && !options_.outputFolder.empty() && dialog_ != nullptr &&
            dialog_->screen.capture.hasImage()) {
            const char* prefix = kind == Finding::Kind::Misread ? "misread" : "misdirected";
            const std::string name =
                std::string(prefix) + "-pass-" + std::to_string(f.pass) + ".bmp";
            const std::filesystem::path path = std::filesystem::path(options_.outputFolder) / name;
            if (writeBmp(path.string(), dialog_->screen.capture.image())) f.captureFile = name;
        }
        if (!options_.quiet) {
            if (options_.progressInPlace) out_ << '\n';
            out_ << (kind == Finding::Kind::Misread ? "MISREAD"
                     : kind == Finding::Kind::Stall ? "STALL"
                                                    : "MISDIRECTED")
                 << " on pass " << f.pass << " at " << clock(f.virtualMs) << ": " << f.what
                 << (f.captureFile.empty() ? "" : " (capture " + f.captureFile + ")") << '\n';
        }
        summary.findings.push_back(std::move(f));
    }

    void stall(const std::string& why) {
        ++summary.stalls;
        addFinding(Finding::Kind::Stall, why, false);
    }

    void recordTurn(const GameMoment& m) {
        TurnRecord r;
        r.game = m.gamesDealt;
        r.turn = m.turn;
        for (const sim::TerritoryLook& t : m.territories) {
            if (t.owner < 1 || t.owner > 5) continue;
            ++r.territories[static_cast<std::size_t>(t.owner - 1)];
            r.armies[static_cast<std::size_t>(t.owner - 1)] += t.armies;
        }
        summary.history.push_back(r);
    }

    void gameOver() {
        ++summary.games;
        summary.turns += game_.turn();
        const sim::GameResult result = game_.result();
        if (result == sim::GameResult::Won) ++summary.won;
        if (result == sim::GameResult::Lost) ++summary.lost;
        recordTurn(momentOf(game_));
        summary.finalBoard = captureWindow(game_.browser().window());
        if (!options_.quiet) {
            if (options_.progressInPlace) out_ << '\n';
            out_ << "game " << summary.games << " over after " << game_.turn()
                 << " turns: " << resultName(result) << '\n';
        }
        // The rules' safety limit ends a game that goes nowhere.
        if (result == sim::GameResult::Stalled) stall("the game reached the safety limit");
        if (options_.prepareGame && summary.games < options_.games) pendingPrepare_ = true;
    }

    // Faults in the order asked for, one at a time, spaced out.
    void scheduleFaults(std::uint32_t now) {
        if (faults_.active() || nextFault_ >= options_.faults.size()) return;
        if (now - playStart_ < nextFaultAt_) return;
        nextFaultAt_ += nextFault_ < options_.faultGapsMs.size() ? options_.faultGapsMs[nextFault_]
                                                                 : kFaultGapMs;
        const FaultKind kind = options_.faults[nextFault_++];
        ++summary.faultsInjected;
        if (!options_.quiet) {
            if (options_.progressInPlace) out_ << '\n';
            out_ << "fault at " << clock(now - playStart_) << ": " << faultName(kind) << '\n';
        }
        faults_.start(kind);
    }

    // The user's side: a new game is set up as asked; auto-play that stopped
    // (as a held button or a vanished window stops it) is started again once
    // the desktop is calm.
    void keepPlaying() {
        if (pendingPrepare_ && game_.stage() == sim::GameStage::Playing) {
            pendingPrepare_ = false;
            options_.prepareGame(game_);
        }
        if (dialog_ == nullptr || supervisorState().autoPlayOn || faults_.active()) return;
        if (!dialog_->screen.isGameAreaKnown()) return;
        user_.click(ui::ids::kAutoPlayButton);
        ++summary.autoPlayRestarts;
    }

    void showProgress() {
        if (options_.quiet) return;
        const GameMoment& m = moment_;
        std::array<int, 6> held{};
        std::array<int, 6> armies{};
        for (const sim::TerritoryLook& t : m.territories) {
            if (t.owner < 0 || t.owner > 5) continue;
            ++held[static_cast<std::size_t>(t.owner)];
            armies[static_cast<std::size_t>(t.owner)] += t.armies;
        }
        std::string line = "game " + std::to_string(m.gamesDealt) + "/" +
                           std::to_string(options_.games) + ", turn " + std::to_string(m.turn) +
                           ", " +
                           (m.stage == sim::GameStage::Playing ? phaseName(m.phase)
                            : m.stage == sim::GameStage::Over  ? "game over"
                                                               : "site pages");
        for (int c = 1; c <= 5; ++c) {
            if (held[static_cast<std::size_t>(c)] == 0) continue;
            line += " | " + std::string(colourName(c)) + " " +
                    std::to_string(held[static_cast<std::size_t>(c)]) + "/" +
                    std::to_string(armies[static_cast<std::size_t>(c)]);
        }
        if (line == lastLine_) return;
        lastLine_ = line;
        if (options_.progressInPlace) {
            out_ << '\r' << line << "\x1b[K" << std::flush;
        } else {
            out_ << clock(desk_.tickCount() - playStart_) << ' ' << line << '\n';
        }
    }

    MainJobOptions options_;
    std::ostream& out_;
    ObservedDesktop& desk_;
    sim::SimGame& game_;
    ScriptedUser& user_;
    DesktopFaults faults_;
    CBaseTemplateDlg* dialog_ = nullptr;
    GameMoment moment_;
    GameMoment before_;
    std::uint32_t playStart_ = 0;
    std::uint32_t lastProgress_ = 0;
    std::string aim_ = "other";  // what the press under way was aimed at
    std::uint32_t gameStart_ = 0;
    std::size_t nextFault_ = 0;
    std::uint32_t nextFaultAt_ = 0;  // virtual ms after the start of play
    bool pendingPrepare_ = false;
    std::string lastLine_;
};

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
        if (!options.quiet) {
            out << "Ardwyn plays " << options.games << " game(s) of the simulated site, seed "
                << options.seed << ", " << options.players << " players, opponents";
            for (const sim::rules::OpponentKind o : options.opponents) {
                out << ' ' << sim::rules::opponentKindName(o);
            }
            out << ", realism " << (options.realism ? "on" : "off") << '\n';
        }
    });
    user.thenWait(kSearchMs);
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

void writeSummary(const MainJobSummary& s, std::ostream& out) {
    out << "games played: " << s.games << '\n'
        << "won: " << s.won << '\n'
        << "lost: " << s.lost << '\n'
        << "turns: " << s.turns << '\n'
        << "clicks: " << s.clicks << '\n'
        << "clicks refused by the game: " << refusedClicksText(s) << '\n'
        << "reading passes: " << s.passes << " (" << s.passesChecked << " checked)\n"
        << "faults injected: " << s.faultsInjected << " (auto-play pressed again "
        << s.autoPlayRestarts << " times)\n"
        << "misreads: " << s.misreads << '\n'
        << "misdirected clicks: " << s.misdirectedClicks << '\n'
        << "stalls: " << s.stalls << '\n';
    char times[96];
    std::snprintf(times, sizeof times, "real time: %.1f s\nvirtual time: %s\n", s.realSeconds,
                  clock(s.virtualMs).c_str());
    out << times;
}

}  // namespace ardwyn
