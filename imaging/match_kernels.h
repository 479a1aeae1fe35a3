#pragma once
// Inner loops of the template search, in two flavours with the same contract:
// a portable one of plain loops and one on SSE2 (the x86-64 baseline, so
// every x86-64 build has it, MinGW included). The search picks one at compile
// time; tests run both.
//
// A colour test is a per-channel inclusive range: pixel channel p matches
// colour channel c under tolerance t (0..255) exactly when
// max(c - t, 0) <= p <= min(c + t, 255), which is the pixel match rule
// |p - c| <= t. Working on ranges lets SSE2 test 16 channels with two
// saturating subtractions.

#include <algorithm>
#include <bit>
#include <cstdint>

#include "imaging/colour.h"

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#define ARDWYN_MATCH_SSE2 1
#include <emmintrin.h>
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

    [[nodiscard]] bool contains(Colour p) const {
        const std::uint32_t v = p.packed();
        for (int shift = 0; shift < 32; shift += 8) {
            const std::uint32_t ch = (v >> shift) & 0xFF;
            if (ch < ((lo >> shift) & 0xFF) || ch > ((hi >> shift) & 0xFF)) return false;
        }
        return true;
    }
};

// Plain loops; the reference flavour and the one for targets without SSE2.
struct PortableKernel {
    // Bit i set when pixels[i] lies in `range`, for i < n <= 64.
    [[nodiscard]] static std::uint64_t rangeMask(const Colour* pixels, int n, ColourRange range) {
        std::uint64_t mask = 0;
        for (int i = 0; i < n; ++i)
            if (range.contains(pixels[i])) mask |= std::uint64_t{1} << i;
        return mask;
    }

    [[nodiscard]] static int countInRange(const Colour* pixels, int n, ColourRange range) {
        int count = 0;
        for (int i = 0; i < n; ++i) count += range.contains(pixels[i]) ? 1 : 0;
        return count;
    }

    // Every region pixel matches the template pixel beside it under `tolerance` (0..255).
    [[nodiscard]] static bool rowMatches(const Colour* region, const Colour* templ, int n,
                                         int tolerance) {
        for (int i = 0; i < n; ++i)
            if (!matches(region[i], templ[i], tolerance)) return false;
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

    [[nodiscard]] static std::uint64_t rangeMask(const Colour* pixels, int n, ColourRange range) {
        const __m128i lo = _mm_set1_epi32(static_cast<int>(range.lo));
        const __m128i hi = _mm_set1_epi32(static_cast<int>(range.hi));
        std::uint64_t mask = 0;
        int i = 0;
        for (; i + 8 <= n; i += 8) {
            const unsigned a = zeroPixels(outside(load4(pixels + i), lo, hi));
            const unsigned b = zeroPixels(outside(load4(pixels + i + 4), lo, hi));
            mask |= static_cast<std::uint64_t>(a | (b << 4)) << i;
        }
        for (; i + 4 <= n; i += 4)
            mask |= static_cast<std::uint64_t>(zeroPixels(outside(load4(pixels + i), lo, hi))) << i;
        for (; i < n; ++i)
            if (range.contains(pixels[i])) mask |= std::uint64_t{1} << i;
        return mask;
    }

    [[nodiscard]] static int countInRange(const Colour* pixels, int n, ColourRange range) {
        const __m128i lo = _mm_set1_epi32(static_cast<int>(range.lo));
        const __m128i hi = _mm_set1_epi32(static_cast<int>(range.hi));
        int count = 0;
        int i = 0;
        for (; i + 4 <= n; i += 4)
            count += std::popcount(zeroPixels(outside(load4(pixels + i), lo, hi)));
        for (; i < n; ++i) count += range.contains(pixels[i]) ? 1 : 0;
        return count;
    }

    [[nodiscard]] static bool rowMatches(const Colour* region, const Colour* templ, int n,
                                         int tolerance) {
        if (n < 4) return PortableKernel::rowMatches(region, templ, n, tolerance);
        // Byte 3 gets the full range so that it never fails.
        const __m128i tol = _mm_set1_epi32(
            static_cast<int>(0xFF000000u | static_cast<std::uint32_t>(tolerance) * 0x010101u));
        auto fourMatch = [&](int i) {
            const __m128i t = load4(templ + i);
            const __m128i bad =
                outside(load4(region + i), _mm_subs_epu8(t, tol), _mm_adds_epu8(t, tol));
            return zeroPixels(bad) == 0xF;
        };
        int i = 0;
        for (; i + 4 <= n; i += 4)
            if (!fourMatch(i)) return false;
        // The last four pixels again, overlapping what was already checked.
        return i == n || fourMatch(n - 4);
    }
};
#endif

}  // namespace ardwyn::match_detail
