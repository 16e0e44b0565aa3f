// One animation: its name, sprite sheet, frame count, anchor, preload owner and bound sound.
#pragma once

#include "engine/Ref.h"

#include <string>

class CKrTextureInfo : public engine::Ref {
public:
    int m_iId = 0;
    std::string m_strAnimName;  // frames are "<name>%.4d" from 0000
    std::string m_strSheet;     // "<sheet>.plist" + "<sheet>.png"
    int m_iFrames = 0;          // 0.08 s each
    int m_iAnchorX = 0;
    int m_iAnchorY = 0;
    int m_iValue = 0;
    int m_iOwner = 0;           // -1: preloaded for every battle; else the soldier or skill id
    std::string m_strSound;     // "" none
};
