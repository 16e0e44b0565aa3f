// The title scene's full-screen tap layer (priority 10, below every menu): the first tap on free
// screen space, while the tap prompt shows, leads to the town, once.
#pragma once

#include "engine/Layer.h"

class TouchLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = 10;

    static TouchLayer* create() { return engine::createAutoreleased<TouchLayer>(); }
    bool init() override;

    void setEnabled(bool enabled) { m_bEnabled = enabled; }
    bool isEnabled() const { return m_bEnabled; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;

private:
    bool m_bEnabled = false;
};
