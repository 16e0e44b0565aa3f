// Unit frames: coloured silhouettes facing right, by side and kind (soldiers, heroes, ninjas,
// riders, vehicles, bunkers, walls, towers, traps), posed by the act's motion.
#pragma once

#include "Canvas.h"
#include "Manifest.h"

namespace artgen {

// One frame of an act animation; the feet stand on the animation's anchor.
// Throws std::invalid_argument for an unknown body or motion.
Canvas paintFigureFrame(const Figure& figure, const Animation& animation, int frame);

}  // namespace artgen
