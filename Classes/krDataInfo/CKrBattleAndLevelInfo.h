// One battle (a war of the campaign, or the level rush) with its levels in file order.
#pragma once

#include "engine/Containers.h"

#include <string>

class CKrBattleAndLevelInfo : public engine::Ref {
public:
    int m_iId = 0;
    std::string m_strName;
    engine::RefPtr<engine::Array> m_pLevels;  // CKrLevelInfo; level number n is element n-1
};
