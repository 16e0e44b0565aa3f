// One honour tip; loaded and never read.
#pragma once

#include "engine/Ref.h"

#include <array>
#include <string>

class CKrHonorTipsInfo : public engine::Ref {
public:
    int m_iId = 0;
    std::array<std::string, 6> m_texts;
};
