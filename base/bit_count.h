#pragma once
// Set bits of a word in plain operations: std::popcount is a library call on
// the x86-64 baseline, which the hot loops of the picture code cannot afford.

#include <cstdint>

namespace ardwyn {

[[nodiscard]] constexpr int countBits(std::uint64_t m) {
    m -= (m >> 1) & 0x5555555555555555u;
    m = (m & 0x3333333333333333u) + ((m >> 2) & 0x3333333333333333u);
    m = (m + (m >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int>((m * 0x0101010101010101u) >> 56);
}
static_assert(countBits(0) == 0 && countBits(~std::uint64_t{0}) == 64 && countBits(0x8001) == 2);

}  // namespace ardwyn
