// The ten attack parameters a unit copies into every hit or projectile it makes.
#pragma once

#include "view/map/CBuffData.h"

struct CAttackParams {
    enum HitKind { HIT_DAMAGE = 0, HIT_HEAL = 1, HIT_BUFF = 2, HIT_DEBUFF = 3 };
    enum AreaMode { AREA_SINGLE = 0, AREA_FRONT = 1, AREA_AROUND = 2 };

    int m_iHitKind = 0;
    int m_iAreaMode = 0;
    int m_iAreaRange = 0;     // pixels
    int m_iHitEffectTex = 0;  // texture record of the effect where the hit lands (0 none)
    int m_iHitEffectX = 0;
    int m_iHitEffectY = 0;
    int m_iDamage = 0;
    int m_iBuffType = 0;  // CBuffData::Type
    int m_iBuffTime = 0;  // ms
    int m_iBuffValue = 0;

    // The buff or debuff these parameters give, active.
    CBuffData GivenBuff() const {
        CBuffData buff;
        buff.m_iKind = buff.m_iType = m_iBuffType;
        buff.m_iDuration = m_iBuffTime;
        buff.m_iValue = m_iBuffValue;
        return buff;
    }
};
