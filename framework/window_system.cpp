#include "framework/window_system.h"

#include "framework/framework_state.h"

namespace ardwyn {

FrameworkState& frameworkState() {
    static FrameworkState state;
    return state;
}

void setWindowSystem(WindowSystem* system) {
    frameworkState().system = system;
}

WindowSystem* windowSystem() {
    return frameworkState().system;
}

}  // namespace ardwyn
