/*
 * Puts a pause before the restarted battle. The wait begins once the entrance transition has
 * finished, and the new battle is built only when the wait is over, as the argument of the fade.
 */
#include "view/scene/RestartFightScene.h"

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Sequence.h"
#include "view/scene/FightScene.h"
#include "view/scene/SceneFade.h"

namespace {
constexpr float kWait = 0.5f;
constexpr float kFade = 0.3f;
}  // namespace

engine::Scene* RestartFightScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (RestartFightScene* layer = create()) scene->addChild(layer);
    return scene;
}

RestartFightScene* RestartFightScene::create() { return engine::createAutoreleased<RestartFightScene>(); }

void RestartFightScene::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    engine::Action* wait = runAction(engine::Sequence::create(
        engine::DelayTime::create(kWait), engine::CallFunc::create([this] { doChangeToFightScene(); }, this)));
    // The tag lets the wait be found or stopped by number.
    wait->setTag(kDelayTag);
}

void RestartFightScene::doChangeToFightScene() {
    fadeToScene(FightScene::scene(), kFade);
}

void RestartFightScene::onExit() {
    // Children are cleaned up while this layer is still in its scene.
    removeAllChildrenWithCleanup(true);
    // The base's exit first: leaving the parent while still running would exit this layer again.
    engine::Layer::onExit();
    removeFromParentAndCleanup(true);
}
