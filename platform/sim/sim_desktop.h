#pragma once
// An in-memory desktop for tests and the demo: windows with pixels drawn by
// their owners, a screen composed from them in stacking order, recorded
// input, and a virtual clock that only moves when someone sleeps or advances
// it. Nothing here touches a real display. One thread only.
//
// Window rectangles follow the platform convention: screen pixels, right and
// bottom are the first pixel outside. A window's canvas is its own pixels,
// canvas (0, 0) at the rectangle's top-left corner.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/colour.h"
#include "imaging/image.h"
#include "platform/platform.h"

namespace ardwyn {

struct WindowSpec {
    std::string className;
    std::string title;
    WindowRect rect;              // outer rectangle, screen pixels
    WindowId parent = kNoWindow;  // set: a child window, drawn clipped to its parent
    WindowId owner = kNoWindow;   // set: an owned top-level window
    bool popup = true;            // an owned window's style: pop-up, else overlapped
    bool topMost = false;         // in the top-most band (so are the windows it owns)
    bool visible = true;
    bool minimised = false;
    Colour fill = colours::white;  // the canvas starts in this colour
};

// The button as the window receives it, after any swap of the buttons.
enum class ClickButton { Left, Right };

struct SimMouseEvent {
    Point point;  // relative to the window's top-left corner
    ClickButton button = ClickButton::Left;
    bool down = true;
};

// One injected input event as the desktop saw it.
struct RecordedInput {
    bool isKey = false;
    MouseInput mouse;  // valid when !isKey
    KeyInput key;      // valid when isKey
    std::uint32_t time = 0;
    Point pointer;  // pointer position after the event
};

struct ResizeCall {
    WindowId window = kNoWindow;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

class SimDesktop : public Platform {
  public:
    using PaintCallback = std::function<void(Image& canvas)>;
    using MouseCallback = std::function<void(const SimMouseEvent&)>;
    using KeyCallback = std::function<void(const KeyInput&)>;
    using ResizeCallback = std::function<void(Size newSize)>;

    SimDesktop() = default;

    // --- Building the desktop (sim_windows.cpp) -----------------------------
    // A new window on top of its siblings; kNoWindow when the parent or
    // owner named does not exist.
    WindowId createWindow(const WindowSpec& spec);
    // Also destroys its descendants and the pop-ups it owns.
    void destroyWindow(WindowId window);
    // Moving or resizing a window carries its descendants along; the canvas
    // keeps its top-left pixels and new area takes the fill colour.
    void setRect(WindowId window, const WindowRect& rect);
    void move(WindowId window, Point topLeft);
    void resize(WindowId window, Size size);
    void setVisible(WindowId window, bool visible);
    void setMinimised(WindowId window, bool minimised);
    void setTitle(WindowId window, std::string title);
    void setClassName(WindowId window, std::string className);
    // Stacking of top-level windows, as Windows keeps it: top-most windows
    // above all others; a window's owned windows above it, carried along
    // when it is raised. A child is raised among its siblings.
    void raiseToTop(WindowId window);
    // Within the window's band: an index beyond it means the band's bottom.
    void setZOrder(WindowId window, std::size_t indexFromTop);
    void setTopMost(WindowId window, bool topMost);
    // The window's pixels. For a window that does not exist: a scratch image
    // that is never shown.
    [[nodiscard]] Image& canvas(WindowId window);
    void setCanvas(WindowId window, Image image);
    // Called on every capture that shows the window, before composition, so
    // an owner can redraw on demand. It must not create or destroy windows.
    void setPaintCallback(WindowId window, PaintCallback paint);
    // Button presses and releases over the window (the deepest one under the pointer).
    void setMouseCallback(WindowId window, MouseCallback onMouse);
    // Key events while the window (or its top-level ancestor) is in front.
    void setKeyCallback(WindowId window, KeyCallback onKey);
    // After every size change, whoever made it.
    void setResizeCallback(WindowId window, ResizeCallback onResize);
    void setBackground(Colour colour) { background_ = colour; }
    // A refusing desktop answers false to setForegroundWindow and changes nothing.
    void setForegroundRefused(bool refused) { foregroundRefused_ = refused; }
    [[nodiscard]] const std::vector<ResizeCall>& resizeCalls() const { return resizeCalls_; }

    // --- Input and screen settings (sim_input.cpp) --------------------------
    [[nodiscard]] const std::vector<RecordedInput>& inputEvents() const { return inputEvents_; }
    void clearInputEvents() { inputEvents_.clear(); }
    void setCursorPos(Point p) { cursor_ = p; }
    void setButtonsSwapped(bool swapped) { buttonsSwapped_ = swapped; }
    void setPhysicalButtonDown(PhysicalButton button, bool down);
    void setScreenSize(Size size) { screenSize_ = size; }
    // The work area of the one monitor there is while no monitors are set;
    // unset, the whole screen. Set monitors carry their own.
    void setWorkArea(const WindowRect& area) { workArea_ = area; }
    void setScreenDpi(Size dpi) { screenDpi_ = dpi; }
    // Monitors, each with its own place and scale. The primary one must lie
    // at (0, 0) and gives the screen size. Without any set, there is one:
    // the primary screen at the screen dpi, its work area the whole screen.
    void setMonitors(std::vector<MonitorInfo> monitors);
    [[nodiscard]] std::vector<MonitorInfo> monitors() const;
    void setScreenBitsPerPixel(int bits) { screenBits_ = bits; }

    // --- Virtual clock (sim_input.cpp) --------------------------------------
    void setTickCount(std::uint32_t tick) { tick_ = tick; }
    // Moves the clock on without calling the idle hook.
    void advance(std::uint32_t ms);
    // Called by sleepMs after the clock moved, so a headless framework can
    // dispatch what fell due. Not called again while it runs.
    void setIdleHook(std::function<void()> hook) { idleHook_ = std::move(hook); }
    void setCalendarSeconds(std::int64_t seconds) { calendarMs_ = seconds * 1000; }

    // --- Shell and sound ----------------------------------------------------
    void setExecutablePath(std::string path) { executablePath_ = std::move(path); }
    [[nodiscard]] const std::vector<std::string>& soundsPlayed() const { return soundsPlayed_; }
    [[nodiscard]] const std::vector<std::string>& shellOpened() const { return shellOpened_; }
    void setSoundResult(bool ok) { soundResult_ = ok; }
    void setShellOpenResult(bool ok) { shellOpenResult_ = ok; }

    // --- Platform -----------------------------------------------------------
    [[nodiscard]] std::vector<WindowId> topLevelWindows() const override;
    [[nodiscard]] std::vector<WindowId> descendants(WindowId window) const override;
    [[nodiscard]] std::string className(WindowId window, std::size_t maxChars) const override;
    [[nodiscard]] std::string windowText(WindowId window, std::size_t maxChars) const override;
    [[nodiscard]] bool isWindow(WindowId window) const override;
    [[nodiscard]] bool isVisible(WindowId window) const override;
    [[nodiscard]] bool isMinimised(WindowId window) const override;
    [[nodiscard]] WindowRect windowRect(WindowId window) const override;
    [[nodiscard]] WindowId desktopWindow() const override { return kDesktop; }
    [[nodiscard]] WindowId windowFromPoint(Point screenPoint) const override;
    [[nodiscard]] WindowId parentOrOwner(WindowId window) const override;
    [[nodiscard]] WindowId foregroundWindow() const override { return foreground_; }
    bool setForegroundWindow(WindowId window) override;
    bool resizeWindow(WindowId window, std::int32_t width, std::int32_t height) override;

    void sendMouseInput(const MouseInput& input) override;
    void sendKeyInput(const KeyInput& input) override;
    [[nodiscard]] Point cursorPos() const override { return cursor_; }
    [[nodiscard]] Size screenSize() const override { return screenSize_; }
    // The work area of the monitor the rectangle shows on, as monitorOf picks it.
    [[nodiscard]] WindowRect workArea(const WindowRect& rect) const override;
    [[nodiscard]] WindowRect virtualScreen() const override;
    [[nodiscard]] MonitorInfo monitorOf(WindowId window) const override;
    [[nodiscard]] bool mouseButtonsSwapped() const override { return buttonsSwapped_; }
    [[nodiscard]] bool isPhysicalButtonDown(PhysicalButton button) const override;

    [[nodiscard]] std::uint32_t tickCount() const override { return tick_; }
    void sleepMs(std::uint32_t ms) override;
    [[nodiscard]] std::int64_t calendarSeconds() const override { return calendarMs_ / 1000; }

    [[nodiscard]] Image captureScreen(const Rect& inclusive) const override;
    [[nodiscard]] Size screenDpi() const override { return screenDpi_; }

    bool playSoundAsync(const std::string& path) override;
    bool shellOpen(const std::string& target) override;
    [[nodiscard]] std::string executablePath() const override { return executablePath_; }

  private:
    static constexpr WindowId kDesktop = 0x10010;

    struct Window {
        std::string className;
        std::string title;
        WindowRect rect;
        bool visible = true;
        bool minimised = false;
        WindowId parent = kNoWindow;
        WindowId owner = kNoWindow;
        bool popup = true;
        bool topMost = false;
        std::vector<WindowId> children;  // creation order; later ones drawn on top
        Colour fill;
        // Painting on demand refreshes the pixels while the screen is read.
        mutable Image canvas;
        PaintCallback paint;
        MouseCallback onMouse;
        KeyCallback onKey;
        ResizeCallback onResize;
    };

    [[nodiscard]] const Window* find(WindowId window) const;
    [[nodiscard]] Window* find(WindowId window);
    [[nodiscard]] std::vector<WindowId>& siblingsOf(const Window& w);
    [[nodiscard]] bool isShown(const Window& w) const;
    // Hidden with a minimised owner, as Windows hides owned windows.
    [[nodiscard]] bool hasMinimisedOwner(const Window& w) const;
    // Index in zOrder_ of the band's first (top) and one past its last window.
    [[nodiscard]] std::size_t bandBegin(bool topMost) const;
    [[nodiscard]] std::size_t bandEnd(bool topMost) const;
    // Moves a top-level window to `index` of its band, its owned windows
    // (keeping their order) just above it.
    void placeInBand(WindowId window, std::size_t indexInBand);
    void collectOwned(WindowId owner, std::vector<WindowId>& out) const;
    [[nodiscard]] WindowId topLevelAncestor(WindowId window) const;
    void collectDescendants(const Window& w, std::vector<WindowId>& out) const;
    void translateTree(Window& w, std::int32_t dx, std::int32_t dy);
    // The monitor that shows most of the rectangle (sim_input.cpp).
    [[nodiscard]] MonitorInfo monitorNearest(const WindowRect& rect) const;
    // Compositor (sim_compositor.cpp).
    void paintTree(const Window& w) const;
    // Draws the window and its children into `out`, the pixels of the
    // screen area `area` (rows of `stride` pixels).
    void drawTree(const Window& w, const WindowRect& clip, const Rect& area, Colour* out,
                  std::int32_t stride) const;
    // A buffer of at least `pixels` pixels for a capture to be lent from.
    [[nodiscard]] std::shared_ptr<std::vector<Colour>> captureBuffer(std::size_t pixels) const;
    [[nodiscard]] WindowId deepestAt(WindowId window, const WindowRect& clip, Point p) const;
    void deliverButton(ClickButton button, bool down);

    std::map<WindowId, Window> windows_;
    std::vector<WindowId> zOrder_;  // top-level windows, top first
    WindowId nextId_ = kDesktop + 0x10;
    WindowId foreground_ = kNoWindow;
    bool foregroundRefused_ = false;
    Colour background_ = Colour::fromRgb(58, 110, 165);
    std::vector<ResizeCall> resizeCalls_;
    Image scratch_;
    // Capture buffers, each taken again once no image lent from it is left.
    mutable std::vector<std::shared_ptr<std::vector<Colour>>> captureBuffers_;

    std::vector<RecordedInput> inputEvents_;
    Point cursor_;
    bool buttonsSwapped_ = false;
    bool leftDown_ = false;
    bool rightDown_ = false;
    Size screenSize_{1920, 1080};
    WindowRect workArea_;
    std::vector<MonitorInfo> monitors_;  // empty: the primary screen only
    Size screenDpi_{96, 96};
    int screenBits_ = 24;

    std::uint32_t tick_ = 0;
    std::int64_t calendarMs_ = 1'700'000'000'000;
    std::function<void()> idleHook_;
    bool inIdleHook_ = false;

    std::string executablePath_ = "C:\\Ardwyn\\Ardwyn.exe";
    std::vector<std::string> soundsPlayed_;
    std::vector<std::string> shellOpened_;
    bool soundResult_ = true;
    bool shellOpenResult_ = true;
};

}  // namespace ardwyn
