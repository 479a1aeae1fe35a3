// The AVX2 flavour of the search loops. Only these functions are compiled
// for AVX2 (by attribute), so the rest of the program runs on any x86-64;
// the search calls them only after avx2Supported().

#include "imaging/match_kernels.h"

#ifdef ARDWYN_MATCH_AVX2
#include <immintrin.h>

#define ARDWYN_AVX2 __attribute__((target("avx2")))

namespace ardwyn::match_detail {

namespace {

// Bit per pixel of the eight at `p`: set when every channel lies in [lo, hi].
ARDWYN_AVX2 inline unsigned inRange8(const Colour* p, __m256i lo, __m256i hi) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i bad = _mm256_or_si256(_mm256_subs_epu8(v, hi), _mm256_subs_epu8(lo, v));
    const __m256i ok = _mm256_cmpeq_epi32(bad, _mm256_setzero_si256());
    return static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(ok)));
}

// inRange8 of the pixels at + i, as bits i to i + 7.
ARDWYN_AVX2 inline std::uint64_t inRangeBits(const Colour* at, int i, __m256i lo, __m256i hi) {
    return static_cast<std::uint64_t>(inRange8(at + i, lo, hi)) << i;
}

// Every one of the eight region pixels matches its template pixel under `tol`.
ARDWYN_AVX2 inline bool eightMatch(const Colour* region, const Colour* templ, __m256i tol) {
    const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(templ));
    return inRange8(region, _mm256_subs_epu8(t, tol), _mm256_adds_epu8(t, tol)) == 0xFF;
}

}  // namespace

ARDWYN_AVX2 void Avx2Kernel::rangeMasks(const Colour* pixels, std::ptrdiff_t stride, int rows,
                                        int n, ColourRange range, std::uint64_t* out) {
    const __m256i lo = _mm256_set1_epi32(static_cast<int>(range.lo));
    const __m256i hi = _mm256_set1_epi32(static_cast<int>(range.hi));
    for (int r = 0; r < rows; ++r, pixels += stride)
        for (int base = 0; base < n; base += 64) {
            const Colour* p = pixels + base;
            const int m = std::min(64, n - base);
            std::uint64_t mask = 0;
            int i = 0;
            for (; i + 8 <= m; i += 8)
                mask |= static_cast<std::uint64_t>(inRange8(p + i, lo, hi)) << i;
            for (; i < m; ++i) mask |= static_cast<std::uint64_t>(range.contains(p[i])) << i;
            *out++ = mask;
        }
}

// Each lane counts its pixels in range (as -1s), at most 2^31 per lane.
ARDWYN_AVX2 std::int64_t Avx2Kernel::countInRange(const Colour* p, std::int64_t n,
                                                  ColourRange range) {
    const __m256i lo = _mm256_set1_epi32(static_cast<int>(range.lo));
    const __m256i hi = _mm256_set1_epi32(static_cast<int>(range.hi));
    const __m256i zero = _mm256_setzero_si256();
    std::int64_t count = 0;
    std::int64_t i = 0;
    while (i + 8 <= n) {
        __m256i lanes = zero;
        const std::int64_t end = i + std::min<std::int64_t>((n - i) & ~std::int64_t{7}, 1 << 30);
        for (; i < end; i += 8) {
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
            const __m256i bad = _mm256_or_si256(_mm256_subs_epu8(v, hi), _mm256_subs_epu8(lo, v));
            lanes = _mm256_sub_epi32(lanes, _mm256_cmpeq_epi32(bad, zero));
        }
        // Unaligned: MinGW does not align the stack for 32-byte locals.
        std::uint32_t sums[8];
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(sums), lanes);
        for (std::uint32_t s : sums) count += s;
    }
    return count + Sse2Kernel::countInRange(p + i, n - i, range);
}

// Eight positions per test, only where `mask` has a bit; a last group that
// would reach past n is moved back to end at n, overlapping the one before.
ARDWYN_AVX2 std::uint64_t Avx2Kernel::narrow(const Colour* origin, std::ptrdiff_t stride,
                                             const Probe* probes, int count, int n,
                                             std::uint64_t mask) {
    if (n < 8) return Sse2Kernel::narrow(origin, stride, probes, count, n, mask);
    int k = 0;
    for (; k < count && needsNarrowing(mask); ++k) {
        const Colour* at = origin + probes[k].y * stride + probes[k].x;
        const __m256i lo = _mm256_set1_epi32(static_cast<int>(probes[k].range.lo));
        const __m256i hi = _mm256_set1_epi32(static_cast<int>(probes[k].range.hi));
        std::uint64_t pass = 0;
        std::uint64_t groups = occupiedGroups<8>(mask);
        if (moreBitsThan<kSparseGroups>(groups)) {
            int i = 0;
            for (; i + 8 <= n; i += 8) pass |= inRangeBits(at, i, lo, hi);
            if (i < n) pass |= inRangeBits(at, n - 8, lo, hi);
        } else {
            for (; groups != 0; groups &= groups - 1)
                pass |= inRangeBits(at, std::min(std::countr_zero(groups) & ~7, n - 8), lo, hi);
        }
        mask &= pass;
    }
    return PortableKernel::narrow(origin, stride, probes + k, count - k, n, mask);
}

// Tolerance in bytes 0-2; byte 3 gets the full range so that it never fails.
ARDWYN_AVX2 inline __m256i toleranceVector(int tolerance) {
    return _mm256_set1_epi32(
        static_cast<int>(0xFF000000u | static_cast<std::uint32_t>(tolerance) * 0x010101u));
}

// n >= 8.
ARDWYN_AVX2 inline bool rowMatches8(const Colour* region, const Colour* templ, int n, __m256i tol) {
    int i = 0;
    for (; i + 8 <= n; i += 8)
        if (!eightMatch(region + i, templ + i, tol)) return false;
    // The last eight pixels again, overlapping what was already checked.
    return i == n || eightMatch(region + n - 8, templ + n - 8, tol);
}

ARDWYN_AVX2 bool Avx2Kernel::rowMatches(const Colour* region, const Colour* templ, int n,
                                        int tolerance) {
    return n < 8 ? Sse2Kernel::rowMatches(region, templ, n, tolerance)
                 : rowMatches8(region, templ, n, toleranceVector(tolerance));
}

ARDWYN_AVX2 bool Avx2Kernel::blockMatches(const Colour* region, std::ptrdiff_t stride,
                                          const Colour* templ, int w, int h, int tolerance) {
    if (w < 8) return Sse2Kernel::blockMatches(region, stride, templ, w, h, tolerance);
    const __m256i tol = toleranceVector(tolerance);
    for (int y = 0; y < h; ++y, region += stride, templ += w)
        if (!rowMatches8(region, templ, w, tol)) return false;
    return true;
}

bool avx2Supported() {
    static const bool supported = __builtin_cpu_supports("avx2");
    return supported;
}

}  // namespace ardwyn::match_detail

#endif
