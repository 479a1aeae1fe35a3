// The ini file on disk: defaults for missing or unreadable files, safe
// replacement on write, and robustness against odd content.

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <climits>
#include <cstdint>
#include <filesystem>
#include <ios>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "settings/ini_file.h"
#include "settings/ini_storage.h"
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
    EXPECT_EQ(entryCount(), 1u) << "nothing left behind but the file: no temporary, no lock file";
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
    EXPECT_EQ(entryCount(), 1u) << "the folder alone";
}

TEST_F(IniFile, ReadOnlyFileIsRefusedAndKeptAsItWas) {
    const std::string before = "[SPEED]\r\nPlaySpeed:=4\r\n";
    writeBytes(iniPath(), before);
    fs::permissions(iniPath(), fs::perms(0444));
    const IniAssignment change{"SPEED", "PlaySpeed:", "9"};
    const IniWriteResult result = writeIniValues(iniPath(), std::span(&change, 1));
    EXPECT_FALSE(result.stored);
    EXPECT_NE(result.error.find("read-only"), std::string::npos) << result.error;
    EXPECT_EQ(readBytes(iniPath()), before);
    EXPECT_EQ(fs::status(iniPath()).permissions(), fs::perms(0444));
}

#ifndef _WIN32  // POSIX file modes
TEST_F(IniFile, SaveKeepsTheFilesPermissions) {
    for (const auto mode : {fs::perms(0600), fs::perms(0640), fs::perms(0604)}) {
        writeBytes(iniPath(), "[A]\nk=1\n");
        fs::permissions(iniPath(), mode);
        ASSERT_TRUE(writeIniInt(iniPath(), "A", "k", 2));
        EXPECT_EQ(readBytes(iniPath()), "[A]\nk=2\n");
        EXPECT_EQ(fs::status(iniPath()).permissions(), mode)
            << "mode " << std::oct << static_cast<unsigned>(mode);
    }
}
#endif

#ifndef _WIN32  // POSIX folder modes
TEST_F(IniFile, FolderThatTakesNoNewFileGetsAnInPlaceWrite) {
    if (::geteuid() == 0) GTEST_SKIP() << "a privileged user may add files to any folder";
    writeBytes(iniPath(), "[A]\nk=1\n");
    fs::permissions(folder_, fs::perms(0555));
    const bool written = writeIniInt(iniPath(), "A", "k", 2);
    fs::permissions(folder_, fs::perms(0755));
    EXPECT_TRUE(written);
    EXPECT_EQ(readBytes(iniPath()), "[A]\nk=2\n");
}
#endif

#ifndef _WIN32  // inodes and POSIX file modes
TEST_F(IniFile, InPlaceWriteKeepsTheFileItselfAndCutsItsTail) {
    writeBytes(iniPath(), "[A]\nk=a long old value\n");
    fs::permissions(iniPath(), fs::perms(0640));
    const auto inode = [&] {
        struct stat facts {};
        ::stat(iniPath().c_str(), &facts);
        return facts.st_ino;
    };
    const auto before = inode();
    ASSERT_EQ(ini_storage::overwriteInPlace(iniPath(), "[A]\nk=2\n").outcome,
              ini_storage::Stored::Done);
    EXPECT_EQ(readBytes(iniPath()), "[A]\nk=2\n");
    EXPECT_EQ(inode(), before);
    EXPECT_EQ(fs::status(iniPath()).permissions(), fs::perms(0640));
}
#endif

TEST_F(IniFile, WriteIntoMissingFolderFails) {
    const std::string path = pathOf("absent/Marvolen.ini");
    EXPECT_FALSE(writeIniInt(path, "A", "k", 1));
    EXPECT_FALSE(fs::exists(pathOf("absent")));
}

TEST_F(IniFile, AnotherWritersTemporaryFilesAreLeftAlone) {
    // What another copy of the program may be writing at this moment.
    writeBytes(iniPath() + ".tmp", "theirs");
    writeBytes(iniPath() + ".1.0.tmp", "theirs too");
    ASSERT_TRUE(writeIniInt(iniPath(), "A", "k", 1));
    EXPECT_EQ(readBytes(iniPath()), "[A]\r\nk=1\r\n");
    EXPECT_EQ(readBytes(iniPath() + ".tmp"), "theirs");
    EXPECT_EQ(readBytes(iniPath() + ".1.0.tmp"), "theirs too");
    // Nothing else joins them.
    EXPECT_EQ(entryCount(), 3u);
}

TEST_F(IniFile, AnUnwritableValueDoesNotBlockTheOthers) {
    writeBytes(iniPath(), "[A]\nk=1\n[B]\nm=old\n");
    const IniAssignment good[] = {{"A", "k", "2"}, {"B", "m", "3"}};
    ASSERT_TRUE(writeIniValues(iniPath(), good).ok());
    EXPECT_EQ(readBytes(iniPath()), "[A]\nk=2\n[B]\nm=3\n");

    const IniAssignment oneBad[] = {{"A", "k", "5"}, {"B", "m", "six\rlines"}, {"C", "n", "7"}};
    const IniWriteResult result = writeIniValues(iniPath(), oneBad);
    EXPECT_TRUE(result.stored);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.refusedKeys, std::vector<std::string>{"m"});
    EXPECT_NE(result.error.find("line break"), std::string::npos) << result.error;
    EXPECT_EQ(readBytes(iniPath()), "[A]\nk=5\n[B]\nm=3\n[C]\nn=7\n");
}

#ifndef _WIN32  // fork
std::string numbered(std::string name, int number) {
    name += std::to_string(number);
    return name;
}

// Each child process saves its own keys, all at the same time; every save it
// reports done must be in the file at the end.
TEST_F(IniFile, CopiesSavingAtOnceKeepEachOthersKeys) {
    constexpr int kCopies = 4;
    constexpr int kSavesEach = 12;
    writeBytes(iniPath(), "[Mine]\nuntouched=yes\n");
    std::vector<pid_t> children;
    for (int copy = 0; copy < kCopies; ++copy) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int failures = 0;
            for (int save = 0; save < kSavesEach; ++save) {
                const std::string section = numbered("copy", copy);
                if (!writeIniInt(iniPath(), section, numbered("k", save), save)) ++failures;
                if (!writeIniInt(iniPath(), section, "last", save)) ++failures;
            }
            ::_exit(failures == 0 ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save reported failure";
    }
    EXPECT_EQ(readIniText(iniPath(), "Mine", "untouched", ""), "yes");
    for (int copy = 0; copy < kCopies; ++copy) {
        const std::string section = numbered("copy", copy);
        EXPECT_EQ(readIniInt(iniPath(), section, "last", -1), kSavesEach - 1) << section;
        for (int save = 0; save < kSavesEach; ++save) {
            EXPECT_EQ(readIniInt(iniPath(), section, numbered("k", save), -1), save)
                << section << " k" << save;
        }
    }
}
#endif

#ifndef _WIN32  // symbolic links
TEST_F(IniFile, WriteGoesThroughALinkToTheFile) {
    writeBytes(pathOf("real.ini"), "[A]\nk=1\n");
    fs::create_symlink(pathOf("real.ini"), iniPath());
    ASSERT_TRUE(writeIniInt(iniPath(), "A", "k", 2));
    EXPECT_TRUE(fs::is_symlink(iniPath()));
    EXPECT_EQ(readBytes(pathOf("real.ini")), "[A]\nk=2\n");
}
#endif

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
