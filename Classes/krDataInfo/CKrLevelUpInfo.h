// One upgradable item (soldier, hero, skill, fortification): card name, role, icon and level rows.
#pragma once

#include "engine/Containers.h"

#include <string>

class CKrLevelUpInfo : public engine::Ref {
public:
    int m_iId = 0;
    std::string m_strName;
    int m_iRoleType = 0;  // 1 attack, 2 defence, 3 cure
    std::string m_strIcon;
    engine::RefPtr<engine::Array> m_pLevels;  // CKrLevels in file order
    int m_iTopLevel = 0;                      // level field of the last level row
};
