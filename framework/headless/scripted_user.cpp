#include "framework/headless/scripted_user.h"

#include "resources/ui/dialog_template.h"

namespace ardwyn {

ScriptedUser& ScriptedUser::then(std::function<void()> step) {
    system_.queueStep(std::move(step));
    return *this;
}

ScriptedUser& ScriptedUser::thenClick(int controlId) {
    return then([this, controlId] { click(controlId); });
}

ScriptedUser& ScriptedUser::thenWait(std::uint32_t ms) {
    return then([this, ms] { runFor(ms); });
}

ScriptedUser& ScriptedUser::thenMenu(int commandId) {
    return then([this, commandId] { chooseMenuItem(commandId); });
}

ScriptedUser& ScriptedUser::thenEscape() {
    return then([this] { pressEscape(); });
}

void ScriptedUser::answerNextModal(std::function<void(CDialog&)> answer) {
    system_.queueModalAnswer(std::move(answer));
}

void ScriptedUser::answerNextPopup(int commandId) {
    system_.queuePopupChoice(commandId);
}

void ScriptedUser::answerFileOpen(std::optional<std::string> path) {
    system_.queueFileAnswer(std::move(path));
}

WindowId ScriptedUser::target() const {
    if (target_ != kNoWindow && system_.isWindow(target_)) return target_;
    const WindowId modal = system_.modalDialog();
    return modal != kNoWindow ? modal : system_.activeWindow();
}

WindowId ScriptedUser::item(int controlId) const {
    return system_.dialogItem(target(), controlId);
}

bool ScriptedUser::acceptsInput(WindowId window) const {
    // A hidden, minimised or disabled (behind a modal dialog) window takes no keys or clicks.
    return system_.isWindow(window) && system_.isVisible(window) && !system_.isIconic(window) &&
           system_.isEnabled(window);
}

bool ScriptedUser::click(int controlId) {
    if (!acceptsInput(target())) return false;
    const WindowId button = item(controlId);
    if (button == kNoWindow) return false;
    const bool clicked = system_.clickButton(button);
    system_.pumpMessages();
    return clicked;
}

bool ScriptedUser::chooseMenuItem(int commandId) {
    const WindowId window = target();
    const ui::MenuTemplate* menu = ui::findMenuTemplate(system_.menuId(window));
    if (menu == nullptr || !menu->hasCommand(commandId) || !acceptsInput(window)) return false;
    system_.sendMessage(window, msg::kCommand, makeWParam(commandId, 0), 0);
    system_.pumpMessages();
    return true;
}

bool ScriptedUser::pressEscape() {
    const WindowId window = target();
    if (!acceptsInput(window)) return false;
    system_.sendMessage(window, msg::kKeyDown, kVkEscape, 0);
    system_.pumpMessages();
    return true;
}

bool ScriptedUser::pressEnter() {
    const WindowId window = target();
    if (!acceptsInput(window)) return false;
    system_.sendMessage(window, msg::kKeyDown, kVkReturn, 0);
    system_.pumpMessages();
    return true;
}

bool ScriptedUser::minimise() {
    const WindowId window = target();
    if (!system_.isWindow(window) || !system_.isVisible(window)) return false;
    system_.sendMessage(window, msg::kSysCommand, kScMinimize, 0);
    system_.pumpMessages();
    return true;
}

bool ScriptedUser::close() {
    const WindowId window = target();
    if (!system_.isWindow(window) || !system_.isVisible(window)) return false;
    system_.sendMessage(window, msg::kClose, 0, 0);
    system_.pumpMessages();
    return true;
}

bool ScriptedUser::trayNotify(LParam event, unsigned iconId) {
    for (const auto& [key, icon] : system_.trayIcons()) {
        if (key.second != iconId) continue;
        const NotifyIconData data = icon;  // the handler may remove the icon
        system_.sendMessage(data.owner, data.callbackMessage, iconId, event);
        system_.pumpMessages();
        return true;
    }
    return false;
}

bool ScriptedUser::selectComboItem(int controlId, int index) {
    const WindowId combo = item(controlId);
    if (combo == kNoWindow || !system_.isEnabled(combo) || !acceptsInput(target())) return false;
    system_.sendMessage(combo, msg::kCbSetCurSel, static_cast<WParam>(index), 0);
    system_.sendMessage(target(), msg::kCommand, makeWParam(controlId, kCbnSelChange),
                        static_cast<LParam>(combo));
    system_.pumpMessages();
    return true;
}

bool ScriptedUser::setEditText(int controlId, std::string_view text) {
    const WindowId edit = item(controlId);
    if (edit == kNoWindow || !system_.isEnabled(edit) || !acceptsInput(target())) return false;
    system_.setWindowText(edit, std::string(text));
    system_.sendMessage(target(), msg::kCommand, makeWParam(controlId, kEnChange),
                        static_cast<LParam>(edit));
    system_.pumpMessages();
    return true;
}

bool ScriptedUser::setTrackbar(int controlId, int position) {
    const WindowId bar = item(controlId);
    if (bar == kNoWindow || !system_.isEnabled(bar) || !acceptsInput(target())) return false;
    system_.sendMessage(bar, msg::kTbmSetPos, 1, position);
    const auto pos = system_.sendMessage(bar, msg::kTbmGetPos, 0, 0);
    system_.sendMessage(target(), msg::kHScroll,
                        makeWParam(kTbThumbPosition, static_cast<int>(pos)),
                        static_cast<LParam>(bar));
    system_.sendMessage(target(), msg::kHScroll, makeWParam(kTbEndTrack, 0),
                        static_cast<LParam>(bar));
    system_.pumpMessages();
    return true;
}

void ScriptedUser::movePointerTo(Point screen) {
    system_.movePointer(screen);
}

bool ScriptedUser::movePointerOver(int controlId) {
    const WindowId control = item(controlId);
    if (control == kNoWindow) return false;
    const WindowRect r = system_.windowRect(control);
    movePointerTo({r.left + r.width() / 2, r.top + r.height() / 2});
    return true;
}

void ScriptedUser::holdButton() {
    system_.pressLeftButton();
}
void ScriptedUser::releaseButton() {
    system_.releaseLeftButton();
}

}  // namespace ardwyn
