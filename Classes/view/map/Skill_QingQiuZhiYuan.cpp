/*
 * Plays a flash and posts one event twice, changing only the lane, to ask for two soldiers; the
 * skill creates none itself. The flash's end calls destory.
 */
#include "view/map/Skill_QingQiuZhiYuan.h"

#include "app/CSound.h"
#include "app/GameConfig.h"
#include "view/map/CBaseCharacter.h"
#include "view/scene/FightSceneEvent.h"

#include "engine/NotificationCenter.h"

#include <algorithm>

void Skill_QingQiuZhiYuan::trigger(CBaseCharacter* caster) {
    BaseSkill::trigger(caster);
    if (!caster) return;
    setSKillId(kSkillId);
    // A hero at 600 calls to 400; one at 100 would give -100, so the call is held at 50.
    m_fCallX = std::max(caster->getPositionX() - kBehind, kLeftmost);
    m_fCallY = GameConfig::ROLE_POS_Y_3;
    m_pFlash = ShowEffect("e004_bomb", {m_fCallX, m_fCallY}, kTopZ, false);
    FightSceneEvent* call = FightSceneEvent::create();
    call->eventName = FightSceneEvent::SOLDIER_CALL_BY_SKILL;
    // Held here through both posts, since the event is handed a raw pointer. Without a level row
    // the soldiers are asked for at level 1.
    const engine::RefPtr<engine::Integer> level(engine::Integer::create(m_pLevelRow ? m_pLevelRow->m_iLevel : 1));
    call->object = level.get();
    call->unitId = P(6);
    call->x = m_fCallX;
    call->y = m_fCallY;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.postNotification(FightSceneEvent::SOLDIER_CALL_BY_SKILL, call);
    call->y = GameConfig::ROLE_POS_Y_5;
    centre.postNotification(FightSceneEvent::SOLDIER_CALL_BY_SKILL, call);
    After(m_pFlash.get(), kSeconds, [this] { destory(); });
    CSound::GetInstance()->PlaySound(kSound);
}

void Skill_QingQiuZhiYuan::destory() {
    const engine::RefPtr<Skill_QingQiuZhiYuan> self(this);
    RemoveEffectOf(m_pFlash);
    BaseSkill::destory();
}
