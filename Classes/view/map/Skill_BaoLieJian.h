// The hero's burst shot (10001): a muzzle fire, a bullet that flies the skill's reach and a bomb
// that hurts every enemy between the hero and the reach.
#pragma once

#include "view/map/BaseSkill.h"

#include "engine/Sprite.h"

class Skill_BaoLieJian : public BaseSkill {
public:
    static constexpr int kSkillId = 10001;
    static constexpr int kSound = 2000009;
    static constexpr int kFireTag = 123;
    static constexpr int kBulletTag = 456;
    static constexpr float kFireSeconds = 0.64f;
    static constexpr float kFlightSeconds = 0.15f;
    static constexpr float kBombSeconds = 0.72f;

    static Skill_BaoLieJian* create() { return engine::createAutoreleased<Skill_BaoLieJian>(); }
    bool init() override { return true; }

    void trigger(CBaseCharacter* caster) override;
    void destory() override;

private:
    void Bomb();

    engine::RefPtr<BaseEffect> m_pFire;
    engine::RefPtr<engine::Sprite> m_pBullet;
    engine::RefPtr<BaseEffect> m_pBomb;
    int m_iReach = 0;
    int m_iDamage = 0;
    int m_iBombX = 0;
    engine::Vec2 m_casterAt;
};
