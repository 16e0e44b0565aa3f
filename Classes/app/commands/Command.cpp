/*
 * Replaces the running scene through a timed fade; a null scene leaves the current one running.
 */
#include "app/commands/Command.h"

#include "app/GameConfig.h"
#include "engine/Director.h"
#include "engine/TransitionFade.h"

void Command::fadeTo(engine::Scene* scene) {
    if (!scene) return;
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(GameConfig::SCENE_CHANGE_TIME, scene));
}
