// One tutorial message; text 2 is what the tutorial shows.
#pragma once

#include "engine/Ref.h"

#include <string>

class CKrTeachingMsgInfo : public engine::Ref {
public:
    int m_iId = 0;
    std::string m_strText1;
    std::string m_strText2;
};
