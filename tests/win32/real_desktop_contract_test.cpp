// The desktop rules shared with the simulated desktop, held by the real one.

#include <memory>

#include "platform/desktop_contract.h"
#include "platform/win32/win32_platform.h"
#include "real_windows.h"

namespace ardwyn::test {
namespace {

class RealDriver : public DesktopDriver {
  public:
    ~RealDriver() override {
        // Owned and child windows go before their owners and parents.
        while (!windows_.empty()) windows_.pop_back();
        SwapMouseButton(FALSE);
        pumpMessages(20);
    }
    Platform& platform() override { return platform_; }
    WindowId create(const Spec& spec) override {
        RealWindowSpec s;
        s.rect = spec.rect;
        s.parent = spec.parent;
        s.owner = spec.owner;
        s.popup = spec.popup;
        s.topMost = spec.topMost;
        windows_.push_back(std::make_unique<RealWindow>(s));
        pumpMessages(20);
        return windows_.back()->id();
    }
    void raise(WindowId window) override {
        SetWindowPos(reinterpret_cast<HWND>(window), HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    void setMinimised(WindowId window, bool minimised) override {
        // As the user does it, through the system menu's command on the active window.
        const HWND hwnd = reinterpret_cast<HWND>(window);
        SetForegroundWindow(hwnd);
        pumpMessages(20);
        SendMessageA(hwnd, WM_SYSCOMMAND, minimised ? SC_MINIMIZE : SC_RESTORE, 0);
    }
    void setButtonsSwapped(bool swapped) override { SwapMouseButton(swapped ? TRUE : FALSE); }
    void settle() override { pumpMessages(50); }

  private:
    Win32Platform platform_;
    std::vector<std::unique_ptr<RealWindow>> windows_;
};

INSTANTIATE_TEST_SUITE_P(Real, DesktopContract,
                         ::testing::Values(DesktopBackend{
                             "Real", [] { return std::make_unique<RealDriver>(); }}),
                         backendName);

}  // namespace
}  // namespace ardwyn::test
