#pragma once
// CWinApp: the application object. The program derives one class, makes
// one instance, and the entry point calls Run().

#include "framework/wnd.h"

namespace ardwyn {

class CWinApp {
  public:
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Sets the application up; false ends it at once (a dialog-based
    // program runs its dialog here and returns false).
    virtual bool InitInstance() { return false; }
    // The process exit code.
    virtual int ExitInstance() { return 0; }
    // InitInstance, then ExitInstance once the application ends.
    int Run();

    CWnd* m_pMainWnd = nullptr;
};

// The application object, or null before it exists.
[[nodiscard]] CWinApp* AfxGetApp();

}  // namespace ardwyn
