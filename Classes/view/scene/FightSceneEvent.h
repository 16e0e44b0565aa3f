// The battle's scene-level event: unit calls, skill use, HUD and scene requests, end of battle.
#pragma once

#include "app/events/Event.h"

class FightSceneEvent : public Event {
public:
    static const char* const SOLDIER_CALL_BY_SKILL;
    static const char* const SOLDIER_SELECT;
    static const char* const USE_SKILL;
    static const char* const ONSTOPCTRLMAINPLAYER;
    static const char* const ONPAUSEFIGHTUILAYER;
    static const char* const CHANGE_TO_PREWAR_SCENE;
    static const char* const RESTART_SCENE;
    static const char* const CHANGE_TOWN_SCENE;
    static const char* const ON_APP_PAUSEGAME;
    static const char* const CHANGE_TO_WARSELECT;
    static const char* const ADD_SCORE;
    static const char* const UPDATE_TIME;
    static const char* const Fight_OVER;

    static FightSceneEvent* create();

    engine::Ref* object = nullptr;  // an integer object, not retained
    int unitId = 0;
    int skillId = 0;
    float x = 0;
    float y = 0;
};
