/*
 * Starts an endlessly looping animation from a numbered sheet and hands the effect back only if it
 * really began to play.
 */
#include "view/scene/SceneEffects.h"

#include <cstdio>

namespace SceneEffects {

BaseEffect* loop(const std::string& animation, const std::string& sheet, int frames) {
    BaseEffect* effect = BaseEffect::create();
    if (!effect || !effect->PlayMyAnim(animation, sheet, frames, 0, 0, 0, true)) return nullptr;
    if (engine::Sprite* picture = effect->GetSprite()) picture->setAnchorPoint({0.5f, 0.5f});
    return effect;
}

std::string sheetName(const char* format, int number) {
    char name[128];
    // snprintf cuts a longer name to 127 characters, so it cannot overrun the buffer.
    std::snprintf(name, sizeof name, format, number);
    return name;
}

}  // namespace SceneEffects
