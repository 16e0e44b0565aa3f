/*
 * Plays an enemy who walks to a stopping line, dances there, strengthens her fellows and flees at
 * the first hit. Update starts two loops of tagged actions once: dance and DanceEnd alternate
 * dancing with walking, while UseSkill schedules itself again after each cooldown. beHurt stops
 * both loops by their tags and sends her off to the right, where FlightEnd takes her out of the
 * battle. m_bStarted and m_bUntargetable make the start and the flight happen once each.
 */
#include "view/map/YiJi.h"

#include "app/GameConfig.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrUpCharacter.h"
#include "krDataInfo/CKrUpSkill.h"
#include "model/GameModel.h"
#include "view/map/BaseEffect.h"

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"

#include <cstdio>
#include <cstdlib>

YiJi* YiJi::create() { return engine::createAutoreleased<YiJi>(); }

YiJi::YiJi() {
    m_bUntargetable = false;
    m_bCanBeTrapped = false;
}

void YiJi::LoadSetting(int unitId, int level) {
    // Must come first: the character row and the attack range are read below it.
    Enemy::LoadSetting(unitId, level);
    const int skillId = m_pUpCharacter ? m_pUpCharacter->GetValue(CKrUpCharacter::SKILL_ID) : 0;
    // A missing skill row leaves her without a buff to give: she only dances.
    if (const CKrUpSkill* row = skillId ? CAllInfoData::instance()->GetUpSkill(skillId, 1) : nullptr) {
        m_iSkillCooldown = row->GetParam(1);
        m_iWalkTime = row->GetParam(10);
        m_iBuffReach = row->GetParam(4);
    }
    m_iDanceReach = m_iAttackRange;
}

void YiJi::onEnter() {
    Enemy::onEnter();
    // Entering again finds the marker by its tag and does not add a second one.
    if (getChildByTag(kMarkerTag)) return;
    char name[32];
    std::snprintf(name, sizeof name, "e%.3d_yiji", 25);
    BaseEffect* marker = BaseEffect::create();
    marker->PlayAnim(name, 0, true);
    marker->setPosition(10, 115);
    addChild(marker, 0, kMarkerTag);
}

// An attack request shows the walk instead, so the attack act is not passed on from here.
void YiJi::PlayActById(int act) { Enemy::PlayActById(act == ACT_ATTACK ? ACT_WALK : act); }

void YiJi::Update(float dt) {
    // Goes straight to CBaseCharacter, so nothing that Enemy may add to Update runs for her.
    CBaseCharacter::Update(dt);
    if (m_bStarted || m_bUntargetable || getPositionX() > kStopX) return;
    m_bStarted = true;
    stopActionByTag(kTagWalk);
    dance();
    UseSkill();
}

void YiJi::dance() {
    if (m_bUntargetable) return;
    char name[32];
    std::snprintf(name, sizeof name, "p%.3d_tiaowu", 157);
    stopActionByTag(kTagWalk);
    PlayAnim(name, ACT_EXTRA, false);
    m_bDancing = true;
    // Clears a dance end still pending, so that restarting the dance leaves a single timer.
    stopActionByTag(kDanceTag);
    runAction(engine::Sequence::create(engine::DelayTime::create(kDanceSeconds),
                                       engine::CallFunc::create([this] { DanceEnd(); }, this)))
        ->setTag(kDanceTag);
}

void YiJi::DanceEnd() {
    // While the enemies are frozen or the game is over she dances on the spot instead of walking
    // off.
    if (GameModel::GetInstance()->m_bEnemyFrozen || m_bGameOver) {
        dance();
        return;
    }
    if (m_pMilitary) {
        for (engine::Ref* member : *m_pMilitary) {
            auto* unit = static_cast<CBaseCharacter*>(member);
            // One living unit within reach, on either side of her, is enough to keep her dancing.
            // The distance is cut to a whole number, so 100.9 counts as 100.
            if (unit->GetBlood() != 0 && std::abs(static_cast<int>(unit->getPositionX() - getPositionX())) <= m_iDanceReach) {
                dance();
                return;
            }
        }
    }
    m_bDancing = false;
    MoveToDest(GameConfig::SOLDIER_DESTPOS_LEFT, getPositionY());
    // When the time is up, dance stops the walk by its tag, wherever she has got to.
    runAction(engine::Sequence::create(engine::DelayTime::create(static_cast<float>(m_iWalkTime)),
                                       engine::CallFunc::create([this] { dance(); }, this)))
        ->setTag(kWalkTimerTag);
}

void YiJi::UseSkill() {
    if (m_pEnemies && m_iBuffType != 0) {
        const CBuffData buff = GivenBuff();
        for (const engine::RefPtr<engine::Ref>& member : m_pEnemies->snapshot()) {
            auto* enemy = static_cast<CBaseCharacter*>(member.get());
            // Passes over buildings, the dead and those who already carry an attack buff, so the
            // buff is not given on top of another. The texture check leaves out herself and others
            // who share her picture.
            if (enemy->isBuilding() || enemy->GetBlood() == 0 || enemy->GetBuffAttack().m_iKind != 0 ||
                enemy->GetTextureID() == m_iTextureID ||
                std::abs(static_cast<int>(enemy->getPositionX() - getPositionX())) > m_iBuffReach) {
                continue;
            }
            enemy->doBuff(buff);
        }
    }
    // Scheduled even when nobody was buffed, so fellows who come into reach later still get their
    // turn.
    runAction(engine::Sequence::create(engine::DelayTime::create(static_cast<float>(m_iSkillCooldown)),
                                       engine::CallFunc::create([this] { UseSkill(); }, this)))
        ->setTag(kCooldownTag);
}

// The size of the hit is ignored: the first one starts the flight, and later ones return at once.
void YiJi::beHurt(int) {
    if (m_bUntargetable) return;
    // A kick's knock-back and the walk it orders afterwards would turn her back to the player's base.
    for (int tag : {kDanceTag, kWalkTimerTag, kCooldownTag, kTagWalk, kTagKick}) stopActionByTag(tag);
    m_bDancing = false;
    m_fMoveSpeed *= 2;
    // Also stops dance and Update from starting anything new during the flight.
    m_bUntargetable = true;
    SetCampDir(FACE_RIGHT);
    SetFaceDir(FACE_RIGHT);
    char name[32];
    std::snprintf(name, sizeof name, "p%.3d_run", 157);
    PlayAnim(name, ACT_IDLE, true);
    // Always off the right edge; with no speed she leaves at once.
    const float target = getPositionX() + kFleeDistance;
    // Also keeps the division below from having a zero or negative speed.
    if (m_fMoveSpeed <= 0) {
        FlightEnd();
        return;
    }
    runAction(engine::Sequence::create(engine::MoveTo::create(kFleeDistance / m_fMoveSpeed, {target, getPositionY()}),
                                       engine::CallFunc::create([this] { FlightEnd(); }, this)))
        ->setTag(kFlightTag);
}

void YiJi::FlightEnd() {
    // Leaving the enemy list and the parent may drop the last references while this method is
    // still running.
    const engine::RefPtr<YiJi> self(this);
    RemoveShadow();
    removeEnemyFromList(this);
    removeFromParent();
}
