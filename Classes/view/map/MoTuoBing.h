// The motorbike rider (2018): rides in untargetable, gathers every normal unit and wall it passes
// from its first one on, and at the end of a charge of its range's length (never past x 400) hurts
// them all once and escapes off the field, leaving without dying.
#pragma once

#include "view/map/Enemy.h"

#include <vector>

class MoTuoBing : public Enemy {
public:
    static constexpr float kGatherBehind = 100;
    static constexpr float kEscapeSeconds = 2;
    static constexpr float kEscapeDistance = 1024;

    static MoTuoBing* create();
    MoTuoBing();

    void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) override {
        CBaseCharacter::draw(renderer, nodeToWorld);
    }
    void LoadSetting(int unitId, int level) override;
    void Update(float dt) override;
    void PlayActById(int act) override;

    bool IsCharging() const { return m_bCharging; }
    int GetChargeEndX() const { return m_iChargeEndX; }

private:
    void Strike();
    void Escaped();

    int m_iChargeLength = 0;
    int m_iChargeDamage = 0;
    bool m_bCharging = false;
    bool m_bFinished = false;
    int m_iChargeStartX = 0;
    int m_iChargeEndX = 0;
    engine::RefPtr<BaseEffect> m_pBike;
    engine::RefPtr<BaseEffect> m_pEscape;
    engine::RefPtr<BaseEffect> m_pWarning;
    std::vector<engine::RefPtr<CBaseCharacter>> m_hit;
};
