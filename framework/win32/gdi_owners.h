#pragma once
// Scoped owners of the GDI and window resources the framework backend takes.
// Each releases its handle with the call that matches how it was obtained,
// on every path out of the scope. Internal to framework/win32.

#include <windows.h>

#include <utility>

#include "base/window_id.h"

namespace ardwyn::win32ui {

[[nodiscard]] inline HWND toHwnd(WindowId window) {
    return reinterpret_cast<HWND>(window);
}
[[nodiscard]] inline WindowId toWindowId(HWND hwnd) {
    return reinterpret_cast<WindowId>(hwnd);
}

// A GDI object this code created (bitmap, font, brush), deleted with
// DeleteObject. It must not be selected into a context when it goes.
template <typename Handle>
class GdiObject {
  public:
    GdiObject() = default;
    explicit GdiObject(Handle handle) : handle_(handle) {}
    ~GdiObject() { reset(); }
    GdiObject(GdiObject&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    GdiObject& operator=(GdiObject&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;

    void reset(Handle handle = nullptr) {
        if (handle_ != nullptr) DeleteObject(handle_);
        handle_ = handle;
    }
    [[nodiscard]] Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

  private:
    Handle handle_ = nullptr;
};

// A menu this code built and did not hand to a window, destroyed with DestroyMenu.
class MenuOwner {
  public:
    explicit MenuOwner(HMENU menu) : menu_(menu) {}
    ~MenuOwner() {
        if (menu_ != nullptr) DestroyMenu(menu_);
    }
    MenuOwner(const MenuOwner&) = delete;
    MenuOwner& operator=(const MenuOwner&) = delete;

    [[nodiscard]] HMENU get() const { return menu_; }
    // Hands the menu over (to a window that destroys it with itself).
    HMENU release() { return std::exchange(menu_, nullptr); }

  private:
    HMENU menu_;
};

// A memory drawing context, deleted with DeleteDC.
class MemoryDc {
  public:
    MemoryDc() : dc_(CreateCompatibleDC(nullptr)) {}
    ~MemoryDc() {
        if (dc_ != nullptr) DeleteDC(dc_);
    }
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;

    [[nodiscard]] HDC get() const { return dc_; }

  private:
    HDC dc_;
};

// An icon loaded for this code alone (not LR_SHARED), destroyed with DestroyIcon.
class IconOwner {
  public:
    explicit IconOwner(HICON icon) : icon_(icon) {}
    ~IconOwner() {
        if (icon_ != nullptr) DestroyIcon(icon_);
    }
    IconOwner(IconOwner&& other) noexcept : icon_(std::exchange(other.icon_, nullptr)) {}
    IconOwner& operator=(IconOwner&&) = delete;
    IconOwner(const IconOwner&) = delete;
    IconOwner& operator=(const IconOwner&) = delete;

    [[nodiscard]] HICON get() const { return icon_; }

  private:
    HICON icon_;
};

// A context of the screen (GetDC(nullptr)), given back with ReleaseDC.
class ScreenDc {
  public:
    ScreenDc() : dc_(GetDC(nullptr)) {}
    ~ScreenDc() {
        if (dc_ != nullptr) ReleaseDC(nullptr, dc_);
    }
    ScreenDc(const ScreenDc&) = delete;
    ScreenDc& operator=(const ScreenDc&) = delete;

    [[nodiscard]] HDC get() const { return dc_; }

  private:
    HDC dc_;
};

}  // namespace ardwyn::win32ui
