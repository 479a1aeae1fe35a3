#pragma once
// The per-thread pseudo-random generator: each thread has its own state, so
// the user-interface thread's draws (click jitter, marker pick) and an engine
// worker's draws (fortify target) never touch each other. The sequence is the
// classic C runtime one: numbers 0..32767 from a linear congruential state.

#include <cstdint>

namespace ardwyn {

inline constexpr int kRandomMax = 32767;

namespace detail {
inline std::uint32_t& randomState() {
    thread_local std::uint32_t state = 1;
    return state;
}
}  // namespace detail

// Seeds this thread's generator.
inline void seedRandom(std::uint32_t seed) {
    detail::randomState() = seed;
}

// Next number of this thread's generator, 0 to kRandomMax.
inline int nextRandom() {
    std::uint32_t& s = detail::randomState();
    s = s * 214013u + 2531011u;
    return static_cast<int>((s >> 16) & 0x7FFFu);
}

}  // namespace ardwyn
