// A sprite that loops a frame animation from its own sheet: "<sheet>.plist" with "<sheet>.png",
// frames named "<animation>%.4d" from 0, 0.08 s each. Scenes use it for title shines, town fires
// and flags and button sparkles.
#pragma once

#include "engine/Sprite.h"

#include <string>

class LoopingEffect : public engine::Sprite {
public:
    static constexpr float kFrameSeconds = 0.08f;

    // Null when the sheet lacks the first frame (logged by the frame cache).
    static LoopingEffect* create(const std::string& animation, const std::string& sheet, int frames);
    using engine::Sprite::init;
    bool init(const std::string& animation, const std::string& sheet, int frames);

    // The sheet name of a numbered effect: format "effect/e%.3d_huo" with 231 gives "effect/e231_huo".
    static std::string sheetName(const char* format, int number);
};
