/*
 * Update collects units in m_hit, and the first one collected fixes where the charge ends. Once
 * the rider's x has come down to that point, Strike hurts the whole list, hides him and puts two
 * effects in his place. When the escape effect has finished its run, Escaped clears both effects
 * and takes the rider off the field. m_bFinished stops Update between Strike and Escaped.
 */
#include "view/map/MoTuoBing.h"

#include "app/GameConfig.h"
#include "krDataInfo/CKrUpCharacter.h"
#include "view/map/BaseEffect.h"

#include "engine/CallFunc.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"

#include <algorithm>
#include <cstdio>

MoTuoBing* MoTuoBing::create() { return engine::createAutoreleased<MoTuoBing>(); }

MoTuoBing::MoTuoBing() { m_bUntargetable = true; }

void MoTuoBing::LoadSetting(int unitId, int level) {
    Enemy::LoadSetting(unitId, level);
    m_iChargeLength = m_pUpCharacter ? m_pUpCharacter->GetValue(CKrUpCharacter::ATTACK_RANGE) : 0;
    m_iChargeDamage = m_pUpCharacter ? m_pUpCharacter->GetValue(CKrUpCharacter::ATTACK) : 0;
}

void MoTuoBing::PlayActById(int act) {
    if (act == ACT_IDLE || act == ACT_WALK) {
        Enemy::PlayActById(ACT_WALK);
    } else if (engine::Node* parent = getParent()) {
        // Other acts play no animation and only refresh the drawing order, where a lower y gives a
        // higher z.
        parent->reorderChild(this, static_cast<int>(kDepthBase - getPositionY()));
    }
}

void MoTuoBing::Update(float dt) {
    if (m_bFinished || m_bGameOver) return;
    CBaseCharacter::Update(dt);
    if (m_pMilitary) {
        for (engine::Ref* member : *m_pMilitary) {
            auto* unit = static_cast<CBaseCharacter*>(member);
            // With the rider at x 900, units from x 800 upward qualify, with no limit on the
            // right. The search through m_hit keeps a unit from being listed, and so hurt, twice.
            if (unit->IsUntargetable() || unit->GetBlood() == 0 || unit->getPositionX() < getPositionX() - kGatherBehind ||
                (unit->GetKind() != KIND_NORMAL && unit->GetKind() != KIND_WALL) ||
                std::any_of(m_hit.begin(), m_hit.end(), [unit](const auto& hit) { return hit.get() == unit; })) {
                continue;
            }
            m_hit.emplace_back(unit);
            if (m_bCharging) continue;
            m_bCharging = true;
            m_iChargeStartX = static_cast<int>(getPositionX());
            // He rides towards lower x: a start at 900 with length 300 ends at 600, while a start
            // at 600 would give 300 and is held at the left limit instead.
            m_iChargeEndX = std::max(m_iChargeStartX - m_iChargeLength, static_cast<int>(GameConfig::SOLDIER_DESTPOS_LEFT));
            char name[32];
            std::snprintf(name, sizeof name, "e%.3d_moto", 21);
            m_pWarning = BaseEffect::create();
            m_pWarning->PlayAnim(name, 0, false);
            m_pWarning->setPosition(0, 100);
            addChild(m_pWarning.get());
        }
    }
    // Checked after the gathering, so units picked up in this same update are hurt too.
    if (m_bCharging && getPositionX() <= static_cast<float>(m_iChargeEndX)) Strike();
}

void MoTuoBing::Strike() {
    const engine::RefPtr<MoTuoBing> self(this);
    // The loop runs over a local list, so nothing that beHurt sets off can change it. Positions
    // are not checked again: a unit once gathered is hit wherever it now stands.
    const std::vector<engine::RefPtr<CBaseCharacter>> hit = std::move(m_hit);
    m_hit.clear();
    for (const auto& unit : hit) unit->beHurt(m_iChargeDamage);
    m_bFinished = true;
    stopAllActions();
    setVisible(false);
    engine::Node* parent = getParent();
    const engine::Vec2 at = getPosition();
    const int z = static_cast<int>(kDepthBase - at.y);
    char name[32];
    std::snprintf(name, sizeof name, "p%.3d_moto", 151);
    m_pBike = BaseEffect::create();
    m_pBike->PlayAnim(name, 0, true);
    m_pBike->setPosition(at);
    std::snprintf(name, sizeof name, "p%.3d_escape", 151);
    m_pEscape = BaseEffect::create();
    m_pEscape->PlayAnim(name, 0, true);
    m_pEscape->setPosition(at);
    if (parent) {
        parent->addChild(m_pBike.get(), z);
        parent->addChild(m_pEscape.get(), z);
    }
    // The run starts where he struck but is aimed from the charge's end: an end at 600 gives a
    // target of x 1624, reached in 2 s at the same height.
    m_pEscape->runAction(engine::Sequence::create(
        engine::MoveTo::create(kEscapeSeconds, {static_cast<float>(m_iChargeEndX) + kEscapeDistance, at.y}),
        engine::CallFunc::create([this] { Escaped(); }, this)));
}

void MoTuoBing::Escaped() {
    const engine::RefPtr<MoTuoBing> self(this);
    RemoveShadow();
    // The loop takes the addresses of the two members, so reset empties the fields themselves and
    // not copies.
    for (auto* effect : {&m_pBike, &m_pEscape}) {
        if (*effect) (*effect)->ReleaseAll();
        effect->reset();
    }
    removeEnemyFromList(this);
    removeFromParent();
}
