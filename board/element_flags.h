#pragma once
// The screen elements the detectors look for, and one pass's element flags:
// which of them were seen. Screen reading writes the flags; the engine, the
// supervisor's statistics and the status panel read them.

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>

namespace ardwyn {

// Index of each screen element in the element flags and the element rectangles.
enum Element : int {
    PlayButton = 0,
    LargeYellowButton = 1,
    SeaGreenPatch = 2,
    NoButton = 3,
    YesButton = 4,
    PlayAgainButton = 5,
    StartGameButton = 6,
    BlueColourButton = 7,
    RedColourButton = 8,
    PurpleColourButton = 9,
    GreenColourButton = 10,
    YellowColourButton = 11,
    LowerTanEdge = 12,
    UpperTanEdge = 13,
    LowerTanButton = 14,
    UpperTanButton = 15,
    SmallGreenButton = 16,
    SmallYellowButton = 17,
    GameEndButton = 18,
    AttackPhaseButton = 19,
    FortifyPhaseButton = 20,
    // 21 has no detector; it stays unseen.
    BrownBar = 22,
    DialogPanel = 23,
    // 24 and 25 have no detector either.
};

inline constexpr int kElementCount = 26;

// Elements PlayButton up to this one ask to be clicked whenever they show.
inline constexpr Element kLastDemandingElement = GameEndButton;

// One character per element in element order, 'X' for seen and '.' for not:
// the text the status panel, the statistics, `ardwyn-cli` and the tests show.
// A default value has every element unseen. A value made from a text keeps
// it as written: an empty text is no reading at all, and a shorter one reads
// as unseen beyond its end.
class ElementFlags {
  public:
    static constexpr char kSeen = 'X';
    static constexpr char kUnseen = '.';

    ElementFlags() : text_(kElementCount, kUnseen) {}
    ElementFlags(std::string text) : text_(std::move(text)) {}  // NOLINT: a flags text is flags
    ElementFlags(const char* text) : text_(text) {}             // NOLINT

    [[nodiscard]] bool seen(int element) const {
        return element >= 0 && static_cast<std::size_t>(element) < text_.size() &&
               text_[static_cast<std::size_t>(element)] == kSeen;
    }
    // Records a detector's answer ('X' or '.') for `element`; an element
    // outside the text is ignored.
    void mark(int element, char answer = kSeen) {
        if (element >= 0 && static_cast<std::size_t>(element) < text_.size()) {
            text_[static_cast<std::size_t>(element)] = answer;
        }
    }

    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] bool empty() const { return text_.empty(); }

    friend bool operator==(const ElementFlags&, const ElementFlags&) = default;
    friend std::ostream& operator<<(std::ostream& out, const ElementFlags& flags) {
        return out << flags.text_;
    }

  private:
    std::string text_;
};

// Every element unseen: the answer of a pass that found no game.
[[nodiscard]] inline ElementFlags emptyFlags() {
    return ElementFlags{};
}

}  // namespace ardwyn
