// Runs the ardwyn-cli binary as a user would and checks its output lines and
// exit codes.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "imaging/bmp.h"
#include "imaging/glyph_library.h"
#include "imaging/glyph_render.h"
#include "imaging/template_library.h"
#include "tools/ardwyn-cli/cli_args.h"
#include "tools/bmp_header.h"
#include "tools/cli_runner.h"

namespace ardwyn {
namespace {

namespace fs = std::filesystem;

class CliTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("ardwyn-cli-test-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::string writeImage(const std::string& name, const Image& image) const {
        EXPECT_TRUE(writeBmp(path(name), image));
        return path(name);
    }
    std::string writeText(const std::string& name, const std::string& text) const {
        std::ofstream(path(name)) << text;
        return path(name);
    }

    fs::path dir_;
};

Image regionWithSquare() {
    Image region(20, 10, colours::white);
    for (int y = 3; y < 7; ++y)
        for (int x = 11; x < 15; ++x) region.setPixel(x, y, Colour::fromRgb(200, 10, 10));
    return region;
}

TEST_F(CliTest, MatchReportsCentreOrNotFound) {
    const std::string region = writeImage("region.bmp", regionWithSquare());
    const std::string square = writeImage("square.bmp", Image(4, 4, Colour::fromRgb(200, 10, 10)));
    const std::string near = writeImage("near.bmp", Image(4, 4, Colour::fromRgb(190, 20, 10)));
    EXPECT_EQ(runCli("match " + region + " " + square).out, "found 13 5\n");
    EXPECT_EQ(runCli("match " + region + " " + near).out, "not found\n");
    EXPECT_EQ(runCli("match " + region + " " + near + " --tolerance 10").out, "found 13 5\n");
    EXPECT_EQ(runCli("match " + region + " " + near + " --fuzzy 0").out, "not found\n");
}

TEST_F(CliTest, FindColourAndCount) {
    const std::string region = writeImage("region.bmp", regionWithSquare());
    const std::string red = "--colour 200,10,10";
    EXPECT_EQ(runCli("find-colour " + region + " " + red + " --rect 0,0,20,10").out,
              "found 11 3\n");
    EXPECT_EQ(runCli("find-colour " + region + " " + red + " --rect 0,0,20,10 --from-bottom").out,
              "found 11 6\n");
    // The right and bottom edges are excluded; a left edge beyond the image leaves (-1, -1).
    EXPECT_EQ(runCli("find-colour " + region + " " + red + " --rect 0,0,11,10").out,
              "not found -1 -1\n");
    EXPECT_EQ(runCli("find-colour " + region + " " + red + " --rect 30,0,40,10").out,
              "not found -1 -1\n");
    EXPECT_EQ(runCli("count " + region + " " + red + " --tolerance 0").out, "16\n");
    EXPECT_EQ(runCli("count " + region + " " + red + " --tolerance 0 --rect 11,3,12,4").out, "4\n");
}

TEST_F(CliTest, ReadTextReadsArmyDigits) {
    Image label(21, 14, colours::white);
    drawNumber(label, Point{2, 2}, 42, FONT_ARMIES, colours::black, colours::white);
    const std::string image = writeImage("label.bmp", label);
    const CliRun result = runCli("read-text " + image +
                                 " --font armies --ink 0,0,0 --paper 255,255,255 --tolerance 65");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "text: 42\nnumber: 42\n");
}

TEST_F(CliTest, GlyphsPrintsTheWholeLibrary) {
    const CliRun result = runCli("glyphs");
    std::istringstream in(result.out);
    int value = 0, count = 0, first = 0;
    while (in >> value) {
        if (count == 0) first = value;
        ++count;
    }
    EXPECT_EQ(count, 4996);
    EXPECT_EQ(first, FONT_STATS);
}

TEST_F(CliTest, ThinkAnswersLikeTheEngine) {
    // Red owns everything but Argentina (13, blue, 1 army); Peru (12) holds 9.
    std::string board;
    for (int n = 1; n <= 42; ++n) {
        const int owner = n == 13 ? 1 : 2;
        const int armies = n == 12 ? 9 : 1;
        board += std::to_string(owner) + " " + std::to_string(armies) + " " +
                 std::to_string(100 + n) + " " + std::to_string(200 + n) + "\n";
    }
    const std::string file = writeText("board.txt", "# test board\n\n" + board);
    EXPECT_EQ(runCli("think --board " + file + " --phase 2 --colour 2").out,
              "codes: 25\nmove0: 112 212\nmove1: 113 213\n");
    // An element demanding a click wins; pending clicks come before any board move.
    std::string flags(26, '.');
    flags[4] = 'X';
    EXPECT_EQ(runCli("think --board " + file + " --phase 2 --colour 2 --flags " + flags).out,
              "codes: 4\nmove0: -1 -1\nmove1: -1 -1\n");
    EXPECT_EQ(runCli("think --board " + file + " --phase 2 --colour 2 --pending 7,8").out,
              "codes: 25\nmove0: 7 8\nmove1: -1 -1\n");
    EXPECT_EQ(runCli("think --board " + file + " --phase 0 --colour 2").out,
              "codes:\nmove0: -1 -1\nmove1: -1 -1\n");
}

TEST_F(CliTest, SettingsPrintsLoadOrderAndSaves) {
    const std::string ini = writeText("Marvolen.ini",
                                      "[SPEED]\nPlaySpeed:=11\n[AUTO-PLAY]\n"
                                      "PlayTime:=2\nAlwaysPlayAgain:=0\n");
    const CliRun result = runCli("settings --ini " + ini + " --save");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out,
              "PlaySpeed=2\nAlwaysHint=1\nMinimizeToTray=0\nAlwaysOnTop=1\nAlwaysPlayAgain=1\n"
              "PlayTime=2\nPlaySoundOnStart2=0\nSoundFile=Marvolen.wav\noutoftime=1\n"
              "JoiningPlayer=1\nMissingPlayer=1\nStrategy=0\nSettledPage=0\n");
    std::ifstream saved(ini);
    const std::string text((std::istreambuf_iterator<char>(saved)), {});
    EXPECT_NE(text.find("PlaySpeed:=2"), std::string::npos);
    EXPECT_NE(text.find("AlwaysPlayAgain:=1"), std::string::npos);
}

// A settings file too large to read: the values printed are the defaults,
// and the command says so and fails.
TEST_F(CliTest, SettingsSaysWhenTheFileCannotBeRead) {
    const std::string ini =
        writeText("Marvolen.ini", "[SPEED]\nPlaySpeed:=5\n" + std::string(16u << 20, '\n'));
    const CliRun run = runCli("settings --ini " + ini, true);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("PlaySpeed=2\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(ini + ": it is larger than 16 MiB; the values above are the defaults"),
              std::string::npos)
        << run.out;
}

TEST_F(CliTest, BadArgumentsExitWithTwo) {
    const std::string region = writeImage("region.bmp", regionWithSquare());
    const std::string badBoard = writeText("bad.txt", "1 2 3\n");
    const std::string garbage = writeText("garbage.bmp", "not a picture");
    const std::string cases[] = {
        "",
        "no-such-command",
        "match " + region,
        "match " + region + " " + path("missing.bmp"),
        "match " + region + " " + garbage,
        "find-colour " + region + " --colour 1,2 --rect 0,0,1,1",
        "find-colour " + region + " --colour 1,2,300 --rect 0,0,1,1",
        "count " + region + " --colour 1,2,3",
        "read-text " + region + " --font roman --ink 0,0,0 --paper 1,1,1 --tolerance 5",
        "think --board " + badBoard + " --phase 1 --colour 1",
        "think --board " + path("missing.txt") + " --phase 1 --colour 1",
        "think --board " + badBoard + " --phase 1 --colour 1 --flags XX",
        "settings --bogus",
    };
    for (const std::string& arguments : cases) {
        SCOPED_TRACE(arguments);
        EXPECT_EQ(runCli(arguments).exitCode, 2);
    }
}

// Input a user may hand over by mistake, or a hostile one: each gets status 2
// and a clear, short message; nothing is read without limit.
TEST_F(CliTest, HostileInputGetsAShortClearError) {
    const std::string region = writeImage("region.bmp", regionWithSquare());
    fs::create_directories(path("folder"));
    const std::string longLine = "1 2 3 " + std::string(5000, '4') + "\n";
    const std::string badLine = "junk " + std::string(200, 'j') + "\n";
    const std::string huge(cli::kMaxTextFileBytes + 10, '#');
    const struct {
        std::string arguments;
        std::string message;
    } cases[] = {
        {"find-colour " + region + " --colour 1,2,3, --rect 0,0,1,1", "not a whole number"},
        {"find-colour " + region + " --colour 1,2,3 --rect 0,0,1,1,", "not a whole number"},
        {"think --phase 1 --colour 1 --board " + path("folder"), "is a folder, not a file"},
        {"think --phase 1 --colour 1 --board /dev/zero", "not a regular file"},
        {"think --phase 1 --colour 1 --board " + writeText("huge.txt", huge), "larger than"},
        {"think --phase 1 --colour 1 --board " + writeText("long.txt", longLine),
         "long.txt:1: line longer than 4096 characters"},
        {"think --phase 1 --colour 1 --board " + writeText("bad.txt", badLine),
         "got 'junk " + std::string(55, 'j') + "...'"},
        {"settings --ini " + path("folder"), "is a folder, not a file"},
        {"count " + region + " --colour 1,2,3 --tolerance 0 --rect 5,0,4,9",
         "rectangle 5,0,4,9 is empty"},
        {"count " + region + " --colour 1,2,3 --tolerance 0 --rect 0,9,19,8",
         "rectangle 0,9,19,8 is empty"},
        {"count " + region + " --colour 1,2,3 --tolerance 0 --rect 20,0,30,9",
         "lies outside the 20x10 picture"},
        {"count " + region + " --colour 1,2,3 --tolerance 0 --rect -9,-9,-1,-1",
         "lies outside the 20x10 picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const CliRun run = runCli(c.arguments, true);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
        EXPECT_LT(run.out.size(), 400u);
    }
}

// count --rect counts the pixels of the rectangle that lie in the picture,
// in place: a rectangle of any size costs no more than the picture, and
// nothing outside the picture is counted (not even as black).
TEST_F(CliTest, CountCoversThePartOfTheRectangleInThePicture) {
    const std::string region = writeImage("region.bmp", regionWithSquare());
    const struct {
        const char* colour;
        const char* rect;
        const char* count;
    } cases[] = {
        {"200,10,10", "0,0,16383,16383", "16\n"},
        {"200,10,10", "0,0,16383,16384", "16\n"},  // one pixel past 2^28
        {"200,10,10", "-2147483648,-2147483648,2147483647,2147483647", "16\n"},
        {"200,10,10", "14,6,40,40", "1\n"},  // the square's bottom-right pixel
        {"0,0,0", "-5,-5,30,30", "0\n"},
        {"255,255,255", "-5,-5,30,30", "184\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rect);
        const CliRun run =
            runCli("count " + region + " --colour " + c.colour + " --tolerance 0 --rect " + c.rect);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, c.count);
    }
}

// Every command that opens a picture refuses one far beyond any screen by its
// headers, before its pixels are read (the file holds the headers only).
TEST_F(CliTest, EveryCommandRefusesAHugePictureByItsHeaders) {
    const std::string region = writeImage("region.bmp", regionWithSquare());
    const std::string huge = writeText("huge.bmp", bmpHeadersOnly(16384, 16384));
    const std::string wide = writeText("wide.bmp", bmpHeadersOnly(8193, 1));
    const std::string cases[] = {
        "match " + huge + " " + region,
        "match " + region + " " + wide,
        "find-colour " + huge + " --colour 1,2,3 --rect 0,0,1,1",
        "count " + wide + " --colour 1,2,3 --tolerance 0",
        "read-text " + huge + " --font stats --ink 0,0,0 --paper 1,1,1 --tolerance 5",
    };
    for (const std::string& arguments : cases) {
        SCOPED_TRACE(arguments);
        const CliRun run = runCli(arguments, true);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.out.find("is larger than any screen (at most 8192 pixels a side)"),
                  std::string::npos)
            << run.out;
    }
}

TEST_F(CliTest, FindColourTakesAnyRectangleWithoutCrashing) {
    const std::string region = writeImage("region.bmp", regionWithSquare());
    for (const char* rect : {"0,0,5,-2147483648", "-2147483648,-2147483648,2147483647,2147483647",
                             "0,0,-2147483648,5"}) {
        for (const char* direction : {"", " --from-bottom"}) {
            SCOPED_TRACE(std::string(rect) + direction);
            const CliRun run =
                runCli("find-colour " + region + " --colour 200,10,10 --rect " + rect + direction);
            EXPECT_EQ(run.exitCode, 0);
            EXPECT_TRUE(run.out.starts_with("found ") || run.out == "not found -1 -1\n") << run.out;
        }
    }
}

TEST_F(CliTest, TemplatesReportsReplacedAndIgnoredPictures) {
    const TemplateLibrary library = TemplateLibrary::builtIn();
    const Image* yes = library.find(209);
    ASSERT_NE(yes, nullptr);
    fs::create_directories(path("templates"));
    Image replacement(yes->width(), yes->height(), Colour::fromRgb(1, 2, 3));
    writeImage("templates/209.bmp", replacement);
    writeImage("templates/995.bmp", Image(3, 3, colours::white));
    writeText("templates/210.bmp", "garbage");
    const CliRun result = runCli("templates --folder " + path("templates"));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.out.find("replaced: 209\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("ignored: "), std::string::npos);
    EXPECT_NE(result.out.find("995.bmp: expected 33x28, found 3x3"), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("210.bmp"), std::string::npos);
    EXPECT_NE(result.out.find("1 replaced, 2 ignored"), std::string::npos);
    EXPECT_EQ(runCli("templates --folder " + path("nowhere")).exitCode, 2);
}

}  // namespace
}  // namespace ardwyn
