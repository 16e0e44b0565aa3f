// One timed buff or debuff slot of a unit.
#pragma once

class CBuffData {
public:
    enum Type { TYPE_ATTACK_UP = 1, TYPE_BLOOD_REGEN = 2, TYPE_FIRE = 3, TYPE_ATTACK_DOWN = 4 };

    // Clears everything but the type, so an ended slot still tells the type it last held.
    void ResetBuffData() {
        m_iKind = 0;
        m_iDuration = 0;
        m_iValue = 0;
        m_iTicks = 0;
    }
    bool IsActive() const { return m_iKind != 0; }

    int m_iKind = 0;      // non-zero while active (equal to the type)
    int m_iType = 0;
    int m_iDuration = 0;  // ms
    int m_iValue = 0;     // percent of attack (types 1, 4) or blood per second (types 2, 3)
    int m_iTicks = 0;     // seconds left (types 2, 3)
};
