// One enemy of a group: unit, level, star drop, attack-level entry point and boss announcements.
#pragma once

#include "engine/Ref.h"

#include <string>

class CKrEnemyAndBossCharInfo : public engine::Ref {
public:
    int m_iUnitId = 0;      // up-character id
    int m_iLevel = 0;
    int m_iStarType = 0;    // 3 to 6; 0 with amount 0 for no star
    int m_iStarAmount = 0;
    int m_iX = 0;           // attack levels: 0 means the right end of the battlefield
    int m_iY = 0;           // attack levels: 0 means 200 + 20 x position in the group
    int m_iBoss = 0;        // 1: a boss
    std::string m_strWarning;
    int m_iComing = 0;      // 1: announce that a boss is coming
};
