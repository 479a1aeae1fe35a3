// The ini file on disk: defaults for missing or unreadable files, safe
// replacement on write, and robustness against odd content.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "settings/ini_file.h"
#include "temp_folder.h"

namespace ardwyn {
namespace {

namespace fs = std::filesystem;
using IniFile = test::TempFolder;

TEST_F(IniFile, MissingFileGivesDefaultsAndIsNotCreatedByReading) {
    EXPECT_EQ(readIniInt(iniPath(), "SPEED", "PlaySpeed:", 2), 2);
    EXPECT_EQ(readIniText(iniPath(), "SOUND", "SoundFile:", "Marvolen.wav"), "Marvolen.wav");
    EXPECT_FALSE(readIniValue(iniPath(), "SPEED", "PlaySpeed:").has_value());
    EXPECT_FALSE(fs::exists(iniPath()));
}

TEST_F(IniFile, PresentKeyWithoutNumberReadsZeroNotTheDefault) {
    writeBytes(iniPath(), "[A]\r\nk=none\r\n");
    EXPECT_EQ(readIniInt(iniPath(), "A", "k", 7), 0);
    EXPECT_EQ(readIniInt(iniPath(), "A", "missing", 7), 7);
}

TEST_F(IniFile, WriteCreatesTheFileAndReadsBack) {
    ASSERT_TRUE(writeIniInt(iniPath(), "SPEED", "PlaySpeed:", -3));
    ASSERT_TRUE(writeIniText(iniPath(), "SOUND", "SoundFile:", "a b.wav"));
    EXPECT_EQ(readBytes(iniPath()),
              "[SPEED]\r\nPlaySpeed:=-3\r\n[SOUND]\r\nSoundFile:=a b.wav\r\n");
    EXPECT_EQ(readIniInt(iniPath(), "speed", "playspeed:", 2), -3);
    EXPECT_EQ(entryCount(), 1u) << "no temporary file left behind";
}

TEST_F(IniFile, WriteKeepsTheUsersOtherContent) {
    const std::string before = "; my notes\n[SPEED]\nPlaySpeed:=4\n\n[Mine]\nfoo = bar\n# end\n";
    writeBytes(iniPath(), before);
    ASSERT_TRUE(writeIniInt(iniPath(), "speed", "PlaySpeed:", 9));
    ASSERT_TRUE(writeIniInt(iniPath(), "SPEED", "Other", 1));
    EXPECT_EQ(readBytes(iniPath()),
              "; my notes\n[SPEED]\nPlaySpeed:=9\nOther=1\n\n[Mine]\nfoo = bar\n# end\n");
}

TEST_F(IniFile, RejectedAssignmentLeavesTheFileAlone) {
    writeBytes(iniPath(), "[A]\nk=1\n");
    EXPECT_FALSE(writeIniText(iniPath(), "A", "k", "two\nlines"));
    EXPECT_FALSE(writeIniText(iniPath(), "", "k", "1"));
    EXPECT_EQ(readBytes(iniPath()), "[A]\nk=1\n");
}

TEST_F(IniFile, IniPathThatIsAFolderReadsDefaultsAndRefusesWrites) {
    fs::create_directory(iniPath());
    EXPECT_EQ(readIniInt(iniPath(), "SPEED", "PlaySpeed:", 2), 2);
    EXPECT_FALSE(writeIniInt(iniPath(), "SPEED", "PlaySpeed:", 5));
    EXPECT_TRUE(fs::is_directory(iniPath()));
    EXPECT_EQ(entryCount(), 1u);
}

TEST_F(IniFile, FailedWriteLeavesTheOldFileIntact) {
    const std::string before = "[SPEED]\r\nPlaySpeed:=4\r\n";
    writeBytes(iniPath(), before);
    // The temporary file cannot be made when a folder stands in its place.
    fs::create_directory(iniPath() + ".tmp");
    EXPECT_FALSE(writeIniInt(iniPath(), "SPEED", "PlaySpeed:", 9));
    EXPECT_EQ(readBytes(iniPath()), before);
    EXPECT_EQ(readIniInt(iniPath(), "SPEED", "PlaySpeed:", 2), 4);
}

TEST_F(IniFile, WriteIntoMissingFolderFails) {
    const std::string path = pathOf("absent/Marvolen.ini");
    EXPECT_FALSE(writeIniInt(path, "A", "k", 1));
    EXPECT_FALSE(fs::exists(pathOf("absent")));
}

TEST_F(IniFile, StaleTemporaryFileIsReplacedAndRemoved) {
    writeBytes(iniPath() + ".tmp", "half-written garbage");
    ASSERT_TRUE(writeIniInt(iniPath(), "A", "k", 1));
    EXPECT_EQ(readBytes(iniPath()), "[A]\r\nk=1\r\n");
    EXPECT_FALSE(fs::exists(iniPath() + ".tmp"));
}

TEST_F(IniFile, AllOrNothingForSeveralAssignments) {
    writeBytes(iniPath(), "[A]\nk=1\n");
    const IniAssignment good[] = {{"A", "k", "2"}, {"B", "m", "3"}};
    ASSERT_TRUE(writeIniValues(iniPath(), good));
    EXPECT_EQ(readBytes(iniPath()), "[A]\nk=2\n[B]\nm=3\n");
    const IniAssignment oneBad[] = {{"A", "k", "5"}, {"B", "m=", "6"}};
    EXPECT_FALSE(writeIniValues(iniPath(), oneBad));
    EXPECT_EQ(readBytes(iniPath()), "[A]\nk=2\n[B]\nm=3\n");
}

TEST_F(IniFile, WriteGoesThroughALinkToTheFile) {
    writeBytes(pathOf("real.ini"), "[A]\nk=1\n");
    fs::create_symlink(pathOf("real.ini"), iniPath());
    ASSERT_TRUE(writeIniInt(iniPath(), "A", "k", 2));
    EXPECT_TRUE(fs::is_symlink(iniPath()));
    EXPECT_EQ(readBytes(pathOf("real.ini")), "[A]\nk=2\n");
}

TEST_F(IniFile, MegabyteLineIsReadAndKeptIntact) {
    const std::string longValue(1 << 20, 'x');
    const std::string before = "[A]\r\nlong=" + longValue + "\r\nk=5\r\n";
    writeBytes(iniPath(), before);
    EXPECT_EQ(readIniInt(iniPath(), "A", "k", 0), 5);
    EXPECT_EQ(readIniText(iniPath(), "A", "long", "").size(), kMaxIniText);
    ASSERT_TRUE(writeIniInt(iniPath(), "A", "k", 6));
    EXPECT_EQ(readBytes(iniPath()), "[A]\r\nlong=" + longValue + "\r\nk=6\r\n");
}

TEST_F(IniFile, LongTextIsCutWithoutSplittingACharacter) {
    // 32766 ASCII bytes, then a two-byte character straddling the limit.
    const std::string value = std::string(kMaxIniText - 1, 'a') + "\xC3\xA9" + "tail";
    writeBytes(iniPath(), "[A]\nk=" + value + "\n");
    EXPECT_EQ(readIniText(iniPath(), "A", "k", ""), std::string(kMaxIniText - 1, 'a'));
}

TEST_F(IniFile, BinaryGarbageNeverBreaksReadingOrWriting) {
    std::mt19937 random(12345);
    std::string garbage(200000, '\0');
    for (char& c : garbage) c = static_cast<char>(random() & 0xFF);
    const std::string before = "[SPEED]\nPlaySpeed:=4\n" + garbage;
    writeBytes(iniPath(), before);
    EXPECT_EQ(readIniInt(iniPath(), "SPEED", "PlaySpeed:", 2), 4);
    (void)readIniText(iniPath(), "SOUND", "SoundFile:", "Marvolen.wav");
    ASSERT_TRUE(writeIniInt(iniPath(), "NEW", "k", 1));
    const std::string after = readBytes(iniPath());
    EXPECT_EQ(after.substr(0, before.size()), before) << "old content kept as it was";
    EXPECT_EQ(readIniInt(iniPath(), "NEW", "k", 0), 1);
}

TEST_F(IniFile, Utf16FileReadsDefaultsAndIsNeverRewritten) {
    const std::string before{"\xFF\xFE[\0A\0]\0\r\0\n\0", 12};
    writeBytes(iniPath(), before);
    EXPECT_EQ(readIniInt(iniPath(), "A", "k", 3), 3);
    EXPECT_FALSE(writeIniInt(iniPath(), "A", "k", 1));
    EXPECT_EQ(readBytes(iniPath()), before);
}

}  // namespace
}  // namespace ardwyn
