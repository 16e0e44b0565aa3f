// The result record of a finished battle, from the battlefield to the battle scene and the
// result panel. Created zero-filled; the notification name is given when it is posted.
#pragma once

#include "app/events/Event.h"

#include <array>
#include <cstdint>

class ShowFightResultEvent : public Event {
public:
    static const char* const SHOW_FIGHT_RESULT;

    static ShowFightResultEvent* create();

    uint8_t win = 0;
    int32_t kills = 0;
    int32_t losses = 0;       // own units lost, each hero fall included, the wall not
    int32_t silverPicked = 0;
    int32_t firstStar = 0;    // 1 when won outside level-rush mode
    std::array<int32_t, 4> starCounts{};  // drops of types 3..6 picked up: green, blue, purple, yellow
    int32_t honour = 0;
    int32_t silver = 0;       // the level's end bonus plus the silver picked up
    int32_t thirdFigure = 0;  // no battle fills it
};
