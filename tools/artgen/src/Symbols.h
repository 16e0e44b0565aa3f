// Icon symbols (coin, gold bar, star, lock, ...) drawn into a square box; shared by icons,
// card pictures and effect frames.
#pragma once

#include "Canvas.h"

#include <string_view>

namespace artgen {

// Draws `symbol` filling the square with top-left (x, y) and side `size`. Throws
// std::invalid_argument for an unknown symbol name.
void drawSymbol(Canvas& canvas, std::string_view symbol, float x, float y, float size, Colour colour);

}  // namespace artgen
