// Helpers for shell tests that change scenes: the stand-in layer of the running scene.
#pragma once

#include "engine/Director.h"
#include "engine/Scene.h"

template <class Layer>
Layer* runningLayer() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<Layer*>(child.get())) return layer;
    }
    return nullptr;
}
