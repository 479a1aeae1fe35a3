#include "ui/bitmap_btn.h"

#include <algorithm>

#include "resources/ui/dialog_template.h"

namespace ardwyn {

namespace styles = ui::styles;

void CBitmapBtn::setBitmaps(int normal, int hover, int pressed, int disabled) {
    const int ids[4] = {normal, hover, pressed, disabled};
    for (int i = 0; i < 4; ++i) {
        pictures_[static_cast<std::size_t>(i)].DeleteObject();
        pictures_[static_cast<std::size_t>(i)].LoadBitmap(ids[i]);
    }
    hover_ = false;
    ReleaseCapture();
}

CBitmapBtn::Picture CBitmapBtn::pictureFor(std::uint32_t itemState) const {
    if ((itemState & kOdsSelected) != 0) return kPressed;
    if (hover_) return kHover;
    if ((itemState & kOdsDisabled) != 0) return kDisabled;
    return kNormal;
}

void CBitmapBtn::PreSubclassWindow() {
    const std::uint32_t style = GetButtonStyle();
    if ((style & styles::kBsTypeMask) == styles::kBsDefPushButton) hover_ = true;
    SetButtonStyle((style & ~styles::kBsTypeMask) | styles::kBsOwnerDraw, true);
    ModifyStyle(styles::kTabStop, 0);
    if (handCursor_ == kNoCursor && system() != nullptr) handCursor_ = system()->systemHandCursor();
}

void CBitmapBtn::DrawItem(const DrawItemInfo& info) {
    if (info.dc == nullptr) return;
    CBitmap& chosen = pictures_[pictureFor(info.itemState)];
    if (!chosen.isLoaded()) return;
    CDC memory;
    if (!memory.CreateCompatibleDC(info.dc)) return;
    ScopedSelect<CBitmap> select(memory, &chosen);
    const WindowRect client = GetClientRect();
    const int w = std::min(chosen.size().width, client.width());
    const int h = std::min(chosen.size().height, client.height());
    info.dc->BitBlt(0, 0, w, h, &memory, 0, 0);
}

void CBitmapBtn::OnKillFocus(WindowId next) {
    CButton::OnKillFocus(next);
    hover_ = false;
    Invalidate();
}

void CBitmapBtn::OnMouseMove(WParam flags, Point p) {
    CButton::OnMouseMove(flags, p);
    const bool leftHeld = (flags & kMkLButton) != 0;
    if (leftHeld && !hover_) return;
    if (GetCapture() != GetSafeHwnd() && GetActiveWindow() != kNoWindow &&
        GetParentHwnd() != kNoWindow) {
        hover_ = true;
        SetCapture();
        Invalidate();
        return;
    }
    if (WindowFromPoint(GetCursorPos()) != GetSafeHwnd()) {
        if (hover_) {
            hover_ = false;
            Invalidate();
        }
        if (!leftHeld) ReleaseCapture();
    }
}

void CBitmapBtn::OnCaptureChanged(WindowId next) {
    if (hover_) {
        ReleaseCapture();
        Invalidate();
    }
    CButton::OnCaptureChanged(next);
}

bool CBitmapBtn::OnEraseBkgnd(CDC*) {
    // The picture covers the whole button.
    return false;
}

bool CBitmapBtn::OnSetCursor(WindowId window, int hitTest, std::uint32_t mouseMessage) {
    if (handCursor_ != kNoCursor && system() != nullptr) {
        system()->setCursor(handCursor_);
        return true;
    }
    return CButton::OnSetCursor(window, hitTest, mouseMessage);
}

}  // namespace ardwyn
