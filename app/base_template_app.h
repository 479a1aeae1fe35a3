#pragma once
// CBaseTemplateApp: the application object. The program is one modal main
// dialog; initialisation runs it and returns false so the framework ends
// the process once it closes. Several copies may run side by side.

#include "framework/win_app.h"

namespace ardwyn {

class CBaseTemplateApp : public CWinApp {
  public:
    CBaseTemplateApp() = default;
    ~CBaseTemplateApp() override;

    // Runs the main dialog on the window system's desktop; always false.
    bool InitInstance() override;

    // The "/autoplay" switch: the dialog presses AutoPlay once the game area is found.
    bool autoPlayWhenFound = false;
};

}  // namespace ardwyn
