#pragma once
// CSkinDialog: the skinned dialog the main dialog derives from. Its whole
// client area is the skin bitmap, its four buttons are CBitmapBtn pictures,
// and it draws five status text slots over the skin. Collapsed, it shows
// the skin from row `collapseDelta` down (the button frames and the status
// bar) instead of from the top.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "framework/dialog.h"
#include "ui/bitmap_btn.h"

namespace ardwyn {

class CSkinDialog : public CDialog {
  public:
    static constexpr unsigned kStatusSlots = 5;

    CSkinDialog(int templateId, int skinId, CWnd* parent);
    ~CSkinDialog() override;

    // Slot 0 status line, 1 elapsed time, 2 games, 3 high score, 4 unused.
    // A slot above 4 is ignored (false). Null text gives the empty string.
    // With `redraw` the slot's rectangle is invalidated with erase.
    bool setStatusText(unsigned slot, const char* text, bool redraw);
    bool setStatusText(unsigned slot, const std::string& text, bool redraw) {
        return setStatusText(slot, text.c_str(), redraw);
    }
    // The AutoPlay button's running (STOP) or stopped (AUTOPLAY) pictures,
    // and the enabling of Show Hint and Play Hint that goes with them.
    virtual void setAutoPlayLook(bool on);
    // The Collapse button's COLLAPSE (expanded) or EXPAND pictures.
    virtual void setExpandedLook(int expanded);

    [[nodiscard]] const std::string& statusText(unsigned slot) const;
    [[nodiscard]] WindowRect statusRect(unsigned slot) const;
    [[nodiscard]] const CBitmap& skinBitmap() const { return skin; }
    [[nodiscard]] const CFont* statusFont() const { return font.get(); }

    int expanded = 0;       // 1: the full dialog is shown
    int collapseDelta = 0;  // rows of the skin skipped when collapsed

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnPaint() override;
    bool OnEraseBkgnd(CDC* dc) override;
    void OnSize(WParam type, int cx, int cy) override;
    void drawStatusTexts(CDC& dc);
    // The five text rectangles for the client size and the skin part shown.
    void placeStatusTexts();

    CBitmapBtn autoPlayButton;
    CBitmapBtn playHintButton;
    CBitmapBtn showHintButton;
    CBitmapBtn collapseButton;
    std::unique_ptr<CFont> font;
    std::array<std::string, kStatusSlots> statusTexts;
    std::array<WindowRect, kStatusSlots> statusRects{};
    CBitmap skin;
    WindowRect clientRect{};
    std::optional<Colour> borderColour;  // the skin's, read on first need
};

}  // namespace ardwyn
