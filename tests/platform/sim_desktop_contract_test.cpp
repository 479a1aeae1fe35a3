// The desktop rules shared with the real one, held by the simulated desktop.

#include "platform/desktop_contract.h"
#include "platform/sim/sim_desktop.h"

namespace ardwyn::test {
namespace {

class SimDriver : public DesktopDriver {
  public:
    Platform& platform() override { return desk_; }
    WindowId create(const Spec& spec) override {
        WindowSpec s;
        s.className = "test";
        s.title = "test";
        s.rect = spec.rect;
        s.parent = spec.parent;
        s.owner = spec.owner;
        s.popup = spec.popup;
        s.topMost = spec.topMost;
        return desk_.createWindow(s);
    }
    void raise(WindowId window) override { desk_.raiseToTop(window); }
    void setMinimised(WindowId window, bool minimised) override {
        desk_.setMinimised(window, minimised);
    }
    void setButtonsSwapped(bool swapped) override { desk_.setButtonsSwapped(swapped); }

  private:
    SimDesktop desk_;
};

INSTANTIATE_TEST_SUITE_P(Simulated, DesktopContract,
                         ::testing::Values(DesktopBackend{
                             "Simulated", [] { return std::make_unique<SimDriver>(); }}),
                         backendName);

}  // namespace
}  // namespace ardwyn::test
