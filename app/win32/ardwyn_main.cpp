// ardwyn.exe: the assistant on real Windows. One optional switch,
// "/autoplay", presses AutoPlay once the game area is found (unattended runs).

#include <windows.h>

#include <cctype>
#include <string>
#include <string_view>

#include "app/base_template_app.h"
#include "app/support_library.h"
#include "app/win32/register_library.h"
#include "framework/win32/win32_window_system.h"
#include "platform/win32/win32_platform.h"

namespace {

bool hasSwitch(std::string_view commandLine, std::string_view name) {
    std::string lower(commandLine);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::size_t at = 0;
    while ((at = lower.find(name, at)) != std::string::npos) {
        const std::size_t end = at + name.size();
        const bool startsWord = at == 0 || lower[at - 1] == ' ' || lower[at - 1] == '\t';
        const bool endsWord = end == lower.size() || lower[end] == ' ' || lower[end] == '\t';
        if (startsWord && endsWord) return true;
        at = end;
    }
    return false;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
    using namespace ardwyn;
    Win32Platform platform;
    Win32WindowSystem system(platform);
    setWindowSystem(&system);

    RegisterLibrary support(executableFolder(platform.executablePath()) + "Register.dll");
    setSupportLibrary(&support);

    CBaseTemplateApp app;
    app.autoPlayWhenFound = hasSwitch(commandLine ? commandLine : "", "/autoplay");
    const int code = app.Run();

    setSupportLibrary(nullptr);
    setWindowSystem(nullptr);
    return code;
}
