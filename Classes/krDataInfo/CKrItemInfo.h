// One reward item; item ids are the reward keys of levels.
#pragma once

#include "engine/Ref.h"

#include <string>

class CKrItemInfo : public engine::Ref {
public:
    int m_iId = 0;
    std::string m_strName;
    std::string m_strText;
    int m_iValue = 0;
    std::string m_strText2;
};
