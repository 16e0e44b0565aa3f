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
#include "engine/Log.h"
#include "view/Teaching/CTeachingMgr.h"
#include "model/GameModel.h"
#include "view/map/CBaseCharacter.h"
#include "view/map/CMainPlayer.h"
#include "view/map/CSoldier.h"
#include "view/map/Enemy.h"
#include "view/map/SpecialRoleFactory.h"
#include "view/map/BattleContext.h"
#include "view/map/BaseSkill.h"
#include "view/map/SKill_FeiTianShenWang.h"
#include "view/map/SKill_KongZhongDaJi.h"
#include "view/map/Skill_QingQiuZhiYuan.h"
#include "view/map/Skill_RanShaoDan.h"
#include "view/map/Skill_TuJiDui.h"
#include "view/map/Skill_ZhanShenNuHou.h"
#include "view/map/mapItem/MapItemDefense.h"
#include "view/map/mapItem/MapItemElement.h"
#include "view/map/CBaseEntity.h"
#include "view/map/CharacterDeadEvent.h"
#include "vo/ConfigData.h"
#include "vo/EndlessData.h"
#include "vo/SCharacterData.h"
#include "app/CSound.h"
#include "krDataInfo/CAllInfoData.h"
#include "view/scene/FightSceneEvent.h"
#include "engine/Random.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr float kDeadFade = 1;
constexpr float kLeftEndX = 100;
// Five map parts of 1024 each.
constexpr float kFieldWidth = 5120;
constexpr float kCoinLife = 8;
constexpr float kStarLife = 10;
constexpr int kStarReach = 50;
constexpr int kWallId = 3000, kSentryId = 3010, kFarShotId = 3020, kTrapId = 3030, kSupportId = 3040;

// The members of a shared list, held for a walk during which deaths may change the list.
std::vector<engine::RefPtr<CBaseCharacter>> unitsOf(const engine::RefPtr<engine::Array>& list) {
    std::vector<engine::RefPtr<CBaseCharacter>> units;
    if (!list) return units;
    units.reserve(list->count());
    // Other kinds of members are dropped, so callers needn't test for null.
    for (engine::Ref* member : *list)
        if (auto* unit = dynamic_cast<CBaseCharacter*>(member)) units.emplace_back(unit);
    return units;
}

}  // namespace

bool FightLayer::HasHero() const { return GetMainPlayer() != nullptr; }

int FightLayer::GetHeroBlood() const {
    const CBaseCharacter* hero = GetMainPlayer();
    // A missing hero and a dead one both read 0; HasHero tells them apart.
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

void FightLayer::showPlayer() {
    CMainPlayer* hero = CMainPlayer::create();
    // Without the map layer there is nowhere to put the hero, so showBg has to run first; the
    // defences aren't built either in that case.
    if (!hero || !m_pMapLayer) return;
    hero->LoadSetting(GameConfig::MAIN_PLAYER_ID, ConfigData::GetInstance()->GetCurLevelByID(GameConfig::MAIN_PLAYER_ID));
    hero->SetDefaultY(static_cast<int>(GameConfig::ROLE_POS_Y_2));
    const EndlessData* snapshot = EndlessData::GetInstance();
    if (GameConfig::IsEndlessMode && snapshot->GetEndlessModeType() == ENDLESS_CONTINUE) {
        hero->setPosition(ClampToField(snapshot->GetPlayerPos()));
        // A saved 0 comes back as 1, so the continued battle isn't lost on its first step. The
        // inner max keeps the upper bound at 1 or more, because std::clamp needs a lower bound
        // that isn't above the upper one.
        hero->SetBlood(std::clamp(snapshot->getPlayerBlood(), 1, std::max(1, hero->GetTotalBlood())));
    } else {
        hero->setPosition(100, GameConfig::ROLE_POS_Y_4);
    }
    m_pMapLayer->addChild(hero);
    hero->PlayActById(CBaseCharacter::ACT_IDLE);
    // The hero shares the military list with the soldiers; walks over that list that aren't meant
    // for it leave it out by its side.
    CBaseEntity::AddMilitary(hero);
    giveShadow(hero);
    // Only a weak reference: the map layer holds the hero, and GetMainPlayer gives null once it is
    // gone.
    m_pMainPlayer = hero;
    showMapDefense();
}

void FightLayer::showMapDefense() {
    ConfigData* profile = ConfigData::GetInstance();
    // One recipe for all the defences: load the record at the profile's level, place the unit,
    // show it and enter it in the military list. It may return null, so callers test the result
    // before adjusting it.
    const auto build = [this, profile](int id, CBaseCharacter::CharKind kind, engine::Vec2 at) -> MapItemDefense* {
        MapItemDefense* defence = MapItemDefense::create();
        if (!defence) return nullptr;
        defence->SetKind(kind);
        defence->SetSide(CBaseCharacter::SIDE_SOLDIER);
        defence->SetCampDir(CBaseEntity::FACE_RIGHT);
        defence->SetFaceDir(CBaseEntity::FACE_RIGHT);
        defence->LoadSetting(id, profile->GetCurLevelByID(id));
        defence->setPosition(at);
        m_pMapLayer->addChild(defence);
        defence->PlayActById(CBaseCharacter::ACT_IDLE);
        CBaseEntity::AddMilitary(defence);
        return defence;
    };
    // The wall depends on a level other than 0, the other defences on being unlocked; a battle can
    // therefore start without a wall.
    if (profile->GetCurLevelByID(kWallId) != 0)
        if (MapItemDefense* wall = build(kWallId, CBaseCharacter::KIND_WALL, {350, 320})) m_pMapLayer->reorderChild(wall, 0);
    // Attack mode gets no defence but the wall.
    if (GameConfig::IsAttackMode) return;
    // The two sentries and the two far-shot towers alternate: first of each, then second of each.
    const struct {
        int id;
        CBaseCharacter::CharKind kind;
        engine::Vec2 at;
    } towers[] = {{kSentryId, CBaseCharacter::KIND_SENTRY, {1900, -90}},
                  {kFarShotId, CBaseCharacter::KIND_FAR_SHOT, {1416, -90}},
                  {kSentryId, CBaseCharacter::KIND_SENTRY, {1656, 384}},
                  {kFarShotId, CBaseCharacter::KIND_FAR_SHOT, {1187, 384}}};
    for (const auto& tower : towers)
        if (profile->GetIsUnlocked(tower.id)) build(tower.id, tower.kind, tower.at);
    if (profile->GetIsUnlocked(kSupportId)) {
        if (MapItemDefense* post = build(kSupportId, CBaseCharacter::KIND_SUPPORT, {909, -90})) {
            // Far more than the 5120 width of the field, so distance never limits this post. It is
            // set after build because LoadSetting runs in there and must not have the last word on
            // the range.
            post->SetAttackRange(100000);
            post->StartAttackCD();
        }
    }
    if (profile->GetIsUnlocked(kTrapId))
        if (MapItemDefense* trap = build(kTrapId, CBaseCharacter::KIND_TRAP, {2126, 684})) trap->SetAttackRange(200);
}

void FightLayer::dropLoot(const CBaseCharacter& unit) {
    const CKrDataDropItem& loot = unit.GetDropItem();
    // Loot draws from the battle's outcome stream and the screen shake from its own, so a shake
    // doesn't shift where drops land. Adding, removing or reordering draws here changes the
    // results that follow.
    engine::Random& random = BattleContext::Get().Outcome();
    const engine::Vec2 at = unit.getPosition();
    const auto throwDrop = [this](MapItemElement::ElementType type, int amount, engine::Vec2 from, engine::Vec2 to,
                                  float lifetime) {
        MapItemElement* drop = MapItemElement::create();
        if (!drop) return;
        m_pMapLayer->addChild(drop);
        CBaseEntity::AddMapItems(drop);
        drop->SetType(type);
        drop->SetNumber(amount);
        drop->Drop(from, to, lifetime);
        // Drops go to 768, one above the near map pictures at 767, so scenery never hides them.
        // The parent is looked up again because the drop may no longer be on the map after Drop.
        if (drop->getParent()) drop->getParent()->reorderChild(drop, 768);
    };
    const auto nearBy = [&random, at] {
        // The mask gives 0 to 127, so dx runs from -64 to 63; dy runs from -32 to 31. The cast to
        // int comes before the subtraction to allow negative values.
        const float dx = static_cast<float>(static_cast<int>(random.nextU32() & 127u) - 64);
        const float dy = static_cast<float>(static_cast<int>(random.nextU32() & 63u) - 32);
        return engine::Vec2{at.x + dx, at.y + dy};
    };
    if (loot.m_iSilver > 0) throwDrop(MapItemElement::TYPE_SILVER, loot.m_iSilver, at, nearBy(), kCoinLife);
    if (loot.m_iPoints > 0) throwDrop(MapItemElement::TYPE_POINTS, loot.m_iPoints, at, nearBy(), kCoinLife);
    // A star type outside the green to yellow range means this enemy carries no star.
    if (loot.m_iStarType >= MapItemElement::TYPE_GREEN_STAR && loot.m_iStarType <= MapItemElement::TYPE_YELLOW_STAR) {
        // The star starts 150 above the body and falls from there, while coins and points start at
        // the body itself.
        const engine::Vec2 from{at.x, at.y + 150};
        const float dy = static_cast<float>(static_cast<int>(random.nextU32() & 32u) - 16);
        const float dx = static_cast<float>(static_cast<int>(random.nextU32() & 63u) - 32);
        // The landing height is held within 50 of ROLE_POS_Y_2, the hero's default lane, wherever
        // the enemy died; coins and points have no such limit.
        const engine::Vec2 to{at.x + dx, std::clamp(at.y + dy, GameConfig::ROLE_POS_Y_2 - 50, GameConfig::ROLE_POS_Y_2 + 50)};
        engine::Log::info("掉落位置from(%f,%f)  to(%f,%f)", from.x, from.y, to.x, to.y);
        throwDrop(static_cast<MapItemElement::ElementType>(loot.m_iStarType), loot.m_iStarAmount, from, to, kStarLife);
    }
}

void FightLayer::pickUpDrops() {
    const CMainPlayer* hero = GetMainPlayer();
    if (!hero || !CBaseEntity::m_pMapItems || CBaseEntity::m_pMapItems->count() == 0) return;
    CSound* sound = CSound::GetInstance();
    // A copy of the list is walked, since a picked drop may leave the list.
    for (const engine::RefPtr<engine::Ref>& member : CBaseEntity::m_pMapItems->snapshot()) {
        auto* drop = dynamic_cast<MapItemElement*>(member.get());
        if (!drop || !drop->CanPick()) continue;
        const MapItemElement::ElementType type = drop->GetType();
        const bool star = type >= MapItemElement::TYPE_GREEN_STAR && type <= MapItemElement::TYPE_YELLOW_STAR;
        // Only stars need the hero close by; silver and points are collected from any distance
        // once CanPick allows it. The distance is cut to a whole number first, so 50.9 still
        // counts as 50 and is reached, while 51 is not.
        if (star && std::abs(static_cast<int>(drop->getPositionX() - hero->getPositionX())) > kStarReach) continue;
        drop->SetPicSpeed(500);
        const engine::Vec2 at = drop->getPosition();
        drop->Pick(at, {at.x, at.y + 250});
        if (type == MapItemElement::TYPE_SILVER) {
            // Kept in the layer only; the profile gets the total in onShowFightResult.
            m_iCoinTotal += drop->GetNumber();
            engine::Log::info("coin total = %d get = %d", m_iCoinTotal, drop->GetNumber());
            sound->PlaySound(CSndEnum{2000001});
        } else if (type == MapItemElement::TYPE_POINTS) {
            m_iActPoint += drop->GetNumber();
            sound->PlaySound(CSndEnum{2000002});
        } else if (star) {
            // Star types follow one another from green, so the difference is the slot, 0 to 3;
            // onShowFightResult later reads the slots as stars 2 to 5.
            m_iStarCount[static_cast<std::size_t>(type - MapItemElement::TYPE_GREEN_STAR)] += drop->GetNumber();
            sound->PlaySound(CSndEnum{2000003});
        }
    }
}

engine::Vec2 FightLayer::ClampToField(const engine::Vec2& point) {
    // An x of 6000 comes back as 5120 and -20 as 0. ROLE_POS_Y_5 is the lower bound, so it must
    // not be greater than ROLE_POS_Y_1.
    return {std::clamp(point.x, 0.0f, kFieldWidth), std::clamp(point.y, GameConfig::ROLE_POS_Y_5, GameConfig::ROLE_POS_Y_1)};
}

void FightLayer::giveShadow(CBaseCharacter* unit) {
    if (!unit || !m_pShadowLayer) return;
    // A batch node draws all its children from one texture, so the shadow has to use the layer's
    // own.
    engine::Sprite* shadow = engine::Sprite::createWithTexture(m_pShadowLayer->getTexture());
    if (!shadow) return;
    // The shadow layer sits at the map's origin, so the unit's map position can be used unchanged.
    shadow->setPosition(unit->getPosition());
    m_pShadowLayer->addChild(shadow);
    unit->setShadow(shadow);
}

// Runs one step of the battle: the end test, then the hero, the enemies and the player's units,
// then the camera and the drops, which therefore work with the hero's new position.
void FightLayer::logicUpdate() {
    if (m_bFightOver)
        playEndSequence();
    else if (CheckGameOver())
        return;
    // Taken once for the whole step. A boss or the wall may fall during the walks below and set
    // m_bFightOver, but the step is still finished for the remaining units.
    const bool over = m_bFightOver;
    if (CBaseCharacter* hero = GetMainPlayer()) {
        // Keeps the hero alive through its own Update, which may take it off the field.
        const engine::RefPtr<CBaseCharacter> keep(hero);
        hero->Update(0);
        // A finger on the screen means the player is steering, so the hero looks for targets by
        // itself only when no finger is down.
        if (!over && m_pTouches->count() == 0) hero->checkTarget();
    }
    // While frozen after a revive the enemies stay in their list and can be hit, but aren't
    // stepped.
    if (!over && !GameModel::GetInstance()->m_bEnemyFrozen)
        for (const auto& enemy : unitsOf(CBaseEntity::m_pEnemies)) enemy->Update(0);
    if (!over)
        for (const auto& unit : unitsOf(CBaseEntity::m_pMilitary))
            if (unit->GetKind() != CBaseCharacter::KIND_WALL && unit->GetSide() != CBaseCharacter::SIDE_HERO) unit->Update(0);
    // Fetched anew, since the hero may have gone during the updates.
    if (const CBaseCharacter* hero = GetMainPlayer()) moveCamera(hero->getPositionX());
    pickUpDrops();
}

void FightLayer::walkHeroToward(bool right) {
    CBaseCharacter* hero = GetMainPlayer();
    if (!hero) return;
    // Orders a walk all the way to one end of the field; the walk lasts until another order or
    // until ccTouchesEnded stops it.
    hero->MoveToDest(right ? rightEnd() : kLeftEndX, hero->getPositionY());
}

void FightLayer::ccTouchesBegan(const engine::TouchSet& touches) {
    CMainPlayer* hero = GetMainPlayer();
    if (m_bStopCtrl || !hero || hero->GetBlood() < 1 || engine::Director::getInstance()->isPaused()) return;
    // Steering comes before fighting: a new touch makes the hero drop its target even if it is
    // already walking.
    hero->giveUpTarget();
    for (engine::Touch* touch : touches) {
        auto* point = engine::createAutoreleased<TouchPoint>();
        // The side is judged by where the finger came down; the entry isn't updated if the finger
        // slides across the middle.
        point->x = static_cast<int>(touch->getLocation().x);
        point->id = touch->getID();
        m_pTouches->add(point);
    }
    // A hero already on the move keeps its direction when another finger comes down; the new
    // finger counts once one of them is lifted.
    if (hero->GetCharState() == CBaseCharacter::STATE_MOVE || m_pTouches->count() == 0) return;
    const float middle = engine::Director::getInstance()->getWinSize().width / 2;
    // The oldest finger decides. On a window 1024 wide, x 511 leads left and 512 leads right.
    walkHeroToward(static_cast<float>(m_pTouches->atAs<TouchPoint>(0)->x) >= middle);
}

void FightLayer::ccTouchesEnded(const engine::TouchSet& touches) {
    for (engine::Touch* touch : touches) {
        // Counts down so that removeAt doesn't shift entries still to be looked at; the test comes
        // before the decrement, which lets an unsigned index end at 0.
        for (std::size_t i = m_pTouches->count(); i-- > 0;)
            if (m_pTouches->atAs<TouchPoint>(i)->id == touch->getID()) m_pTouches->removeAt(i);
    }
    const float middle = engine::Director::getInstance()->getWinSize().width / 2;
    bool left = false, right = false;
    for (engine::Ref* item : *m_pTouches) (static_cast<float>(static_cast<TouchPoint*>(item)->x) < middle ? left : right) = true;
    // Fingers remain on both sides, so the current walk goes on unchanged.
    if (left && right) return;
    if (left || right) {
        walkHeroToward(right);
        return;
    }
    CBaseCharacter* hero = GetMainPlayer();
    if (hero && hero->GetCharState() == CBaseCharacter::STATE_MOVE) {
        // The last finger is up. Both calls are needed: the walk action would still carry the hero
        // along, and the walking picture would still play. An attacking hero isn't in STATE_MOVE
        // and is left alone.
        hero->stopActionByTag(CBaseCharacter::kTagWalk);
        hero->PlayActById(CBaseCharacter::ACT_IDLE);
    }
}

// Treated as lifted, or the finger would stay in the list and keep steering.
void FightLayer::ccTouchesCancelled(const engine::TouchSet& touches) { ccTouchesEnded(touches); }

// Does the bookkeeping for a death by side: counts, loot, the endless snapshot and removal from
// the lists. A boss or the wall ends the battle right here, while the hero's death is left for
// CheckGameOver to find.
void FightLayer::someoneDeadHandler(engine::Ref* object) {
    const auto* event = dynamic_cast<const CharacterDeadEvent*>(object);
    CBaseCharacter* unit = event ? event->m_pCharacter : nullptr;
    if (!unit) return;
    // The event doesn't retain the unit and the calls below take it out of its list, so it is held
    // until the last use at the end.
    const engine::RefPtr<CBaseCharacter> keep(unit);
    EndlessData* snapshot = EndlessData::GetInstance();
    switch (unit->GetSide()) {
        case CBaseCharacter::SIDE_ENEMY: {
            ++m_iKillCount;
            if (GameConfig::IsEndlessMode) {
                ConfigData* profile = ConfigData::GetInstance();
                profile->setEndlessScore(profile->getEndlessScore() + 5);
                // The best score rises with the current one: at 100 with a best of 103, one kill
                // makes both 105.
                if (profile->getEndlessScore() > profile->getEndlessBestScore())
                    profile->setEndlessBestScore(profile->getEndlessScore());
                engine::NotificationCenter::getInstance().postNotification("AddScore");
                // Taken out of the snapshot so that a continued endless battle doesn't bring the
                // dead enemy back.
                snapshot->FindInEnemyMapAndRemove(unit->GetUniqueID());
            }
            if (GameConfig::IsAttackMode) --m_iAttackQuota;
            dropLoot(*unit);
            if (const auto* enemy = dynamic_cast<const Enemy*>(unit); enemy && enemy->IsBoss()) {
                // A boss wins the battle at once, however many enemies remain. With the flag set,
                // logicUpdate goes to the end sequence without asking CheckGameOver, so this
                // reason isn't overwritten.
                m_bFightOver = true;
                m_bWin = true;
                m_iOverReason = OVER_BOSS;
                engine::NotificationCenter::getInstance().postNotification(GameConfig::TIME_LINE_FINISH);
            }
            // Leaves the list before the fade, so EnemyCount and the update walk no longer see the
            // body that is still on the map.
            CBaseEntity::removeEnemyFromList(unit);
            unit->PlayActById(CBaseCharacter::ACT_IDLE);
            fadeOutDead(unit);
            break;
        }
        case CBaseCharacter::SIDE_SOLDIER:
            if (GameConfig::IsEndlessMode) snapshot->FindInSoldierMapAndRemove(unit->GetUniqueID());
            if (unit->GetKind() == CBaseCharacter::KIND_WALL) {
                // The fall of the wall loses the battle in every mode; it is removed at once,
                // without a fade, and isn't counted as a loss.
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
    unit->RemoveShadow();
    // The hero matches no case above, so its loss is counted here; its shadow is gone too, which
    // is why a revive hands out a new one.
    if (unit->GetSide() == CBaseCharacter::SIDE_HERO) ++m_iLossCount;
}

// Puts a called unit on the field. A call by the player starts it at the left end in a random
// lane, a call by a skill at the place named in the event.
void FightLayer::showPalHandler(engine::Ref* object) {
    const auto* event = dynamic_cast<const FightSceneEvent*>(object);
    CMainPlayer* hero = GetMainPlayer();
    if (!event || !m_pMapLayer || !hero) return;
    const bool bySkill = event->eventName == FightSceneEvent::SOLDIER_CALL_BY_SKILL;
    CSoldier* unit = CreateSoldier(event->unitId);
    if (!unit) return;
    ConfigData* profile = ConfigData::GetInstance();
    const auto* level = dynamic_cast<const engine::Integer*>(event->object);
    // A skill may bring its own level in the event; without one, and for the player's calls, the
    // level from the profile counts.
    unit->LoadSetting(event->unitId, bySkill && level ? level->getValue() : profile->GetCurLevelByID(event->unitId));
    unit->SetCampDir(CBaseEntity::FACE_RIGHT);
    unit->SetFaceDir(CBaseEntity::FACE_RIGHT);
    unit->SetSide(CBaseCharacter::SIDE_SOLDIER);
    unit->PlayActById(CBaseCharacter::ACT_WALK);
    m_pMapLayer->addChild(unit, 0, unit->GetUniqueID());
    CBaseEntity::AddMilitary(unit);
    giveShadow(unit);
    if (GameConfig::IsEndlessMode) {
        // The snapshot entry carries the same unique id as the unit, by which someoneDeadHandler
        // finds and removes it.
        auto record = std::make_unique<SCharacterData>();
        record->characterId = event->unitId;
        record->level = static_cast<uint8_t>(unit->GetLevel());
        record->health = unit->GetBlood();
        record->uniqueId = unit->GetUniqueID();
        EndlessData::GetInstance()->AddInSoldierList(std::move(record));
    }
    engine::Vec2 place{event->x, event->y};
    const bool master = event->unitId == GameConfig::SPECIAL_GuoShuDaShi;
    if (!bySkill && master) {
        // The kung-fu master appears beside the hero and is given no walking order.
        place = hero->getPosition() + engine::Vec2{50, -50};
        m_pMapLayer->reorderChild(unit, static_cast<int>(768 - place.y));
    } else if (!bySkill) {
        const float visible = engine::Director::getInstance()->getWinSize().width;
        place.x = GameConfig::SOLDIER_DESTPOS_LEFT;
        // During the tutorial the unit starts nearer, a little over half a screen behind the hero.
        // With a width of 960 and the hero at 1500 that is 1500 - (480 + 64) = 956; max keeps it
        // from starting left of the usual point.
        if (CSingleton<CTeachingMgr>::instance()->IsFightingSceneTutorialProgress())
            place.x = std::max(hero->getPositionX() - (visible / 2 + visible / 15), place.x);
        place.y = GameConfig::GetRandomRolePosY();
    }
    unit->setPosition(place);
    // Stops short by the attack range: with an end of 4645 and a range of 200 the unit walks to
    // 4445. The position is set before this, so the walk starts from the right place.
    if (!master) unit->MoveToDest(soldierEnd() - static_cast<float>(unit->GetAttackRange()), place.y);
    unit->SetDefaultY(static_cast<int>(place.y));
    // giveShadow ran before the unit had its place, so the shadow has to be moved after it.
    if (engine::Sprite* shadow = unit->getShadow()) shadow->setPosition(place);
    if (const char* voice = CSingleton<CAllInfoData>::instance()->GetSoundFileName(event->unitId))
        CSound::GetInstance()->PlaySound(std::string(voice));
}

CSoldier* FightLayer::CreateSoldier(int unitId) {
    if (CSoldier* special = SpecialRoleFactory::getSpeicialSoldier(unitId)) return special;
    return CSoldier::create();
}

void FightLayer::useSKillHandler(engine::Ref* object) {
    const auto* event = dynamic_cast<const FightSceneEvent*>(object);
    CMainPlayer* hero = GetMainPlayer();
    if (!event || !hero) return;
    engine::Log::info("use skill");
    // This skill is carried out by the hero itself and never enters the list of running skills.
    if (event->skillId == GameConfig::SKILL_BaoLieJian) {
        hero->useSkill();
        return;
    }
    engine::RefPtr<BaseSkill> skill;
    switch (event->skillId) {
        case GameConfig::SKILL_FeiTianShenWang: skill = SKill_FeiTianShenWang::create(); break;
        case GameConfig::SKILL_QingQiuZhiYuan: skill = Skill_QingQiuZhiYuan::create(); break;
        case GameConfig::SKILL_TuJuDui: skill = Skill_TuJiDui::create(); break;
        case GameConfig::SKILL_RanShaoDan: skill = Skill_RanShaoDan::create(); break;
        case GameConfig::SKILL_ZhanShenNuHou: skill = Skill_ZhanShenNuHou::create(); break;
        case GameConfig::SKILL_KongZHongDaJi: skill = SKill_KongZhongDaJi::create(); break;
        default: return;
    }
    if (!skill || !m_pSkills) return;
    // Listed before it is triggered, so a skill that finishes inside trigger can already take
    // itself off the list; the local reference keeps it alive until trigger returns.
    m_pSkills->add(skill.get());
    skill->trigger(hero);
}

void FightLayer::fadeOutDead(CBaseCharacter* unit) {
    // Held weakly because the unit owns the action: a strong reference in the callback would tie
    // the two together in a cycle.
    engine::WeakRef<CBaseCharacter> dead(unit);
    unit->runAction(engine::Sequence::create(engine::FadeOut::create(kDeadFade), engine::CallFunc::create([dead] {
                                                 if (CBaseCharacter* gone = dead.get()) {
                                                     // Removal from the map may drop the last other
                                                     // reference, and ReleaseAll is still to be called.
                                                     const engine::RefPtr<CBaseCharacter> keep(gone);
                                                     gone->removeFromParentAndCleanup(true);
                                                     gone->ReleaseAll();
                                                 }
                                             })));
}
