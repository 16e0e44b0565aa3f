// Asks the battlefield to shake the screen ("screenShakeEvent"); no payload.
#pragma once

#include "app/events/Event.h"

class ScreenShakeEvent : public Event {
public:
    static const char* const SCREEN_SHAKE;

    static ScreenShakeEvent* create();
};
