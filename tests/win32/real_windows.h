#pragma once
// Real windows for the platform layer's tests under Windows (or Wine): each
// one is filled with a solid colour and records the mouse buttons it
// receives in client coordinates. Destroyed when the owner goes.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/colour.h"
#include "base/window_id.h"
#include "base/window_rect.h"

namespace ardwyn::test {

enum class ButtonMessage { LeftDown, LeftUp, RightDown, RightUp };

struct ReceivedButton {
    ButtonMessage message;
    Point client;
};

struct RealWindowSpec {
    std::string className = "ArdwynTestWindow";
    std::string title = "Ardwyn test window";
    WindowRect rect{100, 100, 400, 400};  // outer rectangle, right and bottom outside
    Colour fill = colours::white;
    WindowId parent = kNoWindow;  // set: a child window
    WindowId owner = kNoWindow;   // set: an owned top-level window
    bool popup = true;            // top-level style: pop-up, else overlapped
    bool topMost = false;
    bool visible = true;
};

class RealWindow {
  public:
    explicit RealWindow(const RealWindowSpec& spec);
    ~RealWindow();
    RealWindow(const RealWindow&) = delete;
    RealWindow& operator=(const RealWindow&) = delete;

    [[nodiscard]] WindowId id() const { return reinterpret_cast<WindowId>(hwnd_); }
    [[nodiscard]] HWND hwnd() const { return hwnd_; }
    [[nodiscard]] const std::vector<ReceivedButton>& buttons() const { return buttons_; }
    void clearButtons() { buttons_.clear(); }
    // Called with the new client size whenever the window is resized.
    void setSizeCallback(std::function<void(Size)> onSize) { onSize_ = std::move(onSize); }
    // Destroys the window now (the handle then names no window).
    void destroy();

  private:
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND hwnd_ = nullptr;
    HBRUSH brush_ = nullptr;
    std::vector<ReceivedButton> buttons_;
    std::function<void(Size)> onSize_;
};

// Dispatches every message of the thread for about `ms` milliseconds, so the
// window manager and the windows catch up.
void pumpMessages(std::uint32_t ms = 50);

// Whether the program runs under Wine rather than Windows.
[[nodiscard]] bool underWine();

// Swaps the mouse buttons while it lives.
class ScopedButtonSwap {
  public:
    explicit ScopedButtonSwap(bool swapped) : previous_(SwapMouseButton(swapped ? TRUE : FALSE)) {}
    ~ScopedButtonSwap() { SwapMouseButton(previous_); }
    ScopedButtonSwap(const ScopedButtonSwap&) = delete;
    ScopedButtonSwap& operator=(const ScopedButtonSwap&) = delete;

  private:
    BOOL previous_;
};

}  // namespace ardwyn::test
