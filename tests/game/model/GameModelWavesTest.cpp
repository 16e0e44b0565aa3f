// The spawning half of the tick: group timing, the final wave, the attack countdown and quota,
// the endless steps and the weighted endless draw.
#include "FlowFixture.h"

#include "app/GameConfig.h"
#include "app/events/WaveEnemyShoweEvent.h"
#include "engine/NotificationCenter.h"
#include "engine/Random.h"
#include "krDataInfo/CKrEndlessEnemyInfo.h"
#include "krDataInfo/CKrEndlessInfo.h"
#include "krDataInfo/CKrEndlessStep.h"
#include "model/GameModel.h"
#include "support/LogCapture.h"
#include "view/Teaching/CTeachingData.h"
#include "view/Teaching/CTeachingMgr.h"
#include "view/map/CBaseCharacter.h"
#include "view/map/CMainPlayer.h"
#include "view/map/CBaseEntity.h"
#include "view/map/FightLayer.h"
#include "vo/EndlessData.h"
#include "vo/SCharacterData.h"

#include <algorithm>

using flowtest::FlowFixture;
using namespace flowtest;

namespace {

// Records the figures of every "oneWaveEnemy".
class WaveProbe : public engine::Ref {
public:
    // Registers under this object's own address, and the lambda captures the same pointer, so the
    // observer must be gone before the probe is. The destructor sees to that.
    WaveProbe() {
        engine::NotificationCenter::getInstance().addObserver(
            this,
            [this](engine::Ref* object) {
                // The cast is unchecked: it relies on this notification carrying a
                // WaveEnemyShoweEvent. The three figures are copied out, so a record stays valid
                // after the event object is gone.
                const auto* event = static_cast<WaveEnemyShoweEvent*>(object);
                posts.push_back({event->groupCount, event->totalTime, event->curTime});
            },
            WaveEnemyShoweEvent::ONE_WAVE_ENEMY_SHOW);
    }
    // The destructor body runs before the members are destroyed, so no post can reach a vector
    // that is already gone.
    ~WaveProbe() override { engine::NotificationCenter::getInstance().removeAllObservers(this); }
    // Filled by position in the lambda, so the order groups, total, now has to stay in step with
    // the braces there.
    struct Post {
        int groups;
        float total, now;
    };
    std::vector<Post> posts;
};

}  // namespace

class GameModelWaves : public FlowFixture {
protected:
    // 9001 stands for the player's side and 2001 for the enemy throughout these tests; the second
    // argument is the unit's full health. Call it before LoadTables, as with every other row.
    void AddUnits() {
        AddUnit(9001, 1000);
        AddUnit(2001, 100, 50);
    }
};

TEST_F(GameModelWaves, OneGroupATickInOrderAndTheFinalWaveTheTickAfterTheLast) {
    // Two groups share an id: the second follows on the next tick.
    AddSimpleLevel(10, {150, 150, 450});
    AddUnits();
    LoadTables();
    GameModel* model = GameModel::GetInstance();
    // The level is created before the probe and the log capture exist, so both hold only what the
    // ticks produce.
    ASSERT_TRUE(model->CreateFightMap(RunningBattlefield(), 1, 1));
    // Known as soon as the map is created, before any tick: it is the time of the last group, in
    // milliseconds.
    EXPECT_EQ(model->TimeOfFinalWave(), 450);
    WaveProbe waves;
    testsupport::LogCapture log;
    // A tick adds 100 ms. At 200 ms the first group (150) is due, at 300 ms the second, held back
    // because a tick spawns one group at most. At 400 ms nothing is due, and at 500 ms the third
    // (450) follows.
    const int nextAfterTick[] = {0, 1, 2, 2, 3, 3, 3};
    // Spawning the last group on tick 5 does not yet raise the flag. Tick 6 is the first to find
    // no group left, and from then on the flag stays up.
    const bool finalAfterTick[] = {false, false, false, false, false, true, true};
    for (int tick = 0; tick < 7; ++tick) {
        Ticks(1);
        EXPECT_EQ(model->m_iNextWave, nextAfterTick[tick]) << "tick " << tick + 1;
        EXPECT_EQ(model->IsFinalWave(), finalAfterTick[tick]) << "tick " << tick + 1;
    }
    // One log line per spawned enemy, so the count proves that the two groups with the same time
    // did not merge into one.
    EXPECT_EQ(log.count("出兵 id=2001 lv=1"), 3);
    ASSERT_EQ(FightLayer::EnemyCount(), 3u);
    // Walks a snapshot of the shared enemy list rather than the list itself.
    for (const engine::RefPtr<engine::Ref>& member : CBaseEntity::m_pEnemies->snapshot()) {
        const auto* enemy = static_cast<const CBaseCharacter*>(member.get());
        EXPECT_EQ(enemy->GetSide(), CBaseCharacter::SIDE_ENEMY);
        EXPECT_FLOAT_EQ(enemy->GetTargetPos().x, 400);  // walking to the player's base
        // ROLE_POS_Y_5 is the smaller coordinate of the two, so it is the lower bound despite its
        // higher number.
        EXPECT_GE(enemy->getPositionY(), GameConfig::ROLE_POS_Y_5);  // few enemies: the three lower lanes
        EXPECT_LE(enemy->getPositionY(), GameConfig::ROLE_POS_Y_3);
    }
    ASSERT_EQ(waves.posts.size(), 7u);  // every tick, spawn or not
    // The number of groups in the level, not of those spawned so far: it is already 3 on the first
    // tick, when nothing has spawned.
    EXPECT_EQ(waves.posts[0].groups, 3);
    // The posted total is 10 more than TimeOfFinalWave, 460 against 450, so the two figures are
    // not interchangeable.
    EXPECT_FLOAT_EQ(waves.posts[0].total, 460);
    // Seven ticks of 100 ms. The time is summed in floating point, hence the tolerance.
    EXPECT_NEAR(waves.posts[6].now, 700, 0.01);
    // Release has to clear the wave state, because the model is a shared instance and the next
    // level would otherwise start at its final wave.
    model->ReleaseFightMap();
    EXPECT_FALSE(model->IsFinalWave());
    EXPECT_EQ(model->TimeOfFinalWave(), 0);
}

TEST_F(GameModelWaves, ALevelWithoutGroupsIsAtItsFinalWaveOnTheFirstTick) {
    // With no groups the next index 0 already equals the group count, so the first tick finds
    // nothing left to spawn. No units are needed for the same reason.
    AddSimpleLevel(10, {});
    LoadTables();
    GameModel* model = GameModel::GetInstance();
    ASSERT_TRUE(model->CreateFightMap(NewBattlefield(), 1, 1));
    EXPECT_EQ(model->TimeOfFinalWave(), 0);
    Ticks(1);
    EXPECT_TRUE(model->IsFinalWave());
}

TEST_F(GameModelWaves, AttackLevelArmsOnTheFirstTickWithAnEightBitQuotaAndCountsDown) {
    // The group is due at 50000 ms, far beyond the ten ticks (1000 ms) run here. No enemy spawns,
    // so the test can do without unit rows.
    std::map<int, int32_t> first{{F_BATTLE, 1}, {F_LEVEL, 1}, {F_ATTACK_TIME, 60}, {F_GROUP, 50000}, {F_UNIT, 2001}};
    battles().row(krd::kBattleAndLevel, first, {{F_LEVEL_NAME, "Attack"}});
    // Rows without battle, level or group time continue the record above them. 299 of these and
    // the first row make 300 enemies.
    for (int i = 1; i < 300; ++i) battles().row(krd::kBattleAndLevel, {{F_UNIT, 2001}});
    LoadTables();
    GameModel* model = GameModel::GetInstance();
    FightLayer* layer = NewBattlefield();
    // Raised by hand so that the check after the first tick can show that the tick lowers it.
    GameConfig::NeedUpdateFightData = true;
    ASSERT_TRUE(model->CreateFightMap(layer, 1, 1));
    // Creating the map does not start the countdown; the first tick does.
    EXPECT_FALSE(model->m_bAttackCountdown);
    Ticks(1);
    EXPECT_TRUE(model->m_bAttackCountdown);
    // The quota keeps only the low eight bits of the enemy count: 300 - 256 = 44.
    EXPECT_EQ(layer->GetAttackQuota(), 300 & 0xFF);
    // The arming tick already takes its own 0.1 s off the 60.
    EXPECT_NEAR(model->m_fRemainTime, 59.9f, 1e-4);
    EXPECT_FALSE(GameConfig::NeedUpdateFightData);
    // A marker value: if a later tick armed the level again, the quota would go back to 44.
    layer->SetAttackQuota(7);
    Ticks(9);
    EXPECT_EQ(layer->GetAttackQuota(), 7);  // armed once
    // 60 s less ten ticks of 0.1 s. The tolerance is wider than after one tick because rounding
    // adds up over the subtractions.
    EXPECT_NEAR(model->m_fRemainTime, 59.0f, 1e-3);
    // One clock update per tick, the arming tick included: 1 + 9.
    EXPECT_EQ(Count("UpdateTime"), 10);
}

TEST_F(GameModelWaves, CampaignLevelsCountNoDownAndLeaveTheQuotaAlone) {
    // The only group is due long after the five ticks (500 ms), so nothing spawns and no unit rows
    // are needed.
    AddSimpleLevel(10, {50000});
    LoadTables();
    GameModel* model = GameModel::GetInstance();
    FightLayer* layer = NewBattlefield();
    GameConfig::NeedUpdateFightData = true;
    ASSERT_TRUE(model->CreateFightMap(layer, 1, 1));
    Ticks(5);
    EXPECT_FALSE(model->m_bAttackCountdown);
    EXPECT_EQ(Count("UpdateTime"), 0);
    // The first tick lowers this flag in a campaign level too, so it is not tied to the countdown.
    EXPECT_FALSE(GameConfig::NeedUpdateFightData);
}

// Runs the endless mode on a level without groups, so every enemy the ticks spawn comes from the
// endless steps. Tables are filled before LoadTables, and the snapshot singleton is put into the
// state of a new run before a test creates its map.
class GameModelEndless : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        AddSimpleLevel(10, {});
        // Step 1 from 0 to 2 s, step 2 (the last) from 2 s on; one enemy a spawn, every 1 s.
        endless().row(krd::kEndless, {{E_ID, 1}, {E_MARKER, 1}, {E_DROP, 3}, {E_START, 0}, {E_END, 2}, {E_MIN_LEVEL, 1}, {E_MAX_LEVEL, 1},
                                      {E_MIN_COUNT, 1}, {E_MAX_COUNT, 1}, {E_INTERVAL, 1}, {E_UNIT, 2001}, {E_WEIGHT, 10},
                                      {E_CAP, 5}});
        // No id, unit or weight here: the row only adds a second step to the entry above, and both
        // steps draw from the same enemy. The two level ranges, 1 and 2, tell the steps apart in
        // the log.
        endless().row(krd::kEndless, {{E_MARKER, 2}, {E_DROP, 4}, {E_START, 2}, {E_END, 3}, {E_MIN_LEVEL, 2}, {E_MAX_LEVEL, 2},
                                      {E_MIN_COUNT, 1}, {E_MAX_COUNT, 1}, {E_INTERVAL, 1}});
        AddUnit(9001, 1000);
        AddUnit(2001, 100);
        LoadTables();
        // A global switch, which is why TearDown has to clear it.
        GameConfig::IsEndlessMode = true;
        // Reads back the last saved run into the singleton; the two calls after it then make it a
        // new run.
        EndlessData::GetInstance()->InitLastFightData();
        EndlessData::GetInstance()->SetEndlessType(ENDLESS_NEW);
        EndlessData::GetInstance()->InitFightProgressData();
    }
    void TearDown() override {
        // Left on, the switch would carry over into tests that expect campaign or attack levels.
        GameConfig::IsEndlessMode = false;
        FlowFixture::TearDown();
    }
};

TEST_F(GameModelEndless, StepsSpawnOnTheirFirstTickThenOnceAnIntervalAndTheLastNeverEnds) {
    GameModel* model = GameModel::GetInstance();
    ASSERT_TRUE(model->CreateFightMap(RunningBattlefield(), 1, 1));
    testsupport::LogCapture log;
    std::vector<int> stepOneSpawns, stepTwoSpawns;
    int stepChangedAt = 0;
    for (int tick = 1; tick <= 100; ++tick) {
        // Comparing the log count before and after a tick tells whether that tick spawned. The
        // text leaves out the level, so enemies of both steps match.
        const int before = log.count("出兵 id=2001");
        Ticks(1);
        // The step is read after the tick, so a spawn on the very tick of the change would be
        // booked to step 2 and break the check on its first spawn below.
        if (log.count("出兵 id=2001") > before) (model->m_iEndlessStep == 1 ? stepOneSpawns : stepTwoSpawns).push_back(tick);
        if (model->m_iEndlessStep == 2 && stepChangedAt == 0) stepChangedAt = tick;
    }
    // Tick 1 spawns at once, and the 1 s interval is ten ticks, which gives tick 11. The next
    // would fall on tick 21, when step 1 is over.
    EXPECT_EQ(stepOneSpawns, (std::vector<int>{1, 11}));
    ASSERT_GE(stepChangedAt, 20);
    // 2 s are 20 ticks, but the summed floating-point time may fall just short of 2, which moves
    // the change to tick 21.
    ASSERT_LE(stepChangedAt, 21);
    EXPECT_EQ(model->m_iEndlessStep, 2);  // the last step never ends
    ASSERT_GE(stepTwoSpawns.size(), 6u);
    // The change uses up its tick; the new step spawns on the following one.
    EXPECT_EQ(stepTwoSpawns.front(), stepChangedAt + 1);
    for (std::size_t i = 1; i < stepTwoSpawns.size(); ++i) EXPECT_EQ(stepTwoSpawns[i] - stepTwoSpawns[i - 1], 10);
    // Step 2 allows level 2 alone, and the cap of 5 does not cut it, so each of its spawns must
    // log that level.
    EXPECT_EQ(log.count("lv=2"), static_cast<int>(stepTwoSpawns.size()));
    // One weighted kind: every enemy on lane 240, each filed in the snapshot under its unit id.
    ASSERT_GT(FightLayer::EnemyCount(), 0u);
    for (const engine::RefPtr<engine::Ref>& member : CBaseEntity::m_pEnemies->snapshot()) {
        const auto* enemy = static_cast<const CBaseCharacter*>(member.get());
        EXPECT_FLOAT_EQ(enemy->GetDefaultY(), 240);
        EXPECT_EQ(EndlessData::GetInstance()->GetMapEnemyList().count(enemy->GetUniqueID()), 1u);
    }
    // Every spawn writes the progress into the snapshot.
    EXPECT_EQ(EndlessData::GetInstance()->getEndlessStep(), 2);
    // The last spawn falls on tick 91 or 92, about 9.1 s into the run but only some 7.1 s after
    // step 2 began. A value above 9 therefore shows that this time runs on across the change of
    // step.
    EXPECT_GT(EndlessData::GetInstance()->getTimeInStep(), 9.0f);
}

namespace {

// Builds an entry whose roll ranges join without gaps, starting at 1: weights 3 and 7 give 1 to 3
// and 4 to 10, total 10. A weight of 0 gives an end below its start, a range no roll can hit.
engine::RefPtr<CKrEndlessInfo> endlessEntry(std::initializer_list<std::array<int, 3>> enemies) {
    auto* entry = new CKrEndlessInfo();
    // Adopting takes over the reference that new created, without adding one. The raw pointer
    // serves only to fill the fields while this owner is alive.
    auto owned = engine::RefPtr<CKrEndlessInfo>::adopt(entry);
    entry->m_pEnemies = engine::Array::create();
    int next = 1;
    for (const auto& [unit, weight, cap] : enemies) {
        auto* enemy = new CKrEndlessEnemyInfo();
        enemy->m_iUnitId = unit;
        enemy->m_iRangeStart = next;
        enemy->m_iRangeEnd = next + weight - 1;
        enemy->m_iLevelCap = cap;
        next += weight;
        entry->m_pEnemies->add(enemy);
        // The array holds its own reference by now, so the one from new is given up here; without
        // this the enemy would outlive the array.
        enemy->release();
    }
    // The last range end, which equals the sum of the weights; it is 0 for an empty list.
    entry->m_iTotalWeight = next - 1;
    return owned;
}

// Sets just the count and level ranges. The remaining fields, such as times and interval, stay as
// constructed.
engine::RefPtr<CKrEndlessStep> step(int minCount, int maxCount, int minLevel, int maxLevel) {
    auto s = engine::RefPtr<CKrEndlessStep>::adopt(new CKrEndlessStep());
    s->m_iMinCount = minCount;
    s->m_iMaxCount = maxCount;
    s->m_iMinLevel = minLevel;
    s->m_iMaxLevel = maxLevel;
    return s;
}

}  // namespace

TEST(GameModelEndlessDraw, WeightsPickTheKindAndLevelsAreCutToItsCap) {
    const auto entry = endlessEntry({{2001, 3, 5}, {2002, 7, 2}});
    const auto s = step(2, 2, 3, 4);
    // Draws in order: the count, then per enemy the weight roll and the level.
    engine::Random::stream("spawn").script({2, 3, 4, 4, 4});
    // Count 2. Roll 3 is the last in 2001's range 1 to 3, and its level 4 is under the cap of 5.
    // Roll 4 is the first in 2002's range 4 to 10, and its level 4 is cut to the cap of 2.
    const std::vector<EndlessDraw> draws = GameModel::DrawEndlessGroup(*entry, *s);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].characterId, 2001);
    EXPECT_EQ(draws[0].level, 4);
    EXPECT_EQ(draws[1].characterId, 2002);
    EXPECT_EQ(draws[1].level, 2);
}

TEST(GameModelEndlessDraw, EmptyRangesSpawnNothingInsteadOfDividingByZero) {
    struct Case {
        const char* name;
        engine::RefPtr<CKrEndlessInfo> entry;
        engine::RefPtr<CKrEndlessStep> step;
    };
    // Each case breaks one range and leaves the others usable: a total weight of 0 (twice), a
    // count from 4 to 2, a level from 3 to 1. Any one of them must empty the whole group.
    const Case cases[] = {
        {"all weights 0", endlessEntry({{2001, 0, 5}, {2002, 0, 5}}), step(1, 3, 1, 2)},
        {"no enemies", endlessEntry({}), step(1, 3, 1, 2)},
        {"count min above max", endlessEntry({{2001, 5, 5}}), step(4, 2, 1, 2)},
        {"level min above max", endlessEntry({{2001, 5, 5}}), step(1, 2, 3, 1)},
    };
    for (const Case& c : cases) EXPECT_TRUE(GameModel::DrawEndlessGroup(*c.entry, *c.step).empty()) << c.name;
}

TEST(GameModelEndlessDraw, ARollNoRangeHoldsSkipsThatEnemy) {
    auto entry = endlessEntry({{2001, 2, 5}});
    entry->m_iTotalWeight = 4;  // a gap: rolls 3 and 4 fall outside every range
    engine::Random::stream("spawn").script({3, 4, 1, 1, 1, 2, 1});
    // The count is 3, but the first roll, 4, lies outside the only range, 1 to 2. That enemy is
    // dropped and no other takes its place, so two remain.
    const std::vector<EndlessDraw> draws = GameModel::DrawEndlessGroup(*entry, *step(3, 3, 1, 1));
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].characterId, 2001);
}

TEST_F(GameModelEndless, TheFirstTickKeepsUnitIdsAboveEveryIdInUse) {
    struct Case {
        const char* name;
        EndlessMode kind;
        std::vector<int> savedIds;
    };
    // A new run has only the hero's id to stay clear of. A continued run must also pass the
    // highest saved id, 40, which is deliberately not the last in the list.
    const Case cases[] = {{"new run", ENDLESS_NEW, {}}, {"continued run", ENDLESS_CONTINUE, {3, 40, 12}}};
    GameModel* model = GameModel::GetInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EndlessData* snapshot = EndlessData::GetInstance();
        // The snapshot is a singleton, so records from the fixture or the previous case have to go
        // first.
        snapshot->DeleteMapEnemyList();
        for (int id : c.savedIds) {
            auto record = std::make_unique<SCharacterData>();
            record->uniqueId = id;
            record->characterId = 2001;
            // The snapshot takes ownership; the record pointer is empty afterwards.
            snapshot->AddInEnemyList(std::move(record));
        }
        snapshot->SetEndlessType(c.kind);
        FightLayer* layer = RunningBattlefield();
        // The hero must be spawned before the counter is reset. Otherwise its id would come from
        // the reset counter and there would be no clash to avoid.
        CBaseCharacter* hero = Spawn(layer, 9001, 100, 240, CBaseCharacter::SIDE_HERO);
        model->SetUniqueID(0);  // as the battle scene's entry does, after the hero took its id
        // Raised anew for each case, since the first tick of the previous one lowered it.
        GameConfig::NeedUpdateFightData = true;
        ASSERT_TRUE(model->CreateFightMap(layer, 1, 1));
        Ticks(1);
        EXPECT_FALSE(GameConfig::NeedUpdateFightData);
        int highest = hero->GetUniqueID();
        for (int id : c.savedIds) highest = std::max(highest, id);
        // Strictly above: an equal value would mean that the counter stands on an id already
        // taken.
        EXPECT_GT(model->GetCurUniqueID(), highest);
        model->ReleaseFightMap();
        // Takes the old field away so that the next case starts with a layer and hero of its own.
        layer->removeFromParentAndCleanup(true);
    }
}

TEST_F(GameModelEndless, RestoredUnitsAreCheckedAgainstTheTablesAndTheField) {
    GameModel* model = GameModel::GetInstance();
    FightLayer* layer = RunningBattlefield();
    ASSERT_TRUE(model->CreateFightMap(layer, 1, 1));
    struct Case {
        const char* name;
        SCharacterData record;
        bool restored;
        engine::Vec2 at;
        int health;
    };
    // Reading the records: position, health, level, character id, and the unique id last. Health
    // is held between 1 and the unit's full 100, and a position off the field is moved to its
    // edge, so (-500, 9000) becomes (0, 360). A record without a matching table row creates no
    // unit.
    const Case cases[] = {
        {"as saved", {3000, 280, 40, 1, 2001, 0, 501}, true, {3000, 280}, 40},
        {"health above the maximum", {3000, 240, 9999, 1, 2001, 0, 502}, true, {3000, 240}, 100},
        {"no health left", {3000, 240, 0, 1, 2001, 0, 503}, true, {3000, 240}, 1},
        {"off the field", {-500, 9000, 50, 1, 2001, 0, 504}, true, {0, 360}, 50},
        {"unknown unit", {3000, 240, 50, 1, 7777, 0, 505}, false, {}, 0},
        {"level without a row", {3000, 240, 50, 9, 2001, 0, 506}, false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model->ShowEnemyInMap(c.record);
        // Restored units carry their saved unique id as node tag. A missing child gives null, and
        // the cast passes that on.
        const auto* unit = dynamic_cast<const CBaseCharacter*>(layer->getMapLayer()->getChildByTag(c.record.uniqueId));
        ASSERT_EQ(unit != nullptr, c.restored);
        // A refused record has no unit to measure; the assertion above has already confirmed that
        // this was expected.
        if (!unit) continue;
        EXPECT_FLOAT_EQ(unit->getPositionX(), c.at.x);
        EXPECT_FLOAT_EQ(unit->getPositionY(), c.at.y);
        EXPECT_EQ(unit->GetBlood(), c.health);
        EXPECT_EQ(unit->GetUniqueID(), c.record.uniqueId);
        EXPECT_EQ(unit->GetDropItem().m_iSilver + unit->GetDropItem().m_iPoints, 0);  // restored enemies drop nothing
    }
    SCharacterData soldier{5000, 200, 10, 1, 9001, 0, 601};
    model->ShowSoldierInMap(soldier);
    const auto* own = dynamic_cast<const CBaseCharacter*>(layer->getMapLayer()->getChildByTag(601));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetSide(), CBaseCharacter::SIDE_SOLDIER);
    // The goal lies one attack range short of 4645, the x at which enemies enter on the right.
    EXPECT_FLOAT_EQ(own->GetTargetPos().x, 4645 - own->GetAttackRange());  // walking right
}

TEST_F(GameModelEndless, UnitsThatLeftTheBattleWithoutDyingAreForgottenAtTheNextSpawn) {
    GameModel* model = GameModel::GetInstance();
    FightLayer* layer = RunningBattlefield();
    ASSERT_TRUE(model->CreateFightMap(layer, 1, 1));
    EndlessData* snapshot = EndlessData::GetInstance();
    // Own units and enemies filed as the call-in and the spawner file them, each leaving its way.
    enum Leaves { Stays, OffTheField, OutOfItsListOnly };
    struct Case {
        const char* name;
        int side;
        Leaves leaves;
        bool kept;
    };
    // The enemy that blew up is still a child of the map but no longer in the enemy list, and its
    // record must go. Being listed is what counts, not being on the layer.
    const Case cases[] = {
        {"enemy that stays", CBaseCharacter::SIDE_ENEMY, Stays, true},
        {"enemy that rode off the field", CBaseCharacter::SIDE_ENEMY, OffTheField, false},
        {"enemy that blew up in place", CBaseCharacter::SIDE_ENEMY, OutOfItsListOnly, false},
        {"soldier that stays", CBaseCharacter::SIDE_SOLDIER, Stays, true},
        {"soldier that walked off", CBaseCharacter::SIDE_SOLDIER, OffTheField, false},
    };
    std::vector<int> ids;
    for (const Case& c : cases) {
        CBaseCharacter* unit = Spawn(layer, c.side == CBaseCharacter::SIDE_ENEMY ? 2001 : 9001, 3000, 240, c.side);
        auto record = std::make_unique<SCharacterData>();
        record->uniqueId = unit->GetUniqueID();
        record->characterId = 2001;
        if (c.side == CBaseCharacter::SIDE_ENEMY)
            snapshot->AddInEnemyList(std::move(record));
        else
            snapshot->AddInSoldierList(std::move(record));
        // Stored before the unit can leave, because removing it from its parent may drop the last
        // reference. The index matches the one in cases.
        ids.push_back(unit->GetUniqueID());
        if (c.leaves == Stays) continue;
        if (c.side == CBaseCharacter::SIDE_ENEMY)
            CBaseEntity::removeEnemyFromList(unit);
        else
            CBaseEntity::removeMilitaryFromList(unit);
        // Last use of the pointer in this round: first off the list, then off the map.
        if (c.leaves == OffTheField) unit->removeFromParent();
    }
    Ticks(1);  // the first tick spawns and refreshes the snapshot
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const EndlessData::UnitMap& records =
            cases[i].side == CBaseCharacter::SIDE_ENEMY ? snapshot->GetMapEnemyList() : snapshot->GetMapSoldierList();
        EXPECT_EQ(records.count(ids[i]), cases[i].kept ? 1u : 0u);
    }
    ASSERT_TRUE(snapshot->SaveCurFightData());
    // A second object, filled from the file alone, so the comparison cannot be met by what the
    // singleton still holds in memory.
    EndlessData reloaded;
    reloaded.InitLastFightData();
    // Compared with the live map instead of a fixed number, because the tick's own spawn has added
    // an enemy to the one that stayed. No soldier is spawned by the tick, so that list can be
    // checked against 1.
    EXPECT_EQ(reloaded.GetMapEnemyList().size(), snapshot->GetMapEnemyList().size()) << "the file holds what stays";
    EXPECT_EQ(reloaded.GetMapSoldierList().size(), 1u);
}

TEST_F(GameModelWaves, EnemiesEnterWhereTheirBattleKindPutsThem) {
    // Level 1: one enemy at 150 ms. Level 2 (attack): three enemies, the first with its own place.
    AddSimpleLevel(10, {150});
    // Names no battle, so it continues battle 1 and has to come after AddSimpleLevel.
    battles().row(krd::kBattleAndLevel, {{F_LEVEL, 2}, {F_ATTACK_TIME, 60}, {F_START_POINTS, 10}, {F_GROUP, 150},
                                         {F_UNIT, 2001}, {F_UNIT_LEVEL, 1}, {F_X, 2600}, {F_Y, 300}},
                  {{F_LEVEL_NAME, "attack"}});
    // Without a group time these rows join the group above, so all three enemies enter on one
    // tick. Without a place of their own they fall back to the right end.
    battles().row(krd::kBattleAndLevel, {{F_UNIT, 2001}, {F_UNIT_LEVEL, 1}});
    battles().row(krd::kBattleAndLevel, {{F_UNIT, 2001}, {F_UNIT_LEVEL, 1}});
    AddUnits();
    LoadTables();
    struct Case {
        const char* name;
        int level, tutorialStep;
        float heroX;
        std::vector<engine::Vec2> places;
    };
    // Half a screen is 512: 1000 + 512 = 1512. From 4100 it would be 4612, only 33 short of 4645,
    // so the right end is used. In the attack level i counts from 1 and includes the enemy with
    // its own place, so the second stands at 200 + 40 = 240 and the third at 260.
    const Case cases[] = {
        {"tutorial: half a screen ahead of the hero on lane 240", 1, 3, 1000, {{1512, 240}}},
        {"tutorial: the right end once that is within 100", 1, 3, 4100, {{4645, 240}}},
        {"attack: the record's place, else the right end at 200 + 20 i", 2, 0, 100, {{2600, 300}, {4645, 240}, {4645, 260}}},
    };
    GameModel* model = GameModel::GetInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSingleton<CTeachingData>::instance()->Init();
        // The teaching state is a singleton, set up for each case and closed at its end, so that a
        // tutorial step does not reach the attack case.
        CSingleton<CTeachingData>::instance()->GotoFightingSceneStep(c.tutorialStep);
        FightLayer* layer = RunningBattlefield();
        // Placed before the ticks, because the tutorial's spawn point depends on where the hero
        // stands.
        layer->GetMainPlayer()->setPosition(c.heroX, 240);
        GameConfig::NeedUpdateFightData = true;
        ASSERT_TRUE(model->CreateFightMap(layer, 1, c.level));
        // The group at 150 ms comes on the second tick (200 ms), which leaves little time to walk
        // away from the spawn point.
        Ticks(3);
        // An assertion, since the loops below index the enemy list by place.
        ASSERT_EQ(FightLayer::EnemyCount(), c.places.size());
        for (std::size_t i = 0; i < c.places.size(); ++i) {
            const auto* enemy = CBaseEntity::m_pEnemies->atAs<CBaseCharacter>(i);
            EXPECT_FLOAT_EQ(enemy->GetTargetPos().y, c.places[i].y) << i;
            EXPECT_FLOAT_EQ(enemy->GetDefaultY(), c.places[i].y) << i;
        }
        // Where they entered: the first ticks' walk is too short to leave the spawn point's column.
        for (std::size_t i = 0; i < c.places.size(); ++i)
            EXPECT_NEAR(CBaseEntity::m_pEnemies->atAs<CBaseCharacter>(i)->getPositionX(), c.places[i].x, 20) << i;
        model->ReleaseFightMap();
        layer->removeFromParentAndCleanup(true);
        CSingleton<CTeachingData>::instance()->Fini();
    }
}
