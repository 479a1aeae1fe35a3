#pragma once
// The standard controls as thin wrappers of their windows: every call is a
// control message to the window, so a wrapper works on a control it only
// borrowed as well as on one it subclassed.

#include <string>
#include <string_view>

#include "framework/wnd.h"

namespace ardwyn {

// Push buttons, check boxes, radio buttons, group boxes, owner-drawn buttons.
class CButton : public CWnd {
  public:
    [[nodiscard]] int GetCheck() const;  // kBstUnchecked or kBstChecked
    void SetCheck(int check);
    [[nodiscard]] int GetState() const;  // kBstPushed while held down, plus the check
    void SetState(bool pushed);
    [[nodiscard]] std::uint32_t GetButtonStyle() const;
    void SetButtonStyle(std::uint32_t style, bool redraw = true);
    void SetIcon(int iconId);

    // Owner-drawn buttons draw themselves here (reflected from the parent).
    virtual void DrawItem(const DrawItemInfo& info);

  protected:
    bool OnChildNotify(std::uint32_t message, WParam w, LParam l, LResult* result) override;
};

class CStatic : public CWnd {};

class CEdit : public CWnd {};

// A drop-down list.
class CComboBox : public CWnd {
  public:
    int AddString(std::string_view text);  // returns the new item's index
    void ResetContent();
    [[nodiscard]] int GetCount() const;
    [[nodiscard]] int GetCurSel() const;  // kCbErr when nothing is selected
    int SetCurSel(int index);             // an index out of range clears the selection
    [[nodiscard]] std::string GetLBText(int index) const;
};

// A trackbar.
class CSliderCtrl : public CWnd {
  public:
    void SetRange(int minimum, int maximum, bool redraw = false);
    [[nodiscard]] int GetRangeMin() const;
    [[nodiscard]] int GetRangeMax() const;
    void SetTicFreq(int frequency);
    [[nodiscard]] int GetTicFreq() const;
    void SetPos(int position);  // clamped to the range
    [[nodiscard]] int GetPos() const;
};

}  // namespace ardwyn
