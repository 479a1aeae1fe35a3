// The fast template searches (every kernel, exact and fuzzy) against the
// plain scan that states the match rule, on random cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "imaging/fuzzy_match.h"
#include "imaging/match_kernels.h"
#include "imaging/match_search.h"
#include "imaging/primitives.h"
#include "tests/imaging/pixel_helpers.h"

namespace ardwyn {
namespace {

using test::kUntouched;
using test::paste;
using test::rgb;

// The region inside a larger picture whose margin repeats the region's own
// rows and columns, to be searched in place as a view: a search that read
// outside the view, or stepped rows by the view's width instead of the
// picture's, would see pixels that change its answer.
struct Framed {
    Image picture;
    Rect inside;
};
Framed framed(const Image& region, int margin) {
    const int w = region.width(), h = region.height();
    Image picture(w + 2 * margin, h + 2 * margin, colours::black, region.bitsPerPixel());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y,
                             region.pixel(((x - margin) % w + w) % w, ((y - margin) % h + h) % h));
    return {picture, Rect{margin, margin, margin + w - 1, margin + h - 1}};
}

// ---- the fast search against the plain scan ----------------------------------

// Each kernel flavour, run through the same checks.
template <class Kernel>
void expectKernelFollowsTheRule(const char* name) {
    std::mt19937 rng(5);
    std::vector<Colour> pixels(200);
    for (int round = 0; round < 400; ++round) {
        const Colour c = Colour::fromPacked(static_cast<std::uint32_t>(rng()));
        const int tol = static_cast<int>(rng() % 256);
        // Pixels near c, many on the edge of the tolerance.
        for (Colour& p : pixels) {
            auto ch = [&](int v) {
                const int d = static_cast<int>(rng() % 5) - 2 + (rng() % 2 ? tol : -tol);
                return std::clamp(v + d, 0, 255);
            };
            p = rgb(ch(c.red()), ch(c.green()), ch(c.blue()));
        }
        const auto range = match_detail::ColourRange::around(c, tol);
        const int n = static_cast<int>(rng() % 201);
        std::vector<std::uint64_t> expected(5, 0), got(5, 0xDEAD);
        bool all = true;
        for (int i = 0; i < n; ++i) {
            const bool m = matches(pixels[i], c, tol);
            if (m) expected[static_cast<std::size_t>(i / 64)] |= std::uint64_t{1} << (i % 64);
            all = all && m;
        }
        Kernel::rangeMasks(pixels.data(), 0, 1, n, range, got.data());
        for (int w = 0; w < (n + 63) / 64; ++w)
            EXPECT_EQ(got[static_cast<std::size_t>(w)], expected[static_cast<std::size_t>(w)])
                << name << " word " << w << " of " << n;
        EXPECT_EQ(got[static_cast<std::size_t>((n + 63) / 64)], 0xDEADu) << name << " overran";
        const std::int64_t inRange = std::popcount(expected[0]) + std::popcount(expected[1]) +
                                     std::popcount(expected[2]) + std::popcount(expected[3]);
        EXPECT_EQ(Kernel::countInRange(pixels.data(), n, range), inRange) << name << " of " << n;
        const std::vector<Colour> row(static_cast<std::size_t>(n), c);
        EXPECT_EQ(Kernel::rowMatches(pixels.data(), row.data(), n, tol), all) << name;
    }
}

// Narrowing a word of positions by probes keeps exactly the positions of
// the word whose pixel under every probe lies in that probe's range. Words
// of every length up to 64, sparse and dense, with two colours close enough
// that probes pass and fail in about equal measure.
template <class Kernel>
void expectNarrowingKeepsExactlyThePassingPositions(const char* name) {
    constexpr int kWidth = 80, kRows = 6;
    std::mt19937 rng(9);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<Colour> pixels(kWidth * kRows);
    for (int round = 0; round < 3000; ++round) {
        const Colour a = rgb(uniform(0, 255), uniform(0, 255), uniform(0, 255));
        const Colour b = rgb(std::clamp(a.red() + uniform(-40, 40), 0, 255), a.green(), a.blue());
        for (Colour& p : pixels) p = uniform(0, 1) ? a : b;
        std::array<match_detail::Probe, 8> probes;
        const int count = uniform(0, 8);
        for (int k = 0; k < count; ++k)
            probes[static_cast<std::size_t>(k)] = {
                uniform(0, kWidth - 64), uniform(0, kRows - 1),
                match_detail::ColourRange::around(uniform(0, 1) ? a : b, uniform(0, 30))};
        const int n = uniform(1, 64);
        std::uint64_t mask = 0;
        const int density = uniform(1, 64);
        for (int i = 0; i < n; ++i)
            if (uniform(1, 64) <= density) mask |= std::uint64_t{1} << i;
        std::uint64_t expected = 0;
        for (int i = 0; i < n; ++i) {
            bool keep = (mask >> i) & 1;
            for (int k = 0; k < count && keep; ++k) {
                const match_detail::Probe& p = probes[static_cast<std::size_t>(k)];
                keep = p.range.contains(pixels[static_cast<std::size_t>(p.y * kWidth + p.x + i)]);
            }
            expected |= static_cast<std::uint64_t>(keep) << i;
        }
        EXPECT_EQ(Kernel::narrow(pixels.data(), kWidth, probes.data(), count, n, mask), expected)
            << name << " round " << round << " n " << n << " probes " << count;
    }
}

// The bits two rows of words have in common, on words from empty to full
// and rows from none to the longest the probe order compares.
template <class Kernel>
void expectCommonBitsCounted(const char* name) {
    std::mt19937_64 rng(17);
    std::array<std::uint64_t, 16> a{}, b{};
    for (int round = 0; round < 500; ++round) {
        const int n = static_cast<int>(rng() % 17);
        int expected = 0;
        for (int i = 0; i < n; ++i) {
            // Sparse, dense, empty and full words.
            auto word = [&] {
                switch (rng() % 4) {
                    case 0:
                        return rng() & rng() & rng();
                    case 1:
                        return rng() | rng();
                    case 2:
                        return rng() % 2 ? std::uint64_t{0} : ~std::uint64_t{0};
                    default:
                        return rng();
                }
            };
            a[static_cast<std::size_t>(i)] = word();
            b[static_cast<std::size_t>(i)] = word();
            expected +=
                std::popcount(a[static_cast<std::size_t>(i)] & b[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(Kernel::commonBits(a.data(), b.data(), n), expected) << name << " of " << n;
    }
}

TEST(MatchKernels, RangeTestsAgreeWithTheMatchRule) {
    expectKernelFollowsTheRule<match_detail::PortableKernel>("portable");
    expectNarrowingKeepsExactlyThePassingPositions<match_detail::PortableKernel>("portable");
    expectCommonBitsCounted<match_detail::PortableKernel>("portable");
#ifdef ARDWYN_MATCH_SSE2
    expectKernelFollowsTheRule<match_detail::Sse2Kernel>("sse2");
    expectNarrowingKeepsExactlyThePassingPositions<match_detail::Sse2Kernel>("sse2");
    expectCommonBitsCounted<match_detail::Sse2Kernel>("sse2");
#endif
#ifdef ARDWYN_MATCH_AVX2
    if (match_detail::avx2Supported()) {
        expectKernelFollowsTheRule<match_detail::Avx2Kernel>("avx2");
        expectNarrowingKeepsExactlyThePassingPositions<match_detail::Avx2Kernel>("avx2");
        expectCommonBitsCounted<match_detail::Avx2Kernel>("avx2");
    }
#endif
}

// Screens are flat panels with strokes; random regions of that kind, with
// templates cut out of them (exact), cut and nudged (near matches), planted
// again elsewhere (several matches) or simply absent.
TEST(MatchTemplateProperty, FastSearchEqualsThePlainScan) {
    std::mt19937 rng(20240611);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int tolerances[] = {0, 1, 15, 25, 35, 65, 128, 255, 400, -1};
    int found = 0, total = 0;
    for (int round = 0; round < 3000; ++round) {
        // Every tenth region is large enough for the search's fuller probe choice.
        const bool large = round % 10 == 0;
        const int aw = large ? uniform(120, 320) : uniform(1, 70);
        const int ah = large ? uniform(70, 90) : uniform(1, 40);
        // A few colours, so that flat areas and repeats occur.
        std::vector<Colour> palette(static_cast<std::size_t>(uniform(1, 6)));
        for (Colour& c : palette) c = rgb(uniform(0, 255), uniform(0, 255), uniform(0, 255));
        Image region(aw, ah, palette[0], uniform(0, 9) == 0 ? 8 : 24);
        const int strokes = uniform(0, aw * ah / 4);
        for (int s = 0; s < strokes; ++s) {
            const Colour c = palette[static_cast<std::size_t>(uniform(0, 5)) % palette.size()];
            const int x = uniform(0, aw - 1), y = uniform(0, ah - 1), len = uniform(1, 6);
            const bool across = uniform(0, 1) == 0;
            for (int i = 0; i < len; ++i)
                region.setPixelClipped(across ? x + i : x, across ? y : y + i, c);
        }
        const int tol = tolerances[uniform(0, 9)];
        // Slight noise so that tolerances matter.
        for (int i = uniform(0, aw * ah / 3); i > 0; --i) {
            const int x = uniform(0, aw - 1), y = uniform(0, ah - 1);
            const Colour p = region.pixel(x, y);
            const int d = std::max(1, std::abs(tol) + uniform(-1, 1));
            auto nudge = [&](int v) { return std::clamp(v + uniform(-d, d), 0, 255); };
            region.setPixel(x, y, rgb(nudge(p.red()), nudge(p.green()), nudge(p.blue())));
        }

        const int bw = uniform(1, std::min(aw, uniform(0, 4) == 0 ? aw : 20));
        const int bh = uniform(1, std::min(ah, uniform(0, 4) == 0 ? ah : 15));
        const int sx = uniform(0, aw - bw), sy = uniform(0, ah - bh);
        Image templ = cutRegion(region, {sx, sy, sx + bw - 1, sy + bh - 1});
        templ.setBitsPerPixel(24);
        switch (uniform(0, 3)) {
            case 0:  // exact cut
                break;
            case 1:  // near match: a few pixels nudged just past or just within the tolerance
                for (int i = uniform(1, 3); i > 0; --i) {
                    const int x = uniform(0, bw - 1), y = uniform(0, bh - 1);
                    const Colour p = templ.pixel(x, y);
                    const int d = std::abs(tol) + uniform(0, 1);
                    templ.setPixel(x, y,
                                   rgb(std::clamp(p.red() + d, 0, 255), p.green(),
                                       std::clamp(p.blue() - d, 0, 255)));
                }
                break;
            case 2:  // planted again, possibly earlier
                paste(region, templ, uniform(0, aw - bw), uniform(0, ah - bh));
                paste(region, templ, uniform(0, aw - bw), uniform(0, ah - bh));
                break;
            default:  // a template that probably is not there
                templ.setPixel(uniform(0, bw - 1), uniform(0, bh - 1), rgb(uniform(0, 255), 7, 3));
                break;
        }

        Point expected = kUntouched;
        const bool want = matchTemplateReference(region, templ, tol, expected);
        found += want ? 1 : 0;
        ++total;
        for (MatchKernel k : {MatchKernel::portable, MatchKernel::sse2, MatchKernel::avx2}) {
            Point got = kUntouched;
            ASSERT_EQ(matchTemplateFast(region, templ, tol, got, k), want)
                << "round " << round << " region " << aw << "x" << ah << " template " << bw << "x"
                << bh << " tolerance " << tol;
            ASSERT_EQ(got, expected) << "round " << round;
        }
        const Framed f = framed(region, 1 + round % 9);
        for (MatchKernel k : {MatchKernel::portable, MatchKernel::sse2, MatchKernel::avx2}) {
            Point got = kUntouched;
            ASSERT_EQ(matchTemplateFast(ImageView(f.picture, f.inside), templ, tol, got, k), want)
                << "in place, round " << round;
            ASSERT_EQ(got, expected) << "in place, round " << round;
        }
    }
    // The generator must produce both outcomes in good measure.
    EXPECT_GT(found, total / 5);
    EXPECT_LT(found, total * 4 / 5);
}

// Templates planted with a number of spoiled pixels just under, at or just
// over the budget, on a background of the template's own colours (so that
// other positions come close too), over sizes around the vector widths and
// tolerances from none to beyond the channel range. Every kernel of the
// fuzzy search must give the plain scan's answer.
TEST(MatchTemplateFuzzyProperty, FastSearchEqualsThePlainScan) {
    std::mt19937 rng(20240612);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int tolerances[] = {0, 1, 25, 60, 255, 300, -1};
    const int percents[] = {0, 1, 5, 15, 15, 30, 100, 150, -5};
    int found = 0, total = 0;
    for (int round = 0; round < 2000; ++round) {
        const int bw = uniform(1, 27), bh = uniform(1, 25);
        const int aw = bw + uniform(0, 40), ah = bh + uniform(0, 30);
        const int tol = tolerances[uniform(0, 6)];
        const int percent = percents[uniform(0, 8)];
        std::vector<Colour> palette(static_cast<std::size_t>(uniform(1, 4)));
        for (Colour& c : palette) c = rgb(uniform(0, 255), uniform(0, 255), uniform(0, 255));
        auto pick = [&] {
            return palette[static_cast<std::size_t>(uniform(0, 3)) % palette.size()];
        };
        Image templ(bw, bh);
        for (int y = 0; y < bh; ++y)
            for (int x = 0; x < bw; ++x) templ.setPixel(x, y, pick());
        Image region(aw, ah, colours::black, uniform(0, 9) == 0 ? 8 : 24);
        for (int y = 0; y < ah; ++y)
            for (int x = 0; x < aw; ++x) region.setPixel(x, y, pick());

        // Spoils `n` distinct pixels of the copy at (ox, oy), each one channel
        // just past the tolerance where the channel range allows.
        const std::int64_t budget = fuzzyMismatchBudget(false, percent, std::int64_t{bw} * bh);
        const int ox = uniform(0, aw - bw), oy = uniform(0, ah - bh);
        paste(region, templ, ox, oy);
        const int spoil = static_cast<int>(
            std::clamp<std::int64_t>(budget + uniform(-1, 1), 0, std::int64_t{bw} * bh));
        std::vector<int> cells(static_cast<std::size_t>(bw * bh));
        for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = static_cast<int>(i);
        std::shuffle(cells.begin(), cells.end(), rng);
        for (int i = 0; i < spoil; ++i) {
            const int x = cells[static_cast<std::size_t>(i)] % bw;
            const int y = cells[static_cast<std::size_t>(i)] / bw;
            const Colour p = templ.pixel(x, y);
            const int d = std::max(tol, 0) + 1;
            const int g = p.green() + d <= 255 ? p.green() + d : std::max(p.green() - d, 0);
            region.setPixel(ox + x, oy + y, rgb(p.red(), g, p.blue()));
        }

        Point expected = kUntouched;
        const bool want = matchTemplateFuzzyReference(region, templ, tol, percent, expected);
        found += want ? 1 : 0;
        ++total;
        for (MatchKernel k :
             {MatchKernel::portable, MatchKernel::sse2, MatchKernel::avx2, MatchKernel::best}) {
            Point got = kUntouched;
            ASSERT_EQ(matchTemplateFuzzyFast(region, templ, tol, percent, got, k), want)
                << "round " << round << " region " << aw << "x" << ah << " template " << bw << "x"
                << bh << " tolerance " << tol << " percent " << percent << " spoiled " << spoil
                << " of budget " << budget;
            ASSERT_EQ(got, expected) << "round " << round;
        }
        Point viaPublic = kUntouched;
        EXPECT_EQ(matchTemplateFuzzy(region, templ, tol, percent, viaPublic), want);
        EXPECT_EQ(viaPublic, expected);
        const Framed f = framed(region, 1 + round % 9);
        for (MatchKernel k :
             {MatchKernel::portable, MatchKernel::sse2, MatchKernel::avx2, MatchKernel::best}) {
            Point got = kUntouched;
            ASSERT_EQ(
                matchTemplateFuzzyFast(ImageView(f.picture, f.inside), templ, tol, percent, got, k),
                want)
                << "in place, round " << round;
            ASSERT_EQ(got, expected) << "in place, round " << round;
        }
    }
    // The generator must produce both outcomes in good measure.
    EXPECT_GT(found, total / 5);
    EXPECT_LT(found, total * 4 / 5);
}

}  // namespace
}  // namespace ardwyn
