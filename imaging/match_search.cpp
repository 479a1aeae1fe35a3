#include "imaging/match_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>

#include "imaging/match_kernels.h"

namespace ardwyn {

namespace {

using match_detail::ColourRange;

constexpr int kMaxCandidates = 12;  // template pixels considered as probes
constexpr int kMaxProbes = 8;       // probes actually used
constexpr int kMaxSamples = 16;     // sample stretches of up to 64 positions
// Searches with fewer positions than this choose among fewer probes, so that
// choosing stays cheap next to searching.
constexpr std::int64_t kSmallSearch = 8192;
// Positions whose first probe is tested in one kernel call (fixed stack buffer).
constexpr int kRowWords = 16;

using match_detail::Probe;

struct ProbeSet {
    std::array<Probe, kMaxCandidates> probes;
    int size = 0;
};

struct Effort {
    int grid;        // template pixels are taken from a grid x grid lattice
    int candidates;  // at most this many are considered
    int distinct;    // of which at most this many for their distinct colours
    int probes;      // and this many are used
};

Effort effortFor(std::int64_t positions) {
    return positions < kSmallSearch ? Effort{4, 5, 4, 4}
                                    : Effort{8, kMaxCandidates, kMaxProbes, kMaxProbes};
}

// Template pixels on the grid, distinct colours first (two pixels that one
// region pixel could both match would filter the same positions), then other
// grid pixels, spread out, to make up the number.
ProbeSet pickCandidates(const Image& templ, int tolerance, const Effort& effort) {
    const std::int32_t bw = templ.width(), bh = templ.height();
    const int gx = static_cast<int>(std::min<std::int32_t>(bw, effort.grid));
    const int gy = static_cast<int>(std::min<std::int32_t>(bh, effort.grid));
    // Cell centres along each axis.
    std::array<std::int32_t, 8> xs{}, ys{};
    for (int i = 0; i < gx; ++i)
        xs[static_cast<std::size_t>(i)] =
            static_cast<std::int32_t>((2 * std::int64_t{i} + 1) * bw / (2 * gx));
    for (int i = 0; i < gy; ++i)
        ys[static_cast<std::size_t>(i)] =
            static_cast<std::int32_t>((2 * std::int64_t{i} + 1) * bh / (2 * gy));
    auto gridPoint = [&](int i) {
        return Point{xs[static_cast<std::size_t>(i % gx)], ys[static_cast<std::size_t>(i / gx)]};
    };
    ProbeSet set;
    std::array<bool, 64> taken{};
    const int cells = gx * gy;
    for (int cy = 0, i = 0; cy < gy && set.size < effort.distinct; ++cy) {
        for (int cx = 0; cx < gx && set.size < effort.distinct; ++cx, ++i) {
            const Point p{xs[static_cast<std::size_t>(cx)], ys[static_cast<std::size_t>(cy)]};
            const Colour c = templ.pixel(p.x, p.y);
            bool seen = false;
            for (int k = 0; k < set.size && !seen; ++k) seen = set.probes[k].range.contains(c);
            if (seen) continue;
            set.probes[set.size++] = {p.x, p.y, ColourRange::around(c, tolerance)};
            taken[static_cast<std::size_t>(i)] = true;
        }
    }
    const int wanted = std::min(effort.candidates - set.size, cells - set.size);
    for (int j = 0, i = 0; j < wanted; ++j) {
        i = std::max(i, j * cells / wanted);
        while (i < cells && taken[static_cast<std::size_t>(i)]) ++i;
        if (i >= cells) break;
        const Point p = gridPoint(i);
        set.probes[set.size++] = {p.x, p.y, ColourRange::around(templ.pixel(p.x, p.y), tolerance)};
        taken[static_cast<std::size_t>(i)] = true;
    }
    return set;
}

// Orders the candidates so that each one rules out the most of what the ones
// before it let through, judged on stretches of positions spread over the
// search, and keeps the first `keep`. Greedy on joint outcomes rather than on
// each pixel's own rarity: on text, pixels of the same colour pass at the same
// places and add little to each other.
template <class Kernel>
void orderProbes(ProbeSet& set, const ImageView& region, std::int32_t nx, std::int32_t ny,
                 int keep) {
    const std::int64_t positions = static_cast<std::int64_t>(nx) * ny;
    const int span = static_cast<int>(std::min<std::int32_t>(nx, 64));
    const int samples = static_cast<int>(std::clamp<std::int64_t>(
        positions / 16 / span, 1, std::min<std::int64_t>(kMaxSamples, ny)));
    std::array<std::array<std::uint64_t, kMaxSamples>, kMaxCandidates> pass;
    for (int s = 0; s < samples; ++s) {
        const auto oy = static_cast<std::int32_t>((2 * static_cast<std::int64_t>(s) + 1) * ny /
                                                  (2 * static_cast<std::int64_t>(samples)));
        const auto ox = static_cast<std::int32_t>((static_cast<std::int64_t>(s) * 97) %
                                                  (static_cast<std::int64_t>(nx) - span + 1));
        for (int k = 0; k < set.size; ++k) {
            const Probe& p = set.probes[k];
            Kernel::rangeMasks(region.scanline(oy + p.y) + ox + p.x, 0, 1, span, p.range,
                               &pass[k][s]);
        }
    }
    std::array<std::uint64_t, kMaxSamples> alive;
    alive.fill(span == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << span) - 1);
    ProbeSet ordered;
    std::array<bool, kMaxCandidates> used{};
    while (ordered.size < std::min(set.size, keep)) {
        int best = -1;
        int bestLeft = std::numeric_limits<int>::max();
        for (int k = 0; k < set.size; ++k) {
            if (used[k]) continue;
            const int left = Kernel::commonBits(alive.data(), pass[k].data(), samples);
            if (left < bestLeft) best = k, bestLeft = left;
        }
        used[best] = true;
        ordered.probes[ordered.size++] = set.probes[best];
        for (int s = 0; s < samples; ++s) alive[s] &= pass[best][s];
        // Once nothing in the sample survives, judge the rest on their own.
        if (bestLeft == 0) alive.fill(~std::uint64_t{0});
    }
    set = ordered;
}

template <class Kernel>
bool fullMatch(const ImageView& region, const Image& templ, std::int32_t ox, std::int32_t oy,
               int tolerance) {
    return Kernel::blockMatches(region.scanline(oy) + ox, region.stride(), templ.scanline(0),
                                templ.width(), templ.height(), tolerance);
}

template <class Kernel>
bool search(const ImageView& region, const Image& templ, int tolerance, Point& centre) {
    const std::int32_t aw = region.width(), ah = region.height();
    const std::int32_t bw = templ.width(), bh = templ.height();
    if (bw <= 0 || bh <= 0 || bw > aw || bh > ah) return false;
    if (region.isPalettised()) tolerance = 0;
    // No pixel matches anything under a negative tolerance; 255 already admits every value.
    if (tolerance < 0) return false;
    tolerance = std::min(tolerance, 255);

    const std::int32_t nx = aw - bw + 1, ny = ah - bh + 1;
    const Effort effort = effortFor(static_cast<std::int64_t>(nx) * ny);
    ProbeSet probes = pickCandidates(templ, tolerance, effort);
    orderProbes<Kernel>(probes, region, nx, ny, effort.probes);
    const Probe& first = probes.probes[0];

    // The first probe is tested over whole rows of positions, several rows
    // per kernel call when they are short. Rows wider than the buffer go in
    // stretches, one row per call, so row-major order holds either way.
    const int stretchMax = static_cast<int>(std::min<std::int32_t>(nx, kRowWords * 64));
    const int wordsPerRow = (stretchMax + 63) / 64;
    const int rowsPerCall = kRowWords / wordsPerRow;
    std::array<std::uint64_t, kRowWords> words;
    for (std::int32_t oy0 = 0; oy0 < ny; oy0 += rowsPerCall) {
        const int rows = static_cast<int>(std::min<std::int32_t>(rowsPerCall, ny - oy0));
        for (std::int32_t start = 0; start < nx; start += stretchMax) {
            const int stretch = static_cast<int>(std::min<std::int32_t>(stretchMax, nx - start));
            const int wordsUsed = (stretch + 63) / 64;
            Kernel::rangeMasks(region.scanline(oy0 + first.y) + first.x + start, region.stride(),
                               rows, stretch, first.range, words.data());
            for (int r = 0; r < rows; ++r) {
                const std::int32_t oy = oy0 + r;
                for (int w = 0; w < wordsUsed; ++w) {
                    std::uint64_t mask = words[static_cast<std::size_t>(r * wordsUsed + w)];
                    const std::int32_t c = start + w * 64;
                    const int n = std::min(64, stretch - w * 64);
                    if (mask != 0)
                        mask = Kernel::narrow(region.scanline(oy) + c, region.stride(),
                                              probes.probes.data() + 1, probes.size - 1, n, mask);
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
        }
    }
    return false;
}

}  // namespace

bool matchKernelAvailable(MatchKernel kernel) {
    switch (kernel) {
        case MatchKernel::portable:
        case MatchKernel::best:
            return true;
        case MatchKernel::sse2:
#ifdef ARDWYN_MATCH_SSE2
            return true;
#else
            return false;
#endif
        case MatchKernel::avx2:
#ifdef ARDWYN_MATCH_AVX2
            return match_detail::avx2Supported();
#else
            return false;
#endif
    }
    return false;
}

bool matchTemplateFast(const ImageView& region, const Image& templ, int tolerance, Point& centre,
                       MatchKernel kernel) {
    using namespace match_detail;
#ifdef ARDWYN_MATCH_AVX2
    if ((kernel == MatchKernel::best || kernel == MatchKernel::avx2) && avx2Supported())
        return search<Avx2Kernel>(region, templ, tolerance, centre);
#endif
#ifdef ARDWYN_MATCH_SSE2
    if (kernel != MatchKernel::portable)
        return search<Sse2Kernel>(region, templ, tolerance, centre);
#endif
    (void)kernel;
    return search<PortableKernel>(region, templ, tolerance, centre);
}

}  // namespace ardwyn
