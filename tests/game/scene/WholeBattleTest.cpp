// Whole battles of the content pack, played headless by the scripted player.
#include "support/battle/BattleRunner.h"

#include "app/CSingleton.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrLevelInfo.h"

#include <gtest/gtest.h>

using battlesupport::BattleMode;
using battlesupport::BattleOutcome;
using battlesupport::BattleSetup;

namespace {

BattleOutcome playOnce(const BattleSetup& setup, uint64_t seed) {
    testsupport::HeadlessApp::Options options;
    options.seed = seed;
    testsupport::HeadlessApp app(options);
    if (!battlesupport::UseContentPack(app)) return {};
    BattleOutcome outcome = battlesupport::PlayBattle(app, setup);
    CSingleton<CAllInfoData>::instance()->Unload();
    return outcome;
}

}  // namespace

TEST(WholeBattle, TheSameSeedPlaysTheSameBattleFrameForFrame) {
    BattleSetup setup;
    setup.level = 1;
    setup.maxSeconds = 240;
    const BattleOutcome first = playOnce(setup, 11);
    if (!first.finished && first.frames == 0) GTEST_SKIP() << "no content pack";
    const BattleOutcome second = playOnce(setup, 11);
    EXPECT_TRUE(first.finished);
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.reason, second.reason);
    EXPECT_EQ(first.kills, second.kills);
    EXPECT_EQ(first.silver, second.silver);
    EXPECT_EQ(first.trace, second.trace);
}
