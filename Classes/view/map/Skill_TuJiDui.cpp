/*
 * Runs three soldiers across the field and polls on a timer for the first enemy they reach. On
 * contact, Charge replaces the squad with a brawl and deals the damage once; without contact, the
 * end of the run calls destory. The skill is a child of the map only while the squad runs, and
 * both endings take it off again.
 */
#include "view/map/Skill_TuJiDui.h"

#include "app/CSound.h"
#include "app/GameConfig.h"
#include "view/map/CAnimationCache.h"
#include "view/map/CBaseCharacter.h"

#include "engine/CallFunc.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"

#include <cstdlib>

namespace {

constexpr const char* kCheckTimer = "check";
constexpr const char* kRunner = "p180_run";
constexpr const char* kDust = "e007_yanwu";
constexpr const char* kBrawl = "e009_luandou";

}  // namespace

void Skill_TuJiDui::trigger(CBaseCharacter* caster) {
    BaseSkill::trigger(caster);
    if (!caster || !GetMap()) return;
    setSKillId(kSkillId);
    GetMap()->addChild(this);
    // The z-orders follow the same 768 minus y rule as the brawl: lanes 280 and 200 give 488 and
    // 568, so a runner on a lower lane is drawn in front.
    m_pFront = ShowEffect(kRunner, {0, GameConfig::ROLE_POS_Y_4}, 528, true);
    m_pUpper = ShowEffect(kRunner, {40, GameConfig::ROLE_POS_Y_3}, 488, true);
    m_pLower = ShowEffect(kRunner, {40, GameConfig::ROLE_POS_Y_5}, 568, true);
    m_pFrontDust = BaseEffect::create();
    m_pFrontDust->PlayAnim(kDust, 0, true);
    m_pFrontDust->setPosition(-60, 20);
    // As a child of the runner the dust moves with it, at an offset from the runner's own origin.
    m_pFront->addChild(m_pFrontDust.get());
    m_pUpperDust = BaseEffect::create();
    m_pUpperDust->PlayAnim(kDust, 0, true);
    m_pUpperDust->setPosition(-40, 30);
    m_pUpper->addChild(m_pUpperDust.get());
    // About 6.8 s for 5080 units at 750 a second. All three share this time, so the front runner,
    // who starts at 0 instead of 40, arrives together with the others.
    const float seconds = (kRunEndX - 40) / kRunSpeed;
    for (BaseEffect* runner : {m_pFront.get(), m_pUpper.get(), m_pLower.get()}) {
        runner->runAction(engine::Sequence::create(engine::MoveTo::create(seconds, {kRunEndX, runner->getPositionY()}),
                                                   engine::CallFunc::create([this] { destory(); }, this)));
    }
    schedule(kCheckTimer, [this](float) { Check(); }, kCheckInterval);
    CSound::GetInstance()->PlaySound(kSound);
}

void Skill_TuJiDui::Check() {
    if (!m_pUpper || !CBaseEntity::m_pEnemies) return;
    const float upperX = m_pUpper->getPositionX();
    // Decided before the charge, whose hits take the fallen off the list being walked.
    bool met = false;
    // Only the upper runner's x is compared, whatever the enemy's lane. The runner covers 37.5
    // units between two checks, so contact may be noticed a little after the two have passed.
    for (engine::Ref* member : *CBaseEntity::m_pEnemies) met = met || static_cast<CBaseCharacter*>(member)->getPositionX() <= upperX;
    if (met) Charge();
}

void Skill_TuJiDui::Charge() {
    // Leaving the map may drop a reference to the skill, and the rest of the method still uses its
    // members.
    const engine::RefPtr<Skill_TuJiDui> self(this);
    unschedule(kCheckTimer);
    removeFromParent();
    // Must be read before RemoveSquad takes the runner away; both the brawl and the damage are
    // centred on it.
    const engine::Vec2 at = m_pUpper->getPosition();
    RemoveSquad();
    m_pBrawl = ShowEffect(kBrawl, at, static_cast<int>(768 - at.y), false);
    // A brawl with no animation ends at once.
    const CAnimationCache::CAnimData* brawl = CAnimationCache::GetInstance()->GetAnimation(kBrawl);
    const float seconds = brawl ? static_cast<float>(brawl->m_iFrameCount) * CAnimationCache::kFrameDelay : 0;
    After(m_pBrawl.get(), seconds, [this] { destory(); });
    CSound::GetInstance()->PlaySound(kBrawlSound);
    // Every enemy near the charge, ahead or behind, exempt or not.
    const int damage = P(3);
    const int reach = P(4);
    if (!CBaseEntity::m_pEnemies) return;
    for (const engine::RefPtr<engine::Ref>& member : CBaseEntity::m_pEnemies->snapshot()) {
        auto* enemy = static_cast<CBaseCharacter*>(member.get());
        // The distance is cut to a whole number first, so with a reach of 100 an enemy 100.9 away
        // is still hit.
        if (std::abs(static_cast<int>(enemy->getPositionX() - at.x)) <= reach) enemy->beHurt(damage);
    }
}

// Takes the dust off before the runners that carry it. destory calls this again after a charge,
// when the squad has already gone.
void Skill_TuJiDui::RemoveSquad() {
    RemoveEffectOf(m_pFrontDust);
    RemoveEffectOf(m_pUpperDust);
    RemoveEffectOf(m_pFront);
    RemoveEffectOf(m_pUpper);
    RemoveEffectOf(m_pLower);
}

void Skill_TuJiDui::destory() {
    const engine::RefPtr<Skill_TuJiDui> self(this);
    unschedule(kCheckTimer);
    removeFromParent();
    RemoveSquad();
    RemoveEffectOf(m_pBrawl);
    BaseSkill::destory();
}
