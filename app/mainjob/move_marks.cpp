#include "app/mainjob/move_marks.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace ardwyn {

namespace {

// The frames sit this far outside a label box, the arrow stops farther out.
constexpr int kFrameGap = 2;
constexpr int kFrameWidth = 2;
constexpr int kArrowGap = 7;
constexpr double kHeadLength = 10.0;
constexpr double kHeadHalfWidth = 6.0;

Rect grown(const Rect& r, int by) {
    return Rect{r.left - by, r.top - by, r.right + by, r.bottom + by};
}

bool inside(const Rect& r, double x, double y) {
    return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

void frame(Image& page, const Rect& box, Colour ink) {
    for (int w = 0; w < kFrameWidth; ++w) {
        const Rect r = grown(box, kFrameGap + 1 + w);
        for (int x = r.left; x <= r.right; ++x) {
            page.setPixelClipped(x, r.top, ink);
            page.setPixelClipped(x, r.bottom, ink);
        }
        for (int y = r.top; y <= r.bottom; ++y) {
            page.setPixelClipped(r.left, y, ink);
            page.setPixelClipped(r.right, y, ink);
        }
    }
}

void disc(Image& page, double cx, double cy, double radius, Colour ink) {
    const int r = static_cast<int>(std::ceil(radius));
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            if (dx * dx + dy * dy <= radius * radius) {
                page.setPixelClipped(static_cast<int>(std::lround(cx)) + dx,
                                     static_cast<int>(std::lround(cy)) + dy, ink);
            }
        }
    }
}

void segment(Image& page, double x0, double y0, double x1, double y1, double radius, Colour ink) {
    const double length = std::hypot(x1 - x0, y1 - y0);
    const int steps = std::max(1, static_cast<int>(length * 2));
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        disc(page, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, radius, ink);
    }
}

// The triangle with its tip at (tx, ty) pointing along (ux, uy), grown by `grow`.
void head(Image& page, double tx, double ty, double ux, double uy, double grow, Colour ink) {
    const double bx = tx - ux * kHeadLength;
    const double by = ty - uy * kHeadLength;
    const double px = -uy;
    const double py = ux;
    const double corners[3][2] = {{tx + ux * grow, ty + uy * grow},
                                  {bx + px * (kHeadHalfWidth + grow) - ux * grow,
                                   by + py * (kHeadHalfWidth + grow) - uy * grow},
                                  {bx - px * (kHeadHalfWidth + grow) - ux * grow,
                                   by - py * (kHeadHalfWidth + grow) - uy * grow}};
    const int left =
        static_cast<int>(std::floor(std::min({corners[0][0], corners[1][0], corners[2][0]})));
    const int right =
        static_cast<int>(std::ceil(std::max({corners[0][0], corners[1][0], corners[2][0]})));
    const int top =
        static_cast<int>(std::floor(std::min({corners[0][1], corners[1][1], corners[2][1]})));
    const int bottom =
        static_cast<int>(std::ceil(std::max({corners[0][1], corners[1][1], corners[2][1]})));
    auto side = [&](int a, int b, double x, double y) {
        return (corners[b][0] - corners[a][0]) * (y - corners[a][1]) -
               (corners[b][1] - corners[a][1]) * (x - corners[a][0]);
    };
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const double s0 = side(0, 1, x, y);
            const double s1 = side(1, 2, x, y);
            const double s2 = side(2, 0, x, y);
            if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0))
                page.setPixelClipped(x, y, ink);
        }
    }
}

}  // namespace

void markMove(Image& page, const Rect& from, const Rect& to) {
    frame(page, from, kMoveFromInk);
    frame(page, to, kMoveToInk);
    // The arrow bows out to one side on its way between the labels' centres:
    // a territory is attacked from next door, and a straight arrow between
    // two close labels would have no room left once it keeps off both.
    const double x0 = (from.left + from.right) / 2.0;
    const double y0 = (from.top + from.bottom) / 2.0;
    const double x1 = (to.left + to.right) / 2.0;
    const double y1 = (to.top + to.bottom) / 2.0;
    const double length = std::hypot(x1 - x0, y1 - y0);
    if (length < 1.0) return;
    const double bow = std::max(28.0, 0.5 * length);
    const double cx = (x0 + x1) / 2 - (y1 - y0) / length * bow;
    const double cy = (y0 + y1) / 2 + (x1 - x0) / length * bow;
    auto at = [&](double t, double& x, double& y) {
        const double a = (1 - t) * (1 - t);
        const double b = 2 * (1 - t) * t;
        const double c = t * t;
        x = a * x0 + b * cx + c * x1;
        y = a * y0 + b * cy + c * y1;
    };
    const Rect keepFrom = grown(from, kArrowGap);
    const Rect keepTo = grown(to, kArrowGap);
    // Points of the curve from where it leaves the space round the first
    // label to where it reaches the space round the second.
    std::vector<std::pair<double, double>> path;
    const int steps = static_cast<int>(length * 4) + 64;
    for (int i = 0; i <= steps; ++i) {
        double x = 0;
        double y = 0;
        at(static_cast<double>(i) / steps, x, y);
        if (inside(keepTo, x, y)) break;
        if (inside(keepFrom, x, y)) {
            path.clear();
            continue;
        }
        path.emplace_back(x, y);
    }
    // Labels that touch leave no room for an arrow: the frames tell them apart.
    if (path.size() < 2) return;
    const auto [tx, ty] = path.back();
    // The head points along the curve's last stretch; the shaft stops at its base.
    double shaft = 0;
    std::size_t base = path.size() - 1;
    while (base > 0 && shaft < kHeadLength) {
        shaft += std::hypot(path[base].first - path[base - 1].first,
                            path[base].second - path[base - 1].second);
        --base;
    }
    const double dx = tx - path[base].first;
    const double dy = ty - path[base].second;
    const double d = std::hypot(dx, dy);
    if (d < 1.0) return;
    const double ux = dx / d;
    const double uy = dy / d;
    // A dark edge under a light core shows on every part of the map; the
    // head takes the attacked label's colour.
    for (const auto& [radius, ink] : {std::pair{2.5, kArrowEdge}, std::pair{1.2, kArrowInk}}) {
        for (std::size_t k = 1; k <= base; ++k) {
            segment(page, path[k - 1].first, path[k - 1].second, path[k].first, path[k].second,
                    radius, ink);
        }
    }
    head(page, tx, ty, ux, uy, 1.5, kArrowEdge);
    head(page, tx, ty, ux, uy, 0.0, kMoveToInk);
}

}  // namespace ardwyn
