// The town's attack and defence buttons.
#pragma once

#include "app/events/Event.h"

class TownSceneEvent : public Event {
public:
    static const char* const TOUCH_ATTACK_BTN;
    static const char* const TOUCH_DEFENCE_BTN;

    static TownSceneEvent* create();
    ~TownSceneEvent() override;
};
