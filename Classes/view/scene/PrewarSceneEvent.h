// The pre-battle scene's event: its continue and back buttons, and its cards and slots.
#pragma once

#include "app/events/Event.h"

class PrewarSceneEvent : public Event {
public:
    static const char* const TOUCH_BACK_BTN;
    static const char* const TOUCH_SOLDIER_CONTINUE_BTN;
    static const char* const TOUCH_SKILL_CONTINUE_BTN;
    static const char* const TOUCH_SELECT_SOLDIER;
    static const char* const REMOVE_CHOOSE_SOLDIER;
    static const char* const TOUCH_SELECT_SKILL;
    static const char* const REMOVE_CHOOSE_SKILL;

    static PrewarSceneEvent* create();

    // Not retained: the soldier selection array or a card's entry, as the poster sets it.
    engine::Ref* payload = nullptr;
    int id = 0;
};
