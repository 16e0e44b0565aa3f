// A new player led through the whole tutorial, then launched again: the finished tutorial is
// not shown a second time.
#include "GameSession.h"
#include "Tutorial.h"

#include "game/net/LocalServer.h"
#include "support/TempDir.h"

#include "view/Teaching/CTeachingMgr.h"
#include "view/Teaching/TeachingTownScene.h"
#include "view/scene/TownScene.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using playthrough::GameSession;

// The second half proves persistence: the new session gets the same save folder and the same still
// running server, and nothing else carries over.
TEST(Tutorial, ANewPlayerIsLedThroughItAndARelaunchDoesNotShowItAgain) {
    nettest::LocalServer local;
    const testsupport::TempDir saves;
    auto game = std::make_unique<GameSession>(saves.path(), 5);
    // A fatal assertion inside a helper only returns from that helper; the wrapper makes the test
    // stop here too.
    ASSERT_NO_FATAL_FAILURE(game->launch());
    ASSERT_NO_FATAL_FAILURE(game->registerAs("learner"));
    ASSERT_NO_FATAL_FAILURE(game->enterTown());
    int battles = 0;
    ASSERT_NO_FATAL_FAILURE(playthrough::PlayTutorial(*game, {[&battles] { ++battles; }, {}}));
    EXPECT_GE(battles, 1);

    // Destroyed before the next one is built: assigning make_unique directly would construct the
    // second session while the first still lives on the same save folder.
    game.reset();
    game = std::make_unique<GameSession>(saves.path(), 5);
    ASSERT_NO_FATAL_FAILURE(game->launch());
    ASSERT_NO_FATAL_FAILURE(game->enterTown());
    TownScene* town = game->town();
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->getChildByTag(TownScene::kEntryStoryTag), nullptr) << "no opening story for a returning player";
    const CTeachingMgr* tutorial = CSingleton<CTeachingMgr>::instance();
    EXPECT_FALSE(tutorial->IsTownSceneTutorialProgress());
    const TeachingTownScene* overlay = tutorial->GetTownOverlay();
    // An overlay may still exist; it counts as a lesson here only if its screen layer is this
    // town.
    EXPECT_TRUE(overlay == nullptr || overlay->GetScreenLayer() != town) << "no lesson in the town";
    game->expectClean();
}

}  // namespace
