// Register.dll: the support library as a library of its own, with the four
// exports the program calls. It carries its own copy of the dialog framework
// and desktop for the bug-report window, set up on the calling thread for
// the length of a call.

#include <windows.h>

#include "app/support_library.h"
#include "framework/win32/win32_window_system.h"
#include "platform/win32/win32_platform.h"

namespace {

// Runs a call of the built-in library with this library's framework in place.
template <class Call>
void withFramework(Call call) {
    using namespace ardwyn;
    if (windowSystem() != nullptr) {
        call();  // a nested call: already set up
        return;
    }
    Win32Platform platform;
    Win32WindowSystem system(platform);
    setWindowSystem(&system);
    call();
    setWindowSystem(nullptr);
}

}  // namespace

extern "C" {

__declspec(dllexport) void RequestAFeature() {
    withFramework([] { ardwyn::ArdwynSupportLibrary().RequestAFeature(); });
}

__declspec(dllexport) void Forum() {
    withFramework([] { ardwyn::ArdwynSupportLibrary().Forum(); });
}

__declspec(dllexport) void HelpFile() {
    withFramework([] { ardwyn::ArdwynSupportLibrary().HelpFile(); });
}

// `text` says where the report was asked for; `window` is the game window, or null.
__declspec(dllexport) void BugReport(const char* text, HWND window) {
    withFramework([&] {
        ardwyn::ArdwynSupportLibrary().BugReport(text != nullptr ? text : "",
                                                 reinterpret_cast<ardwyn::WindowId>(window));
    });
}

}  // extern "C"
