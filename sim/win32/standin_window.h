#pragma once
// The stand-in's windows on the real desktop: a top-level frame of the
// Chromium browser class with a page-area child of the class that holds a
// Chromium page, both showing the simulated browser's pixels. Presses and
// releases on the page, the zoom keys, the monitor's scale and size changes
// go to the BrowserStandIn.

#include <windows.h>

#include <string>

#include "sim/browser_standin.h"

namespace ardwyn::sim {

class StandInWindow {
  public:
    StandInWindow(BrowserStandIn& standIn, Point position, const std::string& title);
    ~StandInWindow();
    StandInWindow(const StandInWindow&) = delete;
    StandInWindow& operator=(const StandInWindow&) = delete;

    [[nodiscard]] bool created() const { return frame_ != nullptr && page_ != nullptr; }
    // Runs the message loop until the frame is closed; the exit code.
    int run();

  private:
    static LRESULT CALLBACK frameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK pageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT onFrame(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT onPage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Paints the part of the frame's pixels that `hwnd` shows, from `origin` on.
    void paint(HWND hwnd, Point origin);
    void refresh();
    void placePage();
    bool onKey(WPARAM key);
    // Tells the stand-in the scale of the monitor the frame is on.
    void followMonitorDpi();

    // The game's clock follows the real one, so the other players move.
    void onClockTick();

    BrowserStandIn& standIn_;
    HWND frame_ = nullptr;
    HWND page_ = nullptr;
    DWORD lastTick_ = 0;
};

}  // namespace ardwyn::sim
