// Effect frames: projectiles, muzzle flashes, hit sparks, blasts, skill effects and the town's
// looping decorations, as simple shapes that change from frame to frame.
#pragma once

#include "Canvas.h"
#include "Manifest.h"

namespace artgen {

// Throws std::invalid_argument for an unknown effect.
Canvas paintEffectFrame(const Animation& animation, int frame);

}  // namespace artgen
