// The looping effects the title and the town put on their pictures (shine, fires, flags,
// sparkles): a battlefield effect playing one sheet's animation forever, centred on its point.
#pragma once

#include "view/map/BaseEffect.h"

#include <string>

namespace SceneEffects {

// Null when the sheet lacks a frame (the effect shows its error box).
BaseEffect* loop(const std::string& animation, const std::string& sheet, int frames);
// The sheet name of a numbered effect: "effect/e%.3d_huo" with 231 gives "effect/e231_huo".
std::string sheetName(const char* format, int number);

}  // namespace SceneEffects
