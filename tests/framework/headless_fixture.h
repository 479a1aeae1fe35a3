#pragma once
// A simulated desktop with the headless framework backend and a scripted user.

#include <gtest/gtest.h>

#include "framework/headless/headless_window_system.h"
#include "framework/headless/scripted_user.h"
#include "platform/sim/sim_desktop.h"

namespace ardwyn::testing {

class HeadlessFixture : public ::testing::Test {
  protected:
    SimDesktop desk;
    HeadlessWindowSystem system{desk};
    ScriptedUser user{system};
};

}  // namespace ardwyn::testing
