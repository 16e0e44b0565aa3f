// The running scene's layer of a class, for tests that follow the game from screen to screen.
#pragma once

#include "engine/Director.h"
#include "engine/Scene.h"

namespace testsupport {

// The running scene's first child of this class, or null (also when no scene runs).
template <class Layer>
Layer* runningLayer() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->getChildren())
        if (auto* layer = dynamic_cast<Layer*>(child.get())) return layer;
    return nullptr;
}

}  // namespace testsupport
