#pragma once
// Faults a user's desktop throws at the assistant, injected on the simulated
// desktop through its ordinary window calls: another window over the game,
// the browser moved, resized by a pixel, minimised, another window in front,
// the primary button held, the assistant's own dialog over the page, the
// browser closed and opened again. Each
// fault starts, lasts a while on the virtual clock and ends by itself.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/sim/sim_desktop.h"
#include "sim/sim_browser.h"

namespace ardwyn {

enum class FaultKind {
    Covered,             // another window over the whole browser, in front, for a while
    Moved,               // the browser moved by (30, 20), or back the next time
    ResizedOnePixel,     // the browser one pixel narrower, or as wide again the next time
    MinimisedRestored,   // the browser minimised for a while, then restored
    OtherWindowInFront,  // another window, clear of the page, brought to the front
    ButtonHeld,          // the user holds the primary button still for a few seconds
    DialogOverPage,      // the assistant's dialog moved over part of the page for a while
    ClosedReopened,      // the browser closed for a while, then the game opened again
};

inline constexpr FaultKind kAllFaults[] = {FaultKind::Covered,
                                           FaultKind::Moved,
                                           FaultKind::ResizedOnePixel,
                                           FaultKind::MinimisedRestored,
                                           FaultKind::OtherWindowInFront,
                                           FaultKind::ButtonHeld,
                                           FaultKind::DialogOverPage,
                                           FaultKind::ClosedReopened};

// Command-line names: covered, moved, resized, minimised, front, held, dialog,
// reopened.
[[nodiscard]] std::string_view faultName(FaultKind kind);
[[nodiscard]] std::optional<FaultKind> parseFault(std::string_view name);

class DesktopFaults {
  public:
    // How long a lasting fault lasts, in virtual milliseconds.
    static constexpr std::uint32_t kDurationMs = 5000;

    DesktopFaults(SimDesktop& desktop, sim::SimBrowser& browser)
        : desktop_(desktop), browser_(browser) {}
    ~DesktopFaults();
    DesktopFaults(const DesktopFaults&) = delete;
    DesktopFaults& operator=(const DesktopFaults&) = delete;

    // The assistant's dialog, for DialogOverPage.
    void setDialog(WindowId dialog) { dialog_ = dialog; }
    // Starts the fault now; one that is still running is ended first.
    void start(FaultKind kind);
    // Ends the running fault once its time is up.
    void update();
    // Ends the running fault at once.
    void end();
    [[nodiscard]] bool active() const { return running_.has_value(); }
    [[nodiscard]] std::optional<FaultKind> running() const { return running_; }
    // Ticks of the last fault's end (0: none ended yet).
    [[nodiscard]] std::uint32_t lastEndTick() const { return endedAt_; }

  private:
    SimDesktop& desktop_;
    sim::SimBrowser& browser_;
    WindowId dialog_ = kNoWindow;
    std::optional<FaultKind> running_;
    std::uint32_t startedAt_ = 0;
    std::uint32_t endedAt_ = 0;
    WindowId other_ = kNoWindow;
    WindowRect dialogRect_{};
    // The instant faults go there and back, so that a long run's browser
    // does not wander across the screen (and under the assistant's dialog).
    bool movedAway_ = false;
    bool narrowed_ = false;
};

}  // namespace ardwyn
