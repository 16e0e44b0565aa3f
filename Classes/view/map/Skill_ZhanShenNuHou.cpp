/*
 * Drops an effect ahead of the hero, plays an impact where it lands and then weakens the enemies
 * in front of him. The fall's action calls Strike, and the impact's timer calls Roar; each removes
 * the effect of the stage before. No blood is taken here directly, only a debuff is handed out.
 */
#include "view/map/Skill_ZhanShenNuHou.h"

#include "app/CSound.h"
#include "view/map/CBaseCharacter.h"

#include "engine/CallFunc.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"

void Skill_ZhanShenNuHou::trigger(CBaseCharacter* caster) {
    BaseSkill::trigger(caster);
    if (!caster) return;
    setSKillId(kSkillId);
    const engine::Vec2 at = caster->getPosition();
    // Halfway along the skill's reach, in whole numbers: a hero at 300.6 with a P(4) of 401 gives
    // 500.
    const float x = static_cast<float>(static_cast<int>(at.x) + P(4) / 2);
    m_pFall = ShowEffect("e011_fire", {x, kFieldHeight}, static_cast<int>(768 - kFieldHeight), true);
    m_pFall->runAction(engine::Sequence::create(engine::MoveTo::create(kFallSeconds, {x, at.y}),
                                                engine::CallFunc::create([this] { Strike(); }, this)));
    CSound::GetInstance()->PlaySound(kSound);
}

void Skill_ZhanShenNuHou::Strike() {
    // Read before the fall is removed, since the impact takes its place and its z-order from it.
    const engine::Vec2 at = m_pFall->getPosition();
    RemoveEffectOf(m_pFall);
    const engine::Vec2 impact(static_cast<float>(static_cast<int>(at.x)), static_cast<float>(static_cast<int>(at.y)));
    m_pImpact = ShowEffect("e011_bomb", impact, static_cast<int>(768 - impact.y), false);
    After(m_pImpact.get(), kImpactSeconds, [this] { Roar(); });
}

void Skill_ZhanShenNuHou::Roar() {
    RemoveEffectOf(m_pImpact);
    const float x = CasterX();
    CBuffData weaken;
    weaken.m_iKind = weaken.m_iType = CBuffData::TYPE_ATTACK_DOWN;
    weaken.m_iValue = P(9);
    weaken.m_iDuration = P(7);
    // Untargetable enemies and bosses are weakened too; only buildings are spared.
    for (const auto& enemy : EnemiesBetween(static_cast<float>(static_cast<int>(x)), static_cast<float>(static_cast<int>(x + static_cast<float>(P(4)))))) {
        if (!enemy->isBuilding()) enemy->doDebuffAttack(weaken);
    }
}

// May come at any stage, so it clears the fall and the impact alike.
void Skill_ZhanShenNuHou::destory() {
    const engine::RefPtr<Skill_ZhanShenNuHou> self(this);
    RemoveEffectOf(m_pFall);
    RemoveEffectOf(m_pImpact);
    BaseSkill::destory();
}
