#pragma once
// Resource ids of the template pictures, named after what each shows. The
// detectors search them by these names; the numbers are the bitmap resource
// ids the pictures are stored under.

#include <array>

namespace ardwyn::template_ids {

// Screen-mode anchors.
inline constexpr int boardFrame = 157;       // dark brown frame piece, gold ornament, purple gem
inline constexpr int playButtonEnd = 171;    // curved left end of the bright blue PLAY button
inline constexpr int tealFrame = 211;        // teal frame around a dark grey box corner
inline constexpr int blueFrameCorner = 994;  // light blue frame corner around a white panel

// PLAY button.
inline constexpr int playWord = 172;
inline constexpr int playWordAlt = 175;

// Small yellow button (also the anchor of its screen).
inline constexpr int smallYellowFace = 173;
inline constexpr int smallYellowFaceAlt = 174;

// Large yellow button of the blue-frame screen.
inline constexpr int largeYellowFace = 995;

// Left ends of the yellow action buttons (yellow-button screen anchor, game end).
inline constexpr int yellowEndWide = 996;    // 7x25, three orange columns
inline constexpr int yellowEndNarrow = 997;  // 6x25, two orange columns
inline constexpr int yellowEndShort = 998;   // 7x23

// Board screen.
inline constexpr int smallGreenPatch = 178;
inline constexpr int smallGreenPatchAlt = 179;
inline constexpr int attackButtonGreen = 180;
inline constexpr int attackButtonYellowGreen = 181;
inline constexpr int fortifySquareGreen = 182;
inline constexpr int fortifySquareYellowGreen = 183;
inline constexpr int brownBar = 184;

// Parchment dialog panel of the board screen.
inline constexpr int parchmentCorner = 185;
inline constexpr int panelMarker = 192;
inline constexpr int upperTanFaceDark = 186;
inline constexpr int upperTanFaceLight = 187;
inline constexpr int lowerTanFaceDark = 188;
inline constexpr int lowerTanFaceLight = 189;
inline constexpr int upperTanEdgeDark = 190;
inline constexpr int upperTanEdgeLight = 191;
inline constexpr int lowerTanEdgeDark = 193;
inline constexpr int lowerTanEdgeLight = 194;
inline constexpr int tanStripDark = 195;
inline constexpr int tanStripLight = 200;
inline constexpr int blueBar = 176;
inline constexpr int blueBarAlt = 177;
inline constexpr int greenButton = 197;
inline constexpr int greenButtonAlt = 199;
inline constexpr int violetButton = 201;
inline constexpr int violetButtonAlt = 202;
inline constexpr int redButton = 203;
inline constexpr int redButtonAlt = 204;
inline constexpr int yellowButton = 205;
inline constexpr int yellowButtonAlt = 206;

// Pop-up dialog buttons.
inline constexpr int startGameText = 207;
inline constexpr int playAgainText = 208;
inline constexpr int yesText = 209;
inline constexpr int noText = 210;

// Teal-frame screen.
inline constexpr int seaGreenPatch = 212;

// Page layout: the browser's home icon.
inline constexpr int homeIcon = 988;

// Every template id, ascending.
inline constexpr std::array<int, 47> all = {
    157, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181, 182, 183, 184, 185,
    186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 197, 199, 200, 201, 202, 203,
    204, 205, 206, 207, 208, 209, 210, 211, 212, 988, 994, 995, 996, 997, 998};

}  // namespace ardwyn::template_ids
