// One endless entry: its steps and its weighted enemy list.
#pragma once

#include "engine/Containers.h"

#include <array>
#include <string>

class CKrEndlessInfo : public engine::Ref {
public:
    int m_iId = 0;
    std::string m_strName;
    std::array<int, 4> m_values{};
    int m_iTotalWeight = 0;                    // sum of the enemies' weights
    engine::RefPtr<engine::Array> m_pSteps;    // CKrEndlessStep in file order
    engine::RefPtr<engine::Array> m_pEnemies;  // CKrEndlessEnemyInfo in file order
};
