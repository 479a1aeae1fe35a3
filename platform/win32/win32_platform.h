#pragma once
// The desktop of the portable core on real Windows: every call goes straight
// to the windowing system, GDI, the shell or the multimedia library. The
// object keeps one thing between calls: the bitmap of the last large capture,
// which the next capture of that size reuses once no picture reads it any
// more (under a lock, so one instance may be shared by the whole process).
// No Windows type appears here; the calls live in the .cpp files beside it.

#include <memory>
#include <mutex>

#include "platform/platform.h"

namespace ardwyn {

struct CaptureSection;  // win32_capture.cpp

class Win32Platform final : public Platform {
  public:
    // --- Windows (win32_windows.cpp) --------------------------------------
    [[nodiscard]] std::vector<WindowId> topLevelWindows() const override;
    [[nodiscard]] std::vector<WindowId> descendants(WindowId window) const override;
    [[nodiscard]] std::string className(WindowId window, std::size_t maxChars) const override;
    [[nodiscard]] std::string windowText(WindowId window, std::size_t maxChars) const override;
    [[nodiscard]] bool isWindow(WindowId window) const override;
    [[nodiscard]] bool isVisible(WindowId window) const override;
    [[nodiscard]] bool isMinimised(WindowId window) const override;
    [[nodiscard]] WindowRect windowRect(WindowId window) const override;
    [[nodiscard]] WindowId desktopWindow() const override;
    [[nodiscard]] WindowId windowFromPoint(Point screenPoint) const override;
    [[nodiscard]] WindowId parentOrOwner(WindowId window) const override;
    [[nodiscard]] WindowId foregroundWindow() const override;
    bool setForegroundWindow(WindowId window) override;
    bool resizeWindow(WindowId window, std::int32_t width, std::int32_t height) override;

    // --- Input and time (win32_input.cpp) ---------------------------------
    void sendMouseInput(const MouseInput& input) override;
    void sendKeyInput(const KeyInput& input) override;
    [[nodiscard]] Point cursorPos() const override;
    [[nodiscard]] Size screenSize() const override;
    [[nodiscard]] WindowRect workArea(const WindowRect& rect) const override;
    // (win32_monitors.cpp)
    [[nodiscard]] WindowRect virtualScreen() const override;
    [[nodiscard]] MonitorInfo monitorOf(WindowId window) const override;
    [[nodiscard]] bool mouseButtonsSwapped() const override;
    [[nodiscard]] bool isPhysicalButtonDown(PhysicalButton button) const override;
    [[nodiscard]] std::uint32_t tickCount() const override;
    void sleepMs(std::uint32_t ms) override;
    [[nodiscard]] std::int64_t calendarSeconds() const override;

    // --- Screen (win32_capture.cpp) ---------------------------------------
    [[nodiscard]] Image captureScreen(const Rect& inclusive) const override;
    [[nodiscard]] Size screenDpi() const override;

    // --- Shell, sound, files (win32_shell.cpp) ----------------------------
    bool playSoundAsync(const std::string& path) override;
    bool shellOpen(const std::string& target) override;
    [[nodiscard]] std::string executablePath() const override;

  private:
    mutable std::mutex keptMutex_;
    mutable std::shared_ptr<CaptureSection> kept_;
};

}  // namespace ardwyn
