// ardwyn-sim run as a user runs it, with the bad input a user may give it: a
// wrong option value, an output folder that cannot be written, a Ctrl-C in
// the middle of a run, a start through PATH from another folder. Also the
// options of ardwyn-strength, which shares their parsing.

#ifdef ARDWYN_SIM

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "imaging/bmp.h"
#include "imaging/template_ids.h"
#include "imaging/template_library.h"

namespace ardwyn {
namespace {

namespace fs = std::filesystem;

// A short run: one game the site ends after the user's first turn.
const std::vector<std::string> kShortRun = {"--games", "1", "--turns", "1"};

struct SimRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

class SimCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("ardwyn-sim-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir_ / "locked", fs::perms::owner_all, ec);
        fs::remove_all(dir_, ec);
    }

    // Starts `program` (ARDWYN_SIM unless named) with the arguments in the
    // test's folder, its output going to out.txt and err.txt there; a
    // program without a slash is looked for in `path`.
    pid_t start(const std::vector<std::string>& arguments, const std::string& program = ARDWYN_SIM,
                const std::string& path = "") {
        const std::string out = (dir_ / "out.txt").string();
        const std::string err = (dir_ / "err.txt").string();
        fs::remove(out);
        fs::remove(err);
        const pid_t child = ::fork();
        if (child == 0) {
            if (::chdir(dir_.c_str()) != 0) ::_exit(127);
            if (!path.empty()) ::setenv("PATH", path.c_str(), 1);
            if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr))
                ::_exit(127);
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execvp(program.c_str(), argv.data());
            ::_exit(127);
        }
        return child;
    }

    SimRun finish(pid_t child) const {
        SimRun run;
        int status = 0;
        if (::waitpid(child, &status, 0) == child && WIFEXITED(status)) {
            run.exitCode = WEXITSTATUS(status);
        }
        run.out = text("out.txt");
        run.err = text("err.txt");
        return run;
    }

    SimRun run(const std::vector<std::string>& arguments) { return finish(start(arguments)); }

    [[nodiscard]] std::string text(const std::string& name) const {
        std::ifstream in(dir_ / name);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }

    fs::path dir_;
};

std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(SimCommandTest, ABadOptionIsNamedWithWhatItTakes) {
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"--players", "7"}, "--players must be 2 to 6, not 7"},
        {{"--games", "0"}, "--games must be 1 to 100000, not 0"},
        {{"--speed", "11"}, "--speed must be 1 to 10, not 11"},
        {{"--seed", "-1"}, "--seed must be 0 to 4294967295, not -1"},
        {{"--turns", "2x"}, "--turns must be 1 to 100000, not 2x"},
        {{"--opponents", "greedy,foo"}, "--opponents: 'foo' is no opponent kind (random, greedy,"},
        {{"--faults", "covered,bogus"}, "--faults: 'bogus' is no fault (covered, moved,"},
        {{"--realism", "yes"}, "--realism must be on or off, not 'yes'"},
        {{"--out", ""}, "--out needs a folder name"},
        {{"--games"}, "--games needs a value"},
        {{"--colour", "3"}, "unknown option --colour"},
        {{"games"}, "unexpected argument 'games'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const SimRun r = run(c.arguments);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("ardwyn-sim: " + c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(SimCommandTest, HelpGoesToStandardOutput) {
    const SimRun r = run({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.starts_with("usage: ardwyn-sim")) << r.out;
    EXPECT_EQ(r.err, "");
}

#ifdef ARDWYN_STRENGTH
TEST_F(SimCommandTest, StrengthNamesABadOptionWithWhatItTakes) {
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"--seeds", "0"}, "--seeds must be 1 to 100000, not 0"},
        {{"--players", "2,7"}, "--players must be 2 to 6, not 7"},
        {{"--players", ""}, "--players needs at least one count"},
        {{"--check", "x"}, "--check must be 0 to 10000, not x"},
        {{"--first-seed", "-3"}, "--first-seed must be 0 to 4000000000, not -3"},
        {{"--opponents", "greedy,foo"},
         "--opponents: 'foo' is no opponent kind (random, greedy, planner, expert, standard, "
         "strong)"},
        {{"--strategy", "weak"}, "--strategy must be standard, strong or both, not 'weak'"},
        {{"--seeds"}, "--seeds needs a value"},
        {{"--games", "3"}, "unknown option --games"},
        {{"seeds"}, "unexpected argument 'seeds'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const SimRun r = finish(start(c.arguments, ARDWYN_STRENGTH));
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.err, "ardwyn-strength: " + c.message +
                             "\n(ardwyn-strength --help lists the options)\n");
        EXPECT_EQ(r.out, "");
    }
    const SimRun help = finish(start({"--help"}, ARDWYN_STRENGTH));
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.starts_with("usage: ardwyn-strength")) << help.out;
    EXPECT_EQ(help.err, "");
}
#endif

// Refused before anything is played: no header, no summary.
TEST_F(SimCommandTest, AnOutputFolderThatCannotBeWrittenIsRefusedAtOnce) {
    std::ofstream(dir_ / "file") << "x";
    std::vector<std::string> folders = {"file", "file/below"};
    fs::create_directories(dir_ / "locked");
    fs::permissions(dir_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    // The superuser writes into a read-only folder all the same.
    if (::geteuid() != 0) folders.push_back("locked");
    for (const std::string& folder : folders) {
        SCOPED_TRACE(folder);
        const SimRun r = run(with(kShortRun, {"--out", folder}));
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("cannot write to the output folder " + folder), std::string::npos)
            << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// Each progress line reaches a file as it is written; SIGINT or SIGTERM ends
// the run after the current pass with the summary and the report of what was
// played, and the exit status says which signal.
TEST_F(SimCommandTest, ASignalStopsTheRunWithItsSummaryAndReport) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        fs::remove_all(dir_ / "report");
        const pid_t child = start({"--games", "1000", "--out", "report"});
        // The first progress lines come within a few virtual seconds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (text("out.txt").find("\n0:00:0") == std::string::npos &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_NE(text("out.txt").find("\n0:00:0"), std::string::npos)
            << "no progress line reached the file";
        ::kill(child, signal);
        const SimRun r = finish(child);
        EXPECT_EQ(r.exitCode, 128 + signal) << r.err;
        EXPECT_NE(r.out.find("stopped early: by a signal"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("\ngames played: 0\n"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("report: report/report.html"), std::string::npos) << r.out;
        EXPECT_TRUE(fs::exists(dir_ / "report" / "report.html"));
    }
}

// Started through PATH from another folder, it takes its settings and
// template pictures beside its real file, not whatever lies in the current
// folder: here a templates folder whose board picture matches nothing, so
// that a program reading it never sees the board and stalls.
TEST_F(SimCommandTest, TemplatesAreLookedForBesideTheProgramItself) {
    const TemplateLibrary builtIn = TemplateLibrary::builtIn();
    const Image* board = builtIn.find(template_ids::boardFrame);
    ASSERT_NE(board, nullptr);
    fs::create_directories(dir_ / "templates");
    ASSERT_TRUE(writeBmp(
        (dir_ / "templates" / (std::to_string(template_ids::boardFrame) + ".bmp")).string(),
        Image(board->width(), board->height(), Colour::fromRgb(1, 2, 3))));
    ASSERT_FALSE(fs::exists(fs::path(ARDWYN_SIM).parent_path() / "templates"));
    fs::create_directories(dir_ / "bin");
    fs::create_symlink(fs::absolute(ARDWYN_SIM), dir_ / "bin" / "ardwyn-sim");
    const pid_t child = start(with(kShortRun, {"--game-minutes", "1", "--out", "report"}),
                              "ardwyn-sim", (dir_ / "bin").string());
    const SimRun r = finish(child);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out.find("STALL"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace ardwyn

#endif  // ARDWYN_SIM
