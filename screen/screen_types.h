#pragma once
// Screen kinds; the elements and their flags come from board/element_flags.h.

#include "board/element_flags.h"

namespace ardwyn {

enum class ScreenMode : int {
    NoScreen = 0,
    BlueFrameScreen = 1,
    BoardScreen = 2,
    YellowButtonScreen = 3,
    PlayButtonScreen = 4,
    SmallYellowButtonScreen = 5,
    TealFrameScreen = 6,
};

}  // namespace ardwyn
