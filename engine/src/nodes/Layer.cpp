/*
 * A window-sized node that can receive touches and the back key. The enabled flags hold the wish,
 * while registration lasts just from `onEnter` to `onExit`; a setter called while the layer is not
 * running only records the flag.
 */
#include "engine/Layer.h"

#include "engine/Director.h"

namespace engine {

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    if (m_touchEnabled == enabled) return;
    m_touchEnabled = enabled;
    if (!isRunning()) return;
    if (enabled) registerWithTouchDispatcher();
    else Director::getInstance()->getTouchDispatcher().removeDelegate(this);
}

void Layer::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher().addStandardDelegate(this, 0);
}

void Layer::setKeypadEnabled(bool enabled) {
    if (m_keypadEnabled == enabled) return;
    m_keypadEnabled = enabled;
    if (!isRunning()) return;
    auto& keypad = Director::getInstance()->getKeypadDispatcher();
    if (enabled) keypad.addDelegate(this);
    else keypad.removeDelegate(this);
}

void Layer::onEnter() {
    if (m_touchEnabled) registerWithTouchDispatcher();
    if (m_keypadEnabled) Director::getInstance()->getKeypadDispatcher().addDelegate(this);
    Node::onEnter();
}

void Layer::onExit() {
    // Leaving must unregister, because the dispatchers hold a reference to each delegate and would
    // keep the layer alive and receiving input.
    Director::getInstance()->getTouchDispatcher().removeDelegate(this);
    if (m_keypadEnabled) Director::getInstance()->getKeypadDispatcher().removeDelegate(this);
    Node::onExit();
}

}  // namespace engine
