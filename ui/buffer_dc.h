#pragma once
// CBufferDC: a double-buffered paint context. Construction begins painting
// the window and sends every drawing call to an off-screen bitmap of the
// client size; destruction copies the bitmap to the window in one go,
// releases it and ends painting, so the window never shows half a paint.

#include "framework/gdi.h"

namespace ardwyn {

class CBufferDC : public CPaintDC {
  public:
    explicit CBufferDC(CWnd* window);
    ~CBufferDC() override;

    [[nodiscard]] WindowRect clientRect() const { return client_; }

  private:
    CDC memory_;
    CBitmap bitmap_;
    CBitmap* oldBitmap_ = nullptr;
    WindowRect client_;
};

}  // namespace ardwyn
