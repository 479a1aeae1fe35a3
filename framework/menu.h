#pragma once
// Menus loaded from the templates of resources/ui, and pop-up menu tracking.

#include <memory>
#include <string>
#include <vector>

#include "framework/wnd.h"
#include "resources/ui/dialog_template.h"

namespace ardwyn {

class CMenu {
  public:
    CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    bool LoadMenu(int menuId);
    void DestroyMenu();
    [[nodiscard]] bool isLoaded() const { return loaded_; }

    // The pop-up at a position, owned by this menu; null when there is none.
    [[nodiscard]] CMenu* GetSubMenu(int position);
    [[nodiscard]] int GetMenuItemCount() const { return static_cast<int>(item_.popup.size()); }
    // The command id at a position: 0 for a separator, -1 for a pop-up or none.
    [[nodiscard]] int GetMenuItemID(int position) const;
    [[nodiscard]] std::string GetMenuString(int position) const;

    // Shows this menu as a pop-up at a screen point (popup_flags); see
    // WindowSystem::trackPopupMenu for the result.
    int TrackPopupMenu(unsigned flags, int x, int y, CWnd* owner);

  private:
    ui::MenuItem item_;  // this menu: its text and its items
    std::vector<std::unique_ptr<CMenu>> subMenus_;
    bool loaded_ = false;
};

}  // namespace ardwyn
