/*
 * Update tests the units of m_pMilitary with InReach, and one match is enough to call Explode.
 * Explode hides the bomber, deals the damage at once and leaves the rest of the show to separate
 * flash, blast and body effects that run on their own actions. The hidden bomber stays on the map
 * until the body's flight ends and its callback removes both.
 */
#include "view/map/GanSiDui.h"

#include "krDataInfo/CKrUpCharacter.h"
#include "view/map/BaseEffect.h"
#include "view/map/BaseSkill.h"

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/MoveTo.h"
#include "engine/NotificationCenter.h"
#include "engine/RotateBy.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "view/map/ScreenShakeEvent.h"

#include <cstdlib>

GanSiDui* GanSiDui::create() { return engine::createAutoreleased<GanSiDui>(); }

// The flag also spares him from searches that ask IsUntargetable, such as the kicks of GuoShuDaShi
// and the nets of SKill_FeiTianShenWang.
GanSiDui::GanSiDui() { m_bUntargetable = true; }

void GanSiDui::PlayActById(int act) { Enemy::PlayActById(act == ACT_IDLE ? ACT_WALK : act); }

// Only x counts, on either side, and the gap is cut to a whole number first: with a range of 80, a
// unit 80.9 away is still in reach.
bool GanSiDui::InReach(const CBaseCharacter* unit) const {
    return (unit->GetKind() == KIND_NORMAL || unit->GetKind() == KIND_WALL) && !unit->IsUntargetable() &&
           std::abs(static_cast<int>(unit->getPositionX() - getPositionX())) <= m_iAttackRange;
}

void GanSiDui::Update(float dt) {
    if (m_bExploded || m_bGameOver) return;
    CBaseCharacter::Update(dt);
    if (!m_pMilitary) return;
    // Decided before the blast, which takes the fallen off the list being walked.
    bool triggered = false;
    for (engine::Ref* member : *m_pMilitary) triggered = triggered || InReach(static_cast<CBaseCharacter*>(member));
    if (triggered) Explode();
}

void GanSiDui::Explode() {
    const engine::RefPtr<GanSiDui> self(this);
    stopAllActions();
    setVisible(false);
    const engine::Vec2 at = getPosition();
    engine::Node* parent = getParent();
    char name[32];
    std::snprintf(name, sizeof name, "e%.3d_boma", 999);
    m_pFlash = BaseEffect::create();
    m_pFlash->PlayAnim(name, 0, false);
    m_pFlash->setPosition(at.x + 100, at.y);
    if (parent) parent->addChild(m_pFlash.get(), BaseSkill::kTopZ);
    // Timed on the flash itself, so stopping the bomber never leaves the effects on screen.
    BaseEffect* flash = m_pFlash.get();
    // The flash plays alone for 0.4 s, then the blast joins it 200 further left. Both get 0.72 s
    // from that moment, so the flash lasts about 1.12 s in all.
    flash->runAction(engine::Sequence::create(
        engine::DelayTime::create(kBlastDelay), engine::CallFunc::create([flash, parent, at] {
            char blastName[32];
            std::snprintf(blastName, sizeof blastName, "e%.3d_bomb", 999);
            BaseEffect* blast = BaseEffect::create();
            blast->PlayAnim(blastName, 0, false);
            blast->setPosition(at.x - 100, at.y);
            if (parent) parent->addChild(blast, BaseSkill::kTopZ);
            blast->RemoveAfter(kBlastSeconds);
            flash->RemoveAfter(kBlastSeconds);
        }, flash)));

    const int attack = m_pUpCharacter ? m_pUpCharacter->GetValue(CKrUpCharacter::ATTACK) : m_iAttack;
    if (m_pMilitary) {
        // The copy holds references, so units that beHurt takes off the list neither upset the
        // loop nor vanish during it. InReach is asked again for each one, as the blast hits more
        // than the unit that set it off.
        const std::vector<engine::RefPtr<engine::Ref>> military = m_pMilitary->snapshot();
        for (auto it = military.rbegin(); it != military.rend(); ++it) {
            auto* unit = static_cast<CBaseCharacter*>(it->get());
            if (InReach(unit)) unit->beHurt(attack);
        }
    }

    std::snprintf(name, sizeof name, "p%.3d_fly", 150);
    m_pBody = BaseEffect::create();
    m_pBody->PlayAnim(name, 0, false);
    if (m_pBody->GetSprite()) m_pBody->GetSprite()->setAnchorPoint({0, -0.5f});
    m_pBody->setPosition(at);
    if (parent) parent->addChild(m_pBody.get(), BaseSkill::kTopZ);
    m_pBody->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(kBodySeconds, {at.x + 300, BaseSkill::kFieldHeight + 100}),
                              engine::RotateBy::create(kBodySeconds, 720)),
        engine::CallFunc::create([this] {
            // Removal can drop the last reference to the bomber, so this one keeps him valid until
            // the callback returns.
            const engine::RefPtr<GanSiDui> keep(this);
            if (m_pBody) m_pBody->ReleaseAll();
            m_pBody.reset();
            // Off the map too: a hidden bomber left there would keep itself and its flash alive
            // to the end of the battle, and an endless battle sends them without end.
            RemoveEnemy(this);
        }, this)));
    RemoveShadow();
    // From here Update returns early, so the hidden bomber cannot go off again during the second
    // his body is in the air.
    m_bExploded = true;
    engine::NotificationCenter::getInstance().postNotification(ScreenShakeEvent::SCREEN_SHAKE);
}
