#include "ui/skin_dialog.h"

#include <algorithm>

#include "resources/ui/resource_ids.h"

namespace ardwyn {

namespace ids = ui::ids;

CSkinDialog::CSkinDialog(int templateId, int skinId, CWnd* parent) : CDialog(templateId, parent) {
    skin.LoadBitmap(skinId);
}

CSkinDialog::~CSkinDialog() = default;

bool CSkinDialog::setStatusText(unsigned slot, const char* text, bool redraw) {
    if (slot >= kStatusSlots) return false;
    statusTexts[slot] = text != nullptr ? text : "";
    if (redraw) InvalidateRect(&statusRects[slot], true);
    return true;
}

const std::string& CSkinDialog::statusText(unsigned slot) const {
    static const std::string none;
    return slot < kStatusSlots ? statusTexts[slot] : none;
}

WindowRect CSkinDialog::statusRect(unsigned slot) const {
    return slot < kStatusSlots ? statusRects[slot] : WindowRect{};
}

void CSkinDialog::setAutoPlayLook(bool on) {
    if (on) {
        autoPlayButton.setBitmaps(ids::kStopNormal, ids::kStopHover, ids::kStopPressed,
                                  ids::kStopDisabled);
        showHintButton.EnableWindow(false);
        playHintButton.EnableWindow(false);
    } else {
        autoPlayButton.setBitmaps(ids::kAutoPlayNormal, ids::kAutoPlayHover, ids::kAutoPlayPressed,
                                  ids::kAutoPlayDisabled);
        playHintButton.EnableWindow(true);
        showHintButton.EnableWindow(expanded != 0);
    }
    UpdateWindow();
    Invalidate();
}

void CSkinDialog::setExpandedLook(int isExpanded) {
    if (isExpanded != 0) {
        collapseButton.setBitmaps(ids::kCollapseNormal, ids::kCollapseHover, ids::kCollapsePressed,
                                  ids::kCollapseDisabled);
    } else {
        collapseButton.setBitmaps(ids::kExpandNormal, ids::kExpandHover, ids::kExpandPressed,
                                  ids::kExpandDisabled);
    }
    // The window is resized before the flag changes: the texts are placed
    // again for the part of the skin now shown.
    placeStatusTexts();
    UpdateWindow();
    Invalidate();
}

bool CSkinDialog::OnInitDialog() {
    // The pictures go in before the framework's initialisation binds the
    // buttons: giving a button pictures clears its hover, and the default
    // button's starting hover is set when it is bound.
    autoPlayButton.setBitmaps(ids::kAutoPlayNormal, ids::kAutoPlayHover, ids::kAutoPlayPressed,
                              ids::kAutoPlayDisabled);
    playHintButton.setBitmaps(ids::kPlayHintNormal, ids::kPlayHintHover, ids::kPlayHintPressed,
                              ids::kPlayHintDisabled);
    showHintButton.setBitmaps(ids::kShowHintNormal, ids::kShowHintHover, ids::kShowHintPressed,
                              ids::kShowHintDisabled);
    collapseButton.setBitmaps(ids::kCollapseNormal, ids::kCollapseHover, ids::kCollapsePressed,
                              ids::kCollapseDisabled);
    CDialog::OnInitDialog();
    expanded = 1;
    clientRect = GetClientRect();
    return true;
}

void CSkinDialog::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, ids::kAutoPlayButton, autoPlayButton);
    DDX_Control(dx, ids::kPlayHintButton, playHintButton);
    DDX_Control(dx, ids::kShowHintButton, showHintButton);
    DDX_Control(dx, ids::kCollapseButton, collapseButton);
}

void CSkinDialog::OnPaint() {
    CPaintDC dc(this);
    CDC memory;
    if (!memory.CreateCompatibleDC(&dc)) return;
    ScopedSelect<CBitmap> select(memory, &skin);
    clientRect = GetClientRect();
    // Collapsed, the skin is seen from the collapse row down; the skin itself
    // is never reloaded.
    const int sourceTop = expanded != 0 ? 0 : collapseDelta;
    dc.BitBlt(0, 0, clientRect.width(), clientRect.height(), &memory, 0, sourceTop);
    // A client area larger than the skin (a window frame thinner than the
    // one the high-dpi sizes allow for) shows the skin's border colour
    // beyond it rather than whatever was there.
    const Size shown{skin.size().width, skin.size().height - sourceTop};
    if (clientRect.width() > shown.width || clientRect.height() > shown.height) {
        if (!borderColour) {
            const Image pixels = skin.pixels();
            borderColour = pixels.empty() ? colours::black : pixels.pixel(0, pixels.height() - 1);
        }
        dc.FillSolidRect({shown.width, 0, clientRect.width(), clientRect.height()}, *borderColour);
        dc.FillSolidRect({0, shown.height, shown.width, clientRect.height()}, *borderColour);
    }
    drawStatusTexts(dc);
}

void CSkinDialog::drawStatusTexts(CDC& dc) {
    if (!font) {
        font = std::make_unique<CFont>();
        // 10 points at a fixed 96 dots per inch: a character height of 13 pixels.
        font->CreateFont(-13, 0, 0, 0, font_consts::kFwNormal, false, false, false,
                         font_consts::kDefaultCharset, 0, 0, font_consts::kProofQuality, 0,
                         "Arial");
    }
    ScopedSelect<CFont> select(dc, font.get());
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(colours::black);
    for (unsigned slot = 0; slot < kStatusSlots; ++slot) {
        dc.DrawText(statusTexts[slot], statusRects[slot], text_format::kSingleLine);
    }
}

bool CSkinDialog::OnEraseBkgnd(CDC*) {
    // The skin covers the whole client area.
    return false;
}

void CSkinDialog::OnSize(WParam type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    if (cy <= 0) return;
    placeStatusTexts();
}

void CSkinDialog::placeStatusTexts() {
    clientRect = GetClientRect();
    if (clientRect.height() <= 0) return;
    const int w = clientRect.width();
    // The texts sit on the fields of the skin's bottom part, so they are
    // placed from the bottom of the skin shown when the client area is
    // taller than that.
    const int shown = skin.size().height - (expanded != 0 ? 0 : collapseDelta);
    const int h = shown > 0 ? std::min(clientRect.height(), shown) : clientRect.height();
    statusRects[0] = {9, h - 19, w - 75, h - 2};
    statusRects[1] = {w - 59, h - 19, w, h - 4};
    statusRects[2] = {w - 218, h - 135, w - 116, h - 122};
    statusRects[3] = {w - 115, h - 135, w - 5, h - 122};
    statusRects[4] = {w - 218, h - 122, w - 5, h - 107};
}

}  // namespace ardwyn
