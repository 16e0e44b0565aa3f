// A chapter comic to play ("showBattleCartoon") or one that ended ("cartoonPlayComplete").
#pragma once

#include "app/events/Event.h"

class BattleCartoonEvent : public Event {
public:
    static const char* const SHOW_BATTLE_CARTOON;
    static const char* const CARTOON_PLAY_COMPLETE;

    static BattleCartoonEvent* create();

    int cartoonIndex = 0;  // the chapter, 0..3
};
