// The fuzzy home-icon search of the board pass: the 23 x 23 home icon at 15
// percent and tolerance 25 over a 56 x 306 strip in which it does not occur,
// so every position is tried. The vector search against the plain scan.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>

#include "imaging/image.h"
#include "imaging/primitives.h"
#include "imaging/template_library.h"

namespace ardwyn {
namespace {

constexpr int kHomeIcon = 988;

// A panel-like strip: soft vertical gradient with a little noise.
Image strip() {
    Image image(56, 306, colours::black);
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> noise(-6, 6);
    for (std::int32_t y = 0; y < image.height(); ++y)
        for (std::int32_t x = 0; x < image.width(); ++x) {
            auto ch = [&](int base) {
                return static_cast<std::uint8_t>(std::clamp(base + y / 4 + noise(rng), 0, 255));
            };
            image.setPixel(x, y, Colour::fromRgb(ch(60), ch(90), ch(120)));
        }
    return image;
}

struct Workload {
    TemplateLibrary library = TemplateLibrary::builtIn();
    Image region = strip();
    const Image& icon() const { return *library.find(kHomeIcon); }
};

template <bool kReference>
void BM_FuzzyHomeIconMiss(benchmark::State& state) {
    const Workload w;
    for (auto _ : state) {
        Point p;
        const bool found = kReference ? matchTemplateFuzzyReference(w.region, w.icon(), 25, 15, p)
                                      : matchTemplateFuzzy(w.region, w.icon(), 25, 15, p);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_FuzzyHomeIconMiss<false>)->Name("BM_FuzzyHomeIconMiss/fast");
BENCHMARK(BM_FuzzyHomeIconMiss<true>)->Name("BM_FuzzyHomeIconMiss/reference");

}  // namespace
}  // namespace ardwyn
