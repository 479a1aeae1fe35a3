// Template search on screen-like pictures: the probing search against the
// plain row-major scan, against reading the region once, and (when built
// with OpenCV) against OpenCV's squared-difference matching. Each workload
// also has a "ratios" entry that times all of them in the same run and
// reports fast/read_once, plain/fast and opencv/fast as counters.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "imaging/image.h"
#include "imaging/match_search.h"
#include "imaging/primitives.h"

#ifdef ARDWYN_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace ardwyn {
namespace {

Colour rgb(int r, int g, int b) {
    auto c = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
    return Colour::fromRgb(c(r), c(g), c(b));
}

Colour blend(Colour a, Colour b, int percentB) {
    auto mix = [&](int x, int y) { return (x * (100 - percentB) + y * percentB) / 100; };
    return rgb(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

const Colour kPanelBlue = rgb(22, 38, 96);
const Colour kPanelEdge = rgb(64, 84, 150);
const Colour kInk = rgb(250, 250, 248);

void fillRect(Image& img, int l, int t, int r, int b, Colour c) {
    for (int y = t; y <= b; ++y)
        for (int x = l; x <= r; ++x) img.setPixelClipped(x, y, c);
}

// A small made-up typeface: 5x9 glyphs built from seven strokes, so that
// words have the density and stroke structure of interface text.
class Typeface {
  public:
    Typeface() {
        std::mt19937 rng(7);
        std::vector<unsigned> used;
        for (auto& mask : masks_) {
            do mask = 1 + rng() % 127;
            while (std::popcount(mask) < 3 ||
                   std::find(used.begin(), used.end(), mask) != used.end());
            used.push_back(mask);
        }
    }
    static constexpr int kAdvance = 6;
    static constexpr int kHeight = 9;

    // Draws `text` (letters a-z) with its top-left at (x, y); pixels next to
    // ink get a blend of ink and paper, like smoothed screen text.
    void draw(Image& img, int x, int y, const std::string& text, Colour ink, Colour paper) const {
        for (char ch : text) {
            const unsigned m = masks_[static_cast<std::size_t>(ch - 'a') % masks_.size()];
            auto stroke = [&](int l, int t, int r, int b) {
                for (int yy = t; yy <= b; ++yy)
                    for (int xx = l; xx <= r; ++xx) {
                        img.setPixelClipped(x + xx, y + yy, ink);
                    }
            };
            if (m & 1) stroke(0, 0, 0, 8);
            if (m & 2) stroke(4, 0, 4, 8);
            if (m & 4) stroke(2, 2, 2, 8);
            if (m & 8) stroke(0, 0, 4, 0);
            if (m & 16) stroke(0, 4, 4, 4);
            if (m & 32) stroke(0, 8, 4, 8);
            if (m & 64)
                for (int i = 0; i < 5; ++i) img.setPixelClipped(x + i, y + 8 - 2 * i, ink);
            // Smoothing: the paper right of and below each ink pixel.
            for (int yy = kHeight; yy >= 0; --yy)
                for (int xx = 5; xx >= 0; --xx) {
                    if (!img.contains(x + xx, y + yy) || img.pixel(x + xx, y + yy) != paper)
                        continue;
                    const bool left = xx > 0 && img.contains(x + xx - 1, y + yy) &&
                                      img.pixel(x + xx - 1, y + yy) == ink;
                    const bool up = yy > 0 && img.contains(x + xx, y + yy - 1) &&
                                    img.pixel(x + xx, y + yy - 1) == ink;
                    if (left || up) img.setPixel(x + xx, y + yy, blend(paper, ink, 45));
                }
            x += kAdvance;
        }
    }

  private:
    std::array<unsigned, 26> masks_{};
};

const Typeface& typeface() {
    static const Typeface face;
    return face;
}

std::string randomWord(std::mt19937& rng, int letters) {
    std::string w;
    for (int i = 0; i < letters; ++i) w.push_back(static_cast<char>('a' + rng() % 26));
    return w;
}

// Background of a game screen: a map-like gradient with blotches, a few
// flat panels with a lighter edge, and rows of text in the panels.
Image paintScreen(int w, int h, unsigned seed, const std::vector<std::string>& phrases) {
    std::mt19937 rng(seed);
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, rgb(40 + x * 50 / w, 90 + y * 60 / h, 50 + (x + y) * 30 / (w + h)));
    for (int i = 0; i < 12; ++i) {
        const int cx = static_cast<int>(rng() % static_cast<unsigned>(w));
        const int cy = static_cast<int>(rng() % static_cast<unsigned>(h));
        const Colour c = rgb(60 + static_cast<int>(rng() % 120), 60 + static_cast<int>(rng() % 120),
                             40 + static_cast<int>(rng() % 60));
        fillRect(img, cx - 25, cy - 15, cx + 25, cy + 15, c);
    }
    // Panels of text lines, 13 pixels apart.
    std::size_t phrase = 0;
    for (int py = 4; py + 60 < h; py += 95) {
        const int pw = std::min(w - 8, 300 + static_cast<int>(rng() % 100));
        const int px = static_cast<int>(rng() % static_cast<unsigned>(std::max(1, w - pw - 4)));
        fillRect(img, px, py, px + pw, py + 80, kPanelBlue);
        for (int x = px; x <= px + pw; ++x) {
            img.setPixelClipped(x, py, kPanelEdge);
            img.setPixelClipped(x, py + 80, kPanelEdge);
        }
        for (int line = 0; line < 6; ++line) {
            int x = px + 3;
            while (x + 70 < px + pw) {
                const bool usePhrase = !phrases.empty() && rng() % 3 == 0;
                const std::string word =
                    usePhrase ? phrases[phrase++ % phrases.size()] : randomWord(rng, 3 + rng() % 7);
                typeface().draw(img, x, py + 3 + line * 13, word, kInk, kPanelBlue);
                x += static_cast<int>(word.size()) * Typeface::kAdvance + 6;
            }
        }
    }
    return img;
}

// A word of `letters` letters on panel blue, `w` x `h`, text 2 pixels in.
Image textTemplate(const std::string& word, int w, int h) {
    Image t(w, h, kPanelBlue);
    typeface().draw(t, 2, 2, word, kInk, kPanelBlue);
    return t;
}

// A round badge: a rim, a body shading from `body` down, a highlight.
Image badge(int w, int h, Colour rim, Colour body) {
    Image t(w, h, kPanelBlue);
    const double cx = (w - 1) / 2.0, cy = (h - 1) / 2.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = (x - cx) / (w / 2.0), dy = (y - cy) / (h / 2.0);
            const double d = dx * dx + dy * dy;
            if (d <= 0.55)
                t.setPixel(x, y, blend(body, colours::black, y * 40 / h));
            else if (d <= 1.0)
                t.setPixel(x, y, rim);
        }
    t.setPixel(w / 2 - 2, h / 3, kInk);
    t.setPixel(w / 2 - 1, h / 3, kInk);
    return t;
}

// A bold digit of the army labels: ink strokes on a black plate.
Image digitPlate(int w, int h, Colour ink, unsigned shape) {
    Image t(w, h, rgb(12, 12, 12));
    const int m = 2;
    if (shape & 1) fillRect(t, m, m, w - 1 - m, m + 2, ink);
    if (shape & 2) fillRect(t, m, h / 2 - 1, w - 1 - m, h / 2 + 1, ink);
    if (shape & 4) fillRect(t, m, h - 3 - m, w - 1 - m, h - 1 - m, ink);
    if (shape & 8) fillRect(t, m, m, m + 2, h / 2, ink);
    if (shape & 16) fillRect(t, w - 3 - m, m, w - 1 - m, h / 2, ink);
    if (shape & 32) fillRect(t, m, h / 2, m + 2, h - 1 - m, ink);
    if (shape & 64) fillRect(t, w - 3 - m, h / 2, w - 1 - m, h - 1 - m, ink);
    return t;
}

void paste(Image& dst, const Image& src, int ox, int oy) {
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) dst.setPixelClipped(ox + x, oy + y, src.pixel(x, y));
}

struct Workload {
    std::string name;
    Image region;
    Image templ;
    int tolerance = 0;
};

// 459x317, a 65x13 word on panel blue, tolerance 65, absent; the panels
// hold that word with one letter changed many times over, so that a plain
// scan compares dozens of pixels at most positions near them.
Workload panelText() {
    const std::string word = "garrisonsx";
    std::vector<std::string> near;
    for (int i = 0; i < 10; ++i) {
        std::string w = word;
        w[static_cast<std::size_t>(i)] =
            static_cast<char>('a' + (w[static_cast<std::size_t>(i)] - 'a' + 5) % 26);
        near.push_back(w);
    }
    return {"text_459x317_t65", paintScreen(459, 317, 11, near), textTemplate(word, 65, 13), 65};
}

// 398x450, a 15x18 badge, tolerance 35, present near the end; other badges
// of nearby hues are scattered over the screen.
Workload badgeNearEnd() {
    Image region = paintScreen(398, 450, 12, {});
    const Image templ = badge(15, 18, rgb(230, 200, 60), rgb(200, 40, 40));
    std::mt19937 rng(3);
    for (int i = 0; i < 40; ++i) {
        const int shift = 45 + static_cast<int>(rng() % 60);
        const Image other = badge(15, 18, rgb(230, 200, 60), rgb(200 - shift, 40 + shift, 40));
        paste(region, other, static_cast<int>(rng() % 380), static_cast<int>(rng() % 420));
    }
    paste(region, templ, 371, 425);
    return {"badge_398x450_t35", std::move(region), templ, 35};
}

// 640x512, a 12x20 yellow digit, tolerance 35, absent; the board carries
// digits of the same plate in other shapes and colours.
Workload boardDigit() {
    Image region = paintScreen(640, 512, 13, {});
    std::mt19937 rng(4);
    for (int i = 0; i < 120; ++i) {
        const unsigned shape = rng() % 127;
        const Colour ink = i % 2 ? rgb(240, 210, 40) : rgb(250, 250, 250);
        if (shape == 0x5D) continue;
        paste(region, digitPlate(12, 20, ink, shape), static_cast<int>(rng() % 630),
              static_cast<int>(rng() % 495));
    }
    return {"digit_640x512_t35", std::move(region), digitPlate(12, 20, rgb(240, 210, 40), 0x5D),
            35};
}

// 51x51 around a label, the same 12x20 digit, absent.
Workload smallLabel() {
    Image region = cutRegion(paintScreen(200, 200, 14, {}), {60, 20, 110, 70});
    paste(region, digitPlate(12, 20, rgb(240, 210, 40), 0x3F), 20, 16);
    return {"digit_51x51_t35", std::move(region), digitPlate(12, 20, rgb(240, 210, 40), 0x5D), 35};
}

const std::vector<Workload>& workloads() {
    static const std::vector<Workload> all = {panelText(), badgeNearEnd(), boardDigit(),
                                              smallLabel()};
    return all;
}

std::uint32_t readOnce(const Image& img) {
    std::uint32_t sum = 0;
    for (Colour c : img.pixels()) sum += c.packed();
    return sum;
}

#ifdef ARDWYN_HAVE_OPENCV
struct CvPair {
    cv::Mat region, templ;
};
cv::Mat toMat(const Image& img) {
    cv::Mat m(img.height(), img.width(), CV_8UC3);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const Colour c = img.pixel(x, y);
            m.at<cv::Vec3b>(y, x) = cv::Vec3b(c.blue(), c.green(), c.red());
        }
    return m;
}
double openCvSearch(const CvPair& p) {
    cv::Mat result;
    cv::matchTemplate(p.region, p.templ, result, cv::TM_SQDIFF);
    double minVal = 0;
    cv::minMaxLoc(result, &minVal);
    return minVal;
}
#endif

// Best-of-batches time of one call, in microseconds.
double microsPerCall(const std::function<void()>& call) {
    using clock = std::chrono::steady_clock;
    double best = 1e300;
    const auto deadline = clock::now() + std::chrono::milliseconds(150);
    int batch = 1;
    for (int round = 0; round < 200 && (round < 3 || clock::now() < deadline); ++round) {
        const auto t0 = clock::now();
        for (int i = 0; i < batch; ++i) call();
        const double us = std::chrono::duration<double, std::micro>(clock::now() - t0).count();
        best = std::min(best, us / batch);
        if (us < 200) batch *= 2;
    }
    return best;
}

bool sameAnswer(const Workload& w, bool& found) {
    Point a{-1, -1}, b{-1, -1};
    found = matchTemplateReference(w.region, w.templ, w.tolerance, a);
    return matchTemplateFast(w.region, w.templ, w.tolerance, b) == found && a == b;
}

void registerAll() {
    for (std::size_t i = 0; i < workloads().size(); ++i) {
        const std::string base = "MatchTemplate/" + workloads()[i].name;
        benchmark::RegisterBenchmark((base + "/fast").c_str(), [i](benchmark::State& state) {
            const Workload& w = workloads()[i];
            bool found = false;
            if (!sameAnswer(w, found)) state.SkipWithError("fast search differs from plain scan");
            for (auto _ : state) {
                Point p;
                benchmark::DoNotOptimize(matchTemplate(w.region, w.templ, w.tolerance, p));
                benchmark::DoNotOptimize(p);
            }
            state.counters["found"] = found ? 1 : 0;
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((base + "/plain").c_str(), [i](benchmark::State& state) {
            const Workload& w = workloads()[i];
            for (auto _ : state) {
                Point p;
                benchmark::DoNotOptimize(matchTemplateReference(w.region, w.templ, w.tolerance, p));
                benchmark::DoNotOptimize(p);
            }
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((base + "/read_once").c_str(), [i](benchmark::State& state) {
            const Workload& w = workloads()[i];
            for (auto _ : state) benchmark::DoNotOptimize(readOnce(w.region));
        })->Unit(benchmark::kMicrosecond);
#ifdef ARDWYN_HAVE_OPENCV
        benchmark::RegisterBenchmark((base + "/opencv").c_str(), [i](benchmark::State& state) {
            const Workload& w = workloads()[i];
            const CvPair p{toMat(w.region), toMat(w.templ)};
            for (auto _ : state) benchmark::DoNotOptimize(openCvSearch(p));
        })->Unit(benchmark::kMicrosecond);
#endif
        // All of them timed back to back, so that the ratios come from one run.
        benchmark::RegisterBenchmark(
            (base + "/ratios").c_str(),
            [i](benchmark::State& state) {
                const Workload& w = workloads()[i];
                bool found = false;
                if (!sameAnswer(w, found))
                    state.SkipWithError("fast search differs from plain scan");
                double fast = 0, plain = 0, once = 0, cv = 0;
                for (auto _ : state) {
                    Point p;
                    fast = microsPerCall([&] {
                        benchmark::DoNotOptimize(matchTemplate(w.region, w.templ, w.tolerance, p));
                    });
                    plain = microsPerCall([&] {
                        benchmark::DoNotOptimize(
                            matchTemplateReference(w.region, w.templ, w.tolerance, p));
                    });
                    once = microsPerCall([&] { benchmark::DoNotOptimize(readOnce(w.region)); });
#ifdef ARDWYN_HAVE_OPENCV
                    const CvPair pair{toMat(w.region), toMat(w.templ)};
                    cv = microsPerCall([&] { benchmark::DoNotOptimize(openCvSearch(pair)); });
#endif
                }
                state.counters["fast_us"] = fast;
                state.counters["plain_us"] = plain;
                state.counters["read_us"] = once;
                state.counters["fast/read"] = fast / once;
                state.counters["plain/fast"] = plain / fast;
                if (cv > 0) {
                    state.counters["opencv_us"] = cv;
                    state.counters["opencv/fast"] = cv / fast;
                }
                std::printf("%-20s fast %8.1f us | read once %7.1f us | plain %9.1f us",
                            w.name.c_str(), fast, once, plain);
                if (cv > 0) std::printf(" | opencv %9.1f us", cv);
                std::printf(" || fast/read %.2f  plain/fast %.0f", fast / once, plain / fast);
                if (cv > 0) std::printf("  opencv/fast %.0f", cv / fast);
                std::printf("\n");
            })
            ->Iterations(1)
            ->Unit(benchmark::kMicrosecond);
    }
}

[[maybe_unused]] const bool registered = (registerAll(), true);

}  // namespace
}  // namespace ardwyn
