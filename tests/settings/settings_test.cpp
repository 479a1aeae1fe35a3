// The settings values: load order, defaults and corrections, the save order
// and the file it produces, the ini path and the sound path.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "settings/config.h"
#include "settings/settings.h"
#include "temp_folder.h"

namespace ardwyn {
namespace {

using SettingsFile = test::TempFolder;

const char* const kFirstWrittenFile =
    "[SPEED]\r\n"
    "PlaySpeed:=2\r\n"
    "[GENERAL]\r\n"
    "AlwaysHint:=1\r\n"
    "MinimizeToTray:=0\r\n"
    "AlwaysOnTop:=1\r\n"
    "[AUTO-PLAY]\r\n"
    "AlwaysPlayAgain:=1\r\n"
    "PlayTime:=6\r\n"
    "JoiningPlayer=1\r\n"
    "MissingPlayer=1\r\n"
    "[SOUND]\r\n"
    "PlaySoundOnStart2:=0\r\n"
    "SoundFile:=Marvolen.wav\r\n"
    "[GAME]\r\n"
    "outoftime=1\r\n";
// The engine's strategy and the settled-page switch follow every classic
// key, in a section of their own.
const char* const kEngineSection =
    "[ENGINE]\r\n"
    "Strategy:=0\r\n"
    "SettledPage:=0\r\n";

TEST_F(SettingsFile, FirstWrittenFileMatchesTheTableByteForByte) {
    ASSERT_TRUE(writeSettings(CConfig(exePath()), Settings{}).ok());
    EXPECT_EQ(readBytes(iniPath()), std::string(kFirstWrittenFile) + kEngineSection);
}

TEST_F(SettingsFile, KeyByKeyWritesInSaveOrderGiveTheSameFile) {
    // The one-shot save must equal the classic sequence of single writes, in
    // which JoiningPlayer joins AUTO-PLAY after [SOUND] already exists.
    const CConfig config(exePath());
    using namespace ini_keys;
    config.writeInt(kSpeed, kPlaySpeed, 2);
    config.writeInt(kGeneral, kAlwaysHint, 1);
    config.writeInt(kGeneral, kMinimizeToTray, 0);
    config.writeInt(kGeneral, kAlwaysOnTop, 1);
    config.writeInt(kAutoPlay, kAlwaysPlayAgain, 1);
    config.writeInt(kAutoPlay, kPlayTime, 6);
    config.writeInt(kSound, kPlaySoundOnStart2, 0);
    config.writeText(kSound, kSoundFile, "Marvolen.wav");
    config.writeInt(kAutoPlay, kJoiningPlayer, 1);
    config.writeInt(kAutoPlay, kMissingPlayer, 1);
    config.writeInt(kGame, kOutOfTime, 1);
    EXPECT_EQ(readBytes(iniPath()), kFirstWrittenFile);
    config.writeInt(kEngine, kStrategy, 0);
    config.writeInt(kEngine, kSettledPage, 0);
    EXPECT_EQ(readBytes(iniPath()), std::string(kFirstWrittenFile) + kEngineSection);
}

TEST_F(SettingsFile, StrategyLoadsFromItsOwnSection) {
    // A file written before the strategy existed: every value as stored,
    // the strategy standard; a saved strong strategy comes back.
    writeBytes(iniPath(), std::string(kFirstWrittenFile).replace(20, 1, "7"));
    Settings old = readSettings(CConfig(exePath()));
    Settings expected;
    expected.PlaySpeed = 7;
    EXPECT_EQ(old, expected);
    old.Strategy = kStrategyStrong;
    ASSERT_TRUE(writeSettings(CConfig(exePath()), old).ok());
    EXPECT_EQ(readSettings(CConfig(exePath())), old);
    const std::string saved = readBytes(iniPath());
    EXPECT_EQ(saved.substr(0, 21), "[SPEED]\r\nPlaySpeed:=7");
    EXPECT_NE(saved.find("[ENGINE]\r\nStrategy:=1\r\n"), std::string::npos);

    const struct {
        const char* stored;
        int strategy;
    } cases[] = {{"0", 0}, {"1", 1}, {"2", 0}, {"-1", 0}, {"strong", 0}, {"", 0}, {"1x", 1}};
    for (const auto& c : cases) {
        writeBytes(iniPath(), std::string("[ENGINE]\nStrategy:=") + c.stored + "\n");
        EXPECT_EQ(readSettings(CConfig(exePath())).Strategy, c.strategy) << c.stored;
    }
    writeBytes(iniPath(), "[ENGINE]\nStrategy=1\n");  // without the colon: another key
    EXPECT_EQ(readSettings(CConfig(exePath())).Strategy, 0);
}

TEST_F(SettingsFile, SettledPageLoadsFromTheEngineSectionAndOldFilesLoadUnchanged) {
    // A file written before the setting existed (and before the strategy):
    // every value as stored, the page not waited for; saved on, it comes
    // back, and the classic keys open the file as before.
    writeBytes(iniPath(), std::string(kFirstWrittenFile).replace(20, 1, "5"));
    Settings old = readSettings(CConfig(exePath()));
    Settings expected;
    expected.PlaySpeed = 5;
    EXPECT_EQ(old, expected);
    old.SettledPage = 1;
    ASSERT_TRUE(writeSettings(CConfig(exePath()), old).ok());
    EXPECT_EQ(readSettings(CConfig(exePath())), old);
    const std::string saved = readBytes(iniPath());
    EXPECT_EQ(saved.substr(0, std::string(kFirstWrittenFile).size()),
              std::string(kFirstWrittenFile).replace(20, 1, "5"));
    EXPECT_NE(saved.find("[ENGINE]\r\nStrategy:=0\r\nSettledPage:=1\r\n"), std::string::npos);

    const struct {
        const char* stored;
        int settled;
    } cases[] = {{"0", 0}, {"1", 1}, {"2", 0}, {"-1", 0}, {"on", 0}, {"", 0}, {"1x", 1}};
    for (const auto& c : cases) {
        writeBytes(iniPath(), std::string("[ENGINE]\nSettledPage:=") + c.stored + "\n");
        EXPECT_EQ(readSettings(CConfig(exePath())).SettledPage, c.settled) << c.stored;
    }
    writeBytes(iniPath(), "[GAME]\nSettledPage:=1\n");  // another section: not the setting
    EXPECT_EQ(readSettings(CConfig(exePath())).SettledPage, 0);
}

TEST_F(SettingsFile, MissingFileLoadsDefaults) {
    EXPECT_EQ(readSettings(CConfig(exePath())), Settings{});
}

TEST_F(SettingsFile, LoadAppliesDefaultsBoolsAndCorrections) {
    const struct {
        const char* what;
        const char* ini;
        std::function<void(Settings&)> expect;  // applied to the defaults
    } cases[] = {
        {"repeated section", "[SPEED]\nPlaySpeed:=5\n[SPEED]\n",
         [](Settings& s) { s.PlaySpeed = 5; }},
        {"speed 0", "[SPEED]\nPlaySpeed:=0\n", [](Settings&) {}},
        {"speed 11", "[SPEED]\nPlaySpeed:=11\n", [](Settings&) {}},
        {"speed -3", "[SPEED]\nPlaySpeed:=-3\n", [](Settings&) {}},
        {"speed 10 kept", "[SPEED]\nPlaySpeed:=10\n", [](Settings& s) { s.PlaySpeed = 10; }},
        {"speed 1 kept", "[SPEED]\nPlaySpeed:=1\n", [](Settings& s) { s.PlaySpeed = 1; }},
        {"key without colon ignored", "[SPEED]\nPlaySpeed=5\n", [](Settings&) {}},
        {"names without case", "[speed]\nplayspeed:=7\n", [](Settings& s) { s.PlaySpeed = 7; }},
        {"limited play time forces play again", "[AUTO-PLAY]\nAlwaysPlayAgain:=0\nPlayTime:=2\n",
         [](Settings& s) { s.PlayTime = 2; }},
        {"no selection counts as limited", "[AUTO-PLAY]\nAlwaysPlayAgain:=0\nPlayTime:=-1\n",
         [](Settings& s) { s.PlayTime = -1; }},
        {"never stop keeps play again off", "[AUTO-PLAY]\nAlwaysPlayAgain:=0\nPlayTime:=6\n",
         [](Settings& s) { s.AlwaysPlayAgain = false; }},
        {"any non-zero is true", "[GENERAL]\nMinimizeToTray:=-5\n[SOUND]\nPlaySoundOnStart2:=7\n",
         [](Settings& s) {
             s.MinimizeToTray = true;
             s.PlaySoundOnStart2 = true;
         }},
        {"no number is false", "[GENERAL]\nAlwaysHint:=yes\nAlwaysOnTop:=\n",
         [](Settings& s) {
             s.AlwaysHint = false;
             s.AlwaysOnTop = false;
         }},
        {"answers and out of time",
         "[AUTO-PLAY]\nJoiningPlayer=0\nMissingPlayer=0\n[GAME]\noutoftime=0\n",
         [](Settings& s) {
             s.JoiningPlayer = false;
             s.MissingPlayer = false;
             s.outoftime = false;
         }},
        {"sound file as stored", "[SOUND]\nSoundFile:=sounds/ding.wav\n",
         [](Settings& s) { s.SoundFile = "sounds/ding.wav"; }},
        {"empty sound file", "[SOUND]\nSoundFile:=\n", [](Settings& s) { s.SoundFile.clear(); }},
    };
    for (const auto& c : cases) {
        writeBytes(iniPath(), c.ini);
        Settings expected;
        c.expect(expected);
        EXPECT_EQ(readSettings(CConfig(exePath())), expected) << c.what;
    }
}

TEST_F(SettingsFile, SaveThenLoadRoundTripsEveryValue) {
    Settings values;
    values.PlaySpeed = 9;
    values.AlwaysHint = false;
    values.MinimizeToTray = true;
    values.AlwaysOnTop = false;
    values.AlwaysPlayAgain = false;
    values.PlayTime = 6;
    values.PlaySoundOnStart2 = true;
    values.SoundFile = " C:\\My Sounds\\ding.wav";
    values.outoftime = false;
    values.JoiningPlayer = false;
    values.MissingPlayer = false;
    values.Strategy = kStrategyStrong;
    ASSERT_TRUE(writeSettings(CConfig(exePath()), values).ok());
    EXPECT_EQ(readSettings(CConfig(exePath())), values);

    values.AlwaysPlayAgain = true;
    values.PlayTime = 3;
    ASSERT_TRUE(writeSettings(CConfig(exePath()), values).ok());
    EXPECT_EQ(readSettings(CConfig(exePath())), values);
}

TEST_F(SettingsFile, SaveRewritesKeysInPlaceAndKeepsForeignContent) {
    writeBytes(iniPath(), "[GAME]\noutoftime=0\nnote=mine\n[SPEED]\nplayspeed:=4\n[Other]\nx=1\n");
    ASSERT_TRUE(writeSettings(CConfig(exePath()), Settings{}).ok());
    const std::string after = readBytes(iniPath());
    const std::string kept =
        "[GAME]\noutoftime=1\nnote=mine\n[SPEED]\nPlaySpeed:=2\n[Other]\nx=1\n[GENERAL]\n";
    EXPECT_EQ(after.substr(0, kept.size()), kept);
    EXPECT_EQ(readSettings(CConfig(exePath())), Settings{});
}

TEST_F(SettingsFile, ModuleValuesLoadSaveAndCorrect) {
    const Settings saved = settings();
    writeBytes(iniPath(), "[AUTO-PLAY]\nPlayTime:=1\nAlwaysPlayAgain:=0\n[SPEED]\nPlaySpeed:=3\n");
    loadSettings(exePath());
    EXPECT_EQ(settings().PlaySpeed, 3);
    EXPECT_TRUE(settings().AlwaysPlayAgain);

    settings().AlwaysPlayAgain = false;  // the play-time limit switches it off
    applyPlayAgainCorrection();
    EXPECT_TRUE(settings().AlwaysPlayAgain);
    settings().PlayTime = kPlayTimeNeverStop;
    settings().AlwaysPlayAgain = false;
    applyPlayAgainCorrection();
    EXPECT_FALSE(settings().AlwaysPlayAgain);

    settings().PlaySpeed = 8;
    ASSERT_TRUE(saveSettings(exePath()).ok());
    EXPECT_EQ(readSettings(CConfig(exePath())), settings());
    settings() = saved;
}

TEST_F(SettingsFile, FailedSaveKeepsTheValuesStoredBeforeAndSaysWhy) {
    Settings before;
    before.PlaySpeed = 4;
    ASSERT_TRUE(writeSettings(CConfig(exePath()), before).ok());
    std::filesystem::permissions(iniPath(), std::filesystem::perms(0444));
    Settings after;
    after.PlaySpeed = 7;
    const IniWriteResult result = writeSettings(CConfig(exePath()), after);
    EXPECT_FALSE(result.stored);
    EXPECT_EQ(saveFailureText(CConfig(exePath()), result),
              "The settings could not be saved to " + iniPath() + ": the file is read-only.");
    EXPECT_EQ(readSettings(CConfig(exePath())), before);
}

// A file that is there but gives no values leaves the defaults and says
// why; a missing file is no problem. A file of the largest size read, almost
// all empty lines, is read whole: its keys at the end count.
TEST_F(SettingsFile, AFileThatCannotBeReadIsNamedAndGivesTheDefaults) {
    const std::string keys = "[SPEED]\nPlaySpeed:=5\n";
    Settings fromKeys;
    fromKeys.PlaySpeed = 5;
    const struct {
        const char* what;
        std::function<void()> make;
        Settings values;
        std::string problem;
    } cases[] = {
        {"no file", [] {}, Settings{}, ""},
        {"one byte over 16 MiB",
         [&] {
             writeBytes(iniPath(), std::string(kMaxIniFileBytes - keys.size() + 1, '\n') + keys);
         },
         Settings{}, "it is larger than 16 MiB"},
        {"16 MiB of empty lines, then the keys",
         [&] { writeBytes(iniPath(), std::string(kMaxIniFileBytes - keys.size(), '\n') + keys); },
         fromKeys, ""},
        {"a folder of that name", [&] { std::filesystem::create_directory(iniPath()); }, Settings{},
         "it cannot be read"},
        {"UTF-16", [&] { writeBytes(iniPath(), std::string("\xFF\xFE[\0S\0", 6) + keys); },
         Settings{}, "it is in UTF-16"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(iniPath());
        c.make();
        std::string problem = "unset";
        EXPECT_EQ(readSettings(CConfig(exePath()), &problem), c.values) << c.what;
        EXPECT_EQ(problem, c.problem) << c.what;
        EXPECT_EQ(loadSettings(exePath()), c.problem) << c.what;
    }
    EXPECT_EQ(settingsNotReadText("it cannot be read"), "Settings file not read");
    EXPECT_EQ(settingsNotReadText(""), "");
}

// A save never replaces a file too large to read with the defaults.
TEST_F(SettingsFile, AFileTooLargeToReadIsNeverOverwritten) {
    const std::string huge = "[SPEED]\nPlaySpeed:=5\n" + std::string(kMaxIniFileBytes, ';');
    writeBytes(iniPath(), huge);
    const IniWriteResult result = writeSettings(CConfig(exePath()), Settings{});
    EXPECT_FALSE(result.stored);
    EXPECT_EQ(saveFailureText(CConfig(exePath()), result),
              "The settings could not be saved to " + iniPath() +
                  ": it is larger than 16 MiB, so it is kept as it is.");
    EXPECT_TRUE(readBytes(iniPath()) == huge);
}

TEST_F(SettingsFile, SoundFileWithALineBreakIsLeftOutAndTheRestSaved) {
    // A damaged file can hand back a sound file holding a carriage return.
    writeBytes(iniPath(), "[SOUND]\nSoundFile:=a\rb.wav\r\n");
    Settings values = readSettings(CConfig(exePath()));
    ASSERT_EQ(values.SoundFile, "a\rb.wav");
    for (int speed : {5, 6}) {  // and again: one bad value never blocks later saves
        values.PlaySpeed = speed;
        const IniWriteResult result = writeSettings(CConfig(exePath()), values);
        EXPECT_TRUE(result.stored);
        EXPECT_EQ(result.refusedKeys, std::vector<std::string>{"SoundFile:"});
        EXPECT_EQ(saveFailureText(CConfig(exePath()), result),
                  "The other settings were saved to " + iniPath() +
                      ", but \"SoundFile:\" was not saved: its value holds a line break or a NUL "
                      "character.");
        EXPECT_EQ(readSettings(CConfig(exePath())).PlaySpeed, speed);
        EXPECT_EQ(readSettings(CConfig(exePath())).SoundFile, "a\rb.wav") << "left as it was";
    }
}

TEST(PlayPace, SpeedTimesTheUnitWithOneFallbackForUnusableSpeeds) {
    const struct {
        int speed;
        std::uint32_t paceMs;
    } cases[] = {{1, 301}, {2, 602}, {10, 3010}, {0, 602}, {-5, 602}, {11, 602}, {INT_MIN, 602}};
    for (const auto& c : cases) {
        Settings values;
        values.PlaySpeed = c.speed;
        EXPECT_EQ(playPaceMs(values), c.paceMs) << "speed " << c.speed;
    }
}

TEST(IniPath, SitsBesideTheExecutable) {
    const std::string longFolder = "C:\\" + std::string(300, 'd') + "\\";
    const struct {
        std::string exe;
        std::string ini;
    } cases[] = {
        {"C:\\Games\\Ardwyn\\Ardwyn.exe", "C:\\Games\\Ardwyn\\Marvolen.ini"},
        {"/opt/ardwyn/ardwyn", "/opt/ardwyn/Marvolen.ini"},
        {"C:\\a/b\\c.exe", "C:\\a/b\\Marvolen.ini"},
        {"C:\\Ardwyn.exe", "C:\\Marvolen.ini"},
        {"ardwyn", "Marvolen.ini"},
        {"", "Marvolen.ini"},
        {longFolder + "Ardwyn.exe", longFolder + "Marvolen.ini"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CConfig(c.exe).path(), c.ini) << c.exe;
    }
    EXPECT_EQ(CConfig::forIniFile("/tmp/x.ini").path(), "/tmp/x.ini");
}

TEST(SoundPath, ResolvesAgainstTheExecutablesFolder) {
    const std::string exe = "C:\\Games\\Ardwyn\\Ardwyn.exe";
    const struct {
        std::string stored;
        std::string exe;
        std::string expected;
    } cases[] = {
        {"Marvolen.wav", exe, "C:\\Games\\Ardwyn\\Marvolen.wav"},
        {"sounds/ding.wav", exe, "C:\\Games\\Ardwyn\\sounds\\ding.wav"},
        {"sounds\\ding.wav", exe, "C:\\Games\\Ardwyn\\sounds\\ding.wav"},
        {"D:\\Music\\ding.wav", exe, "D:\\Music\\ding.wav"},
        {"d:ding.wav", exe, "d:ding.wav"},
        {"\\\\nas\\share\\ding.wav", exe, "\\\\nas\\share\\ding.wav"},
        {"Marvolen.wav", "C:/Games//Ardwyn\\\\Ardwyn.exe", "C:\\Games\\Ardwyn\\Marvolen.wav"},
        {"Marvolen.wav", "C:\\Ardwyn.exe", "C:\\Marvolen.wav"},
        {"Marvolen.wav", "\\\\server\\share\\app\\Ardwyn.exe",
         "\\\\server\\share\\app\\Marvolen.wav"},
        {"Marvolen.wav", "/opt/ardwyn/ardwyn", "\\opt\\ardwyn\\Marvolen.wav"},
        {"sounds/ding.wav", "Ardwyn.exe", "sounds\\ding.wav"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(resolveSoundPath(c.stored, c.exe), c.expected) << c.stored << " / " << c.exe;
    }
}

}  // namespace
}  // namespace ardwyn
