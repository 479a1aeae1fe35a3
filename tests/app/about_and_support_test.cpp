// The About box (links, hand cursor, notices) and our own support library
// (pages, help file, the bug-report window and the report it saves), on the
// headless framework and the simulated desktop.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/about_dialog.h"
#include "app/bug_report_dialog.h"
#include "app/support_library.h"
#include "framework/headless/headless_window_system.h"
#include "framework/headless/scripted_user.h"
#include "imaging/bmp.h"
#include "platform/sim/sim_desktop.h"
#include "resources/ui/resource_ids.h"
#include "settings/settings.h"
#include "settings/temp_folder.h"

namespace ardwyn {
namespace {

namespace id = ui::ids;

class AboutAndSupportTest : public test::TempFolder {
  protected:
    void SetUp() override {
        TempFolder::SetUp();
        settings() = Settings{};
        setSupportLibrary(nullptr);
        desk.setExecutablePath(exePath());
        desk.setCursorPos({1500, 900});
    }
    void TearDown() override {
        settings() = Settings{};
        setSupportLibrary(nullptr);
        TempFolder::TearDown();
    }

    // Runs the About box; `answer` sees it initialised and painted.
    void runAbout(const std::function<void(CAboutDlg&)>& answer) {
        user.answerNextModal([&](CDialog& d) {
            system.updateWindow(d.GetSafeHwnd());
            answer(dynamic_cast<CAboutDlg&>(d));
            user.click(IDOK);
        });
        CAboutDlg about;
        EXPECT_EQ(about.DoModal(), IDOK);
    }
    static Point centreOnScreen(CWnd& w, const WindowRect& client) {
        Point p{(client.left + client.right) / 2, (client.top + client.bottom) / 2};
        w.ClientToScreen(p);
        return p;
    }

    // Top-level windows of the desktop with the bug-report window's class and title.
    [[nodiscard]] int bugReportWindows() const {
        const auto windows = desk.topLevelWindows();
        return static_cast<int>(std::count_if(windows.begin(), windows.end(), [&](WindowId w) {
            return desk.isVisible(w) && desk.className(w, 256) == "libBRDlg" &&
                   desk.windowText(w, 256) == "Send Bug Report";
        }));
    }
    [[nodiscard]] std::vector<std::filesystem::path> filesWithExtension(const char* ext) const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(pathOf("")))
            if (entry.path().extension() == ext) found.push_back(entry.path());
        return found;
    }
    static std::string contents(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    SimDesktop desk;
    HeadlessWindowSystem system{desk};
    ScriptedUser user{system};
};

TEST_F(AboutAndSupportTest, AboutBoxDrawsBothLinksInBlueInTheirAreas) {
    runAbout([&](CAboutDlg& about) {
        const PaintLog& log = system.lastPaint(about.GetSafeHwnd());
        struct Link {
            std::string_view text;
            WindowRect area;
        };
        for (const Link& link : {Link{project_links::kWebsiteText, about.websiteArea()},
                                 Link{project_links::kSupportEmail, about.contactArea()}}) {
            const auto op = std::find_if(log.begin(), log.end(), [&](const DrawOp& o) {
                return o.kind == DrawOp::Kind::Text && o.text == link.text;
            });
            ASSERT_NE(op, log.end()) << link.text;
            EXPECT_EQ(op->destRect, link.area);
            EXPECT_EQ(op->colour, Colour::fromRgb(0, 0, 255));
            EXPECT_EQ(op->bkMode, BkMode::Transparent);
            EXPECT_NE(op->format & text_format::kCenter, 0u);
            EXPECT_NE(op->format & text_format::kSingleLine, 0u);
        }
        // The areas are the hidden statics' rectangles.
        EXPECT_FALSE(about.GetDlgItem(id::kAboutWebsiteArea)->IsWindowVisible());
        EXPECT_GT(about.websiteArea().width(), 0);
        EXPECT_GT(about.contactArea().left, -1);
    });
}

TEST_F(AboutAndSupportTest, NoticesGetTheirTextsAndOneSmallLightFont) {
    runAbout([&](CAboutDlg& about) {
        EXPECT_EQ(about.GetDlgItemText(id::kAboutNotice1), kAboutLegalNotice);
        EXPECT_EQ(about.GetDlgItemText(id::kAboutNotice2), kAboutTrademarkNotice);
        CFont* font = about.GetDlgItem(id::kAboutNotice1)->GetFont();
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->spec().height, 11);
        EXPECT_EQ(font->spec().width, 5);
        EXPECT_EQ(font->spec().weight, 200);
        EXPECT_EQ(font->spec().charset, font_consts::kDefaultCharset);
        EXPECT_TRUE(font->spec().faceName.empty());
        EXPECT_EQ(about.GetDlgItem(id::kAboutNotice2)->GetFont(), font);
        // Later paints keep the same font object.
        about.Invalidate(true);
        system.updateWindow(about.GetSafeHwnd());
        EXPECT_EQ(about.GetDlgItem(id::kAboutNotice1)->GetFont(), font);
    });
}

TEST_F(AboutAndSupportTest, HandCursorOnlyOverTheLinks) {
    runAbout([&](CAboutDlg& about) {
        user.movePointerTo(centreOnScreen(about, about.websiteArea()));
        EXPECT_EQ(system.currentCursor(), HeadlessWindowSystem::kHandCursor);
        const WindowRect contact = about.contactArea();
        Point farCorner{contact.right - 1, contact.bottom - 1};  // last pixel inside
        about.ClientToScreen(farCorner);
        user.movePointerTo({farCorner.x - 1, farCorner.y});
        user.movePointerTo(farCorner);
        EXPECT_EQ(system.currentCursor(), HeadlessWindowSystem::kHandCursor);
        user.movePointerTo({farCorner.x, farCorner.y + 1});  // first row below
        EXPECT_EQ(system.currentCursor(), kArrowCursor);
        // Without a system hand cursor the pointer keeps its arrow.
        system.setHandCursorAvailable(false);
        user.movePointerTo(centreOnScreen(about, about.websiteArea()));
        EXPECT_EQ(system.currentCursor(), kArrowCursor);
    });
}

TEST_F(AboutAndSupportTest, ClicksOnTheLinksOpenTheirPages) {
    runAbout([&](CAboutDlg& about) {
        user.movePointerTo(centreOnScreen(about, about.websiteArea()));
        user.holdButton();
        user.releaseButton();
        user.movePointerTo(centreOnScreen(about, about.contactArea()));
        user.holdButton();
        user.releaseButton();
        Point outside{2, 2};
        about.ClientToScreen(outside);
        user.movePointerTo(outside);
        user.holdButton();
        user.releaseButton();
    });
    EXPECT_EQ(desk.shellOpened(),
              (std::vector<std::string>{std::string(project_links::kHomePage),
                                        std::string(project_links::kSupportPage)}));
    EXPECT_TRUE(project_links::kSupportPage.ends_with("/contact-support.php"));
}

TEST_F(AboutAndSupportTest, LibraryPagesAndHelpFile) {
    SupportLibrary* library = findSupportLibrary();
    ASSERT_NE(library, nullptr);
    library->Forum();
    library->RequestAFeature();
    library->HelpFile();
    EXPECT_EQ(desk.shellOpened(),
              (std::vector<std::string>{std::string(project_links::kForumPage),
                                        std::string(project_links::kFeatureRequestPage),
                                        pathOf("help/index.html")}));
}

TEST(SupportLibraryPaths, HelpPageLiesBesideTheExecutable) {
    EXPECT_EQ(helpPagePath("C:\\Games\\Ardwyn\\Ardwyn.exe"), "C:\\Games\\Ardwyn\\help\\index.html");
    EXPECT_EQ(helpPagePath("/opt/ardwyn/ardwyn"), "/opt/ardwyn/help/index.html");
    EXPECT_EQ(helpPagePath("Ardwyn.exe"), "help/index.html");
    EXPECT_EQ(executableFolder("C:\\A\\b.exe"), "C:\\A\\");
    EXPECT_EQ(executableFolder("b.exe"), "");
}

TEST(SupportLibraryPaths, TheShippedHelpPageExists) {
    std::ifstream page(std::string(ARDWYN_SOURCE_DIR) + "/resources/help/index.html");
    ASSERT_TRUE(page.good());
    std::stringstream text;
    text << page.rdbuf();
    EXPECT_NE(text.str().find("<title>"), std::string::npos);
}

class FakeLibrary : public SupportLibrary {
  public:
    bool RequestAFeature() override { return ++calls > 0; }
    bool Forum() override { return ++calls > 0; }
    bool HelpFile() override { return ++calls > 0; }
    bool BugReport(std::string_view, WindowId) override { return ++calls > 0; }
    int calls = 0;
};

TEST_F(AboutAndSupportTest, TheLibraryCanBeReplaced) {
    FakeLibrary fake;
    setSupportLibrary(&fake);
    EXPECT_EQ(findSupportLibrary(), &fake);
    findSupportLibrary()->Forum();
    EXPECT_EQ(fake.calls, 1);
    EXPECT_TRUE(desk.shellOpened().empty());
    setSupportLibrary(nullptr);
    EXPECT_NE(findSupportLibrary(), &fake);
}

TEST_F(AboutAndSupportTest, BugReportWindowSavesTextSettingsAndCapture) {
    WindowSpec spec;
    spec.className = "TestGamePage";
    spec.title = "Risk - Game";
    spec.rect = {30, 40, 30 + 64, 40 + 48};
    spec.fill = Colour::fromRgb(200, 30, 30);
    const WindowId game = desk.createWindow(spec);
    // The user's choices as the Options dialog stored them; this module's own
    // values stay at their defaults, as in a support library of its own.
    Settings chosen;
    chosen.PlaySpeed = 7;
    chosen.AlwaysHint = false;
    ASSERT_TRUE(writeSettings(CConfig(exePath()), chosen).ok());
    desk.setCalendarSeconds(1'700'000'000);  // 2023-11-14 22:13:20 UTC

    int windowsWhileOpen = -1;
    user.answerNextModal([&](CDialog& d) {
        windowsWhileOpen = bugReportWindows();
        d.SetDlgItemText(bug_report_ids::kDescription, "The marker pointed at the sea.\nTwice.");
        user.click(IDOK);
    });
    findSupportLibrary()->BugReport("hlpmenu", game);
    EXPECT_EQ(windowsWhileOpen, 1);
    EXPECT_EQ(bugReportWindows(), 0);

    const auto texts = filesWithExtension(".txt");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].filename(), "BugReport-20231114-221320.txt");
    const std::string report = contents(texts[0]);
    for (const char* expected :
         {"Asked from: hlpmenu", "The marker pointed at the sea.\nTwice.", "PlaySpeed:=7",
          "AlwaysHint:=0", "SoundFile:=Marvolen.wav", "outoftime=1", "(64 x 48)"}) {
        EXPECT_NE(report.find(expected), std::string::npos) << expected << "\n" << report;
    }
    const auto pictures = filesWithExtension(".bmp");
    ASSERT_EQ(pictures.size(), 1u);
    const std::optional<Image> capture = readBmp(pictures[0].string());
    ASSERT_TRUE(capture.has_value());
    EXPECT_EQ(capture->size(), (Size{64, 48}));
    EXPECT_EQ(capture->pixel(10, 10), Colour::fromRgb(200, 30, 30));
}

TEST_F(AboutAndSupportTest, SecondReportInTheSameSecondGetsItsOwnFiles) {
    for (int n = 0; n < 2; ++n) {
        user.answerNextModal([&](CDialog&) { user.click(IDOK); });
        findSupportLibrary()->BugReport("hlpmenu", kNoWindow);
    }
    EXPECT_EQ(filesWithExtension(".txt").size(), 2u);
    // Without a game window there is nothing to capture.
    EXPECT_TRUE(filesWithExtension(".bmp").empty());
    EXPECT_NE(contents(filesWithExtension(".txt")[0]).find("Game window capture: none"),
              std::string::npos);
}

TEST_F(AboutAndSupportTest, CancelSavesNothing) {
    user.answerNextModal([&](CDialog& d) {
        d.SetDlgItemText(bug_report_ids::kDescription, "never mind");
        user.click(IDCANCEL);
    });
    findSupportLibrary()->BugReport("hlpmenu", kNoWindow);
    EXPECT_TRUE(filesWithExtension(".txt").empty());
}

TEST_F(AboutAndSupportTest, ReportThatCannotBeWrittenKeepsTheWindowOpen) {
    desk.setExecutablePath(pathOf("missing-folder/Ardwyn.exe"));
    bool stillOpen = false;
    std::string info;
    user.answerNextModal([&](CDialog& d) {
        d.SetDlgItemText(bug_report_ids::kDescription, "lost?");
        user.click(IDOK);
        stillOpen = bugReportWindows() == 1;
        info = d.GetDlgItemText(bug_report_ids::kInfo);
        EXPECT_EQ(d.GetDlgItemText(bug_report_ids::kDescription), "lost?");
        user.click(IDCANCEL);
    });
    CBugReportDlg dialog("hlpmenu", kNoWindow);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(stillOpen);
    EXPECT_NE(info.find("could not be saved"), std::string::npos);
    EXPECT_TRUE(dialog.savedFiles().textPath.empty());
}

}  // namespace
}  // namespace ardwyn
