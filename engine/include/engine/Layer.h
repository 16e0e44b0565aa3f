// A full-window container that can take touches and the back key while it is running.
#pragma once

#include "engine/KeypadDispatcher.h"
#include "engine/Node.h"
#include "engine/TouchDelegate.h"

namespace engine {

class Layer : public Node, public TargetedTouchDelegate, public StandardTouchDelegate, public KeypadDelegate {
public:
    static Layer* create();
    bool init() override;

    // Registers on enter (and at once when running), unregisters on exit or when cleared.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    // Default: a standard handler at priority 0. Override to register as a targeted handler.
    virtual void registerWithTouchDispatcher();
    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return m_keypadEnabled; }

    // Claims nothing unless overridden.
    bool ccTouchBegan(Touch*) override { return false; }

    void onEnter() override;
    void onExit() override;

private:
    bool m_touchEnabled = false;
    bool m_keypadEnabled = false;
};

}  // namespace engine
