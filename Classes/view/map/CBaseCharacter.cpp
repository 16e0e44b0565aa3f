// Settings, acts, event chains and walking of CBaseCharacter.
#include "view/map/CBaseCharacter.h"

#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrCharacterInfo.h"
#include "krDataInfo/CKrEventInfo.h"
#include "krDataInfo/CKrFarAttackBulletInfo.h"
#include "krDataInfo/CKrTextureInfo.h"
#include "krDataInfo/CKrUpCharacter.h"
#include "krDataInfo/CKrUpCharacterInfo.h"
#include "krDataInfo/CKrUpSkill.h"
#include "model/GameModel.h"
#include "view/map/BaseEffect.h"
#include "view/map/BattleContext.h"

#include "engine/CallFunc.h"
#include "engine/CallFuncO.h"
#include "engine/DelayTime.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

int CBaseCharacter::ms_iTotalCharacterCnt = 0;

namespace {

// Area mode from a signed area value: 0 single, positive around the hit, negative in front.
int areaModeOf(int value) {
    // Only the sign matters here: 80 gives AREA_AROUND, -80 gives AREA_FRONT.
    if (value == 0) return CAttackParams::AREA_SINGLE;
    return value > 0 ? CAttackParams::AREA_AROUND : CAttackParams::AREA_FRONT;
}

}  // namespace

CBaseCharacter* CBaseCharacter::create() { return engine::createAutoreleased<CBaseCharacter>(); }

CBaseCharacter::CBaseCharacter() : m_iUniqueID(GameModel::GetInstance()->GetCurUniqueID()) { ++ms_iTotalCharacterCnt; }

CBaseCharacter::~CBaseCharacter() {
    if (m_pTimerNode) {
        m_pTimerNode->removeAllChildrenWithCleanup(true);
        m_pTimerNode->removeFromParent();
    }
    m_pAttackTarget.reset();
    // The sparks are held weakly: one that has already gone reads as null, and one still playing
    // is stopped and detached.
    for (engine::WeakRef<BaseEffect>* spark : {&m_pHurtEffect, &m_pAddBloodEffect}) {
        if (BaseEffect* effect = spark->get()) effect->ReleaseAll();
    }
    --ms_iTotalCharacterCnt;
    engine::Log::info(">>>Total character<<< = %d", ms_iTotalCharacterCnt);
}

std::string CBaseCharacter::AnimOfTexture(int textureId) {
    const CKrTextureInfo* record = CAllInfoData::instance()->GetTextureDataInfo(textureId);
    // An unknown id gives an empty string, which CBaseBullet::Land tests before it plays anything.
    return record ? record->m_strAnimName : std::string();
}

void CBaseCharacter::SetAutoUniqueID() { m_iUniqueID = GameModel::GetInstance()->GetCurUniqueID(); }

// Sets the unit's combat values from its row for this level; without a row, speed, interval,
// range, attack and blood are 0. The random draws come from the Outcome stream, so adding,
// removing or reordering one shifts every later outcome of a seeded battle.
void CBaseCharacter::LoadSetting(int unitId, int level) {
    CAllInfoData* data = CAllInfoData::instance();
    engine::Random& random = BattleContext::Get().Outcome();
    m_iUnitID = unitId;
    m_iLevel = level;
    m_pUpCharacter = data->GetUpCharacter(unitId, level);
    const CKrUpCharacter* row = m_pUpCharacter.get();
    m_iTextureID = row ? row->GetValue(CKrUpCharacter::CHARACTER_ID) : 0;
    m_pCharacterInfo = data->GetCharacterDataInfo(m_iTextureID);
    m_pUpCharInfo = data->GetUpCharacterDataInfo(unitId);

    m_fMoveSpeed = row ? static_cast<float>(row->GetValue(CKrUpCharacter::MOVE_SPEED)) : 0;
    // Units of one kind drift apart: speed + 0..1, range + 0..7.
    if (m_fMoveSpeed > 1) m_fMoveSpeed += static_cast<float>(random.nextU32() & 1);
    m_iAttackInterval = row ? row->GetValue(CKrUpCharacter::ATTACK_INTERVAL) : 0;
    m_iAttackRange = row ? row->GetValue(CKrUpCharacter::ATTACK_RANGE) : 0;
    // 100 becomes 100 to 107, while 0 stays 0.
    if (m_iAttackRange != 0) m_iAttackRange += static_cast<int>(random.nextU32() & 7);
    m_iAttack = row ? row->GetValue(CKrUpCharacter::ATTACK) : 0;
    m_iTotalBlood = m_iBlood = row ? row->GetValue(CKrUpCharacter::MAX_BLOOD) : 0;
    m_pFarAttack = data->GetFarAttackBulletDataInfo(unitId);

    // Cleared first because the code below writes only the parameters that apply to this unit.
    ClearAttackParams();
    m_iDamage = m_iAttack;
    const int skillId = row ? row->GetValue(CKrUpCharacter::SKILL_ID) : 0;
    const int heal = row ? row->GetValue(CKrUpCharacter::HEAL) : 0;
    if (const CKrFarAttackBulletInfo* far = m_pFarAttack.get()) {
        // For a ranged unit a skill replaces the bullet's own area and the heal. InitSkillData
        // returns false before writing anything, so a skill without a row falls back to them
        // cleanly.
        if (skillId == 0 || !InitSkillData(skillId, level)) {
            m_iAreaMode = areaModeOf(far->m_iArea);
            // The sign is kept: an area of -80 gives AREA_FRONT with a range of -80.
            m_iAreaRange = far->m_iArea;
            if (heal != 0) {
                m_iHitKind = HIT_HEAL;
                m_iBuffValue = heal;
            }
        }
        m_iHitEffectTex = far->m_iHitTex;
        m_iHitEffectX = far->m_iHitX;
        m_iHitEffectY = far->m_iHitY;
    } else {
        const int kind = m_pUpCharInfo ? m_pUpCharInfo->m_iAreaMode : 0;
        m_iAreaMode = kind == AREA_FRONT || kind == AREA_AROUND ? kind : AREA_SINGLE;
        // Includes the random 0 to 7 added above.
        m_iAreaRange = m_iAttackRange;
        if (heal != 0) {
            m_iHitKind = HIT_HEAL;
            m_iBuffValue = heal;
        }
        // Runs after the heal, so the skill wins: its area always replaces the one above, and its
        // buff replaces the heal when it has one. A skill with neither attack nor blood value
        // leaves the heal in place.
        if (skillId != 0) InitSkillData(skillId, level);
    }
    if (!m_pTimerNode) {
        m_pTimerNode = engine::Sprite::create();
        addChild(m_pTimerNode.get());
    }
    m_bAttackCDing = false;
}

bool CBaseCharacter::InitSkillData(int skillId, int level) {
    CAllInfoData* data = CAllInfoData::instance();
    const CKrUpSkill* row = data->GetUpSkill(skillId, level);
    // A level without a row of its own uses the skill's level 1 values.
    if (!row) row = data->GetUpSkill(skillId, 1);
    if (!row) return false;
    const int area = row->GetParam(4);
    m_iAreaRange = area;
    m_iAreaMode = areaModeOf(area);
    const int duration = row->GetParam(7);
    // The sign picks the kind and the size is stored positive: -20 gives TYPE_ATTACK_DOWN as a
    // debuff with value 20.
    if (const int attack = row->GetParam(9); attack != 0) {
        m_iBuffType = attack > 0 ? CBuffData::TYPE_ATTACK_UP : CBuffData::TYPE_ATTACK_DOWN;
        m_iHitKind = attack > 0 ? HIT_BUFF : HIT_DEBUFF;
        m_iBuffTime = duration;
        m_iBuffValue = std::abs(attack);
    }
    // There is one buff slot, so a row with both values ends up with the blood effect, because it
    // is written last.
    if (const int blood = row->GetParam(8); blood != 0) {
        m_iBuffType = blood > 0 ? CBuffData::TYPE_BLOOD_REGEN : CBuffData::TYPE_FIRE;
        m_iHitKind = blood > 0 ? HIT_BUFF : HIT_DEBUFF;
        m_iBuffTime = duration;
        m_iBuffValue = std::abs(blood);
    }
    return true;
}

void CBaseCharacter::Update(float) {
    // Only x follows the unit; the shadow's y stays where it was put.
    if (m_pShadow) m_pShadow->setPositionX(getPositionX());
}

void CBaseCharacter::PlayActById(int act) {
    if (engine::Node* parent = getParent()) {
        // A smaller y gives a larger depth, so units lower on the screen are drawn in front: y 100
        // gets a depth 100 above y 200. Reordering happens only when the whole-number depth
        // changes.
        const int depth = static_cast<int>(kDepthBase - getPositionY());
        if (depth != m_iDepth) {
            parent->reorderChild(this, depth);
            m_iDepth = depth;
        }
    }
    // Walking alone may face away from the camp direction; any other act turns the unit back.
    if (act != ACT_WALK && m_eFaceDir != m_eCampDir) SetFaceDir(m_eCampDir);
    stopActionByTag(kTagWalk);
    stopActionByTag(kTagActEvent);

    CAllInfoData* data = CAllInfoData::instance();
    std::string anim;
    // After the box the act still goes on, so the state below is set.
    if (!data->GetCharacterAnimation(m_iTextureID, act, anim)) {
        char text[96];
        std::snprintf(text, sizeof text, "角色貼圖id(%d) iActId(%d) 錯誤!", m_iTextureID, act);
        engine::MessageBox(text, "當機囉");
    }

    // Each event runs its delay from now; a chain that comes back to an event stops there.
    std::set<int> visited;
    // Delays count from the start of the act, not from the previous event: delays of 5 and 9 fire
    // 5 and 9 event frames after now, not 5 and 14.
    for (const CKrEventInfo* event = data->GetCharacterAnimationEvent(m_iTextureID, act);
         event && visited.insert(event->m_iId).second; event = event->m_iNext ? data->GetEventDataInfo(event->m_iNext) : nullptr) {
        // A branch without delay is decided here because it can swap the animation, which has not
        // started yet. The roll is 0 to 99. The replacement then stands in for the branch event,
        // so the loop follows the replacement's m_iNext. If the text or the replacement is
        // missing, the branch event itself is scheduled, and doSibEvent has no handler for its
        // type.
        if (event->m_iType == CKrEventInfo::TYPE_RANDOM_BRANCH && event->m_iDelay == 0) {
            const int branch = event->PickBranch(static_cast<int>(BattleContext::Get().Outcome().below(100)));
            const std::string& branchAnim = event->GetText(branch + 1);
            const CKrEventInfo* replacement = data->GetEventDataInfo(event->GetParam(branch + 1));
            if (replacement && !branchAnim.empty()) {
                anim = branchAnim;
                event = replacement;
                // Marked too, so a later link back to it ends the loop.
                visited.insert(event->m_iId);
            }
        }
        ScheduleEvent(event);
    }

    // Comes after the event loop, which may have changed anim. The state is set even when PlayAnim
    // refuses because the same act is still running. An act not listed plays nothing and keeps the
    // old state.
    switch (act) {
    case 0:
    case ACT_IDLE:
        PlayAnim(anim, act, true);
        m_eCharState = STATE_IDLE;
        break;
    case ACT_WALK:
        PlayAnim(anim, act, true);
        m_eCharState = STATE_MOVE;
        break;
    case ACT_ATTACK:
    case ACT_ATTACK2:
        PlayAnim(anim, act, false);
        m_eCharState = STATE_ATTACK;
        break;
    case ACT_HURT:
        PlayAnim(anim, act, false);
        m_eCharState = STATE_HURT;
        break;
    case ACT_EXTRA:
        PlayAnim(anim, act, false);
        m_eCharState = STATE_EXTRA;
        break;
    default:
        break;
    }
    effectDebuffFire();
}

// Passes the event's id rather than its record; doSibEvent looks the record up again when the
// delay ends.
void CBaseCharacter::ScheduleEvent(const CKrEventInfo* event) {
    engine::Action* action = runAction(engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(event->m_iDelay) * kEventFrame),
        engine::CallFuncO::create([this](engine::Ref* id) { doSibEvent(id); }, engine::Integer::create(event->m_iId))));
    action->setTag(kTagActEvent);
}

void CBaseCharacter::doSibEvent(engine::Ref* eventId) {
    if (!eventId) return;
    // Each scheduled event starts with its own empty set, so a sibling fired by one event may fire
    // again through another.
    std::set<int> visited;
    doSibEvent(static_cast<engine::Integer*>(eventId)->getValue(), visited);
}

void CBaseCharacter::doSibEvent(int eventId, std::set<int>& visited) {
    // Siblings fire together with their event; a sibling ring fires each event once.
    if (!visited.insert(eventId).second) return;
    const CKrEventInfo* event = CAllInfoData::instance()->GetEventDataInfo(eventId);
    if (!event) return;
    void (CBaseCharacter::*handler)(engine::Ref*) = nullptr;
    switch (event->m_iType) {
    case CKrEventInfo::TYPE_ATTACK: handler = &CBaseCharacter::onAttackCallback; break;
    case CKrEventInfo::TYPE_LINE_SHOT: handler = &CBaseCharacter::onLinearShot; break;
    case CKrEventInfo::TYPE_CURVE_SHOT: handler = &CBaseCharacter::onCurveShot; break;
    case CKrEventInfo::TYPE_EFFECT: handler = &CBaseCharacter::onPlayEffect; break;
    case CKrEventInfo::TYPE_SOUND: handler = &CBaseCharacter::onPlaySound; break;
    case CKrEventInfo::TYPE_TRAP: handler = &CBaseCharacter::onTrap; break;
    case CKrEventInfo::TYPE_BUFF: handler = &CBaseCharacter::onBuff; break;
    default: break;
    }
    if (handler) {
        // Tagged like the scheduled events, so it falls under the tag that PlayActById stops.
        engine::Action* call = runAction(engine::CallFuncO::create(
            [this, handler](engine::Ref* id) { (this->*handler)(id); }, engine::Integer::create(eventId)));
        call->setTag(kTagActEvent);
    }
    // Followed even when this event has no handler.
    if (event->m_iSibling != 0) doSibEvent(event->m_iSibling, visited);
}

void CBaseCharacter::SetTargetPos(const engine::Vec2& position, bool moveThere) {
    m_targetPos = position;
    if (moveThere) setPosition(position);
}

void CBaseCharacter::MoveToDest(float x, float y) {
    // A unit in one of these states ignores the order completely: target, facing and running
    // actions stay as they are.
    if (m_eCharState == STATE_ATTACK || m_eCharState == STATE_HURT || m_eCharState == STATE_SKILL ||
        m_eCharState == STATE_TRAPPED) {
        return;
    }
    // 0 means not set yet, so the first order with a y of at least 1 fixes it.
    if (m_iDefaultY == 0) m_iDefaultY = static_cast<int>(y);
    stopActionByTag(kTagWalk);
    m_targetPos = {x, y};
    // Less than one pixel sideways counts as arrived, whatever the difference in y: from x 100 to
    // 100.9 gives 0. The order then ends as a finished walk would, in runToCallback.
    const int dx = static_cast<int>(x - getPositionX());
    if (dx == 0) {
        if (m_fMoveSpeed <= 0) PlayActById(ACT_IDLE);
        else runToCallback();
        return;
    }
    SetFaceDir(dx < 0 ? FACE_LEFT : FACE_RIGHT);
    // Also keeps the division below away from a speed of 0.
    if (m_fMoveSpeed <= 0) {
        PlayActById(ACT_IDLE);
        return;
    }
    // Must come before the move starts, because PlayActById stops the action tagged kTagWalk.
    PlayActById(ACT_WALK);
    engine::Action* walk = runAction(engine::Sequence::create(
        engine::MoveTo::create(static_cast<float>(std::abs(dx)) / m_fMoveSpeed, m_targetPos),
        engine::CallFunc::create([this] { runToCallback(); }, this)));
    walk->setTag(kTagWalk);
    m_eCharState = STATE_MOVE;
}

void CBaseCharacter::ForceStopped() {
    // Idle comes first because it resets the state; otherwise MoveToDest would turn away a unit
    // that is attacking or hurt. Moving to its own position gives a dx of 0, which replaces the
    // old target without a walk.
    PlayActById(ACT_IDLE);
    MoveToDest(getPositionX(), getPositionY());
    m_bStopped = true;
}

void CBaseCharacter::ReleaseKeepObject() {
    SetAttackTarget(nullptr);
    // The timer node runs its own actions, which stopAllActions on the unit in destory does not
    // reach.
    if (m_pTimerNode) m_pTimerNode->stopAllActions();
    destory();
}

void CBaseCharacter::destory() {
    RemoveShadow();
    stopAllActions();
}

void CBaseCharacter::RemoveShadow() {
    if (!m_pShadow) return;
    // Detached before the pointer is dropped, or its parent would go on showing it. With the
    // pointer null, a second call does nothing.
    m_pShadow->removeFromParent();
    m_pShadow.reset();
}
