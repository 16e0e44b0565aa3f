// The battlefield's units: the hero, the per-frame step, touch steering and deaths.
#include "view/map/FightLayer.h"

#include "app/GameConfig.h"
#include "engine/CallFunc.h"
#include "engine/Director.h"
#include "engine/FadeOut.h"
#include "engine/NotificationCenter.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "model/GameModel.h"
#include "view/map/CBaseCharacter.h"
#include "view/map/CBaseEntity.h"
#include "view/map/CharacterDeadEvent.h"
#include "vo/ConfigData.h"
#include "vo/EndlessData.h"

#include <vector>

namespace {

constexpr float kDeadFade = 1;
constexpr float kLeftEndX = 100;

// The members of a shared list, held for a walk during which deaths may change the list.
std::vector<engine::RefPtr<CBaseCharacter>> unitsOf(const engine::RefPtr<engine::Array>& list) {
    std::vector<engine::RefPtr<CBaseCharacter>> units;
    if (!list) return units;
    units.reserve(list->count());
    for (engine::Ref* member : *list)
        if (auto* unit = dynamic_cast<CBaseCharacter*>(member)) units.emplace_back(unit);
    return units;
}

}  // namespace

bool FightLayer::HasHero() const { return GetMainPlayer() != nullptr; }

int FightLayer::GetHeroBlood() const {
    const CBaseCharacter* hero = GetMainPlayer();
    return hero ? hero->GetBlood() : 0;
}

int FightLayer::GetHeroTotalBlood() const {
    const CBaseCharacter* hero = GetMainPlayer();
    return hero ? hero->GetTotalBlood() : 0;
}

void FightLayer::SetHeroBlood(int health) {
    CBaseCharacter* hero = GetMainPlayer();
    if (!hero) return;
    hero->SetBlood(health);
    hero->beHurt(0);
}

engine::Vec2 FightLayer::GetHeroPosition() const {
    const CBaseCharacter* hero = GetMainPlayer();
    return hero ? hero->getPosition() : engine::Vec2{};
}

std::size_t FightLayer::EnemyCount() { return CBaseEntity::m_pEnemies ? CBaseEntity::m_pEnemies->count() : 0; }

void FightLayer::giveShadow(CBaseCharacter* unit) {
    if (!unit || !m_pShadowLayer) return;
    engine::Sprite* shadow = engine::Sprite::createWithTexture(m_pShadowLayer->getTexture());
    if (!shadow) return;
    shadow->setPosition(unit->getPosition());
    m_pShadowLayer->addChild(shadow);
    unit->setShadow(shadow);
}

void FightLayer::logicUpdate() {
    if (m_bFightOver)
        playEndSequence();
    else if (CheckGameOver())
        return;
    const bool over = m_bFightOver;
    if (CBaseCharacter* hero = GetMainPlayer()) {
        const engine::RefPtr<CBaseCharacter> keep(hero);
        hero->Update(0);
        if (!over && m_pTouches->count() == 0) hero->checkTarget();
    }
    if (!over && !GameModel::GetInstance()->m_bEnemyFrozen)
        for (const auto& enemy : unitsOf(CBaseEntity::m_pEnemies)) enemy->Update(0);
    if (!over)
        for (const auto& unit : unitsOf(CBaseEntity::m_pMilitary))
            if (unit->GetKind() != CBaseCharacter::KIND_WALL && unit->GetSide() != CBaseCharacter::SIDE_HERO) unit->Update(0);
    if (const CBaseCharacter* hero = GetMainPlayer()) moveCamera(hero->getPositionX());
}

void FightLayer::walkHeroToward(bool right) {
    CBaseCharacter* hero = GetMainPlayer();
    if (!hero) return;
    hero->MoveToDest(right ? rightEnd() : kLeftEndX, hero->getPositionY());
}

void FightLayer::ccTouchesBegan(const engine::TouchSet& touches) {
    CBaseCharacter* hero = GetMainPlayer();
    if (m_bStopCtrl || !hero || hero->GetBlood() < 1 || engine::Director::getInstance()->isPaused()) return;
    hero->SetAttackTarget(nullptr);
    for (engine::Touch* touch : touches) {
        auto* point = engine::createAutoreleased<TouchPoint>();
        point->x = static_cast<int>(touch->getLocation().x);
        point->id = touch->getID();
        m_pTouches->add(point);
    }
    if (hero->GetCharState() == CBaseCharacter::STATE_MOVE || m_pTouches->count() == 0) return;
    const float middle = engine::Director::getInstance()->getWinSize().width / 2;
    walkHeroToward(static_cast<float>(m_pTouches->atAs<TouchPoint>(0)->x) >= middle);
}

void FightLayer::ccTouchesEnded(const engine::TouchSet& touches) {
    for (engine::Touch* touch : touches) {
        for (std::size_t i = m_pTouches->count(); i-- > 0;)
            if (m_pTouches->atAs<TouchPoint>(i)->id == touch->getID()) m_pTouches->removeAt(i);
    }
    const float middle = engine::Director::getInstance()->getWinSize().width / 2;
    bool left = false, right = false;
    for (engine::Ref* item : *m_pTouches) (static_cast<float>(static_cast<TouchPoint*>(item)->x) < middle ? left : right) = true;
    if (left && right) return;
    if (left || right) {
        walkHeroToward(right);
        return;
    }
    CBaseCharacter* hero = GetMainPlayer();
    if (hero && hero->GetCharState() == CBaseCharacter::STATE_MOVE) {
        hero->stopActionByTag(CBaseCharacter::kTagWalk);
        hero->PlayActById(CBaseCharacter::ACT_IDLE);
    }
}

void FightLayer::ccTouchesCancelled(const engine::TouchSet& touches) { ccTouchesEnded(touches); }

void FightLayer::someoneDeadHandler(engine::Ref* object) {
    const auto* event = dynamic_cast<const CharacterDeadEvent*>(object);
    CBaseCharacter* unit = event ? event->m_pCharacter : nullptr;
    if (!unit) return;
    const engine::RefPtr<CBaseCharacter> keep(unit);
    EndlessData* snapshot = EndlessData::GetInstance();
    switch (unit->GetSide()) {
        case CBaseCharacter::SIDE_ENEMY: {
            ++m_iKillCount;
            if (GameConfig::IsEndlessMode) {
                ConfigData* profile = ConfigData::GetInstance();
                profile->setEndlessScore(profile->getEndlessScore() + 5);
                if (profile->getEndlessScore() > profile->getEndlessBestScore())
                    profile->setEndlessBestScore(profile->getEndlessScore());
                engine::NotificationCenter::getInstance().postNotification("AddScore");
                snapshot->FindInEnemyMapAndRemove(unit->GetUniqueID());
            }
            if (GameConfig::IsAttackMode) --m_iAttackQuota;
            CBaseEntity::removeEnemyFromList(unit);
            unit->PlayActById(CBaseCharacter::ACT_IDLE);
            fadeOutDead(unit);
            break;
        }
        case CBaseCharacter::SIDE_SOLDIER:
            if (GameConfig::IsEndlessMode) snapshot->FindInSoldierMapAndRemove(unit->GetUniqueID());
            if (unit->GetKind() == CBaseCharacter::KIND_WALL) {
                m_bFightOver = true;
                m_bWin = false;
                m_iOverReason = OVER_WALL;
                unit->removeFromParentAndCleanup(true);
                CBaseEntity::RemoveMilitary(unit);
            } else {
                ++m_iLossCount;
                CBaseEntity::removeMilitaryFromList(unit);
                unit->PlayActById(CBaseCharacter::ACT_IDLE);
                fadeOutDead(unit);
            }
            break;
        default: break;
    }
    if (engine::Sprite* shadow = unit->getShadow()) {
        shadow->removeFromParentAndCleanup(true);
        unit->setShadow(nullptr);
    }
    if (unit->GetSide() == CBaseCharacter::SIDE_HERO) ++m_iLossCount;
}

void FightLayer::fadeOutDead(CBaseCharacter* unit) {
    engine::WeakRef<CBaseCharacter> dead(unit);
    unit->runAction(engine::Sequence::create(engine::FadeOut::create(kDeadFade), engine::CallFunc::create([dead] {
                                                 if (CBaseCharacter* gone = dead.get()) {
                                                     const engine::RefPtr<CBaseCharacter> keep(gone);
                                                     gone->removeFromParentAndCleanup(true);
                                                     gone->ReleaseAll();
                                                 }
                                             })));
}
