// The AVX2 flavour of the search loops. Only these functions are compiled
// for AVX2 (by attribute), so the rest of the program runs on any x86-64;
// the search calls them only after avx2Supported().

#include "imaging/match_kernels.h"

#ifdef ARDWYN_MATCH_AVX2
#include <immintrin.h>

// Population counts and trailing-zero counts are single instructions on every
// processor with AVX2 that avx2Supported() accepts.
#define ARDWYN_AVX2 __attribute__((target("avx2,popcnt,bmi")))

namespace ardwyn::match_detail {

namespace {

// A colour range as the vector tests use it: each channel matches when
// (p - lo) mod 256 <= span, with span = hi - lo. Byte 3 gets span 255, so it
// never fails a test, whatever the range says of it.
struct RangeVectors {
    __m256i lo;
    __m256i span;
};

ARDWYN_AVX2 inline RangeVectors vectorsOf(ColourRange range) {
    const std::uint32_t span = 0xFF000000u | ((range.hi - range.lo) & 0x00FFFFFFu);
    return {_mm256_set1_epi32(static_cast<int>(range.lo)),
            _mm256_set1_epi32(static_cast<int>(span))};
}

// Nonzero bytes where a channel of the eight pixels at `p` lies outside the
// range; byte 3 of every pixel is zero.
ARDWYN_AVX2 inline __m256i outside8(const Colour* p, const RangeVectors& r) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    return _mm256_subs_epu8(_mm256_sub_epi8(v, r.lo), r.span);
}

// Bit per pixel of the eight at `p`: set when every channel lies in the range.
ARDWYN_AVX2 inline unsigned inRange8(const Colour* p, const RangeVectors& r) {
    const __m256i ok = _mm256_cmpeq_epi32(outside8(p, r), _mm256_setzero_si256());
    return static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(ok)));
}

// inRange8 of the 32 pixels at `p`, as 32 bits. The outside values are
// positive as 32-bit lanes (byte 3 is zero), so signed packing to 16 and then
// to 8 bits keeps zero and nonzero apart. The packs work within each 128-bit
// half, which leaves the four quarters of 8 pixels as dwords in the order
// 0-3 8-11 16-19 24-27 4-7 12-15 20-23 28-31; one permutation puts them back.
ARDWYN_AVX2 inline std::uint32_t inRange32(const Colour* p, const RangeVectors& r) {
    const __m256i ab = _mm256_packs_epi32(outside8(p, r), outside8(p + 8, r));
    const __m256i cd = _mm256_packs_epi32(outside8(p + 16, r), outside8(p + 24, r));
    const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_packs_epi16(ab, cd),
                                                      _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
    const __m256i ok = _mm256_cmpeq_epi8(bytes, _mm256_setzero_si256());
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(ok));
}

// inRange8 of the pixels at + i, as bits i to i + 7.
ARDWYN_AVX2 inline std::uint64_t inRangeBits(const Colour* at, int i, const RangeVectors& r) {
    return static_cast<std::uint64_t>(inRange8(at + i, r)) << i;
}

// Bit i set when pixel i of the n at `p` (8 <= n <= 64) lies in the range;
// reads only those n pixels. A last group of eight that would reach past n is
// moved back to end at n, overlapping the one before.
ARDWYN_AVX2 inline std::uint64_t wordInRange(const Colour* p, int n, const RangeVectors& r) {
    std::uint64_t mask = 0;
    int i = 0;
    for (; i + 32 <= n; i += 32) mask |= static_cast<std::uint64_t>(inRange32(p + i, r)) << i;
    for (; i + 8 <= n; i += 8) mask |= inRangeBits(p, i, r);
    if (i < n) mask |= inRangeBits(p, n - 8, r);
    return mask;
}

// Every one of the eight region pixels matches its template pixel under `tol`:
// no channel differs by more than the tolerance.
ARDWYN_AVX2 inline bool eightMatch(const Colour* region, const Colour* templ, __m256i tol) {
    const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(templ));
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(region));
    const __m256i diff = _mm256_or_si256(_mm256_subs_epu8(v, t), _mm256_subs_epu8(t, v));
    const __m256i over = _mm256_subs_epu8(diff, tol);
    return _mm256_testz_si256(over, over) != 0;
}

}  // namespace

ARDWYN_AVX2 void Avx2Kernel::rangeMasks(const Colour* pixels, std::ptrdiff_t stride, int rows,
                                        int n, ColourRange range, std::uint64_t* out) {
    if (n < 8) {
        PortableKernel::rangeMasks(pixels, stride, rows, n, range, out);
        return;
    }
    const RangeVectors r = vectorsOf(range);
    for (int row = 0; row < rows; ++row, pixels += stride)
        for (int base = 0; base < n; base += 64) {
            const int m = std::min(64, n - base);
            // A last word of fewer than eight takes the row's last eight pixels.
            *out++ =
                m >= 8 ? wordInRange(pixels + base, m, r) : inRange8(pixels + n - 8, r) >> (8 - m);
        }
}

// Each lane counts its pixels in range (as -1s), at most 2^31 per lane.
ARDWYN_AVX2 std::int64_t Avx2Kernel::countInRange(const Colour* p, std::int64_t n,
                                                  ColourRange range) {
    const RangeVectors r = vectorsOf(range);
    const __m256i zero = _mm256_setzero_si256();
    std::int64_t count = 0;
    std::int64_t i = 0;
    while (i + 8 <= n) {
        __m256i lanes = zero;
        const std::int64_t end = i + std::min<std::int64_t>((n - i) & ~std::int64_t{7}, 1 << 30);
        for (; i < end; i += 8)
            lanes = _mm256_sub_epi32(lanes, _mm256_cmpeq_epi32(outside8(p + i, r), zero));
        // Unaligned: MinGW does not align the stack for 32-byte locals.
        std::uint32_t sums[8];
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(sums), lanes);
        for (std::uint32_t s : sums) count += s;
    }
    return count + Sse2Kernel::countInRange(p + i, n - i, range);
}

ARDWYN_AVX2 int Avx2Kernel::commonBits(const std::uint64_t* a, const std::uint64_t* b, int n) {
    int count = 0;
    for (int i = 0; i < n; ++i) count += __builtin_popcountll(a[i] & b[i]);
    return count;
}

// Eight positions per test, only where `mask` has a bit; a last group that
// would reach past n is moved back to end at n, overlapping the one before.
ARDWYN_AVX2 std::uint64_t Avx2Kernel::narrow(const Colour* origin, std::ptrdiff_t stride,
                                             const Probe* probes, int count, int n,
                                             std::uint64_t mask) {
    if (n < 8) return Sse2Kernel::narrow(origin, stride, probes, count, n, mask);
    int k = 0;
    for (; k < count && __builtin_popcountll(mask) > kVerifyDirectly; ++k) {
        const Colour* at = origin + probes[k].y * stride + probes[k].x;
        const RangeVectors r = vectorsOf(probes[k].range);
        std::uint64_t groups = occupiedGroups<8>(mask);
        if (__builtin_popcountll(groups) > kSparseGroups) {
            mask &= wordInRange(at, n, r);
        } else {
            std::uint64_t pass = 0;
            for (; groups != 0; groups &= groups - 1)
                pass |= inRangeBits(at, std::min(std::countr_zero(groups) & ~7, n - 8), r);
            mask &= pass;
        }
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
    static const bool supported = __builtin_cpu_supports("avx2") &&
                                  __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("bmi");
    return supported;
}

}  // namespace ardwyn::match_detail

#endif
