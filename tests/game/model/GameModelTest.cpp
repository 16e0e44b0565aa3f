// The battle model's tick: start and stop, points and their ceiling, regeneration, pick-ups,
// the tutorial pause, and the store, activity and payment values parked on it.
#include "FlowFixture.h"

#include "app/GameConfig.h"
#include "app/events/FightPointIncreaseEvent.h"
#include "engine/MessageBox.h"
#include "engine/NotificationCenter.h"
#include "model/GameModel.h"
#include "view/map/CBaseEntity.h"
#include "view/map/FightLayer.h"
#include "vo/ConfigData.h"
#include "vo/ExchangeVO.h"
#include "vo/SkillIconVO.h"
#include "vo/SoldierIconVO.h"
#include "support/ExchangeList.h"

#include <regex>

using flowtest::FlowFixture;

namespace {

// Records the figures of every "updatePoint".
class PointProbe : public engine::Ref {
public:
    // The observer is keyed by this object and its callback writes into posts, so the destructor
    // must unregister it. The regeneration test creates a probe per case, and each one hears only
    // its own battle.
    PointProbe() {
        engine::NotificationCenter::getInstance().addObserver(
            this,
            [this](engine::Ref* object) {
                // The cast is unchecked and relies on every post under this name carrying a
                // FightPointIncreaseEvent.
                const auto* event = static_cast<FightPointIncreaseEvent*>(object);
                posts.emplace_back(event->curPoint, event->maxPoint);
            },
            FightPointIncreaseEvent::UPDATE_POINT);
    }
    ~PointProbe() override { engine::NotificationCenter::getInstance().removeAllObservers(this); }
    std::vector<std::pair<int, int>> posts;
};

}  // namespace

class GameModelTick : public FlowFixture {};

TEST_F(GameModelTick, StartsWithTheLevelsPointsAndRefusesASecondBattleUntilReleased) {
    AddSimpleLevel(30, {});
    LoadTables();
    GameModel* model = GameModel::GetInstance();
    FightLayer* layer = NewBattlefield();
    // A leftover from an earlier level, which a successful start must clear to 0.
    model->setReviveCountOfCrtLevel(4);
    ASSERT_TRUE(model->CreateFightMap(layer, 1, 1));
    EXPECT_EQ(model->m_iFightPoint, 30);
    // The start points serve as the ceiling at first; the 100 loaded above shows only once the
    // battle has ticked.
    EXPECT_EQ(model->m_iMaxFightPoint, 30);
    EXPECT_EQ(model->getReviveCountOfCrtLevel(), 0);
    // Makes the count differ from 0, so the refused start can be told from one that resets it.
    model->addReviveOnes();
    EXPECT_FALSE(model->CreateFightMap(layer, 1, 1));
    EXPECT_EQ(model->getReviveCountOfCrtLevel(), 1);  // the refused start changed nothing
    model->ReleaseFightMap();
    EXPECT_FALSE(model->IsFightRunning());
    EXPECT_TRUE(model->CreateFightMap(layer, 1, 1));
    EXPECT_EQ(model->getReviveCountOfCrtLevel(), 0);
}

TEST_F(GameModelTick, ARevivesEnemyFreezeEndsWithItsBattle) {
    AddSimpleLevel(30, {});
    LoadTables();
    GameModel* model = GameModel::GetInstance();
    ASSERT_TRUE(model->CreateFightMap(NewBattlefield(), 1, 1));
    // A revive froze the enemies, and the battle was won before the freeze's five seconds ran out.
    model->m_bEnemyFrozen = true;
    model->ReleaseFightMap();
    ASSERT_TRUE(model->CreateFightMap(NewBattlefield(), 1, 1));
    EXPECT_FALSE(model->m_bEnemyFrozen) << "the next battle's enemies walk from where they enter";
}

TEST_F(GameModelTick, RegenerationEveryTwentiethTickCappedAndPostedAtTheCeilingAndInRush) {
    struct Case {
        const char* name;
        int start, regen, ceiling;
        bool rush;
        int bought;
        int after19, after20, max;
    };
    // Each case adds 5 at most: 30 becomes 35, 98 would be 103 and is cut to 100, and 100 stays
    // but is still posted. In rush the 7 bought points join the start, 30 + 7 = 37, and since that
    // is also the ceiling nothing can be added.
    const Case cases[] = {
        {"campaign", 30, 5, 100, false, 0, 30, 35, 100},
        {"near the ceiling", 98, 5, 100, false, 0, 98, 100, 100},
        {"at the ceiling", 100, 5, 100, false, 0, 100, 100, 100},
        {"rush keeps its start as ceiling", 30, 5, 100, true, 7, 37, 37, 37},
    };
    AddSimpleLevel(0, {});  // every case sets its own start below
    LoadTables();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture keeps its battle rows between loads, so the rows of the case before are
        // dropped first.
        battles() = KrdBytes::withHeader();
        AddSimpleLevel(c.start, {});
        AddSimpleLevel(c.start, {}, GameConfig::RUSH_BATTLE_ID, 1);
        LoadTables(c.regen, c.ceiling);
        // The mode and the bought points must be in place before CreateFightMap, which works out
        // the start points.
        GameConfig::IsRushMode = c.rush;
        ConfigData::GetInstance()->setCurrentRushExchangeMotion(c.bought);
        GameModel* model = GameModel::GetInstance();
        ASSERT_TRUE(model->CreateFightMap(NewBattlefield(), c.rush ? GameConfig::RUSH_BATTLE_ID : 1, 1));
        // Created after the start, so that only posts made by the ticks are recorded.
        PointProbe probe;
        Ticks(19);
        EXPECT_EQ(model->m_iFightPoint, c.after19);
        EXPECT_TRUE(probe.posts.empty());
        Ticks(1);
        EXPECT_EQ(model->m_iFightPoint, c.after20);
        EXPECT_EQ(model->m_iMaxFightPoint, c.max);
        ASSERT_EQ(probe.posts.size(), 1u);
        EXPECT_EQ(probe.posts[0], std::make_pair(c.after20, c.max));
        // Without this the next case's CreateFightMap would be refused, as a battle would still be
        // running.
        model->ReleaseFightMap();
        GameConfig::IsRushMode = false;
    }
}

TEST_F(GameModelTick, PickedUpPointsAreCreditedOnTheNextTickAndCutToTheCeiling) {
    AddSimpleLevel(90, {});
    LoadTables(5, 100);
    GameModel* model = GameModel::GetInstance();
    FightLayer* layer = NewBattlefield();
    ASSERT_TRUE(model->CreateFightMap(layer, 1, 1));
    PointProbe probe;
    // 90 + 25 would be 115, so the tick credits up to 100 and drops the rest; the layer's own
    // count returns to 0 so it is not credited again. One tick is too few for regeneration to play
    // a part.
    layer->m_iActPoint = 25;
    EXPECT_EQ(model->m_iFightPoint, 90);  // not before the tick
    Ticks(1);
    EXPECT_EQ(model->m_iFightPoint, 100);
    EXPECT_EQ(layer->GetActPoint(), 0);
    ASSERT_EQ(probe.posts.size(), 1u);
    EXPECT_EQ(probe.posts[0], std::make_pair(100, 100));
}

TEST_F(GameModelTick, ACallAboveThePointsPostsTheNegativeValueAndLeavesZero) {
    AddSimpleLevel(40, {});
    LoadTables();
    GameModel* model = GameModel::GetInstance();
    ASSERT_TRUE(model->CreateFightMap(NewBattlefield(), 1, 1));
    PointProbe probe;
    model->useFightPoint(15);
    // 25 points are left, so this asks for 35 too many. The call is not refused: it posts 25 - 60
    // = -35 and then stores 0, so a listener must be ready for a negative figure.
    model->useFightPoint(60);
    EXPECT_EQ(model->m_iFightPoint, 0);
    ASSERT_EQ(probe.posts.size(), 2u);
    EXPECT_EQ(probe.posts[0].first, 25);
    EXPECT_EQ(probe.posts[1].first, -35);
}

TEST_F(GameModelTick, TheTutorialPauseHoldsBattleTimeAndRegenerationButNotTheTimeLine) {
    AddSimpleLevel(10, {});
    LoadTables(5, 100);
    GameModel* model = GameModel::GetInstance();
    ASSERT_TRUE(model->CreateFightMap(NewBattlefield(), 1, 1));
    model->SetPause(true);
    // 40 ticks of 0.1 s put 4.0 s on the time line. Unpaused, they would also have regenerated
    // twice, from 10 to 20.
    Ticks(40);
    EXPECT_FLOAT_EQ(model->m_fFightTime, 0);
    EXPECT_NEAR(model->m_fTimelineTime, 4.0f, 1e-4);
    EXPECT_EQ(model->m_iFightPoint, 10);
    EXPECT_EQ(model->m_iMaxFightPoint, 100);  // the ceiling still follows the profile
    model->SetPause(false);
    // After the pause 20 ticks bring exactly one regeneration, 10 + 5 = 15, and 2.0 s of battle
    // time.
    Ticks(20);
    EXPECT_NEAR(model->m_fFightTime, 2.0f, 1e-4);
    EXPECT_EQ(model->m_iFightPoint, 15);
}

TEST_F(GameModelTick, NothingRunsWhileTheBattleIsDecidedOrAfterRelease) {
    AddSimpleLevel(10, {150});
    LoadTables();
    GameModel* model = GameModel::GetInstance();
    ASSERT_TRUE(model->CreateFightMap(NewBattlefield(), 1, 1));
    // The decided battle is still running, so its ticks must be held by this flag alone; clearing
    // it lets the first wave come within three ticks.
    CBaseEntity::m_bGameOver = true;
    Ticks(30);
    EXPECT_FLOAT_EQ(model->m_fTimelineTime, 0);
    EXPECT_EQ(model->m_iNextWave, 0);
    CBaseEntity::m_bGameOver = false;
    Ticks(3);
    EXPECT_EQ(model->m_iNextWave, 1);
    model->ReleaseFightMap();
    // Taken after the release, since the time line need not be 0 by then, only stand still.
    const float timeline = model->m_fTimelineTime;
    Ticks(10);
    EXPECT_FLOAT_EQ(model->m_fTimelineTime, timeline);
}

TEST_F(GameModelTick, AMissingLevelShowsTheBoxAndTheRunningModelSpawnsNothing) {
    AddSimpleLevel(10, {150});
    LoadTables();
    GameModel* model = GameModel::GetInstance();
    // Level 9 has no row. Unlike the refusal of a second battle, this false leaves the model
    // running, so the return value alone does not say whether a release is needed; teardown does
    // it here.
    EXPECT_FALSE(model->CreateFightMap(NewBattlefield(), 1, 9));
    EXPECT_TRUE(model->IsFightRunning());
    ASSERT_FALSE(m_app->messageBoxes().empty());
    EXPECT_EQ(m_app->messageBoxes().back().title, "Assert error");
    Ticks(10);
    EXPECT_EQ(model->m_iNextWave, 0);
    EXPECT_EQ(Count("oneWaveEnemy"), 0);
    EXPECT_EQ(model->TimeOfFinalWave(), 0);
}

TEST_F(GameModelTick, AMissingBattlePointRowLeavesCeilingAndPointsAsTheyAre) {
    AddSimpleLevel(30, {});
    // Must come before LoadTables, which is where the flag is read.
    m_upgradeRows = false;
    LoadTables();
    GameModel* model = GameModel::GetInstance();
    ASSERT_TRUE(model->CreateFightMap(NewBattlefield(), 1, 1));
    // Enough for two regenerations, yet the ceiling stays at the start points because there is no
    // row to read it from.
    Ticks(40);
    EXPECT_EQ(model->m_iMaxFightPoint, 30);
    EXPECT_EQ(model->m_iFightPoint, 30);
}

TEST(GameModelHeal, AmountIsTheRateInTenThousandthsAndNothingBelowOnePoint) {
    struct Case {
        int total, rate, expected;
    };
    // The result is total * rate / 10000, rounded down: 1000 at 15 is 1.5 and gives 1, 199 at 50
    // is 0.995 and gives 0, and 333 at 1000 is 33.3 and gives 33.
    const Case cases[] = {{1000, 500, 50}, {1000, 15, 1}, {1000, 9, 0}, {199, 50, 0}, {333, 1000, 33}, {0, 500, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(GameModel::HealAmount(c.total, c.rate), c.expected) << c.total << " at " << c.rate;
}

// ---- Values parked between battles ------------------------------------------------------------

TEST(GameModelStore, ExchangeQueriesFollowTypeAndAmount) {
    GameModel* model = GameModel::GetInstance();
    // The model is shared by all tests in the process, so the list is cleared to check the answers
    // without one: -1 for a price, 0 items and no discount.
    model->setExchangeList(nullptr);
    EXPECT_EQ(model->getExchangeNum(EXCHANGE_GOLD_FOR_MONEY, 60), -1);
    EXPECT_EQ(model->getShopItemNum(), 0);
    EXPECT_FALSE(model->isEndlessBujixiangDiscount());
    // Each entry holds type, amount, price and a discount flag. Types 1 and 2 are looked up by
    // amount as well, so 61 finds nothing, while the box and the crate ignore the amount and take
    // the first entry of their type.
    model->setExchangeList(testsupport::ExchangeList({{3, 1, 30, 0}, {1, 60, 6, 0}, {2, 2000, 10, 0}, {1, 300, 30, 0}, {4, 5, 12, 1},
                                         {3, 9, 99, 1}}));
    struct Case {
        ExchangeType type;
        int amount, expected;
    };
    const Case cases[] = {
        {EXCHANGE_GOLD_FOR_MONEY, 60, 6},     {EXCHANGE_GOLD_FOR_MONEY, 300, 30}, {EXCHANGE_GOLD_FOR_MONEY, 61, -1},
        {EXCHANGE_SILVER_FOR_GOLD, 2000, 10}, {EXCHANGE_CHARGING_BOX, 777, 30},   {EXCHANGE_SUPPLY_CRATE, 0, 12},
        {EXCHANGE_THIRD_SKILL_SLOT, 1, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(model->getExchangeNum(c.type, c.amount), c.expected) << c.type << "/" << c.amount;
    EXPECT_EQ(model->getShopItemNum(), 3);
    // Positions in the list counted from 0: the entries of types 1 and 2 sit at 1, 2 and 3,
    // between those of other types.
    EXPECT_EQ(model->GetShopItemIndex(), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(model->isEndlessBujixiangDiscount());  // the first type-3 entry decides
    EXPECT_TRUE(model->isLevelRushBujixiangDiscount());
}

TEST(GameModelStore, SelectionUpdatesAndRemovalsTouchTheFirstEntryWithTheId) {
    GameModel* model = GameModel::GetInstance();
    model->ClearSoliderAndSkillSelItem();
    // The id 1001 appears twice on purpose, so that an update or a removal that went past the
    // first match would show.
    for (int id : {1001, 1002, 1001}) {
        auto* soldier = new SoldierIconVO();
        soldier->id = id;
        // The model takes over the reference from new, so the test must not release the icon
        // itself.
        model->addSoliderSelItem(soldier);
    }
    auto* skill = new SkillIconVO();
    skill->id = 10002;
    model->addSkillSelItem(skill);
    model->updateSoldierSelItem(1001, 3, 12);
    model->updateSkillSelItem(10002, 4, 40);
    model->updateSkillSelItem(10009, 4, 40);  // no entry: nothing
    EXPECT_EQ(model->m_pSoldierSelItems->atAs<SoldierIconVO>(0)->callCooldown, 12);
    EXPECT_EQ(model->m_pSoldierSelItems->atAs<SoldierIconVO>(2)->callCooldown, 0);
    EXPECT_EQ(model->m_pSkillSelItems->atAs<SkillIconVO>(0)->level, 4);
    EXPECT_EQ(model->m_pSkillSelItems->atAs<SkillIconVO>(0)->cooldown, 40);
    engine::WeakRef<engine::Ref> first(model->m_pSoldierSelItems->at(0));
    model->removeSoldierSelect(1001);
    EXPECT_FALSE(first);  // the handed-over reference went with the entry
    ASSERT_EQ(model->m_pSoldierSelItems->count(), 2u);
    EXPECT_EQ(model->m_pSoldierSelItems->atAs<SoldierIconVO>(0)->id, 1002);
    // This is the entry that was third; the list closed up and kept its order.
    EXPECT_EQ(model->m_pSoldierSelItems->atAs<SoldierIconVO>(1)->id, 1001);
    model->removeSkillSelect(10002);
    EXPECT_EQ(model->m_pSkillSelItems->count(), 0u);
    model->ClearSoliderAndSkillSelItem();
}

TEST(GameModelStore, ActivityTextIsACopyAndNullUntilSet) {
    GameModel* model = GameModel::GetInstance();
    // Holds only while no earlier test in the process has set the text, since the model is never
    // recreated.
    EXPECT_EQ(model->getActivityInfo(), nullptr);
    std::string text = "春节活动";
    model->setActivityInfo(text.c_str());
    // Changes the caller's buffer after the call: a model that had kept the pointer would no
    // longer return the first text.
    text = "changed";
    EXPECT_STREQ(model->getActivityInfo(), "春节活动");
    model->setActivityIsOpen(true);
    EXPECT_TRUE(model->getActivityIsOpen());
}

TEST(GameModelStore, PayOrderIdCarriesUidLocalTimeTheCutMillisecondsAndADraw) {
    testsupport::HeadlessApp::Options options;
    options.startTimeMs = 0x190000000;  // its low 32 bits read as a negative int32
    testsupport::HeadlessApp app(options);
    GameModel* model = GameModel::GetInstance();
    EXPECT_EQ(model->getCrtPayOrderID(), nullptr);
    // Larger than a signed 32-bit int can hold, so the id must print it as unsigned.
    ConfigData::GetInstance()->setUID(4000000000u);
    // Kept in a named string because the match results point into it and are read further down.
    const std::string id = model->makePayOrderID();
    std::smatch match;
    // 0x190000000 ms is 6710886.4 s, or 16:08:06 UTC on 19 March 1970, and 0:08:06 the next day at
    // UTC+8. Date and time parts have no leading zeros. The low 32 bits are 0x90000000, and
    // 2415919104 - 4294967296 = -1879048192.
    ASSERT_TRUE(std::regex_match(id, match, std::regex(R"(4000000000_1970-3-20_0:8:6:-1879048192_(\d+))"))) << id;
    const int draw = std::stoi(match[1]);
    EXPECT_GE(draw, 1);
    EXPECT_LE(draw, 9999);
    EXPECT_STREQ(model->getCrtPayOrderID(), id.c_str());
    EXPECT_STREQ(model->getCrtPayOrderIDStr()->getCString(), id.c_str());
    // Leaves the shared model without an order id, as the first check of this test expects to find
    // it.
    model->setCrtPayOrderIDNull();
    EXPECT_EQ(model->getCrtPayOrderID(), nullptr);
}
