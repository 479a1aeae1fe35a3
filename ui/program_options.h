#pragma once
// CProgramOptions: the options dialog (template 130). It is filled from the
// loaded settings, edits every one of them, and only its OK writes them to
// the settings file (all keys, in the file's save order) and asks the move
// engine to think again. The caller reloads the settings after OK; Cancel
// changes nothing.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/controls.h"
#include "framework/dialog.h"

namespace ardwyn {

// Caption of the play-speed group box: eight spaces before the number, two after.
inline constexpr const char* kPlaySpeedCaptionFormat = "Play Speed        %d  ";
[[nodiscard]] std::string playSpeedCaption(int position);

class CProgramOptions : public CDialog {
  public:
    explicit CProgramOptions(CWnd* parent = nullptr);
    ~CProgramOptions() override;

    // Shows `userChoice` for AlwaysPlayAgain instead of the loaded value,
    // which an expired play-time limit holds off for the time being.
    void showAlwaysPlayAgain(bool userChoice) { alwaysPlayAgainShown_ = userChoice; }

  protected:
    void DoDataExchange(CDataExchange* dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int code, WindowId control) override;
    void OnHScroll(int code, int pos, WindowId scrollBar) override;

  private:
    void onPlaySoundOnStartClicked();
    void onAlwaysPlayAgainClicked();
    void onPlayTimeChanged();
    void onPlaySound();
    void onBrowseSound();
    void onDefault();
    void applySoundEnabling();
    void applyPlayTimeEnabling();
    void showPlaySpeedCaption();
    [[nodiscard]] std::string executablePath() const;

    CButton soundPlayButton_;
    CButton soundBrowseButton_;
    CSliderCtrl playSpeedBar_;
    CComboBox playTimeList_;
    CComboBox strategyList_;

    int alwaysOnTop_ = 0;
    int alwaysHint_ = 0;
    int minimizeToTray_ = 0;
    int alwaysPlayAgain_ = 0;
    int playSoundOnStart_ = 0;
    int settledPage_ = 0;
    std::string soundFile_;
    // Exchanged with the list and the trackbar as well.
    int playTimeIndex_ = -1;
    int playSpeed_ = 0;
    int strategyIndex_ = 0;  // 0 "Standard", 1 "Strong"
    std::optional<bool> alwaysPlayAgainShown_;
};

}  // namespace ardwyn
