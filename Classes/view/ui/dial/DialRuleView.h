// The lottery's rules picture over a dimming mask, with a close button; it takes no touches of
// its own, so the screen's guards keep the wheel still while it is open.
#pragma once

#include "engine/Layer.h"

class DialRuleView : public engine::Layer {
public:
    static DialRuleView* create() { return engine::createAutoreleased<DialRuleView>(); }
    bool init() override;
    void onCloseBtnClick();
};
