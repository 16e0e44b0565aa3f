// One skill with its level rows.
#pragma once

#include "engine/Containers.h"

#include <string>

class CKrUpSkillInfo : public engine::Ref {
public:
    int m_iId = 0;
    std::string m_strName;
    int m_iValue1 = 0;
    int m_iValue2 = 0;
    engine::RefPtr<engine::Array> m_pLevels;  // CKrUpSkill in file order
};
