// The fire bomb (10005): a throw, a burst, then fire (P3 a second for P7 ms) on every enemy within
// P4 of the point 180 ahead of the hero as the fire takes hold.
#pragma once

#include "view/map/BaseSkill.h"

class Skill_RanShaoDan : public BaseSkill {
public:
    static constexpr int kSkillId = 10005;
    static constexpr int kSound = 2000008;
    static constexpr float kThrowSeconds = 0.88f;
    static constexpr float kBurstSeconds = 0.56f;
    static constexpr float kFireAhead = 180;

    static Skill_RanShaoDan* create() { return engine::createAutoreleased<Skill_RanShaoDan>(); }
    bool init() override { return true; }

    void trigger(CBaseCharacter* caster) override;
    void destory() override;

private:
    void Land();
    void Ignite();

    engine::RefPtr<BaseEffect> m_pThrow;
    engine::RefPtr<BaseEffect> m_pBurst;
};
