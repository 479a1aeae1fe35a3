// Headless pop-up menus, tray icons and file dialogs: recorded, and
// answered from the script.

#include "framework/headless/headless_window.h"

namespace ardwyn {

namespace {

bool offers(const std::vector<ui::MenuItem>& items, int commandId) {
    for (const ui::MenuItem& i : items) {
        if ((i.popup.empty() && i.id == commandId && commandId != 0) || offers(i.popup, commandId))
            return true;
    }
    return false;
}

}  // namespace

int HeadlessWindowSystem::trackPopupMenu(const ui::MenuItem& popup, unsigned flags, Point screen,
                                         WindowId owner) {
    PopupRecord record;
    record.items = popup.popup;
    record.flags = flags;
    record.at = screen;
    record.owner = owner;
    int choice = 0;
    if (!popupChoices_.empty()) {
        choice = popupChoices_.front();
        popupChoices_.pop_front();
    }
    // A choice the menu does not offer dismisses it.
    if (!offers(popup.popup, choice)) choice = 0;
    record.chosen = choice;
    popups_.push_back(std::move(record));
    if ((flags & popup_flags::kReturnCmd) != 0) return choice;
    if (choice != 0 && isWindow(owner)) postMessage(owner, msg::kCommand, makeWParam(choice, 0), 0);
    return choice != 0 ? 1 : 0;
}

bool HeadlessWindowSystem::notifyIcon(NotifyAction action, const NotifyIconData& data) {
    trayCalls_.push_back({action, data});
    const auto key = std::make_pair(data.owner, data.id);
    switch (action) {
        case NotifyAction::Add:
            if (trayIcons_.count(key) != 0 || !isWindow(data.owner)) return false;
            trayIcons_[key] = data;
            return true;
        case NotifyAction::Modify: {
            const auto it = trayIcons_.find(key);
            if (it == trayIcons_.end()) return false;
            it->second = data;
            return true;
        }
        case NotifyAction::Delete:
            return trayIcons_.erase(key) != 0;
    }
    return false;
}

std::optional<std::string> HeadlessWindowSystem::fileDialog(const FileDialogRequest& request) {
    fileRequests_.push_back(request);
    if (fileAnswers_.empty()) return {};
    std::optional<std::string> answer = fileAnswers_.front();
    fileAnswers_.pop_front();
    return answer;
}

void HeadlessWindowSystem::showMessage(WindowId, const std::string& text, const std::string&) {
    messages_.push_back(text);
}

}  // namespace ardwyn
