#include "ui/tandu_display.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "board/board_state.h"
#include "board/engine.h"
#include "framework/masked_copy.h"
#include "resources/ui/resource_ids.h"
#include "screen/game_screen.h"
#include "settings/settings.h"
#include "ui/buffer_dc.h"

namespace ardwyn {

namespace {

// The pictures the paint shows only when marker 0 points at them: the
// game-end and phase buttons, and 21, which no detector sets.
constexpr int kFirstPhaseElement = GameEndButton;
constexpr int kLastPhaseElement = FortifyPhaseButton + 1;
// The marker's tip is 12 pixels right of and below its top-left corner.
constexpr int kMarkerHotSpot = 12;

constexpr std::array<Point, kElementCount> makeElementPositions() {
    std::array<Point, kElementCount> positions{};
    for (Point& p : positions) p = {60, 80};
    positions[PlayButton] = {60, 60};
    positions[GameEndButton] = {60, 60};
    positions[AttackPhaseButton] = {60, 61};
    positions[FortifyPhaseButton] = {60, 62};
    return positions;
}

constexpr std::array<Point, kElementCount> kElementPositions = makeElementPositions();

// A coordinate in floating point truncated towards zero, kept inside int32.
std::int32_t truncated(double v) {
    v = std::clamp(v, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX));
    return static_cast<std::int32_t>(v);
}

// Width and height of an inclusive region, counted in 64 bits so a wild
// rectangle cannot overflow; 0 when it is empty or inverted.
std::int64_t extent(std::int32_t from, std::int32_t to) {
    const std::int64_t n = std::int64_t{to} - std::int64_t{from} + 1;
    return n > 0 ? n : 0;
}

}  // namespace

PreviewPanelState& previewPanelState() {
    static PreviewPanelState state;
    return state;
}

void resetPreviewPanelState() {
    previewPanelState() = PreviewPanelState{};
}

Point elementPosition(int element) {
    if (element < 0 || element >= kElementCount) return Point::none();
    return kElementPositions[static_cast<std::size_t>(element)];
}

Point previewPointFor(Point gamePoint, const Rect& region) {
    const std::int64_t w = extent(region.left, region.right);
    const std::int64_t h = extent(region.top, region.bottom);
    if (w == 0 || h == 0) return Point::none();
    const double sx =
        static_cast<double>(std::min<std::int64_t>(w, PREVIEW_MAX_W)) / static_cast<double>(w);
    const double sy =
        static_cast<double>(std::min<std::int64_t>(h, PREVIEW_MAX_H)) / static_cast<double>(h);
    const double dx = static_cast<double>(gamePoint.x) - static_cast<double>(region.left);
    const double dy = static_cast<double>(gamePoint.y) - static_cast<double>(region.top);
    return {truncated(dx * sx + previewOrigin.x), truncated(dy * sy + previewOrigin.y)};
}

TanduDisplay::TanduDisplay(const SearchState* search)
    : elementPos_(kElementPositions), search_(search) {
    background_.LoadBitmap(ui::ids::kSkinBitmap);
    hintPoints_.fill(Point::none());
    hintMarker_.LoadBitmap(ui::ids::kMarkerBitmap);
}

TanduDisplay::~TanduDisplay() = default;

void TanduDisplay::setFlags(const ElementFlags& flags) {
    flags_ = flags;
    if (GetSafeHwnd() != kNoWindow) Invalidate(true);
}

void TanduDisplay::setHints(const std::vector<int>& codes) {
    PreviewPanelState& state = previewPanelState();
    state.paintsSinceHints = 0;
    hintPoints_.fill(Point::none());

    if (!codes.empty()) {
        const int code = codes.front();
        if (code == MOVE_CODE) {
            // Without a known preview region there is nothing to place the move on.
            if (search_ != nullptr) {
                for (int i = 0; i < 2; ++i) {
                    const Point p = movePoint(i);
                    if (p == Point::none()) continue;
                    hintPoints_[static_cast<std::size_t>(i)] =
                        previewPointFor(p, search_->previewRegion);
                }
            }
        } else if (code >= 0 && code < kElementCount) {
            hintPoints_[0] = elementPos_[static_cast<std::size_t>(code)];
        }
    }

    // A changed hint starts in the visible phase of the blink.
    if (hintPoints_ != state.lastHints) state.blinkPhase = false;
    state.lastHints = hintPoints_;
    if (GetSafeHwnd() != kNoWindow) Invalidate(true);
}

bool TanduDisplay::OnEraseBkgnd(CDC*) {
    return false;
}

void TanduDisplay::OnPaint() {
    CBufferDC dc(this);
    const WindowRect client = dc.clientRect();
    paintPanel(dc, {client.width(), client.height()});
}

void TanduDisplay::paintPanel(CDC& dc, Size panel) {
    // The skin continues under the panel.
    {
        CDC skin;
        if (skin.CreateCompatibleDC(&dc)) {
            ScopedSelect<CBitmap> selected(skin, &background_);
            dc.BitBlt(0, 0, panel.width, panel.height, &skin, kPanelSkinOffset.x,
                      kPanelSkinOffset.y);
        }
    }
    if (flags_.empty()) return;

    bool drawn = false;
    for (int i = PlayButton; i <= kLastDemandingElement; ++i) {
        if (flags_.seen(i)) {
            drawn = drawElementPicture(dc, i);
            break;
        }
    }
    // The phase button the engine wants clicked, told apart by marker 0.
    for (int i = kFirstPhaseElement; !drawn && i <= kLastPhaseElement; ++i) {
        if (flags_.seen(i) && hintPoints_[0] == elementPos_[static_cast<std::size_t>(i)]) {
            drawn = drawElementPicture(dc, i);
            break;
        }
    }
    if (!drawn) drawPreview(dc);

    drawMarkers(dc);

    if (search_ != nullptr && search_->tealFrameScreenActive) {
        dc.SetBkMode(BkMode::Transparent);
        dc.SetTextColor(colours::black);
        dc.TextOut(kTealThemeNoticeAt.x, kTealThemeNoticeAt.y, kTealThemeNotice);
    }
}

bool TanduDisplay::drawElementPicture(CDC& dc, int element) {
    if (search_ == nullptr) return false;
    const Image& picture = search_->elementPictures[static_cast<std::size_t>(element)];
    CTransBmp bitmap;
    if (!bitmap.CreateFromImage(picture, kElementPictureRecordId + element)) return false;
    const Point at = elementPos_[static_cast<std::size_t>(element)];
    bitmap.draw(&dc, at.x, at.y);
    return true;
}

void TanduDisplay::drawPreview(CDC& dc) {
    if (search_ == nullptr) return;
    const Rect& region = search_->previewRegion;
    const std::int64_t w = extent(region.left, region.right);
    const std::int64_t h = extent(region.top, region.bottom);
    if (w == 0 || h == 0) return;
    // A region larger than the preview is scaled down; a smaller one keeps its size.
    const Size shown{static_cast<int>(std::min<std::int64_t>(w, PREVIEW_MAX_W)),
                     static_cast<int>(std::min<std::int64_t>(h, PREVIEW_MAX_H))};
    // The halftone scaling costs far more than a copy: it is done once per
    // new capture, and every paint in between copies its result.
    if (!previewCache_.isLoaded() || previewCache_.size() != shown ||
        previewVersion_ != search_->previewVersion) {
        if (!scalePreview(dc, shown)) return;
    }
    CDC cached;
    if (!cached.CreateCompatibleDC(&dc)) return;
    ScopedSelect<CBitmap> selected(cached, &previewCache_);
    dc.BitBlt(previewOrigin.x, previewOrigin.y, shown.width, shown.height, &cached, 0, 0);
}

bool TanduDisplay::scalePreview(CDC& dc, Size shown) {
    // The cache of the last scaling is drawn over again when the size holds:
    // the skin and the picture cover all of it.
    if (previewCache_.isLoaded() && previewCache_.size() != shown) previewCache_.DeleteObject();
    if (!previewCache_.isLoaded() &&
        !previewCache_.CreateFromImage(Image(shown.width, shown.height), kPreviewPictureRecordId))
        return false;
    {
        CDC target;
        if (!target.CreateCompatibleDC(&dc)) {
            previewCache_.DeleteObject();
            return false;
        }
        ScopedSelect<CBitmap> selected(target, &previewCache_);
        // The picture's white shows the skin, as the panel has it there.
        CDC skin;
        if (skin.CreateCompatibleDC(&dc)) {
            ScopedSelect<CBitmap> skinSelected(skin, &background_);
            target.BitBlt(0, 0, shown.width, shown.height, &skin,
                          kPanelSkinOffset.x + previewOrigin.x,
                          kPanelSkinOffset.y + previewOrigin.y);
        }
        // One picture-sized bitmap at a time: the preview picture is large.
        if (!drawMaskedImage(target, WindowRect{0, 0, shown.width, shown.height},
                             search_->previewImage, kPreviewPictureRecordId)) {
            previewCache_.DeleteObject();
            return false;
        }
    }
    previewVersion_ = search_->previewVersion;
    ++previewScalings_;
    return true;
}

void TanduDisplay::drawMarkers(CDC& dc) {
    PreviewPanelState& state = previewPanelState();
    const bool alwaysHint = settings().AlwaysHint;
    for (Point& p : hintPoints_) {
        if (p.x <= -1 || p.y <= -1) continue;
        if (!state.blinkPhase || !alwaysHint)
            hintMarker_.draw(&dc, p.x - kMarkerHotSpot, p.y - kMarkerHotSpot);
        if (state.paintsSinceHints > 5 || !alwaysHint) p = Point::none();
    }
    // Saturates: a panel repainted for years must not overflow the count.
    if (state.paintsSinceHints < INT_MAX) ++state.paintsSinceHints;
    state.blinkPhase = !state.blinkPhase;
}

}  // namespace ardwyn
