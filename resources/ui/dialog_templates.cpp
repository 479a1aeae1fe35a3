// The program's dialogs and menus, item by item.

#include <cstdlib>

#include "resources/ui/dialog_template.h"
#include "resources/ui/resource_ids.h"

namespace ardwyn::ui {

namespace {

using namespace styles;
namespace cls = control_class;

constexpr std::uint32_t kChildVisible = kChild | kVisible;

// x, y, width, height in dialog units.
constexpr DialogUnitBox at(int x, int y, int w, int h) {
    return {x, y, w, h};
}

ControlTemplate control(int id, const char* className, std::uint32_t style, DialogUnitBox units,
                        std::string text = {}) {
    ControlTemplate c;
    c.id = id;
    c.className = className;
    c.style = kChildVisible | style;
    c.units = units;
    c.text = std::move(text);
    return c;
}

DialogTemplate aboutDialog() {
    DialogTemplate d;
    d.id = ids::kAboutDialog;
    d.caption = "About Ardwyn";
    d.style = kDsModalFrame | kDsSetFont | kPopup | kCaption | kSysMenu;
    d.units = {237, 140};
    d.fontFace = "MS Sans Serif";
    ControlTemplate icon = control(kStaticId, cls::kStatic, kSsIcon, at(11, 17, 20, 20));
    icon.iconId = ids::kAppIcon;
    d.controls = {
        icon,
        control(kStaticId, cls::kStatic, kSsLeft | kSsNoPrefix, at(40, 10, 119, 8),
                "Ardwyn 1.1 - Pogo version"),
        control(1, cls::kButton, kBsDefPushButton | kTabStop | kGroup, at(180, 7, 50, 14), "OK"),
        control(kStaticId, cls::kStatic, kSsCenter, at(9, 51, 88, 8), "Contact"),
        control(kStaticId, cls::kStatic, kSsCenter, at(137, 51, 88, 8), "Website"),
        control(ids::kAboutWebsiteArea, cls::kStatic, kSsLeft, at(141, 61, 89, 11)),
        control(ids::kAboutContactArea, cls::kStatic, kSsLeft, at(7, 61, 110, 11)),
        control(ids::kAboutNotice1, cls::kStatic, kSsCenter | kSsSunken, at(7, 74, 223, 24)),
        control(ids::kAboutNotice2, cls::kStatic, kSsCenter | kSsSunken, at(7, 99, 223, 37)),
    };
    // The link areas only lend their rectangles.
    for (ControlTemplate& c : d.controls) {
        if (c.id == ids::kAboutWebsiteArea || c.id == ids::kAboutContactArea) c.style &= ~kVisible;
    }
    return d;
}

DialogTemplate mainDialog() {
    DialogTemplate d;
    d.id = ids::kMainDialog;
    d.caption = "Ardwyn 1.1 - Pogo version";
    d.style = kDsSetFont | kPopup | kCaption | kSysMenu | kMinimizeBox;
    d.exStyle = kExAppWindow;
    d.units = {151, 202};
    d.fontFace = "MS Sans Serif";
    d.menuId = ids::kMainMenu;
    d.controls = {
        control(ids::kAutoPlayButton, cls::kButton, kBsPushButton | kTabStop, at(76, 147, 70, 22),
                "AutoPlay"),
        control(ids::kShowHintButton, cls::kButton, kBsDefPushButton | kTabStop, at(5, 147, 70, 22),
                "Show Hint"),
        control(ids::kPlayHintButton, cls::kButton, kBsPushButton | kTabStop, at(5, 168, 70, 22),
                "Play Hint"),
        control(ids::kCollapseButton, cls::kButton, kBsPushButton | kTabStop, at(76, 168, 70, 22),
                "Collapse"),
        control(ids::kPreviewPanel, cls::kStatic, kSsLeft, at(5, 7, 141, 109)),
    };
    return d;
}

DialogTemplate optionsDialog() {
    DialogTemplate d;
    d.id = ids::kOptionsDialog;
    d.caption = "Program options";
    d.style = kDsModalFrame | kDsSetFont | kPopup | kCaption | kSysMenu;
    d.units = {214, 224};
    d.fontFace = "MS Sans Serif";
    const std::uint32_t check = kBsAutoCheckBox | kTabStop;
    const std::uint32_t radio = kBsAutoRadioButton;
    ControlTemplate playTime = control(ids::kOptPlayTime, cls::kComboBox,
                                       kCbsDropDownList | kTabStop, at(139, 31, 57, 60));
    playTime.items = {"1 hour", "2 hour", "4 hour", "8 hour", "16 hour", "24 hour", "Never Stop"};
    // The move engine's chooser, in a row of its own under the play speed.
    ControlTemplate strategy = control(ids::kOptStrategy, cls::kComboBox,
                                       kCbsDropDownList | kTabStop, at(37, 134, 140, 40));
    strategy.items = {"Standard", "Strong"};
    ControlTemplate play =
        control(ids::kOptSoundPlay, cls::kButton, kBsPushButton | kBsIcon, at(162, 74, 15, 13));
    play.iconId = ids::kSoundPlayIcon;
    ControlTemplate browse =
        control(ids::kOptSoundBrowse, cls::kButton, kBsPushButton | kBsIcon, at(182, 74, 15, 13));
    browse.iconId = ids::kSoundBrowseIcon;
    ControlTemplate outOfTime =
        control(kStaticId, cls::kButton, kBsGroupBox, at(107, 184, 93, 9), "Out of time");
    outOfTime.style &= ~kVisible;
    ControlTemplate extend =
        control(ids::kOptExtend, cls::kButton, radio | kGroup, at(13, 182, 38, 10), "Extend");
    extend.style &= ~kVisible;
    ControlTemplate dontExtend =
        control(ids::kOptDontExtend, cls::kButton, radio, at(53, 183, 57, 10), "Don't Extend");
    dontExtend.style &= ~kVisible;
    d.controls = {
        control(kStaticId, cls::kButton, kBsGroupBox, at(7, 7, 83, 43), "General"),
        control(ids::kOptAlwaysOnTop, cls::kButton, check, at(13, 16, 66, 10), "Always on top"),
        control(ids::kOptAlwaysHint, cls::kButton, check, at(13, 27, 66, 10), "Always hint"),
        control(ids::kOptMinimizeToTray, cls::kButton, check, at(13, 38, 71, 8),
                "Minimize to tray"),
        control(kStaticId, cls::kButton, kBsGroupBox, at(93, 7, 112, 43), "Auto play"),
        control(ids::kOptAlwaysPlayAgain, cls::kButton, check, at(99, 18, 79, 10),
                "Always play again"),
        control(kStaticId, cls::kStatic, kSsLeft, at(100, 33, 33, 10), "Play Time"),
        playTime,
        control(kStaticId, cls::kButton, kBsGroupBox, at(7, 52, 198, 39), "Sound"),
        control(ids::kOptPlaySoundOnStart, cls::kButton, check, at(18, 61, 88, 10),
                "Play sound on startup"),
        control(ids::kOptSoundFile, cls::kEdit, kBorder | kEsAutoHScroll | kTabStop,
                at(17, 74, 138, 12)),
        play,
        browse,
        control(ids::kOptPlaySpeedGroup, cls::kButton, kBsGroupBox, at(7, 95, 198, 28),
                "Play Speed"),
        control(ids::kOptPlaySpeed, cls::kTrackbar, kTbsHorz | kTbsBoth | kTbsAutoTicks | kTabStop,
                at(37, 104, 140, 14)),
        control(kStaticId, cls::kStatic, kSsLeft, at(21, 108, 14, 8), "fast"),
        control(kStaticId, cls::kStatic, kSsLeft, at(177, 108, 14, 8), "slow"),
        control(kStaticId, cls::kButton, kBsGroupBox, at(7, 124, 198, 28), "Strategy"),
        strategy,
        control(kStaticId, cls::kButton, kBsGroupBox, at(7, 153, 98, 28), "Joining Player"),
        control(ids::kOptJoinAllow, cls::kButton, radio | kGroup, at(13, 165, 33, 10), "Allow"),
        control(ids::kOptJoinDeny, cls::kButton, radio, at(65, 165, 33, 10), "Deny"),
        control(kStaticId, cls::kButton, kBsGroupBox, at(107, 153, 100, 28), "Missing Players"),
        control(ids::kOptMissingRobot, cls::kButton, radio | kGroup, at(112, 165, 51, 10),
                "Play Robot"),
        control(ids::kOptMissingWait, cls::kButton, radio, at(171, 165, 31, 10), "Wait"),
        outOfTime,
        extend,
        dontExtend,
        control(ids::kOptSettledPage, cls::kButton, check, at(13, 184, 150, 10),
                "Wait for the page to settle"),
        control(1, cls::kButton, kBsDefPushButton | kTabStop | kGroup, at(23, 203, 50, 14), "OK"),
        control(ids::kOptDefault, cls::kButton, kBsPushButton | kTabStop, at(83, 203, 50, 14),
                "Default"),
        control(2, cls::kButton, kBsPushButton | kTabStop, at(143, 203, 50, 14), "Cancel"),
    };
    return d;
}

MenuItem item(const char* text, int id) {
    return {text, id, {}};
}
MenuItem separator() {
    return {};
}
MenuItem popup(const char* text, std::vector<MenuItem> items) {
    return {text, 0, std::move(items)};
}

MenuTemplate mainMenu() {
    return {ids::kMainMenu,
            {
                popup("Options", {item("Program options", ids::kCmdProgramOptions), separator(),
                                  item("Request a feature", ids::kCmdRequestFeature)}),
                popup("Rooms",
                      {item("Speedy", ids::kCmdRoomSpeedy), item("Classic", ids::kCmdRoomClassic)}),
                popup("Help", {item("About Ardwyn", ids::kCmdAbout), separator(),
                               item("Website", ids::kCmdWebsite),
                               item("Instructions", ids::kCmdInstructions), separator(),
                               item("&Submit a bug report", ids::kCmdBugReport)}),
            }};
}

MenuTemplate trayMenu() {
    return {ids::kTrayMenu,
            {popup("Tray", {item("Restore", ids::kCmdTrayRestore), separator(),
                            item("Options", ids::kCmdTrayOptions), separator(),
                            item("Exit", ids::kCmdAppExit)})}};
}

bool containsCommand(const std::vector<MenuItem>& items, int commandId) {
    for (const MenuItem& i : items) {
        if (i.id == commandId && commandId != 0) return true;
        if (containsCommand(i.popup, commandId)) return true;
    }
    return false;
}

// Multiply and divide rounding half away from zero.
int mulDiv(int value, int mul, int div) {
    const long long product = static_cast<long long>(value) * mul;
    const long long half = div / 2;
    return static_cast<int>(product >= 0 ? (product + half) / div : -((-product + half) / div));
}

}  // namespace

const ControlTemplate* DialogTemplate::control(int controlId) const {
    for (const ControlTemplate& c : controls) {
        if (c.id == controlId) return &c;
    }
    return nullptr;
}

bool MenuTemplate::hasCommand(int commandId) const {
    return containsCommand(items, commandId);
}

const DialogTemplate* findDialogTemplate(int id) {
    static const DialogTemplate about = aboutDialog();
    static const DialogTemplate main = mainDialog();
    static const DialogTemplate options = optionsDialog();
    switch (id) {
        case ids::kAboutDialog:
            return &about;
        case ids::kMainDialog:
            return &main;
        case ids::kOptionsDialog:
            return &options;
        default:
            return nullptr;
    }
}

const MenuTemplate* findMenuTemplate(int id) {
    static const MenuTemplate main = mainMenu();
    static const MenuTemplate tray = trayMenu();
    switch (id) {
        case ids::kMainMenu:
            return &main;
        case ids::kTrayMenu:
            return &tray;
        default:
            return nullptr;
    }
}

int dluToPixelsX(int units) {
    return mulDiv(units, kDialogBaseX, 4);
}
int dluToPixelsY(int units) {
    return mulDiv(units, kDialogBaseY, 8);
}

WindowRect controlPixels(const ControlTemplate& c) {
    const int left = dluToPixelsX(c.units.x);
    const int top = dluToPixelsY(c.units.y);
    return {left, top, left + dluToPixelsX(c.units.width), top + dluToPixelsY(c.units.height)};
}

Size dialogClientPixels(const DialogTemplate& d) {
    return {dluToPixelsX(d.units.width), dluToPixelsY(d.units.height)};
}

}  // namespace ardwyn::ui
