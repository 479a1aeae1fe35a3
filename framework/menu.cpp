#include "framework/menu.h"

namespace ardwyn {

bool CMenu::LoadMenu(int menuId) {
    DestroyMenu();
    const ui::MenuTemplate* menu = ui::findMenuTemplate(menuId);
    if (menu == nullptr) return false;
    item_.popup = menu->items;
    loaded_ = true;
    return true;
}

void CMenu::DestroyMenu() {
    item_ = {};
    subMenus_.clear();
    loaded_ = false;
}

CMenu* CMenu::GetSubMenu(int position) {
    if (position < 0 || position >= GetMenuItemCount()) return nullptr;
    const ui::MenuItem& entry = item_.popup[static_cast<std::size_t>(position)];
    if (entry.popup.empty()) return nullptr;
    auto sub = std::make_unique<CMenu>();
    sub->item_ = entry;
    sub->loaded_ = true;
    subMenus_.push_back(std::move(sub));
    return subMenus_.back().get();
}

int CMenu::GetMenuItemID(int position) const {
    if (position < 0 || position >= GetMenuItemCount()) return -1;
    const ui::MenuItem& entry = item_.popup[static_cast<std::size_t>(position)];
    return entry.popup.empty() ? entry.id : -1;
}

std::string CMenu::GetMenuString(int position) const {
    if (position < 0 || position >= GetMenuItemCount()) return {};
    return item_.popup[static_cast<std::size_t>(position)].text;
}

int CMenu::TrackPopupMenu(unsigned flags, int x, int y, CWnd* owner) {
    WindowSystem* system = windowSystem();
    if (!loaded_ || system == nullptr) return 0;
    return system->trackPopupMenu(item_, flags, {x, y}, owner ? owner->GetSafeHwnd() : kNoWindow);
}

}  // namespace ardwyn
