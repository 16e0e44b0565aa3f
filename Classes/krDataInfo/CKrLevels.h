// One level row of an upgradable item: honour to reach it and the price of the next upgrade.
#pragma once

#include "engine/Ref.h"

#include <string>

class CKrLevels : public engine::Ref {
public:
    int m_iLevel = 0;
    std::string m_strLevelName;
    int m_iHonour = 0;  // honour needed to reach this level; on level 1 the unlock honour
    int m_iValue1 = 0;
    int m_iValue2 = 0;
    int m_iSilver = 0;  // silver the upgrade from this level to the next costs
    int m_iGold = 0;
};
