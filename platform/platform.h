#pragma once
// The desktop as the portable core sees it. One interface, one backend per
// platform: platform/win32 (real Windows calls) and platform/sim (an
// in-memory desktop for tests and the demo). No platform type crosses it.
//
// Coordinates are physical screen pixels. Window rectangles are the outer
// rectangles as the windowing system reports them (right and bottom are the
// first pixel outside, so the window is right - left pixels wide).

#include <cstdint>
#include <string>
#include <vector>

#include "base/point.h"
#include "base/rect.h"
#include "base/window_id.h"
#include "base/window_rect.h"
#include "imaging/image.h"

namespace ardwyn {

// Mouse event flags as the input-injection call takes them.
namespace mouse_flags {
inline constexpr std::uint32_t kMove = 0x0001;
inline constexpr std::uint32_t kLeftDown = 0x0002;
inline constexpr std::uint32_t kLeftUp = 0x0004;
inline constexpr std::uint32_t kRightDown = 0x0008;
inline constexpr std::uint32_t kRightUp = 0x0010;
inline constexpr std::uint32_t kVirtualDesk = 0x4000;
inline constexpr std::uint32_t kAbsolute = 0x8000;
}  // namespace mouse_flags

// One synthetic mouse event. For an absolute move dx, dy are normalised to
// 0..65535 across the primary screen, or with kVirtualDesk across the
// virtual screen (every monitor).
struct MouseInput {
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    std::uint32_t flags = 0;
    friend bool operator==(const MouseInput&, const MouseInput&) = default;
};

// One synthetic keyboard event: a virtual key pressed or released.
struct KeyInput {
    std::uint16_t virtualKey = 0;
    bool keyUp = false;
    friend bool operator==(const KeyInput&, const KeyInput&) = default;
};

namespace virtual_keys {
inline constexpr std::uint16_t kLeftButton = 0x01;
inline constexpr std::uint16_t kRightButton = 0x02;
inline constexpr std::uint16_t kControl = 0x11;
inline constexpr std::uint16_t kDigit0 = 0x30;
// The main keyboard's minus and plus (equals) keys: the browser's zoom steps.
inline constexpr std::uint16_t kMinus = 0xBD;
inline constexpr std::uint16_t kPlus = 0xBB;
}  // namespace virtual_keys

enum class PhysicalButton { Left, Right };

// The pixels per inch a monitor runs at when nothing is scaled.
inline constexpr std::int32_t kUnscaledDpi = 96;

// One monitor of the desktop, in screen pixels of the virtual screen (the
// primary monitor's top-left corner is (0, 0); others may lie at negative
// coordinates).
struct MonitorInfo {
    WindowRect rect;                  // the whole monitor
    WindowRect workArea;              // without the task bar and docked tool bars
    std::int32_t dpi = kUnscaledDpi;  // its scale: 96 is 100%, 144 is 150%
    bool primary = false;
    friend bool operator==(const MonitorInfo&, const MonitorInfo&) = default;
};

class Platform {
  public:
    virtual ~Platform() = default;

    // --- Windows -----------------------------------------------------------
    // Every top-level window, top of the stacking order first.
    [[nodiscard]] virtual std::vector<WindowId> topLevelWindows() const = 0;
    // Every descendant of a window (children, their children...), in the order
    // the windowing system enumerates them.
    [[nodiscard]] virtual std::vector<WindowId> descendants(WindowId window) const = 0;
    // Class name and title, cut to at most maxChars characters; empty for none.
    [[nodiscard]] virtual std::string className(WindowId window, std::size_t maxChars) const = 0;
    [[nodiscard]] virtual std::string windowText(WindowId window, std::size_t maxChars) const = 0;
    // Whether the handle still names a window.
    [[nodiscard]] virtual bool isWindow(WindowId window) const = 0;
    [[nodiscard]] virtual bool isVisible(WindowId window) const = 0;
    // The minimised state (style bit of a top-level window).
    [[nodiscard]] virtual bool isMinimised(WindowId window) const = 0;
    // Outer rectangle in screen pixels; all zero for a window that does not exist.
    [[nodiscard]] virtual WindowRect windowRect(WindowId window) const = 0;
    [[nodiscard]] virtual WindowId desktopWindow() const = 0;
    // The window at a screen point (the deepest visible child), or kNoWindow.
    [[nodiscard]] virtual WindowId windowFromPoint(Point screenPoint) const = 0;
    // The parent, or for an owned pop-up its owner; kNoWindow for none.
    [[nodiscard]] virtual WindowId parentOrOwner(WindowId window) const = 0;
    [[nodiscard]] virtual WindowId foregroundWindow() const = 0;
    // Asks to bring the window to the front; true when the system agreed.
    virtual bool setForegroundWindow(WindowId window) = 0;
    // Changes the outer size only: position and stacking place stay.
    virtual bool resizeWindow(WindowId window, std::int32_t width, std::int32_t height) = 0;

    // --- Input -------------------------------------------------------------
    virtual void sendMouseInput(const MouseInput& input) = 0;
    virtual void sendKeyInput(const KeyInput& input) = 0;
    [[nodiscard]] virtual Point cursorPos() const = 0;
    // Size of the primary screen in pixels.
    [[nodiscard]] virtual Size screenSize() const = 0;
    // The work area (the screen less the task bars) of the monitor that holds
    // most of `rect`, or of the monitor nearest to it when none does.
    [[nodiscard]] virtual WindowRect workArea(const WindowRect& rect) const = 0;
    // The rectangle that holds every monitor; the primary screen's rectangle
    // when there is one monitor.
    [[nodiscard]] virtual WindowRect virtualScreen() const = 0;
    // The monitor that shows most of the window, or the nearest one to it.
    [[nodiscard]] virtual MonitorInfo monitorOf(WindowId window) const = 0;
    // Whether the system swaps the left and right mouse buttons.
    [[nodiscard]] virtual bool mouseButtonsSwapped() const = 0;
    // Asynchronous state of a physical button: true while it is held down.
    [[nodiscard]] virtual bool isPhysicalButtonDown(PhysicalButton button) const = 0;

    // --- Time --------------------------------------------------------------
    // Milliseconds since system start; wraps around at 2^32.
    [[nodiscard]] virtual std::uint32_t tickCount() const = 0;
    virtual void sleepMs(std::uint32_t ms) = 0;
    // Calendar time: whole seconds since 1970-01-01 00:00 UTC, with no
    // local-time offset applied.
    [[nodiscard]] virtual std::int64_t calendarSeconds() const = 0;

    // --- Screen ------------------------------------------------------------
    // The screen's pixels in an inclusive rectangle of screen coordinates;
    // pixels outside the screen come back black.
    [[nodiscard]] virtual Image captureScreen(const Rect& inclusive) const = 0;
    // Logical pixels per inch of the screen, horizontally and vertically.
    [[nodiscard]] virtual Size screenDpi() const = 0;

    // --- Shell, sound, files ------------------------------------------------
    // Plays a wave file without waiting; false when it cannot be played.
    virtual bool playSoundAsync(const std::string& path) = 0;
    // Opens a document or web address with the "open" verb.
    virtual bool shellOpen(const std::string& target) = 0;
    // Full path of the running executable, with the platform's separators.
    [[nodiscard]] virtual std::string executablePath() const = 0;
};

}  // namespace ardwyn
