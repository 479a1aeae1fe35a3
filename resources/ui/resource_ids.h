#pragma once
// Numbers of the user-interface resources: dialogs, menus, bitmaps, icons
// and the controls the program addresses.

namespace ardwyn::ui::ids {

// Dialogs and menus.
inline constexpr int kAboutDialog = 100;
inline constexpr int kMainDialog = 102;
inline constexpr int kOptionsDialog = 130;
inline constexpr int kMainMenu = 129;
inline constexpr int kTrayMenu = 137;

// Icons.
inline constexpr int kAppIcon = 128;
inline constexpr int kSoundPlayIcon = 133;
inline constexpr int kSoundBrowseIcon = 134;

// Bitmaps: the skin, the marker and the button pictures (normal, hover,
// pressed, disabled of each set).
inline constexpr int kSkinBitmap = 156;
inline constexpr int kMarkerBitmap = 158;
inline constexpr int kCollapseNormal = 138, kCollapseHover = 139, kCollapsePressed = 140;
inline constexpr int kExpandNormal = 141, kExpandHover = 142, kExpandPressed = 143;
inline constexpr int kPlayHintNormal = 144, kPlayHintHover = 145, kPlayHintPressed = 146;
inline constexpr int kShowHintNormal = 147, kShowHintHover = 148, kShowHintPressed = 149;
inline constexpr int kAutoPlayNormal = 150, kAutoPlayHover = 151, kAutoPlayPressed = 152;
inline constexpr int kStopNormal = 153, kStopHover = 154, kStopPressed = 155;
inline constexpr int kStopDisabled = 159, kCollapseDisabled = 160, kExpandDisabled = 161;
inline constexpr int kPlayHintDisabled = 162, kShowHintDisabled = 163, kAutoPlayDisabled = 164;

// Main dialog controls.
inline constexpr int kAutoPlayButton = 1003;
inline constexpr int kShowHintButton = 1004;
inline constexpr int kPlayHintButton = 1005;
inline constexpr int kCollapseButton = 1006;
inline constexpr int kPreviewPanel = 1009;

// Main menu and tray menu commands.
inline constexpr int kCmdProgramOptions = 32771;
inline constexpr int kCmdRequestFeature = 32772;
inline constexpr int kCmdAbout = 32774;
inline constexpr int kCmdWebsite = 32775;
inline constexpr int kCmdBugReport = 32777;
inline constexpr int kCmdRoomSpeedy = 32778;
inline constexpr int kCmdRoomClassic = 32779;
inline constexpr int kCmdInstructions = 32781;
inline constexpr int kCmdTrayRestore = 32789;
inline constexpr int kCmdTrayOptions = 32791;
inline constexpr int kCmdAppExit = 57665;

// About box controls.
inline constexpr int kAboutNotice2 = 999;
inline constexpr int kAboutNotice1 = 1000;
inline constexpr int kAboutWebsiteArea = 1062;
inline constexpr int kAboutContactArea = 1063;

// Options dialog controls.
inline constexpr int kOptPlaySpeedGroup = 1001;
inline constexpr int kOptJoinAllow = 1014;
inline constexpr int kOptJoinDeny = 1015;
inline constexpr int kOptMissingRobot = 1016;
inline constexpr int kOptMissingWait = 1017;
inline constexpr int kOptExtend = 1020;
inline constexpr int kOptDontExtend = 1021;
inline constexpr int kOptSoundPlay = 1036;
inline constexpr int kOptSoundBrowse = 1037;
inline constexpr int kOptSoundFile = 1040;
inline constexpr int kOptPlayTime = 1041;
inline constexpr int kOptAlwaysPlayAgain = 1042;
inline constexpr int kOptAlwaysOnTop = 1043;
inline constexpr int kOptAlwaysHint = 1044;
inline constexpr int kOptPlaySpeed = 1045;
inline constexpr int kOptPlaySoundOnStart = 1047;
inline constexpr int kOptStrategy = 1048;
inline constexpr int kOptSettledPage = 1049;
inline constexpr int kOptDefault = 1161;
inline constexpr int kOptMinimizeToTray = 1263;

}  // namespace ardwyn::ui::ids
