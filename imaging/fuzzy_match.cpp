#include "imaging/fuzzy_match.h"

#include <algorithm>

#include "base/colour.h"
#include "imaging/match_kernels.h"
#include "imaging/primitives.h"

#ifdef ARDWYN_MATCH_AVX2
#include <immintrin.h>
#define ARDWYN_AVX2 __attribute__((target("avx2")))
#endif

namespace ardwyn {

namespace {

// Above this many template pixels the 32-bit lane counters of the vector
// kernels could overflow; such a template is far beyond any screen picture,
// and the plain loops handle it.
constexpr std::int64_t kMaxVectorPixels = std::int64_t{1} << 30;

// The w x h template against the region block at `r` (rows `stride` pixels
// apart): whether at most `budget` pixels mismatch under `tol` (0..255).
bool withinPortable(const Colour* r, std::ptrdiff_t stride, const Colour* t, int w, int h, int tol,
                    std::int64_t budget) {
    std::int64_t misses = 0;
    for (int y = 0; y < h; ++y, r += stride, t += w) {
        for (int x = 0; x < w; ++x) misses += matches(r[x], t[x], tol) ? 0 : 1;
        if (misses > budget) return false;
    }
    return true;
}

#ifdef ARDWYN_MATCH_SSE2
// All-ones lanes where the region pixel matches the template pixel.
inline __m128i match4(const Colour* r, const Colour* t, __m128i tol) {
    using match_detail::Sse2Kernel;
    const __m128i tv = Sse2Kernel::load4(t);
    const __m128i bad =
        Sse2Kernel::outside(Sse2Kernel::load4(r), _mm_subs_epu8(tv, tol), _mm_adds_epu8(tv, tol));
    return _mm_cmpeq_epi32(bad, _mm_setzero_si128());
}

inline std::int64_t laneSum(__m128i v) {
    v = _mm_add_epi32(v, _mm_shuffle_epi32(v, 0x4E));
    v = _mm_add_epi32(v, _mm_shuffle_epi32(v, 0xB1));
    return _mm_cvtsi128_si32(v);
}

// As withinPortable for w >= 4. Matches are counted per lane (each match
// lane is -1, subtracted); a row whose width is not a multiple of four ends
// with the last four pixels again, the lanes already counted masked off.
bool withinSse2(const Colour* r, std::ptrdiff_t stride, const Colour* t, int w, int h, __m128i tol,
                std::int64_t budget) {
    const int full = w & ~3;
    const int rem = w & 3;
    const __m128i keep = _mm_set_epi32(-1, rem >= 2 ? -1 : 0, rem >= 3 ? -1 : 0, 0);
    __m128i matched = _mm_setzero_si128();
    std::int64_t seen = 0;
    for (int y = 0; y < h; ++y, r += stride, t += w) {
        for (int x = 0; x < full; x += 4)
            matched = _mm_sub_epi32(matched, match4(r + x, t + x, tol));
        if (rem != 0)
            matched =
                _mm_sub_epi32(matched, _mm_and_si128(match4(r + w - 4, t + w - 4, tol), keep));
        seen += w;
        if (seen - laneSum(matched) > budget) return false;
    }
    return true;
}
#endif

#ifdef ARDWYN_MATCH_AVX2
ARDWYN_AVX2 inline __m256i match8(const Colour* r, const Colour* t, __m256i tol) {
    const __m256i tv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t));
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r));
    const __m256i bad = _mm256_or_si256(_mm256_subs_epu8(v, _mm256_adds_epu8(tv, tol)),
                                        _mm256_subs_epu8(_mm256_subs_epu8(tv, tol), v));
    return _mm256_cmpeq_epi32(bad, _mm256_setzero_si256());
}

// As withinSse2 with eight lanes, for w >= 8; `keep` marks the lanes of the
// overlapping last eight pixels of a row that are new.
ARDWYN_AVX2 inline bool withinAvx2(const Colour* r, std::ptrdiff_t stride, const Colour* t, int w,
                                   int h, __m256i tol, __m256i keep, std::int64_t budget) {
    const int full = w & ~7;
    const bool tail = (w & 7) != 0;
    __m256i matched = _mm256_setzero_si256();
    std::int64_t seen = 0;
    for (int y = 0; y < h; ++y, r += stride, t += w) {
        for (int x = 0; x < full; x += 8)
            matched = _mm256_sub_epi32(matched, match8(r + x, t + x, tol));
        if (tail)
            matched = _mm256_sub_epi32(matched,
                                       _mm256_and_si256(match8(r + w - 8, t + w - 8, tol), keep));
        seen += w;
        __m128i s =
            _mm_add_epi32(_mm256_castsi256_si128(matched), _mm256_extracti128_si256(matched, 1));
        s = _mm_add_epi32(s, _mm_shuffle_epi32(s, 0x4E));
        s = _mm_add_epi32(s, _mm_shuffle_epi32(s, 0xB1));
        if (seen - _mm_cvtsi128_si32(s) > budget) return false;
    }
    return true;
}

// The whole scan in one AVX2 function, so that the position test inlines.
ARDWYN_AVX2 bool scanAvx2(const ImageView& region, const Image& templ, int tolerance,
                          std::int64_t budget, Point& centre) {
    const std::int32_t bw = templ.width(), bh = templ.height();
    const __m256i tol = _mm256_set1_epi32(
        static_cast<int>(0xFF000000u | static_cast<std::uint32_t>(tolerance) * 0x010101u));
    const __m256i lane = _mm256_set_epi32(7, 6, 5, 4, 3, 2, 1, 0);
    const __m256i keep = _mm256_cmpgt_epi32(lane, _mm256_set1_epi32(7 - (bw & 7)));
    const std::ptrdiff_t stride = region.stride();
    const Colour* t = templ.scanline(0);
    for (std::int32_t oy = 0; oy <= region.height() - bh; ++oy) {
        const Colour* row = region.scanline(oy);
        for (std::int32_t ox = 0; ox <= region.width() - bw; ++ox) {
            if (withinAvx2(row + ox, stride, t, bw, bh, tol, keep, budget)) {
                centre = {ox + bw / 2, oy + bh / 2};
                return true;
            }
        }
    }
    return false;
}
#endif

// First position in row-major order passing `within`; writes its centre.
template <class Within>
bool scan(const ImageView& region, const Image& templ, Point& centre, Within within) {
    const std::int32_t bw = templ.width(), bh = templ.height();
    for (std::int32_t oy = 0; oy <= region.height() - bh; ++oy) {
        const Colour* row = region.scanline(oy);
        for (std::int32_t ox = 0; ox <= region.width() - bw; ++ox) {
            if (within(row + ox)) {
                centre = {ox + bw / 2, oy + bh / 2};
                return true;
            }
        }
    }
    return false;
}

}  // namespace

std::int64_t fuzzyMismatchBudget(bool exact, int percent, std::int64_t pixels) {
    if (exact) return 0;
    const float budget = static_cast<float>(percent) / 100.0f * static_cast<float>(pixels);
    if (budget >= static_cast<float>(pixels)) return pixels;
    if (budget <= -1.0f) return -1;
    return static_cast<std::int64_t>(budget);
}

bool matchTemplateFuzzyReference(const Image& region, const Image& templ, int tolerance,
                                 int percent, Point& centre) {
    const std::int32_t aw = region.width(), ah = region.height();
    const std::int32_t bw = templ.width(), bh = templ.height();
    if (bw > aw || bh > ah || bw <= 0 || bh <= 0) return false;
    const bool exact = region.isPalettised();
    const int tol = exact ? 0 : tolerance;
    const std::int64_t budget = fuzzyMismatchBudget(exact, percent, std::int64_t{bw} * bh);
    for (std::int32_t oy = 0; oy <= ah - bh; ++oy) {
        for (std::int32_t ox = 0; ox <= aw - bw; ++ox) {
            std::int64_t misses = 0;
            for (std::int32_t y = 0; y < bh && misses <= budget; ++y) {
                const Colour* r = region.scanline(oy + y) + ox;
                const Colour* t = templ.scanline(y);
                for (std::int32_t x = 0; x < bw; ++x) {
                    if (!matches(r[x], t[x], tol) && ++misses > budget) break;
                }
            }
            if (misses <= budget) {
                centre = {ox + bw / 2, oy + bh / 2};
                return true;
            }
        }
    }
    return false;
}

bool matchTemplateFuzzyFast(const ImageView& region, const Image& templ, int tolerance, int percent,
                            Point& centre, MatchKernel kernel) {
    const std::int32_t bw = templ.width(), bh = templ.height();
    if (bw > region.width() || bh > region.height() || bw <= 0 || bh <= 0) return false;
    const bool exact = region.isPalettised();
    const std::int64_t pixels = std::int64_t{bw} * bh;
    const std::int64_t budget = fuzzyMismatchBudget(exact, percent, pixels);
    // No count can exceed `pixels`: the first position passes.
    if (budget >= pixels) {
        centre = {bw / 2, bh / 2};
        return true;
    }
    if (budget < 0) return false;
    const int tol0 = exact ? 0 : tolerance;
    // A negative tolerance fails every pixel, so every count is `pixels`.
    if (tol0 < 0) return false;
    // Channels differ by at most 255, so larger tolerances all mean 255.
    const int tol = std::min(tol0, 255);
    const std::ptrdiff_t stride = region.stride();
    const Colour* t = templ.scanline(0);
    const bool vectors = pixels <= kMaxVectorPixels;
#ifdef ARDWYN_MATCH_AVX2
    if (vectors && bw >= 8 && (kernel == MatchKernel::best || kernel == MatchKernel::avx2) &&
        match_detail::avx2Supported())
        return scanAvx2(region, templ, tol, budget, centre);
#endif
#ifdef ARDWYN_MATCH_SSE2
    if (vectors && bw >= 4 && kernel != MatchKernel::portable) {
        const __m128i tolv = match_detail::Sse2Kernel::toleranceVector(tol);
        return scan(region, templ, centre, [&](const Colour* r) {
            return withinSse2(r, stride, t, bw, bh, tolv, budget);
        });
    }
#endif
    (void)kernel;
    (void)vectors;
    return scan(region, templ, centre,
                [&](const Colour* r) { return withinPortable(r, stride, t, bw, bh, tol, budget); });
}

}  // namespace ardwyn
