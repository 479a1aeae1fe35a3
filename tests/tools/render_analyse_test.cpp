// ardwyn-cli render then analyse: every screen kind comes back as drawn, a
// scenario file's board, markers and score are read back, and bad input
// ends with exit code 2.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/bmp_header.h"
#include "tools/cli_runner.h"

namespace ardwyn {
namespace {

namespace fs = std::filesystem;

// The value after "key: " on its line, or "" when there is none.
std::string field(const std::string& out, const std::string& key) {
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind(key + ": ", 0) == 0) return line.substr(key.size() + 2);
        if (line == key + ":") return "";
    }
    return "<missing>";
}

class RenderAnalyseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("ardwyn-render-test-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

struct KindCase {
    const char* kind;
    const char* mode;
    const char* flags;  // under the default settings
};

TEST_F(RenderAnalyseTest, EveryScreenKindRoundTrips) {
    const KindCase cases[] = {
        {"board", "2", ".........................."},
        {"panel", "2", ".......XXXXXXX.X.......X.."},
        {"gameend", "2", ".....X............X....X.."},
        {"play", "4", "X........................."},
        {"blueframe", "1", ".X........................"},
        {"yellow", "3", "..................X......."},
        {"smallyellow", "5", ".................X........"},
        {"teal", "6", "..X......................."},
        {"dialogs", "2", "....XXX..................."},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string shot = path(std::string(c.kind) + ".bmp");
        const CliRun rendered = runCli(std::string("render --screen ") + c.kind + " --out " + shot);
        ASSERT_EQ(rendered.exitCode, 0);
        const CliRun read = runCli("analyse " + shot);
        ASSERT_EQ(read.exitCode, 0);
        EXPECT_EQ(field(read.out, "mode"), c.mode);
        EXPECT_EQ(field(read.out, "anchor"), field(rendered.out, "anchor"));
        EXPECT_EQ(field(read.out, "flags"), c.flags);
        EXPECT_NE(field(read.out, "codes"), "<missing>");
    }
}

TEST_F(RenderAnalyseTest, AScenarioFileIsReadBack) {
    std::ofstream file(path("game.txt"));
    file << "# a test position\nphase 2\ncolour 4\n";
    for (int n = 1; n <= 42; ++n) file << (n % 5) + 1 << ' ' << n * 2 << '\n';
    file.close();
    const CliRun rendered =
        runCli("render --screen board --scenario " + path("game.txt") + " --out " + path("b.bmp"));
    ASSERT_EQ(rendered.exitCode, 0);
    const CliRun read = runCli("analyse " + path("b.bmp"));
    ASSERT_EQ(read.exitCode, 0);
    EXPECT_EQ(field(read.out, "phase"), "2");
    EXPECT_EQ(field(read.out, "colour"), "4");
    EXPECT_EQ(field(read.out, "flags"), "...................X......");
    std::istringstream lines(read.out);
    std::string line;
    int territories = 0;
    while (std::getline(lines, line)) {
        int n = 0, owner = 0, armies = 0, x = 0, y = 0;
        if (std::sscanf(line.c_str(), "territory %d %d %d %d %d", &n, &owner, &armies, &x, &y) ==
            5) {
            ++territories;
            EXPECT_EQ(owner, (n % 5) + 1) << line;
            EXPECT_EQ(armies, n * 2) << line;
        }
    }
    EXPECT_EQ(territories, 42);
}

TEST_F(RenderAnalyseTest, PanelMarkersAndScoreAreReadBack) {
    std::ofstream(path("panel.txt")) << "score 4711\nmarker 100,70\nmarker 300,70\n";
    const CliRun rendered = runCli("render --screen panel --scenario " + path("panel.txt") +
                                   " --anchor 300,560 --out " + path("p.bmp"));
    ASSERT_EQ(rendered.exitCode, 0);
    EXPECT_EQ(field(rendered.out, "anchor"), "308 640");
    const CliRun read = runCli("analyse " + path("p.bmp"));
    ASSERT_EQ(read.exitCode, 0);
    EXPECT_EQ(field(read.out, "score"), "4711");
    // Panel corner (70, 74) in the page, (78, 154) in the window; clicks five below the bands.
    const std::string pending = field(read.out, "pending");
    EXPECT_NE(pending.find("178,229"), std::string::npos) << pending;
    EXPECT_NE(pending.find("378,229"), std::string::npos) << pending;
}

TEST_F(RenderAnalyseTest, BadInputExitsWithTwo) {
    std::ofstream(path("bad.txt")) << "phase 7\n";
    std::ofstream(path("short.txt")) << "1 2\n3 4\n";
    std::ofstream(path("junk.bmp")) << "not a picture";
    const std::string out = " --out " + path("x.bmp");
    EXPECT_EQ(runCli("render --screen castle" + out).exitCode, 2);
    EXPECT_EQ(runCli("render" + out).exitCode, 2);
    EXPECT_EQ(runCli("render --screen board").exitCode, 2);
    EXPECT_EQ(runCli("render --screen board --scenario " + path("none.txt") + out).exitCode, 2);
    EXPECT_EQ(runCli("render --screen board --scenario " + path("bad.txt") + out).exitCode, 2);
    EXPECT_EQ(runCli("render --screen board --scenario " + path("short.txt") + out).exitCode, 2);
    EXPECT_EQ(runCli("render --screen board --size 10,10" + out).exitCode, 2);
    EXPECT_EQ(runCli("render --screen board --anchor x,y" + out).exitCode, 2);
    EXPECT_EQ(runCli("render --screen board --anchor 2147483647,0" + out).exitCode, 2);
    EXPECT_EQ(runCli("render --screen board --anchor -2147483648,0" + out).exitCode, 2);
    EXPECT_EQ(runCli("render --screen board --anchor 0,-2147483648" + out).exitCode, 2);
    fs::create_directories(path("folder"));
    EXPECT_EQ(runCli("render --screen board --scenario " + path("folder") + out).exitCode, 2);
    EXPECT_EQ(runCli("analyse").exitCode, 2);
    EXPECT_EQ(runCli("analyse " + path("none.bmp")).exitCode, 2);
    EXPECT_EQ(runCli("analyse " + path("junk.bmp")).exitCode, 2);
    ASSERT_EQ(runCli("render --screen board --size 300,300" + out).exitCode, 0);
    EXPECT_EQ(runCli("analyse " + path("x.bmp")).exitCode, 2);  // too small for a game window
    ASSERT_EQ(runCli("render --screen board" + out).exitCode, 0);
    EXPECT_EQ(runCli("analyse " + path("x.bmp") + " --ini " + path("none.ini")).exitCode, 2);
    EXPECT_EQ(runCli("analyse " + path("x.bmp") + " --ini " + path("folder")).exitCode, 2);
}

// A screenshot far beyond any screen is refused by its header alone, before
// its pixels are read (the file here holds the header only).
TEST_F(RenderAnalyseTest, AHugeScreenshotIsRefusedByItsHeader) {
    std::ofstream(path("huge.bmp"), std::ios::binary) << bmpHeadersOnly(16384, 16384);
    const CliRun run = runCli("analyse " + path("huge.bmp"), true);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.out.find("16384x16384 is larger than any screen"), std::string::npos) << run.out;
}

// A page the reader does not recognise gives a neutral answer.
TEST_F(RenderAnalyseTest, AnAnchorOffThePageFindsNothing) {
    ASSERT_EQ(runCli("render --screen play --anchor 5000,5000 --out " + path("o.bmp")).exitCode, 0);
    const CliRun read = runCli("analyse " + path("o.bmp"));
    ASSERT_EQ(read.exitCode, 0);
    EXPECT_EQ(field(read.out, "mode"), "0");
    EXPECT_EQ(field(read.out, "anchor"), "0 0");
    EXPECT_EQ(field(read.out, "flags"), "..........................");
}

}  // namespace
}  // namespace ardwyn
