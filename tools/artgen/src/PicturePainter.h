// Paints one manifest picture by its look: interface pieces, portraits and buildings, landscapes.
#pragma once

#include "Canvas.h"
#include "Manifest.h"
#include "TextPainter.h"

namespace artgen {

// Throws std::invalid_argument for an unknown look, shape or symbol.
Canvas paintPicture(const Picture& picture, TextPainter& text);

// One painter per family of looks; paintPicture picks among them.
Canvas paintInterface(const Picture& picture, TextPainter& text);   // button, panel, frame, bar, text, backdrop, icon, shape, wheel
Canvas paintIllustration(const Picture& picture, TextPainter& text); // portrait, building, comic
Canvas paintLandscape(const Picture& picture, TextPainter& text);   // map_tile, map_close, map_far, town_map

}  // namespace artgen
