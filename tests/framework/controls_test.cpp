// Controls, data exchange, menus, the tray icon and the file dialog on the
// options dialog's template.

#include <gtest/gtest.h>

#include "framework/controls.h"
#include "framework/dialog.h"
#include "framework/headless_fixture.h"
#include "framework/menu.h"
#include "framework/shell.h"
#include "resources/ui/resource_ids.h"

namespace ardwyn {
namespace {

namespace ids = ui::ids;
using testing::HeadlessFixture;

class OptionsLike : public CDialog {
  public:
    OptionsLike() : CDialog(ids::kOptionsDialog) {}
    int onTop = 1;
    int playAgain = 0;
    int joining = 1;  // index in the Allow/Deny group
    int playTime = 6;
    int speed = 4;
    std::string sound = "Marvolen.wav";
    std::vector<std::string> notes;

  protected:
    bool OnInitDialog() override {
        if (auto* bar = GetDlgItemAs<CSliderCtrl>(ids::kOptPlaySpeed)) {
            bar->SetRange(1, 10);
            bar->SetTicFreq(1);
        }
        return CDialog::OnInitDialog();
    }
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Check(dx, ids::kOptAlwaysOnTop, onTop);
        DDX_Check(dx, ids::kOptAlwaysPlayAgain, playAgain);
        DDX_Radio(dx, ids::kOptJoinAllow, joining);
        DDX_CBIndex(dx, ids::kOptPlayTime, playTime);
        DDX_Slider(dx, ids::kOptPlaySpeed, speed);
        DDX_Text(dx, ids::kOptSoundFile, sound);
    }
    bool OnCommand(int id, int code, WindowId control) override {
        notes.push_back("command " + std::to_string(id) + "/" + std::to_string(code));
        return CDialog::OnCommand(id, code, control);
    }
    void OnHScroll(int code, int pos, WindowId) override {
        if (code == kTbThumbPosition) notes.push_back("scroll " + std::to_string(pos));
    }
};

class Controls : public HeadlessFixture {
  protected:
    OptionsLike dialog;
    void SetUp() override { ASSERT_TRUE(dialog.Create()); }
    CButton* button(int id) { return dialog.GetDlgItemAs<CButton>(id); }
};

TEST_F(Controls, LoadingMovesTheValuesIntoTheControls) {
    EXPECT_EQ(button(ids::kOptAlwaysOnTop)->GetCheck(), kBstChecked);
    EXPECT_EQ(button(ids::kOptAlwaysPlayAgain)->GetCheck(), kBstUnchecked);
    EXPECT_EQ(button(ids::kOptJoinAllow)->GetCheck(), kBstUnchecked);
    EXPECT_EQ(button(ids::kOptJoinDeny)->GetCheck(), kBstChecked);
    auto* list = dialog.GetDlgItemAs<CComboBox>(ids::kOptPlayTime);
    EXPECT_EQ(list->GetCount(), 7);
    EXPECT_EQ(list->GetCurSel(), 6);
    EXPECT_EQ(list->GetLBText(6), "Never Stop");
    EXPECT_EQ(list->GetLBText(0), "1 hour");
    EXPECT_EQ(list->GetLBText(7), "");  // past the end
    EXPECT_EQ(list->GetLBText(-1), "");
    auto* bar = dialog.GetDlgItemAs<CSliderCtrl>(ids::kOptPlaySpeed);
    EXPECT_EQ(bar->GetPos(), 4);
    EXPECT_EQ(bar->GetRangeMin(), 1);
    EXPECT_EQ(bar->GetRangeMax(), 10);
    EXPECT_EQ(bar->GetTicFreq(), 1);
    EXPECT_EQ(dialog.GetDlgItemText(ids::kOptSoundFile), "Marvolen.wav");
}

TEST_F(Controls, UserChangesComeBackBySaving) {
    user.setTarget(dialog.GetSafeHwnd());
    EXPECT_TRUE(user.click(ids::kOptAlwaysOnTop));
    EXPECT_TRUE(user.click(ids::kOptJoinAllow));
    EXPECT_TRUE(user.selectComboItem(ids::kOptPlayTime, 2));
    EXPECT_TRUE(user.setTrackbar(ids::kOptPlaySpeed, 12));  // clamped to the range
    EXPECT_TRUE(user.setEditText(ids::kOptSoundFile, "C:\\x.wav"));
    dialog.UpdateData(true);
    EXPECT_EQ(dialog.onTop, 0);
    EXPECT_EQ(dialog.joining, 0);
    EXPECT_EQ(button(ids::kOptJoinDeny)->GetCheck(), kBstUnchecked);
    EXPECT_EQ(dialog.playTime, 2);
    EXPECT_EQ(dialog.speed, 10);
    EXPECT_EQ(dialog.sound, "C:\\x.wav");
    EXPECT_EQ(dialog.notes,
              (std::vector<std::string>{"command 1043/0", "command 1014/0", "command 1041/1",
                                        "scroll 10", "command 1040/768"}));
}

TEST_F(Controls, RadioGroupsStayApart) {
    user.setTarget(dialog.GetSafeHwnd());
    user.click(ids::kOptMissingRobot);
    user.click(ids::kOptJoinAllow);
    EXPECT_EQ(dialog.GetCheckedRadioButton(ids::kOptMissingRobot, ids::kOptMissingWait),
              ids::kOptMissingRobot);
    dialog.CheckRadioButton(ids::kOptMissingRobot, ids::kOptMissingWait, ids::kOptMissingWait);
    EXPECT_EQ(dialog.IsDlgButtonChecked(ids::kOptMissingRobot), kBstUnchecked);
    EXPECT_EQ(dialog.IsDlgButtonChecked(ids::kOptJoinAllow), kBstChecked);
}

TEST_F(Controls, NoSelectionAndMissingControlsGiveNeutralAnswers) {
    dialog.playTime = 9;  // out of range: the list shows nothing
    dialog.joining = -1;
    dialog.UpdateData(false);
    dialog.UpdateData(true);
    EXPECT_EQ(dialog.playTime, -1);
    EXPECT_EQ(dialog.joining, -1);
    int untouched = 5;
    CDataExchange dx(&dialog, true);
    DDX_Check(&dx, 4242, untouched);
    DDX_CBIndex(&dx, 4242, untouched);
    EXPECT_EQ(untouched, 5);
    EXPECT_EQ(dialog.GetDlgItem(4242), nullptr);
}

TEST_F(Controls, DisabledAndHiddenButtonsIgnoreClicks) {
    user.setTarget(dialog.GetSafeHwnd());
    button(ids::kOptAlwaysOnTop)->EnableWindow(false);
    EXPECT_FALSE(button(ids::kOptAlwaysOnTop)->IsWindowEnabled());
    EXPECT_FALSE(user.click(ids::kOptAlwaysOnTop));
    EXPECT_FALSE(user.click(ids::kOptExtend));  // hidden in the template
    EXPECT_TRUE(dialog.notes.empty());
    EXPECT_EQ(button(ids::kOptAlwaysOnTop)->GetCheck(), kBstChecked);
}

TEST_F(Controls, WindowTextMoveShowAndGeometry) {
    CWnd* group = dialog.GetDlgItem(ids::kOptPlaySpeedGroup);
    group->SetWindowText("Play Speed        4  ");
    EXPECT_EQ(group->GetWindowText(), "Play Speed        4  ");
    EXPECT_EQ(dialog.GetClientRect(), (WindowRect{0, 0, 321, 364}));
    const WindowRect outer = dialog.GetWindowRect();
    EXPECT_EQ(outer.width(), 321 + 6);
    EXPECT_EQ(outer.height(), 364 + 28);  // no menu bar
    group->MoveWindow(10, 20, 30, 40);
    WindowRect r = group->GetWindowRect();
    dialog.ScreenToClient(r);
    EXPECT_EQ(r, (WindowRect{10, 20, 40, 60}));
    group->ShowWindow(ShowCommand::Hide);
    EXPECT_FALSE(group->IsWindowVisible());
}

// --- Menus, tray, file dialog -------------------------------------------------------

TEST_F(Controls, PopupMenuPostsTheScriptedChoice) {
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(ids::kTrayMenu));
    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetMenuItemCount(), 5);
    EXPECT_EQ(popup->GetMenuItemID(1), 0);
    EXPECT_EQ(popup->GetMenuString(4), "Exit");
    const unsigned flags =
        popup_flags::kRightButton | popup_flags::kRightAlign | popup_flags::kBottomAlign;
    user.answerNextPopup(ids::kCmdTrayOptions);
    EXPECT_NE(popup->TrackPopupMenu(flags, 700, 500, &dialog), 0);
    EXPECT_TRUE(dialog.notes.empty());  // posted, not sent
    system.pumpMessages();
    EXPECT_EQ(dialog.notes, (std::vector<std::string>{"command 32791/0"}));
    ASSERT_EQ(system.popups().size(), 1u);
    EXPECT_EQ(system.popups()[0].at, (Point{700, 500}));
    EXPECT_EQ(system.popups()[0].flags, flags);
    // Unscripted, or a command the menu does not have: dismissed.
    EXPECT_EQ(popup->TrackPopupMenu(flags, 0, 0, &dialog), 0);
    user.answerNextPopup(ids::kCmdAbout);
    EXPECT_EQ(popup->TrackPopupMenu(popup_flags::kReturnCmd, 0, 0, &dialog), 0);
    EXPECT_FALSE(menu.LoadMenu(4242));
}

TEST_F(Controls, TrayIconNotificationsReachTheOwner) {
    NotifyIconData icon;
    icon.owner = dialog.GetSafeHwnd();
    icon.id = 1;
    icon.flags = notify_flags::kMessage | notify_flags::kIcon | notify_flags::kTip;
    icon.callbackMessage = msg::kUser + 25;
    icon.iconId = ids::kAppIcon;
    icon.tip = "Ardwyn";
    EXPECT_FALSE(user.trayNotify(516));  // nothing shown yet
    EXPECT_TRUE(ShellNotifyIcon(NotifyAction::Add, icon));
    EXPECT_FALSE(ShellNotifyIcon(NotifyAction::Add, icon));
    EXPECT_TRUE(user.trayNotify(515));
    EXPECT_TRUE(ShellNotifyIcon(NotifyAction::Delete, icon));
    EXPECT_FALSE(ShellNotifyIcon(NotifyAction::Delete, icon));
    EXPECT_TRUE(system.trayIcons().empty());
    EXPECT_EQ(system.trayCalls().size(), 4u);
}

TEST_F(Controls, FileDialogTakesTheScriptedAnswer) {
    CFileDialog first(true, "wav", "*.wav", kOfnHideReadOnly, "", &dialog);
    EXPECT_EQ(first.DoModal(), IDCANCEL);  // nobody answered
    user.answerFileOpen("C:\\sounds\\ding.wav");
    CFileDialog second(true, "wav", "*.wav", kOfnHideReadOnly, "", &dialog);
    EXPECT_EQ(second.DoModal(), IDOK);
    EXPECT_EQ(second.GetPathName(), "C:\\sounds\\ding.wav");
    ASSERT_EQ(system.fileRequests().size(), 2u);
    EXPECT_EQ(system.fileRequests()[1].defaultExt, "wav");
    EXPECT_EQ(system.fileRequests()[1].fileName, "*.wav");
    EXPECT_EQ(system.fileRequests()[1].flags, kOfnHideReadOnly);
}

}  // namespace
}  // namespace ardwyn
