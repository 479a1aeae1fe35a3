#pragma once
// The user's settings: the module-level values every subsystem reads, their
// load from and save to the settings file, and the sound-path resolution.
// The values belong to the user-interface thread; no other thread reads them.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "settings/config.h"

namespace ardwyn {

// Sections and keys, spelled as stored (several keys end with a colon).
namespace ini_keys {
inline constexpr std::string_view kSpeed = "SPEED";
inline constexpr std::string_view kGeneral = "GENERAL";
inline constexpr std::string_view kAutoPlay = "AUTO-PLAY";
inline constexpr std::string_view kSound = "SOUND";
inline constexpr std::string_view kGame = "GAME";
inline constexpr std::string_view kEngine = "ENGINE";

inline constexpr std::string_view kPlaySpeed = "PlaySpeed:";
inline constexpr std::string_view kAlwaysHint = "AlwaysHint:";
inline constexpr std::string_view kMinimizeToTray = "MinimizeToTray:";
inline constexpr std::string_view kAlwaysOnTop = "AlwaysOnTop:";
inline constexpr std::string_view kAlwaysPlayAgain = "AlwaysPlayAgain:";
inline constexpr std::string_view kPlayTime = "PlayTime:";
inline constexpr std::string_view kPlaySoundOnStart2 = "PlaySoundOnStart2:";
inline constexpr std::string_view kSoundFile = "SoundFile:";
inline constexpr std::string_view kOutOfTime = "outoftime";
inline constexpr std::string_view kJoiningPlayer = "JoiningPlayer";
inline constexpr std::string_view kMissingPlayer = "MissingPlayer";
inline constexpr std::string_view kStrategy = "Strategy:";
inline constexpr std::string_view kSettledPage = "SettledPage:";
}  // namespace ini_keys

inline constexpr int kDefaultPlaySpeed = 2;
inline constexpr int kMinPlaySpeed = 1;
inline constexpr int kMaxPlaySpeed = 10;
// One step of the play pace: the play tick and the pause between codes last
// PlaySpeed times this.
inline constexpr std::uint32_t kPlayPaceUnitMs = 301;
// PlayTime index meaning "never stop"; smaller indexes are limited play times.
inline constexpr int kPlayTimeNeverStop = 6;
inline constexpr std::string_view kDefaultSoundFile = "Marvolen.wav";
// Strategy values: the move engine's standard chooser, or the strong one.
inline constexpr int kStrategyStandard = 0;
inline constexpr int kStrategyStrong = 1;

// Every setting, named after its key, holding its default until loaded.
struct Settings {
    int PlaySpeed = kDefaultPlaySpeed;  // 1 (fastest) to 10; pauses are PlaySpeed x 301 ms
    bool AlwaysHint = true;
    bool MinimizeToTray = false;
    bool AlwaysOnTop = true;
    bool AlwaysPlayAgain = true;
    int PlayTime = kPlayTimeNeverStop;  // 0..5: 1, 2, 4, 8, 16, 24 hours; 6: never stop
    bool PlaySoundOnStart2 = false;
    std::string SoundFile = std::string(kDefaultSoundFile);
    bool outoftime = true;
    bool JoiningPlayer = true;  // allow a joining player (else deny)
    bool MissingPlayer = true;  // let a robot play for a missing player (else wait)
    // Stored after every other key, in a section of its own, so that older
    // files load unchanged and a first file begins as it always did.
    int Strategy = kStrategyStandard;  // 0 standard, 1 strong; anything else reads as 0
    // After it, in the same section: 1 acts only on a page that held still
    // between two captures; anything but 1 reads as 0.
    int SettledPage = 0;

    friend bool operator==(const Settings&, const Settings&) = default;
};

// The process's settings values.
[[nodiscard]] Settings& settings();

// One setting as the file stores it; the table of all of them drives the load,
// the save, the bug report and the command-line dump.
struct SettingField {
    std::string_view section;
    std::string_view key;   // as stored
    std::string_view name;  // the value's name: the key without its colon
    std::variant<int Settings::*, bool Settings::*, std::string Settings::*> member;
};

// Every setting in load order. Saving in this order gives the same file as
// the classic save order, since each key's section is fixed.
[[nodiscard]] std::span<const SettingField> settingFields();
// The value as stored: decimal for numbers, 0 or 1 for flags, text as is.
[[nodiscard]] std::string storedText(const Settings& values, const SettingField& field);

// A strategy other than 0 or 1 is taken as 0.
void applyStrategyRange(Settings& values);
// A SettledPage other than 0 or 1 is taken as 0.
void applySettledPageRange(Settings& values);

// A speed outside 1 to 10 is taken as the default speed.
[[nodiscard]] int playSpeedInRange(int speed);
void applyPlaySpeedRange(Settings& values);
// The play pace: PlaySpeed x 301 ms, with an unusable speed taken as the
// default one.
[[nodiscard]] std::uint32_t playPaceMs(const Settings& values);

// Reads every key in load order with its default, then applies both
// corrections. The file is never written.
// The file is read once. A file that is there but gives no values (larger
// than the cap, unreadable, UTF-16) leaves every default and says why in
// `problem`; a missing file is no problem.
[[nodiscard]] Settings readSettings(const CConfig& config, std::string* problem = nullptr);
// settings() := readSettings of the ini file beside `exePath`; returns the
// problem, empty when there is none.
std::string loadSettings(const std::string& exePath);
// The status text that tells the user the defaults are in force because the
// file could not be read ("Settings file not read"); empty for no problem.
[[nodiscard]] std::string settingsNotReadText(const std::string& problem);

// A limited play time (PlayTime below 6) forces AlwaysPlayAgain on, so that
// auto-play runs on until the limit expires.
void applyPlayAgainCorrection(Settings& values);
void applyPlayAgainCorrection();

// Writes every key in one replacement of the file. A value that cannot be
// stored (a line break in the sound file) is left out and named in the
// result; the others are written all the same.
IniWriteResult writeSettings(const CConfig& config, const Settings& values);
// Writes settings() to the ini file beside `exePath`.
IniWriteResult saveSettings(const std::string& exePath);
// What to tell the user about a save that did not store everything.
[[nodiscard]] std::string saveFailureText(const CConfig& config, const IniWriteResult& result);

// Full path of the sound file `stored`, taken relative to the executable's
// folder unless it names a drive ("X:...") or a network share ("\\server...").
// The result uses backslashes: the folder is normalised (one backslash between
// parts, a trailing one added) and forward slashes of `stored` become
// backslashes. An executable path without a folder leaves `stored` relative.
[[nodiscard]] std::string resolveSoundPath(const std::string& stored, const std::string& exePath);

}  // namespace ardwyn
