// One sound id and the file the sound manager plays for it.
#pragma once

#include "engine/Ref.h"

#include <string>

class CKrSoundInfo : public engine::Ref {
public:
    int m_iId = 0;
    std::string m_strName;
    std::string m_strFile;
};
