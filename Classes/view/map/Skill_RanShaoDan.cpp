/*
 * Chains a throw, a burst and a burning debuff with one timer per stage, each stage taking away
 * the effect before it. destory removes both effects, so it can end the skill at any stage.
 */
#include "view/map/Skill_RanShaoDan.h"

#include "app/CSound.h"
#include "view/map/CBaseCharacter.h"

void Skill_RanShaoDan::trigger(CBaseCharacter* caster) {
    BaseSkill::trigger(caster);
    if (!caster) return;
    setSKillId(kSkillId);
    const engine::Vec2 at = caster->getPosition();
    m_pThrow = ShowEffect("e003_fire", {at.x + 50, at.y + 60}, kTopZ, false);
    After(m_pThrow.get(), kThrowSeconds, [this] { Land(); });
    CSound::GetInstance()->PlaySound(kSound);
}

void Skill_RanShaoDan::Land() {
    // Read before the throw is removed, because the burst is placed from it: a hero at (400, 200)
    // throws from (450, 260) and the burst shows at (750, 140).
    const engine::Vec2 at = m_pThrow->getPosition();
    RemoveEffectOf(m_pThrow);
    m_pBurst = ShowEffect("e003_bomb", {static_cast<float>(static_cast<int>(at.x + 300)), static_cast<float>(static_cast<int>(at.y - 120))},
                          kTopZ, false);
    After(m_pBurst.get(), kBurstSeconds, [this] { Ignite(); });
}

void Skill_RanShaoDan::Ignite() {
    const engine::RefPtr<Skill_RanShaoDan> self(this);
    // Measured from CasterX, not from the burst: with 400 and a P(4) of 150 the centre is 580 and
    // the fire takes enemies from 430 to 730.
    const int centre = static_cast<int>(CasterX() + kFireAhead);
    const int half = P(4);
    CBuffData fire;
    fire.m_iKind = fire.m_iType = CBuffData::TYPE_FIRE;
    fire.m_iValue = P(3);
    fire.m_iDuration = P(7);
    for (const auto& enemy : EnemiesBetween(static_cast<float>(centre - half), static_cast<float>(centre + half))) {
        if (!enemy->IsUntargetable()) enemy->doDebuffFire(fire);
    }
    RemoveEffectOf(m_pBurst);
    destory();
}

void Skill_RanShaoDan::destory() {
    const engine::RefPtr<Skill_RanShaoDan> self(this);
    RemoveEffectOf(m_pThrow);
    RemoveEffectOf(m_pBurst);
    BaseSkill::destory();
}
