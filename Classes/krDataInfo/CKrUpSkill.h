// One level of a skill: twelve parameters that the skill or unit reading it interprets.
#pragma once

#include "engine/Ref.h"

#include <array>
#include <string>

class CKrUpSkill : public engine::Ref {
public:
    int m_iLevel = 0;
    std::string m_strLevelName;
    std::array<int, 12> m_params{};

    // Parameter n, from 1; 0 outside 1..12.
    int GetParam(int n) const { return n >= 1 && n <= 12 ? m_params[static_cast<std::size_t>(n - 1)] : 0; }
};
