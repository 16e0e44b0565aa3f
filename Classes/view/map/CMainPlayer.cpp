/*
 * Drives the hero's own rules on top of the common unit: choosing a target, the timed skill and
 * reporting blood. The target check picks an enemy ahead and starts an attack act, and the end of
 * an animation drops that target and returns to idle. The skill state blocks targeting from the
 * start of the skill act until the burst has been triggered. Each blood change passes through
 * beHurt, which tells the HUD.
 */
#include "view/map/CMainPlayer.h"

#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrUpCharacter.h"
#include "view/map/MainPlayerHurtEvent.h"
#include "view/map/Skill_BaoLieJian.h"
#include "vo/AssertBox.h"

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Sequence.h"

#include <cstdlib>

CMainPlayer* CMainPlayer::create() { return engine::createAutoreleased<CMainPlayer>(); }

CMainPlayer::CMainPlayer() {
    m_eSide = SIDE_HERO;
    m_eCampDir = FACE_RIGHT;
}

void CMainPlayer::LoadSetting(int unitId, int level) {
    // The base must load first, because the lines below overwrite values that it sets.
    CBaseCharacter::LoadSetting(unitId, level);
    m_iAutoTargetReach = kAutoTargetReach;
    // The hero deals plain damage to single targets, whatever its row and skill say.
    m_iHitKind = HIT_DAMAGE;
    m_iAreaMode = AREA_SINGLE;
    m_iAreaRange = 0;
    m_iHitEffectTex = 0;
    m_iDamage = m_iAttack;
    m_iLastBlood = m_iBlood;
}

void CMainPlayer::PlayActById(int act) {
    CBaseCharacter::PlayActById(act);
    std::string anim;
    // A missing animation shows the box but does not return, so a skill act still enters its state
    // and still releases the burst.
    if (!CAllInfoData::instance()->GetCharacterAnimation(m_iTextureID, act, anim)) {
        ShowAssertBox("Classes/view/map/MainPlayer", "PlayActById", 143);
    }
    if (act != ACT_SKILL) return;
    PlayAnim(anim, ACT_SKILL, false);
    m_eCharState = STATE_SKILL;
    runAction(engine::Sequence::create(engine::DelayTime::create(kSkillRelease),
                                       engine::CallFunc::create([this] { onSkillShowCallback(); }, this)));
}

void CMainPlayer::onSkillShowCallback() {
    Skill_BaoLieJian::create()->trigger(this);
    m_eCharState = STATE_IDLE;
}

void CMainPlayer::onAnimationFinished() {
    // A skill act shorter than its release (or missing) still holds the hero until the burst is
    // out: targeting would otherwise stop the pending release with the hero's other actions.
    const bool releasePending = m_eCharState == STATE_SKILL;
    SetAttackTarget(nullptr);
    PlayActById(ACT_IDLE);
    // The state is written after the idle act has been started, so that act cannot end the hold on
    // a pending release.
    m_eCharState = releasePending ? STATE_SKILL : STATE_IDLE;
}

void CMainPlayer::checkTarget() {
    if (m_bStopped) return;
    if (m_iBlood <= 0) {
        SetAttackTarget(nullptr);
        return;
    }
    const float x = getPositionX();
    // A target still level with or ahead of the hero is kept, so a running attack is not restarted
    // at each check.
    if (m_pAttackTarget && (m_pAttackTarget->getPositionX() >= x || m_pAttackTarget->GetBlood() <= 0)) return;
    if (!m_pEnemies || m_pEnemies->empty() || m_bAttackCDing || m_eCharState == STATE_SKILL) return;
    CBaseCharacter* kept = NearestAhead(m_pEnemies.get(), x, true, [](const CBaseCharacter&) { return true; });
    if (!kept) return;
    const int d = std::abs(static_cast<int>(kept->getPositionX() - x));
    if (m_iAutoTargetReach < d) return;
    const engine::RefPtr<CBaseCharacter> keep(kept);
    stopAllActions();
    SetAttackTarget(kept);
    // With an attack range of 100, an enemy at 80 gets the close attack and one at 250 the distant
    // one; beyond the reach of 400 the method has already returned.
    PlayActById(d <= m_iAttackRange ? ACT_ATTACK : ACT_ATTACK2);
}

void CMainPlayer::giveUpTarget() {
    SetAttackTarget(nullptr);
    if (m_eCharState != STATE_SKILL) m_eCharState = STATE_IDLE;
}

void CMainPlayer::fullBlood() {
    const CKrUpCharacter* row = GetUpCharacter();
    // Blood is restored before beHurt(0), which ignores a unit at zero. Setting both values alike
    // makes the HUD report carry no drop.
    m_iBlood = m_iLastBlood = row ? row->GetValue(CKrUpCharacter::MAX_BLOOD) : m_iTotalBlood;
    beHurt(0);
}

void CMainPlayer::beHurt(int amount) {
    if (m_iBlood == 0) return;
    const engine::RefPtr<CMainPlayer> self(this);
    CBaseCharacter::beHurt(amount);
    // The comparison is with the blood last reported, not with the amount: going from 100 to 80
    // counts as a drop.
    const bool dropped = m_iBlood < m_iLastBlood;
    m_iLastBlood = m_iBlood;
    MainPlayerHurtEvent::Post(m_iBlood, m_iTotalBlood, dropped);
    // The hurt act gives way to an attack, a move or the skill, so a hit then costs blood without
    // breaking off the act.
    if (amount > 0 && m_iBlood > 0 && m_eCharState != STATE_HURT && m_eCharState != STATE_ATTACK &&
        m_eCharState != STATE_MOVE && m_eCharState != STATE_SKILL) {
        PlayActById(ACT_HURT);
    }
}
