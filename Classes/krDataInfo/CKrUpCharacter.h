// One level of a unit: its art set and fourteen combat values.
#pragma once

#include "engine/Ref.h"

#include <array>
#include <string>

class CKrUpCharacter : public engine::Ref {
public:
    enum Value { CHARACTER_ID = 1, CALL_COOLDOWN, MAX_BLOOD, HEAL, ATTACK, ATTACK_INTERVAL, MOVE_SPEED,
                 ATTACK_RANGE, CALL_COST = 10, SKILL_ID = 13 };

    int m_iLevel = 0;
    std::string m_strLevelName;
    std::array<int, 14> m_values{};

    // Value n, from 1; 0 outside 1..14.
    int GetValue(int n) const { return n >= 1 && n <= 14 ? m_values[static_cast<std::size_t>(n - 1)] : 0; }
};
