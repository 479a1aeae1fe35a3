#pragma once
// Dialogs and menus as plain data, the one description both window-system
// backends build their windows from. Positions and sizes are dialog units;
// style bits carry the windowing system's own values so a backend can pass
// them through unchanged.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/point.h"
#include "base/window_rect.h"

namespace ardwyn::ui {

// --- Style bits --------------------------------------------------------------
namespace styles {
// Every window.
inline constexpr std::uint32_t kPopup = 0x80000000u;
inline constexpr std::uint32_t kChild = 0x40000000u;
inline constexpr std::uint32_t kVisible = 0x10000000u;
inline constexpr std::uint32_t kDisabled = 0x08000000u;
inline constexpr std::uint32_t kCaption = 0x00C00000u;
inline constexpr std::uint32_t kBorder = 0x00800000u;
inline constexpr std::uint32_t kSysMenu = 0x00080000u;
inline constexpr std::uint32_t kGroup = 0x00020000u;        // child: starts a group
inline constexpr std::uint32_t kMinimizeBox = 0x00020000u;  // top-level: same bit
inline constexpr std::uint32_t kTabStop = 0x00010000u;
// Dialogs.
inline constexpr std::uint32_t kDsSetFont = 0x40u;
inline constexpr std::uint32_t kDsModalFrame = 0x80u;
// Buttons: the low four bits are the kind.
inline constexpr std::uint32_t kBsTypeMask = 0x0Fu;
inline constexpr std::uint32_t kBsPushButton = 0x00u;
inline constexpr std::uint32_t kBsDefPushButton = 0x01u;
inline constexpr std::uint32_t kBsAutoCheckBox = 0x03u;
inline constexpr std::uint32_t kBsGroupBox = 0x07u;
inline constexpr std::uint32_t kBsAutoRadioButton = 0x09u;
inline constexpr std::uint32_t kBsOwnerDraw = 0x0Bu;
inline constexpr std::uint32_t kBsIcon = 0x40u;
// Statics.
inline constexpr std::uint32_t kSsLeft = 0x00u;
inline constexpr std::uint32_t kSsCenter = 0x01u;
inline constexpr std::uint32_t kSsIcon = 0x03u;
inline constexpr std::uint32_t kSsNoPrefix = 0x80u;
inline constexpr std::uint32_t kSsSunken = 0x1000u;
// Combo boxes, edits, trackbars.
inline constexpr std::uint32_t kCbsDropDownList = 0x03u;
inline constexpr std::uint32_t kEsAutoHScroll = 0x80u;
inline constexpr std::uint32_t kTbsAutoTicks = 0x01u;
inline constexpr std::uint32_t kTbsHorz = 0x00u;
inline constexpr std::uint32_t kTbsBoth = 0x08u;
// Extended: shown in the task bar.
inline constexpr std::uint32_t kExAppWindow = 0x00040000u;
}  // namespace styles

// Window class names of the standard controls.
namespace control_class {
inline constexpr const char* kButton = "Button";
inline constexpr const char* kStatic = "Static";
inline constexpr const char* kComboBox = "ComboBox";
inline constexpr const char* kEdit = "Edit";
inline constexpr const char* kTrackbar = "msctls_trackbar32";
}  // namespace control_class

// The id of controls nobody addresses.
inline constexpr int kStaticId = -1;

// A control's place in dialog units: its top-left corner and its size, as
// dialog templates state them.
struct DialogUnitBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(const DialogUnitBox&, const DialogUnitBox&) = default;
};

struct ControlTemplate {
    int id = kStaticId;
    std::string className;  // one of control_class
    std::uint32_t style = 0;
    DialogUnitBox units;
    std::string text;
    int iconId = 0;                  // an icon static or an icon button shows this icon
    std::vector<std::string> items;  // the list of a drop-down list, as the program fills it
};

struct DialogTemplate {
    int id = 0;
    std::string windowClass;  // empty: the windowing system's dialog class
    std::string caption;
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    Size units;  // client size in dialog units
    std::string fontFace;
    int fontPoints = 8;
    int menuId = 0;  // 0: no menu bar
    std::vector<ControlTemplate> controls;

    [[nodiscard]] const ControlTemplate* control(int controlId) const;
};

struct MenuItem {
    std::string text;  // empty for a separator
    int id = 0;        // 0 for a separator or a pop-up
    std::vector<MenuItem> popup;

    [[nodiscard]] bool isSeparator() const { return text.empty() && popup.empty(); }
};

struct MenuTemplate {
    int id = 0;
    std::vector<MenuItem> items;  // the bar, or the list of pop-ups of a context menu

    // Whether a command with this id is an item anywhere in the menu.
    [[nodiscard]] bool hasCommand(int commandId) const;
};

// --- Lookup ------------------------------------------------------------------
// Dialogs 100, 102, 130 and menus 129, 137; nullptr for any other id.
[[nodiscard]] const DialogTemplate* findDialogTemplate(int id);
[[nodiscard]] const MenuTemplate* findMenuTemplate(int id);

// --- Dialog units ------------------------------------------------------------
// Base units of "MS Sans Serif" 8 point at 96 dots per inch: 6 pixels per 4
// horizontal units, 13 pixels per 8 vertical units. Conversion rounds half
// away from zero as the windowing system's multiply-divide does, which is what
// makes dialog 102's 151 x 202 units come out at the skin's 227 x 328 pixels.
inline constexpr int kDialogBaseX = 6;
inline constexpr int kDialogBaseY = 13;

[[nodiscard]] int dluToPixelsX(int units);
[[nodiscard]] int dluToPixelsY(int units);
// A control's rectangle in client pixels, window convention (right and
// bottom are the first pixel outside).
[[nodiscard]] WindowRect controlPixels(const ControlTemplate& control);
// The dialog's client size in pixels.
[[nodiscard]] Size dialogClientPixels(const DialogTemplate& dialog);

}  // namespace ardwyn::ui
