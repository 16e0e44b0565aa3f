// The battlefield's units: deaths by side, the hero's fall in the decision, the slow heal, the
// called-hero query and touch steering.
#include "../model/FlowFixture.h"

#include "app/GameConfig.h"
#include "model/GameModel.h"
#include "view/map/CBaseCharacter.h"
#include "view/map/CBaseEntity.h"
#include "view/map/CMainPlayer.h"
#include "view/map/Enemy.h"
#include "view/map/FightLayer.h"
#include "view/scene/FightSceneEvent.h"
#include "engine/NotificationCenter.h"
#include "view/map/mapItem/MapItemElement.h"
#include "vo/ConfigData.h"
#include "vo/EndlessData.h"
#include "vo/SCharacterData.h"
#include "support/TestPictures.h"

using namespace flowtest;

namespace {
// Ids of the rows SetUp adds to the tables. Spawn looks units up by these numbers, so a unit
// without a row here needs its own AddUnit.
constexpr int kHero = 9001, kSoldier = 1001, kWall = 3000, kEnemy = 2001;
// Compares addresses and never reads through the unit, so the weak reference of a unit that is
// already gone can be passed as null.
bool listed(const engine::RefPtr<engine::Array>& list, const CBaseCharacter* unit) {
    // A list that doesn't exist counts as one that doesn't hold the unit.
    if (!list) return false;
    for (engine::Ref* member : *list)
        if (member == unit) return true;
    return false;
}
}  // namespace

// Battlefield tests on a small set of hand-made tables. Rows are gathered first and then loaded in
// one go, so a test that adds a row or drops one has to call LoadTables again before it asks for a
// battlefield.
class FightLayerUnits : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        // One enemy group, set at 50000. It comes out when the fight clock reads 50, so tests that
        // run for less meet just the units they spawn.
        AddSimpleLevel(10, {50000});
        AddUnit(kHero, 5000, 100);
        AddUnit(kSoldier, 300);
        AddUnit(kWall, 2000, 0, 250, false);
        AddUnit(kEnemy, 200, 100);
        // A unit with 10 points of health, so small that its share of healing stays below one
        // point.
        AddUnit(10, 10);
        // The 500 is the heal rate in ten-thousandths: a hero with 5000 in total gets 5000 x 500 /
        // 10000 = 250.
        LoadTables(5, 100, 500);
    }
    // The mode flags are static and outlive the fixture. They are cleared here as well as in the
    // tests, since a failed ASSERT leaves a test before its own reset.
    void TearDown() override {
        GameConfig::IsEndlessMode = GameConfig::IsAttackMode = false;
        FlowFixture::TearDown();
    }
};

// Each row kills one unit on its own battlefield and looks twice: right after the blow, and again
// once the fade has had its time.
TEST_F(FightLayerUnits, DeathsCountByTheirSideAndLeaveTheirLists) {
    struct Case {
        const char* name;
        int unit, side, kind;
        bool endless, attack;
        int kills, losses;
        bool over, stillOnMapAtOnce, stillOnMapAfterFade, stillListed;
    };
    // The rows differ in what a death means. An enemy or a soldier counts for its side, leaves its
    // list at once and fades off the map. The wall counts for neither side, but ends the battle
    // and is off the map at once. The hero counts as a loss and stays both listed and on the map;
    // the end of the battle is decided later, so it is not over yet here.
    const Case cases[] = {
        {"enemy", kEnemy, CBaseCharacter::SIDE_ENEMY, 0, false, false, 1, 0, false, true, false, false},
        {"enemy in attack mode", kEnemy, CBaseCharacter::SIDE_ENEMY, 0, false, true, 1, 0, false, true, false, false},
        {"soldier", kSoldier, CBaseCharacter::SIDE_SOLDIER, 0, false, false, 0, 1, false, true, false, false},
        {"the wall", kWall, CBaseCharacter::SIDE_SOLDIER, CBaseCharacter::KIND_WALL, false, false, 0, 0, true, false, false,
         false},
        {"the hero", kHero, CBaseCharacter::SIDE_HERO, 0, false, false, 0, 1, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the battlefield is asked for, so that the layer is in this mode from its
        // start.
        GameConfig::IsAttackMode = c.attack;
        FightLayer* layer = RunningBattlefield();
        // From zero, one enemy death in attack mode takes the quota to 0 - 1, which reads 255.
        // Outside attack mode it has to stay at 0.
        layer->SetAttackQuota(0);
        // Held weakly, because the unit may be destroyed while it fades. A plain pointer would
        // dangle at the second look, and a strong one would keep the unit alive and hide its
        // leaving.
        engine::WeakRef<CBaseCharacter> unit(Spawn(layer, c.unit, 800, 280, c.side, c.kind));
        ASSERT_TRUE(unit);
        // More than the health of any unit in these tables, the highest being 5000, so one blow is
        // enough.
        unit->beHurt(100000);
        EXPECT_EQ(layer->m_iKillCount, c.kills);
        EXPECT_EQ(layer->m_iLossCount, c.losses);
        EXPECT_EQ(layer->m_bFightOver, c.over);
        EXPECT_EQ(layer->m_iOverReason, c.over ? FightLayer::OVER_WALL : FightLayer::OVER_NONE);
        // A unit that has already been destroyed counts as off the map.
        EXPECT_EQ(unit && unit->getParent() != nullptr, c.stillOnMapAtOnce);
        // Both lists are searched, so the same check serves enemies and own units.
        EXPECT_EQ(listed(CBaseEntity::m_pEnemies, unit.get()) || listed(CBaseEntity::m_pMilitary, unit.get()), c.stillListed);
        EXPECT_EQ(layer->GetAttackQuota(), c.attack ? 255 : 0);  // the quota wraps in 8 bits
        m_app->advance(1.1);
        EXPECT_EQ(unit && unit->getParent() != nullptr, c.stillOnMapAfterFade);
        // Takes this row's battlefield off the scene before the next row asks for its own, so that
        // the two don't run side by side.
        layer->removeFromParentAndCleanup(true);
        GameConfig::IsAttackMode = false;
    }
}

TEST_F(FightLayerUnits, EndlessDeathsScoreFiveKeepTheBestAndLeaveTheSnapshot) {
    GameConfig::IsEndlessMode = true;
    EndlessData* snapshot = EndlessData::GetInstance();
    snapshot->InitLastFightData();
    ConfigData* profile = ConfigData::GetInstance();
    // A score of 20 with a best of 22: the five points of one kill make 25, which passes the old
    // best and has to pull it along. Had the soldier's death scored too, the result would be 30.
    profile->setEndlessScore(20);
    profile->setEndlessBestScore(22);
    FightLayer* layer = RunningBattlefield();
    CBaseCharacter* enemy = Spawn(layer, kEnemy, 900, 240, CBaseCharacter::SIDE_ENEMY);
    CBaseCharacter* soldier = Spawn(layer, kSoldier, 500, 240, CBaseCharacter::SIDE_SOLDIER);
    // Writes both units into the snapshot by hand, under their unique ids and in the list of their
    // side. Without these records the lists would be empty from the start and the checks below
    // would prove nothing.
    for (const CBaseCharacter* unit : {enemy, soldier}) {
        auto record = std::make_unique<SCharacterData>();
        record->uniqueId = unit->GetUniqueID();
        record->characterId = unit->GetUnitID();
        (unit == enemy ? snapshot->GetMapEnemyList() : snapshot->GetMapSoldierList()).emplace(unit->GetUniqueID(), std::move(record));
    }
    // Counted before the blows, so that scores announced earlier don't matter. The rise by one
    // shows that the soldier's death announces none.
    const int scores = Count("AddScore");
    enemy->beHurt(100000);
    soldier->beHurt(100000);
    EXPECT_EQ(profile->getEndlessScore(), 25);
    EXPECT_EQ(profile->getEndlessBestScore(), 25);
    EXPECT_EQ(Count("AddScore"), scores + 1);
    EXPECT_TRUE(snapshot->GetMapEnemyList().empty());
    EXPECT_TRUE(snapshot->GetMapSoldierList().empty());
}

TEST_F(FightLayerUnits, AFallenHeroEndsTheBattleBeforeAnyOtherEnd) {
    GameModel* model = GameModel::GetInstance();
    FightLayer* layer = RunningBattlefield();
    ASSERT_TRUE(model->CreateFightMap(layer, 1, 1));
    CBaseCharacter* hero = Spawn(layer, kHero, 100, 240, CBaseCharacter::SIDE_HERO);
    // A running countdown and a quota of zero stand beside the dead hero. The reason must still
    // come out as the hero's fall.
    model->m_bAttackCountdown = true;
    layer->SetAttackQuota(0);
    hero->beHurt(100000);
    // Asked directly, because the blow itself just counts the loss and leaves the end of the
    // battle to this decision.
    EXPECT_TRUE(layer->CheckGameOver());
    EXPECT_EQ(layer->m_iOverReason, FightLayer::OVER_HERO);
    EXPECT_FALSE(layer->m_bWin);
}

TEST_F(FightLayerUnits, HeroHealsEveryTickOnceUnhurtForThreeSecondsUntilTheAllowanceIsSpent) {
    GameModel* model = GameModel::GetInstance();
    FightLayer* layer = RunningBattlefield();
    CBaseCharacter* hero = Spawn(layer, kHero, 100, 240, CBaseCharacter::SIDE_HERO);
    ASSERT_TRUE(model->CreateFightMap(layer, 1, 1));
    // Pins the total that the figures below are worked out from.
    ASSERT_EQ(hero->GetTotalBlood(), 5000);
    // 1200 frames at one point each take 5000 down to 3800. Twenty seconds is far more than the
    // three the heal waits for, so the exact 3800 shows that each hit starts the wait again.
    for (int frame = 0; frame < 20 * 60; ++frame) {  // hurt every frame for 20 s
        hero->beHurt(1);
        m_app->step();
    }
    ASSERT_EQ(hero->GetBlood(), 3800);
    std::vector<int> health;
    // Eighty ticks leave about fifty after the first heal. That is far more than the five needed
    // to fill up, so the allowance also runs down while the hero is at full health.
    for (int tick = 0; tick < 80; ++tick) {
        Ticks(1);
        health.push_back(hero->GetBlood());
    }
    // Index of the first tick on which the health moved. If it never moves, the loop stops at 80
    // and the upper bound below fails.
    std::size_t first = 0;
    while (first < health.size() && health[first] == 3800) ++first;
    // Three seconds come to about 30 ticks, with a little room for where in a tick the last hit
    // fell. These are ASSERTs because the slice below reads six entries from this index: 31 + 6
    // stays well inside the 80.
    ASSERT_GE(first, 28u);
    ASSERT_LE(first, 31u);
    // 5000 x 500 / 10000 = 250 a tick, up to the total.
    const std::vector<int> heals{4050, 4300, 4550, 4800, 5000, 5000};
    // Four full heals take 3800 to 4800. The fifth would give 5050 and is cut to the total of
    // 5000, where the health then stays.
    EXPECT_EQ(std::vector<int>(health.begin() + static_cast<long>(first), health.begin() + static_cast<long>(first) + 6), heals);
    EXPECT_LT(model->m_fHealTime, 1.1f);  // spent on consecutive ticks, healing or not
}

TEST_F(FightLayerUnits, HealsTooSmallForAPointRestoreNothing) {
    GameModel* model = GameModel::GetInstance();
    FightLayer* layer = RunningBattlefield();
    CBaseCharacter* hero = Spawn(layer, 10, 100, 240, CBaseCharacter::SIDE_HERO);  // 10 x 500 / 10000 < 1
    ASSERT_TRUE(model->CreateFightMap(layer, 1, 1));
    hero->beHurt(5);
    // Far past the wait of about 30 ticks, so healing has begun. Each heal is worth 0.5, which is
    // dropped to nothing.
    Ticks(100);
    EXPECT_EQ(hero->GetBlood(), 5);
    // The allowance is used up all the same, although no point was restored.
    EXPECT_LT(model->m_fHealTime, 1.1f);
}

TEST_F(FightLayerUnits, ACalledHeroIsAliveOnlyBesideOtherOwnUnits) {
    GameModel* model = GameModel::GetInstance();
    FightLayer* layer = RunningBattlefield();
    Spawn(layer, kHero, 100, 240, CBaseCharacter::SIDE_HERO);
    // Alone on the field, the hero is reported as not alive, even when asked for by its own id.
    EXPECT_FALSE(model->heroIsAlive(kHero));
    Spawn(layer, kSoldier, 400, 240, CBaseCharacter::SIDE_SOLDIER);
    EXPECT_TRUE(model->heroIsAlive(kHero));
    // The query goes by unit id, so a plain soldier is found in the same way, while an id that
    // isn't on the field gives false.
    EXPECT_TRUE(model->heroIsAlive(kSoldier));
    EXPECT_FALSE(model->heroIsAlive(1002));
}

TEST_F(FightLayerUnits, FingersSteerTheHeroTowardTheirHalfOfTheScreen) {
    FightLayer* layer = RunningBattlefield();
    CBaseCharacter* hero = Spawn(layer, kHero, 1000, 240, CBaseCharacter::SIDE_HERO);
    // The finger only picks a direction: it is down at 900, yet the order goes to 5020, at the far
    // right.
    m_app->touchDown(1, {900, 300});  // right half
    EXPECT_EQ(hero->GetCharState(), CBaseCharacter::STATE_MOVE);
    EXPECT_FLOAT_EQ(hero->GetTargetPos().x, 5020);
    m_app->touchDown(2, {100, 300});  // left half while walking: recorded, no new order
    EXPECT_EQ(layer->m_pTouches->count(), 2u);
    EXPECT_FLOAT_EQ(hero->GetTargetPos().x, 5020);
    // Lifting a finger looks again at those still down. Finger 2, recorded earlier without an
    // order, now turns the hero round.
    m_app->touchUp(1, {900, 300});  // only the left finger remains
    EXPECT_FLOAT_EQ(hero->GetTargetPos().x, 100);
    // With the last finger gone the hero stops where it is, and the set of touches is empty again.
    m_app->touchUp(2, {100, 300});
    EXPECT_EQ(hero->GetCharState(), CBaseCharacter::STATE_IDLE);
    EXPECT_EQ(layer->m_pTouches->count(), 0u);
}

TEST_F(FightLayerUnits, StarsArePickedWithinFiftyOfTheHeroAndCoinsAnywhere) {
    FightLayer* layer = RunningBattlefield();
    CBaseCharacter* hero = Spawn(layer, kHero, 1000, 240, CBaseCharacter::SIDE_HERO);
    struct Case {
        MapItemElement::ElementType type;
        float x;
        int amount;
        bool picked;
    };
    // With the hero at 1000 the reach is 50 to either side, ends included: stars at 950 and 1050
    // are taken, those at 949 and 1051 are left. Silver and points are taken from 4000 and 200,
    // far outside it.
    const Case cases[] = {
        {MapItemElement::TYPE_GREEN_STAR, 1050, 1, true},   {MapItemElement::TYPE_BLUE_STAR, 949, 1, false},
        {MapItemElement::TYPE_YELLOW_STAR, 950, 2, true},   {MapItemElement::TYPE_SILVER, 4000, 30, true},
        {MapItemElement::TYPE_POINTS, 200, 7, true},        {MapItemElement::TYPE_PURPLE_STAR, 1051, 1, false},
    };
    // Weak references, since a picked item may be gone by the time it is checked; such an item
    // counts as no longer there to pick.
    std::vector<engine::WeakRef<MapItemElement>> drops;
    for (const Case& c : cases) {
        MapItemElement* drop = MapItemElement::create();
        layer->getMapLayer()->addChild(drop);
        CBaseEntity::AddMapItems(drop);
        drop->SetType(c.type);
        drop->SetNumber(c.amount);
        // The same point is given twice, so the item lies at the tested distance from the start.
        drop->Drop({c.x, 300}, {c.x, 300}, 10);
        drops.emplace_back(drop);
    }
    m_app->advance(0.5);
    // The distances above hold only as long as the hero hasn't moved.
    EXPECT_EQ(hero->getPositionX(), 1000);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(drops[i] && drops[i]->CanPick(), !cases[i].picked) << i;
    // The amounts are added, not the number of items: green puts its 1 in the first slot and
    // yellow its 2 in the last. Blue and purple were out of reach and leave theirs at zero.
    EXPECT_EQ(layer->m_iStarCount, (std::array<int, 4>{1, 0, 0, 2}));
    EXPECT_EQ(layer->m_iCoinTotal, 30);
    EXPECT_EQ(layer->m_iActPoint, 7);
}

TEST_F(FightLayerUnits, EnemiesStandStillForFiveSecondsAfterARevive) {
    GameModel* model = GameModel::GetInstance();
    FightLayer* layer = RunningBattlefield();
    ASSERT_TRUE(model->CreateFightMap(layer, 1, 1));
    // Puts the layer by hand into the state a fallen hero leaves behind, so that the revive can be
    // called without playing the death and its delay.
    layer->m_bFightOver = true;
    layer->m_iOverReason = FightLayer::OVER_HERO;
    layer->onChooseRevive();
    EXPECT_TRUE(model->m_bEnemyFrozen);
    EXPECT_EQ(model->m_iFightPoint, model->m_iMaxFightPoint);
    EXPECT_FALSE(layer->m_bFightOver);
    m_app->advance(3.0);
    ASSERT_EQ(FightLayer::EnemyCount(), 0u);
    // A group that comes out during the freeze gets no walking order.
    model->m_fFightTime = 50.0f;
    // The clock has just been set to 50, so one tick brings out the fixture's group.
    Ticks(1);
    ASSERT_EQ(FightLayer::EnemyCount(), 1u);
    auto* enemy = CBaseEntity::m_pEnemies->atAs<CBaseCharacter>(0);
    const float x = enemy->getPositionX();
    // About 4.6 s since the revive, 3.0 + 0.1 + 1.5, so the freeze still holds.
    m_app->advance(1.5);
    EXPECT_FLOAT_EQ(enemy->getPositionX(), x);
    m_app->advance(1.0);  // past the 5 s: the enemies walk to the base
    EXPECT_FALSE(model->m_bEnemyFrozen);
    EXPECT_LT(enemy->getPositionX(), x);
}

TEST_F(FightLayerUnits, TheLaterOfTwoEndsStandsAndABossFallingInTheEndDelayWins) {
    struct Case {
        const char* name;
        bool wallFirst;
        int reason;
        bool win;
    };
    const Case cases[] = {{"boss after the wall", true, FightLayer::OVER_BOSS, true},
                          {"wall after the boss", false, FightLayer::OVER_WALL, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FightLayer* layer = RunningBattlefield();
        CBaseCharacter* wall = Spawn(layer, kWall, 350, 320, CBaseCharacter::SIDE_SOLDIER, CBaseCharacter::KIND_WALL);
        // Built by hand rather than with Spawn, because it has to be an Enemy marked as boss. It
        // needs both the map layer as parent and a place in the enemy list to take part in the
        // battle.
        Enemy* boss = Enemy::create();
        boss->LoadSetting(kEnemy, 1);
        boss->SetSide(CBaseCharacter::SIDE_ENEMY);
        boss->SetBoss(true);
        layer->getMapLayer()->addChild(boss);
        CBaseEntity::AddEnemy(boss);
        // Both blows fall with no frame between them, so the result depends on their order alone.
        // Each of the two deaths sets the reason and the win flag at once, and the second
        // overwrites the first.
        if (c.wallFirst) wall->beHurt(100000);
        boss->beHurt(100000);
        if (!c.wallFirst) wall->beHurt(100000);
        EXPECT_TRUE(layer->m_bFightOver);
        EXPECT_EQ(layer->m_iOverReason, c.reason);
        EXPECT_EQ(layer->m_bWin, c.win);
        layer->removeFromParentAndCleanup(true);
    }
    // The hero fell; a boss dying during the 4 s end delay turns the loss into a win.
    FightLayer* layer = RunningBattlefield();
    CBaseCharacter* hero = Spawn(layer, kHero, 100, 240, CBaseCharacter::SIDE_HERO);
    Enemy* boss = Enemy::create();
    boss->LoadSetting(kEnemy, 1);
    boss->SetSide(CBaseCharacter::SIDE_ENEMY);
    boss->SetBoss(true);
    layer->getMapLayer()->addChild(boss);
    CBaseEntity::AddEnemy(boss);
    hero->beHurt(100000);
    // Unlike the wall and the boss, the hero's fall is turned into an end by the layer's own
    // update, which needs frames to run.
    m_app->step(2);
    EXPECT_EQ(layer->m_iOverReason, FightLayer::OVER_HERO);
    boss->beHurt(100000);
    EXPECT_EQ(layer->m_iOverReason, FightLayer::OVER_BOSS);
    EXPECT_TRUE(layer->m_bWin);
    EXPECT_EQ(Count("timeLineFIinish"), 3);  // one for each boss that fell
}

TEST_F(FightLayerUnits, AfterARevivePastTheLastWaveTheLastEnemysDeathWins) {
    // The revive offer's pictures, so that the offer stands and waits for its answer.
    for (const char* picture : {"alphaBg.png", "CommonUI/MessageBoxBg.png", "LoginUI/SureBtn.png", "LoginUI/SureBtnCur.png",
                                "CommonUI/Cancel.png", "CommonUI/Cancelcur.png"})
        m_app->resources().write(picture, testsupport::pngBytes(8, 8));
    GameModel* model = GameModel::GetInstance();
    FightLayer* layer = RunningBattlefield();
    ASSERT_TRUE(model->CreateFightMap(layer, 1, 1));
    // With the last wave out, an empty field would count as cleared. The enemy spawned next keeps
    // the battle open after the revive.
    model->m_bFinalWave = true;
    CBaseCharacter* enemy = Spawn(layer, kEnemy, 3000, 240, CBaseCharacter::SIDE_ENEMY);
    // The layer's own main player, not a spawned stand-by, as it is this one that the revive has
    // to heal.
    layer->GetMainPlayer()->beHurt(100000);
    m_app->step(2);
    ASSERT_EQ(layer->m_iOverReason, FightLayer::OVER_HERO);
    m_app->advance(4.2);  // the end delay; the revive offer waits for its answer
    // The answer is posted instead of calling the layer, so the layer's subscription to it is
    // tested too.
    engine::NotificationCenter::getInstance().postNotification(GameConfig::CHOOSE_REVIVE);
    EXPECT_FALSE(layer->m_bFightOver);
    EXPECT_EQ(layer->GetHeroBlood(), layer->GetHeroTotalBlood());
    // Two frames with the enemy still alive: the old end must not come back.
    m_app->step(2);
    EXPECT_FALSE(layer->m_bFightOver);
    enemy->beHurt(100000);
    m_app->step(2);
    EXPECT_TRUE(layer->m_bFightOver);
    EXPECT_TRUE(layer->m_bWin);
    EXPECT_EQ(layer->m_iOverReason, FightLayer::OVER_CLEARED);
}

TEST_F(FightLayerUnits, CalledUnitsTakeTheirPlacesAndUnknownSkillsChangeNothing) {
    // A new row takes effect only once the tables are loaded again, and that has to happen before
    // the battlefield is asked for.
    AddUnit(GameConfig::SPECIAL_GuoShuDaShi, 400);
    LoadTables(5, 100, 500);
    FightLayer* layer = RunningBattlefield();
    CMainPlayer* hero = layer->GetMainPlayer();
    ASSERT_NE(hero, nullptr);
    hero->setPosition(1200, 240);
    // Calls a unit through the notification the battlefield listens for, with the unit id in the
    // event.
    const auto call = [](int unitId) {
        FightSceneEvent* event = FightSceneEvent::create();
        event->eventName = FightSceneEvent::SOLDIER_SELECT;
        event->unitId = unitId;
        engine::NotificationCenter::getInstance().postNotification(FightSceneEvent::SOLDIER_SELECT, event);
    };
    call(kSoldier);
    call(GameConfig::SPECIAL_GuoShuDaShi);
    call(GameConfig::SPECIAL_GuoShuDaShi);
    // The same unit may be called twice and both stay. The list keeps the order of the calls, with
    // the hero at 0, the soldier at 1 and the other two behind it.
    ASSERT_EQ(CBaseEntity::m_pMilitary->count(), 4u);  // the hero and three called units
    const auto* soldier = CBaseEntity::m_pMilitary->atAs<CBaseCharacter>(1);
    EXPECT_FLOAT_EQ(soldier->getPositionX(), 400);
    // The soldier is sent towards 4645 and stops its own attack range short of it.
    EXPECT_FLOAT_EQ(soldier->GetTargetPos().x, 4645 - soldier->GetAttackRange());
    // These two appear beside the hero, at 1200 + 50 and 240 - 50, and get no walking order.
    for (std::size_t i = 2; i < 4; ++i) {
        const auto* master = CBaseEntity::m_pMilitary->atAs<CBaseCharacter>(i);
        EXPECT_FLOAT_EQ(master->getPositionX(), 1250);
        EXPECT_FLOAT_EQ(master->getPositionY(), 190);
        EXPECT_NE(master->GetCharState(), CBaseCharacter::STATE_MOVE);
    }
    FightSceneEvent* skill = FightSceneEvent::create();
    // An id that has no skill: nothing joins the running skills and the hero doesn't start an act.
    skill->skillId = 10099;
    engine::NotificationCenter::getInstance().postNotification(FightSceneEvent::USE_SKILL, skill);
    EXPECT_EQ(layer->m_pSkills->count(), 0u);
    EXPECT_EQ(hero->GetCharState(), CBaseCharacter::STATE_IDLE);
}

TEST_F(FightLayerUnits, WithoutTheHealRowTheHeroIsNotHealed) {
    // The tables are loaded a second time, now without the upgrade rows, which carry the heal
    // rate.
    m_upgradeRows = false;
    LoadTables();
    GameModel* model = GameModel::GetInstance();
    FightLayer* layer = RunningBattlefield();
    CBaseCharacter* hero = Spawn(layer, kHero, 100, 240, CBaseCharacter::SIDE_HERO);
    ASSERT_TRUE(model->CreateFightMap(layer, 1, 1));
    hero->beHurt(1000);
    // More than three times the wait after which healing starts when the row is there.
    Ticks(100);
    EXPECT_EQ(hero->GetBlood(), 4000);
}
