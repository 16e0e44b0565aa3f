// Battle points now and their ceiling, from the battle model to the HUD.
#pragma once

#include "app/events/Event.h"

class FightPointIncreaseEvent : public Event {
public:
    static const char* const UPDATE_POINT;

    static FightPointIncreaseEvent* create();
    FightPointIncreaseEvent() { eventName = UPDATE_POINT; }

    int curPoint = 0;
    int maxPoint = 0;
};
