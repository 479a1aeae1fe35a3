#include "framework/win_app.h"

#include "framework/framework_state.h"

namespace ardwyn {

CWinApp::CWinApp() {
    frameworkState().app = this;
}

CWinApp::~CWinApp() {
    if (frameworkState().app == this) frameworkState().app = nullptr;
}

int CWinApp::Run() {
    // A dialog-based program has no message loop of its own after InitInstance.
    InitInstance();
    return ExitInstance();
}

CWinApp* AfxGetApp() {
    return frameworkState().app;
}

}  // namespace ardwyn
