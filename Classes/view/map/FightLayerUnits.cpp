// The battlefield's units: the hero and the defences, touch steering, unit and skill calls,
// deaths and drops.
#include "view/map/FightLayer.h"

#include "engine/Touch.h"
#include "view/map/CBaseEntity.h"

CMainPlayer* FightLayer::GetMainPlayer() const { return m_pMainPlayer.get(); }

bool FightLayer::HasHero() const { return GetMainPlayer() != nullptr; }

int FightLayer::GetHeroBlood() const { return 0; }

int FightLayer::GetHeroTotalBlood() const { return 0; }

void FightLayer::SetHeroBlood(int) {}

engine::Vec2 FightLayer::GetHeroPosition() const { return {}; }

std::size_t FightLayer::EnemyCount() { return CBaseEntity::m_pEnemies ? CBaseEntity::m_pEnemies->count() : 0; }

void FightLayer::showPlayer() {}

void FightLayer::ccTouchesBegan(const engine::TouchSet& touches) {
    if (m_bStopCtrl) return;
    for (engine::Touch* touch : touches) {
        auto* point = engine::createAutoreleased<TouchPoint>();
        point->x = static_cast<int>(touch->getLocation().x);
        point->id = touch->getID();
        m_pTouches->add(point);
    }
}

void FightLayer::ccTouchesEnded(const engine::TouchSet& touches) {
    for (engine::Touch* touch : touches) {
        for (std::size_t i = m_pTouches->count(); i-- > 0;)
            if (m_pTouches->atAs<TouchPoint>(i)->id == touch->getID()) m_pTouches->removeAt(i);
    }
}

void FightLayer::ccTouchesCancelled(const engine::TouchSet& touches) { ccTouchesEnded(touches); }
