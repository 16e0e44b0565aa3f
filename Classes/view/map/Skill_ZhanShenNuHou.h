// The war roar (10006): a fall and an impact, then attack down (P9 % for P7 ms) on every enemy but
// buildings from the hero to P4 ahead. It never ends itself: the battle's end ends it.
#pragma once

#include "view/map/BaseSkill.h"

class Skill_ZhanShenNuHou : public BaseSkill {
public:
    static constexpr int kSkillId = 10006;
    static constexpr int kSound = 2000012;
    static constexpr float kFallSeconds = 0.3f;
    static constexpr float kImpactSeconds = 0.72f;

    static Skill_ZhanShenNuHou* create() { return engine::createAutoreleased<Skill_ZhanShenNuHou>(); }
    bool init() override { return true; }

    void trigger(CBaseCharacter* caster) override;
    void destory() override;

private:
    void Strike();
    void Roar();

    engine::RefPtr<BaseEffect> m_pFall;
    engine::RefPtr<BaseEffect> m_pImpact;
};
