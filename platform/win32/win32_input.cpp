// Injected input, the pointer, the buttons and the clocks on the real desktop.

#include <windows.h>

#include <chrono>

#include "platform/win32/win32_platform.h"

namespace ardwyn {

// The portable flags are the injection call's own values, so they pass as they are.
static_assert(mouse_flags::kMove == MOUSEEVENTF_MOVE);
static_assert(mouse_flags::kLeftDown == MOUSEEVENTF_LEFTDOWN);
static_assert(mouse_flags::kLeftUp == MOUSEEVENTF_LEFTUP);
static_assert(mouse_flags::kRightDown == MOUSEEVENTF_RIGHTDOWN);
static_assert(mouse_flags::kRightUp == MOUSEEVENTF_RIGHTUP);
static_assert(mouse_flags::kAbsolute == MOUSEEVENTF_ABSOLUTE);
static_assert(mouse_flags::kVirtualDesk == MOUSEEVENTF_VIRTUALDESK);
static_assert(virtual_keys::kLeftButton == VK_LBUTTON);
static_assert(virtual_keys::kRightButton == VK_RBUTTON);
static_assert(virtual_keys::kControl == VK_CONTROL);
static_assert(virtual_keys::kMinus == VK_OEM_MINUS);
static_assert(virtual_keys::kPlus == VK_OEM_PLUS);

namespace {

constexpr std::uint32_t kKnownMouseFlags =
    mouse_flags::kMove | mouse_flags::kLeftDown | mouse_flags::kLeftUp | mouse_flags::kRightDown |
    mouse_flags::kRightUp | mouse_flags::kAbsolute | mouse_flags::kVirtualDesk;

}  // namespace

void Win32Platform::sendMouseInput(const MouseInput& input) {
    INPUT event{};
    event.type = INPUT_MOUSE;
    event.mi.dx = input.dx;
    event.mi.dy = input.dy;
    event.mi.mouseData = 0;
    // Only the flags the interface names: no wheel, no extra buttons.
    event.mi.dwFlags = input.flags & kKnownMouseFlags;
    event.mi.time = 0;
    event.mi.dwExtraInfo = 0;
    SendInput(1, &event, sizeof(INPUT));
}

void Win32Platform::sendKeyInput(const KeyInput& input) {
    INPUT event{};
    event.type = INPUT_KEYBOARD;
    event.ki.wVk = input.virtualKey;
    event.ki.wScan = 0;
    event.ki.dwFlags = input.keyUp ? KEYEVENTF_KEYUP : 0;
    event.ki.time = 0;
    event.ki.dwExtraInfo = 0;
    SendInput(1, &event, sizeof(INPUT));
}

Point Win32Platform::cursorPos() const {
    POINT p{};
    if (GetCursorPos(&p) == FALSE) return {};
    return {p.x, p.y};
}

Size Win32Platform::screenSize() const {
    return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

WindowRect Win32Platform::workArea(const WindowRect& rect) const {
    const RECT r{rect.left, rect.top, rect.right, rect.bottom};
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (!GetMonitorInfoA(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &info)) {
        const Size screen = screenSize();
        return {0, 0, screen.width, screen.height};
    }
    return {info.rcWork.left, info.rcWork.top, info.rcWork.right, info.rcWork.bottom};
}

bool Win32Platform::mouseButtonsSwapped() const {
    return GetSystemMetrics(SM_SWAPBUTTON) != 0;
}

bool Win32Platform::isPhysicalButtonDown(PhysicalButton button) const {
    // The asynchronous state reads the physical button, whatever the swap.
    const int key = button == PhysicalButton::Left ? VK_LBUTTON : VK_RBUTTON;
    return (static_cast<unsigned short>(GetAsyncKeyState(key)) & 0x8000u) != 0;
}

std::uint32_t Win32Platform::tickCount() const {
    return GetTickCount();
}

void Win32Platform::sleepMs(std::uint32_t ms) {
    Sleep(ms);
}

std::int64_t Win32Platform::calendarSeconds() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

}  // namespace ardwyn
