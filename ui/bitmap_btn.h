#pragma once
// CBitmapBtn: a push button drawn as one of four pictures (normal, hover,
// pressed, disabled). The button takes the mouse capture while the pointer
// is over it so it can tell when the pointer leaves; the default push button
// starts in its hover look. Over the button the system's hand pointer is
// shown when the system has one.

#include <array>

#include "framework/controls.h"

namespace ardwyn {

class CBitmapBtn : public CButton {
  public:
    enum Picture { kNormal = 0, kHover = 1, kPressed = 2, kDisabled = 3 };

    CBitmapBtn() = default;
    ~CBitmapBtn() override = default;

    // Releases the current pictures, loads the four given bitmap resources,
    // clears hover and releases the mouse capture.
    void setBitmaps(int normal, int hover, int pressed, int disabled);

    [[nodiscard]] bool isHover() const { return hover_; }
    [[nodiscard]] CursorId handCursor() const { return handCursor_; }
    // The picture an item state shows: pressed if selected, else hover if
    // hover is set, else disabled if disabled, else normal.
    [[nodiscard]] Picture pictureFor(std::uint32_t itemState) const;
    [[nodiscard]] const CBitmap& picture(Picture which) const { return pictures_[which]; }

  protected:
    void PreSubclassWindow() override;
    void DrawItem(const DrawItemInfo& info) override;
    void OnKillFocus(WindowId next) override;
    void OnMouseMove(WParam flags, Point p) override;
    void OnCaptureChanged(WindowId next) override;
    bool OnEraseBkgnd(CDC* dc) override;
    bool OnSetCursor(WindowId window, int hitTest, std::uint32_t mouseMessage) override;

  private:
    std::array<CBitmap, 4> pictures_;
    bool hover_ = false;
    CursorId handCursor_ = kNoCursor;
};

}  // namespace ardwyn
