// Whole battles of the content pack, played headless by the scripted player.
#include "support/battle/BattleRunner.h"

#include "app/CSingleton.h"
#include "krDataInfo/CAllInfoData.h"
#include "view/map/FightLayer.h"

#include <gtest/gtest.h>

using battlesupport::BattleMode;
using battlesupport::BattleOutcome;
using battlesupport::BattleSetup;

class WholeBattle : public ::testing::Test {
protected:
    void SetUp() override {
        if (!battlesupport::UseContentPack(m_app)) GTEST_SKIP() << "no content pack";
    }
    void TearDown() override { CSingleton<CAllInfoData>::instance()->Unload(); }
    BattleOutcome Play(const BattleSetup& setup) {
        BattleOutcome outcome = battlesupport::PlayBattle(m_app, setup);
        // Every battle starts from a new profile.
        battlesupport::UseContentPack(m_app);
        return outcome;
    }
    testsupport::HeadlessApp m_app;
};

TEST_F(WholeBattle, TheSameSeedPlaysTheSameBattleFrameForFrame) {
    BattleSetup setup;
    setup.seed = 11;
    const BattleOutcome first = Play(setup);
    const BattleOutcome second = Play(setup);
    ASSERT_TRUE(first.finished);
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.reason, second.reason);
    EXPECT_EQ(first.kills, second.kills);
    EXPECT_EQ(first.silver, second.silver);
    EXPECT_EQ(first.trace, second.trace);
}

TEST_F(WholeBattle, LevelOneIsWonWithANewProfile) {
    BattleSetup setup;
    const BattleOutcome outcome = Play(setup);
    ASSERT_TRUE(outcome.finished);
    EXPECT_TRUE(outcome.win);
    EXPECT_EQ(outcome.reason, FightLayer::OVER_CLEARED);
    EXPECT_GT(outcome.kills, 0);
    EXPECT_GE(outcome.stars, 1);
    EXPECT_EQ(outcome.honour, 10 * outcome.stars);
    EXPECT_GT(outcome.silver, 0);
    std::printf("level 1: %llu frames, %d kills, %d losses, %d silver\n", static_cast<unsigned long long>(outcome.frames),
                outcome.kills, outcome.losses, outcome.silver);
}
