#include "imaging/match_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "imaging/match_kernels.h"

namespace ardwyn {

namespace {

using match_detail::ColourRange;

constexpr int kChunk = 64;          // positions tested per probe call (one mask bit each)
constexpr int kMaxCandidates = 12;  // template pixels considered as probes
constexpr int kMaxProbes = 8;       // probes actually used, rarest first
// Below this many surviving positions in a chunk, checking them one by one
// is cheaper than another probe over the whole chunk.
constexpr int kVerifyDirectly = 2;

struct Probe {
    std::int32_t x = 0;
    std::int32_t y = 0;
    ColourRange range;
    int hits = 0;  // matches in the region sample
};

struct ProbeSet {
    std::array<Probe, kMaxCandidates> probes;
    int size = 0;
};

// Template pixels on an up-to-8x8 grid, distinct colours first (two pixels
// that one region pixel could both match would filter the same positions),
// then other grid pixels to make up the number.
ProbeSet pickCandidates(const Image& templ, int tolerance) {
    const std::int32_t bw = templ.width(), bh = templ.height();
    const std::int32_t gx = std::min<std::int32_t>(bw, 8), gy = std::min<std::int32_t>(bh, 8);
    ProbeSet set;
    std::array<bool, 64> taken{};
    auto gridPoint = [&](int i) {
        const std::int32_t cx = i % gx, cy = i / gx;
        return Point{
            static_cast<std::int32_t>((2 * static_cast<std::int64_t>(cx) + 1) * bw / (2 * gx)),
            static_cast<std::int32_t>((2 * static_cast<std::int64_t>(cy) + 1) * bh / (2 * gy))};
    };
    const int cells = gx * gy;
    for (int i = 0; i < cells && set.size < kMaxProbes; ++i) {
        const Point p = gridPoint(i);
        const Colour c = templ.pixel(p.x, p.y);
        bool seen = false;
        for (int k = 0; k < set.size && !seen; ++k) seen = set.probes[k].range.contains(c);
        if (seen) continue;
        set.probes[set.size++] = {p.x, p.y, ColourRange::around(c, tolerance), 0};
        taken[i] = true;
    }
    // Spread the make-up pixels over the grid rather than taking its top rows.
    const int spare = cells - set.size;
    const int wanted = std::min(kMaxCandidates - set.size, spare);
    for (int j = 0, i = 0; j < wanted; ++j) {
        int target = static_cast<int>((static_cast<std::int64_t>(j) * cells) / wanted);
        i = std::max(i, target);
        while (i < cells && taken[i]) ++i;
        if (i >= cells) break;
        const Point p = gridPoint(i);
        set.probes[set.size++] = {p.x, p.y, ColourRange::around(templ.pixel(p.x, p.y), tolerance),
                                  0};
        taken[i] = true;
    }
    return set;
}

// Counts each candidate's matches over short segments spread across the
// region and orders the candidates rarest first. The sample grows with the
// number of positions so that it stays a small share of the search.
template <class Kernel>
void rankByRarity(ProbeSet& set, const Image& region, std::int64_t positions) {
    const std::int32_t aw = region.width(), ah = region.height();
    const std::int64_t budget = std::clamp<std::int64_t>(positions / 16, 32, 1024);
    const std::int32_t segment = std::min<std::int32_t>(aw, 32);
    const std::int32_t segments =
        static_cast<std::int32_t>(std::max<std::int64_t>(1, budget / segment));
    const std::int32_t xSpan = aw - segment + 1;
    for (std::int32_t s = 0; s < segments; ++s) {
        const auto y = static_cast<std::int32_t>((2 * static_cast<std::int64_t>(s) + 1) * ah /
                                                 (2 * static_cast<std::int64_t>(segments)));
        const std::int32_t x =
            static_cast<std::int32_t>((static_cast<std::int64_t>(s) * 97) % xSpan);
        const Colour* row = region.scanline(y) + x;
        for (int k = 0; k < set.size; ++k)
            set.probes[k].hits += Kernel::countInRange(row, segment, set.probes[k].range);
    }
    std::stable_sort(set.probes.begin(), set.probes.begin() + set.size,
                     [](const Probe& a, const Probe& b) { return a.hits < b.hits; });
    set.size = std::min(set.size, kMaxProbes);
}

template <class Kernel>
bool fullMatch(const Image& region, const Image& templ, std::int32_t ox, std::int32_t oy,
               int tolerance) {
    const std::int32_t bw = templ.width();
    for (std::int32_t y = 0; y < templ.height(); ++y)
        if (!Kernel::rowMatches(region.scanline(oy + y) + ox, templ.scanline(y), bw, tolerance))
            return false;
    return true;
}

template <class Kernel>
bool search(const Image& region, const Image& templ, int tolerance, Point& centre) {
    const std::int32_t aw = region.width(), ah = region.height();
    const std::int32_t bw = templ.width(), bh = templ.height();
    if (bw <= 0 || bh <= 0 || bw > aw || bh > ah) return false;
    if (region.isPalettised()) tolerance = 0;
    // No pixel matches anything under a negative tolerance; 255 already admits every value.
    if (tolerance < 0) return false;
    tolerance = std::min(tolerance, 255);

    const std::int32_t nx = aw - bw + 1, ny = ah - bh + 1;
    ProbeSet probes = pickCandidates(templ, tolerance);
    rankByRarity<Kernel>(probes, region, static_cast<std::int64_t>(nx) * ny);
    const Probe& first = probes.probes[0];

    for (std::int32_t oy = 0; oy < ny; ++oy) {
        const Colour* firstRow = region.scanline(oy + first.y) + first.x;
        for (std::int32_t c = 0; c < nx; c += kChunk) {
            const int n = static_cast<int>(std::min<std::int32_t>(kChunk, nx - c));
            std::uint64_t mask = Kernel::rangeMask(firstRow + c, n, first.range);
            for (int k = 1; k < probes.size && std::popcount(mask) > kVerifyDirectly; ++k) {
                const Probe& p = probes.probes[k];
                mask &= Kernel::rangeMask(region.scanline(oy + p.y) + p.x + c, n, p.range);
            }
            // Lowest bit first keeps the row-major order.
            for (; mask != 0; mask &= mask - 1) {
                const std::int32_t ox = c + std::countr_zero(mask);
                if (fullMatch<Kernel>(region, templ, ox, oy, tolerance)) {
                    centre = {ox + bw / 2, oy + bh / 2};
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace

bool simdMatchKernelAvailable() {
#ifdef ARDWYN_MATCH_SSE2
    return true;
#else
    return false;
#endif
}

bool matchTemplateFast(const Image& region, const Image& templ, int tolerance, Point& centre,
                       MatchKernel kernel) {
#ifdef ARDWYN_MATCH_SSE2
    if (kernel == MatchKernel::simd)
        return search<match_detail::Sse2Kernel>(region, templ, tolerance, centre);
#else
    (void)kernel;
#endif
    return search<match_detail::PortableKernel>(region, templ, tolerance, centre);
}

}  // namespace ardwyn
