// How one unit attacks: shot kind, area, speed and the textures and offsets of shot, muzzle and hit.
#pragma once

#include "engine/Ref.h"

class CKrFarAttackBulletInfo : public engine::Ref {
public:
    enum Kind { KIND_LINE = 0, KIND_CURVE = 1, KIND_DIRECT = 2 };

    int m_iShooterId = 0;  // up-character id
    int m_iKind = 0;
    int m_iArea = 0;       // 0 single target; its sign picks the area mode, its size the reach
    int m_iSpeed = 0;
    int m_iProjectileTex = 0;
    int m_iOriginX = 0;
    int m_iOriginY = 0;
    int m_iMuzzleTex = 0;
    int m_iMuzzleX = 0;
    int m_iMuzzleY = 0;
    int m_iHitTex = 0;
    int m_iHitX = 0;
    int m_iHitY = 0;
};
