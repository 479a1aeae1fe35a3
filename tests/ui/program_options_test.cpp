// The options dialog run modally on the headless backend, answered by the
// scripted user: filling, the enabling rules, the play-time coupling, the
// sound buttons, Default, OK and Cancel.

#include "ui/program_options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "board/board_state.h"
#include "framework/headless/headless_window_system.h"
#include "framework/headless/scripted_user.h"
#include "platform/sim/sim_desktop.h"
#include "resources/ui/resource_ids.h"
#include "settings/settings.h"

namespace ardwyn {
namespace {

namespace id = ui::ids;

class ProgramOptionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device entropy;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 ("ardwyn-options-" + std::string(info->name()) + "-" + std::to_string(entropy()));
        std::filesystem::create_directories(folder);
        desk.setExecutablePath((folder / "Ardwyn.exe").string());
        settings() = Settings{};
        resetBoardState();
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        settings() = Settings{};
        resetBoardState();
    }

    // Runs the dialog; `answer` sees it initialised and ends it (OK or Cancel).
    std::intptr_t run(const std::function<void(CDialog&)>& answer) {
        user.answerNextModal(answer);
        CProgramOptions dialog;
        return dialog.DoModal();
    }

    [[nodiscard]] std::string iniPath() const { return (folder / "Marvolen.ini").string(); }
    [[nodiscard]] std::string iniText() const {
        std::ifstream in(iniPath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string s = text.str();
        std::erase(s, '\r');
        return s;
    }
    [[nodiscard]] bool iniExists() const { return std::filesystem::exists(iniPath()); }

    // Reading the controls of the running dialog.
    static int selection(CDialog& d) {
        return d.GetDlgItemAs<CComboBox>(id::kOptPlayTime)->GetCurSel();
    }
    static bool enabled(CDialog& d, int control) {
        return d.GetDlgItem(control)->IsWindowEnabled();
    }
    static bool checked(CDialog& d, int control) {
        return d.IsDlgButtonChecked(control) == kBstChecked;
    }

    std::filesystem::path folder;
    SimDesktop desk;
    HeadlessWindowSystem system{desk};
    ScriptedUser user{system};
};

TEST_F(ProgramOptionsTest, FilledFromTheLoadedSettings) {
    Settings& s = settings();
    s.PlaySpeed = 7;
    s.AlwaysHint = false;
    s.MinimizeToTray = true;
    s.AlwaysOnTop = false;
    s.PlayTime = 3;
    s.PlaySoundOnStart2 = false;
    s.SoundFile = "sounds/ding.wav";
    s.JoiningPlayer = false;
    s.MissingPlayer = true;
    s.outoftime = false;
    const Settings before = s;
    const auto result = run([&](CDialog& d) {
        auto* bar = d.GetDlgItemAs<CSliderCtrl>(id::kOptPlaySpeed);
        EXPECT_EQ(bar->GetRangeMin(), 1);
        EXPECT_EQ(bar->GetRangeMax(), 10);
        EXPECT_EQ(bar->GetTicFreq(), 1);
        EXPECT_EQ(bar->GetPos(), 7);
        EXPECT_EQ(d.GetDlgItemText(id::kOptPlaySpeedGroup), "Play Speed        7  ");
        EXPECT_FALSE(checked(d, id::kOptAlwaysOnTop));
        EXPECT_FALSE(checked(d, id::kOptAlwaysHint));
        EXPECT_TRUE(checked(d, id::kOptMinimizeToTray));
        EXPECT_TRUE(checked(d, id::kOptAlwaysPlayAgain));
        EXPECT_FALSE(checked(d, id::kOptPlaySoundOnStart));
        EXPECT_EQ(selection(d), 3);
        EXPECT_EQ(d.GetDlgItemText(id::kOptSoundFile), "sounds/ding.wav");
        // Sound controls follow "Play sound on startup"; the list follows "Always play again".
        EXPECT_FALSE(enabled(d, id::kOptSoundFile));
        EXPECT_FALSE(enabled(d, id::kOptSoundPlay));
        EXPECT_FALSE(enabled(d, id::kOptSoundBrowse));
        EXPECT_TRUE(enabled(d, id::kOptPlayTime));
        EXPECT_FALSE(checked(d, id::kOptJoinAllow));
        EXPECT_TRUE(checked(d, id::kOptJoinDeny));
        EXPECT_TRUE(checked(d, id::kOptMissingRobot));
        EXPECT_FALSE(checked(d, id::kOptMissingWait));
        EXPECT_FALSE(checked(d, id::kOptExtend));
        EXPECT_TRUE(checked(d, id::kOptDontExtend));

        // Ticking the sound box enables its controls; the trackbar renames its group.
        EXPECT_TRUE(user.click(id::kOptPlaySoundOnStart));
        EXPECT_TRUE(enabled(d, id::kOptSoundFile));
        EXPECT_TRUE(enabled(d, id::kOptSoundPlay));
        EXPECT_TRUE(enabled(d, id::kOptSoundBrowse));
        EXPECT_TRUE(user.setTrackbar(id::kOptPlaySpeed, 10));
        EXPECT_EQ(d.GetDlgItemText(id::kOptPlaySpeedGroup), "Play Speed        10  ");
        user.click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(settings(), before);
    EXPECT_FALSE(iniExists());
}

TEST_F(ProgramOptionsTest, StrategyListShowsAndStoresTheChooser) {
    struct Case {
        int stored;  // as loaded
        int shown;   // the list's selection
        int chosen;  // the user's pick, -1 for none
        int saved;
    };
    const Case cases[] = {
        {0, 0, 1, 1}, {1, 1, 0, 0}, {1, 1, -1, 1}, {5, 0, -1, 0}, {-2, 0, 1, 1},
    };
    for (const Case& c : cases) {
        settings() = Settings{};
        settings().Strategy = c.stored;
        run([&](CDialog& d) {
            auto* list = d.GetDlgItemAs<CComboBox>(id::kOptStrategy);
            EXPECT_EQ(list->GetCount(), 2) << c.stored;
            EXPECT_EQ(list->GetCurSel(), c.shown) << c.stored;
            if (c.chosen >= 0) {
                EXPECT_TRUE(user.selectComboItem(id::kOptStrategy, c.chosen));
            }
            user.click(IDOK);
        });
        EXPECT_EQ(readSettings(CConfig(desk.executablePath())).Strategy, c.saved) << c.stored;
    }
}

TEST_F(ProgramOptionsTest, SettledPageBoxShowsAndStoresTheSetting) {
    struct Case {
        int stored;  // as loaded
        bool shown;  // the box ticked
        bool click;  // the user clicks the box
        int saved;
    };
    const Case cases[] = {{0, false, true, 1}, {1, true, true, 0}, {1, true, false, 1}};
    for (const Case& c : cases) {
        settings() = Settings{};
        settings().SettledPage = c.stored;
        run([&](CDialog& d) {
            EXPECT_EQ(checked(d, id::kOptSettledPage), c.shown) << c.stored;
            EXPECT_EQ(d.GetDlgItemText(id::kOptSettledPage), "Wait for the page to settle");
            if (c.click) {
                EXPECT_TRUE(user.click(id::kOptSettledPage));
            }
            user.click(IDOK);
        });
        EXPECT_EQ(readSettings(CConfig(desk.executablePath())).SettledPage, c.saved) << c.stored;
    }
}

TEST_F(ProgramOptionsTest, PlaySpeedOutsideTheRangeBecomesTwoAlsoInTheSetting) {
    for (int stored : {0, 11, -4}) {
        settings().PlaySpeed = stored;
        run([&](CDialog& d) {
            EXPECT_EQ(d.GetDlgItemAs<CSliderCtrl>(id::kOptPlaySpeed)->GetPos(), 2) << stored;
            EXPECT_EQ(d.GetDlgItemText(id::kOptPlaySpeedGroup), "Play Speed        2  ");
            user.click(IDCANCEL);
        });
        EXPECT_EQ(settings().PlaySpeed, 2) << stored;
    }
}

TEST_F(ProgramOptionsTest, ClearingAlwaysPlayAgainSelectsNeverStopAndDisablesTheList) {
    settings().PlayTime = 2;
    run([&](CDialog& d) {
        ASSERT_EQ(selection(d), 2);
        EXPECT_TRUE(user.click(id::kOptAlwaysPlayAgain));
        EXPECT_FALSE(checked(d, id::kOptAlwaysPlayAgain));
        EXPECT_EQ(selection(d), 6);
        EXPECT_FALSE(enabled(d, id::kOptPlayTime));
        EXPECT_FALSE(user.selectComboItem(id::kOptPlayTime, 1));  // a disabled list takes no choice

        EXPECT_TRUE(user.click(id::kOptAlwaysPlayAgain));
        EXPECT_TRUE(checked(d, id::kOptAlwaysPlayAgain));
        EXPECT_TRUE(enabled(d, id::kOptPlayTime));
        EXPECT_EQ(selection(d), 6);

        // Choosing a play time keeps the box ticked and takes the rest of the controls along.
        d.CheckDlgButton(id::kOptAlwaysHint, kBstUnchecked);
        EXPECT_TRUE(user.selectComboItem(id::kOptPlayTime, 4));
        EXPECT_EQ(selection(d), 4);
        EXPECT_TRUE(checked(d, id::kOptAlwaysPlayAgain));
        EXPECT_FALSE(checked(d, id::kOptAlwaysHint));
        user.click(IDOK);
    });
    const Settings stored = readSettings(CConfig(desk.executablePath()));
    EXPECT_EQ(stored.PlayTime, 4);
    EXPECT_TRUE(stored.AlwaysPlayAgain);
    EXPECT_FALSE(stored.AlwaysHint);
}

TEST_F(ProgramOptionsTest, PlayTimeOutOfRangeShowsNoSelectionAndOkStoresMinusOne) {
    for (int stored : {7, -1, 100}) {
        settings() = Settings{};
        settings().PlayTime = stored;
        run([&](CDialog& d) {
            EXPECT_EQ(selection(d), kCbErr) << stored;
            user.click(IDOK);
        });
        EXPECT_EQ(CConfig(desk.executablePath()).readInt("AUTO-PLAY", "PlayTime:", 99), -1)
            << stored;
    }
}

TEST_F(ProgramOptionsTest, PlayButtonPlaysTheResolvedSoundUnlessTheBoxIsEmpty) {
    settings().PlaySoundOnStart2 = true;
    settings().SoundFile = "";
    run([&](CDialog&) {
        EXPECT_TRUE(user.click(id::kOptSoundPlay));
        EXPECT_TRUE(desk.soundsPlayed().empty());
        EXPECT_TRUE(user.setEditText(id::kOptSoundFile, "sounds/ding.wav"));
        EXPECT_TRUE(user.click(id::kOptSoundPlay));
        user.click(IDCANCEL);
    });
    ASSERT_EQ(desk.soundsPlayed().size(), 1u);
    EXPECT_EQ(desk.soundsPlayed()[0], resolveSoundPath("sounds/ding.wav", desk.executablePath()));
}

TEST_F(ProgramOptionsTest, BrowseShowsTheChosenFile) {
    settings().PlaySoundOnStart2 = true;
    run([&](CDialog& d) {
        user.answerFileOpen(std::nullopt);
        EXPECT_TRUE(user.click(id::kOptSoundBrowse));
        EXPECT_EQ(d.GetDlgItemText(id::kOptSoundFile), "Marvolen.wav");

        user.answerFileOpen("C:\\Sounds\\gong.wav");
        EXPECT_TRUE(user.click(id::kOptSoundBrowse));
        EXPECT_EQ(d.GetDlgItemText(id::kOptSoundFile), "C:\\Sounds\\gong.wav");
        user.click(IDOK);
    });
    ASSERT_EQ(system.fileRequests().size(), 2u);
    const FileDialogRequest& request = system.fileRequests()[0];
    EXPECT_TRUE(request.open);
    EXPECT_EQ(request.defaultExt, "wav");
    EXPECT_EQ(request.fileName, "*.wav");
    EXPECT_NE(request.flags & kOfnHideReadOnly, 0u);
    EXPECT_EQ(readSettings(CConfig(desk.executablePath())).SoundFile, "C:\\Sounds\\gong.wav");
}

// Settings far from the defaults, so Default changes every control.
Settings unusualSettings() {
    Settings s;
    s.PlaySpeed = 9;
    s.AlwaysHint = false;
    s.MinimizeToTray = true;
    s.AlwaysOnTop = false;
    s.AlwaysPlayAgain = true;
    s.PlayTime = 1;
    s.PlaySoundOnStart2 = true;
    s.SoundFile = "other.wav";
    s.outoftime = false;
    s.JoiningPlayer = false;
    s.MissingPlayer = false;
    s.Strategy = kStrategyStrong;
    s.SettledPage = 1;
    return s;
}

TEST_F(ProgramOptionsTest, DefaultThenCancelChangesNothing) {
    settings() = unusualSettings();
    ASSERT_TRUE(writeSettings(CConfig(desk.executablePath()), settings()).ok());
    const std::string fileBefore = iniText();
    run([&](CDialog& d) {
        EXPECT_TRUE(user.click(id::kOptDefault));
        EXPECT_TRUE(checked(d, id::kOptAlwaysOnTop));
        EXPECT_TRUE(checked(d, id::kOptAlwaysHint));
        EXPECT_TRUE(checked(d, id::kOptAlwaysPlayAgain));
        EXPECT_FALSE(checked(d, id::kOptMinimizeToTray));
        EXPECT_FALSE(checked(d, id::kOptPlaySoundOnStart));
        EXPECT_EQ(selection(d), 6);
        EXPECT_EQ(d.GetDlgItemText(id::kOptSoundFile), "Marvolen.wav");
        EXPECT_EQ(d.GetDlgItemAs<CSliderCtrl>(id::kOptPlaySpeed)->GetPos(), 2);
        EXPECT_EQ(d.GetDlgItemText(id::kOptPlaySpeedGroup), "Play Speed        2  ");
        EXPECT_FALSE(enabled(d, id::kOptSoundFile));
        EXPECT_TRUE(enabled(d, id::kOptPlayTime));
        EXPECT_TRUE(checked(d, id::kOptExtend));
        EXPECT_TRUE(checked(d, id::kOptMissingRobot));
        EXPECT_TRUE(checked(d, id::kOptJoinAllow));
        EXPECT_EQ(d.GetDlgItemAs<CComboBox>(id::kOptStrategy)->GetCurSel(), 0);
        EXPECT_FALSE(checked(d, id::kOptSettledPage));
        user.click(IDCANCEL);
    });
    EXPECT_EQ(settings(), unusualSettings());
    EXPECT_EQ(iniText(), fileBefore);
    EXPECT_FALSE(boardState().optionsChanged.load());
}

TEST_F(ProgramOptionsTest, OkWritesEveryKeyInSaveOrderAndAsksForAFreshThink) {
    settings() = unusualSettings();
    const auto result = run([&](CDialog&) {
        user.setTrackbar(id::kOptPlaySpeed, 4);
        user.click(id::kOptAlwaysOnTop);  // ticks it
        user.click(id::kOptJoinAllow);
        user.click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(boardState().optionsChanged.load());
    EXPECT_EQ(iniText(),
              "[SPEED]\n"
              "PlaySpeed:=4\n"
              "[GENERAL]\n"
              "AlwaysHint:=0\n"
              "MinimizeToTray:=1\n"
              "AlwaysOnTop:=1\n"
              "[AUTO-PLAY]\n"
              "AlwaysPlayAgain:=1\n"
              "PlayTime:=1\n"
              "JoiningPlayer=1\n"
              "MissingPlayer=0\n"
              "[SOUND]\n"
              "PlaySoundOnStart2:=1\n"
              "SoundFile:=other.wav\n"
              "[GAME]\n"
              "outoftime=0\n"
              "[ENGINE]\n"
              "Strategy:=1\n"
              "SettledPage:=1\n");
    // The radio choices reach the loaded values at once; the rest waits for the reload.
    EXPECT_TRUE(settings().JoiningPlayer);
    EXPECT_EQ(settings().PlaySpeed, 9);
}

// The three radio pairs are separate groups: a click in one never clears
// another, the hidden "Extend" pair included.
TEST_F(ProgramOptionsTest, RadioPairsAreSeparateGroups) {
    run([&](CDialog& d) {
        struct Click {
            int control;
            bool allow;
            bool robot;
        };
        const Click clicks[] = {{id::kOptMissingWait, true, false},
                                {id::kOptMissingRobot, true, true},
                                {id::kOptJoinDeny, false, true},
                                {id::kOptJoinAllow, true, true}};
        for (const Click& c : clicks) {
            SCOPED_TRACE(c.control);
            EXPECT_TRUE(user.click(c.control));
            EXPECT_EQ(checked(d, id::kOptJoinAllow), c.allow);
            EXPECT_EQ(checked(d, id::kOptJoinDeny), !c.allow);
            EXPECT_EQ(checked(d, id::kOptMissingRobot), c.robot);
            EXPECT_EQ(checked(d, id::kOptMissingWait), !c.robot);
            EXPECT_TRUE(checked(d, id::kOptExtend));
        }
        user.click(IDOK);
    });
    EXPECT_TRUE(readSettings(CConfig(desk.executablePath())).outoftime);
}

// A save that does not store everything says why and keeps the dialog open
// with the user's choices, so they can be corrected or cancelled.
TEST_F(ProgramOptionsTest, FailedSaveShowsTheReasonAndKeepsTheDialogOpen) {
    settings().SoundFile = "ding\r.wav";  // as a damaged file can hand it back
    const auto result = run([&](CDialog& d) {
        user.setTrackbar(id::kOptPlaySpeed, 7);
        user.click(IDOK);
        ASSERT_EQ(system.messages().size(), 1u);
        EXPECT_NE(system.messages()[0].find("\"SoundFile:\" was not saved"), std::string::npos)
            << system.messages()[0];
        EXPECT_EQ(d.GetDlgItemAs<CSliderCtrl>(id::kOptPlaySpeed)->GetPos(), 7);
        EXPECT_TRUE(d.IsWindowVisible()) << "still open";
        d.SetDlgItemText(id::kOptSoundFile, "ding.wav");
        user.click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(system.messages().size(), 1u);
    const Settings stored = readSettings(CConfig(desk.executablePath()));
    EXPECT_EQ(stored.PlaySpeed, 7);
    EXPECT_EQ(stored.SoundFile, "ding.wav");
}

TEST_F(ProgramOptionsTest, ReadOnlyFileIsReportedAndCancelLeavesIt) {
    ASSERT_TRUE(writeSettings(CConfig(desk.executablePath()), settings()).ok());
    std::filesystem::permissions(iniPath(), std::filesystem::perms(0444));
    const std::string before = iniText();
    const auto result = run([&](CDialog&) {
        user.setTrackbar(id::kOptPlaySpeed, 7);
        user.click(IDOK);
        ASSERT_EQ(system.messages().size(), 1u);
        EXPECT_NE(system.messages()[0].find("read-only"), std::string::npos);
        user.click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(iniText(), before);
    EXPECT_FALSE(boardState().optionsChanged.load());
}

TEST_F(ProgramOptionsTest, DefaultThenOkStoresTheDefaults) {
    settings() = unusualSettings();
    run([&](CDialog&) {
        user.click(id::kOptDefault);
        user.click(IDOK);
    });
    EXPECT_EQ(readSettings(CConfig(desk.executablePath())), Settings{});
}

}  // namespace
}  // namespace ardwyn
