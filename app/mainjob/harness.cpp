#include "app/mainjob/harness.h"

#include <filesystem>

#include "app/main_dialog.h"
#include "app/mainjob/click_check.h"
#include "app/mainjob/move_marks.h"
#include "app/mainjob/reading_check.h"
#include "app/supervisor_state.h"
#include "board/board_state.h"
#include "board/label_geometry.h"
#include "imaging/bmp.h"
#include "resources/ui/resource_ids.h"
#include "settings/settings.h"
#include "sim/game_renderer.h"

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

GameMoment momentOf(const sim::SimGame& game) {
    const sim::Scenario& s = game.scenario();
    return {s.territories,
            s.screen,
            s.phase,
            s.buttons,
            s.panel,
            s.markers.size(),
            game.selected(),
            game.turn(),
            game.stage(),
            game.gamesDealt(),
            static_cast<int>(game.userColour())};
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

// The board as the game ended, from the game's truth: every territory's
// owner and armies on a plain board page, whatever the site shows over it.
Image finalBoardOf(const sim::SimGame& game) {
    sim::Scenario s = sim::defaultScenario(sim::ScreenKind::Board);
    s.territories = game.scenario().territories;
    s.colour = game.userColour();
    s.phase = 0;
    return sim::renderPage(s);
}

}  // namespace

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
    dialog.onChoosing = [this] {
        if (misreadPass_ == summary.passes && summary.passes > 0) ++summary.misreadsActedOn;
    };
}

void Harness::detach() {
    if (dialog_ != nullptr) {
        dialog_->screen.onPassRead = {};
        dialog_->onChoosing = {};
    }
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
    if (options_.stopRequested && options_.stopRequested()) {
        summary.interrupted = true;
        message("stopped: the summary and the report cover what was played until now");
        return false;
    }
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
    // On a terminal the progress line is wiped, so the summary follows the
    // last message.
    if (options_.progressInPlace && !options_.quiet) out_ << "\r\x1b[K" << std::flush;
    if (dialog_ != nullptr) {
        summary.dialog = captureWindow(dialog_->GetSafeHwnd());
        summary.settledPage = options_.settledPage;
        summary.unsettledPasses = dialog_->settler.unsettledPasses();
        summary.settleWaitMs = dialog_->settler.waitedMs();
        summary.knownEffectActs = dialog_->settler.earlyActs();
        summary.battleEffectActs = dialog_->settler.battleActs();
    }
    summary.virtualMs = desk_.tickCount() - playStart_;
    // A game still running when the run stops (a stall) is reported too.
    const int dealt = game_.gamesDealt();
    if (dealt >= 1 && dealt <= options_.games && game_.stage() != sim::GameStage::Over) {
        GameOutcome& last = outcomeOf(dealt);
        if (last.turns == 0) last.turns = game_.turn();
    }
}

void Harness::message(const std::string& line) {
    if (options_.quiet) return;
    if (options_.progressInPlace) out_ << "\r\x1b[K";
    // Each line goes out at once, also into a file or a pipe.
    out_ << line << '\n' << std::flush;
    lastLine_.clear();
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
    misreadPass_ = summary.passes;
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
    if (options_.settledPage && pressPass_ != summary.passes) {
        pressPass_ = summary.passes;
        summary.pressWaitsMs.push_back(dialog_->settler.lastWaitMs());
    }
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
    // The site deals the next game before the run stops: that one is not announced.
    if (m.gamesDealt != moment_.gamesDealt && m.gamesDealt <= options_.games) {
        outcomeOf(m.gamesDealt).you = m.you;
        message("game " + std::to_string(m.gamesDealt) + " dealt: you play " + colourName(m.you));
    }
    if (m.stage == sim::GameStage::Over && moment_.stage != sim::GameStage::Over) gameOver();
    if (m.gamesDealt != moment_.gamesDealt) gameStart_ = now;
    moment_ = m;
}

void Harness::snapshotHint() {
    Image page = captureWindow(game_.browser().window());
    markMove(page, labelAt(movePoint(0)), labelAt(movePoint(1)));
    summary.hintPage = std::move(page);
}

Rect Harness::labelAt(Point p) const {
    const Point anchor = dialog_->screen.anchor;
    for (int n = 1; n <= kTerritoryCount; ++n) {
        if (label_geometry::clickPoint(anchor, n) == p) return label_geometry::labelBox(anchor, n);
    }
    const int left = p.x - label_geometry::kLabelWidth / 2;
    const int top = p.y + 7 - label_geometry::kLabelHeight / 2;
    return Rect{left, top, left + label_geometry::kLabelWidth - 1,
                top + label_geometry::kLabelHeight - 1};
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
        std::string error;
        if (writeBmp(path.string(), dialog_->screen.capture.image(), &error)) {
            f.captureFile = name;
        } else {
            summary.unwritten.push_back(path.string() + ": " + error);
        }
    }
    message(std::string(kind == Finding::Kind::Misread ? "MISREAD"
                        : kind == Finding::Kind::Stall ? "STALL"
                                                       : "MISDIRECTED") +
            " on pass " + std::to_string(f.pass) + " at " + clockText(f.virtualMs) + ": " + f.what +
            (f.captureFile.empty() ? "" : " (capture " + f.captureFile + ")"));
    summary.findings.push_back(std::move(f));
}

void Harness::stall(const std::string& why) {
    ++summary.stalls;
    addFinding(Finding::Kind::Stall, why, false);
}

void Harness::recordTurn(const GameMoment& m) {
    if (m.gamesDealt < 1 || m.stage == sim::GameStage::Lobby) return;
    TurnRecord r;
    r.game = m.gamesDealt;
    r.turn = m.turn;
    r.you = m.you;
    for (const sim::TerritoryLook& t : m.territories) {
        if (t.owner < 0 || t.owner > 5) continue;
        ++r.territories[static_cast<std::size_t>(t.owner)];
        r.armies[static_cast<std::size_t>(t.owner)] += t.armies;
    }
    std::vector<TurnRecord>& h = summary.history;
    if (!h.empty() && h.back().game == r.game && h.back().turn == r.turn) {
        h.back() = r;
    } else {
        h.push_back(r);
    }
}

GameOutcome& Harness::outcomeOf(int n) {
    for (GameOutcome& g : summary.outcomes) {
        if (g.game == n) return g;
    }
    summary.outcomes.push_back({n, static_cast<int>(game_.userColour()), 0, "not finished"});
    return summary.outcomes.back();
}

void Harness::gameOver() {
    ++summary.games;
    summary.turns += game_.turn();
    const sim::GameResult result = game_.result();
    if (result == sim::GameResult::Won) ++summary.won;
    if (result == sim::GameResult::Lost) ++summary.lost;
    recordTurn(momentOf(game_));
    summary.finalBoard = finalBoardOf(game_);
    // The page the site shows now, finished drawing.
    summary.gameOverPage = sim::renderPage(game_.scenario());
    const int you = static_cast<int>(game_.userColour());
    GameOutcome& outcome = outcomeOf(game_.gamesDealt());
    outcome.turns = game_.turn();
    outcome.result = resultName(result);
    message("game " + std::to_string(summary.games) + " over after " +
            std::to_string(game_.turn()) + " turns: you (" + colourName(you) + ") " +
            resultName(result));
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
    message("fault at " + clockText(now - playStart_) + ": " + std::string(faultName(kind)));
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
    // The site's own pages show no game of the assistant's.
    // The grey sixth seat (colour 0) comes last, as it sits last at the table.
    for (const int c : {1, 2, 3, 4, 5, 0}) {
        if (m.stage == sim::GameStage::Lobby || held[static_cast<std::size_t>(c)] == 0) continue;
        line += " | " + std::string(c == 0 ? "Grey" : colourName(c)) +
                (c == m.you ? " (you) " : " ") + std::to_string(held[static_cast<std::size_t>(c)]) +
                "/" + std::to_string(armies[static_cast<std::size_t>(c)]);
    }
    if (line == lastLine_) return;
    lastLine_ = line;
    if (options_.progressInPlace) {
        out_ << '\r' << line << "\x1b[K" << std::flush;
    } else {
        out_ << clockText(desk_.tickCount() - playStart_) << ' ' << line << '\n' << std::flush;
    }
}

}  // namespace ardwyn
