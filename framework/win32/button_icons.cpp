#include "framework/win32/button_icons.h"

namespace ardwyn::win32ui {

HICON ButtonIcons::iconFor(int iconId) {
    if (const auto it = icons_.find(iconId); it != icons_.end()) return it->second.get();
    const int size = GetSystemMetrics(SM_CXSMICON);
    const auto icon = static_cast<HICON>(
        LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(iconId), IMAGE_ICON, size, size, 0));
    if (icon == nullptr) return nullptr;  // nothing to keep: asked for again next time
    return icons_.emplace(iconId, IconOwner(icon)).first->second.get();
}

}  // namespace ardwyn::win32ui
