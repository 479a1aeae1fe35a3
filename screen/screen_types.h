#pragma once
// Screen kinds, element indices and the element-flags string.

#include <string>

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

// Index of each screen element in the element-flags string and elementRects.
enum Element : int {
    PlayButton = 0,
    LargeYellowButton = 1,
    SeaGreenPatch = 2,
    NoButton = 3,
    YesButton = 4,
    PlayAgainButton = 5,
    StartGameButton = 6,
    BlueColourButton = 7,
    RedColourButton = 8,
    PurpleColourButton = 9,
    GreenColourButton = 10,
    YellowColourButton = 11,
    LowerTanEdge = 12,
    UpperTanEdge = 13,
    LowerTanButton = 14,
    UpperTanButton = 15,
    SmallGreenButton = 16,
    SmallYellowButton = 17,
    GameEndButton = 18,
    AttackPhaseButton = 19,
    FortifyPhaseButton = 20,
    BrownBar = 22,
    DialogPanel = 23,
};

inline constexpr int kElementCount = 26;

// 26 characters, 'X' for an element seen on the pass and '.' otherwise.
using ElementFlags = std::string;
[[nodiscard]] inline ElementFlags emptyFlags() {
    return ElementFlags(kElementCount, '.');
}

}  // namespace ardwyn
