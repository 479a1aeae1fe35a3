#pragma once
// Inner loops of the template search, in up to three flavours with the same
// contract: plain loops (any target), SSE2 (the x86-64 baseline, so every
// x86-64 build has it, MinGW included) and AVX2 (compiled for x86 with GCC or
// Clang, chosen at run time when the processor has it). Tests run them all.
//
// A colour test is a per-channel inclusive range: pixel channel p matches
// colour channel c under tolerance t (0..255) exactly when
// max(c - t, 0) <= p <= min(c + t, 255), which is the pixel match rule
// |p - c| <= t. Ranges let SIMD test every channel with two saturating
// subtractions.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "base/bit_count.h"
#include "base/colour.h"

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#define ARDWYN_MATCH_SSE2 1
#include <emmintrin.h>
#if defined(__GNUC__)
#define ARDWYN_MATCH_AVX2 1
#endif
#endif

namespace ardwyn::match_detail {

// Inclusive per-channel bounds, packed like Colour (red in the low byte).
// Byte 3 runs 0..255 so that it never decides a test.
struct ColourRange {
    std::uint32_t lo = 0;
    std::uint32_t hi = 0xFFFFFFFFu;

    // `tolerance` must lie in 0..255.
    [[nodiscard]] static ColourRange around(Colour c, int tolerance) {
        ColourRange r{0, 0xFF000000u};
        for (int shift = 0; shift < 24; shift += 8) {
            const int ch = static_cast<int>((c.packed() >> shift) & 0xFF);
            r.lo |= static_cast<std::uint32_t>(std::max(ch - tolerance, 0)) << shift;
            r.hi |= static_cast<std::uint32_t>(std::min(ch + tolerance, 255)) << shift;
        }
        return r;
    }

    // Branch-free: the bytes are spread over 16-bit lanes whose bit 8 survives
    // a subtraction exactly when it did not borrow, i.e. when lo <= p (resp. p <= hi).
    [[nodiscard]] bool contains(Colour p) const {
        constexpr std::uint32_t kLanes = 0x00FF00FFu, kGuard = 0x01000100u;
        const std::uint32_t v = p.packed();
        const std::uint32_t ve = v & kLanes, vo = (v >> 8) & kLanes;
        const std::uint32_t le = lo & kLanes, lodd = (lo >> 8) & kLanes;
        const std::uint32_t he = hi & kLanes, hodd = (hi >> 8) & kLanes;
        const std::uint32_t ok = ((ve | kGuard) - le) & ((he | kGuard) - ve) &
                                 ((vo | kGuard) - lodd) & ((hodd | kGuard) - vo);
        return (ok & kGuard) == kGuard;
    }
};

// A template pixel that rules positions out: for the template at a position,
// the region pixel (x, y) from the position must lie in `range`.
struct Probe {
    std::int32_t x = 0;
    std::int32_t y = 0;
    ColourRange range;
};

// Narrowing stops once a word of positions holds at most this many: checking
// them one by one against the whole template is then cheaper than a probe.
constexpr int kVerifyDirectly = 2;

// Whether more than `Count` bits of `m` are set; a population count would be
// a library call on the x86-64 baseline.
template <int Count>
[[nodiscard]] constexpr bool moreBitsThan(std::uint64_t m) {
    for (int i = 0; i < Count; ++i) m &= m - 1;
    return m != 0;
}

[[nodiscard]] constexpr bool needsNarrowing(std::uint64_t m) {
    return moreBitsThan<kVerifyDirectly>(m);
}

// A vector kernel tests the whole word when more groups than this hold
// positions, and only the occupied groups otherwise.
constexpr int kSparseGroups = 4;

// One bit per group of `Width` (4 or 8) bits of `m`, set at the group's top
// bit when the group holds a set bit: the groups a vector test must visit.
template <int Width>
[[nodiscard]] constexpr std::uint64_t occupiedGroups(std::uint64_t m) {
    static_assert(Width == 4 || Width == 8);
    constexpr std::uint64_t top = Width == 8 ? 0x8080808080808080u : 0x8888888888888888u;
    return (((m & ~top) + ~top) | m) & top;
}

// Plain loops; the flavour for targets without SSE2.
struct PortableKernel {
    // For each of `rows` rows of n pixels starting `stride` pixels apart:
    // bit i % 64 of out[i / 64] set when pixels[i] lies in `range`. Writes
    // (n + 63) / 64 words per row, row after row.
    static void rangeMasks(const Colour* pixels, std::ptrdiff_t stride, int rows, int n,
                           ColourRange range, std::uint64_t* out) {
        for (int r = 0; r < rows; ++r, pixels += stride) out = rowMasks(pixels, n, range, out);
    }
    static std::uint64_t* rowMasks(const Colour* pixels, int n, ColourRange range,
                                   std::uint64_t* out) {
        for (int base = 0; base < n; base += 64) {
            const int m = std::min(64, n - base);
            std::uint64_t mask = 0;
            for (int i = 0; i < m; ++i)
                mask |= static_cast<std::uint64_t>(range.contains(pixels[base + i])) << i;
            *out++ = mask;
        }
        return out;
    }

    // How many of the n pixels at `p` lie in `range`.
    [[nodiscard]] static std::int64_t countInRange(const Colour* p, std::int64_t n,
                                                   ColourRange range) {
        std::int64_t count = 0;
        for (std::int64_t i = 0; i < n; ++i) count += range.contains(p[i]) ? 1 : 0;
        return count;
    }

    // The bits set in both a[i] and b[i], summed over the n words.
    [[nodiscard]] static int commonBits(const std::uint64_t* a, const std::uint64_t* b, int n) {
        int count = 0;
        for (int i = 0; i < n; ++i) count += countBits(a[i] & b[i]);
        return count;
    }

    // Positions `origin` + i (i < n <= 64; bit i of `mask`; region rows
    // `stride` pixels apart): clears the bits whose pixel under any of the
    // probes lies outside its range and returns what is left of `mask`.
    // Only set bits count: the vector kernels test a whole word per probe
    // while needsNarrowing(mask), then the last few positions one by one.
    [[nodiscard]] static std::uint64_t narrow(const Colour* origin, std::ptrdiff_t stride,
                                              const Probe* probes, int count, int n,
                                              std::uint64_t mask) {
        (void)n;
        for (int k = 0; k < count && mask != 0; ++k) {
            const Colour* at = origin + probes[k].y * stride + probes[k].x;
            for (std::uint64_t left = mask; left != 0; left &= left - 1) {
                const int i = std::countr_zero(left);
                if (!probes[k].range.contains(at[i])) mask &= ~(std::uint64_t{1} << i);
            }
        }
        return mask;
    }

    // Every region pixel matches the template pixel beside it under `tolerance` (0..255).
    [[nodiscard]] static bool rowMatches(const Colour* region, const Colour* templ, int n,
                                         int tolerance) {
        for (int i = 0; i < n; ++i)
            if (!matches(region[i], templ[i], tolerance)) return false;
        return true;
    }

    // The w x h template (rows `w` pixels apart) against the region block at
    // `region` (rows `stride` pixels apart), row by row from the top.
    [[nodiscard]] static bool blockMatches(const Colour* region, std::ptrdiff_t stride,
                                           const Colour* templ, int w, int h, int tolerance) {
        for (int y = 0; y < h; ++y, region += stride, templ += w)
            if (!rowMatches(region, templ, w, tolerance)) return false;
        return true;
    }
};

#ifdef ARDWYN_MATCH_SSE2
struct Sse2Kernel {
    [[nodiscard]] static __m128i load4(const Colour* p) {
        static_assert(sizeof(Colour) == 4);
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    }
    // Nonzero bytes where a channel lies outside [lo, hi].
    [[nodiscard]] static __m128i outside(__m128i v, __m128i lo, __m128i hi) {
        return _mm_or_si128(_mm_subs_epu8(v, hi), _mm_subs_epu8(lo, v));
    }
    // One bit per pixel: set when all four bytes of the pixel are zero.
    [[nodiscard]] static unsigned zeroPixels(__m128i v) {
        const __m128i z = _mm_cmpeq_epi32(v, _mm_setzero_si128());
        return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(z)));
    }

    // Bits i to i + 3: the pixels at + i that lie in [lo, hi].
    [[nodiscard]] static std::uint64_t inRangeBits(const Colour* at, int i, __m128i lo,
                                                   __m128i hi) {
        return static_cast<std::uint64_t>(zeroPixels(outside(load4(at + i), lo, hi))) << i;
    }

    [[nodiscard]] static int commonBits(const std::uint64_t* a, const std::uint64_t* b, int n) {
        return PortableKernel::commonBits(a, b, n);
    }

    static void rangeMasks(const Colour* pixels, std::ptrdiff_t stride, int rows, int n,
                           ColourRange range, std::uint64_t* out) {
        const __m128i lo = _mm_set1_epi32(static_cast<int>(range.lo));
        const __m128i hi = _mm_set1_epi32(static_cast<int>(range.hi));
        for (int r = 0; r < rows; ++r, pixels += stride) {
            for (int base = 0; base < n; base += 64) {
                const Colour* p = pixels + base;
                const int m = std::min(64, n - base);
                std::uint64_t mask = 0;
                int i = 0;
                for (; i + 8 <= m; i += 8) {
                    const unsigned a = zeroPixels(outside(load4(p + i), lo, hi));
                    const unsigned b = zeroPixels(outside(load4(p + i + 4), lo, hi));
                    mask |= static_cast<std::uint64_t>(a | (b << 4)) << i;
                }
                for (; i < m; ++i) mask |= static_cast<std::uint64_t>(range.contains(p[i])) << i;
                *out++ = mask;
            }
        }
    }

    // Each lane counts its pixels in range (as -1s), at most 2^31 per lane.
    [[nodiscard]] static std::int64_t countInRange(const Colour* p, std::int64_t n,
                                                   ColourRange range) {
        const __m128i lo = _mm_set1_epi32(static_cast<int>(range.lo));
        const __m128i hi = _mm_set1_epi32(static_cast<int>(range.hi));
        const __m128i zero = _mm_setzero_si128();
        std::int64_t count = 0;
        std::int64_t i = 0;
        while (i + 4 <= n) {
            __m128i lanes = zero;
            const std::int64_t end =
                i + std::min<std::int64_t>((n - i) & ~std::int64_t{3}, 1 << 30);
            for (; i < end; i += 4)
                lanes = _mm_sub_epi32(lanes, _mm_cmpeq_epi32(outside(load4(p + i), lo, hi), zero));
            std::uint32_t sums[4];
            _mm_storeu_si128(reinterpret_cast<__m128i*>(sums), lanes);
            count += std::int64_t{sums[0]} + sums[1] + sums[2] + sums[3];
        }
        return count + PortableKernel::countInRange(p + i, n - i, range);
    }

    // As PortableKernel::narrow, four positions per test, only where `mask`
    // has a bit; a last group that would reach past n is moved back to end
    // at n, overlapping the one before.
    [[nodiscard]] static std::uint64_t narrow(const Colour* origin, std::ptrdiff_t stride,
                                              const Probe* probes, int count, int n,
                                              std::uint64_t mask) {
        if (n < 4) return PortableKernel::narrow(origin, stride, probes, count, n, mask);
        int k = 0;
        for (; k < count && needsNarrowing(mask); ++k) {
            const Colour* at = origin + probes[k].y * stride + probes[k].x;
            const __m128i lo = _mm_set1_epi32(static_cast<int>(probes[k].range.lo));
            const __m128i hi = _mm_set1_epi32(static_cast<int>(probes[k].range.hi));
            std::uint64_t pass = 0;
            std::uint64_t groups = occupiedGroups<4>(mask);
            if (moreBitsThan<2 * kSparseGroups>(groups)) {
                int i = 0;
                for (; i + 4 <= n; i += 4) pass |= inRangeBits(at, i, lo, hi);
                if (i < n) pass |= inRangeBits(at, n - 4, lo, hi);
            } else {
                for (; groups != 0; groups &= groups - 1)
                    pass |= inRangeBits(at, std::min(std::countr_zero(groups) & ~3, n - 4), lo, hi);
            }
            mask &= pass;
        }
        return PortableKernel::narrow(origin, stride, probes + k, count - k, n, mask);
    }

    // Tolerance in bytes 0-2; byte 3 gets the full range so that it never fails.
    [[nodiscard]] static __m128i toleranceVector(int tolerance) {
        return _mm_set1_epi32(
            static_cast<int>(0xFF000000u | static_cast<std::uint32_t>(tolerance) * 0x010101u));
    }
    [[nodiscard]] static bool fourMatch(const Colour* region, const Colour* templ, __m128i tol) {
        const __m128i t = load4(templ);
        return zeroPixels(outside(load4(region), _mm_subs_epu8(t, tol), _mm_adds_epu8(t, tol))) ==
               0xF;
    }

    [[nodiscard]] static bool rowMatches(const Colour* region, const Colour* templ, int n,
                                         int tolerance) {
        return n < 4 ? PortableKernel::rowMatches(region, templ, n, tolerance)
                     : rowMatches4(region, templ, n, toleranceVector(tolerance));
    }
    // n >= 4.
    [[nodiscard]] static bool rowMatches4(const Colour* region, const Colour* templ, int n,
                                          __m128i tol) {
        int i = 0;
        for (; i + 4 <= n; i += 4)
            if (!fourMatch(region + i, templ + i, tol)) return false;
        // The last four pixels again, overlapping what was already checked.
        return i == n || fourMatch(region + n - 4, templ + n - 4, tol);
    }

    [[nodiscard]] static bool blockMatches(const Colour* region, std::ptrdiff_t stride,
                                           const Colour* templ, int w, int h, int tolerance) {
        if (w < 4) return PortableKernel::blockMatches(region, stride, templ, w, h, tolerance);
        const __m128i tol = toleranceVector(tolerance);
        for (int y = 0; y < h; ++y, region += stride, templ += w)
            if (!rowMatches4(region, templ, w, tol)) return false;
        return true;
    }
};
#endif

#ifdef ARDWYN_MATCH_AVX2
// Defined in match_kernels_avx2.cpp; call only when avx2Supported().
struct Avx2Kernel {
    static void rangeMasks(const Colour* pixels, std::ptrdiff_t stride, int rows, int n,
                           ColourRange range, std::uint64_t* out);
    [[nodiscard]] static std::int64_t countInRange(const Colour* p, std::int64_t n,
                                                   ColourRange range);
    [[nodiscard]] static int commonBits(const std::uint64_t* a, const std::uint64_t* b, int n);
    [[nodiscard]] static std::uint64_t narrow(const Colour* origin, std::ptrdiff_t stride,
                                              const Probe* probes, int count, int n,
                                              std::uint64_t mask);
    [[nodiscard]] static bool rowMatches(const Colour* region, const Colour* templ, int n,
                                         int tolerance);
    [[nodiscard]] static bool blockMatches(const Colour* region, std::ptrdiff_t stride,
                                           const Colour* templ, int w, int h, int tolerance);
};
[[nodiscard]] bool avx2Supported();
#endif

}  // namespace ardwyn::match_detail
