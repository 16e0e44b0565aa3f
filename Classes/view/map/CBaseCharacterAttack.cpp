// Attacks, hits, damage and death of CBaseCharacter.
#include "view/map/CBaseCharacter.h"

#include "app/CSound.h"
#include "app/GameConfig.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrEventInfo.h"
#include "krDataInfo/CKrFarAttackBulletInfo.h"
#include "view/map/BaseEffect.h"
#include "view/map/CCurveBullet.h"
#include "view/map/CLinearBullet.h"
#include "view/map/CharacterDeadEvent.h"

#include "engine/CallFunc.h"
#include "engine/JumpTo.h"
#include "engine/NotificationCenter.h"
#include "engine/Sequence.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr float kLinearDefaultSpeed = 2000;  // pixels per second
constexpr float kCurveDefaultSpeed = 500;
constexpr int kImpactZ = 768;
constexpr float kStraightAimAhead = 25;
constexpr float kHurtSparkSeconds = 0.32f;
constexpr float kHealSparkSeconds = 0.72f;
constexpr float kKickSeconds = 0.4f;
constexpr float kKickDistance = 150;
constexpr float kKickHeight = 50;

// Callers add and multiply in long long first, so a result beyond the int range is pinned to its
// end instead of wrapping.
int clampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Event callbacks get the event's id boxed as an engine Integer. The cast is unchecked, so no
// other kind of Ref may be passed. A null id gives null, and each caller tests the result.
const CKrEventInfo* eventOf(engine::Ref* eventId) {
    return eventId ? CAllInfoData::instance()->GetEventDataInfo(static_cast<engine::Integer*>(eventId)->getValue())
                   : nullptr;
}

// Returns the caller's own array, so the pointer is good only while that array lives. The %.3d in
// the formats pads to three digits: 28 with e%.3d_shouji becomes e028_shouji.
char* formatName(char (&buffer)[32], const char* format, int number) {
    std::snprintf(buffer, sizeof buffer, format, number);
    return buffer;
}

}  // namespace

// Buff values are percentages of the base attack, which stays unchanged. From a base of 250 an up
// of 20 gives 300 and a down of 20 gives 200. The division drops the fraction, so 55 with an up of
// 10 gives 60.
int CBaseCharacter::GetAttackPoint() const {
    const long long a = m_iAttack;
    if (m_buffAttack.m_iValue != 0) return clampToInt(a + a * m_buffAttack.m_iValue / 100);
    if (m_debuffAttack.m_iValue != 0) return clampToInt(a - a * m_debuffAttack.m_iValue / 100);
    return m_iAttack;
}

// The far-attack record, not the event id, chooses the attack; a unit without a record strikes
// directly. With no target, or a record kind outside these three, nothing happens and no cooldown
// starts.
void CBaseCharacter::onAttackCallback(engine::Ref*) {
    if (!m_pAttackTarget) return;
    const int kind = m_pFarAttack ? m_pFarAttack->m_iKind : CKrFarAttackBulletInfo::KIND_DIRECT;
    if (kind == CKrFarAttackBulletInfo::KIND_DIRECT) onDirectAttack();
    else if (kind == CKrFarAttackBulletInfo::KIND_LINE) onLinearShot2();
    else if (kind == CKrFarAttackBulletInfo::KIND_CURVE) onCurveShot2();
}

// A strike without flight: a bullet object merely carries the attack parameters and is resolved on
// the spot. The local references hold attacker and target to the end, because the hit can post a
// death whose handlers may release either, and the code after it still reads both.
void CBaseCharacter::onDirectAttack() {
    const engine::RefPtr<CBaseCharacter> self(this);
    const engine::RefPtr<CBaseCharacter> target = m_pAttackTarget;
    if (!target || target->IsTrapped()) return;
    if (m_iHitKind == HIT_DAMAGE) {
        m_iDamage = m_eSide == SIDE_HERO
                        ? static_cast<int>(static_cast<float>(GetAttackPoint()) * GameConfig::MAINPLAYER_KNIFT_ATTACK_RATE)
                        : GetAttackPoint();
    }
    const CKrFarAttackBulletInfo* far = m_pFarAttack.get();
    if (far && far->m_iMuzzleTex != 0) {
        const std::string anim = AnimOfTexture(far->m_iMuzzleTex);
        if (!anim.empty()) {
            BaseEffect::PlayAt(
                anim, m_eFaceDir, getParent(),
                getPosition() + engine::Vec2(Dir() * static_cast<float>(far->m_iMuzzleX), static_cast<float>(far->m_iMuzzleY)),
                getZOrder() + 10);
        }
    }
    // The carrier stands where the hit lands, so an area around the hit is centred on the target.
    CBaseBullet* carrier = CBaseBullet::create();
    carrier->SetLauncher(this);
    carrier->SetTarget(target.get());
    // Copies just the CAttackParams part of the unit, so the damage has to be computed before this
    // line.
    static_cast<CAttackParams&>(*carrier) = *this;
    carrier->setPosition(target->getPosition());
    ProcessBulletHitResult(carrier);
    if (far && far->m_iHitTex != 0) {
        const std::string anim = AnimOfTexture(far->m_iHitTex);
        if (!anim.empty()) {
            BaseEffect::PlayAt(anim, m_eFaceDir, getParent(),
                               target->getPosition() + engine::Vec2(Dir() * static_cast<float>(far->m_iHitX),
                                                                    static_cast<float>(far->m_iHitY)),
                               kImpactZ);
        }
    }
    StartAttackCD();
}

void CBaseCharacter::onLinearShot2() { ShootByRecord(true); }

void CBaseCharacter::onCurveShot2() { ShootByRecord(false); }

// The damage goes into the unit first because Shoot copies the unit's attack parameters onto the
// bullet. A missing or trapped target, or a missing record, ends the call before the cooldown
// starts.
void CBaseCharacter::ShootByRecord(bool straight) {
    const engine::RefPtr<CBaseCharacter> target = m_pAttackTarget;
    const CKrFarAttackBulletInfo* far = m_pFarAttack.get();
    if (!target || target->IsTrapped() || !far) return;
    m_iDamage = GetAttackPoint();
    const float d = Dir();
    const engine::Vec2 start = getPosition() + engine::Vec2(d * static_cast<float>(far->m_iOriginX), static_cast<float>(far->m_iOriginY));
    const engine::Vec2 muzzle = getPosition() + engine::Vec2(d * static_cast<float>(far->m_iMuzzleX), static_cast<float>(far->m_iMuzzleY));
    // A straight shot aims 25 beyond the target in the facing direction, an arc at the target
    // itself: facing right at a target on x 300, the aims are 325 and 300.
    engine::Vec2 aim = straight ? engine::Vec2(target->getPositionX() + d * kStraightAimAhead, target->getPositionY())
                                : target->getPosition();
    // Never shoot backwards: a target behind the muzzle is abandoned, one just ahead is aimed at point blank.
    if (m_eFaceDir != FACE_LEFT && aim.x < start.x) {
        if (target->getPositionX() < start.x) return;
        aim.x = start.x + 1;
    } else if (m_eFaceDir == FACE_LEFT && aim.x > start.x) {
        if (target->getPositionX() > start.x) return;
        aim.x = start.x - 1;
    }
    Shoot(straight, far->m_iProjectileTex, start, aim);
    if (far->m_iMuzzleTex != 0) {
        const std::string anim = AnimOfTexture(far->m_iMuzzleTex);
        if (!anim.empty()) BaseEffect::PlayAt(anim, m_eFaceDir, getParent(), muzzle, static_cast<int>(kDepthBase - muzzle.y));
    }
    StartAttackCD();
}

void CBaseCharacter::onLinearShot(engine::Ref* eventId) { ShootByEvent(eventId, true); }

void CBaseCharacter::onCurveShot(engine::Ref* eventId) { ShootByEvent(eventId, false); }

// Event parameters 1 and 2 are the muzzle offset, 3 the projectile texture, 4 the flash at the
// muzzle (0 for none) and 5 the hit effect of an arc. The speed is not among them; Shoot takes it
// from the far-attack record or the defaults.
void CBaseCharacter::ShootByEvent(engine::Ref* eventId, bool straight) {
    const CKrEventInfo* event = eventOf(eventId);
    const engine::RefPtr<CBaseCharacter> target = m_pAttackTarget;
    if (!event || !target || target->IsTrapped()) return;
    // A straight shot carries the attack of now; an arc keeps the damage last computed, and its
    // hit effect stays for later hits.
    if (straight) m_iDamage = GetAttackPoint();
    else m_iHitEffectTex = event->GetParam(5);
    const float d = Dir();
    const engine::Vec2 start = getPosition() + engine::Vec2(d * static_cast<float>(event->GetParam(1)), static_cast<float>(event->GetParam(2)));
    const engine::Vec2 aim = straight ? engine::Vec2(target->getPositionX() + d * kStraightAimAhead, target->getPositionY())
                                      : target->getPosition();
    Shoot(straight, event->GetParam(3), start, aim);
    if (event->GetParam(4) != 0) {
        const std::string anim = AnimOfTexture(event->GetParam(4));
        if (!anim.empty()) BaseEffect::PlayAt(anim, m_eFaceDir, getParent(), start, 0);
    }
    StartAttackCD();
}

// Launches with whatever damage m_iDamage holds and starts no cooldown, so both are up to the
// caller. The same goes for ShotCurve.
void CBaseCharacter::ShotLinear(int textureId, const engine::Vec2& start, const engine::Vec2& aim) {
    Shoot(true, textureId, start, aim);
}

void CBaseCharacter::ShotCurve(int textureId, const engine::Vec2& start, const engine::Vec2& aim) {
    Shoot(false, textureId, start, aim);
}

namespace {

template <class Bullet>
CBaseBullet* launch(CBaseCharacter* launcher, float speed, int textureId, const engine::Vec2& start,
                    const engine::Vec2& aim) {
    Bullet* bullet = Bullet::create();
    bullet->SetSpeed(speed);
    bullet->SetTextureId(textureId);
    bullet->SetLauncher(launcher);
    bullet->Shot(start, aim, launcher->GetAttackTarget());
    return bullet;
}

}  // namespace

void CBaseCharacter::Shoot(bool straight, int textureId, const engine::Vec2& start, const engine::Vec2& aim) {
    if (!m_pAttackTarget || m_pAttackTarget->IsTrapped()) return;
    const bool recordSpeed = m_pFarAttack && m_pFarAttack->m_iSpeed > 0;
    const float speed = recordSpeed ? static_cast<float>(m_pFarAttack->m_iSpeed)
                                    : (straight ? kLinearDefaultSpeed : kCurveDefaultSpeed);
    CBaseBullet* bullet = straight ? launch<CLinearBullet>(this, speed, textureId, start, aim)
                                   : launch<CCurveBullet>(this, speed, textureId, start, aim);
    // Arcs fly above the units they pass over.
    if (engine::Node* parent = getParent()) parent->addChild(bullet, straight ? 0 : kImpactZ);
    // The bullet gets its own copy of the attack parameters at launch, so a later change of the
    // unit's damage or area does not alter a shot in flight.
    static_cast<CAttackParams&>(*bullet) = *this;
    AddBullet(bullet);
}

// The running countdown has to be stopped first: with an interval of 1500 ms and a restart after 1
// s, the old timer would clear the flag at 1.5 s instead of 2.5 s. Without a timer node the flag
// is not set, as no timer could clear it again.
void CBaseCharacter::StartAttackCD() {
    if (!m_pTimerNode) return;
    m_pTimerNode->stopActionByTag(kTagAttackCD);
    m_bAttackCDing = true;
    RunOnTimer(static_cast<float>(m_iAttackInterval) * 0.001f, kTagAttackCD, [this] { onAttackCD(); });
}

// One comparison answers both questions. An enemy gets m_pMilitary as its opponents and m_pEnemies
// as its own side; hero, soldier and SIDE_NONE units get the reverse.
engine::Array* CBaseCharacter::SideList(bool ownSide) const {
    const bool military = (m_eSide == SIDE_ENEMY) != ownSide;
    return military ? m_pMilitary.get() : m_pEnemies.get();
}

// Reach is measured along x alone, from the launcher in front mode and from the carrier otherwise.
// The launcher itself is left out, so an area heal passes over the healer.
void CBaseCharacter::FindRangeTarget(CBaseBullet* carrier, engine::Array* candidates, engine::Array* result,
                                     bool frontOnly, int reach) {
    if (!carrier || !candidates || !result) return;
    const CBaseCharacter* launcher = carrier->GetLauncher();
    if (frontOnly && !launcher) return;
    const float referenceX = frontOnly ? launcher->getPositionX() : carrier->getPositionX();
    for (engine::Ref* member : *candidates) {
        auto* candidate = static_cast<CBaseCharacter*>(member);
        if (candidate->m_bUntargetable || candidate->m_eKind > KIND_WALL || candidate == launcher) continue;
        const float x = candidate->getPositionX();
        // The cast cuts the fraction, so with a reach of 100 a distance of 100.9 still counts and
        // 101 does not.
        if (std::abs(static_cast<int>(referenceX - x)) > reach) continue;
        if (frontOnly) {
            // Front is judged by GetCampDir, not by the way the launcher faces at the moment. A
            // unit at the launcher's own x counts as in front.
            const bool right = launcher->GetCampDir() != FACE_LEFT;
            if (right ? x < launcher->getPositionX() : x > launcher->getPositionX()) continue;
        }
        result->add(candidate);
    }
}

// Gathers the targets first and applies the effect afterwards. An area mode other than the three
// handled here leaves the list empty, so the hit does nothing.
void CBaseCharacter::ProcessBulletHitResult(CBaseBullet* carrier) {
    if (!carrier) return;
    const engine::RefPtr<CBaseCharacter> self(this);
    const engine::RefPtr<engine::Array> targets(engine::Array::create());
    if (carrier->m_iAreaMode == AREA_SINGLE) {
        if (CBaseCharacter* target = carrier->GetTarget()) targets->add(target);
    } else if (carrier->m_iAreaMode == AREA_FRONT || carrier->m_iAreaMode == AREA_AROUND) {
        const bool ownSide = carrier->m_iHitKind == HIT_HEAL || carrier->m_iHitKind == HIT_BUFF;
        // A negative area value picks the front mode; its size is the reach.
        FindRangeTarget(carrier, SideList(ownSide), targets.get(), carrier->m_iAreaMode == AREA_FRONT,
                        std::abs(carrier->m_iAreaRange));
    }
    // A hit can post a death, so the loop runs over a snapshot whose references keep each unit
    // alive until its turn is done.
    for (const engine::RefPtr<engine::Ref>& member : targets->snapshot()) {
        auto* target = static_cast<CBaseCharacter*>(member.get());
        switch (carrier->m_iHitKind) {
        case HIT_DAMAGE:
            // Tested before beHurt lowers the blood: 100 blood against 30 damage blinks, 30
            // against 30 does not.
            if (m_eSide == SIDE_HERO && static_cast<long long>(target->m_iBlood) - carrier->m_iDamage > 0) target->hurtBlink();
            target->beHurt(carrier->m_iDamage);
            break;
        case HIT_HEAL:
            target->beHurt(-carrier->m_iBuffValue);
            target->showAddBloodEffect();
            break;
        case HIT_BUFF:
        case HIT_DEBUFF:
            target->doBuff(carrier->GivenBuff());
            break;
        default:
            break;
        }
    }
}

// Zero blood means dead: the early return keeps later hits from posting the death again and heals
// from reviving the unit. A unit at 30 hit for 50 drops to -20, is set to 0 and then posted. One
// at 90 of 100 healed by 20 reaches 110 and is cut to 100 by the last line.
void CBaseCharacter::beHurt(int amount) {
    if (m_iBlood == 0) return;
    const engine::RefPtr<CBaseCharacter> self(this);
    m_iBlood = clampToInt(static_cast<long long>(m_iBlood) - amount);
    if (m_iBlood < 1) {
        m_iBlood = 0;
        CharacterDeadEvent* event = CharacterDeadEvent::create();
        event->eventName = CharacterDeadEvent::SOME_ONE_DEAD;
        event->m_pCharacter = this;
        engine::NotificationCenter::getInstance().postNotification(CharacterDeadEvent::SOME_ONE_DEAD, event);
    } else if (amount > 0 && !m_pHurtEffect) {
        char name[32];
        ShowSpark(m_pHurtEffect, formatName(name, "e%.3d_shouji", 28), {0, 50}, kHurtSparkSeconds);
    }
    m_iBlood = std::min(m_iBlood, m_iTotalBlood);
}

void CBaseCharacter::showAddBloodEffect() {
    if (m_pAddBloodEffect) return;
    char name[32];
    ShowSpark(m_pAddBloodEffect, formatName(name, "e%.3d_jiaxue", 23), {0, 0}, kHealSparkSeconds);
}

// The spark is a child of the unit and moves with it. The slot is a weak reference that empties
// once the spark is gone; callers test it first, so rapid hits do not stack sparks.
void CBaseCharacter::ShowSpark(engine::WeakRef<BaseEffect>& slot, const char* anim, const engine::Vec2& at,
                               float seconds) {
    BaseEffect* spark = BaseEffect::create();
    spark->PlayAnim(anim, 0, false);
    spark->setPosition(at);
    addChild(spark);
    spark->RemoveAfter(seconds);
    slot.reset(spark);
}

void CBaseCharacter::onPlayEffect(engine::Ref* eventId) {
    const CKrEventInfo* event = eventOf(eventId);
    if (!event || event->GetParam(1) == 0) return;
    const std::string anim = AnimOfTexture(event->GetParam(1));
    if (anim.empty()) return;
    // Both offsets turn with the unit.
    const engine::Vec2 offset(Dir() * static_cast<float>(event->GetParam(2)), Dir() * static_cast<float>(event->GetParam(3)));
    if (event->GetParam(4) == 0) BaseEffect::PlayAt(anim, m_eFaceDir, this, offset, 0);
    else BaseEffect::PlayAt(anim, m_eFaceDir, getParent(), getPosition() + offset, getZOrder());
}

void CBaseCharacter::onPlaySound(engine::Ref* eventId) {
    const CKrEventInfo* event = eventOf(eventId);
    if (event && !event->GetText(1).empty()) CSound::GetInstance()->PlaySound(event->GetText(1));
}

// The walk is stopped first, as it would go on moving the unit during the jump.
void CBaseCharacter::beKicked() {
    stopActionByTag(kTagWalk);
    // The push is toward larger x whichever way the unit faces: from x 400.7 it lands at 550, with
    // y cut to a whole number.
    const engine::Vec2 landing(static_cast<float>(static_cast<int>(getPositionX()) + kKickDistance),
                               static_cast<float>(static_cast<int>(getPositionY())));
    engine::Action* kick = runAction(engine::Sequence::create(
        engine::JumpTo::create(kKickSeconds, landing, kKickHeight, 1),
        engine::CallFunc::create([this] { MoveToDest(GameConfig::SOLDIER_DESTPOS_LEFT, getPositionY()); }, this)));
    kick->setTag(kTagKick);
}
