#include "ui/buffer_dc.h"

#include "framework/wnd.h"

namespace ardwyn {

CBufferDC::CBufferDC(CWnd* window) : CPaintDC(window) {
    if (window == nullptr || paintSurface() == nullptr) return;
    client_ = window->GetClientRect();
    if (!memory_.CreateCompatibleDC(this) ||
        !bitmap_.CreateBitmap(client_.width(), client_.height()))
        return;
    oldBitmap_ = memory_.SelectObject(&bitmap_);
    redirect(memory_.surface());
}

CBufferDC::~CBufferDC() {
    if (surface() == memory_.surface() && memory_.surface() != nullptr) {
        redirect(nullptr);
        BitBlt(client_.left, client_.top, client_.width(), client_.height(), &memory_, 0, 0);
        memory_.SelectObject(oldBitmap_);
    }
    bitmap_.DeleteObject();
    memory_.DeleteDC();
}

}  // namespace ardwyn
