// The level the next battle plays, as the loading and pre-battle scenes look it up: the rush
// battle's stage in rush mode, else the campaign level of the current choice.
#pragma once

class CKrLevelInfo;

// (battle, level position): (RUSH_BATTLE_ID, rush stage) in rush mode; else the war and number of
// the current choice, or (1, 1) for a choice below 1.
struct LevelRef {
    int battle = 1;
    int level = 1;
};
LevelRef currentLevelRef();
// The record of currentLevelRef, falling back to battle 1, level 1; null when even that is missing.
const CKrLevelInfo* currentLevelRecord();
