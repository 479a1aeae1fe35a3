#pragma once
// A pixel colour in the packed 0x00BBGGRR layout (red in the low byte), the
// layout every colour constant of the game screens is written in.

#include <cstdint>
#include <cstdlib>

namespace ardwyn {

class Colour {
  public:
    constexpr Colour() = default;

    [[nodiscard]] static constexpr Colour fromRgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return Colour(static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
                      (static_cast<std::uint32_t>(b) << 16));
    }
    // From a packed 0x00BBGGRR value as the game's constants state them; bits 24-31 are dropped.
    [[nodiscard]] static constexpr Colour fromPacked(std::uint32_t bbggrr) {
        return Colour(bbggrr & 0x00FFFFFFu);
    }

    [[nodiscard]] constexpr std::uint8_t red() const { return value_ & 0xFF; }
    [[nodiscard]] constexpr std::uint8_t green() const { return (value_ >> 8) & 0xFF; }
    [[nodiscard]] constexpr std::uint8_t blue() const { return (value_ >> 16) & 0xFF; }
    [[nodiscard]] constexpr std::uint32_t packed() const { return value_; }

    friend constexpr bool operator==(Colour, Colour) = default;

  private:
    explicit constexpr Colour(std::uint32_t v) : value_(v) {}
    std::uint32_t value_ = 0;
};

namespace colours {
inline constexpr Colour black = Colour::fromRgb(0, 0, 0);
inline constexpr Colour white = Colour::fromRgb(255, 255, 255);
inline constexpr Colour markGreen = Colour::fromRgb(0, 255, 0);
}  // namespace colours

// The pixel match rule: every channel differs by at most `tolerance`, inclusive.
[[nodiscard]] constexpr bool matches(Colour pixel, Colour colour, int tolerance) {
    auto within = [tolerance](int a, int b) { return (a > b ? a - b : b - a) <= tolerance; };
    return within(pixel.red(), colour.red()) && within(pixel.green(), colour.green()) &&
           within(pixel.blue(), colour.blue());
}

}  // namespace ardwyn
