// The hero's blood changed ("selfBeHurt"): blood and maximum, and whether it fell since the last report.
#pragma once

#include "app/events/Event.h"

#include <cstdint>

class MainPlayerHurtEvent : public Event {
public:
    static const char* const SELF_BE_HURT;

    static MainPlayerHurtEvent* create();
    // Posts "selfBeHurt" with these figures.
    static void Post(int blood, int totalBlood, bool dropped);

    float m_fBlood = 0;
    float m_fTotalBlood = 0;
    uint8_t m_bDropped = 0;
};
