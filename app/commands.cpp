// The user's commands: the four buttons, the menu bar, the tray icon and
// its menu, collapse and expand, and the hand-overs to the support library.

#include "app/about_dialog.h"
#include "app/main_dialog.h"
#include "app/main_layout.h"
#include "app/site_links.h"
#include "app/supervisor_state.h"
#include "app/support_library.h"
#include "app/timer_ids.h"
#include "framework/menu.h"
#include "framework/shell.h"
#include "resources/ui/resource_ids.h"
#include "settings/settings.h"
#include "ui/program_options.h"

namespace ardwyn {

namespace ids = ui::ids;

template <class Call>
void CBaseTemplateDlg::handOver(Call call) {
    SupportLibrary* library = findSupportLibrary();
    if (library == nullptr || !call(*library)) showNotice(std::string(kSupportLibraryMissingText));
}

bool CBaseTemplateDlg::OnCommand(int id, int code, WindowId control) {
    if (code != kBnClicked) return CSkinDialog::OnCommand(id, code, control);
    switch (id) {
        case ids::kAutoPlayButton:
            toggleAutoPlay();
            return true;
        case ids::kShowHintButton:
            showHint();
            return true;
        case ids::kPlayHintButton:
            playHint();
            return true;
        case ids::kCollapseButton:
            onCollapse();
            return true;
        case ids::kCmdProgramOptions:
        case ids::kCmdTrayOptions:
            onOptions();
            return true;
        case ids::kCmdRoomSpeedy:
            onRoom(true);
            return true;
        case ids::kCmdRoomClassic:
            onRoom(false);
            return true;
        case ids::kCmdAbout:
            onAbout();
            return true;
        case ids::kCmdTrayRestore:
            onRestore();
            return true;
        case ids::kCmdAppExit:
            SendMessage(msg::kClose);
            return true;
        case ids::kCmdRequestFeature:
            handOver([](SupportLibrary& library) { return library.RequestAFeature(); });
            return true;
        case ids::kCmdWebsite:
            handOver([](SupportLibrary& library) { return library.Forum(); });
            return true;
        case ids::kCmdInstructions:
            handOver([](SupportLibrary& library) { return library.HelpFile(); });
            return true;
        case ids::kCmdBugReport:
            handOver([this](SupportLibrary& library) {
                return library.BugReport("hlpmenu", screen.gameWindow);
            });
            return true;
        default:
            return CSkinDialog::OnCommand(id, code, control);
    }
}

LResult CBaseTemplateDlg::WindowProc(std::uint32_t message, WParam w, LParam l) {
    if (message == kTrayCallbackMessage) {
        onTrayNotify(w, l);
        return 0;
    }
    return CSkinDialog::WindowProc(message, w, l);
}

// --- Collapse and expand ---------------------------------------------------------------

void CBaseTemplateDlg::onCollapse() {
    const int buttonIds[] = {ids::kAutoPlayButton, ids::kShowHintButton, ids::kPlayHintButton,
                             ids::kCollapseButton};
    const WindowRect window = GetWindowRect();
    collapseDelta = kCollapseDelta;
    const bool collapse = expanded != 0;
    const int shift = collapse ? -collapseDelta : collapseDelta;

    if (CWnd* panel = GetDlgItem(ids::kPreviewPanel)) {
        panel->ShowWindow(collapse ? ShowCommand::Hide : ShowCommand::Show);
    }
    for (const int id : buttonIds) {
        CWnd* button = GetDlgItem(id);
        if (button == nullptr) continue;
        WindowRect r = button->GetWindowRect();
        ScreenToClient(r);
        button->MoveWindow(r.left, r.top + shift, r.right - r.left, r.bottom - r.top, true);
    }
    MoveWindow(window.left, window.top, window.right - window.left,
               window.bottom - window.top + shift, true);
    CWnd* showHintButton = GetDlgItem(ids::kShowHintButton);
    CWnd* collapseButton = GetDlgItem(ids::kCollapseButton);
    if (collapse) {
        if (showHintButton) showHintButton->EnableWindow(false);
        if (collapseButton) collapseButton->SetWindowText("Expand");
        expanded = 0;
    } else {
        if (showHintButton) showHintButton->EnableWindow(!supervisorState().autoPlayOn);
        if (collapseButton) collapseButton->SetWindowText("Collapse");
        expanded = 1;
    }
    setExpandedLook(expanded);
}

// --- Menu commands ---------------------------------------------------------------------------

void CBaseTemplateDlg::onOptions() {
    SupervisorState& state = supervisorState();
    CProgramOptions options(this);
    // An expired limit holds AlwaysPlayAgain off: the dialog shows, and OK
    // stores, the user's own choice instead of that temporary state.
    if (state.playTimeLimitExpired) options.showAlwaysPlayAgain(state.alwaysPlayAgainChoice);
    if (options.DoModal() != IDOK) return;
    // A running play-time limit keeps its timer; a new PlayTime counts from
    // the next time auto-play is switched on. An expired one stays in force
    // until auto-play stops (it may have stopped while the dialog was open).
    setStatus(4, settingsNotReadText(loadSettings(platform_.executablePath())));
    if (state.playTimeLimitExpired) {
        state.alwaysPlayAgainChoice = settings().AlwaysPlayAgain;
        settings().AlwaysPlayAgain = false;
    }
    applyTopMost();
}

void CBaseTemplateDlg::onRoom(bool speedy) {
    std::string address(links::kGameSiteHost);
    address += speedy ? links::kSpeedyRoomPath : links::kClassicRoomPath;
    (void)platform_.shellOpen(address);
}

void CBaseTemplateDlg::onAbout() {
    CAboutDlg about(this);
    about.DoModal();
}

// --- Tray icon ---------------------------------------------------------------------------------

void CBaseTemplateDlg::OnSysCommand(WParam id, LParam l) {
    if ((id & 0xFFF0) != kScMinimize) {
        CSkinDialog::OnSysCommand(id, l);
        return;
    }
    Default();
    if (settings().MinimizeToTray) SetTimer(timers::TIMER_TRAY_HIDE, timers::kTrayHideMs);
}

void CBaseTemplateDlg::onTrayHide() {
    KillTimer(timers::TIMER_TRAY_HIDE);
    ShowWindow(ShowCommand::Hide);
    ShellNotifyIcon(NotifyAction::Add, mainDialogShared().trayIcon);
}

void CBaseTemplateDlg::onRestore() {
    ShowWindow(ShowCommand::Restore);
    removeTrayIcon();
}

void CBaseTemplateDlg::onTrayNotify(WParam id, LParam notification) {
    if (id != kTrayIconId) return;
    if (notification == kTrayRightButtonDown || notification == kTrayContextMenu) {
        const Point at = GetCursorPos();
        SetForegroundWindow();
        CMenu menu;
        if (menu.LoadMenu(ids::kTrayMenu)) {
            if (CMenu* popup = menu.GetSubMenu(0)) {
                popup->TrackPopupMenu(popup_flags::kRightButton | popup_flags::kRightAlign |
                                          popup_flags::kBottomAlign,
                                      at.x, at.y, this);
            }
            // Lets the menu close properly when the user clicks elsewhere.
            PostMessage(msg::kNull);
        }
        menu.DestroyMenu();
    } else if (notification == kTrayLeftDoubleClick) {
        ShowWindow(ShowCommand::Restore);
        removeTrayIcon();
        SetForegroundWindow();
    }
}

}  // namespace ardwyn
