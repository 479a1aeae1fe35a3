#include "ui/buffer_dc.h"

#include "framework/wnd.h"

namespace ardwyn {

CBufferDC::CBufferDC(CWnd* window) : CPaintDC(window) {
    if (window == nullptr || paintSurface() == nullptr) return;
    client_ = window->GetClientRect();
    if (!memory_.CreateCompatibleDC(this) ||
        !bitmap_.CreateBitmap(client_.outerWidth(), client_.outerHeight()))
        return;
    oldBitmap_ = memory_.SelectObject(&bitmap_);
    // What is drawn off-screen is what the window shows: record it as the window's.
    memory_.surface()->setPaintLog(paintSurface()->paintLog());
    redirect(memory_.surface());
}

CBufferDC::~CBufferDC() {
    if (surface() == memory_.surface() && memory_.surface() != nullptr) {
        redirect(nullptr);
        BitBlt(client_.left, client_.top, client_.outerWidth(), client_.outerHeight(), &memory_, 0,
               0);
        memory_.SelectObject(oldBitmap_);
    }
    bitmap_.DeleteObject();
    memory_.DeleteDC();
}

}  // namespace ardwyn
