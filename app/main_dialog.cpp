#include "app/main_dialog.h"

#include "app/main_layout.h"
#include "app/supervisor_state.h"
#include "app/timer_ids.h"
#include "base/random.h"
#include "framework/gdi.h"
#include "framework/shell.h"
#include "resources/ui/resource_ids.h"
#include "settings/config.h"
#include "settings/settings.h"

namespace ardwyn {

namespace {

// The system's icon size.
constexpr int kIconSize = 32;

}  // namespace

const TemplateLibrary& builtInTemplates() {
    static const TemplateLibrary library = TemplateLibrary::builtIn();
    return library;
}

TemplateLibrary programTemplates(const std::string& executablePath) {
    TemplateLibrary library = builtInTemplates();
    const std::size_t separator = lastPathSeparator(executablePath);
    const std::string folder = separator == std::string::npos
                                   ? "templates"
                                   : executablePath.substr(0, separator + 1) + "templates";
    (void)library.loadOverrides(folder);
    return library;
}

CBaseTemplateDlg::CBaseTemplateDlg(Platform& platform, CWnd* parent)
    : CSkinDialog(ui::ids::kMainDialog, ui::ids::kSkinBitmap, parent),
      platform_(platform),
      templates_(programTemplates(platform.executablePath())),
      screen(platform, templates_),
      display(&screen.search),
      icon(ui::ids::kAppIcon) {}

// Members go in reverse order (display, screen, engine), then the skin dialog.
CBaseTemplateDlg::~CBaseTemplateDlg() {
    // The engine's workers must not reach for a desktop that may go with us.
    setCalendarClock({});
}

void CBaseTemplateDlg::DoDataExchange(CDataExchange* dx) {
    CSkinDialog::DoDataExchange(dx);
}

bool CBaseTemplateDlg::OnInitDialog() {
    CSkinDialog::OnInitDialog();  // expanded, client rectangle, button pictures
    SetIcon(icon, true);
    SetIcon(icon, false);
    display.SubclassDlgItem(ui::ids::kPreviewPanel, this);
    seedRandom(static_cast<std::uint32_t>(platform_.calendarSeconds()));
    // The engine's workers read the calendar time of the same desktop.
    setCalendarClock([&platform = platform_] { return platform.calendarSeconds(); });
    applyStartUpSettings();
    resetRunDisplay();
    publishOwnWindow();
    placeButtons();
    applyHighDpiLayout();
    SetTimer(timers::TIMER_MONITOR, timers::kMonitorMs);
    SetTimer(timers::TIMER_ELAPSED_ENABLE, timers::kElapsedEnableMs);
    return true;
}

void CBaseTemplateDlg::applyStartUpSettings() {
    const std::string exePath = platform_.executablePath();
    // A settings file that is there but cannot be read leaves the defaults
    // in force: the otherwise unused status slot 4 says so while it lasts.
    setStatus(4, settingsNotReadText(loadSettings(exePath)));
    if (settings().AlwaysOnTop) SetForegroundWindow();
    SetTopMost(settings().AlwaysOnTop);
    // A sound file that cannot be played stays silent.
    if (settings().PlaySoundOnStart2 && !settings().SoundFile.empty()) {
        (void)platform_.playSoundAsync(resolveSoundPath(settings().SoundFile, exePath));
    }
}

void CBaseTemplateDlg::resetRunDisplay() {
    playStepIdle = true;
    elapsedTimeEnabled = false;
    setStatus(2, "Games: 0");
    setStatus(3, "HiScore: 0");
}

void CBaseTemplateDlg::publishOwnWindow() {
    // Game window discovery must never pick this window.
    screen.discovery.ownDialogWindow = GetSafeHwnd();
    // The tray icon's record; the icon shows only when minimised to the tray.
    NotifyIconData& tray = mainDialogShared().trayIcon;
    tray.owner = GetSafeHwnd();
    tray.id = kTrayIconId;
    tray.callbackMessage = kTrayCallbackMessage;
    tray.iconId = ui::ids::kAppIcon;
    tray.tip = "Ardwyn";
    tray.flags = notify_flags::kMessage | notify_flags::kIcon | notify_flags::kTip;
}

void CBaseTemplateDlg::placeButtons() {
    const struct {
        int id;
        Point at;
    } buttons[] = {{ui::ids::kShowHintButton, kShowHintPos},
                   {ui::ids::kPlayHintButton, kPlayHintPos},
                   {ui::ids::kAutoPlayButton, kAutoPlayPos},
                   {ui::ids::kCollapseButton, kCollapsePos}};
    for (const auto& b : buttons) {
        if (CWnd* button = GetDlgItem(b.id)) {
            button->MoveWindow(b.at.x, b.at.y, kButtonSize.width, kButtonSize.height, true);
        }
    }
}

void CBaseTemplateDlg::applyHighDpiLayout() {
    CBitmap skin;
    skin.LoadBitmap(ui::ids::kSkinBitmap);
    const HighDpiLayout layout = highDpiLayout(platform_.screenDpi(), skin.size());
    if (!layout.enlarge) return;
    if (CWnd* panel = GetDlgItem(ui::ids::kPreviewPanel)) {
        panel->MoveWindow(layout.panelPos.x, layout.panelPos.y, layout.panelSize.width,
                          layout.panelSize.height, true);
    }
    const WindowRect window = GetWindowRect();
    MoveWindow(window.left, window.top, layout.windowSize.width, layout.windowSize.height, true);
}

void CBaseTemplateDlg::OnPaint() {
    if (!IsIconic()) {
        CSkinDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    SendMessage(msg::kIconEraseBkgnd, reinterpret_cast<WParam>(&dc), 0);
    const WindowRect client = GetClientRect();
    const int x = (client.right - client.left - kIconSize + 1) / 2;
    const int y = (client.bottom - client.top - kIconSize + 1) / 2;
    dc.DrawIcon(x, y, icon);
}

int CBaseTemplateDlg::OnQueryDragIcon() {
    return icon;
}

void CBaseTemplateDlg::removeTrayIcon() {
    ShellNotifyIcon(NotifyAction::Delete, mainDialogShared().trayIcon);
}

void CBaseTemplateDlg::applyTopMost() {
    SetTopMost(settings().AlwaysOnTop);
}

void CBaseTemplateDlg::OnClose() {
    removeTrayIcon();
    CSkinDialog::OnClose();
}

void CBaseTemplateDlg::OnCancel() {
    removeTrayIcon();
    CSkinDialog::OnCancel();
}

}  // namespace ardwyn
