// Start-up, layout, commands, menus and the tray icon of the main dialog.

#include "app/base_template_app.h"
#include "app/main_layout.h"
#include "app/site_links.h"
#include "app/support_library.h"
#include "app_fixture.h"
#include "framework/controls.h"
#include "imaging/bmp.h"

#include <filesystem>

namespace ardwyn::testing {
namespace {

using MainDialog = AppTest;

TEST_F(MainDialog, InitialisationPublishesAndPlaces) {
    desk.setCalendarSeconds(1'700'000'123);
    runDialog([&] {
        step([&] {
            const WindowId self = dlg().GetSafeHwnd();
            EXPECT_EQ(dlg().screen.discovery.ownDialogWindow, self);
            EXPECT_EQ(sys.iconOf(self, true), ids::kAppIcon);
            EXPECT_EQ(sys.iconOf(self, false), ids::kAppIcon);
            EXPECT_EQ(dlg().statusText(2), "Games: 0");
            EXPECT_EQ(dlg().statusText(3), "HiScore: 0");
            EXPECT_TRUE(dlg().playStepIdle);
            EXPECT_FALSE(dlg().elapsedTimeEnabled);
            EXPECT_EQ(timerPeriod(TIMER_MONITOR), 500u);
            EXPECT_EQ(timerPeriod(TIMER_ELAPSED_ENABLE), 60000u);
            // AlwaysOnTop (the default): in front and top-most.
            EXPECT_TRUE(sys.isTopMost(self));
            EXPECT_EQ(desk.foregroundWindow(), self);
            const NotifyIconData& tray = mainDialogShared().trayIcon;
            EXPECT_EQ(tray.owner, self);
            EXPECT_EQ(tray.id, 1u);
            EXPECT_EQ(tray.callbackMessage, 1049u);
            EXPECT_EQ(tray.tip, "Ardwyn");
            EXPECT_TRUE(sys.trayIcons().empty());
            const struct {
                int id;
                Point at;
            } buttons[] = {{ids::kShowHintButton, {10, 234}},
                           {ids::kPlayHintButton, {10, 267}},
                           {ids::kAutoPlayButton, {118, 234}},
                           {ids::kCollapseButton, {118, 267}}};
            for (const auto& b : buttons) {
                WindowRect r = sys.windowRect(control(b.id));
                dlg().ScreenToClient(r);
                EXPECT_EQ(r, (WindowRect{b.at.x, b.at.y, b.at.x + 99, b.at.y + 33})) << b.id;
            }
            EXPECT_EQ(sys.clientRect(self), (WindowRect{0, 0, 227, 328}));
        });
        wait(60000);
        step([&] { EXPECT_TRUE(dlg().elapsedTimeEnabled); });
    });
}

TEST_F(MainDialog, SettingsFromTheIniFile) {
    writeIni("[GENERAL]\nAlwaysOnTop:=0\n[SOUND]\nPlaySoundOnStart2:=1\nSoundFile:=start.wav\n");
    runDialog([&] {
        step([&] {
            const WindowId self = dlg().GetSafeHwnd();
            EXPECT_FALSE(sys.isTopMost(self));
            // The not-top-most placement is still made once.
            ASSERT_FALSE(sys.placements().empty());
            EXPECT_EQ(sys.placements().back(), (std::pair<WindowId, bool>{self, false}));
            ASSERT_EQ(desk.soundsPlayed().size(), 1u);
            EXPECT_NE(desk.soundsPlayed()[0].find("start.wav"), std::string::npos);
        });
    });
}

TEST_F(MainDialog, EmptySoundFilePlaysNothing) {
    writeIni("[SOUND]\nPlaySoundOnStart2:=1\nSoundFile:=\n");
    runDialog([&] { step([&] { EXPECT_TRUE(desk.soundsPlayed().empty()); }); });
}

TEST_F(MainDialog, BrokenIniFileGivesTheDefaults) {
    writeIni(std::string("\x01\xff[[[GENERAL\nPlaySpeed:=banana\n=\n[SPEED\n\0\0", 40));
    runDialog([&] {
        step([&] {
            EXPECT_EQ(settings(), Settings{});
            EXPECT_EQ(dlg().statusText(2), "Games: 0");
        });
        wait(1000);
        step([&] { EXPECT_EQ(dlg().statusText(0), "Game Not Found"); });
    });
}

// A settings file too large to read: the defaults apply, the status slot
// below the scores says why, and the options dialog's OK keeps the file (it
// says it cannot save and stays open).
TEST_F(MainDialog, ASettingsFileTooLargeToReadIsNamedAndKept) {
    const std::string huge = "[SPEED]\nPlaySpeed:=5\n" + std::string(kMaxIniFileBytes, '\n');
    writeIni(huge);
    runDialog([&] {
        step([&] {
            EXPECT_EQ(settings(), Settings{});
            EXPECT_EQ(dlg().statusText(4), "Settings file not read");
            user.answerNextModal([](CDialog& options) {
                options.SendMessage(msg::kCommand, makeWParam(IDOK, kBnClicked), 0);
                options.SendMessage(msg::kCommand, makeWParam(IDCANCEL, kBnClicked), 0);
            });
            ASSERT_TRUE(user.chooseMenuItem(ids::kCmdProgramOptions));
            ASSERT_EQ(sys.messages().size(), 1u);
            EXPECT_NE(sys.messages()[0].find("it is larger than 16 MiB, so it is kept as it is"),
                      std::string::npos)
                << sys.messages()[0];
            EXPECT_TRUE(readBytes(iniPath()) == huge);
        });
    });
}

TEST_F(MainDialog, UnusablePlaySpeedStillPacesThePlayTick) {
    openGame();
    showEmptyBoard();
    runDialog([&] {
        wait(3600);
        step([&] {
            settings().PlaySpeed = -5;
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
        });
        settleWorker();
        wait(600);
        // An unusable speed is taken as the default one, as a load would.
        step([&] { EXPECT_EQ(timerPeriod(TIMER_PLAY), 2u * 301u); });
    });
}

struct DpiCase {
    Size dpi;
    bool enlarged;
    Size window;
};

void PrintTo(const DpiCase& c, std::ostream* os) {
    *os << c.dpi.width << 'x' << c.dpi.height << " dpi";
}

class MainDialogDpi : public AppTest, public ::testing::WithParamInterface<DpiCase> {};

TEST_P(MainDialogDpi, WindowAndPanelSize) {
    const DpiCase c = GetParam();
    desk.setScreenDpi(c.dpi);
    runDialog([&] {
        step([&] {
            const WindowRect window = sys.windowRect(dlg().GetSafeHwnd());
            WindowRect panel = sys.windowRect(control(ids::kPreviewPanel));
            dlg().ScreenToClient(panel);
            if (c.enlarged) {
                EXPECT_EQ(window.width(), c.window.width);
                EXPECT_EQ(window.height(), c.window.height);
                EXPECT_EQ(panel, (WindowRect{8, 11, 228, 191}));
            } else {
                EXPECT_EQ(sys.clientRect(dlg().GetSafeHwnd()), (WindowRect{0, 0, 227, 328}));
                EXPECT_NE(panel, (WindowRect{8, 11, 228, 191}));
            }
            // The buttons stay where they are at every resolution.
            WindowRect autoPlay = sys.windowRect(control(ids::kAutoPlayButton));
            dlg().ScreenToClient(autoPlay);
            EXPECT_EQ(autoPlay.topLeft(), kAutoPlayPos);
        });
    });
}

INSTANTIATE_TEST_SUITE_P(
    Table, MainDialogDpi,
    ::testing::Values(DpiCase{{96, 96}, false, {}}, DpiCase{{96, 97}, false, {}},
                      DpiCase{{97, 97}, true, {233, 387}}, DpiCase{{120, 120}, true, {233, 387}},
                      DpiCase{{121, 121}, true, {233, 396}}, DpiCase{{144, 144}, true, {233, 396}},
                      DpiCase{{145, 145}, true, {233, 455}}),
    [](const ::testing::TestParamInfo<DpiCase>& info) {
        const DpiCase& c = info.param;
        return "dpi_" + std::to_string(c.dpi.width) + "x" + std::to_string(c.dpi.height);
    });

// --- Collapse ------------------------------------------------------------------------------

TEST_F(MainDialog, CollapseWhileAutoPlayRuns) {
    openGame();
    showEmptyBoard();
    runDialog([&] {
        wait(3600);
        step([&] {
            const WindowRect before = sys.windowRect(dlg().GetSafeHwnd());
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
            ASSERT_TRUE(user.click(ids::kCollapseButton));
            const WindowRect after = sys.windowRect(dlg().GetSafeHwnd());
            EXPECT_EQ(after.height(), before.height() - 232);
            EXPECT_EQ(after.topLeft(), before.topLeft());
            EXPECT_EQ(dlg().expanded, 0);
            EXPECT_EQ(dlg().collapseDelta, 232);
            EXPECT_FALSE(sys.isVisible(control(ids::kPreviewPanel)));
            EXPECT_EQ(sys.windowText(control(ids::kCollapseButton)), "Expand");
            WindowRect autoPlay = sys.windowRect(control(ids::kAutoPlayButton));
            dlg().ScreenToClient(autoPlay);
            EXPECT_EQ(autoPlay.top, kAutoPlayPos.y - 232);
            EXPECT_FALSE(sys.isEnabled(control(ids::kShowHintButton)));

            ASSERT_TRUE(user.click(ids::kCollapseButton));
            EXPECT_EQ(sys.windowRect(dlg().GetSafeHwnd()), before);
            EXPECT_EQ(dlg().expanded, 1);
            EXPECT_EQ(sys.windowText(control(ids::kCollapseButton)), "Collapse");
            EXPECT_TRUE(sys.isVisible(control(ids::kPreviewPanel)));
            // Still disabled: auto-play is on.
            EXPECT_FALSE(sys.isEnabled(control(ids::kShowHintButton)));
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
            EXPECT_TRUE(sys.isEnabled(control(ids::kShowHintButton)));
        });
    });
}

TEST_F(MainDialog, PlayHintWorksCollapsedShowHintDoesNot) {
    openGame();
    showGameEnd();
    runDialog([&] {
        wait(3600);
        step([&] {
            ASSERT_TRUE(user.click(ids::kCollapseButton));
            EXPECT_FALSE(user.click(ids::kShowHintButton));
            // Expanding with auto-play off gives Show Hint back.
            ASSERT_TRUE(user.click(ids::kCollapseButton));
            EXPECT_TRUE(sys.isEnabled(control(ids::kShowHintButton)));
            ASSERT_TRUE(user.click(ids::kCollapseButton));
            EXPECT_TRUE(user.click(ids::kPlayHintButton));
            EXPECT_TRUE(sup().playHintMode);
        });
    });
}

// --- Options --------------------------------------------------------------------------------

TEST_F(MainDialog, OptionsEditedWhileAutoPlayRuns) {
    openGame();
    showEmptyBoard();
    runDialog([&] {
        wait(3600);
        step([&] {
            settings().PlayTime = 0;
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
            EXPECT_EQ(timerPeriod(TIMER_PLAY_TIME), 3600000u);
        });
        settleWorker();
        wait(600);
        step([&] {
            EXPECT_EQ(timerPeriod(TIMER_PLAY), 2u * 301u);
            user.answerNextModal([](CDialog& options) {
                options.GetDlgItemAs<CSliderCtrl>(ids::kOptPlaySpeed)->SetPos(5);
                options.GetDlgItemAs<CComboBox>(ids::kOptPlayTime)->SetCurSel(6);
                options.CheckDlgButton(ids::kOptAlwaysOnTop, 0);
                options.SendMessage(msg::kCommand, makeWParam(IDOK, kBnClicked), 0);
            });
            ASSERT_TRUE(user.chooseMenuItem(ids::kCmdProgramOptions));
            EXPECT_EQ(settings().PlaySpeed, 5);
            EXPECT_FALSE(sys.isTopMost(dlg().GetSafeHwnd()));
            // The running limit keeps its timer.
            EXPECT_EQ(timerPeriod(TIMER_PLAY_TIME), 3600000u);
            EXPECT_TRUE(sup().autoPlayOn);
        });
        wait(700);
        step([&] { EXPECT_EQ(timerPeriod(TIMER_PLAY), 5u * 301u); });
    });
}

// A dialog the user opens lies wholly inside the work area, wherever the
// main dialog sat: the system opens an owned dialog at its owner's client
// area, which near the task bar or the screen's right edge runs off it.
TEST_F(MainDialog, OpenedDialogsLieInsideTheWorkArea) {
    struct Case {
        const char* what;
        Point mainAt;
        bool fromTray;
        int command;
    };
    const Case cases[] = {
        {"Options from the tray, main dialog near the task bar",
         {300, 700},
         true,
         ids::kCmdTrayOptions},
        {"About from the menu, main dialog at the right edge", {1120, 100}, false, ids::kCmdAbout},
        {"Options from the menu, main dialog at the bottom-right corner",
         {1100, 690},
         false,
         ids::kCmdProgramOptions},
    };
    desk.setScreenSize(Size{1280, 1000});
    const WindowRect workArea{0, 0, 1280, 960};  // a task bar along the bottom
    desk.setWorkArea(workArea);
    writeIni("[GENERAL]\nMinimizeToTray:=1\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowRect opened;
        runDialog([&] {
            step([&] {
                desk.move(dlg().GetSafeHwnd(), c.mainAt);
                user.answerNextModal([&](CDialog& d) {
                    opened = sys.windowRect(d.GetSafeHwnd());
                    user.pressEscape();
                });
                if (!c.fromTray) {
                    ASSERT_TRUE(user.chooseMenuItem(c.command));
                    return;
                }
                ASSERT_TRUE(user.minimise());
            });
            if (!c.fromTray) return;
            wait(150);
            step([&] {
                user.answerNextPopup(c.command);
                ASSERT_TRUE(user.trayNotify(516));
                sys.pumpMessages();
            });
        });
        ASSERT_FALSE(opened.empty()) << "the dialog did not open";
        EXPECT_TRUE(workArea.containsRect(opened))
            << opened.left << "," << opened.top << " - " << opened.right << "," << opened.bottom;
    }
}

// After the play-time limit expired, OK in the options dialog shows and
// stores the user's AlwaysPlayAgain, and the limit stays in force: auto-play
// still stops at the game's end.
TEST_F(MainDialog, OptionsOkKeepsAnExpiredPlayTimeLimit) {
    openGame();
    showEmptyBoard();
    runDialog([&] {
        wait(3600);
        step([&] {
            settings().PlayTime = 0;
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
            dlg().SendMessage(msg::kTimer, TIMER_PLAY_TIME);
            ASSERT_FALSE(settings().AlwaysPlayAgain);
            user.answerNextModal([](CDialog& options) {
                EXPECT_EQ(options.IsDlgButtonChecked(ids::kOptAlwaysPlayAgain), kBstChecked);
                EXPECT_TRUE(options.GetDlgItem(ids::kOptPlayTime)->IsWindowEnabled());
                options.SendMessage(msg::kCommand, makeWParam(IDOK, kBnClicked), 0);
            });
            ASSERT_TRUE(user.chooseMenuItem(ids::kCmdProgramOptions));
            EXPECT_FALSE(settings().AlwaysPlayAgain);
            EXPECT_EQ(settings().PlayTime, 0);
            const std::string ini = readBytes(iniPath());
            EXPECT_NE(ini.find("AlwaysPlayAgain:=1"), std::string::npos) << ini;
            EXPECT_NE(ini.find("PlayTime:=0"), std::string::npos) << ini;
            showGameEnd();
        });
        settleWorker();
        wait(3100);
        step([&] {
            EXPECT_FALSE(sup().autoPlayOn);
            EXPECT_EQ(gameClicks(), 0);
            EXPECT_TRUE(settings().AlwaysPlayAgain);
        });
    });
}

TEST_F(MainDialog, OptionsCancelledChangeNothing) {
    runDialog([&] {
        step([&] {
            settings().PlaySpeed = 7;  // in memory only: a reload would bring back 2
            user.answerNextModal([](CDialog& options) {
                options.GetDlgItemAs<CSliderCtrl>(ids::kOptPlaySpeed)->SetPos(9);
                options.SendMessage(msg::kCommand, makeWParam(IDCANCEL, kBnClicked), 0);
            });
            ASSERT_TRUE(user.chooseMenuItem(ids::kCmdProgramOptions));
            EXPECT_EQ(settings().PlaySpeed, 7);
        });
    });
}

// --- Rooms and the support library ------------------------------------------------------------

class RecordingLibrary : public SupportLibrary {
  public:
    bool RequestAFeature() override { return record("feature;"); }
    bool Forum() override { return record("forum;"); }
    bool HelpFile() override { return record("help;"); }
    bool BugReport(std::string_view text, WindowId window) override {
        bugWindow = window;
        return record("bug:" + std::string(text) + ";");
    }
    bool record(const std::string& call) {
        calls += call;
        return present;
    }
    std::string calls;
    WindowId bugWindow = 12345;
    bool present = true;  // false: a library that is not there
};

TEST_F(MainDialog, MenuCommands) {
    RecordingLibrary library;
    setSupportLibrary(&library);
    runDialog([&] {
        step([&] {
            ASSERT_TRUE(user.chooseMenuItem(ids::kCmdRoomSpeedy));
            ASSERT_TRUE(user.chooseMenuItem(ids::kCmdRoomClassic));
            ASSERT_EQ(desk.shellOpened().size(), 2u);
            EXPECT_EQ(desk.shellOpened()[0],
                      std::string(links::kGameSiteHost) + "/games/risk?rule=speedy");
            EXPECT_EQ(desk.shellOpened()[1],
                      std::string(links::kGameSiteHost) + "/games/risk?rule=classic");
            ASSERT_TRUE(user.chooseMenuItem(ids::kCmdRequestFeature));
            ASSERT_TRUE(user.chooseMenuItem(ids::kCmdWebsite));
            ASSERT_TRUE(user.chooseMenuItem(ids::kCmdInstructions));
            ASSERT_TRUE(user.chooseMenuItem(ids::kCmdBugReport));
            EXPECT_EQ(library.calls, "feature;forum;help;bug:hlpmenu;");
            EXPECT_EQ(library.bugWindow, kNoWindow);  // no game window known
            user.answerNextModal([](CDialog& about) {
                EXPECT_EQ(about.templateId(), ids::kAboutDialog);
                about.SendMessage(msg::kCommand, makeWParam(IDOK, kBnClicked), 0);
            });
            ASSERT_TRUE(user.chooseMenuItem(ids::kCmdAbout));
            EXPECT_EQ(sys.unscriptedModalEnds(), 0);
        });
    });
    setSupportLibrary(nullptr);
}

// A support library that is not there (Register.dll missing) shows no box:
// the status line says so, over the monitor's texts for a while, then the
// monitor's texts come back.
TEST_F(MainDialog, MissingSupportLibraryIsToldInTheStatusLine) {
    RecordingLibrary library;
    library.present = false;
    setSupportLibrary(&library);
    const std::string missing(kSupportLibraryMissingText);
    runDialog([&] {
        wait(600);
        for (const int command : {ids::kCmdRequestFeature, ids::kCmdWebsite, ids::kCmdInstructions,
                                  ids::kCmdBugReport}) {
            step([&, command] {
                SCOPED_TRACE(command);
                EXPECT_EQ(dlg().statusText(0), "Game Not Found");
                ASSERT_TRUE(user.chooseMenuItem(command));
                EXPECT_EQ(dlg().statusText(0), missing);
            });
            wait(CBaseTemplateDlg::kNoticeMs - 600);
            step([&] {
                EXPECT_EQ(dlg().statusText(0), missing) << "held over the monitor's texts";
            });
            wait(1200);
        }
        step([&] {
            EXPECT_EQ(dlg().statusText(0), "Game Not Found");
            EXPECT_TRUE(sys.messages().empty());
            EXPECT_EQ(library.calls, "feature;forum;help;bug:hlpmenu;");
            // A library that is there clears nothing and tells nothing.
            library.present = true;
            ASSERT_TRUE(user.chooseMenuItem(ids::kCmdWebsite));
            EXPECT_EQ(dlg().statusText(0), "Game Not Found");
        });
    });
    setSupportLibrary(nullptr);
}

// --- Tray, minimise, close -----------------------------------------------------------------------

TEST_F(MainDialog, MinimiseToTrayAndBack) {
    writeIni("[GENERAL]\nMinimizeToTray:=1\n");
    runDialog([&] {
        step([&] {
            ASSERT_TRUE(user.minimise());
            EXPECT_TRUE(sys.isIconic(dlg().GetSafeHwnd()));
            EXPECT_TRUE(sys.trayIcons().empty());
        });
        wait(150);
        step([&] {
            EXPECT_FALSE(sys.isVisible(dlg().GetSafeHwnd()));
            ASSERT_EQ(sys.trayIcons().size(), 1u);
            EXPECT_EQ(sys.trayIcons().begin()->second.callbackMessage, 1049u);
            // A wrong icon id does nothing.
            dlg().SendMessage(kTrayCallbackMessage, 2, kTrayLeftDoubleClick);
            EXPECT_FALSE(sys.isVisible(dlg().GetSafeHwnd()));
            desk.setForegroundWindow(kNoWindow);
            ASSERT_TRUE(user.trayNotify(515));
            EXPECT_TRUE(sys.isVisible(dlg().GetSafeHwnd()));
            EXPECT_TRUE(sys.trayIcons().empty());
            EXPECT_EQ(desk.foregroundWindow(), dlg().GetSafeHwnd());
        });
        step([&] { ASSERT_TRUE(user.minimise()); });
        wait(150);
        step([&] {
            desk.setForegroundWindow(kNoWindow);
            desk.setCursorPos(Point{1700, 1000});
            user.answerNextPopup(ids::kCmdTrayRestore);
            ASSERT_TRUE(user.trayNotify(516));
            ASSERT_FALSE(sys.popups().empty());
            const PopupRecord& popup = sys.popups().back();
            EXPECT_EQ(popup.at, (Point{1700, 1000}));
            EXPECT_EQ(popup.flags, popup_flags::kRightButton | popup_flags::kRightAlign |
                                       popup_flags::kBottomAlign);
            sys.pumpMessages();
            EXPECT_TRUE(sys.isVisible(dlg().GetSafeHwnd()));
            EXPECT_TRUE(sys.trayIcons().empty());
        });
        step([&] { ASSERT_TRUE(user.minimise()); });
        wait(150);
        step([&] {
            dlg().SendMessage(msg::kCommand, makeWParam(ids::kCmdTrayRestore, kBnClicked), 0);
            EXPECT_TRUE(sys.isVisible(dlg().GetSafeHwnd()));
            EXPECT_TRUE(sys.trayIcons().empty());
        });
    });
}

TEST_F(MainDialog, MinimiseWithoutTrayIsAnOrdinaryMinimise) {
    writeIni("[GENERAL]\nMinimizeToTray:=0\n");
    runDialog([&] {
        step([&] { ASSERT_TRUE(user.minimise()); });
        wait(500);
        step([&] {
            EXPECT_TRUE(sys.isIconic(dlg().GetSafeHwnd()));
            EXPECT_TRUE(sys.trayIcons().empty());
            EXPECT_FALSE(timerRunning(TIMER_TRAY_HIDE));
        });
    });
}

TEST_F(MainDialog, TrayExitClosesTheDialogAndRemovesTheIcon) {
    writeIni("[GENERAL]\nMinimizeToTray:=1\n");
    runDialog([&] {
        step([&] { ASSERT_TRUE(user.minimise()); });
        wait(150);
        step([&] {
            user.answerNextPopup(ids::kCmdAppExit);
            ASSERT_TRUE(user.trayNotify(123));
        });
    });
    EXPECT_EQ(sys.unscriptedModalEnds(), 0);
    EXPECT_TRUE(sys.trayIcons().empty());
}

TEST_F(MainDialog, EscapeEndsTheDialog) {
    runDialog([&] { step([&] { ASSERT_TRUE(user.pressEscape()); }); });
    EXPECT_EQ(sys.unscriptedModalEnds(), 0);
    ASSERT_FALSE(sys.trayCalls().empty());
    EXPECT_EQ(sys.trayCalls().back().action, NotifyAction::Delete);
}

TEST_F(MainDialog, ApplicationRunsTheDialogAndReturnsFalse) {
    user.then([&] {
        CBaseTemplateDlg* main = dynamic_cast<CBaseTemplateDlg*>(AfxGetApp()->m_pMainWnd);
        ASSERT_NE(main, nullptr);
        user.setTarget(main->GetSafeHwnd());
        user.pressEscape();
    });
    CBaseTemplateApp app;
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(sys.unscriptedModalEnds(), 0);
}

TEST_F(MainDialog, TemplateCapturesBesideTheExecutableReplaceBuiltInPictures) {
    const Image* builtIn = builtInTemplates().find(209);
    ASSERT_NE(builtIn, nullptr);
    std::filesystem::create_directories(pathOf("templates"));
    const Image capture(builtIn->width(), builtIn->height(), Colour::fromRgb(9, 8, 7));
    ASSERT_TRUE(writeBmp(pathOf("templates/209.bmp"), capture));
    ASSERT_TRUE(writeBmp(pathOf("templates/210.bmp"), Image(3, 3, colours::white)));

    const TemplateLibrary library = programTemplates(exePath());
    EXPECT_EQ(*library.find(209), capture);
    EXPECT_EQ(*library.find(210), *builtInTemplates().find(210));  // wrong size: ignored
    runDialog([&] { step([&] { EXPECT_EQ(*dlg().screen.templates.find(209), capture); }); });
}

}  // namespace
}  // namespace ardwyn::testing
