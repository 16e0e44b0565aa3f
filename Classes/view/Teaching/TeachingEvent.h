// What the town tutorial asks the town to open ("teachingTown", with the value it carries).
#pragma once

#include "app/events/Event.h"

class TeachingEvent : public Event {
public:
    static const char* const TEACHING_TOWN_SCENE;
    static const char* const TEACHING_PREWAR_SCENE;
    static const char* const TEACHING_FIGHT_SCENE;
    static const char* const TEACHING_FIGHT_SCENE_TOUCHING;

    static TeachingEvent* create();
    // Posts a new event under `name` with itself as the object.
    static void Post(const char* name, int value);

    int value = 0;
};
