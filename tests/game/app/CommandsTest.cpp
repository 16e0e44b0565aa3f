/*
 * Executes scene-changing commands and steps the director frame by frame to see which scene ends
 * up running. A command only requests the change: the next frame begins the fade, and 30 more
 * frames finish it. Tests therefore step 31 frames before looking at the new scene.
 */
#include "app/commands/ChangeToPrewarCmd.h"
#include "app/commands/ChangeToTownSceneCmd.h"
#include "app/commands/ChangeToWarSelect.h"
#include "app/commands/TouchSkillConBtnCmd.h"
#include "support/HeadlessApp.h"
#include "support/LogCapture.h"
#include "support/RunningLayer.h"
#include "view/scene/LoadingScene.h"
#include "view/scene/PatchScene.h"
#include "view/scene/PrewarScene.h"
#include "view/scene/TownScene.h"

#include <gtest/gtest.h>

using testsupport::runningLayer;

namespace {

class CommandsTest : public ::testing::Test {
protected:
    void SetUp() override { app.director().runWithScene(PatchScene::scene()); }
    testsupport::HeadlessApp app;
};

}  // namespace

TEST_F(CommandsTest, ChangeToPrewarFadesThroughBlackInHalfASecond) {
    ChangeToPrewarCmd::create()->execute();
    EXPECT_NE(runningLayer<PatchScene>(), nullptr) << "the change is applied in the frame, not inside execute";
    app.step();
    ASSERT_TRUE(app.director().isInTransition());
    // At 60 frames a second the half-second fade lasts 30 frames: after 29 it is still running,
    // and the next step ends it.
    app.step(29);
    EXPECT_TRUE(app.director().isInTransition());
    app.step();
    EXPECT_FALSE(app.director().isInTransition());
    EXPECT_NE(runningLayer<PrewarScene>(), nullptr);
}

TEST_F(CommandsTest, TownAndBattleLoadingTargets) {
    ChangeToTownSceneCmd::create()->execute();
    app.step(31);
    ASSERT_NE(runningLayer<TownScene>(), nullptr);
    EXPECT_EQ(runningLayer<TownScene>()->warBoard(), nullptr);

    TouchSkillConBtnCmd::create()->execute();
    app.step(31);
    ASSERT_NE(runningLayer<LoadingScene>(), nullptr);
    EXPECT_EQ(runningLayer<LoadingScene>()->sceneType(), LoadingScene::SCENE_TYPE_FIGHT);
}

TEST_F(CommandsTest, CommandsThatChangeNothingStillLogTheirEnd) {
    testsupport::LogCapture log;
    {
        // The command is autoreleased, so closing this scope destroys it and writes the log line
        // counted below. Without the scope its end would depend on when an outer pool is drained.
        engine::AutoreleasePool::Scope pool;
        ChangeToWarSelect::create()->execute();
    }
    app.step(31);
    EXPECT_NE(runningLayer<PatchScene>(), nullptr);
    EXPECT_EQ(log.count("ChangeToWarSelect被销毁"), 1);
}
