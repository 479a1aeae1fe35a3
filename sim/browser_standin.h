#pragma once
// The simulated game as a browser stand-in program shows it on a real
// desktop: the game runs on a private simulated desktop, the program mirrors
// the browser frame's pixels into its own window, hands the real presses on
// the page to the game exactly as the simulated browser would, and writes a
// record of everything that happened, one line per event:
//   start seed=S turns=T page=WxH
//   press X Y BUTTON hit=WHAT      a press on the page (page coordinates);
//                                  WHAT: territory:N, phase-button, yes, no,
//                                  startgame, playagain, panel, action, nothing
//   release X Y BUTTON
//   move turn=T phase=P stage=STAGE selected=N changed=N:OxA,...
//                                  the game's state after a press changed it
//   board OxA OxA ...              the true board (owner x armies, 1 to 42)
//   zoomreset                      Ctrl+0 reached the browser
//   zoomout, zoomin                Ctrl+minus, Ctrl+plus reached it
//   scale DPI                      the monitor's scale changed
//   resize W H page=WxH            the frame's new outer size and the page's
//   end turn=T owned=N score=S     the game is over
// Portable: the Windows program owns the windows, this owns the game.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "imaging/image.h"
#include "platform/sim/sim_desktop.h"
#include "sim/scenario.h"
#include "sim/sim_game.h"

namespace ardwyn::sim {

struct StandInOptions {
    std::uint32_t seed = 1;
    int maxTurns = 30;
    std::string scenarioFile;  // empty: a dealt game
    std::string recordFile;    // empty: no record
    Point position{40, 30};    // screen position of the frame
    Size pageSize = kDefaultPageSize;
    // The page's own animation, as the simulated site's realism has it: a
    // change shows this long after the press (a random time in the range),
    // and a battle flashes over both territories for this long first.
    std::uint32_t lateRedrawMinMs = 0;
    std::uint32_t lateRedrawMaxMs = 0;
    std::uint32_t battleFlashMs = 0;
};

// Reads "--seed N --turns N --scenario FILE --record FILE --pos X,Y
// --page WxH --late-redraw MIN,MAX --battle-flash MS" (milliseconds up to
// 5000). nullopt with a message in `error` on anything else.
[[nodiscard]] std::optional<StandInOptions> parseStandInOptions(
    const std::vector<std::string>& args, std::string* error);

enum class PressButton { Left, Right };

class BrowserStandIn {
  public:
    // `record` may be null. A scenario replaces the dealt board, the phase,
    // the user's colour and the pop-up buttons.
    BrowserStandIn(const StandInOptions& options, const std::optional<Scenario>& scenario,
                   std::ostream* record);
    BrowserStandIn(const BrowserStandIn&) = delete;
    BrowserStandIn& operator=(const BrowserStandIn&) = delete;

    // Outer size of the frame and the page area's rectangle in frame pixels
    // (right and bottom outside).
    [[nodiscard]] Size frameSize() const;
    [[nodiscard]] WindowRect pageRect() const;
    // The frame's pixels, page included.
    [[nodiscard]] Image framePixels() const;

    // A real press or release on the page, in page coordinates.
    void press(Point page, PressButton button);
    void release(Point page, PressButton button);
    // A page-area pixel in page coordinates at the scale and zoom shown.
    [[nodiscard]] Point areaToPage(Point area) const;
    // The zoom keys: the page is drawn anew at the new zoom.
    void zoomReset();
    void zoomOut();
    void zoomIn();
    // The monitor showing the frame runs at this dpi (96 is 100%).
    void setMonitorDpi(std::int32_t dpi);
    // The frame was given a new outer size; the page area follows.
    void resizeFrame(Size outer);
    // Real time went by: the game's clock moves on by `ms` and the other
    // players' moves that are due are played and recorded. True when the
    // page changed.
    bool passTime(std::uint32_t ms);

    [[nodiscard]] const SimGame& game() const { return *game_; }
    [[nodiscard]] bool isOver() const { return game_->stage() == GameStage::Over; }

  private:
    struct Snapshot {
        std::array<TerritoryLook, kTerritoryCount> board{};
        int turn = 0;
        int phase = 0;
        GameStage stage = GameStage::Playing;
        int selected = 0;
        ScreenKind screen = ScreenKind::Board;
        DialogButtons buttons;
        friend bool operator==(const Snapshot&, const Snapshot&) = default;
    };
    [[nodiscard]] Snapshot snapshot() const;
    [[nodiscard]] std::string whatIsAt(Point page) const;
    // Writes what changed since `before`; true when anything did.
    bool writeChanges(const Snapshot& before);
    void writeBoard();
    void line(const std::string& text);

    SimDesktop desktop_;
    std::unique_ptr<SimGame> game_;
    std::ostream* record_;
    bool endWritten_ = false;
};

}  // namespace ardwyn::sim
