#pragma once
// The harness of the main job: it holds the game's truth beside the
// assistant, checks every reading pass and every press against it, counts
// the presses the game refused, watches for stalls, injects the desktop
// faults asked for, and keeps the run's summary and progress lines.

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "app/mainjob/desktop_faults.h"
#include "app/mainjob/main_job.h"
#include "app/mainjob/observed_desktop.h"
#include "board/element_flags.h"
#include "framework/headless/scripted_user.h"
#include "sim/sim_game.h"

namespace ardwyn {

class CBaseTemplateDlg;

// The harness looks at the game once per virtual second.
constexpr std::uint32_t kStepMs = 1000;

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
    int you = 0;  // the assistant's colour
    friend bool operator==(const GameMoment&, const GameMoment&) = default;
};

// Everything the harness keeps while the assistant runs.
class Harness {
  public:
    Harness(const MainJobOptions& options, std::ostream& out, ObservedDesktop& desk,
            sim::SimGame& game, ScriptedUser& user);
    ~Harness();

    MainJobSummary summary;

    // The dialog exists: hook its reading passes.
    void attach(CBaseTemplateDlg& dialog);
    void detach();
    // The dialog is gone (or going): nothing of it is touched any more.
    void release();

    void startPlaying();

    // One look per virtual second; false when the run is over.
    bool look();

    void finish();

  private:
    // A line of its own; on a terminal it takes the progress line's place,
    // which the next look draws again below it.
    void message(const std::string& line);
    [[nodiscard]] bool pageTrusted() const;
    Image captureWindow(WindowId window) const;
    void checkPass(const ElementFlags& flags);
    void beforePress(Point screenPoint);
    void afterPress();
    void noteChanges();
    // The page with the engine's chosen attack marked: a frame round the
    // attacking territory's label, another round the attacked one's, an
    // arrow between them.
    void snapshotHint();
    // The label box whose click point the engine chose, in the game window.
    [[nodiscard]] Rect labelAt(Point p) const;
    void addFinding(Finding::Kind kind, const std::string& what, bool withCapture);
    void stall(const std::string& why);
    // The board after a turn of a dealt game; a turn recorded again (as the
    // game's last one is when the next game is dealt) replaces its record.
    void recordTurn(const GameMoment& m);
    // The record of the game dealt as the n-th, made when first asked for.
    GameOutcome& outcomeOf(int n);
    void gameOver();
    // Faults in the order asked for, one at a time, spaced out.
    void scheduleFaults(std::uint32_t now);
    // The user's side: a new game is set up as asked; auto-play that stopped
    // (as a held button or a vanished window stops it) is started again once
    // the desktop is calm.
    void keepPlaying();
    void showProgress();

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
    // The last pass that misread, and the last pass whose press was counted
    // (reading passes are numbered from 1).
    int misreadPass_ = 0;
    int pressPass_ = 0;
};

}  // namespace ardwyn
