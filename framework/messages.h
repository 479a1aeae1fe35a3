#pragma once
// Messages and their constants. The numbers are the windowing system's own,
// and so are the meanings of their parameters, so a backend passes messages
// through unchanged, with three rules:
//
// - Framework objects never travel where the windowing system carries a
//   handle. Fonts are set and read by typed calls (WindowSystem::setFont,
//   WindowSystem::font), not by kSetFont/kGetFont.
// - kEraseBkgnd, kIconEraseBkgnd and kDrawItem carry framework objects (a
//   CDC*, a DrawItemInfo*) between the backend and CWnd, where the windowing
//   system carries its own context and item structure. The backend
//   translates at its edge: it wraps the system's context in a CDC before
//   the message reaches CWnd::windowProcedure, and unwraps it again when the
//   message goes on to the system's default processing or to a window the
//   framework does not own (carriesFrameworkObject tells which).
// - Messages of the framework's own are numbered from kApp upwards, where no
//   system or control message lives. Strings are UTF-8, NUL-terminated;
//   string parameters point into the sender's memory for the call.

#include <cstdint>

namespace ardwyn {

using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;

namespace msg {
inline constexpr std::uint32_t kNull = 0x0000;
inline constexpr std::uint32_t kDestroy = 0x0002;
inline constexpr std::uint32_t kSize = 0x0005;       // w: kSize*, l: cx | cy << 16
inline constexpr std::uint32_t kSetFocus = 0x0007;   // w: window losing focus
inline constexpr std::uint32_t kKillFocus = 0x0008;  // w: window getting focus
inline constexpr std::uint32_t kEnable = 0x000A;     // w: enabled
inline constexpr std::uint32_t kSetText = 0x000C;    // l: const char*
inline constexpr std::uint32_t kPaint = 0x000F;
inline constexpr std::uint32_t kClose = 0x0010;
inline constexpr std::uint32_t kEraseBkgnd = 0x0014;  // w: CDC*, result: non-zero if erased
// The background under a minimised window's icon; w: CDC*.
inline constexpr std::uint32_t kIconEraseBkgnd = 0x0027;
inline constexpr std::uint32_t kSetCursor = 0x0020;  // w: window under pointer, l: hit | msg << 16
inline constexpr std::uint32_t kDrawItem = 0x002B;   // w: control id, l: DrawItemInfo*
inline constexpr std::uint32_t kQueryDragIcon = 0x0037;  // result: icon id
inline constexpr std::uint32_t kNcDestroy = 0x0082;
inline constexpr std::uint32_t kKeyDown = 0x0100;     // w: virtual key
inline constexpr std::uint32_t kInitDialog = 0x0110;  // result: non-zero for default focus
inline constexpr std::uint32_t kCommand = 0x0111;     // w: id | code << 16, l: control window
inline constexpr std::uint32_t kSysCommand = 0x0112;  // w: kSc*
inline constexpr std::uint32_t kTimer = 0x0113;       // w: timer id
inline constexpr std::uint32_t kHScroll = 0x0114;     // w: code | pos << 16, l: control window
inline constexpr std::uint32_t kMouseMove = 0x0200;   // w: kMk*, l: x | y << 16 (client, signed)
inline constexpr std::uint32_t kLButtonDown = 0x0201;
inline constexpr std::uint32_t kLButtonUp = 0x0202;
inline constexpr std::uint32_t kLButtonDblClk = 0x0203;
inline constexpr std::uint32_t kRButtonDown = 0x0204;
inline constexpr std::uint32_t kRButtonUp = 0x0205;
inline constexpr std::uint32_t kContextMenu = 0x007B;
inline constexpr std::uint32_t kCaptureChanged = 0x0215;  // l: window taking the capture
inline constexpr std::uint32_t kUser = 0x0400;
inline constexpr std::uint32_t kApp = 0x8000;

// Control messages. Strings are UTF-8, NUL-terminated.
inline constexpr std::uint32_t kBmGetCheck = 0x00F0;
inline constexpr std::uint32_t kBmSetCheck = 0x00F1;  // w: kBst*
inline constexpr std::uint32_t kBmGetState = 0x00F2;
inline constexpr std::uint32_t kBmSetState = 0x00F3;   // w: pushed
inline constexpr std::uint32_t kBmSetStyle = 0x00F4;   // w: style, l: redraw
inline constexpr std::uint32_t kBmSetImage = 0x00F7;   // w: 1 (icon), l: icon id
inline constexpr std::uint32_t kCbAddString = 0x0143;  // l: const char*; result: index
inline constexpr std::uint32_t kCbGetCount = 0x0146;
inline constexpr std::uint32_t kCbGetCurSel = 0x0147;
// w: index, l: char buffer of at least kCbGetLbTextLen + 1 bytes; result: length.
inline constexpr std::uint32_t kCbGetLbText = 0x0148;
inline constexpr std::uint32_t kCbGetLbTextLen = 0x0149;  // w: index; result: length or kCbErr
inline constexpr std::uint32_t kCbResetContent = 0x014B;
inline constexpr std::uint32_t kCbSetCurSel = 0x014E;  // w: index (-1 clears)
inline constexpr std::uint32_t kTbmGetPos = 0x0400;
inline constexpr std::uint32_t kTbmGetRangeMin = 0x0401;
inline constexpr std::uint32_t kTbmGetRangeMax = 0x0402;
inline constexpr std::uint32_t kTbmSetPos = 0x0405;    // w: redraw, l: position
inline constexpr std::uint32_t kTbmSetRange = 0x0406;  // w: redraw, l: min | max << 16
inline constexpr std::uint32_t kTbmSetTicFreq = 0x0414;
// The framework's own messages.
inline constexpr std::uint32_t kTbmGetTicFreq = kApp + 1;  // result: the trackbar's tick frequency

// Whether a message carries a framework object (a CDC*, a DrawItemInfo*)
// that the backend translates at its edge.
[[nodiscard]] constexpr bool carriesFrameworkObject(std::uint32_t message) {
    return message == kEraseBkgnd || message == kIconEraseBkgnd || message == kDrawItem;
}
}  // namespace msg

// kSize types.
inline constexpr WParam kSizeRestored = 0;
inline constexpr WParam kSizeMinimized = 1;

// kSysCommand codes.
inline constexpr WParam kScMinimize = 0xF020;
inline constexpr WParam kScClose = 0xF060;
inline constexpr WParam kScRestore = 0xF120;

// Key-state flags of mouse messages.
inline constexpr WParam kMkLButton = 0x0001;
inline constexpr WParam kMkRButton = 0x0002;

// Notification codes of kCommand.
inline constexpr int kBnClicked = 0;
inline constexpr int kCbnSelChange = 1;
inline constexpr int kEnChange = 0x0300;
// kHScroll codes of a trackbar.
inline constexpr int kTbThumbPosition = 4;
inline constexpr int kTbEndTrack = 8;

// Button check and state values.
inline constexpr int kBstUnchecked = 0;
inline constexpr int kBstChecked = 1;
inline constexpr int kBstPushed = 4;
inline constexpr int kCbErr = -1;

// Dialog results and standard command ids.
// The Windows headers define these two as macros of the same values.
#ifndef IDOK
inline constexpr int IDOK = 1;
#endif
#ifndef IDCANCEL
inline constexpr int IDCANCEL = 2;
#endif
inline constexpr int kIdAppExit = 0xE141;  // 57665

// Show commands.
enum class ShowCommand {
    Hide = 0,
    ShowNormal = 1,
    ShowMinimized = 2,
    Show = 5,
    Minimize = 6,
    Restore = 9
};

// Virtual keys the framework knows.
inline constexpr WParam kVkReturn = 0x0D;
inline constexpr WParam kVkEscape = 0x1B;

// Owner-draw item states.
inline constexpr std::uint32_t kOdsSelected = 0x0001;
inline constexpr std::uint32_t kOdsDisabled = 0x0004;
inline constexpr std::uint32_t kOdsFocus = 0x0010;

[[nodiscard]] constexpr WParam makeWParam(int low, int high) {
    return (static_cast<WParam>(static_cast<std::uint16_t>(low))) |
           (static_cast<WParam>(static_cast<std::uint16_t>(high)) << 16);
}
[[nodiscard]] constexpr LParam makeLParam(int low, int high) {
    return static_cast<LParam>(
        static_cast<std::uint32_t>(static_cast<std::uint16_t>(low)) |
        (static_cast<std::uint32_t>(static_cast<std::uint16_t>(high)) << 16));
}
[[nodiscard]] constexpr int loWord(std::uintptr_t v) {
    return static_cast<int>(v & 0xFFFF);
}
[[nodiscard]] constexpr int hiWord(std::uintptr_t v) {
    return static_cast<int>((v >> 16) & 0xFFFF);
}
// Signed coordinates packed in a mouse message.
[[nodiscard]] constexpr int signedLo(std::intptr_t v) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(v & 0xFFFF));
}
[[nodiscard]] constexpr int signedHi(std::intptr_t v) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>((v >> 16) & 0xFFFF));
}

}  // namespace ardwyn
