#pragma once
// Marks a move of the engine on a picture of the game page, for a person to
// look at: a frame round the label it starts from, another in a second colour
// round the label it goes to, and an arrow bowing from the one to the other,
// its head in the second colour. The marks stay outside both labels, so their
// army counts can still be read.

#include "base/colour.h"
#include "base/rect.h"
#include "imaging/image.h"

namespace ardwyn {

inline const Colour kMoveFromInk = Colour::fromRgb(0, 210, 255);  // cyan: the attacker
inline const Colour kMoveToInk = Colour::fromRgb(255, 0, 255);    // magenta: the attacked
inline const Colour kArrowInk = Colour::fromRgb(255, 255, 255);
inline const Colour kArrowEdge = Colour::fromRgb(0, 0, 0);

// `from` and `to` are the two labels' boxes (inclusive) in the picture.
void markMove(Image& page, const Rect& from, const Rect& to);

}  // namespace ardwyn
