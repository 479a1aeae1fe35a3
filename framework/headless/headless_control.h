#pragma once
// The plain behaviour of each kind of headless window, one unit per kind
// (headless_dialog_frame.cpp, headless_button.cpp, headless_static.cpp,
// headless_edit.cpp, headless_combo_box.cpp, headless_trackbar.cpp): the
// messages the kind answers when the window's object leaves them to the
// system, and the look it paints. The units hold no state; a window's state
// is its Window record. What every window does alike stays in
// headless_defaults.cpp.

#include <cstdint>
#include <optional>

#include "framework/gdi.h"
#include "framework/headless/headless_window.h"

namespace ardwyn {

class HeadlessWindowSystem::Control {
  public:
    virtual ~Control() = default;
    // The window's answer, or nullopt to leave the message to what every
    // window does.
    [[nodiscard]] virtual std::optional<LResult> message(HeadlessWindowSystem& system, Window& w,
                                                         std::uint32_t message, WParam wp,
                                                         LParam lp) const;
    // Paints the client area on the window's paint surface, which already
    // holds the window's font, its text colour and a transparent background.
    // The base paints an empty white field, the look of a class it does not know.
    virtual void paint(const Window& w, CDC& dc, const WindowRect& client) const;
};

// The unit of a window: the dialog frame for a top-level window, else the
// one of its class.
[[nodiscard]] const HeadlessWindowSystem::Control& controlOf(const HeadlessWindowSystem::Window& w);

// The units, one per kind.
[[nodiscard]] const HeadlessWindowSystem::Control& dialogFrameControl();
[[nodiscard]] const HeadlessWindowSystem::Control& buttonControl();
[[nodiscard]] const HeadlessWindowSystem::Control& staticControl();
[[nodiscard]] const HeadlessWindowSystem::Control& editControl();
[[nodiscard]] const HeadlessWindowSystem::Control& comboBoxControl();
[[nodiscard]] const HeadlessWindowSystem::Control& trackbarControl();

// --- The plain looks' shared parts ----------------------------------------------
namespace plain_look {
inline constexpr Colour kShadow = Colour::fromRgb(160, 160, 160);
inline constexpr Colour kGreyText = Colour::fromRgb(109, 109, 109);
// A one-pixel outline just inside `r`.
void frame(CDC& dc, const WindowRect& r, Colour c);
// The white, framed box of an edit box, a combo box or a trackbar.
void field(CDC& dc, const WindowRect& client);
}  // namespace plain_look

}  // namespace ardwyn
