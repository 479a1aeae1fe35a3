#include "app/mainjob/harness.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "app/main_dialog.h"
#include "app/mainjob/click_check.h"
#include "app/mainjob/reading_check.h"
#include "app/supervisor_state.h"
#include "board/board_state.h"
#include "imaging/bmp.h"
#include "resources/ui/resource_ids.h"
#include "settings/settings.h"

namespace ardwyn {

namespace {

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

}  // namespace

std::string clockText(std::uint32_t ms) {
    char text[24];
    std::snprintf(text, sizeof text, "%u:%02u:%02u", ms / 3600000u, ms / 60000u % 60u,
                  ms / 1000u % 60u);
    return text;
}

Harness::Harness(const MainJobOptions& options, std::ostream& out, ObservedDesktop& desk,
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

Harness::~Harness() {
    desk_.beforePress = {};
    desk_.afterPress = {};
}

void Harness::attach(CBaseTemplateDlg& dialog) {
    dialog_ = &dialog;
    faults_.setDialog(dialog.GetSafeHwnd());
    dialog.screen.onPassRead = [this](const ElementFlags& flags) { checkPass(flags); };
}

void Harness::detach() {
    if (dialog_ != nullptr) dialog_->screen.onPassRead = {};
    release();
}

void Harness::release() {
    faults_.end();
    dialog_ = nullptr;
}

void Harness::startPlaying() {
    playStart_ = desk_.tickCount();
    nextFaultAt_ = options_.firstFaultMs;
    lastProgress_ = playStart_;
    gameStart_ = playStart_;
    moment_ = momentOf(game_);
}

bool Harness::look() {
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

void Harness::finish() {
    if (options_.progressInPlace && !options_.quiet) out_ << '\n';
    if (dialog_ != nullptr) summary.dialog = captureWindow(dialog_->GetSafeHwnd());
    summary.virtualMs = desk_.tickCount() - playStart_;
}

bool Harness::pageTrusted() const {
    if (faults_.active()) return false;
    return faults_.lastEndTick() == 0 ||
           desk_.tickCount() - faults_.lastEndTick() >= kFaultSettleMs;
}

Image Harness::captureWindow(WindowId window) const {
    return desk_.captureScreen(desk_.windowRect(window).inclusive());
}

void Harness::checkPass(const ElementFlags& flags) {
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

void Harness::beforePress(Point screenPoint) {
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
    aim_ = pressAim(dialog_->screen, dialog_->screen.search.lastFlags, game_.lastCaptured().look,
                    windowPoint);
    if (summary.hintPage.empty() && !movePoint(1).isNone() && gamePhase() == kPhaseAttack) {
        snapshotHint();
    }
    if (!wrong) return;
    ++summary.misdirectedClicks;
    addFinding(Finding::Kind::Misdirected, *wrong, true);
}

void Harness::afterPress() {
    if (momentOf(game_) == before_) {
        ++summary.refusedClicks;
        ++summary.refusedByAim[aim_];
    }
    // A game can end and the next begin between two looks.
    noteChanges();
}

void Harness::noteChanges() {
    const GameMoment m = momentOf(game_);
    if (m == moment_) return;
    const std::uint32_t now = desk_.tickCount();
    lastProgress_ = now;
    if (m.turn != moment_.turn || m.gamesDealt != moment_.gamesDealt) recordTurn(moment_);
    if (m.stage == sim::GameStage::Over && moment_.stage != sim::GameStage::Over) gameOver();
    if (m.gamesDealt != moment_.gamesDealt) gameStart_ = now;
    moment_ = m;
}

void Harness::snapshotHint() {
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

void Harness::addFinding(Finding::Kind kind, const std::string& what, bool withCapture) {
    Finding f;
    f.kind = kind;
    f.pass = summary.passes;
    f.virtualMs = desk_.tickCount() - playStart_;
    f.what = what;
    if (withCapture && !options_.outputFolder.empty() && dialog_ != nullptr &&
        dialog_->screen.capture.hasImage()) {
        const char* prefix = kind == Finding::Kind::Misread ? "misread" : "misdirected";
        const std::string name = std::string(prefix) + "-pass-" + std::to_string(f.pass) + ".bmp";
        const std::filesystem::path path = std::filesystem::path(options_.outputFolder) / name;
        if (writeBmp(path.string(), dialog_->screen.capture.image())) f.captureFile = name;
    }
    if (!options_.quiet) {
        if (options_.progressInPlace) out_ << '\n';
        out_ << (kind == Finding::Kind::Misread ? "MISREAD"
                 : kind == Finding::Kind::Stall ? "STALL"
                                                : "MISDIRECTED")
             << " on pass " << f.pass << " at " << clockText(f.virtualMs) << ": " << f.what
             << (f.captureFile.empty() ? "" : " (capture " + f.captureFile + ")") << '\n';
    }
    summary.findings.push_back(std::move(f));
}

void Harness::stall(const std::string& why) {
    ++summary.stalls;
    addFinding(Finding::Kind::Stall, why, false);
}

void Harness::recordTurn(const GameMoment& m) {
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

void Harness::gameOver() {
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

void Harness::scheduleFaults(std::uint32_t now) {
    if (faults_.active() || nextFault_ >= options_.faults.size()) return;
    if (now - playStart_ < nextFaultAt_) return;
    nextFaultAt_ +=
        nextFault_ < options_.faultGapsMs.size() ? options_.faultGapsMs[nextFault_] : kFaultGapMs;
    const FaultKind kind = options_.faults[nextFault_++];
    ++summary.faultsInjected;
    if (!options_.quiet) {
        if (options_.progressInPlace) out_ << '\n';
        out_ << "fault at " << clockText(now - playStart_) << ": " << faultName(kind) << '\n';
    }
    faults_.start(kind);
}

void Harness::keepPlaying() {
    if (pendingPrepare_ && game_.stage() == sim::GameStage::Playing) {
        pendingPrepare_ = false;
        options_.prepareGame(game_);
    }
    if (dialog_ == nullptr || supervisorState().autoPlayOn || faults_.active()) return;
    if (!dialog_->screen.isGameAreaKnown()) return;
    user_.click(ui::ids::kAutoPlayButton);
    ++summary.autoPlayRestarts;
}

void Harness::showProgress() {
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
                       std::to_string(options_.games) + ", turn " + std::to_string(m.turn) + ", " +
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
        out_ << clockText(desk_.tickCount() - playStart_) << ' ' << line << '\n';
    }
}

}  // namespace ardwyn
