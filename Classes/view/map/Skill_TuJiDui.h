// The assault squad (10004): three runners cross the field from its left edge; at the first enemy
// at or behind the upper runner they break into a brawl that hurts every enemy within P4 by P3.
#pragma once

#include "view/map/BaseSkill.h"

class Skill_TuJiDui : public BaseSkill {
public:
    static constexpr int kSkillId = 10004;
    static constexpr int kSound = 2000010;
    static constexpr int kBrawlSound = 2000011;
    static constexpr float kRunEndX = 5120;
    static constexpr float kRunSpeed = 750;
    static constexpr float kCheckInterval = 0.05f;

    static Skill_TuJiDui* create() { return engine::createAutoreleased<Skill_TuJiDui>(); }
    bool init() override { return true; }

    void trigger(CBaseCharacter* caster) override;
    void destory() override;

private:
    void Check();
    void Charge();
    void RemoveSquad();

    engine::RefPtr<BaseEffect> m_pFront;
    engine::RefPtr<BaseEffect> m_pUpper;
    engine::RefPtr<BaseEffect> m_pLower;
    engine::RefPtr<BaseEffect> m_pFrontDust;
    engine::RefPtr<BaseEffect> m_pUpperDust;
    engine::RefPtr<BaseEffect> m_pBrawl;
};
