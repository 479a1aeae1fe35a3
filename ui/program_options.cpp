#include "ui/program_options.h"

#include <cstdio>

#include "board/board_state.h"
#include "framework/shell.h"
#include "resources/ui/resource_ids.h"
#include "settings/settings.h"

namespace ardwyn {

namespace {

namespace id = ui::ids;

constexpr int kPlayTimeItems = 7;
constexpr const char* kSoundFilter = "Wave files (*.wav)|*.wav|All files (*.*)|*.*||";

}  // namespace

std::string playSpeedCaption(int position) {
    char text[64];
    std::snprintf(text, sizeof text, kPlaySpeedCaptionFormat, position);
    return text;
}

CProgramOptions::CProgramOptions(CWnd* parent) : CDialog(id::kOptionsDialog, parent) {}

CProgramOptions::~CProgramOptions() = default;

void CProgramOptions::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, id::kOptSoundPlay, soundPlayButton_);
    DDX_Control(dx, id::kOptSoundBrowse, soundBrowseButton_);
    DDX_Control(dx, id::kOptPlaySpeed, playSpeedBar_);
    DDX_Control(dx, id::kOptPlayTime, playTimeList_);
    DDX_Control(dx, id::kOptStrategy, strategyList_);
    DDX_Check(dx, id::kOptAlwaysOnTop, alwaysOnTop_);
    DDX_Check(dx, id::kOptAlwaysHint, alwaysHint_);
    DDX_Check(dx, id::kOptMinimizeToTray, minimizeToTray_);
    DDX_Check(dx, id::kOptAlwaysPlayAgain, alwaysPlayAgain_);
    DDX_Check(dx, id::kOptPlaySoundOnStart, playSoundOnStart_);
    DDX_Check(dx, id::kOptSettledPage, settledPage_);
    DDX_CBIndex(dx, id::kOptPlayTime, playTimeIndex_);
    DDX_CBIndex(dx, id::kOptStrategy, strategyIndex_);
    DDX_Text(dx, id::kOptSoundFile, soundFile_);
    DDX_Slider(dx, id::kOptPlaySpeed, playSpeed_);
}

bool CProgramOptions::OnInitDialog() {
    // Binds the control wrappers.
    CDialog::OnInitDialog();

    playSpeedBar_.SetRange(kMinPlaySpeed, kMaxPlaySpeed);
    playSpeedBar_.SetTicFreq(1);
    soundPlayButton_.SetIcon(id::kSoundPlayIcon);
    soundBrowseButton_.SetIcon(id::kSoundBrowseIcon);

    Settings& values = settings();
    alwaysOnTop_ = values.AlwaysOnTop ? 1 : 0;
    alwaysHint_ = values.AlwaysHint ? 1 : 0;
    minimizeToTray_ = values.MinimizeToTray ? 1 : 0;
    alwaysPlayAgain_ = alwaysPlayAgainShown_.value_or(values.AlwaysPlayAgain) ? 1 : 0;
    playSoundOnStart_ = values.PlaySoundOnStart2 ? 1 : 0;
    settledPage_ = values.SettledPage == 1 ? 1 : 0;
    // An index outside the list leaves it without a selection.
    playTimeIndex_ = values.PlayTime;
    soundFile_ = values.SoundFile;
    applyPlaySpeedRange(values);
    playSpeed_ = values.PlaySpeed;
    applyStrategyRange(values);
    strategyIndex_ = values.Strategy;
    SetDlgItemText(id::kOptPlaySpeedGroup, playSpeedCaption(playSpeed_));
    UpdateData(false);

    applySoundEnabling();
    applyPlayTimeEnabling();

    CheckRadioButton(id::kOptMissingRobot, id::kOptMissingWait,
                     values.MissingPlayer ? id::kOptMissingRobot : id::kOptMissingWait);
    CheckRadioButton(id::kOptJoinAllow, id::kOptJoinDeny,
                     values.JoiningPlayer ? id::kOptJoinAllow : id::kOptJoinDeny);
    CheckRadioButton(id::kOptExtend, id::kOptDontExtend,
                     values.outoftime ? id::kOptExtend : id::kOptDontExtend);
    return true;
}

bool CProgramOptions::OnCommand(int controlId, int code, WindowId control) {
    if (controlId == id::kOptPlayTime) {
        if (code != kCbnSelChange) return false;
        onPlayTimeChanged();
        return true;
    }
    if (code != kBnClicked) return CDialog::OnCommand(controlId, code, control);
    switch (controlId) {
        case id::kOptPlaySoundOnStart:
            onPlaySoundOnStartClicked();
            return true;
        case id::kOptAlwaysPlayAgain:
            onAlwaysPlayAgainClicked();
            return true;
        case id::kOptSoundPlay:
            onPlaySound();
            return true;
        case id::kOptSoundBrowse:
            onBrowseSound();
            return true;
        case id::kOptDefault:
            onDefault();
            return true;
        default:
            return CDialog::OnCommand(controlId, code, control);
    }
}

void CProgramOptions::OnHScroll(int, int, WindowId) {
    showPlaySpeedCaption();
}

void CProgramOptions::onPlaySoundOnStartClicked() {
    UpdateData(true);
    applySoundEnabling();
}

void CProgramOptions::onAlwaysPlayAgainClicked() {
    const int previous = alwaysPlayAgain_;
    UpdateData(true);
    applyPlayTimeEnabling();
    if (previous != 0 && alwaysPlayAgain_ == 0) {
        // Without playing on into another game a time limit means nothing.
        playTimeIndex_ = kPlayTimeNeverStop;
        playTimeList_.SetCurSel(playTimeIndex_);
    }
}

void CProgramOptions::onPlayTimeChanged() {
    UpdateData(true);
    alwaysPlayAgain_ = 1;
    UpdateData(false);
}

void CProgramOptions::onPlaySound() {
    UpdateData(true);
    if (soundFile_.empty()) return;
    WindowSystem* sys = system();
    if (sys == nullptr) return;
    sys->platform().playSoundAsync(resolveSoundPath(soundFile_, executablePath()));
}

void CProgramOptions::onBrowseSound() {
    CFileDialog dialog(true, "wav", "*.wav", kOfnHideReadOnly, kSoundFilter, this);
    if (dialog.DoModal() != IDOK) return;
    soundFile_ = dialog.GetPathName();
    // Only the edit box: the other controls may hold changes not taken yet.
    SetDlgItemText(id::kOptSoundFile, soundFile_);
}

void CProgramOptions::onDefault() {
    alwaysOnTop_ = 1;
    alwaysHint_ = 1;
    alwaysPlayAgain_ = 1;
    minimizeToTray_ = 0;
    playSoundOnStart_ = 0;
    settledPage_ = 0;
    playTimeIndex_ = kPlayTimeNeverStop;
    soundFile_ = std::string(kDefaultSoundFile);
    playSpeed_ = kDefaultPlaySpeed;
    strategyIndex_ = kStrategyStandard;
    SetDlgItemText(id::kOptPlaySpeedGroup, playSpeedCaption(playSpeed_));
    UpdateData(false);
    applySoundEnabling();
    applyPlayTimeEnabling();
    CheckRadioButton(id::kOptExtend, id::kOptDontExtend, id::kOptExtend);
    CheckRadioButton(id::kOptMissingRobot, id::kOptMissingWait, id::kOptMissingRobot);
    CheckRadioButton(id::kOptJoinAllow, id::kOptJoinDeny, id::kOptJoinAllow);
}

void CProgramOptions::OnOK() {
    Settings& loaded = settings();
    loaded.outoftime = IsDlgButtonChecked(id::kOptExtend) == kBstChecked;
    loaded.MissingPlayer = IsDlgButtonChecked(id::kOptMissingRobot) == kBstChecked;
    loaded.JoiningPlayer = IsDlgButtonChecked(id::kOptJoinAllow) == kBstChecked;

    UpdateData(true);
    Settings chosen = loaded;
    chosen.PlaySpeed = playSpeed_;
    chosen.PlayTime = playTimeIndex_;  // -1 when the list shows no selection
    chosen.AlwaysOnTop = alwaysOnTop_ != 0;
    chosen.AlwaysHint = alwaysHint_ != 0;
    chosen.MinimizeToTray = minimizeToTray_ != 0;
    chosen.AlwaysPlayAgain = alwaysPlayAgain_ != 0;
    chosen.PlaySoundOnStart2 = playSoundOnStart_ != 0;
    chosen.SettledPage = settledPage_ != 0 ? 1 : 0;
    chosen.SoundFile = soundFile_;
    chosen.Strategy = strategyIndex_ == kStrategyStrong ? kStrategyStrong : kStrategyStandard;
    const CConfig config(executablePath());
    const IniWriteResult saved = writeSettings(config, chosen);
    if (saved.stored) setOptionsChanged();
    if (!saved.ok()) {
        // The dialog stays open with the user's choices, so nothing is lost
        // and the offending value can be corrected.
        if (WindowSystem* sys = system()) {
            sys->showMessage(GetSafeHwnd(), saveFailureText(config, saved), "Program options");
        }
        return;
    }
    EndDialog(IDOK);
}

void CProgramOptions::applySoundEnabling() {
    const bool on = playSoundOnStart_ != 0;
    for (int control : {id::kOptSoundFile, id::kOptSoundPlay, id::kOptSoundBrowse}) {
        if (CWnd* item = GetDlgItem(control)) item->EnableWindow(on);
    }
}

void CProgramOptions::applyPlayTimeEnabling() {
    playTimeList_.EnableWindow(alwaysPlayAgain_ != 0);
}

void CProgramOptions::showPlaySpeedCaption() {
    SetDlgItemText(id::kOptPlaySpeedGroup, playSpeedCaption(playSpeedBar_.GetPos()));
}

std::string CProgramOptions::executablePath() const {
    WindowSystem* sys = system();
    return sys ? sys->platform().executablePath() : std::string();
}

}  // namespace ardwyn
