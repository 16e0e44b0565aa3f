// One weighted enemy of an endless entry; its range of the weight roll is [start, end].
#pragma once

#include "engine/Ref.h"

class CKrEndlessEnemyInfo : public engine::Ref {
public:
    int m_iValue = 0;      // stays 0
    int m_iPosition = 0;   // in the entry's list, from 0
    int m_iUnitId = 0;
    int m_iRangeStart = 0;
    int m_iRangeEnd = 0;   // start - 1 for weight 0: never chosen
    int m_iLevelCap = 0;
};
