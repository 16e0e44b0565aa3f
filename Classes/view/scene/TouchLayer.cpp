/*
 * Waits for one tap on the title scene, then removes the tap prompt and hands over to the scene's
 * change to the town.
 */
#include "view/scene/TouchLayer.h"

#include "engine/Director.h"
#include "view/scene/LoginScene.h"

bool TouchLayer::init() {
    if (!engine::Layer::init()) return false;
    m_bEnabled = true;
    setTouchEnabled(true);
    return true;
}

void TouchLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
}

// A disabled layer refuses the touch, so ccTouchEnded does not follow for it.
bool TouchLayer::ccTouchBegan(engine::Touch*) { return m_bEnabled; }

void TouchLayer::ccTouchEnded(engine::Touch*) {
    auto* scene = dynamic_cast<LoginScene*>(getParent());
    if (!m_bEnabled || !scene) return;
    engine::Node* prompt = scene->getChildByTag(LoginScene::kTapPromptTag);
    // Without the prompt the tap is dropped and the layer stays enabled, so a later tap can still
    // start the change.
    if (!prompt) return;
    // Disabled before the change starts, so a second tap during the fade starts nothing.
    m_bEnabled = false;
    setTouchEnabled(false);
    prompt->stopAllActions();
    scene->removeChild(prompt);
    scene->ChangeToTownScene();
}
