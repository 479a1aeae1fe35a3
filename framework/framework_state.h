#pragma once
// The framework's module-level state, gathered in one place: the backend,
// the objects attached to windows, and the object whose window is being
// created (it receives the first messages before creation returns). The
// framework runs on the user-interface thread only.

#include <map>

#include "base/window_id.h"

namespace ardwyn {

class CWnd;
class CWinApp;
class WindowSystem;

struct FrameworkState {
    WindowSystem* system = nullptr;
    std::map<WindowId, CWnd*> windows;
    CWnd* creating = nullptr;
    CWinApp* app = nullptr;
};

[[nodiscard]] FrameworkState& frameworkState();

}  // namespace ardwyn
