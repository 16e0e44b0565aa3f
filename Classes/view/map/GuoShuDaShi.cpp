/*
 * The show is a chain of timed actions, with no work done in Update: the walk act starts the jump
 * in, then Pose, Strike and JumpOut follow, 0.72 + 0.56 + 1.76 + 0.72 = 3.76 s in all. During the
 * strike a second chain runs beside it, in which Kick schedules itself again under kKickTag.
 * LoadSetting has to come first, since it sets the damage, reach and count that Kick reads.
 */
#include "view/map/GuoShuDaShi.h"

#include "krDataInfo/CKrUpCharacter.h"

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Sequence.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string masterAnim(const char* act) {
    char name[32];
    std::snprintf(name, sizeof name, "p%.3d_%s", 156, act);
    return name;
}

}  // namespace

GuoShuDaShi* GuoShuDaShi::create() { return engine::createAutoreleased<GuoShuDaShi>(); }

GuoShuDaShi::GuoShuDaShi() { m_bUntargetable = true; }

void GuoShuDaShi::setShadow(engine::Sprite* shadow) {
    CSoldier::setShadow(shadow);
    if (shadow) shadow->setVisible(false);
}

void GuoShuDaShi::LoadSetting(int unitId, int level) {
    CSoldier::LoadSetting(unitId, level);
    const CKrUpCharacter* row = m_pUpCharacter.get();
    // Without a row he still performs the show, with one kick, no reach and no damage.
    m_iKickDamage = row ? row->GetValue(CKrUpCharacter::ATTACK) : 0;
    m_iKickReach = row ? row->GetValue(CKrUpCharacter::ATTACK_RANGE) : 0;
    // His speed value counts his kicks; at least one, so the interval is defined.
    m_iKickCount = std::max(row ? row->GetValue(CKrUpCharacter::MOVE_SPEED) : 0, 1);
    // A count of 4 gives 1.44 / 4 = 0.36, which Kick scales to a wait of 0.0288 s.
    m_fKickInterval = kKickWindow / static_cast<float>(m_iKickCount);
}

void GuoShuDaShi::PlayActById(int act) {
    if (act != ACT_WALK) return;
    PlayAnim(masterAnim("tiaojin"), 0, false);
    runAction(engine::Sequence::create(engine::DelayTime::create(kJumpInSeconds),
                                       engine::CallFunc::create([this] { Pose(); }, this)));
}

void GuoShuDaShi::Pose() {
    PlayAnim(masterAnim("idle"), ACT_IDLE, false);
    if (m_pShadow) m_pShadow->setVisible(true);
    runAction(engine::Sequence::create(engine::DelayTime::create(kPoseSeconds),
                                       engine::CallFunc::create([this] { Strike(); }, this)));
}

void GuoShuDaShi::Strike() {
    PlayAnim(masterAnim("attack"), ACT_WALK, false);
    m_kickList.clear();
    // The list is filled once per strike, so enemies that arrive later are not kicked. Its
    // references keep the listed ones valid even if they leave the field meanwhile.
    if (m_pEnemies) {
        for (engine::Ref* member : *m_pEnemies) m_kickList.emplace_back(static_cast<CBaseCharacter*>(member));
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(kFirstKick),
                                       engine::CallFunc::create([this] { Kick(); }, this)))
        ->setTag(kKickTag);
    runAction(engine::Sequence::create(engine::DelayTime::create(kStrikeSeconds),
                                       engine::CallFunc::create([this] { JumpOut(); }, this)));
}

void GuoShuDaShi::Kick() {
    if (m_pShadow) m_pShadow->setVisible(false);
    if (m_kickList.empty()) return;
    // Takes the first match in list order, not the nearest. The distance is cut to a whole number,
    // so an enemy 0.9 behind him gives 0 and still counts as ahead.
    const auto found = std::find_if(m_kickList.begin(), m_kickList.end(), [this](const auto& enemy) {
        const int ahead = static_cast<int>(enemy->getPositionX() - getPositionX());
        return !enemy->IsUntargetable() && !enemy->isBuilding() && ahead >= 0 && ahead <= m_iKickReach &&
               enemy->GetBlood() > 0;
    });
    if (found != m_kickList.end()) {
        const engine::RefPtr<CBaseCharacter> enemy = *found;
        m_kickList.erase(found);
        // Only an enemy that will outlive the hit is kicked back first: at 50 damage that means 51
        // blood or more.
        if (enemy->GetBlood() > m_iKickDamage) enemy->beKicked();
        enemy->beHurt(m_iKickDamage);
        ++m_iKicksDone;
    }
    // A try that finds nobody is not counted, so he keeps trying while listed enemies may still
    // come into reach.
    if (m_iKicksDone >= m_iKickCount) return;
    // The interval as the show reads it: in 0.08 s frames.
    runAction(engine::Sequence::create(engine::DelayTime::create(m_fKickInterval * 0.08f),
                                       engine::CallFunc::create([this] { Kick(); }, this)))
        ->setTag(kKickTag);
}

void GuoShuDaShi::JumpOut() {
    // A try may still be pending if he has kicks left, and it must not fire during the jump out.
    stopActionByTag(kKickTag);
    PlayAnim(masterAnim("tiaochu"), ACT_ATTACK, false);
    runAction(engine::Sequence::create(engine::DelayTime::create(kJumpOutSeconds), engine::CallFunc::create([this] {
        const engine::RefPtr<GuoShuDaShi> self(this);
        m_kickList.clear();
        removeMilitaryFromList(this);
        removeFromParent();
    }, this)));
}
