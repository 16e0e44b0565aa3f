// A wave's enemies have appeared: the wave time line's figures, in the battle model's units.
#pragma once

#include "app/events/Event.h"

class WaveEnemyShoweEvent : public Event {
public:
    static const char* const ONE_WAVE_ENEMY_SHOW;

    static WaveEnemyShoweEvent* create();

    int groupCount = 0;    // wave groups (steps in endless mode)
    float totalTime = 0;   // length of the time line: the final wave's time + 10
    float curTime = 0;     // the time line's position
};
