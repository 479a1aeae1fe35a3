#include "framework/headless/image_surface.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "framework/masked_copy.h"
#include "painting/block_font.h"
#include "resources/ui/ui_pictures.h"

namespace ardwyn {

namespace {

Colour combine(Colour s, Colour d, RasterOp rop) {
    const std::uint32_t a = s.packed(), b = d.packed();
    switch (rop) {
        case RasterOp::Copy:
            return s;
        case RasterOp::And:
            return Colour::fromPacked(a & b);
        case RasterOp::Xor:
            return Colour::fromPacked(a ^ b);
        case RasterOp::Or:
            return Colour::fromPacked(a | b);
    }
    return s;
}

bool inside(const WindowRect& r, int x, int y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

}  // namespace

ImageSurface::ImageSurface(Image* canvas, Point origin, Size clientSize, WindowRect clip,
                           PaintLog* log, std::function<void()> onEnd)
    : canvas_(canvas),
      origin_(origin),
      clientSize_(clientSize),
      clip_(clip),
      clipped_(true),
      log_(log != nullptr ? log : &ownLog_),
      onEnd_(std::move(onEnd)) {}

ImageSurface::~ImageSurface() {
    if (onEnd_) onEnd_();
}

Size ImageSurface::size() const {
    if (canvas_ != nullptr) return clientSize_;
    return bitmap_ != nullptr ? bitmap_->size() : Size{1, 1};
}

CBitmap* ImageSurface::selectBitmap(CBitmap* bitmap) {
    if (canvas_ != nullptr) return nullptr;  // a window's surface has no bitmap
    CBitmap* previous = bitmap_;
    bitmap_ = bitmap;
    return previous;
}

Colour ImageSurface::setBkColour(Colour c) {
    return std::exchange(bk_, c);
}
Colour ImageSurface::setTextColour(Colour c) {
    return std::exchange(text_, c);
}
BkMode ImageSurface::setBkMode(BkMode mode) {
    return std::exchange(bkMode_, mode);
}
StretchMode ImageSurface::setStretchMode(StretchMode mode) {
    return std::exchange(stretchMode_, mode);
}

Image* ImageSurface::target() const {
    if (canvas_ != nullptr) return canvas_;
    // Called for every pixel drawn: a virtual call, not a type check.
    BitmapStore* store = bitmap_ != nullptr ? bitmap_->store() : nullptr;
    return store != nullptr ? store->drawnImage() : nullptr;
}

Colour ImageSurface::read(const Image* image, int x, int y) const {
    if (image == nullptr) return colours::black;
    if (canvas_ != nullptr && !inside({0, 0, clientSize_.width, clientSize_.height}, x, y))
        return colours::black;
    const int ix = x + origin_.x, iy = y + origin_.y;
    return image->contains(ix, iy) ? image->pixel(ix, iy) : colours::black;
}

Colour ImageSurface::convert(bool fromMonochrome, bool toMonochrome, Colour sourceBk,
                             Colour c) const {
    if (fromMonochrome == toMonochrome) return c;
    if (toMonochrome) return c == sourceBk ? colours::white : colours::black;
    return c == colours::white ? bk_ : text_;
}

void ImageSurface::write(Image* image, bool mono, int x, int y, Colour c, RasterOp rop) {
    if (image == nullptr) return;
    if (canvas_ != nullptr && !inside({0, 0, clientSize_.width, clientSize_.height}, x, y)) return;
    if (clipped_ && !inside(clip_, x, y)) return;
    const int ix = x + origin_.x, iy = y + origin_.y;
    if (!image->contains(ix, iy)) return;
    Colour result = combine(c, image->pixel(ix, iy), rop);
    if (mono) result = result == colours::black ? colours::black : colours::white;
    image->setPixel(ix, iy, result);
}

void ImageSurface::write(int x, int y, Colour c, RasterOp rop) {
    write(target(), monochrome(), x, y, c, rop);
}

void ImageSurface::writeAll(const WindowRect& dest, const std::vector<Colour>& pixels,
                            RasterOp rop) {
    Image* image = target();
    const bool mono = monochrome();
    const int w = dest.width(), h = dest.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            write(image, mono, dest.left + x, dest.top + y,
                  pixels[static_cast<std::size_t>(y * w + x)], rop);
        }
    }
}

void ImageSurface::record(DrawOp op) {
    if (recording_) log_->push_back(std::move(op));
}

void ImageSurface::bitBlt(const WindowRect& dest, const DrawSurface& source, Point from,
                          RasterOp rop) {
    const auto* src = dynamic_cast<const ImageSurface*>(&source);
    if (src == nullptr) return;
    const int w = dest.width(), h = dest.height();
    // Read everything first: source and destination may be the same surface.
    std::vector<Colour> pixels(static_cast<std::size_t>(std::max(0, w) * std::max(0, h)));
    const Image* sourceImage = src->target();
    const bool fromMono = src->monochrome(), toMono = monochrome();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            pixels[static_cast<std::size_t>(y * w + x)] =
                convert(fromMono, toMono, src->bk_, src->read(sourceImage, from.x + x, from.y + y));
        }
    }
    writeAll(dest, pixels, rop);
    // Copies of run-time scratch bitmaps are the plumbing of other drawing
    // and are not recorded themselves; an off-screen buffer copied onto a
    // window brings what was drawn in it, where it lands.
    const CBitmap* b = src->selectedBitmap();
    if (b != nullptr && b->resourceId() == 0 && canvas_ != nullptr && src->canvas_ == nullptr) {
        for (DrawOp op : *src->log_) {
            op.destRect = op.destRect.translated(dest.left - from.x, dest.top - from.y);
            record(std::move(op));
        }
    }
    if (b != nullptr && b->resourceId() != 0) {
        DrawOp op;
        op.kind = DrawOp::Kind::Copy;
        op.sourceId = b->resourceId();
        op.sourceRect = {from.x, from.y, from.x + w, from.y + h};
        op.destRect = dest;
        op.rop = rop;
        record(std::move(op));
    }
}

void ImageSurface::stretchBlt(const WindowRect& dest, const DrawSurface& source,
                              const WindowRect& from, RasterOp rop) {
    const auto* src = dynamic_cast<const ImageSurface*>(&source);
    if (src == nullptr) return;
    const int w = dest.width(), h = dest.height();
    const int sw = from.width(), sh = from.height();
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
    std::vector<Colour> pixels(static_cast<std::size_t>(w * h));
    const Image* sourceImage = src->target();
    const bool fromMono = src->monochrome(), toMono = monochrome();
    auto sourcePixel = [&](int x, int y) {
        return convert(fromMono, toMono, src->bk_, src->read(sourceImage, x, y));
    };
    for (int y = 0; y < h; ++y) {
        const int y0 = y * sh / h;
        const int y1 = std::max(y0 + 1, (y + 1) * sh / h);
        for (int x = 0; x < w; ++x) {
            const int x0 = x * sw / w;
            const int x1 = std::max(x0 + 1, (x + 1) * sw / w);
            Colour c;
            if (stretchMode_ == StretchMode::Halftone) {
                // The average of the source pixels the destination pixel covers.
                long r = 0, g = 0, b = 0, n = 0;
                for (int sy = y0; sy < y1; ++sy) {
                    for (int sx = x0; sx < x1; ++sx) {
                        const Colour p = sourcePixel(from.left + sx, from.top + sy);
                        r += p.red();
                        g += p.green();
                        b += p.blue();
                        ++n;
                    }
                }
                c = Colour::fromRgb(static_cast<std::uint8_t>((r + n / 2) / n),
                                    static_cast<std::uint8_t>((g + n / 2) / n),
                                    static_cast<std::uint8_t>((b + n / 2) / n));
            } else {
                c = sourcePixel(from.left + x0, from.top + y0);
            }
            pixels[static_cast<std::size_t>(y * w + x)] = c;
        }
    }
    writeAll(dest, pixels, rop);
    if (const CBitmap* b = src->selectedBitmap(); b != nullptr && b->resourceId() != 0) {
        DrawOp op;
        op.kind = DrawOp::Kind::Stretch;
        op.sourceId = b->resourceId();
        op.sourceRect = from;
        op.destRect = dest;
        op.rop = rop;
        record(std::move(op));
    }
}

void ImageSurface::fillSolidRect(const WindowRect& rect, Colour colour) {
    Image* image = target();
    const bool mono = monochrome();
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x)
            write(image, mono, x, y, colour, RasterOp::Copy);
    }
    // Like the system's own, the fill leaves its colour as the background colour.
    bk_ = colour;
    DrawOp op;
    op.kind = DrawOp::Kind::Fill;
    op.destRect = rect;
    op.colour = colour;
    record(std::move(op));
}

Size ImageSurface::characterCell(const FontSpec& font) {
    const int h = font.height == 0 ? 16 : std::abs(font.height);
    const int w = font.width != 0 ? std::abs(font.width) : std::max(2, h / 2);
    return {w, h};
}

void ImageSurface::cellText(Point at, std::string_view text, const WindowRect* clip) {
    const Size cell = characterCell(font_);
    const int width = cell.width * static_cast<int>(text.size());
    const WindowRect whole{at.x, at.y, at.x + width, at.y + cell.height};
    auto put = [&](int x, int y, Colour c) {
        if (clip == nullptr || inside(*clip, x, y)) write(x, y, c, RasterOp::Copy);
    };
    if (bkMode_ == BkMode::Opaque) {
        for (int y = whole.top; y < whole.bottom; ++y) {
            for (int x = whole.left; x < whole.right; ++x) put(x, y, bk_);
        }
    }
    // Each character's block glyph, as large as its cell allows, in the
    // middle of the cell.
    const int scale = std::max(1, std::min((cell.width - 1) / paint::kBlockGlyphWidth,
                                           (cell.height - 2) / paint::kBlockGlyphHeight));
    const int dx = (cell.width - paint::kBlockGlyphWidth * scale + 1) / 2;
    const int dy = (cell.height - paint::kBlockGlyphHeight * scale) / 2;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int left = at.x + static_cast<int>(i) * cell.width + dx;
        for (int y = 0; y < paint::kBlockGlyphHeight * scale; ++y) {
            for (int x = 0; x < paint::kBlockGlyphWidth * scale; ++x) {
                if (paint::blockGlyphInk(text[i], x / scale, y / scale))
                    put(left + x, at.y + dy + y, text_);
            }
        }
    }
}

void ImageSurface::textOut(Point at, std::string_view text) {
    cellText(at, text, nullptr);
    const Size cell = characterCell(font_);
    DrawOp op;
    op.kind = DrawOp::Kind::Text;
    op.destRect = {at.x, at.y, at.x + cell.width * static_cast<int>(text.size()),
                   at.y + cell.height};
    op.colour = text_;
    op.text = std::string(text);
    op.font = font_;
    op.bkMode = bkMode_;
    record(std::move(op));
}

int ImageSurface::drawText(std::string_view text, const WindowRect& rect, unsigned format) {
    const Size cell = characterCell(font_);
    const int width = cell.width * static_cast<int>(text.size());
    Point at = rect.topLeft();
    if ((format & text_format::kCenter) != 0) at.x = rect.left + (rect.width() - width) / 2;
    if ((format & text_format::kRight) != 0) at.x = rect.right - width;
    if ((format & text_format::kVCenter) != 0 && (format & text_format::kSingleLine) != 0)
        at.y = rect.top + (rect.height() - cell.height) / 2;
    const bool clip = (format & text_format::kNoClip) == 0;
    cellText(at, text, clip ? &rect : nullptr);
    DrawOp op;
    op.kind = DrawOp::Kind::Text;
    op.destRect = rect;
    op.colour = text_;
    op.text = std::string(text);
    op.font = font_;
    op.bkMode = bkMode_;
    op.format = format;
    record(std::move(op));
    return cell.height;
}

void ImageSurface::drawIcon(Point at, int iconId) {
    const std::optional<Image> icon = ui::loadUiPicture(iconId);
    if (!icon) return;
    for (int y = 0; y < icon->height(); ++y) {
        for (int x = 0; x < icon->width(); ++x) {
            const Colour c = icon->pixel(x, y);
            if (c != colours::white) write(at.x + x, at.y + y, c, RasterOp::Copy);
        }
    }
    DrawOp op;
    op.kind = DrawOp::Kind::Icon;
    op.sourceId = iconId;
    op.sourceRect = {0, 0, icon->width(), icon->height()};
    op.destRect = {at.x, at.y, at.x + icon->width(), at.y + icon->height()};
    record(std::move(op));
}

void ImageSurface::drawTransparent(const WindowRect& dest, CBitmap& picture) {
    // The mask sequence's own copies are its plumbing: one record for the whole.
    recording_ = false;
    CSurfaceDC dc(this);
    drawMasked(dc, dest, picture);
    recording_ = true;
    const Size own = picture.size();
    DrawOp op;
    op.kind = own == dest.size() ? DrawOp::Kind::Transparent : DrawOp::Kind::TransparentStretched;
    op.sourceId = picture.resourceId();
    op.sourceRect = {0, 0, own.width, own.height};
    op.destRect = dest;
    record(std::move(op));
}

}  // namespace ardwyn
