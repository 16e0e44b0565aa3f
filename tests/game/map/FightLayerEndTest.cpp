// The battlefield's end: the order of the game-over decision, and the awards booked into the
// profile with the result record they post.
#include "../model/FlowFixture.h"

#include "app/GameConfig.h"
#include "app/events/ShowFightResultEvent.h"
#include "engine/AnalyticsRecorder.h"
#include "engine/NotificationCenter.h"
#include "model/GameModel.h"
#include "view/map/CBaseEntity.h"
#include "view/map/FightLayer.h"
#include "vo/ConfigData.h"

#include <memory>

using namespace flowtest;

namespace {

// Keeps the last result record posted.
class ResultProbe : public engine::Ref {
public:
    // The probe registers under its own address, and the destructor removes it by the same
    // address. Without that removal the centre would keep a callback whose captured pointer is
    // dead.
    ResultProbe() {
        engine::NotificationCenter::getInstance().addObserver(
            this, [this](engine::Ref* object) { record = static_cast<ShowFightResultEvent*>(object); },
            ShowFightResultEvent::SHOW_FIGHT_RESULT);
    }
    ~ResultProbe() override { engine::NotificationCenter::getInstance().removeAllObservers(this); }
    // Holding a reference lets the record be read after the post has returned; a later post
    // replaces it.
    engine::RefPtr<ShowFightResultEvent> record;
};

}  // namespace

// Battles are not played out here. A test writes the outcome straight into the layer and the
// model, then calls CheckGameOver or onShowFightResult and reads what they changed, posted or
// reported to analytics.
class FightLayerEnd : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        m_recorder = std::make_shared<engine::AnalyticsRecorder>();
        engine::Analytics::setInstance(m_recorder);
        // Level 1 of war 1 pays 300 silver (key 1) and an item (key 5) that the end bonus ignores.
        battles().row(krd::kBattleAndLevel, {{F_BATTLE, 1}, {F_LEVEL, 1}, {F_START_POINTS, 10}, {F_REWARD_KEY, 1},
                                             {F_REWARD, 300}, {F_GROUP, 150}, {F_UNIT, 2001}});
        // A row without battle and level adds to the level above it, so this is a second reward of
        // level 1. The next row names only its level and stays within battle 1.
        battles().row(krd::kBattleAndLevel, {{F_REWARD_KEY, 5}, {F_REWARD, 9}});
        battles().row(krd::kBattleAndLevel, {{F_LEVEL, 2}, {F_START_POINTS, 10}});
        AddSimpleLevel(10, {150}, GameConfig::RUSH_BATTLE_ID, 3);
        LoadTables();
    }
    void TearDown() override {
        // The analytics instance and the mode flags are global and would carry over into later
        // tests. Clearing them here also covers a test that a failed ASSERT ends before its own
        // reset.
        engine::Analytics::setInstance(nullptr);
        GameConfig::IsRushMode = GameConfig::IsEndlessMode = false;
        FlowFixture::TearDown();
    }
    std::shared_ptr<engine::AnalyticsRecorder> m_recorder;
};

TEST_F(FightLayerEnd, TheDecisionTakesTheFirstEndInItsOrder) {
    struct Case {
        const char* name;
        bool endless, countdown;
        int quota;
        float remain;
        bool finalWave, enemyLeft;
        bool over, win;
        int reason;
    };
    // The order shows where two ends coincide. With a quota of 0 and a time of -1, the met quota
    // wins over the lost time. Exactly 0 counts as time out, while 0.05 does not. The endless row
    // meets the quota, time and last-wave conditions all at once and still goes on.
    const Case cases[] = {
        {"nothing yet", false, false, 0, 0, false, false, false, false, 0},
        {"last wave out, nobody left", false, false, 0, 0, true, false, true, true, FightLayer::OVER_CLEARED},
        {"last wave out, an enemy left", false, false, 0, 0, true, true, false, false, 0},
        {"quota met", false, true, 0, 10, false, true, true, true, FightLayer::OVER_CLEARED},
        {"quota before time", false, true, 0, -1, false, true, true, true, FightLayer::OVER_CLEARED},
        {"time out", false, true, 3, 0, false, true, true, false, FightLayer::OVER_TIME},
        {"time left", false, true, 3, 0.05f, true, true, false, false, 0},
        {"endless never clears", true, true, 0, -1, true, false, false, false, 0},
    };
    GameModel* model = GameModel::GetInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameConfig::IsEndlessMode = c.endless;
        FightLayer* layer = NewBattlefield();
        ASSERT_TRUE(model->CreateFightMap(layer, 1, 1));
        // These values are written after CreateFightMap, so that setting up the level cannot
        // replace them.
        model->m_bAttackCountdown = c.countdown;
        model->m_fRemainTime = c.remain;
        model->m_bFinalWave = c.finalWave;
        layer->SetAttackQuota(static_cast<uint8_t>(c.quota));
        // A plain entity is enough, because the decision depends on whether an enemy is left and
        // not on what it is.
        if (c.enemyLeft) CBaseEntity::AddEnemy(engine::createAutoreleased<CBaseEntity>());
        EXPECT_EQ(layer->CheckGameOver(), c.over);
        EXPECT_EQ(layer->m_bFightOver, c.over);
        EXPECT_EQ(layer->m_bWin, c.win);
        EXPECT_EQ(layer->m_iOverReason, c.reason);
        // The level and its layer go before the next row, so that a leftover enemy cannot hold
        // back a later clearing.
        model->ReleaseFightMap();
        layer->removeFromParentAndCleanup(true);
        GameConfig::IsEndlessMode = false;
    }
}

TEST_F(FightLayerEnd, AwardsStarsHonourSilverOpenLevelAndRushStage) {
    struct Case {
        const char* name;
        bool rush, win;
        int mapId, openBefore;
        bool star1Before;
        std::array<int, 4> stars;
        int coins;
        // expected
        int honour, recordSilver, openAfter, firstStar;
        std::array<bool, 5> starsAfter;
    };
    // Each newly won star brings 10 honour: map 2 gains the win star, blue and yellow, so 30, and
    // two blue pick-ups still make one star. The level's 300 silver comes only with the first win
    // star, so 40 coins give 340 at first and 40 on a repeat. A loss still keeps its coins and
    // coloured stars. The open level rises only when the highest one is won: 1 becomes 2, but 5
    // stays 5.
    const Case cases[] = {
        {"first win of the highest level", false, true, 1, 1, false, {}, 40, 10, 340, 2, 1, {true, false, false, false, false}},
        {"re-won level: picked silver only", false, true, 1, 2, true, {}, 40, 0, 40, 2, 1, {true, false, false, false, false}},
        {"first win below the highest level", false, true, 1, 5, false, {}, 0, 10, 300, 5, 1, {true, false, false, false, false}},
        {"loss with a green star", false, false, 1, 1, false, {1, 0, 0, 0}, 15, 10, 15, 1, 0, {false, true, false, false, false}},
        {"win with blue and yellow", false, true, 2, 2, false, {0, 2, 0, 1}, 0, 30, 0, 3, 1, {true, false, true, false, true}},
        {"rush win books level 1 but shows no first star", true, true, 1, 1, false, {}, 5, 10, 305, 2, 0,
         {true, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigData* profile = ConfigData::GetInstance();
        // The profile is one shared object and the loop below can only raise the open level, so
        // each row has to start from a cleared one.
        profile->ClearConfigData();
        while (profile->GetCurChapterOpen() < c.openBefore) profile->AddCurChapterOpen();
        if (c.star1Before) profile->SetStarStateTrue(c.mapId, 1);
        profile->setLevelRushID(3);
        profile->setCurrentRushExchangeMotion(25);
        GameConfig::IsRushMode = c.rush;
        // Silver and honour are compared as gains, so the test does not rely on the balance a
        // cleared profile starts with.
        const uint32_t silverBefore = profile->getSilver();
        const uint32_t honourBefore = profile->getHonor();

        FightLayer* layer = NewBattlefield();
        layer->SetMapId(c.mapId);
        layer->m_bWin = c.win;
        layer->m_iOverReason = c.win ? FightLayer::OVER_CLEARED : FightLayer::OVER_HERO;
        layer->m_iStarCount = c.stars;
        layer->m_iCoinTotal = c.coins;
        layer->m_iKillCount = 7;
        layer->m_iLossCount = 2;
        // The probe has to exist before the result is posted. A new one for each row starts empty,
        // so an earlier record cannot satisfy the check.
        ResultProbe probe;
        layer->onShowFightResult();

        ASSERT_TRUE(probe.record);
        const ShowFightResultEvent& r = *probe.record;
        EXPECT_EQ(r.win, c.win ? 1 : 0);
        EXPECT_EQ(r.kills, 7);
        EXPECT_EQ(r.losses, 2);
        EXPECT_EQ(r.silverPicked, c.coins);
        EXPECT_EQ(r.firstStar, c.firstStar);
        EXPECT_EQ(r.starCounts, c.stars);
        EXPECT_EQ(r.honour, c.honour);
        EXPECT_EQ(r.silver, c.recordSilver);
        EXPECT_EQ(r.thirdFigure, 0);
        EXPECT_EQ(profile->getSilver() - silverBefore, static_cast<uint32_t>(c.recordSilver));
        EXPECT_EQ(profile->getHonor() - honourBefore, static_cast<uint32_t>(c.honour));
        EXPECT_EQ(profile->GetCurChapterOpen(), c.openAfter);
        // Star numbers start at 1 and the array at 0. Star 1 is the win itself; the four pick-up
        // counts map to stars 2 to 5, so a count at index 0 sets star 2.
        for (int star = 1; star <= 5; ++star)
            EXPECT_EQ(profile->GetStarState(c.mapId, star), c.starsAfter[static_cast<std::size_t>(star - 1)]) << "star " << star;
        // Only a win in rush mode moves the stage from 3 to 4 and sets the exchange value of 25
        // back to 0.
        EXPECT_EQ(profile->getLevelRushID(), c.rush && c.win ? 4 : 3);
        EXPECT_EQ(profile->getCurrentRushExchangeMotion(), c.rush && c.win ? 0 : 25);
        layer->removeFromParentAndCleanup(true);
    }
}

TEST_F(FightLayerEnd, MissionReportsCompletionOrTheReasonOfTheLoss) {
    struct Case {
        bool win;
        int reason;
        const char* event;
        const char* cause;
    };
    // A win reports completion whatever its reason, so that row has no cause to compare. The other
    // causes say in Chinese that the hero fell, the wall fell, or time ran out.
    const Case cases[] = {
        {true, FightLayer::OVER_BOSS, "TDCCMission.onCompleted", nullptr},
        {false, FightLayer::OVER_HERO, "TDCCMission.onFailed", "主角挂了"},
        {false, FightLayer::OVER_WALL, "TDCCMission.onFailed", "城墙挂了"},
        {false, FightLayer::OVER_TIME, "TDCCMission.onFailed", "时间到了"},
    };
    GameModel* model = GameModel::GetInstance();
    FightLayer* layer = NewBattlefield();
    ASSERT_TRUE(model->CreateFightMap(layer, 1, 2));
    // Creating the level already reports an event. Its first value is the mission name, with the
    // level padded to two digits, and the closing report has to carry the same name.
    ASSERT_EQ(m_recorder->events().back().values.at(0).second, "第1战役第02关卡");
    for (const Case& c : cases) {
        // One layer serves all the rows, so the recorder is emptied first and a count of one
        // belongs to the current row alone.
        m_recorder->clear();
        layer->m_bWin = c.win;
        layer->m_iOverReason = c.reason;
        layer->onShowFightResult();
        ASSERT_EQ(m_recorder->count(c.event), 1u) << c.event;
        for (const auto& event : m_recorder->events()) {
            // Ending a fight may record other events too, so the mission event is looked up by
            // name and not by position.
            if (event.name != c.event) continue;
            EXPECT_EQ(event.values.at(0).second, "第1战役第02关卡");
            if (c.cause) {
                EXPECT_EQ(event.values.at(1).second, c.cause);
            }
        }
    }
}
