// An enemy: a soldier on the enemy side with the boss flag and a restartable hurt blink that the
// start of an attack never cuts.
#pragma once

#include "view/map/CSoldier.h"

#include <cstdint>

class Enemy : public CSoldier {
public:
    static constexpr float kBlinkSeconds = 0.1f;

    static Enemy* create();
    Enemy();
    ~Enemy() override;

    void stopActoinExceptBlink() override {}
    // A short blink; a second one restarts it.
    void hurtBlink() override;
    void onHurtBlinkComplte();
    // The Character record marks a building.
    bool isBuilding() const override;

    void SetBoss(bool boss) { m_bIsBoss = boss ? 1 : 0; }
    bool IsBoss() const { return m_bIsBoss != 0; }

private:
    uint8_t m_bIsBoss = 0;
    engine::RefPtr<engine::Action> m_pHurtBlink;
};
