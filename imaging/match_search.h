#pragma once
// The fast template search behind matchTemplate. It gives exactly the answer
// of the plain row-major scan: the first position, in row-major order, at
// which every template pixel matches.
//
// How: a few template pixels ("probes") whose colours are rare in the region
// are tested across 64 positions of a row at once, each probe narrowing the
// candidates of the one before; the few positions that survive are checked
// against the whole template in row-major order. Probe choice only affects
// speed, never the answer. Everything lives on the stack: no allocation.

#include "base/point.h"
#include "imaging/image.h"
#include "imaging/image_view.h"

namespace ardwyn {

enum class MatchKernel {
    portable,  // plain loops, any target
    sse2,      // x86 with SSE2 (every x86-64)
    avx2,      // x86 whose processor has AVX2, built with GCC or Clang
    best,      // the fastest of the above that this build and processor have
};

// Whether `kernel` can run here; an unavailable one runs the portable loops.
[[nodiscard]] bool matchKernelAvailable(MatchKernel kernel);

// First match of `templ` in `region` under the per-channel `tolerance`
// (palettised regions: exact). On success writes the centre
// (ox + w/2, oy + h/2) to `centre`; on failure leaves it.
bool matchTemplateFast(const ImageView& region, const Image& templ, int tolerance, Point& centre,
                       MatchKernel kernel = MatchKernel::best);

}  // namespace ardwyn
