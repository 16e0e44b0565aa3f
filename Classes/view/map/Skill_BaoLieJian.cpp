/*
 * Shows a muzzle fire, flies a bullet to the skill's reach and turns its arrival into a bomb that
 * does the damage. trigger stores the hero's position, the damage and the reach, and Bomb works
 * from those copies, so a hero who moves during the flight does not shift the blast. The bomb
 * animation's end calls destory.
 */
#include "view/map/Skill_BaoLieJian.h"

#include "app/CSound.h"
#include "view/map/BaseEffect.h"
#include "view/map/CBaseCharacter.h"

#include "engine/CallFunc.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"

namespace {
constexpr const char* kBulletPicture = "effect/baoLieJian_bullet";
}

void Skill_BaoLieJian::trigger(CBaseCharacter* caster) {
    BaseSkill::trigger(caster);
    if (!caster) return;
    Register();
    setSKillId(kSkillId);
    m_iDamage = P(3);
    m_iReach = P(4);
    m_casterAt = caster->getPosition();
    const float x = m_casterAt.x;
    const float y = m_casterAt.y;
    m_pFire = ShowEffect("e001_fire", {x + 330, y - 100}, kTopZ, false);
    After(m_pFire.get(), kFireSeconds, [this] { RemoveEffectOf(m_pFire); }, kFireTag);

    m_pBullet = engine::Sprite::create(kBulletPicture, true);
    // With the hero at 300 and a reach of 600 this is 945; the bomb is drawn 200 further on, at
    // 1145.
    m_iBombX = static_cast<int>(x + static_cast<float>(m_iReach) + 45);
    if (m_pBullet && GetMap()) {
        m_pBullet->setPosition(x + 180, y + 80);
        m_pBullet->setScale(0.5f);
        GetMap()->addChild(m_pBullet.get(), kTopZ);
        const float w = m_pBullet->getContentSize().width;
        m_pBullet->runAction(engine::Sequence::create(
            engine::MoveTo::create(kFlightSeconds, {x + static_cast<float>(m_iReach) - w / 4 + 45, y + 80}),
            engine::CallFunc::create([this] { Bomb(); }, this)))->setTag(kBulletTag);
    } else {
        // Without a picture or a map there is no flight to wait for, so the damage falls at once.
        Bomb();
    }
    CSound::GetInstance()->PlaySound(kSound);
}

void Skill_BaoLieJian::Bomb() {
    const engine::RefPtr<Skill_BaoLieJian> self(this);
    if (m_pBullet) {
        m_pBullet->stopAllActions();
        m_pBullet->removeFromParent();
        m_pBullet.reset();
    }
    const float y = m_casterAt.y;
    m_pBomb = ShowEffect("e001_bomb", {static_cast<float>(m_iBombX) + 200, y - 100}, kTopZ, false);
    // Set up before the enemy list is checked, so the skill still ends when there is no list.
    After(m_pBomb.get(), kBombSeconds, [this] { destory(); });
    if (!CBaseEntity::m_pEnemies) return;
    // Last to first, on a copy: the dying leave the list as the walk goes on.
    const std::vector<engine::RefPtr<engine::Ref>> enemies = CBaseEntity::m_pEnemies->snapshot();
    // Both ends count: a hero at 300 with a reach of 600 hurts enemies from 300 to 900, short of
    // where the bomb is drawn.
    const float from = m_casterAt.x;
    const float to = from + static_cast<float>(m_iReach);
    for (auto it = enemies.rbegin(); it != enemies.rend(); ++it) {
        auto* enemy = static_cast<CBaseCharacter*>(it->get());
        const float ex = enemy->getPositionX();
        if (ex < from || ex > to || enemy->IsUntargetable()) continue;
        // Only an enemy that outlasts the hit blinks: 100 blood against 100 damage does not. The
        // wide type keeps the subtraction from overflowing an int.
        if (static_cast<long long>(enemy->GetBlood()) - m_iDamage > 0) enemy->hurtBlink();
        enemy->beHurt(m_iDamage);
    }
}

void Skill_BaoLieJian::destory() {
    const engine::RefPtr<Skill_BaoLieJian> self(this);
    RemoveEffectOf(m_pFire);
    RemoveEffectOf(m_pBomb);
    if (m_pBullet) {
        m_pBullet->removeFromParent();
        m_pBullet.reset();
    }
    BaseSkill::destory();
}
