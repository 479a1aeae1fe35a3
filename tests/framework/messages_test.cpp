// Message dispatch on the virtual clock: timer order, re-arming, pumping,
// posting, and modal runs driven by the scripted user.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/dialog.h"
#include "framework/headless_fixture.h"
#include "resources/ui/resource_ids.h"

namespace ardwyn {
namespace {

namespace ids = ui::ids;
using testing::HeadlessFixture;

// The About template, logging what reaches it.
class LogDialog : public CDialog {
  public:
    LogDialog() : CDialog(ids::kAboutDialog) {}
    std::vector<std::string> log;
    std::function<void(std::uintptr_t)> onTimer;

  protected:
    bool OnInitDialog() override {
        log.push_back("init");
        return CDialog::OnInitDialog();
    }
    void OnTimer(std::uintptr_t id) override {
        log.push_back("timer " + std::to_string(id) + " at " +
                      std::to_string(windowSystem()->platform().tickCount()));
        if (onTimer) onTimer(id);
    }
    LResult WindowProc(std::uint32_t message, WParam w, LParam l) override {
        if (message == msg::kUser + 25) log.push_back("user " + std::to_string(w));
        return CDialog::WindowProc(message, w, l);
    }
    void OnCancel() override {
        log.push_back("cancel");
        CDialog::OnCancel();
    }
};

class Messages : public HeadlessFixture {
  protected:
    LogDialog dialog;
    void SetUp() override { ASSERT_TRUE(dialog.Create()); }
    std::vector<std::string> timers() const {
        std::vector<std::string> out;
        for (const auto& e : dialog.log) {
            if (e.rfind("timer", 0) == 0) out.push_back(e);
        }
        return out;
    }
};

TEST_F(Messages, TimersFireInDueOrderOnTheVirtualClock) {
    desk.setTickCount(1000);
    dialog.SetTimer(104, 500);
    dialog.SetTimer(105, 301);
    dialog.SetTimer(110, 20);
    dialog.onTimer = [&](std::uintptr_t id) {
        if (id == 110) dialog.KillTimer(110);  // a one-shot
    };
    user.runFor(1000);
    EXPECT_EQ(timers(), (std::vector<std::string>{"timer 110 at 1020", "timer 105 at 1301",
                                                  "timer 104 at 1500", "timer 105 at 1602",
                                                  "timer 105 at 1903", "timer 104 at 2000"}));
    EXPECT_EQ(desk.tickCount(), 2000u);
}

TEST_F(Messages, TiesFireInArmingOrderAndReArmingRestarts) {
    dialog.SetTimer(7, 100);
    dialog.SetTimer(3, 100);
    user.runFor(50);
    dialog.SetTimer(7, 100);  // re-armed: now due at 150
    user.runFor(100);
    EXPECT_EQ(timers(), (std::vector<std::string>{"timer 3 at 100", "timer 7 at 150"}));
}

TEST_F(Messages, PumpingFiresEachDueTimerOnceHoweverLate) {
    dialog.SetTimer(1, 20);
    desk.advance(1000);  // a long sleep that dispatches nothing
    EXPECT_TRUE(timers().empty());
    system.pumpMessages();
    system.pumpMessages();
    EXPECT_EQ(timers(), (std::vector<std::string>{"timer 1 at 1000"}));
    EXPECT_EQ(system.nextTimerDelay(), 20u);
}

TEST_F(Messages, PeriodsUnderTenMillisecondsCountAsTen) {
    dialog.SetTimer(1, 0);
    EXPECT_EQ(system.timerPeriod(dialog.GetSafeHwnd(), 1), 10u);
    user.runFor(35);
    EXPECT_EQ(timers().size(), 3u);
}

TEST_F(Messages, PlainSleepsPumpOnlyWhenAsked) {
    dialog.SetTimer(1, 10);
    desk.sleepMs(20);
    EXPECT_TRUE(timers().empty());
    system.setPumpOnSleep(true);
    desk.sleepMs(20);
    EXPECT_EQ(timers().size(), 1u);
}

TEST_F(Messages, TimersAcrossTheTickWrap) {
    desk.setTickCount(0xFFFFFF00u);
    dialog.SetTimer(1, 500);
    user.runFor(400);
    EXPECT_TRUE(timers().empty());
    user.runFor(100);
    EXPECT_EQ(timers().size(), 1u);
}

TEST_F(Messages, PostedMessagesWaitForThePump) {
    dialog.PostMessage(msg::kUser + 25, 1, 516);
    EXPECT_EQ(dialog.log.back(), "init");
    system.pumpMessages();
    EXPECT_EQ(dialog.log.back(), "user 1");
}

TEST_F(Messages, KilledTimersAndDestroyedWindowsFireNothing) {
    dialog.SetTimer(1, 10);
    dialog.SetTimer(2, 10);
    EXPECT_TRUE(dialog.KillTimer(1));
    EXPECT_FALSE(dialog.KillTimer(1));
    user.runFor(10);
    EXPECT_EQ(timers(), (std::vector<std::string>{"timer 2 at 10"}));
    const WindowId window = dialog.GetSafeHwnd();
    system.destroyWindow(window);
    EXPECT_EQ(dialog.GetSafeHwnd(), kNoWindow);
    EXPECT_FALSE(system.hasTimer(window, 2));
}

// --- Modal runs --------------------------------------------------------------------

class Modal : public HeadlessFixture {};

TEST_F(Modal, OkAndCancelThroughTheScriptedUser) {
    struct Row {
        std::function<void(ScriptedUser&)> act;
        std::intptr_t result;
    };
    const Row rows[] = {
        {[](ScriptedUser& u) { u.click(IDOK); }, IDOK},
        {[](ScriptedUser& u) { u.pressEnter(); }, IDOK},
        {[](ScriptedUser& u) { u.pressEscape(); }, IDCANCEL},
        {[](ScriptedUser& u) { u.close(); }, IDCANCEL},
    };
    for (const Row& row : rows) {
        LogDialog dialog;
        user.then([&] { row.act(user); });
        EXPECT_EQ(dialog.DoModal(), row.result);
        EXPECT_EQ(dialog.GetSafeHwnd(), kNoWindow);
        EXPECT_EQ(dialog.log.front(), "init");
    }
    EXPECT_EQ(system.unscriptedModalEnds(), 0);
}

TEST_F(Modal, TimersRunWhileTheScriptWaits) {
    LogDialog dialog;
    dialog.onTimer = [&](std::uintptr_t) { dialog.KillTimer(9); };
    user.then([&] { dialog.SetTimer(9, 250); }).thenWait(1000).thenEscape();
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"init", "timer 9 at 250", "cancel"}));
}

TEST_F(Modal, WaitingStopsWhenTheDialogEnds) {
    LogDialog dialog;
    dialog.onTimer = [&](std::uintptr_t) { dialog.EndDialog(IDOK); };
    user.then([&] { dialog.SetTimer(1, 100); }).thenWait(60000);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(desk.tickCount(), 100u);
}

TEST_F(Modal, AnswerRunsWhenTheNextModalStarts) {
    LogDialog outer;
    LogDialog inner;
    WindowId outerWindow = kNoWindow;
    bool ownerDisabled = false;
    user.then([&] {
        outerWindow = outer.GetSafeHwnd();
        user.answerNextModal([&](CDialog& d) {
            EXPECT_EQ(&d, &inner);
            ownerDisabled = !system.isEnabled(outerWindow);
            d.EndDialog(IDOK);
        });
        EXPECT_EQ(inner.DoModal(), IDOK);
    });
    user.thenEscape();
    EXPECT_EQ(outer.DoModal(), IDCANCEL);
    EXPECT_FALSE(ownerDisabled);  // the inner dialog had no parent
}

TEST_F(Modal, AChildModalDisablesItsOwnerUntilItEnds) {
    LogDialog outer;
    bool disabledDuring = false, enabledAfter = false, escapeToOwner = true;
    user.then([&] {
        CDialog inner(ids::kAboutDialog, &outer);
        user.answerNextModal([&](CDialog&) {
            disabledDuring = !outer.IsWindowEnabled();
            user.setTarget(outer.GetSafeHwnd());
            escapeToOwner = user.pressEscape();  // the owner takes no keys now
            user.setTarget(kNoWindow);
            user.click(IDOK);
        });
        inner.DoModal();
        enabledAfter = outer.IsWindowEnabled();
    });
    user.thenEscape();
    EXPECT_EQ(outer.DoModal(), IDCANCEL);
    EXPECT_TRUE(disabledDuring);
    EXPECT_FALSE(escapeToOwner);
    EXPECT_TRUE(enabledAfter);
}

TEST_F(Modal, ADialogLeftWithoutScriptEndsCancelled) {
    LogDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(system.unscriptedModalEnds(), 1);
}

// A note window whose template is built here, not taken from the resources.
ui::DialogTemplate noteTemplate() {
    namespace cls = ui::control_class;
    using namespace ui::styles;
    ui::DialogTemplate d;
    d.windowClass = "NoteWnd";
    d.caption = "Note";
    d.style = kDsModalFrame | kPopup | kCaption | kSysMenu;
    d.units = {120, 60};
    const auto control = [](int id, const char* className, std::uint32_t style,
                            ui::DialogUnitBox units, const char* text) {
        ui::ControlTemplate c;
        c.id = id;
        c.className = className;
        c.style = kChild | kVisible | kTabStop | style;
        c.units = units;
        c.text = text;
        return c;
    };
    d.controls = {control(7, cls::kEdit, kBorder, {7, 7, 106, 14}, "draft"),
                  control(IDOK, cls::kButton, kBsDefPushButton, {63, 39, 50, 14}, "Keep")};
    return d;
}

class NoteDialog : public CDialog {
  public:
    NoteDialog() : CDialog(noteTemplate()) {}
    std::string note = "first words";

  protected:
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, 7, note); }
};

TEST_F(Modal, InMemoryTemplateRunsLikeAResource) {
    NoteDialog dialog;  // its template went out of scope with noteTemplate()
    EXPECT_EQ(dialog.templateId(), 0);
    std::string shownClass, shownTitle, shownText;
    user.answerNextModal([&](CDialog& d) {
        shownClass = desk.className(d.GetSafeHwnd(), 255);
        shownTitle = desk.windowText(d.GetSafeHwnd(), 255);
        shownText = d.GetDlgItemText(7);
        d.SetDlgItemText(7, "second thoughts");
        user.click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(shownClass, "NoteWnd");
    EXPECT_EQ(shownTitle, "Note");
    EXPECT_EQ(shownText, "first words");  // OnInitDialog moved the value in
    EXPECT_EQ(dialog.note, "second thoughts");
    EXPECT_EQ(dialog.GetSafeHwnd(), kNoWindow);

    // Modeless from the same template, and again modal afterwards.
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(system.windowText(dialog.GetSafeHwnd()), "Note");
    EXPECT_EQ(dialog.DoModal(), -1);  // its window already exists
}

TEST_F(Modal, UnknownTemplateFailsWithoutAWindow) {
    CDialog dialog(4242);
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_FALSE(dialog.Create());
}

}  // namespace
}  // namespace ardwyn
