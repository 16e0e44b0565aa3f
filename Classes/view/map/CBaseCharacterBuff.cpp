// Buffs, debuffs and traps of CBaseCharacter. Every timer runs on the timer node, tagged per slot.
#include "view/map/CBaseCharacter.h"

#include "krDataInfo/CKrCharacterInfo.h"
#include "view/map/MainPlayerHurtEvent.h"

#include "engine/BezierTo.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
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

void CBaseCharacter::doBuffAttack(const CBuffData& buff) { HoldAttackChange(AttackChange::Up, buff); }

void CBaseCharacter::doDebuffAttack(const CBuffData& buff) { HoldAttackChange(AttackChange::Down, buff); }

void CBaseCharacter::endBuffAttack() { EndAttackChange(AttackChange::Up); }

void CBaseCharacter::endDebuffAttack() { EndAttackChange(AttackChange::Down); }

void CBaseCharacter::effectBuffAttack() { ShowAttackChange(AttackChange::Up); }

void CBaseCharacter::effectDebuffAttack() { ShowAttackChange(AttackChange::Down); }

namespace {

// How an attack change is timed and shown: the timer's tag, the icon's node tag, its animation,
// whether it loops, and its height over the health bar.
struct AttackChangeLook {
    int timerTag;
    int iconTag;
    const char* icon;
    bool loop;
    float overBar;
};

// Takes a bool because AttackChange is private to the class and cannot be named here. The looks
// are static, so the returned reference stays good.
const AttackChangeLook& lookOf(bool up) {
    static constexpr AttackChangeLook kUp{CBaseCharacter::kTagBuffAttack, CBaseCharacter::kTagBuffAttackIcon,
                                          kAttackUpIcon, false, 0};
    static constexpr AttackChangeLook kDown{CBaseCharacter::kTagDebuffAttack, CBaseCharacter::kTagDebuffAttackIcon,
                                            kAttackDownIcon, true, -50};
    return up ? kUp : kDown;
}

}  // namespace

CBuffData& CBaseCharacter::SlotOf(AttackChange change) {
    return change == AttackChange::Up ? m_buffAttack : m_debuffAttack;
}

// A new buff replaces the old one and restarts the time: a 5 s buff renewed after 3 s ends at 8 s,
// where the old timer, left running, would end it at 5 s. Without a timer node the buff is
// refused, as no timer could end it.
void CBaseCharacter::HoldAttackChange(AttackChange change, const CBuffData& buff) {
    if (m_iBlood == 0 || !m_pTimerNode) return;
    const int tag = lookOf(change == AttackChange::Up).timerTag;
    m_pTimerNode->stopActionByTag(tag);
    RunOnTimer(static_cast<float>(buff.m_iDuration) * 0.001f, tag, [this, change] { EndAttackChange(change); });
    SlotOf(change) = buff;
    ShowAttackChange(change);
}

// The slot is cleared before the redraw, so ShowAttackChange finds nothing active and just takes
// the icon away.
void CBaseCharacter::EndAttackChange(AttackChange change) {
    SlotOf(change).ResetBuffData();
    ShowAttackChange(change);
}

// The old icon goes first, so a renewed buff does not add a second one. With a bar height of 120
// the up icon sits at 120 and the down icon at 70.
void CBaseCharacter::ShowAttackChange(AttackChange change) {
    engine::Sprite* timerNode = m_pTimerNode.get();
    if (!timerNode) return;
    const AttackChangeLook& look = lookOf(change == AttackChange::Up);
    const CBuffData& slot = SlotOf(change);
    timerNode->removeChildByTag(look.iconTag);
    if (!slot.IsActive() || slot.m_iValue == 0) return;
    const float h = m_pCharacterInfo ? static_cast<float>(m_pCharacterInfo->m_iBarHeight) : 0;
    CBaseAnimSprite* icon = CBaseAnimSprite::create();
    icon->PlayAnim(look.icon, 0, look.loop);
    icon->setPosition(0, h + look.overBar);
    timerNode->addChild(icon, 0, look.iconTag);
}

// The tag sits on the whole sequence, so stopping it cancels both the wait and the callback. An
// earlier timer with the same tag is not stopped here; callers that restart one do that first.
void CBaseCharacter::RunOnTimer(float seconds, int tag, std::function<void()> then) {
    m_pTimerNode->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                                     engine::CallFunc::create(std::move(then), this)))
        ->setTag(tag);
}

void CBaseCharacter::doBuffHP(const CBuffData& buff) {
    if (m_iBlood == 0 || !m_pTimerNode) return;
    m_buffHP = buff;
    // Set after the copy, which would overwrite it. A duration of 3500 ms gives 3 ticks, at 1, 2
    // and 3 s. Below 1000 ms the count starts at 0, yet one tick still comes, because the callback
    // heals before it counts down.
    m_buffHP.m_iTicks = buff.m_iDuration / 1000;
    m_pTimerNode->stopActionByTag(kTagBuffHP);
    RunOnTimer(kTick, kTagBuffHP, [this] { onBuffHPCallback(); });
    effectBuffHP();
}

// Each tick schedules the next, so regeneration stops by itself when the count runs out or the
// unit is dead.
void CBaseCharacter::onBuffHPCallback() {
    if (m_iBlood <= 0) return;
    const long long healed = static_cast<long long>(m_iBlood) + m_buffHP.m_iValue;
    if (healed > m_iTotalBlood) {
        m_iBlood = m_iTotalBlood;
    } else {
        m_iBlood = static_cast<int>(healed);
        if (m_eSide == SIDE_HERO) MainPlayerHurtEvent::Post(m_iBlood, m_iTotalBlood, false);
    }
    if (--m_buffHP.m_iTicks <= 0) {
        m_buffHP.ResetBuffData();
        effectBuffHP();
    } else if (m_pTimerNode) {
        RunOnTimer(kTick, kTagBuffHP, [this] { onBuffHPCallback(); });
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
    RunOnTimer(kTick, kTagDebuffFire, [this] { onDebuffFireCallback(); });
    effectDebuffFire();
}

// Fire damage goes through beHurt, so a tick can kill and post the death; hence the held reference
// and the second look at the blood before the next tick is set. A 2000 ms fire of value 10 takes
// 20 in all.
void CBaseCharacter::onDebuffFireCallback() {
    const engine::RefPtr<CBaseCharacter> self(this);
    if (m_iBlood > 0) {
        beHurt(m_debuffFire.m_iValue);
        if (m_iBlood > 0) {
            if (--m_debuffFire.m_iTicks < 1) {
                m_debuffFire.ResetBuffData();
            } else if (m_pTimerNode) {
                RunOnTimer(kTick, kTagDebuffFire, [this] { onDebuffFireCallback(); });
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

// The cooldown starts even when there is no living target to receive the buff.
void CBaseCharacter::onBuff(engine::Ref*) {
    if (m_pAttackTarget && m_pAttackTarget->m_iBlood > 0) m_pAttackTarget->doBuff(GivenBuff());
    StartAttackCD();
}

// The point passed is this unit's position less 200 in y, and BeTrapped adds the 200 back: from y
// 300 it passes 100 and the target lands at 300. The cooldown starts only when a target is flung.
void CBaseCharacter::onTrap(engine::Ref*) {
    const engine::RefPtr<CBaseCharacter> target = m_pAttackTarget;
    if (!target || target->m_iBlood == 0 || target->IsTrapped()) return;
    target->BeTrapped({getPositionX(), getPositionY() - kTrapDrop});
    StartAttackCD();
}

// Old actions of the unit and its picture are stopped before the flight is added; stopping them
// later would cancel the flight and the callback that ends it.
void CBaseCharacter::BeTrapped(const engine::Vec2& point) {
    if (IsTrapped()) return;
    if (engine::Sprite* picture = GetSprite()) picture->stopAllActions();
    stopAllActions();
    const float s = m_eFaceDir == FACE_LEFT ? 1.f : -1.f;
    // A unit facing left lands 80 to the right of the point, any other 80 to the left: for x 400
    // that is 480 or 320.
    const engine::Vec2 landing(point.x + s * kTrapLanding, point.y + kTrapDrop);
    const engine::Vec2 from = getPosition();
    const float seconds = from.distance(landing) / kTrapSpeed;
    const float m = landing.y - from.y;
    // Both control points share one x, the larger of the two whole x values plus half the height
    // difference, so the path bows to the right. From (600, 200) to a landing at y 300, with
    // point.x 400, they are (650, 233) and (650, 266).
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

// The kill goes through beHurt so that the death gets posted: 40 blood takes 80 and ends at 0. A
// unit that burned to death during the flight has no blood left and is skipped.
void CBaseCharacter::endTrappedCallback() {
    // Twice the blood, saturated: the landing always kills.
    if (m_iBlood > 0) beHurt(m_iBlood > INT_MAX / 2 ? INT_MAX : 2 * m_iBlood);
}
