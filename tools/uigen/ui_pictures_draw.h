#pragma once
// The pictures of the user interface, drawn from code: the skin (156), the
// 24 button pictures (138-155, 159-164), the marker (158) and the icons
// (128, 133, 134). White is the transparent colour of the marker and icons.

#include <map>

#include "imaging/image.h"

namespace ardwyn::uigen {

[[nodiscard]] Image drawSkin();
[[nodiscard]] Image drawMarker();

enum class ButtonLook { Normal, Hover, Pressed, Disabled };
// `alarm` gives the red colouring of the running-auto-play (STOP) set.
[[nodiscard]] Image drawButton(const char* label, ButtonLook look, bool alarm);

[[nodiscard]] Image drawAppIcon();
[[nodiscard]] Image drawSoundPlayIcon();
[[nodiscard]] Image drawSoundBrowseIcon();

// Every picture by resource id.
[[nodiscard]] std::map<int, Image> drawUiPictures();
[[nodiscard]] bool isIconId(int id);

}  // namespace ardwyn::uigen
