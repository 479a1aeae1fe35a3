#pragma once
// Opaque window handle of the platform layer. 0 is the null window.

#include <cstdint>

namespace ardwyn {

using WindowId = std::uintptr_t;
inline constexpr WindowId kNoWindow = 0;

}  // namespace ardwyn
