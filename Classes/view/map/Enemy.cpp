/*
 * Plays the hurt blink of an enemy and keeps hold of that one running action, so that a new hit or
 * the destructor can stop it.
 */
#include "view/map/Enemy.h"

#include "krDataInfo/CKrCharacterInfo.h"

#include "engine/Blink.h"
#include "engine/CallFunc.h"
#include "engine/Sequence.h"

Enemy* Enemy::create() { return engine::createAutoreleased<Enemy>(); }

Enemy::Enemy() { m_eSide = SIDE_ENEMY; }

Enemy::~Enemy() {
    if (m_pHurtBlink) stopAction(m_pHurtBlink.get());
}

void Enemy::hurtBlink() {
    if (m_pHurtBlink) stopAction(m_pHurtBlink.get());
    m_pHurtBlink = runAction(engine::Sequence::create(engine::Blink::create(kBlinkSeconds, 1),
                                                      engine::CallFunc::create([this] { onHurtBlinkComplte(); }, this)));
}

void Enemy::onHurtBlinkComplte() {
    // Shown again explicitly, so the enemy stays visible whichever phase the blink ended on.
    setVisible(true);
    m_pHurtBlink.reset();
}

bool Enemy::isBuilding() const { return m_pCharacterInfo && m_pCharacterInfo->m_iBuilding == 1; }
