// Buffs, debuffs and traps of CBaseCharacter. Every timer runs on the timer node, tagged per slot.
#include "view/map/CBaseCharacter.h"

#include "krDataInfo/CKrCharacterInfo.h"
#include "view/map/MainPlayerHurtEvent.h"

#include "engine/BezierTo.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/NotificationCenter.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"

#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

constexpr const char* kAttackUpIcon = "e027_atk";
constexpr const char* kAttackDownIcon = "e011_yun";
constexpr const char* kRegenPicture = "townUI/expense";
constexpr float kTick = 1;            // seconds between regeneration and fire ticks
constexpr float kTrapSpeed = 450;     // pixels per second of the fling
constexpr float kTrapLanding = 80;    // landing beside the trap
constexpr float kTrapDrop = 200;      // the fling starts this far above the landing
constexpr float kTrapSpinSeconds = 0.6f;
constexpr float kTrapShrink = 0.3f;

}  // namespace

void CBaseCharacter::doBuff(const CBuffData& buff) {
    if (m_iBlood == 0) return;
    switch (buff.m_iType) {
    case CBuffData::TYPE_ATTACK_UP: doBuffAttack(buff); break;
    case CBuffData::TYPE_BLOOD_REGEN: doBuffHP(buff); break;
    case CBuffData::TYPE_FIRE: doDebuffFire(buff); break;
    case CBuffData::TYPE_ATTACK_DOWN: doDebuffAttack(buff); break;
    default: break;
    }
}

void CBaseCharacter::doBuffAttack(const CBuffData& buff) {
    if (m_iBlood == 0 || !m_pTimerNode) return;
    m_pTimerNode->stopActionByTag(kTagBuffAttack);
    m_pTimerNode->runAction(engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(buff.m_iDuration) * 0.001f),
        engine::CallFunc::create([this] { endBuffAttack(); }, this)))->setTag(kTagBuffAttack);
    m_buffAttack = buff;
    effectBuffAttack();
}

void CBaseCharacter::doDebuffAttack(const CBuffData& buff) {
    if (m_iBlood == 0 || !m_pTimerNode) return;
    m_pTimerNode->stopActionByTag(kTagDebuffAttack);
    m_pTimerNode->runAction(engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(buff.m_iDuration) * 0.001f),
        engine::CallFunc::create([this] { endDebuffAttack(); }, this)))->setTag(kTagDebuffAttack);
    m_debuffAttack = buff;
    effectDebuffAttack();
}

void CBaseCharacter::endBuffAttack() {
    m_buffAttack.ResetBuffData();
    effectBuffAttack();
}

void CBaseCharacter::endDebuffAttack() {
    m_debuffAttack.ResetBuffData();
    effectDebuffAttack();
}

namespace {

// Shows the slot's icon on the timer node, or removes it when the slot holds nothing.
void showIcon(engine::Sprite* timerNode, int tag, const CBuffData& slot, const char* anim, bool loop, float y) {
    if (!timerNode) return;
    timerNode->removeChildByTag(tag);
    if (!slot.IsActive() || slot.m_iValue == 0) return;
    CBaseAnimSprite* icon = CBaseAnimSprite::create();
    icon->PlayAnim(anim, 0, loop);
    icon->setPosition(0, y);
    timerNode->addChild(icon, 0, tag);
}

}  // namespace

void CBaseCharacter::effectBuffAttack() {
    const float h = m_pCharacterInfo ? static_cast<float>(m_pCharacterInfo->m_iBarHeight) : 0;
    showIcon(m_pTimerNode.get(), kTagBuffAttackIcon, m_buffAttack, kAttackUpIcon, false, h);
}

void CBaseCharacter::effectDebuffAttack() {
    const float h = m_pCharacterInfo ? static_cast<float>(m_pCharacterInfo->m_iBarHeight) : 0;
    showIcon(m_pTimerNode.get(), kTagDebuffAttackIcon, m_debuffAttack, kAttackDownIcon, true, h - 50);
}

void CBaseCharacter::doBuffHP(const CBuffData& buff) {
    if (m_iBlood == 0 || !m_pTimerNode) return;
    m_buffHP = buff;
    m_buffHP.m_iTicks = buff.m_iDuration / 1000;
    m_pTimerNode->stopActionByTag(kTagBuffHP);
    m_pTimerNode->runAction(engine::Sequence::create(
        engine::DelayTime::create(kTick), engine::CallFunc::create([this] { onBuffHPCallback(); }, this)))->setTag(kTagBuffHP);
    effectBuffHP();
}

void CBaseCharacter::onBuffHPCallback() {
    if (m_iBlood <= 0) return;
    const long long healed = static_cast<long long>(m_iBlood) + m_buffHP.m_iValue;
    if (healed > m_iTotalBlood) {
        m_iBlood = m_iTotalBlood;
    } else {
        m_iBlood = static_cast<int>(healed);
        if (m_eSide == SIDE_HERO) {
            MainPlayerHurtEvent* event = MainPlayerHurtEvent::create();
            event->eventName = MainPlayerHurtEvent::SELF_BE_HURT;
            event->m_fBlood = static_cast<float>(m_iBlood);
            event->m_fTotalBlood = static_cast<float>(m_iTotalBlood);
            event->m_bDropped = 0;
            engine::NotificationCenter::getInstance().postNotification(MainPlayerHurtEvent::SELF_BE_HURT, event);
        }
    }
    if (--m_buffHP.m_iTicks <= 0) {
        m_buffHP.ResetBuffData();
        effectBuffHP();
    } else if (m_pTimerNode) {
        m_pTimerNode->runAction(engine::Sequence::create(
            engine::DelayTime::create(kTick), engine::CallFunc::create([this] { onBuffHPCallback(); }, this)))->setTag(kTagBuffHP);
    }
}

void CBaseCharacter::effectBuffHP() {
    if (!m_pTimerNode) return;
    // The regeneration picture is a child of its own, so hiding it leaves the other icons alone.
    auto* picture = static_cast<engine::Sprite*>(m_pTimerNode->getChildByTag(kTagBuffHPIcon));
    if (!m_buffHP.IsActive() || m_buffHP.m_iValue == 0) {
        if (picture) picture->setVisible(false);
        return;
    }
    if (!picture) {
        picture = engine::Sprite::create(kRegenPicture, true);
        if (!picture) return;
        m_pTimerNode->addChild(picture, 0, kTagBuffHPIcon);
    }
    const float h = m_pCharacterInfo ? static_cast<float>(m_pCharacterInfo->m_iBarHeight) : 0;
    picture->setPosition(0, h + 25);
    picture->setVisible(true);
}

void CBaseCharacter::doDebuffFire(const CBuffData& buff) {
    if (m_iBlood == 0 || !m_pTimerNode) return;
    m_debuffFire = buff;
    m_debuffFire.m_iTicks = buff.m_iDuration / 1000;
    m_pTimerNode->stopActionByTag(kTagDebuffFire);
    m_pTimerNode->runAction(engine::Sequence::create(
        engine::DelayTime::create(kTick), engine::CallFunc::create([this] { onDebuffFireCallback(); }, this)))->setTag(kTagDebuffFire);
    effectDebuffFire();
}

void CBaseCharacter::onDebuffFireCallback() {
    const engine::RefPtr<CBaseCharacter> self(this);
    if (m_iBlood > 0) {
        beHurt(m_debuffFire.m_iValue);
        if (m_iBlood > 0) {
            if (--m_debuffFire.m_iTicks < 1) {
                m_debuffFire.ResetBuffData();
            } else if (m_pTimerNode) {
                m_pTimerNode->runAction(engine::Sequence::create(
                    engine::DelayTime::create(kTick),
                    engine::CallFunc::create([this] { onDebuffFireCallback(); }, this)))->setTag(kTagDebuffFire);
            }
        }
    }
    if (m_iBlood < 1 || !m_debuffFire.IsActive()) {
        m_debuffFire.ResetBuffData();
        effectDebuffFire();
    }
}

void CBaseCharacter::effectDebuffFire() {
    if (engine::Sprite* picture = GetSprite()) {
        picture->setColor(m_debuffFire.IsActive() ? engine::Color3B{255, 0, 0} : engine::Color3B{255, 255, 255});
    }
}

void CBaseCharacter::onBuff(engine::Ref*) {
    if (m_pAttackTarget && m_pAttackTarget->m_iBlood > 0) {
        CBuffData buff;
        buff.m_iKind = buff.m_iType = m_iBuffType;
        buff.m_iDuration = m_iBuffTime;
        buff.m_iValue = m_iBuffValue;
        m_pAttackTarget->doBuff(buff);
    }
    StartAttackCD();
}

void CBaseCharacter::onTrap(engine::Ref*) {
    const engine::RefPtr<CBaseCharacter> target = m_pAttackTarget;
    if (!target || target->m_iBlood == 0 || target->IsTrapped()) return;
    target->BeTrapped({getPositionX(), getPositionY() - kTrapDrop});
    StartAttackCD();
}

void CBaseCharacter::BeTrapped(const engine::Vec2& point) {
    if (IsTrapped()) return;
    if (engine::Sprite* picture = GetSprite()) picture->stopAllActions();
    stopAllActions();
    const float s = m_eFaceDir == FACE_LEFT ? 1.f : -1.f;
    const engine::Vec2 landing(point.x + s * kTrapLanding, point.y + kTrapDrop);
    const engine::Vec2 from = getPosition();
    const float seconds = from.distance(landing) / kTrapSpeed;
    const float m = landing.y - from.y;
    const int u = std::max(static_cast<int>(point.x), static_cast<int>(from.x));
    const int w = std::abs(static_cast<int>(m / 2));
    engine::BezierConfig path;
    path.controlPoint1 = {static_cast<float>(u + w), from.y + 0.33f * m};
    path.controlPoint2 = {static_cast<float>(u + w), from.y + 0.66f * m};
    path.endPosition = landing;
    m_targetPos = landing;
    runAction(engine::Sequence::create(engine::BezierTo::create(seconds, path),
                                       engine::CallFunc::create([this] { endTrappedCallback(); }, this)))
        ->setTag(kTagTrapFlight);
    if (engine::Sprite* picture = GetSprite()) {
        const float e = landing.y >= from.y ? -1.f : 1.f;
        picture->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTrapSpinSeconds, e * s * 360)));
        picture->runAction(engine::ScaleTo::create(seconds, kTrapShrink));
    }
    m_eCharState = STATE_TRAPPED;
}

void CBaseCharacter::endTrappedCallback() {
    // Twice the blood, saturated: the landing always kills.
    if (m_iBlood > 0) beHurt(m_iBlood > INT_MAX / 2 ? INT_MAX : 2 * m_iBlood);
}
