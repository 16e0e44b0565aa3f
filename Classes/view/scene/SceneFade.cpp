/*
 * Wraps the next scene in a fade transition, which the director then runs in its place.
 */
#include "view/scene/SceneFade.h"

#include "engine/Director.h"
#include "engine/TransitionFade.h"

void fadeToScene(engine::Scene* scene, float seconds) {
    if (!scene) return;
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(seconds, scene));
}
