// Declared by the endless table's format; no row builds one.
#pragma once

#include "engine/Ref.h"

#include <array>
#include <string>

class CKrEndlessEnemyCharInfo : public engine::Ref {
public:
    std::array<int, 4> m_values{};
    std::string m_strText;
};
