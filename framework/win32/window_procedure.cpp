#include "framework/win32/window_procedure.h"

#include <utility>

#include "framework/dialog_template_bytes.h"
#include "framework/framework_state.h"
#include "framework/gdi.h"
#include "framework/win32/gdi_owners.h"
#include "framework/win32/gdi_surface.h"
#include "framework/wnd.h"

namespace ardwyn::win32ui {

namespace {

// The window's own procedure, kept while ours stands in front of it.
constexpr const char* kOriginalProcProperty = "ArdwynOriginalProc";

// A message the system sent with its own context or item structure, while the
// framework object made from it is being handled: default processing goes on
// with the system's values.
struct NativeMessage {
    HWND window;
    UINT message;
    WPARAM w;
    LPARAM l;
    const void* object;
    const NativeMessage* outer;
};
thread_local const NativeMessage* currentNative = nullptr;

// The template of the dialog being created, for its initialisation.
thread_local const ui::DialogTemplate* pendingTemplate = nullptr;

class NativeScope {
  public:
    NativeScope(HWND window, UINT message, WPARAM w, LPARAM l, const void* object)
        : record_{window, message, w, l, object, currentNative} {
        currentNative = &record_;
    }
    ~NativeScope() { currentNative = record_.outer; }
    NativeScope(const NativeScope&) = delete;
    NativeScope& operator=(const NativeScope&) = delete;

  private:
    NativeMessage record_;
};

[[nodiscard]] Size clientSize(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    return {r.right - r.left, r.bottom - r.top};
}

// Gives a dialog its menu bar, and places the dialog and its controls by
// the framework's own dialog-unit rule (ui::controlPixels), as the headless
// backend does, whatever the system's font makes of the units.
void layOutAsTemplate(HWND dialog, const ui::DialogTemplate& t) {
    if (const ui::MenuTemplate* menu = t.menuId != 0 ? ui::findMenuTemplate(t.menuId) : nullptr) {
        win32ui::MenuOwner bar(buildMenu(menu->items, false));
        if (bar.get() != nullptr && SetMenu(dialog, bar.get()))
            bar.release();  // the dialog destroys its menu with itself
    }
    std::size_t index = 0;
    for (HWND c = GetWindow(dialog, GW_CHILD); c != nullptr && index < t.controls.size();
         c = GetWindow(c, GW_HWNDNEXT), ++index) {
        const WindowRect r = ui::controlPixels(t.controls[index]);
        MoveWindow(c, r.left, r.top, r.width(), r.height(), FALSE);
        // A drop-down list starts with the items the template gives it.
        for (const std::string& item : t.controls[index].items)
            SendMessageA(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    }
    const Size client = ui::dialogClientPixels(t);
    RECT outer{0, 0, client.width, client.height};
    AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongA(dialog, GWL_STYLE)),
                       GetMenu(dialog) != nullptr,
                       static_cast<DWORD>(GetWindowLongA(dialog, GWL_EXSTYLE)));
    SetWindowPos(dialog, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A menu bar that wraps takes more room than AdjustWindowRectEx knows of.
    RECT got{};
    GetClientRect(dialog, &got);
    if (got.bottom != client.height) {
        RECT now{};
        GetWindowRect(dialog, &now);
        SetWindowPos(dialog, nullptr, 0, 0, now.right - now.left,
                     now.bottom - now.top + client.height - got.bottom,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

LRESULT CALLBACK frameworkWindowProc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    const WindowId id = toWindowId(hwnd);
    switch (message) {
        case WM_ERASEBKGND:
        case WM_ICONERASEBKGND: {
            win32ui::GdiSurface surface(reinterpret_cast<HDC>(w), clientSize(hwnd));
            CSurfaceDC dc(&surface);
            NativeScope scope(hwnd, message, w, l, &dc);
            return CWnd::windowProcedure(id, message, reinterpret_cast<WParam>(&dc), 0);
        }
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(l);
            if (item == nullptr) break;
            const RECT& r = item->rcItem;
            win32ui::GdiSurface surface(item->hDC, {r.right - r.left, r.bottom - r.top});
            CSurfaceDC dc(&surface);
            DrawItemInfo info;
            info.controlId = static_cast<int>(item->CtlID);
            info.item = toWindowId(item->hwndItem);
            info.itemState = item->itemState;  // the kOds* flags are the system's
            info.dc = &dc;
            info.itemRect = {r.left, r.top, r.right, r.bottom};
            NativeScope scope(hwnd, message, w, l, &info);
            return CWnd::windowProcedure(id, message, w, reinterpret_cast<LParam>(&info));
        }
        case WM_NCDESTROY: {
            // The object's default processing already ends in the window's own
            // procedure, which frees the window's data: it must run only once.
            const WNDPROC original = originalProc(hwnd);
            const LRESULT result = CWnd::windowProcedure(id, message, w, l);
            if (original != nullptr) {
                SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
                RemovePropA(hwnd, kOriginalProcProperty);
            }
            return result;
        }
        default:
            break;
    }
    // Only the dialog procedure binds the object of a dialog being created:
    // another window without an object must not take it meanwhile.
    FrameworkState& state = frameworkState();
    if (state.creating != nullptr && CWnd::FromHandlePermanent(id) == nullptr) {
        CWnd* const creating = std::exchange(state.creating, nullptr);
        const LRESULT result = CWnd::windowProcedure(id, message, w, l);
        state.creating = creating;
        return result;
    }
    return CWnd::windowProcedure(id, message, w, l);
}

// Puts the framework's procedure in front of a window's own.
void subclass(HWND window) {
    if (window == nullptr || originalProc(window) != nullptr) return;
    const auto original = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
    SetPropA(window, kOriginalProcProperty, reinterpret_cast<HANDLE>(original));
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&frameworkWindowProc));
}

BOOL CALLBACK subclassChild(HWND child, LPARAM) {
    subclass(child);
    return TRUE;
}

}  // namespace

WNDPROC originalProc(HWND window) {
    return reinterpret_cast<WNDPROC>(GetPropA(window, kOriginalProcProperty));
}

// At initialisation the dialog and its controls are handed to the framework's
// procedure, which then sees every message first; afterwards the dialog
// procedure asks for default processing.
INT_PTR CALLBACK frameworkDialogProc(HWND hwnd, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG || originalProc(hwnd) != nullptr) return FALSE;
    FrameworkState& state = frameworkState();
    if (state.creating != nullptr && CWnd::FromHandlePermanent(toWindowId(hwnd)) == nullptr) {
        CWnd* object = std::exchange(state.creating, nullptr);
        object->Attach(toWindowId(hwnd));
    }
    subclass(hwnd);
    EnumChildWindows(hwnd, &subclassChild, 0);
    if (const ui::DialogTemplate* t = std::exchange(pendingTemplate, nullptr))
        layOutAsTemplate(hwnd, *t);
    const WindowId id = toWindowId(hwnd);
    const Size client = clientSize(hwnd);
    CWnd::windowProcedure(id, msg::kSize, kSizeRestored, makeLParam(client.width, client.height));
    return CWnd::windowProcedure(id, msg::kInitDialog, 0, 0) != 0 ? TRUE : FALSE;
}

void setPendingTemplate(const ui::DialogTemplate* dialog) {
    pendingTemplate = dialog;
}

void registerDialogClass(const std::string& name) {
    WNDCLASSA existing{};
    if (GetClassInfoA(GetModuleHandleA(nullptr), name.c_str(), &existing)) return;
    WNDCLASSA dialogClass{};
    if (!GetClassInfoA(nullptr, MAKEINTRESOURCEA(32770), &dialogClass)) return;
    dialogClass.hInstance = GetModuleHandleA(nullptr);
    dialogClass.lpszClassName = name.c_str();
    RegisterClassA(&dialogClass);
}

bool nativeParameters(const void* object, WPARAM& w, LPARAM& l) {
    const NativeMessage* native = currentNative;
    while (native != nullptr && native->object != object) native = native->outer;
    if (native == nullptr) return false;
    w = native->w;
    l = native->l;
    return true;
}

HMENU buildMenu(const std::vector<ui::MenuItem>& items, bool popup) {
    HMENU menu = popup ? CreatePopupMenu() : CreateMenu();
    if (menu == nullptr) return nullptr;
    for (const ui::MenuItem& item : items) {
        if (item.isSeparator()) {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        } else if (!item.popup.empty()) {
            win32ui::MenuOwner sub(buildMenu(item.popup, true));
            if (sub.get() != nullptr &&
                AppendMenuA(menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(sub.get()),
                            item.text.c_str()))
                sub.release();  // the parent menu owns it now
        } else {
            AppendMenuA(menu, MF_STRING, static_cast<UINT_PTR>(item.id), item.text.c_str());
        }
    }
    return menu;
}

}  // namespace ardwyn::win32ui
