// Sound, the shell's "open" verb and the executable's own path.

#include <windows.h>
// After windows.h, which they need.
#include <mmsystem.h>
#include <shellapi.h>

#include "platform/win32/win32_platform.h"

namespace ardwyn {

bool Win32Platform::playSoundAsync(const std::string& path) {
    if (path.empty()) return false;
    // No default sound in place of a missing file: silence is the answer.
    return PlaySoundA(path.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT) != FALSE;
}

bool Win32Platform::shellOpen(const std::string& target) {
    if (target.empty()) return false;
    const HINSTANCE result =
        ShellExecuteA(nullptr, "open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    // Values above 32 mean success.
    return reinterpret_cast<INT_PTR>(result) > 32;
}

std::string Win32Platform::executablePath() const {
    // The call cuts the path silently when the buffer is full: grow until it fits.
    for (DWORD size = MAX_PATH; size <= 32768; size *= 2) {
        std::string path(size, '\0');
        const DWORD length = GetModuleFileNameA(nullptr, path.data(), size);
        if (length == 0) return {};
        if (length < size) {
            path.resize(length);
            return path;
        }
    }
    return {};
}

}  // namespace ardwyn
