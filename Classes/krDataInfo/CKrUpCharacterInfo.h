// One unit (player unit, fortification or enemy) with its level rows.
#pragma once

#include "engine/Containers.h"

#include <string>

class CKrUpCharacterInfo : public engine::Ref {
public:
    int m_iId = 0;
    std::string m_strName;
    int m_iValue = 0;
    int m_iAreaMode = 0;  // without a bullet record: 1 and 2 pick the two area modes
    engine::RefPtr<engine::Array> m_pLevels;  // CKrUpCharacter in file order
};
