// The instant desktop faults go there and back: a long run that moves or
// resizes the browser many times leaves it where it was, not drifted across
// the screen and under the assistant's own dialog.

#ifdef ARDWYN_HAVE_HARNESS

#include <gtest/gtest.h>

#include "app/mainjob/desktop_faults.h"
#include "platform/sim/sim_desktop.h"
#include "sim/sim_browser.h"

namespace ardwyn::testing {
namespace {

TEST(DesktopFaults, MovedAndResizedGoThereAndBack) {
    SimDesktop desktop;
    desktop.setScreenSize(Size{2560, 1440});
    sim::SimBrowser browser(desktop);
    DesktopFaults faults(desktop, browser);
    const WindowRect home = desktop.windowRect(browser.window());

    faults.start(FaultKind::Moved);
    EXPECT_EQ(desktop.windowRect(browser.window()).topLeft(), home.topLeft().translated(30, 20));
    faults.start(FaultKind::ResizedOnePixel);
    EXPECT_EQ(desktop.windowRect(browser.window()).width(), home.width() - 1);

    for (int i = 0; i < 11; ++i) {
        faults.start(FaultKind::Moved);
        faults.start(FaultKind::ResizedOnePixel);
    }
    EXPECT_EQ(desktop.windowRect(browser.window()), home);
    EXPECT_FALSE(faults.active());
}

}  // namespace
}  // namespace ardwyn::testing

#endif
