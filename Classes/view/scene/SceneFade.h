// The scene change every screen uses: replace the running scene through black.
#pragma once

#include "app/GameConfig.h"

namespace engine {
class Scene;
}

// Nothing happens for a null scene (a builder that declined).
void fadeToScene(engine::Scene* scene, float seconds = GameConfig::SCENE_CHANGE_TIME);
